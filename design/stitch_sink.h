// The stitch sink: every move of every generator, emitter and export replay passes here.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Routes one move (dx, dy in design units, dy positive upwards) by gOutputFormat to that
// format's record encoder and, while gDesign holds objects, appends it to gStitchList.
void EmitStitch(int16_t dx, int16_t dy, int16_t kind, uint16_t flag);
// Appends one move to gStitchList (a jump as marker and point, a colour change as marker).
// A move that would pass the list's capacity is refused and sets GEN_STITCH_LIST_FULL.
void AppendToStitchList(int16_t dx, int16_t dy, int16_t kind, uint16_t flag);
// Index of the last real point of gStitchList at or before `index` (markers skipped).
uint32_t LastRealPointIndex(uint32_t index);
