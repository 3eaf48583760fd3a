// Tajima DST machine files: the 512-byte text header, the 3-byte move records, the label and
// the reader.
#pragma once
#include <cstdint>

constexpr uint32_t DST_HEADER_BYTES = 512;
constexpr uint32_t DST_RECORD_BYTES = 3;
constexpr int DST_MAX_MOVE = 121;  // largest move on one axis that one record holds

// Writes the move as the next record of the DST file in gStitchFileBuffer (a move longer than
// one record holds goes as several) and rewrites the header's counters and extents. When the
// buffer has no room, nothing more is written and gStitchFileFull is set.
void WriteDstRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
// Puts the base name of `path` into the header's label field.
void WriteDstLabel(const char* path);
// Reads the DST file loaded in gStitchFileBuffer (gStitchCount bytes) into gStitchList from
// the pen (1500, 1500), counting its colour changes in gColourChangeCount. A file without
// its end record, or one the list cannot hold, gets a message and is not read (false).
bool ReadDstFile();
