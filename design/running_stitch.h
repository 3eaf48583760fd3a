// Running-stitch emitters (walk, bean, jump, jump-trim) and the frame every sewn-object
// emitter shares: tie-in, travel to the object, tie-off, pen-tracking moves.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "design/pen.h"

void EmitStraightWalk();
void EmitCurvedWalk();
void EmitBeanStitches();
void EmitJump();
void EmitJumpTrim();

// Four stitches out and back at the pen.
void SewTieIn();
// A back-tack over the last stitches of gStitchList.
void SewTieOff();
// Travel from the pen to the current object's first point by running stitches.
void RunToObjectStart();
// Travel from the pen to the current object's first point by jumps.
void JumpToObjectStart();

// Start of a sewn object: finds the current object, sews the tie-in when it follows a jump
// or a jump-trim and gTieIn is 1, and travels to its first point. Returns the record, or
// LIST_END when there is no current object.
uint32_t BeginSewnObject();

// The pen at (0, 0), not placed (the moves that follow it are in design/pen.h).
void ResetPen();

// Stitch length of a record in design units, clamped to lo..hi thousandths of an inch:
// an inch design stores thousandths of an inch, a metric design 0.1 mm (design units).
double RecordStitchLength(uint32_t rec, int lo, int hi);
// Point i of a record in the move frame: (x, -y).
inline int MoveFrameX(const uint8_t* buf, uint32_t rec, int i) { return RecPointX(buf, rec, i); }
inline int MoveFrameY(const uint8_t* buf, uint32_t rec, int i) { return -static_cast<int>(RecPointY(buf, rec, i)); }
