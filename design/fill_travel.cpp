// Inset contours along corner bisectors, the shorter way between two points along a
// contour, and the border contour of the current fill.
#include "design/fill_travel.h"

#include <cmath>

#include "design/current_object.h"
#include "design/object_list.h"

constexpr double TRAVEL_INSET = 2.88;   // complex-fill travel between pieces
constexpr double BORDER_INSET = 0.576;  // border travel of the fill emitters

static FillContour sTravelContour;
static FillContour sBorderContour;

const FillContour& BorderContour() { return sBorderContour; }

double SignedArea2(const double* x, const double* y, int n) {
  double a = 0.0;
  for (int i = 0; i < n; ++i) {
    int j = i + 1 == n ? 0 : i + 1;
    a += x[i] * y[j] - x[j] * y[i];
  }
  return a;
}

// Unit normal on the inner side of the edge (dx, dy); (0, 0) for an edge of no length.
static void InnerNormal(double dx, double dy, double side, double* nx, double* ny) {
  double l = std::hypot(dx, dy);
  if (l == 0.0) {
    *nx = *ny = 0.0;
    return;
  }
  *nx = -dy / l * side;
  *ny = dx / l * side;
}

int InsetOutline(const double* x, const double* y, int count, double distance, FillContour* out) {
  out->count = 0;
  out->closed = count > 2 && x[count - 1] == x[0] && y[count - 1] == y[0];
  int n = out->closed ? count - 1 : count;
  if (n < 1 || n > FILL_CONTOUR_CAPACITY) return 0;
  // The inside lies to the left of an anticlockwise outline (y up) and to the right of a
  // clockwise one.
  double side = SignedArea2(x, y, n) >= 0.0 ? 1.0 : -1.0;
  for (int i = 0; i < n; ++i) {
    bool hasBefore = out->closed || i > 0, hasAfter = out->closed || i + 1 < n;
    int before = i == 0 ? n - 1 : i - 1, after = i + 1 == n ? 0 : i + 1;
    double n1x = 0, n1y = 0, n2x = 0, n2y = 0;
    if (hasBefore) InnerNormal(x[i] - x[before], y[i] - y[before], side, &n1x, &n1y);
    if (hasAfter) InnerNormal(x[after] - x[i], y[after] - y[i], side, &n2x, &n2y);
    double bx = n1x + n2x, by = n1y + n2y;
    double l = std::hypot(bx, by);
    if (l < 1e-9) {  // a corner that turns straight back: offset from the first edge
      bx = n1x != 0.0 || n1y != 0.0 ? n1x : n2x;
      by = n1x != 0.0 || n1y != 0.0 ? n1y : n2y;
      l = std::hypot(bx, by);
    }
    out->x[i] = l > 0.0 ? x[i] + distance * bx / l : x[i];
    out->y[i] = l > 0.0 ? y[i] + distance * by / l : y[i];
  }
  out->count = n;
  return n;
}

int InsetOutlineForTravel(int count, const double* x, const double* y) {
  return InsetOutline(x, y, count, TRAVEL_INSET, &sTravelContour);
}

// Index of the contour vertex nearest to (px, py); the first of equally near ones.
static int NearestVertex(const FillContour& c, double px, double py) {
  int best = 0;
  double bestDistance = INFINITY;
  for (int i = 0; i < c.count; ++i) {
    double d = std::hypot(c.x[i] - px, c.y[i] - py);
    if (d < bestDistance) best = i, bestDistance = d;
  }
  return best;
}

// Length along the contour from vertex a to vertex b, stepping by `step` (+1 or -1).
static double WayLength(const FillContour& c, int a, int b, int step) {
  double length = 0.0;
  for (int i = a; i != b;) {
    int j = (i + step + c.count) % c.count;
    length += std::hypot(c.x[j] - c.x[i], c.y[j] - c.y[i]);
    i = j;
  }
  return length;
}

int TravelAlongOutline(double fromX, double fromY, double toX, double toY, const FillContour* contour, double* outX,
                       double* outY, int capacity) {
  const FillContour& c = contour != nullptr ? *contour : sTravelContour;
  int n = 0;
  auto put = [&](double px, double py) {
    if (n < capacity) outX[n] = px, outY[n] = py, ++n;
  };
  put(fromX, fromY);
  if (c.count > 0) {
    int a = NearestVertex(c, fromX, fromY), b = NearestVertex(c, toX, toY);
    if (a != b) {
      int step = a < b ? 1 : -1;  // an open contour has one way only
      if (c.closed && WayLength(c, a, b, -step) < WayLength(c, a, b, step)) step = -step;
      for (int i = a;; i = (i + step + c.count) % c.count) {
        put(c.x[i], c.y[i]);
        if (i == b) break;
      }
    }
  }
  put(toX, toY);
  return n;
}

int InsetSelectedOutline() {
  static double x[FILL_CONTOUR_CAPACITY], y[FILL_CONTOUR_CAPACITY];
  sBorderContour.count = 0;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return 0;
  int count = RecPointCount(gDesign, rec);
  if (count > FILL_CONTOUR_CAPACITY) count = FILL_CONTOUR_CAPACITY;
  for (int i = 0; i < count; ++i) x[i] = RecPointX(gDesign, rec, i), y[i] = RecPointY(gDesign, rec, i);
  return InsetOutline(x, y, count, BORDER_INSET, &sBorderContour);
}
