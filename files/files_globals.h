// Globals of the file layer: the stitch extents and the state of the machine-file buffer.
#pragma once
#include <cstdint>

// Extents of the real points of the flat stitch list, 0.1 mm (field order as the encoders read it).
struct StitchExtents {
  int32_t minX;
  int32_t maxY;
  int32_t maxX;
  int32_t minY;
};

extern StitchExtents gStitchExtents;
// 1 once an encoder has refused a record because gStitchFileBuffer has no room for it.
extern uint16_t gStitchFileFull;

// The file-layer globals at their start-up values.
void SetFilesStartupDefaults();
