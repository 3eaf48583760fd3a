// Wide pens on retained surfaces: the pixels of a stroke of width 2 or more with round or flat
// ends, found row by row with an exact integer inside test, so each pixel is drawn once.
//
// Geometry, in doubled pixel units so that every coordinate is an integer: pixel (px, py) is
// tested at its centre (2px + 1, 2py + 1). An odd width strokes the line between pixel centres
// (2x + 1, 2y + 1), an even width the line between pixel corners (2x, 2y), so a horizontal
// line of width w covers w rows (an even width one more above than below). The half width is
// w. A pixel is inside a round-ended stroke when its centre lies closer than w to the segment,
// inside a flat-ended one when it also lies in 0 <= t < |d|^2 along the segment (the end rows
// left out, as a 1-pixel line leaves out its end pixel). With these positions no pixel centre
// lies exactly on a side or on a round end, so the strict tests decide every pixel.
#include <algorithm>
#include <cmath>

#include "platform/win/core.h"

namespace {

using Wide = __int128;

// Far coordinates are brought into this range; lines that long are off every surface anyway.
constexpr int64_t kFar = int64_t{1} << 28;

struct Stroke {
  int64_t ax, ay;  // start in doubled units
  int64_t dx, dy;  // end minus start, doubled
  int64_t e;       // 1 for even widths: pixel centres lie half a pixel off the corners
  int64_t x0, y0;  // start pixel
  int64_t half;    // half width, doubled (= the width)
  bool flat;
  Wide l2, limit;  // |d|^2 and half^2 |d|^2
};

Stroke MakeStroke(int x0, int y0, int x1, int y1, int width, bool flat) {
  Stroke s{};
  auto clampFar = [](int64_t v) { return std::clamp<int64_t>(v, -kFar, kFar); };
  s.x0 = clampFar(x0);
  s.y0 = clampFar(y0);
  s.e = (width % 2 == 0) ? 1 : 0;
  s.dx = 2 * (clampFar(x1) - s.x0);
  s.dy = 2 * (clampFar(y1) - s.y0);
  s.half = width;
  s.flat = flat;
  s.l2 = Wide{s.dx} * s.dx + Wide{s.dy} * s.dy;
  s.limit = Wide{s.half} * s.half * s.l2;
  return s;
}

// Whether the centre of pixel (px, py) lies inside the stroke.
bool Inside(const Stroke& s, int64_t px, int64_t py) {
  int64_t vx = 2 * (px - s.x0) + s.e, vy = 2 * (py - s.y0) + s.e;
  Wide t = Wide{vx} * s.dx + Wide{vy} * s.dy;
  Wide h2 = Wide{s.half} * s.half;
  if (s.flat) {
    if (t < 0 || t >= s.l2) return false;
  } else if (t <= 0) {
    return Wide{vx} * vx + Wide{vy} * vy < h2;
  } else if (t >= s.l2) {
    int64_t wx = vx - s.dx, wy = vy - s.dy;
    return Wide{wx} * wx + Wide{wy} * wy < h2;
  }
  Wide cross = Wide{vx} * s.dy - Wide{vy} * s.dx;
  return cross * cross < s.limit;
}

// An interval of doubled x that holds the stroke's part of the row at doubled y `vy`
// (relative to the start), a little wider than the exact one; false when the row misses it.
bool RowEstimate(const Stroke& s, double vy, double* lo, double* hi) {
  const double dx = static_cast<double>(s.dx), dy = static_cast<double>(s.dy), h = static_cast<double>(s.half);
  const double len = std::sqrt(dx * dx + dy * dy);
  double bLo = -1e300, bHi = 1e300;  // the body: the strip around the line, cut at both ends
  if (len == 0) {
    bLo = 1, bHi = -1;
  } else {
    if (dy != 0) {
      double a = (vy * dx - h * len) / dy, b = (vy * dx + h * len) / dy;
      bLo = std::min(a, b), bHi = std::max(a, b);
    } else if (std::abs(vy) >= h) {
      bLo = 1, bHi = -1;
    }
    if (dx != 0) {
      double a = -vy * dy / dx, b = (dx * dx + dy * dy - vy * dy) / dx;
      bLo = std::max(bLo, std::min(a, b)), bHi = std::min(bHi, std::max(a, b));
    } else if (vy * dy < 0 || vy * dy > dy * dy) {
      bLo = 1, bHi = -1;
    }
  }
  bool any = bLo <= bHi;
  double l = bLo, r = bHi;
  if (!s.flat) {  // the round ends: discs at both ends
    const double ends[2][2] = {{0.0, 0.0}, {dx, dy}};
    for (const auto& end : ends) {
      double cx = end[0], cy = end[1];
      double q = h * h - (vy - cy) * (vy - cy);
      if (q <= 0) continue;
      double k = std::sqrt(q);
      l = any ? std::min(l, cx - k) : cx - k;
      r = any ? std::max(r, cx + k) : cx + k;
      any = true;
    }
  }
  if (!any) return false;
  *lo = l;
  *hi = r;
  return true;
}

// Calls span(y, left, right) for each row of pixels of the stroke inside `clip`, right
// exclusive. The stroke is convex, so each row holds one run; the estimate is narrowed to it
// with the exact test.
template <class Span>
void WalkStroke(const Stroke& s, const RECT& clip, Span span) {
  if (RectEmpty(clip)) return;
  const int64_t reach = s.half / 2 + 2;
  int64_t y1 = s.y0 + s.dy / 2;
  int64_t top = std::max<int64_t>(clip.top, std::min(s.y0, y1) - reach);
  int64_t bottom = std::min<int64_t>(clip.bottom - 1, std::max(s.y0, y1) + reach);
  for (int64_t py = top; py <= bottom; ++py) {
    double lo, hi;
    if (!RowEstimate(s, static_cast<double>(2 * (py - s.y0) + s.e), &lo, &hi)) continue;
    // Doubled x = 2 (px - x0) + e, so px = x0 + (vx - e) / 2; one pixel of margin each side.
    double fl = std::floor((lo - static_cast<double>(s.e)) / 2) - 1;
    double fr = std::ceil((hi - static_cast<double>(s.e)) / 2) + 1;
    int64_t left = std::max<int64_t>(clip.left, s.x0 + static_cast<int64_t>(std::max(fl, -4.0 * kFar)));
    int64_t right = std::min<int64_t>(clip.right - 1, s.x0 + static_cast<int64_t>(std::min(fr, 4.0 * kFar)));
    while (left <= right && !Inside(s, left, py)) ++left;
    while (right >= left && !Inside(s, right, py)) --right;
    if (left <= right) span(static_cast<int>(py), static_cast<int>(left), static_cast<int>(right + 1));
  }
}

}  // namespace

RECT WideLineBox(int x0, int y0, int x1, int y1, int width) {
  int reach = width / 2 + 2;
  return RECT{std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach + 1,
              std::max(y0, y1) + reach + 1};
}

void RasterWideLine(Surface& s, const RECT& clipIn, int x0, int y0, int x1, int y1, int width, bool flatEnds,
                    uint32_t colour, int rop) {
  RECT clip;
  if (rop == R2_NOP || !IntersectRects(&clip, clipIn, RECT{0, 0, s.width, s.height})) return;
  Stroke stroke = MakeStroke(x0, y0, x1, y1, width, flatEnds);
  uint32_t* pixels = s.pixels.data();
  const size_t stride = static_cast<size_t>(s.width);
  const uint32_t solid = colour | 0xFF000000u;
  WalkStroke(stroke, clip, [&](int y, int left, int right) {
    uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    if (rop == R2_COPYPEN) {
      std::fill(row + left, row + right, solid);
    } else {
      for (int x = left; x < right; ++x) row[x] = ApplyRop2(rop, colour, row[x]);
    }
  });
}

void MaskWideLine(uint8_t* mask, int width, int height, int ox, int oy, int x0, int y0, int x1, int y1,
                  int penWidth, bool flatEnds) {
  RECT clip{ox, oy, ox + width, oy + height};
  Stroke stroke = MakeStroke(x0, y0, x1, y1, penWidth, flatEnds);
  WalkStroke(stroke, clip, [&](int y, int left, int right) {
    std::fill(mask + static_cast<size_t>(y - oy) * width + (left - ox), mask + static_cast<size_t>(y - oy) * width + (right - ox),
              uint8_t{1});
  });
}
