// Lengths of moves between integer points compared without a square root.
#pragma once
#include <cstdint>

// Squared length of the move (dx, dy) between integer points, exact. For the moves between
// points of the generated arrays and the stitch list (each coordinate an int16), std::hypot
// compares with a whole length L exactly as this compares with L * L: hypot is exact on
// whole lengths and within an ulp elsewhere, while the root of any other integer lies much
// farther from L than that.
inline int64_t SquaredMoveLength(int dx, int dy) {
  return static_cast<int64_t>(dx) * dx + static_cast<int64_t>(dy) * dy;
}
