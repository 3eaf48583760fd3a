// The pictures of the digitizing tool bar, drawn by code: each shows the stitches its tool
// makes (walks as dotted lines, satins as zig-zags between rails, columns and radials as
// hatching, fills as rows) or the tool itself (arrow, ruler, magnifier, circle).
#include <cmath>
#include <utility>

#include "resources/artwork.h"
#include "resources/canvas.h"

namespace {

constexpr uint32_t kThread = 0x1F3A73;
constexpr uint32_t kRail = 0xB0302A;
constexpr uint32_t kTool = 0x303030;

// Dots every `step` pixels along the segment.
void Dotted(Canvas& c, float x0, float y0, float x1, float y1, float step, uint32_t colour) {
  float len = std::hypot(x1 - x0, y1 - y0);
  int n = static_cast<int>(len / step);
  for (int i = 0; i <= n; ++i) {
    float t = n > 0 ? static_cast<float>(i) / n : 0.0f;
    Line(c, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, x0 + (x1 - x0) * t + 0.1f, y0 + (y1 - y0) * t, 2.0f, colour);
  }
}

// A point of a rail: straight (a corner at the middle) or curved (an arc).
void RailPoint(bool curved, float t, float offset, float* x, float* y) {
  if (curved) {
    float a = (200.0f - 160.0f * t) * 3.14159265f / 180.0f;
    float r = 9.0f + offset;
    *x = 12.0f + r * std::cos(a);
    *y = 17.0f - r * std::sin(a);
  } else if (t < 0.5f) {
    *x = 3.0f + 18.0f * t + offset * 0.7f;
    *y = 20.0f - 28.0f * t - offset * 0.7f;
  } else {
    *x = 3.0f + 18.0f * t - offset * 0.7f;
    *y = 6.0f + 28.0f * (t - 0.5f) - offset * 0.7f;
  }
}

// Stitches across a column between two rails: zig-zag (satin), parallel bars (column) or a
// fan from the inner rail (radial).
enum ColumnLook { LOOK_SATIN, LOOK_COLUMN, LOOK_RADIAL };
void Column(Canvas& c, bool curved, ColumnLook look) {
  const int n = 12;
  float px = 0, py = 0;
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n, ax, ay, bx, by;
    RailPoint(curved, t, -2.5f, &ax, &ay);
    RailPoint(curved, look == LOOK_SATIN ? t + 0.5f / n : t, 2.5f, &bx, &by);
    if (look == LOOK_RADIAL) {
      RailPoint(curved, 0.5f, -2.5f, &ax, &ay);
      RailPoint(curved, t, 3.5f, &bx, &by);
    }
    Line(c, ax, ay, bx, by, 1.0f, kThread);
    if (look == LOOK_SATIN && i > 0) Line(c, px, py, ax, ay, 1.0f, kThread);
    px = bx, py = by;
  }
}

void Walk(Canvas& c, bool curved) {
  if (curved) {
    for (int i = 0; i <= 10; ++i) {
      float a = (200.0f - 160.0f * i / 10) * 3.14159265f / 180.0f;
      Line(c, 12 + 9 * std::cos(a), 17 - 9 * std::sin(a), 12 + 9 * std::cos(a) + 0.1f, 17 - 9 * std::sin(a), 2, kThread);
    }
  } else {
    Dotted(c, 3, 20, 12, 5, 3, kThread);
    Dotted(c, 12, 5, 21, 20, 3, kThread);
  }
}

// Rows of a fill inside an outline given by n points.
void Rows(Canvas& c, const float* xs, const float* ys, int n, uint32_t colour) {
  for (int y = 0; y < c.height; y += 3)
    for (int x = 0; x < c.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      bool inside = false;
      for (int i = 0, j = n - 1; i < n; j = i++)
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i]) inside = !inside;
      if (inside) Plot(c, x, y, colour);
    }
  for (int i = 0, j = n - 1; i < n; j = i++) Line(c, xs[j], ys[j], xs[i], ys[i], 1, kRail);
}

void Magnifier(Canvas& c) {
  Arc(c, 10, 10, 6.5f, 6.5f, 0, 360, 2, kTool);
  Line(c, 15, 15, 21, 21, 3, kTool);
  Line(c, 10, 6.5f, 10, 13.5f, 1.5f, kRail);
  Line(c, 6.5f, 10, 13.5f, 10, 1.5f, kRail);
}

void Lace(Canvas& c, bool curved) {
  for (int k = 0; k < 4; ++k) {
    float cx = 4.5f + k * 5.0f, cy = curved ? 14.0f - 4.0f * std::sin(k * 1.0f) : 12.0f;
    Arc(c, cx, cy, 3, 4, 0, 360, 1, kThread);
  }
}

void Liquid(Canvas& c, bool curved) {
  for (int row = 0; row < 4; ++row)
    for (int x = 2; x < 22; ++x) {
      float y0 = 6 + row * 4 + (curved ? 2 * std::sin(x * 0.5f) : (x % 6 < 3 ? 1.0f : -1.0f));
      float y1 = 6 + row * 4 + (curved ? 2 * std::sin((x + 1) * 0.5f) : ((x + 1) % 6 < 3 ? 1.0f : -1.0f));
      Line(c, static_cast<float>(x), y0, x + 1.0f, y1, 1, kThread);
    }
}

bool Draw(Canvas& c, int id) {
  switch (id) {
    case 272: {  // the select arrow
      const float xs[] = {6, 6, 10, 13, 15, 12, 17}, ys[] = {3, 19, 15, 21, 20, 14, 14};
      FillPolygon(c, xs, ys, 7, kTool);
      return true;
    }
    case 288:  // a ruler
      Line(c, 2, 15, 22, 9, 5, 0xD8B048);
      for (int k = 0; k < 6; ++k) Line(c, 4 + 3.5f * k, 14.5f - 1.05f * k, 4.6f + 3.5f * k, 12.5f - 1.05f * k, 1, kTool);
      return true;
    case 304: Walk(c, false); return true;
    case 40054: Walk(c, true); return true;
    case 320: {  // a change of thread: two spools
      const float ax[] = {3, 10, 10, 3}, ay[] = {6, 6, 18, 18}, bx[] = {14, 21, 21, 14};
      FillPolygon(c, ax, ay, 4, 0x2040C0);
      FillPolygon(c, bx, ay, 4, 0xC04020);
      Line(c, 10, 12, 14, 12, 1, kTool);
      return true;
    }
    case 336: Column(c, false, LOOK_SATIN); return true;
    case 352: Column(c, true, LOOK_SATIN); return true;
    case 368: Column(c, false, LOOK_COLUMN); return true;
    case 384: Column(c, true, LOOK_COLUMN); return true;
    case 402: Magnifier(c); return true;
    case 403:  // a bean: a walk sewn three times
      for (int k = -1; k <= 1; ++k) Line(c, 3, 18.0f + k, 21, 6.0f + k, 1, kThread);
      return true;
    case 405:  // a jump and the trim at its end
      Dotted(c, 3, 19, 16, 8, 4, kTool);
      Line(c, 15, 5, 21, 11, 1.5f, kRail);
      Line(c, 21, 5, 15, 11, 1.5f, kRail);
      return true;
    case 406: {
      const float xs[] = {3, 21, 21, 3}, ys[] = {4, 4, 20, 20};
      Rows(c, xs, ys, 4, kThread);
      return true;
    }
    case 407: {
      const float xs[] = {2, 12, 22, 17, 21, 6}, ys[] = {6, 2, 8, 13, 21, 19};
      Rows(c, xs, ys, 6, kThread);
      return true;
    }
    case 408: Column(c, false, LOOK_RADIAL); return true;
    case 409: Column(c, true, LOOK_RADIAL); return true;
    case 513: Lace(c, true); return true;
    case 514: Lace(c, false); return true;
    case 515: Liquid(c, true); return true;
    case 516: Liquid(c, false); return true;
    case 40074:  // lettering: a letter A
      Line(c, 5, 21, 12, 3, 2.5f, kThread);
      Line(c, 12, 3, 19, 21, 2.5f, kThread);
      Line(c, 8, 14, 16, 14, 2, kThread);
      return true;
    case 40081: {  // a border around a fill
      const float xs[] = {6, 18, 18, 6}, ys[] = {6, 6, 18, 18};
      Rows(c, xs, ys, 4, kThread);
      for (int k = 0; k < 4; ++k) Line(c, xs[k], ys[k], xs[(k + 1) % 4], ys[(k + 1) % 4], 4, kRail);
      return true;
    }
    case 40082: {  // a hole in a complex fill
      const float xs[] = {2, 22, 22, 2}, ys[] = {3, 3, 21, 21};
      Rows(c, xs, ys, 4, kThread);
      const float hx[] = {8, 16, 16, 8}, hy[] = {8, 8, 16, 16};
      FillPolygon(c, hx, hy, 4, ARTWORK_FACE);
      for (int k = 0; k < 4; ++k) Line(c, hx[k], hy[k], hx[(k + 1) % 4], hy[(k + 1) % 4], 1, kRail);
      return true;
    }
    case 40091: Arc(c, 12, 12, 9, 9, 0, 360, 2, kThread); return true;
    default: return false;
  }
}

}  // namespace

bool DrawToolButtonImage(int id, ArtworkImage* out) {
  ArtworkImage image;
  image.width = image.height = TOOL_IMAGE_SIZE;
  image.pixels.assign(static_cast<size_t>(TOOL_IMAGE_SIZE) * TOOL_IMAGE_SIZE, ARTWORK_FACE);
  Canvas c{image.width, image.height, &image.pixels};
  if (!Draw(c, id)) return false;
  *out = std::move(image);
  return true;
}
