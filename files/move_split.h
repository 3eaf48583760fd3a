// Long moves cut into equal pieces that each fit one record of a machine format.
#pragma once
#include <cstdint>
#include <cstdlib>

#include "design/design_globals.h"

// The pieces of one move (dx, dy): pieces k = 1..count each reach dx * k / count, dy * k / count,
// so they add up exactly and each lies within the format's reach on both axes.
struct MoveSplit {
  int dx, dy;
  int count;  // number of pieces, at least 1
  int k;      // pieces taken so far
  int doneX, doneY;
};

inline MoveSplit StartMoveSplit(int dx, int dy, int maxMove) {
  int span = std::abs(dx) > std::abs(dy) ? std::abs(dx) : std::abs(dy);
  int count = span <= maxMove ? 1 : (span + maxMove - 1) / maxMove;
  return {dx, dy, count, 0, 0, 0};
}

// The next piece into *px, *py; false when every piece has been taken.
inline bool NextMovePiece(MoveSplit& s, int* px, int* py) {
  if (s.k >= s.count) return false;
  ++s.k;
  int toX = s.dx * s.k / s.count, toY = s.dy * s.k / s.count;
  *px = toX - s.doneX;
  *py = toY - s.doneY;
  s.doneX = toX;
  s.doneY = toY;
  return true;
}

inline bool IsLastMovePiece(const MoveSplit& s) { return s.k == s.count; }

// The flag of a piece: stitches stay stitches and jumps jumps; for any other flag the pieces
// before the last are jumps and the last carries the flag.
inline uint16_t MovePieceFlag(const MoveSplit& s, uint16_t flag) {
  if (flag == STITCH_NORMAL || flag == STITCH_JUMP || IsLastMovePiece(s)) return flag;
  return STITCH_JUMP;
}
