// Drawing on the pixels of the program's own artwork: points, wide lines, filled polygons and
// elliptic arcs, clipped to the image.
#pragma once
#include <cstdint>
#include <vector>

struct Canvas {
  int width, height;
  std::vector<uint32_t>* pixels;
};

void Plot(Canvas& c, int x, int y, uint32_t colour);
// A line of the given width: every pixel whose centre lies within width / 2 of the segment.
void Line(Canvas& c, float x0, float y0, float x1, float y1, float width, uint32_t colour);
// A filled polygon (even-odd rule) through n points.
void FillPolygon(Canvas& c, const float* xs, const float* ys, int n, uint32_t colour);
// An arc of the ellipse around (cx, cy) with radii rx, ry from angle a0 to a1 (degrees,
// 0 = right, 90 = up).
void Arc(Canvas& c, float cx, float cy, float rx, float ry, float a0, float a1, float width, uint32_t colour);
