// The large-hoop split: the merged design cut between its jumps into two overlapping
// 5.5-inch areas and saved as two JEF files.
#pragma once
#include <cstdint>

#include "files/files_globals.h"
#include "platform/ui_hooks.h"

constexpr int HOOP_RUN_LIMIT = 100;        // runs the split can place
constexpr int32_t HOOP_SPAN = 2286;        // both parts together: 9 inches
constexpr int32_t HOOP_PART_WIDTH = 1397;  // one part: 5.5 inches
constexpr int32_t HOOP_HALF_BAND = 1016;   // 4 inches above and below the design's middle

// Merges the layers, checks the height, finds a cut and saves each part through the save
// dialog; alerts 62 (too tall), 63 (two files) and 64 (no cut, or more runs than the table
// holds) tell the user. The current layer is the current design again and laid out at the end.
void SplitDesignForLargeHoop(WindowHandle hwnd, void* instance);
// Extents of the points of every record of gDesign except block markers.
StitchExtents ComputeDesignExtents();
// Copies the record at `src` of gDesign to `dest` of `buffer` unlinked, then links it after
// the record at `previous` (unless `dest` is 0). Returns the next free offset, or 0 when the
// record would not fit the buffer's `size` bytes (nothing written).
uint32_t CopyObjectRecord(uint32_t previous, uint32_t dest, uint32_t src, uint8_t* buffer, uint32_t size);
// Numbers the objects of gDesign 1, 2, ... with their previous offsets rebuilt, derives the
// list state, and prepares gNewObject as the two-point jump-trim that closes a part.
void RenumberObjectBuffer(uint8_t* buffer);
// Saves the part in `buffer` as a JEF file: closed by its jump-trim, ending on its first
// point, regenerated and exported; the save dialog names the file.
void WriteSplitPart(WindowHandle hwnd, void* instance, uint8_t* buffer);
