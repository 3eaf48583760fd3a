// Points, wide lines, filled polygons and arcs on artwork pixels.
#include "resources/canvas.h"

#include <cmath>

// Rasterises shapes by testing pixel centres, at (x + 0.5, y + 0.5), against the geometry and
// overwriting the pixels that hit, without blending. Arc is built from Line; Line and FillPolygon
// write through Plot, whose bounds check does the clipping, so shapes may run past the edge.
// Canvas only borrows the pixel vector, which must hold width * height entries.
void Plot(Canvas& c, int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= c.width || y >= c.height) return;
  (*c.pixels)[static_cast<size_t>(y) * c.width + x] = colour;
}

void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, uint32_t colour) {
  float r = width / 2.0f;
  int left = static_cast<int>(std::floor(std::fmin(x0, x1) - r)), right = static_cast<int>(std::ceil(std::fmax(x0, x1) + r));
  int top = static_cast<int>(std::floor(std::fmin(y0, y1) - r)), bottom = static_cast<int>(std::ceil(std::fmax(y0, y1) + r));
  float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      // A zero-length segment keeps t at 0, which avoids dividing by zero and paints a round dot.
      float t = len2 > 0 ? ((px - x0) * dx + (py - y0) * dy) / len2 : 0.0f;
      t = std::fmax(0.0f, std::fmin(1.0f, t));
      float ex = x0 + t * dx - px, ey = y0 + t * dy - py;
      if (ex * ex + ey * ey <= r * r) Plot(c, x, y, colour);
    }
}

void FillPolygon(Canvas& c, const float* xs, const float* ys, int n, uint32_t colour) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      bool inside = false;
      // The two y tests differ only where the edge crosses this row, which also keeps the divisor
      // from being zero.
      for (int i = 0, j = n - 1; i < n; j = i++)
        if ((ys[i] > py) != (ys[j] > py) && px < (xs[j] - xs[i]) * (py - ys[i]) / (ys[j] - ys[i]) + xs[i]) inside = !inside;
      if (inside) Plot(c, x, y, colour);
    }
}

void Arc(Canvas& c, float cx, float cy, float rx, float ry, float a0, float a1, float width, uint32_t colour) {
  const int steps = 48;
  for (int i = 0; i < steps; ++i) {
    float t0 = (a0 + (a1 - a0) * i / steps) * 3.14159265f / 180.0f;
    float t1 = (a0 + (a1 - a0) * (i + 1) / steps) * 3.14159265f / 180.0f;
    // The sine is subtracted because rows run downwards.
    Line(c, cx + rx * std::cos(t0), cy - ry * std::sin(t0), cx + rx * std::cos(t1), cy - ry * std::sin(t1), width,
         colour);
  }
}
