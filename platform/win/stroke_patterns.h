// The kept shapes of short wide strokes and their drawing in R2_COPYPEN, inline for the
// drawing loops that draw hundreds of thousands of them.
#pragma once
#include <cstdint>
#include <cstddef>

#include "platform/win/core.h"

// The runs of a short stroke depend only on the end minus the start, the width and the ends:
// each is found once, on its first use, and kept in fixed storage.
inline constexpr int kPatternReach = 16, kPatternMinWidth = 2, kPatternMaxWidth = 5;
inline constexpr int kPatternRows = kPatternReach + kPatternMaxWidth + 1;
inline constexpr int kPatternSide = 2 * kPatternReach + 1;  // end minus start from -reach to +reach
struct PatternRun {
  int8_t left;  // relative to the start
  uint8_t length;
};
// One cache line each: a stroke is convex, so each of its rows from `top` to `bottom` holds one
// run (empty in the rare row between two others whose part of the stroke misses every centre).
struct alignas(64) StrokePattern {
  bool ready;
  int8_t left, top;      // the box of all runs, relative to the start
  int8_t right, bottom;  // exclusive
  uint8_t count;         // rows, = bottom - top
  PatternRun runs[kPatternRows];
};
static_assert(sizeof(StrokePattern) == 64);
extern StrokePattern gStrokePatterns[kPatternMaxWidth - kPatternMinWidth + 1][2][kPatternSide][kPatternSide];

const StrokePattern& BuildStrokePattern(int width, bool flat, int dx, int dy);

inline bool HasStrokePattern(int width, int64_t dx, int64_t dy) {
  return width >= kPatternMinWidth && width <= kPatternMaxWidth && dx >= -kPatternReach && dx <= kPatternReach &&
         dy >= -kPatternReach && dy <= kPatternReach;
}

// The shape of a stroke for which HasStrokePattern holds.
inline const StrokePattern& FindStrokePattern(int width, bool flat, int dx, int dy) {
  const StrokePattern& p = gStrokePatterns[width - kPatternMinWidth][flat ? 1 : 0][dy + kPatternReach][dx + kPatternReach];
  return p.ready ? p : BuildStrokePattern(width, flat, dx, dy);
}

// Fills n pixels with one value.
inline void FillRun(uint32_t* p, int n, uint32_t v) {
  for (int i = 0; i < n; ++i) p[i] = v;
}

// The shapes of one pen's short strokes, by end minus start; null for pens without kept shapes.
using StrokePatternTable = StrokePattern[kPatternSide][kPatternSide];
inline StrokePatternTable* StrokePatternsOf(int width, bool flat) {
  if (width < kPatternMinWidth || width > kPatternMaxWidth) return nullptr;
  return &gStrokePatterns[width - kPatternMinWidth][flat ? 1 : 0];
}

// Draws a short stroke of a pen with kept shapes (`table`) with `solid` (alpha set) when it
// lies wholly inside `clip`, which lies on the surface; false, with nothing drawn, otherwise.
inline bool FillShortStroke(Surface& s, const RECT& clip, StrokePatternTable& table, int width, bool flat, int x0,
                            int y0, int x1, int y1, uint32_t solid) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  if (!HasStrokePattern(width, dx, dy)) return false;
  const StrokePattern* p = &table[dy + kPatternReach][dx + kPatternReach];
  if (!p->ready) p = &BuildStrokePattern(width, flat, static_cast<int>(dx), static_cast<int>(dy));
  if (x0 + p->left < clip.left || x0 + p->right > clip.right || y0 + p->top < clip.top || y0 + p->bottom > clip.bottom)
    return false;
  const ptrdiff_t stride = s.width;
  uint32_t* row = s.pixels.data() + (y0 + p->top) * stride + x0;
  const int count = p->count;
  for (int k = 0; k < count; ++k, row += stride) FillRun(row + p->runs[k].left, p->runs[k].length, solid);
  return true;
}

inline bool FillShortStroke(Surface& s, const RECT& clip, int x0, int y0, int x1, int y1, int width, bool flat,
                            uint32_t solid) {
  StrokePatternTable* table = StrokePatternsOf(width, flat);
  return table && FillShortStroke(s, clip, *table, width, flat, x0, y0, x1, y1, solid);
}
