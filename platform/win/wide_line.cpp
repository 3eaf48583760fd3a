// Wide pens on retained surfaces: the pixels of a stroke of width 2 or more with round or flat
// ends as one run per row, so each pixel is drawn once. Short strokes come from shapes kept
// after their first use, narrow ones from exact tests of every pixel of their box, long ones
// from each row's interval, where an end that comes near a pixel centre goes to the exact test.
//
// Geometry, in doubled pixel units so that every coordinate is an integer: pixel (px, py) is
// tested at its centre (2px + 1, 2py + 1). An odd width strokes the line between pixel centres
// (2x + 1, 2y + 1), an even width the line between pixel corners (2x, 2y), so a horizontal
// line of width w covers w rows (an even width one more above than below). The half width is
// w. A pixel is inside a round-ended stroke when its centre lies closer than w to the segment,
// inside a flat-ended one when it also lies in 0 <= t < |d|^2 along the segment (the end rows
// left out, as a 1-pixel line leaves out its end pixel). With these positions no pixel centre
// lies exactly on a side or on a round end, so the strict tests decide every pixel; a centre
// on a flat end goes by the half-open range.
#include <algorithm>
#include <cmath>

#include "platform/win/core.h"
#include "platform/win/stroke_patterns.h"

namespace {

using Wide = __int128;

// Far coordinates are brought into this range; lines that long are off every surface anyway.
constexpr int64_t kFar = int64_t{1} << 28;

struct Stroke {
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

// The per-line constants of the row search in floating point.
struct RowSetup {
  double dx, dy, invDx, invDy, reach;  // reach: half width times |d|
  double h2;                           // half width squared
};

RowSetup MakeRowSetup(const Stroke& s) {
  RowSetup r{};
  r.dx = static_cast<double>(s.dx);
  r.dy = static_cast<double>(s.dy);
  r.invDx = s.dx != 0 ? 1.0 / r.dx : 0.0;
  r.invDy = s.dy != 0 ? 1.0 / r.dy : 0.0;
  r.reach = static_cast<double>(s.half) * std::sqrt(r.dx * r.dx + r.dy * r.dy);
  r.h2 = static_cast<double>(s.half) * static_cast<double>(s.half);
  return r;
}

// The open interval of doubled x (relative to the start) that the stroke covers in the row at
// doubled y `vy`, up to rounding: a boundary that comes near a pixel centre is decided by the
// exact test afterwards. False when the row misses the stroke.
inline bool RowInterval(const Stroke& s, const RowSetup& r, int64_t vyi, double* lo, double* hi) {
  const double vy = static_cast<double>(vyi);
  double bLo = -1e300, bHi = 1e300;  // the body: the strip around the line cut by both ends
  bool body = s.l2 != 0;
  if (body && s.dy == 0) {
    Wide cross = Wide{vyi} * s.dx;
    body = cross * cross < s.limit;
  } else if (body) {
    double a = (vy * r.dx - r.reach) * r.invDy, b = (vy * r.dx + r.reach) * r.invDy;
    bLo = std::min(a, b), bHi = std::max(a, b);
  }
  if (body && s.dx == 0) {
    Wide t = Wide{vyi} * s.dy;
    body = t >= 0 && (s.flat ? t < s.l2 : t <= s.l2);
  } else if (body) {
    double a = -vy * r.dy * r.invDx, b = (r.dx * r.dx + r.dy * r.dy - vy * r.dy) * r.invDx;
    bLo = std::max(bLo, std::min(a, b)), bHi = std::min(bHi, std::max(a, b));
    body = bLo < bHi;
  }
  double l = bLo, h = bHi;
  bool any = body;
  if (!s.flat) {  // the round ends: discs at both ends
    const double cy[2] = {0.0, r.dy}, cx[2] = {0.0, r.dx};
    for (int k = 0; k < 2; ++k) {
      double q = r.h2 - (vy - cy[k]) * (vy - cy[k]);
      if (q <= 0) continue;
      double root = std::sqrt(q);
      l = any ? std::min(l, cx[k] - root) : cx[k] - root;
      h = any ? std::max(h, cx[k] + root) : cx[k] + root;
      any = true;
    }
  }
  *lo = l;
  *hi = h;
  return any;
}

// Boundaries closer than this (in pixels) to a pixel centre are checked with the exact test;
// the rounding of the interval stays far below it for every coordinate in range.
constexpr double kNearCentre = 1e-6;

// floor and round to nearest of values well inside the range of int64_t.
inline int64_t Floor(double v) {
  int64_t i = static_cast<int64_t>(v);
  return i - (v < static_cast<double>(i) ? 1 : 0);
}
inline int64_t Nearest(double v) { return Floor(v + 0.5); }

// Narrow strokes: every pixel of each row of the box tested exactly, the tests' terms carried
// from pixel to pixel by differences; the row's pixels collect in a bit set whose ones are
// the row's run. The box is at most 64 pixels wide and its coordinates are near the start.
template <class Span>
void WalkNarrowStroke(const Stroke& s, int64_t left, int64_t right, int64_t top, int64_t bottom, Span span) {
  const int64_t h2 = s.half * s.half, l2 = static_cast<int64_t>(s.l2), limit = static_cast<int64_t>(s.limit);
  const int64_t stepT = 2 * s.dx, stepC = 2 * s.dy, stepSq = 2 * stepC * stepC;
  const int n = static_cast<int>(right - left + 1);
  for (int64_t py = top; py <= bottom; ++py) {
    const int64_t vx = 2 * (left - s.x0) + s.e, vy = 2 * (py - s.y0) + s.e;
    int64_t t = vx * s.dx + vy * s.dy, cross = vx * s.dy - vy * s.dx;
    int64_t sq = cross * cross, dSq = 2 * stepC * cross + stepC * stepC;
    int64_t a = vx * vx + vy * vy, dA = 4 * vx + 4;
    int64_t bx = vx - s.dx, by = vy - s.dy, b = bx * bx + by * by, dB = 4 * bx + 4;
    uint64_t bits = 0;
    for (int k = 0; k < n; ++k) {
      bool body = (s.flat ? t >= 0 : t > 0) & (t < l2) & (sq < limit);
      bool in = s.flat ? body : (body | (a < h2) | (b < h2));
      bits |= static_cast<uint64_t>(in) << k;
      t += stepT;
      sq += dSq, dSq += stepSq;
      a += dA, dA += 8;
      b += dB, dB += 8;
    }
    if (bits == 0) continue;
    int first = __builtin_ctzll(bits), last = 63 - __builtin_clzll(bits);
    span(static_cast<int>(py), static_cast<int>(left + first), static_cast<int>(left + last + 1));
  }
}

template <class Span>
void WalkNarrowStroke(const Stroke& s, int64_t left, int64_t right, int64_t top, int64_t bottom, Span span);

void BuildPattern(StrokePattern& p, int width, bool flat, int dx, int dy) {
  Stroke at = MakeStroke(0, 0, dx, dy, width, flat);
  const int64_t reach = width / 2;
  const int64_t top = std::min<int64_t>(0, dy) - reach, bottom = std::max<int64_t>(0, dy) + reach;
  p.count = 0;
  p.left = p.top = 127;
  p.right = p.bottom = -128;
  WalkNarrowStroke(at, std::min<int64_t>(0, dx) - reach, std::max<int64_t>(0, dx) + reach, top, bottom,
                   [&](int y, int l, int r) {
                     if (p.count == 0) p.top = static_cast<int8_t>(y);
                     while (p.top + p.count < y) p.runs[p.count++] = PatternRun{0, 0};  // a row between without pixels
                     p.runs[p.count++] = PatternRun{static_cast<int8_t>(l), static_cast<uint8_t>(r - l)};
                     p.left = static_cast<int8_t>(std::min<int>(p.left, l));
                     p.right = static_cast<int8_t>(std::max<int>(p.right, r));
                     p.bottom = static_cast<int8_t>(y + 1);
                   });
  p.ready = true;
}

}  // namespace

StrokePattern gStrokePatterns[kPatternMaxWidth - kPatternMinWidth + 1][2][kPatternSide][kPatternSide];

const StrokePattern& BuildStrokePattern(int width, bool flat, int dx, int dy) {
  StrokePattern& p = gStrokePatterns[width - kPatternMinWidth][flat ? 1 : 0][dy + kPatternReach][dx + kPatternReach];
  BuildPattern(p, width, flat, dx, dy);
  return p;
}

namespace {

// Calls span(y, left, right) for each row of pixels of the stroke inside `clip`, right
// exclusive. The stroke is convex, so each row holds one run.
template <class Span>
void WalkStroke(const Stroke& s, const RECT& clip, Span span) {
  if (RectEmpty(clip)) return;
  const int64_t reach = s.half / 2;
  int64_t x1 = s.x0 + s.dx / 2, y1 = s.y0 + s.dy / 2;
  int64_t top = std::max<int64_t>(clip.top, std::min(s.y0, y1) - reach);
  int64_t bottom = std::min<int64_t>(clip.bottom - 1, std::max(s.y0, y1) + reach);
  int64_t left = std::max<int64_t>(clip.left, std::min(s.x0, x1) - reach);
  int64_t right = std::min<int64_t>(clip.right - 1, std::max(s.x0, x1) + reach);
  if (top > bottom || left > right) return;
  constexpr int64_t kNear = 1024;  // keeps the narrow path's products inside 64 bits
  if (right - left < 64 && s.half <= kNear && std::abs(left - s.x0) <= kNear && std::abs(top - s.y0) <= kNear &&
      std::abs(s.dx) <= kNear && std::abs(s.dy) <= kNear) {
    WalkNarrowStroke(s, left, right, top, bottom, span);
    return;
  }
  const RowSetup r = MakeRowSetup(s);
  const double e = static_cast<double>(s.e);
  for (int64_t py = top; py <= bottom; ++py) {
    double lo, hi;
    if (!RowInterval(s, r, 2 * (py - s.y0) + s.e, &lo, &hi)) continue;
    // A pixel px lies at doubled x 2 (px - x0) + e: inside when that lies strictly within.
    double fl = std::max((lo - e) * 0.5, -4.0 * kFar), fh = std::min((hi - e) * 0.5, 4.0 * kFar);
    if (fl > fh) continue;
    int64_t nl = Nearest(fl), nh = Nearest(fh);
    int64_t left = Floor(fl) + 1, right = -Floor(-fh) - 1;
    if (std::abs(fl - static_cast<double>(nl)) < kNearCentre) left = Inside(s, s.x0 + nl, py) ? nl : nl + 1;
    if (std::abs(fh - static_cast<double>(nh)) < kNearCentre) right = Inside(s, s.x0 + nh, py) ? nh : nh - 1;
    left = std::max<int64_t>(clip.left, s.x0 + left);
    right = std::min<int64_t>(clip.right - 1, s.x0 + right);
    if (left <= right) span(static_cast<int>(py), static_cast<int>(left), static_cast<int>(right + 1));
  }
}

// The stroke's runs inside `clip`: short strokes from their kept shapes, others found anew.
template <class Span>
void WalkWideLine(int x0, int y0, int x1, int y1, int width, bool flat, const RECT& clip, Span span) {
  const int64_t dx = int64_t{x1} - x0, dy = int64_t{y1} - y0;
  if (!HasStrokePattern(width, dx, dy)) {
    WalkStroke(MakeStroke(x0, y0, x1, y1, width, flat), clip, span);
    return;
  }
  const StrokePattern& p = FindStrokePattern(width, flat, static_cast<int>(dx), static_cast<int>(dy));
  for (int k = 0; k < p.count; ++k) {
    const PatternRun& run = p.runs[k];
    const int64_t y = int64_t{y0} + p.top + k;
    if (run.length == 0 || y < clip.top || y >= clip.bottom) continue;
    const int64_t l = std::max<int64_t>(clip.left, int64_t{x0} + run.left);
    const int64_t r = std::min<int64_t>(clip.right, int64_t{x0} + run.left + run.length);
    if (l < r) span(static_cast<int>(y), static_cast<int>(l), static_cast<int>(r));
  }
}

}  // namespace

RECT WideLineBox(int x0, int y0, int x1, int y1, int width) {
  int reach = width / 2;
  return RECT{std::min(x0, x1) - reach, std::min(y0, y1) - reach, std::max(x0, x1) + reach + 1,
              std::max(y0, y1) + reach + 1};
}

void RasterWideLine(Surface& s, const RECT& clipIn, int x0, int y0, int x1, int y1, int width, bool flatEnds,
                    uint32_t colour, int rop) {
  RECT clip;
  if (rop == R2_NOP || !IntersectRects(&clip, clipIn, RECT{0, 0, s.width, s.height})) return;
  uint32_t* pixels = s.pixels.data();
  const size_t stride = static_cast<size_t>(s.width);
  const uint32_t solid = colour | 0xFF000000u;
  if (rop == R2_COPYPEN) {
    if (FillShortStroke(s, clip, x0, y0, x1, y1, width, flatEnds, solid)) return;
    WalkWideLine(x0, y0, x1, y1, width, flatEnds, clip, [&](int y, int left, int right) {
      FillRun(pixels + static_cast<size_t>(y) * stride + left, right - left, solid);
    });
    return;
  }
  WalkWideLine(x0, y0, x1, y1, width, flatEnds, clip, [&](int y, int left, int right) {
    uint32_t* row = pixels + static_cast<size_t>(y) * stride;
    for (int x = left; x < right; ++x) row[x] = ApplyRop2(rop, colour, row[x]);
  });
}

void MaskWideLine(uint8_t* mask, int width, int height, int ox, int oy, int x0, int y0, int x1, int y1,
                  int penWidth, bool flatEnds) {
  RECT clip{ox, oy, ox + width, oy + height};
  WalkWideLine(x0, y0, x1, y1, penWidth, flatEnds, clip, [&](int y, int left, int right) {
    std::fill(mask + static_cast<size_t>(y - oy) * width + (left - ox), mask + static_cast<size_t>(y - oy) * width + (right - ox),
              uint8_t{1});
  });
}
