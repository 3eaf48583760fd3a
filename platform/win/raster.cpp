// Pixel work on retained surfaces: the 16 raster modes, the clipped 1-pixel line rasteriser,
// fills, coverage masks with hatches, rectangle helpers and surface resizing.
#include <algorithm>
#include <cstring>

#include "platform/win/core.h"

// Draws lines, fills and masks into 32-bit pixel arrays, combining each pen colour with the pixel
// beneath by a raster mode and forcing the result opaque. Each drawing routine first cuts its area
// to the surface or mask, and the inner loops rely on that for their indexing. WalkLine is the
// shared line walker: RasterLine uses it for solid and dashed lines, and MaskLine to mark bytes in
// a coverage mask. ApplyMask then paints such a mask, optionally through a hatch. Resizing keeps
// the top-left overlap of the old picture.
void ResizeSurface(Surface& s, int width, int height, uint32_t fill) {
  width = std::max(0, width);
  height = std::max(0, height);
  // The pixel count is compared too, so an array that does not match its stated size is rebuilt.
  if (s.width == width && s.height == height && s.pixels.size() == static_cast<size_t>(width) * height) return;
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, fill);
  // Going from 4 x 3 to 6 x 2 copies four pixels in each of two rows; columns 4 and 5 keep the
  // fill colour.
  int cw = std::min(width, s.width), ch = std::min(height, s.height);
  for (int y = 0; y < ch; ++y)
    std::memcpy(&pixels[static_cast<size_t>(y) * width], &s.pixels[static_cast<size_t>(y) * s.width], sizeof(uint32_t) * cw);
  s.pixels.swap(pixels);
  s.width = width;
  s.height = height;
}

template <int ROP>
static inline uint32_t Rop(uint32_t p, uint32_t d) {
  uint32_t r;
  // The mode is a template argument, so the choice is made at compile time and a solid line's loop
  // holds no switch.
  if constexpr (ROP == R2_BLACK) r = 0;
  else if constexpr (ROP == R2_NOTMERGEPEN) r = ~(p | d);
  else if constexpr (ROP == R2_MASKNOTPEN) r = ~p & d;
  else if constexpr (ROP == R2_NOTCOPYPEN) r = ~p;
  else if constexpr (ROP == R2_MASKPENNOT) r = p & ~d;
  else if constexpr (ROP == R2_NOT) r = ~d;
  else if constexpr (ROP == R2_XORPEN) r = p ^ d;
  else if constexpr (ROP == R2_NOTMASKPEN) r = ~(p & d);
  else if constexpr (ROP == R2_MASKPEN) r = p & d;
  else if constexpr (ROP == R2_NOTXORPEN) r = ~(p ^ d);
  else if constexpr (ROP == R2_NOP) r = d;
  else if constexpr (ROP == R2_MERGENOTPEN) r = ~p | d;
  else if constexpr (ROP == R2_COPYPEN) r = p;
  else if constexpr (ROP == R2_MERGEPENNOT) r = p | ~d;
  else if constexpr (ROP == R2_MERGEPEN) r = p | d;
  else r = 0xFFFFFFFFu;
  // Inverting and XOR modes would otherwise disturb the alpha byte. XOR of 0xFF0000FF onto
  // 0xFF00FF00 gives 0xFF00FFFF, and a second XOR restores 0xFF00FF00.
  return r | 0xFF000000u;
}

uint32_t ApplyRop2(int rop, uint32_t p, uint32_t d) {
  switch (rop) {
    case R2_BLACK: return Rop<R2_BLACK>(p, d);
    case R2_NOTMERGEPEN: return Rop<R2_NOTMERGEPEN>(p, d);
    case R2_MASKNOTPEN: return Rop<R2_MASKNOTPEN>(p, d);
    case R2_NOTCOPYPEN: return Rop<R2_NOTCOPYPEN>(p, d);
    case R2_MASKPENNOT: return Rop<R2_MASKPENNOT>(p, d);
    case R2_NOT: return Rop<R2_NOT>(p, d);
    case R2_XORPEN: return Rop<R2_XORPEN>(p, d);
    case R2_NOTMASKPEN: return Rop<R2_NOTMASKPEN>(p, d);
    case R2_MASKPEN: return Rop<R2_MASKPEN>(p, d);
    case R2_NOTXORPEN: return Rop<R2_NOTXORPEN>(p, d);
    case R2_NOP: return Rop<R2_NOP>(p, d);
    case R2_MERGENOTPEN: return Rop<R2_MERGENOTPEN>(p, d);
    case R2_COPYPEN: return Rop<R2_COPYPEN>(p, d);
    case R2_MERGEPENNOT: return Rop<R2_MERGEPENNOT>(p, d);
    case R2_MERGEPEN: return Rop<R2_MERGEPEN>(p, d);
    case R2_WHITE: return Rop<R2_WHITE>(p, d);
  }
  // An unknown mode leaves the colour as it was and just makes the pixel opaque.
  return d | 0xFF000000u;
}

// C++ division rounds towards zero, which is wrong for negative step bounds: -7 / 2 gives -3,
// corrected here to -4. CeilDiv builds on this, so CeilDiv(7, 2) is 4.
static int64_t FloorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}
static int64_t CeilDiv(int64_t a, int64_t b) { return -FloorDiv(-a, b); }

// Walks the pixels of the line (x0, y0) -> (x1, y1) that lie inside `clip` (within the
// width x height area at `base`), leaving out the end pixel. Step i of n = max(|dx|, |dy|)
// lies at major = start + s * i and minor = start + s * floor((2 i minorDelta + majorDelta) /
// (2 majorDelta)), so the same pixels are drawn whether or not the line is clipped.
// op(pixel, i) gets each pixel with its step index.
template <class T, class Op>
static void WalkLine(T* base, int64_t stride, int64_t x0, int64_t y0, int64_t x1, int64_t y1, const RECT& clip, Op op) {
  if (RectEmpty(clip)) return;
  int64_t dx = x1 - x0, dy = y1 - y0;
  int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
  int64_t n = std::max(adx, ady);
  // A line of zero length has only its end pixel, which is left out, so nothing is drawn.
  if (n == 0) return;
  bool xMajor = adx >= ady;
  int64_t sx = dx < 0 ? -1 : 1, sy = dy < 0 ? -1 : 1;
  int64_t dMajor = xMajor ? adx : ady, dMinor = xMajor ? ady : adx;
  int64_t iLo = 0, iHi = n - 1;
  // With both ends inside a rectangle every pixel between is inside too, so the clipping
  // arithmetic can be skipped.
  bool inside = x0 >= clip.left && x0 < clip.right && y0 >= clip.top && y0 < clip.bottom && x1 >= clip.left &&
                x1 < clip.right && y1 >= clip.top && y1 < clip.bottom;
  if (!inside) {
    int64_t major0 = xMajor ? x0 : y0, minor0 = xMajor ? y0 : x0;
    int64_t sMajor = xMajor ? sx : sy, sMinor = xMajor ? sy : sx;
    int64_t majLo = xMajor ? clip.left : clip.top, majHi = (xMajor ? clip.right : clip.bottom) - 1;
    int64_t minLo = xMajor ? clip.top : clip.left, minHi = (xMajor ? clip.bottom : clip.right) - 1;
    // Steps whose major coordinate lies inside.
    if (sMajor > 0) {
      // A line going right from x = -5 with the clip starting at 0 begins at step 5.
      iLo = std::max(iLo, majLo - major0);
      iHi = std::min(iHi, majHi - major0);
    } else {
      iLo = std::max(iLo, major0 - majHi);
      iHi = std::min(iHi, major0 - majLo);
    }
    if (iLo > iHi) return;
    // Steps whose minor offset q(i) lies inside: q(i) >= k  <=>  i >= ceil((2 dMajor k - dMajor) / (2 dMinor)).
    int64_t qLo = sMinor > 0 ? minLo - minor0 : minor0 - minHi;
    int64_t qHi = sMinor > 0 ? minHi - minor0 : minor0 - minLo;
    if (dMinor == 0) {
      if (qLo > 0 || qHi < 0) return;
    } else {
      // For (0, 0) to (10, 4) with clip rows 2 to 2, the first step is ceil(30 / 8) = 4 and the
      // last is ceil(50 / 8) - 1 = 6; q is 1 at step 3 and 3 at step 7.
      iLo = std::max(iLo, CeilDiv(2 * dMajor * qLo - dMajor, 2 * dMinor));
      iHi = std::min(iHi, CeilDiv(2 * dMajor * (qHi + 1) - dMajor, 2 * dMinor) - 1);
    }
    if (iLo > iHi) return;
  }
  int64_t twoMajor = 2 * dMajor, twoMinor = 2 * dMinor;
  // Starting at half of twoMajor makes the minor coordinate round to the nearest pixel.
  int64_t q = 0, rem = dMajor;  // step 0
  if (iLo > 0) {
    // Gives the state that stepping from 0 would have reached. In the example above, step 4 gives
    // num = 42, so q = 2 and rem = 2.
    int64_t num = 2 * iLo * dMinor + dMajor;
    q = num / twoMajor;
    rem = num % twoMajor;
  }
  int64_t x = xMajor ? x0 + sx * iLo : x0 + sx * q;
  int64_t y = xMajor ? y0 + sy * q : y0 + sy * iLo;
  T* p = base + y * stride + x;
  int64_t majorStep = xMajor ? sx : sy * stride;
  int64_t minorStep = xMajor ? sy * stride : sx;
  for (int64_t i = iLo; i <= iHi; ++i) {
    op(*p, i);
    p += majorStep;
    rem += twoMinor;
    // One subtraction is enough, because twoMinor is never larger than twoMajor.
    if (rem >= twoMajor) {
      rem -= twoMajor;
      p += minorStep;
    }
  }
}

template <int ROP>
static void SolidLine(Surface& s, const RECT& clip, int x0, int y0, int x1, int y1, uint32_t colour) {
  WalkLine(s.pixels.data(), s.width, x0, y0, x1, y1, clip, [colour](uint32_t& d, int64_t) { d = Rop<ROP>(colour, d); });
}

void RasterLine(Surface& s, const RECT& clipIn, int x0, int y0, int x1, int y1, uint32_t colour, int rop,
                const int* pattern, int patternCount, int* phase, bool fillGaps, uint32_t gapColour) {
  RECT all{0, 0, s.width, s.height};
  RECT clip;
  // Widened before subtracting so that far-apart coordinates cannot overflow. This is the
  // unclipped length, needed for the phase below.
  int64_t n = std::max<int64_t>(std::llabs(static_cast<int64_t>(x1) - x0), std::llabs(static_cast<int64_t>(y1) - y0));
  int period = 0;
  // A null pattern or a sum of zero leaves the period at 0, which selects the solid path.
  for (int k = 0; pattern && k < patternCount; ++k) period += pattern[k];
  if (IntersectRects(&clip, clipIn, all) && rop != R2_NOP) {
    if (period <= 0) {
      switch (rop) {
        case R2_BLACK: SolidLine<R2_BLACK>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_NOTMERGEPEN: SolidLine<R2_NOTMERGEPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MASKNOTPEN: SolidLine<R2_MASKNOTPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_NOTCOPYPEN: SolidLine<R2_NOTCOPYPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MASKPENNOT: SolidLine<R2_MASKPENNOT>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_NOT: SolidLine<R2_NOT>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_XORPEN: SolidLine<R2_XORPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_NOTMASKPEN: SolidLine<R2_NOTMASKPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MASKPEN: SolidLine<R2_MASKPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_NOTXORPEN: SolidLine<R2_NOTXORPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MERGENOTPEN: SolidLine<R2_MERGENOTPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_COPYPEN: SolidLine<R2_COPYPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MERGEPENNOT: SolidLine<R2_MERGEPENNOT>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_MERGEPEN: SolidLine<R2_MERGEPEN>(s, clip, x0, y0, x1, y1, colour); break;
        case R2_WHITE: SolidLine<R2_WHITE>(s, clip, x0, y0, x1, y1, colour); break;
      }
    } else {
      int start = phase ? *phase : 0;
      // The place in the pattern steps along with the pixels; it is found anew only where the
      // walk skips pixels (clipped away).
      int64_t next = -1, pos = 0;
      int k = 0;
      WalkLine(s.pixels.data(), s.width, x0, y0, x1, y1, clip, [&](uint32_t& d, int64_t i) {
        if (i == next) {
          if (++pos == pattern[k]) pos = 0, k = (k + 1) % patternCount;
        } else {
          // With pattern {4, 2} and start 5, step 0 lands at position 5: one pixel into entry 1, a
          // gap. The next pixel wraps to entry 0 and is drawn.
          pos = (start + i) % period;
          k = 0;
          while (pos >= pattern[k]) pos -= pattern[k++];
        }
        next = i + 1;
        // Even entries are dashes and odd ones gaps; a gap is left untouched unless fillGaps is
        // set.
        bool on = (k % 2) == 0;
        if (on || fillGaps) d = ApplyRop2(rop, on ? colour : gapColour, d);
      });
    }
  }
  // Advances by the full length even when the line was clipped away or the mode is R2_NOP, so
  // dashes run on across joined segments: phase 5, length 10 and period 6 give 3.
  if (phase && period > 0) *phase = static_cast<int>((static_cast<int64_t>(*phase) + n) % period);
}

void MaskLine(uint8_t* mask, int width, int height, int ox, int oy, int x0, int y0, int x1, int y1) {
  RECT clip{0, 0, width, height};
  // The mask's corner lies at (ox, oy), so the ends are shifted into mask coordinates, in 64 bits
  // to avoid overflow. Sharing WalkLine marks the same pixels that RasterLine would draw.
  WalkLine(mask, width, static_cast<int64_t>(x0) - ox, static_cast<int64_t>(y0) - oy, static_cast<int64_t>(x1) - ox,
           static_cast<int64_t>(y1) - oy, clip, [](uint8_t& m, int64_t) { m = 1; });
}

void RasterFill(Surface& s, const RECT& area, uint32_t colour, int rop) {
  RECT r;
  if (!IntersectRects(&r, area, RECT{0, 0, s.width, s.height}) || rop == R2_NOP) return;
  for (int y = r.top; y < r.bottom; ++y) {
    uint32_t* row = &s.pixels[static_cast<size_t>(y) * s.width];
    if (rop == R2_COPYPEN) {
      // Plain copying needs no reading of the old pixels, so each row is filled in one go. Right
      // and bottom edges are exclusive.
      std::fill(row + r.left, row + r.right, colour | 0xFF000000u);
    } else {
      for (int x = r.left; x < r.right; ++x) row[x] = ApplyRop2(rop, colour, row[x]);
    }
  }
}

// 8 x 8 hatch patterns, aligned to the device origin.
static bool HatchOn(int hatch, int x, int y) {
  // Position within the 8 x 8 cell. At (10, 5) a is 2 and b is 5, so HS_BDIAGONAL is on because 7
  // - 5 is 2. An unlisted style counts as on everywhere.
  int a = x & 7, b = y & 7;
  switch (hatch) {
    case HS_HORIZONTAL: return b == 4;
    case HS_VERTICAL: return a == 4;
    case HS_FDIAGONAL: return a == b;
    case HS_BDIAGONAL: return a == 7 - b;
    case HS_CROSS: return a == 4 || b == 4;
    case HS_DIAGCROSS: return a == b || a == 7 - b;
  }
  return true;
}

void ApplyMask(Surface& s, const RECT& clipIn, const uint8_t* mask, int width, int height, int ox, int oy,
               uint32_t colour, int rop, int hatch, bool fillGaps, uint32_t gapColour) {
  RECT clip;
  if (!IntersectRects(&clip, clipIn, RECT{0, 0, s.width, s.height}) || rop == R2_NOP) return;
  RECT r;
  if (!IntersectRects(&r, clip, RECT{ox, oy, ox + width, oy + height})) return;
  for (int y = r.top; y < r.bottom; ++y) {
    // Shifted by ox so that m[x] takes the same surface x as row[x]; with ox = 10, m[10] is the
    // first byte of the mask row.
    const uint8_t* m = mask + static_cast<size_t>(y - oy) * width - ox;
    uint32_t* row = &s.pixels[static_cast<size_t>(y) * s.width];
    for (int x = r.left; x < r.right; ++x) {
      if (!m[x]) continue;
      // A negative hatch means solid. fillGaps colours the spaces between hatch lines, never
      // pixels outside the mask.
      if (hatch >= 0 && !HatchOn(hatch, x, y)) {
        if (fillGaps) row[x] = ApplyRop2(rop, gapColour, row[x]);
        continue;
      }
      row[x] = ApplyRop2(rop, colour, row[x]);
    }
  }
}
