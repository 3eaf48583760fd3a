// Inset contours of fill outlines and the shorter way along them: the travel between the
// pieces of a complex fill and the border travel of the fill emitters.
#pragma once
#include <cstdint>

// Every point a record's 16-bit point count can describe.
constexpr int FILL_CONTOUR_CAPACITY = 32768;

// A contour in one frame: its vertices in order; a closed contour's last vertex joins its first.
struct FillContour {
  double x[FILL_CONTOUR_CAPACITY];
  double y[FILL_CONTOUR_CAPACITY];
  int count;
  bool closed;
};

// Twice the signed area of the polygon (x[i], y[i]), i < n: positive when it runs anticlockwise
// in its frame.
double SignedArea2(const double* x, const double* y, int n);

// Inset copy of an outline of `count` points at `distance` units towards its inside (the side
// its turning direction gives), each vertex moved along the bisector of its corner; a closed
// outline repeats its first point last (the repeat is dropped), an open one offsets its end
// vertices from their single edge. Returns the contour's vertex count.
int InsetOutline(const double* x, const double* y, int count, double distance, FillContour* out);

// The travel contour of a complex fill: the outline (closed, first point repeated last) inset
// at 2.88 units, into the contour that TravelAlongOutline follows. Returns its vertex count.
int InsetOutlineForTravel(int count, const double* x, const double* y);

// The way from (fromX, fromY) to (toX, toY) along `contour`: the start, the contour vertices
// from the one nearest the start to the one nearest the end the shorter way round, and the
// end (just the two ends when one vertex is nearest both). Returns the count written, at most
// `capacity`. The travel contour when `contour` is null.
int TravelAlongOutline(double fromX, double fromY, double toX, double toY, const FillContour* contour, double* outX,
                       double* outY, int capacity);

// The border contour of the object numbered gSelectionFirst: its points inset at 0.576 units,
// in the object's coordinates (y down); an outline whose last point equals its first is closed.
// Returns the vertex count (0 without an object).
int InsetSelectedOutline();
const FillContour& BorderContour();
