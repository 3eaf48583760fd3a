// Pen-tracking moves: the pen always holds the position the last move reached. Inline, as
// every stitch of every emitter is one of these moves.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "design/stitch_sink.h"

inline void PlacePen(float x, float y) {
  gPenX = x;
  gPenY = y;
  gPenPlaced = 1;
}

// Sends a relative move and advances the pen by it.
inline void SendMove(int dx, int dy, uint16_t flag) {
  EmitStitch(static_cast<int16_t>(dx), static_cast<int16_t>(dy), REC_STITCH, flag);
  PlacePen(gPenX + static_cast<float>(dx), gPenY + static_cast<float>(dy));
}

// Sends the move from the pen to the integer point (x, y) of the move frame.
inline void SendStitchTo(int x, int y, uint16_t flag) {
  SendMove(x - static_cast<int>(gPenX), y - static_cast<int>(gPenY), flag);
}
