// Fill rows: spacing and angle of a fill, the scan-line walk of a convex outline, and the
// border travel of the fill emitters.
#include "design/fill_rows.h"

#include <cmath>

#include "design/complex_fill.h"
#include "design/current_object.h"
#include "design/fill_travel.h"
#include "design/object_list.h"
#include "design/running_stitch.h"
#include "lettering/lettering_globals.h"

constexpr float FILL_ROW_OFFSET = 8.0f;
constexpr int INCH_DEFAULT_LINES = 144;
constexpr int METRIC_DEFAULT_SPACING = 17;  // 0.01 mm
constexpr double DEGREES_TO_RADIANS = 0.01745329277777778;
constexpr double PI = 3.14159265358979323846;

// ---- Spacing and angle -------------------------------------------------------------------
int FillLinesPerInch(uint32_t rec) {
  bool metric = DesignIsMetric();
  int density = RecWord(gDesign, rec, REC_DENSITY);
  if (density <= 0) density = metric ? METRIC_DEFAULT_SPACING : INCH_DEFAULT_LINES;
  int lines = metric ? 2540 / density : density;
  return lines < 1 ? 1 : lines;
}

float FillRowSpacing(uint32_t rec) { return 254.0f / static_cast<float>(FillLinesPerInch(rec)); }

double FillRowAngle(uint32_t rec) {
  int degrees = RecWord(gDesign, rec, REC_FILL_ANGLE);
  double a = degrees * DEGREES_TO_RADIANS;
  if (gLetterWidth == 100 || degrees % 90 == 0) return a;
  // Lettering drawn narrower or wider turns its fill directions with it.
  bool above = a > PI;
  if (above) a -= PI;
  a = std::atan(gLetterWidth / 100.0 * std::tan(a));
  return above ? a + PI : a;
}

// ---- Rows of a convex outline --------------------------------------------------------------
constexpr double SAME_X = 1e-3;  // rotated points closer than this across the rows are on one line

// Cosine and sine of the fill angle, exact for the right angles, which no width corrects.
static void FillRowCosSin(uint32_t rec, double* c, double* s) {
  int degrees = RecWord(gDesign, rec, REC_FILL_ANGLE);
  if (degrees % 90 == 0) {
    int k = ((degrees / 90) % 4 + 4) % 4;
    *c = k == 0 ? 1.0 : (k == 2 ? -1.0 : 0.0);
    *s = k == 1 ? 1.0 : (k == 3 ? -1.0 : 0.0);
    return;
  }
  double a = FillRowAngle(rec);
  *c = std::cos(a), *s = std::sin(a);
}
// The outline in the row frame: a ring of distinct vertices, anticlockwise.
static double sX[FILL_CONTOUR_CAPACITY], sY[FILL_CONTOUR_CAPACITY];
static int sCount;

// Loads the record's points (y up) rotated by minus the fill angle about the centre of their
// box; false when no
// ring of three vertices is left.
static bool LoadRotatedOutline(uint32_t rec, double* cx, double* cy) {
  int n = RecPointCount(gDesign, rec);
  if (n > FILL_CONTOUR_CAPACITY) n = FILL_CONTOUR_CAPACITY;
  double minX = INFINITY, maxX = -INFINITY, minY = INFINITY, maxY = -INFINITY;
  for (int i = 0; i < n; ++i) {
    double x = MoveFrameX(gDesign, rec, i), y = MoveFrameY(gDesign, rec, i);
    minX = std::fmin(minX, x), maxX = std::fmax(maxX, x), minY = std::fmin(minY, y), maxY = std::fmax(maxY, y);
  }
  *cx = (minX + maxX) / 2.0, *cy = (minY + maxY) / 2.0;
  double c, s;
  FillRowCosSin(rec, &c, &s);
  sCount = 0;
  for (int i = 0; i < n; ++i) {
    double dx = MoveFrameX(gDesign, rec, i) - *cx, dy = MoveFrameY(gDesign, rec, i) - *cy;
    double x = dx * c + dy * s + *cx, y = dy * c - dx * s + *cy;
    if (sCount > 0 && x == sX[sCount - 1] && y == sY[sCount - 1]) continue;
    sX[sCount] = x, sY[sCount] = y, ++sCount;
  }
  while (sCount > 1 && sX[sCount - 1] == sX[0] && sY[sCount - 1] == sY[0]) --sCount;  // the closing repeat
  double area = SignedArea2(sX, sY, sCount);
  if (area < 0.0)
    for (int i = 0, j = sCount - 1; i < j; ++i, --j) std::swap(sX[i], sX[j]), std::swap(sY[i], sY[j]);
  return sCount >= 3 && area != 0.0;
}

// True when every line across the rows meets the outline once: x turns from falling to rising
// (or back) at two places around the ring at most.
static bool ConvexInFillDirection() {
  int turns = 0, last = 0;
  for (int i = 0; i <= sCount; ++i) {
    double d = sX[(i + 1) % sCount] - sX[i % sCount];
    int sign = d > 0 ? 1 : (d < 0 ? -1 : 0);
    if (sign == 0) continue;
    if (last != 0 && sign != last) ++turns;
    last = sign;
  }
  return turns <= 2;
}

static int Next(int i) { return i + 1 == sCount ? 0 : i + 1; }
static int Prev(int i) { return i == 0 ? sCount - 1 : i - 1; }

// y of the edge a -> b at x.
static double EdgeYAt(int a, int b, double x) {
  double dx = sX[b] - sX[a];
  return std::fabs(dx) < SAME_X ? sY[a] : sY[a] + (x - sX[a]) * (sY[b] - sY[a]) / dx;
}

static void ScanConvexOutline(uint32_t rec, double cx, double cy, float spacing) {
  int right = 0, left = 0;
  for (int i = 1; i < sCount; ++i) {
    if (sX[i] > sX[right]) right = i;
    if (sX[i] < sX[left]) left = i;
  }
  for (int i = 0; i < sCount; ++i)  // the lowest of several rightmost vertices
    if (sX[i] >= sX[right] - SAME_X && sY[i] < sY[right]) right = i;
  double c, s;
  FillRowCosSin(rec, &c, &s);
  int lowS = right, lowE = Prev(right), upS = right, upE = Next(right);
  int32_t write = 0;
  double width = sX[right] - sX[left];
  for (double pos = 0.0; pos < width; pos += spacing) {
    double x = sX[right] - pos;
    // Each chain moves past every vertex the line has reached.
    for (int guard = 0; sX[lowE] >= x - SAME_X && lowE != left && guard < sCount; ++guard) lowS = lowE, lowE = Prev(lowE);
    for (int guard = 0; sX[upE] >= x - SAME_X && upE != left && guard < sCount; ++guard) upS = upE, upE = Next(upE);
    double ends[2] = {EdgeYAt(lowS, lowE, x) - gFillOffset, EdgeYAt(upS, upE, x) + gFillOffset};
    for (double y : ends) {
      double dx = x - cx, dy = y - cy;
      if (!PutComputedGenPoint(write, dx * c - dy * s + cx, dx * s + dy * c + cy)) return;
      gGenPointCount = ++write;
    }
  }
}

void GenerateFill() {
  gGenPointCount = 0;
  gFillOffset = FILL_ROW_OFFSET;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  ThinFillOutline(gSelectionFirst);
  // A record without its width word takes the default density of its unit system, and keeps it.
  if (RecWord(gDesign, rec, REC_COLUMN_WIDTH) == 0)
    SetRecWord(gDesign, rec, REC_DENSITY, DesignIsMetric() ? METRIC_DEFAULT_SPACING : INCH_DEFAULT_LINES);
  double cx, cy;
  if (!LoadRotatedOutline(rec, &cx, &cy)) return;
  if (!ConvexInFillDirection()) return GenerateConcaveFillRows(rec);
  ScanConvexOutline(rec, cx, cy, FillRowSpacing(rec));
}

// ---- Border travel -------------------------------------------------------------------------
constexpr double BORDER_STITCH_WITHOUT_STEP = 2.25;

void TravelAlongBorder(double x, double y, double step) {
  double piece = step > 0.0 ? step / 4.0 : BORDER_STITCH_WITHOUT_STEP;
  double x0 = gPenX, y0 = gPenY;
  double d = std::hypot(x - x0, y - y0);
  if (static_cast<int>(x) == static_cast<int>(x0) && static_cast<int>(y) == static_cast<int>(y0)) return;
  for (double at = piece; at < d && gGenerationStatus == GEN_OK; at += piece)
    SendStitchTo(static_cast<int>(x0 + (x - x0) * at / d), static_cast<int>(y0 + (y - y0) * at / d), STITCH_NORMAL);
  if (static_cast<int>(x) != static_cast<int>(gPenX) || static_cast<int>(y) != static_cast<int>(gPenY))
    SendStitchTo(static_cast<int>(x), static_cast<int>(y), STITCH_NORMAL);
}

void FindNearestRowStart(int32_t target, double step) {
  static double px[FILL_CONTOUR_CAPACITY + 2], py[FILL_CONTOUR_CAPACITY + 2];
  static FillContour contour;
  if (target < 0 || target >= GEN_POINT_CAPACITY) return;
  if (!gPenPlaced) PlacePen(gGenPointX[target], gGenPointY[target]);
  InsetSelectedOutline();
  const FillContour& border = BorderContour();
  contour.count = border.count;
  contour.closed = border.closed;
  for (int i = 0; i < border.count; ++i) contour.x[i] = border.x[i], contour.y[i] = -border.y[i];  // y up
  int n = TravelAlongOutline(gPenX, gPenY, gGenPointX[target], gGenPointY[target], &contour, px, py,
                             FILL_CONTOUR_CAPACITY + 2);
  for (int i = 1; i < n && gGenerationStatus == GEN_OK; ++i) TravelAlongBorder(px[i], py[i], step);
}
