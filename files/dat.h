// DAT machine files: the 126-byte header and the three-byte records of both variants.
#pragma once
#include <cstdint>

constexpr uint32_t DAT_HEADER_BYTES = 126;
constexpr uint32_t DAT_RECORD_BYTES = 3;
constexpr int DAT_MAX_MOVE = 255;  // magnitudes are unsigned bytes, the signs in the control

// FMT_DAT and FMT_DAT_ALT: record gRecordCount at 126 + 3n (control, |dy|, |dx|); the first
// lays down the header. The variants differ only in the end control (0xF8, 0x87). A move
// longer than one record holds goes as several; when the buffer is full nothing more is
// written and gStitchFileFull is set.
void WriteDatRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
void WriteDatRecordAlt(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
