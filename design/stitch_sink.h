// The stitch sink: every move of every generator, emitter and export replay passes here.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Sends one move to gOutputFormat's record encoder (none for FMT_NONE) and returns the kind
// the list takes (the DST formats sew their fillers as stitches).
int16_t EncodeStitchRecord(int16_t dx, int16_t dy, int16_t kind, uint16_t flag);
// Appends one move to gStitchList (a jump as marker and point, a colour change as marker).
// A move that would pass the list's capacity is refused and sets GEN_STITCH_LIST_FULL.
void AppendMarkedMoveToStitchList(int16_t dx, int16_t dy, int16_t kind, uint16_t flag);

// Index of the last real point of gStitchList at or before `index` (markers skipped).
inline uint32_t LastRealPointIndex(uint32_t index) {
  while (index > 0 && IsStitchMarker(gStitchList[index].x)) --index;
  return index;
}

// Appends one move to gStitchList: a normal stitch here, inline, since every stitch of a
// regeneration comes this way; markers, refusals and ignored kinds in the sink.
inline void AppendToStitchList(int16_t dx, int16_t dy, int16_t kind, uint16_t flag) {
  if (kind > 0 && flag == STITCH_NORMAL && gStitchList != nullptr && gStitchCount >= 2 &&
      gStitchCount <= STITCH_LIST_CAPACITY) {
    const StitchPoint& last = gStitchList[LastRealPointIndex(gStitchCount - 2)];
    gStitchList[gStitchCount - 1] = {static_cast<int16_t>(last.x + dx), static_cast<int16_t>(last.y - dy)};
    ++gStitchCount;
    return;
  }
  AppendMarkedMoveToStitchList(dx, dy, kind, flag);
}

// Routes one move (dx, dy in design units, dy positive upwards) by gOutputFormat to that
// format's record encoder and, while gDesign holds objects, appends it to gStitchList.
inline void EmitStitch(int16_t dx, int16_t dy, int16_t kind, uint16_t flag) {
  if (gOutputFormat != FMT_NONE) kind = EncodeStitchRecord(dx, dy, kind, flag);
  if (gFreeOffset > 0) AppendToStitchList(dx, dy, kind, flag);
}
