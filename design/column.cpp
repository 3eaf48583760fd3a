// Stiel columns: rails offset from the centre line, the zigzag with its short-segment pulls
// along straight rails or rail splines, and the column emitter.
#include "design/column.h"

#include <cmath>

#include "design/current_object.h"
#include "design/move_length.h"
#include "design/object_list.h"
#include "design/running_stitch.h"
#include "design/spline.h"
#include "design/stitch_params.h"

// Every point a record's 16-bit point count can describe.
constexpr int COLUMN_MAX_POINTS = 32768;
constexpr float SHORT_SEGMENT_PULL = 0.2f;  // every second inner-rail point of a short segment

// The rails of the column being generated (y up), one pair per distinct centre point.
static float sRail1X[COLUMN_MAX_POINTS], sRail1Y[COLUMN_MAX_POINTS];
static float sRail2X[COLUMN_MAX_POINTS], sRail2Y[COLUMN_MAX_POINTS];
static int sRailCount;
static int32_t sWriteIndex;

// ---- Measures --------------------------------------------------------------------------
float ColumnSpacing(uint32_t rec) {
  int density = RecWord(gDesign, rec, REC_DENSITY);
  bool metric = DesignIsMetric();
  if (density <= 0) density = metric ? kMetricStitchParams.columnDensity : kInchStitchParams.columnDensity;
  return metric ? static_cast<float>(density) / 10.0f : 254.0f / static_cast<float>(density);
}

float ColumnHalfWidth(uint32_t rec) {
  float width = RecWord(gDesign, rec, REC_COLUMN_WIDTH);
  if (DesignIsMetric()) width = width * 100.0f / 25.4f;  // 0.1 mm to 1/1000 inch
  return width / 10.0f / 100.0f * 144.0f;
}

// ---- Rails -----------------------------------------------------------------------------
struct Vec {
  float x, y;
};

static Vec Sub(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
static float Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
static float Length(Vec a) { return std::sqrt(Dot(a, a)); }

// Offset direction at a vertex joining a segment of direction u1 (normal n1) to one of normal
// n2: the mitre n1 + tan(t / 2) u1 for a turn of t; a full reversal has no mitre and keeps n1.
static Vec Mitre(Vec u1, Vec n1, Vec n2) {
  float denominator = 1.0f + Dot(n1, n2);
  if (denominator < 1e-6f) return n1;
  float along = Dot(n2, u1) / denominator;
  return {n1.x + along * u1.x, n1.y + along * u1.y};
}

// Raises each rail coordinate that equals the previous point's by one unit, so that no rail
// segment has a zero component.
static void SeparateRailPoints(float* x, float* y, int n) {
  for (int i = 1; i < n; ++i) {
    if (x[i] == x[i - 1]) x[i] += 1.0f;
    if (y[i] == y[i - 1]) y[i] += 1.0f;
  }
}

// Centre points of the record (y up) without repeats of the point before; their number.
static int LoadCentreLine(uint32_t rec, Vec* c) {
  int count = RecPointCount(gDesign, rec);
  int m = 0;
  for (int i = 0; i < count && i < COLUMN_MAX_POINTS; ++i) {
    Vec p = {static_cast<float>(MoveFrameX(gDesign, rec, i)), static_cast<float>(MoveFrameY(gDesign, rec, i))};
    if (m == 0 || p.x != c[m - 1].x || p.y != c[m - 1].y) c[m++] = p;
  }
  return m;
}

// Builds both rails of the record at half-width w; false when the centre line has no segment.
static bool BuildColumnRails(uint32_t rec, float w) {
  static Vec c[COLUMN_MAX_POINTS];
  int m = LoadCentreLine(rec, c);
  sRailCount = 0;
  if (m < 2) return false;
  bool closed = m > 2 && c[0].x == c[m - 1].x && c[0].y == c[m - 1].y;
  auto unit = [&](int k) {  // direction of segment k
    Vec d = Sub(c[k + 1], c[k]);
    float l = Length(d);
    return Vec{d.x / l, d.y / l};
  };
  auto normal = [](Vec u) { return Vec{u.y, -u.x}; };  // right-hand side of the direction
  for (int i = 0; i < m; ++i) {
    Vec offset;
    if (i > 0 && i < m - 1) {
      offset = Mitre(unit(i - 1), normal(unit(i - 1)), normal(unit(i)));
    } else if (closed) {  // the first vertex joins the last segment; the last pair repeats it
      offset = Mitre(unit(m - 2), normal(unit(m - 2)), normal(unit(0)));
    } else {
      offset = normal(unit(i == 0 ? 0 : m - 2));
    }
    sRail1X[i] = std::trunc(c[i].x + w * offset.x), sRail1Y[i] = std::trunc(c[i].y + w * offset.y);
    sRail2X[i] = std::trunc(c[i].x - w * offset.x), sRail2Y[i] = std::trunc(c[i].y - w * offset.y);
  }
  SeparateRailPoints(sRail1X, sRail1Y, m);
  SeparateRailPoints(sRail2X, sRail2Y, m);
  sRailCount = m;
  return true;
}

// ---- Zigzag ----------------------------------------------------------------------------
static bool PutNext(int x, int y) {
  if (!PutGenPoint(sWriteIndex, ClampDesignX(x), ClampDesignY(y))) return false;
  gGenPointCount = sWriteIndex++;
  return true;
}

// Pulls an inner-rail point of a short segment 20 % towards the point written before it.
static void PullInnerPoint(int* px, int* py) {
  int qx = gGenPointX[sWriteIndex - 1], qy = gGenPointY[sWriteIndex - 1];
  *px = TruncateToInt(*px + (qx - *px) * SHORT_SEGMENT_PULL);
  *py = TruncateToInt(*py + (qy - *py) * SHORT_SEGMENT_PULL);
}

// The zigzag of rail segment i; false when the pass is over (last pair written or arrays full).
static bool ZigzagColumnSegment(const SplineRail& r1, const SplineRail& r2, bool curved, int i, float spacing) {
  bool last = i + 2 == sRailCount;
  float l1 = std::hypot(r1.x[i + 1] - r1.x[i], r1.y[i + 1] - r1.y[i]);
  float l2 = std::hypot(r2.x[i + 1] - r2.x[i], r2.y[i + 1] - r2.y[i]);
  bool inner1 = l1 < l2;
  float longer = inner1 ? l2 : l1, shorter = inner1 ? l1 : l2;
  float steps = std::trunc(longer / spacing + 1.0f);
  if (!(steps >= 1.0f)) steps = 1.0f;
  float step1 = l1 / steps, step2 = l2 / steps;
  bool shortSegment = std::trunc(shorter / spacing) * 2.0f < steps;
  int innerPoints = 0;
  float s2 = curved && i > 0 ? std::trunc(step2 / 2.0f) : 0.0f;
  for (float s1 = 0.0f; s1 < l1; s1 += step1, s2 += step2) {
    int x, y;
    RailPointAt(r1, curved, i, s1, l1, &x, &y);
    if (shortSegment && inner1 && ++innerPoints % 2 == 0) PullInnerPoint(&x, &y);
    if (!PutNext(x, y)) return false;
    RailPointAt(r2, curved, i, s2, l2, &x, &y);
    if (shortSegment && !inner1 && ++innerPoints % 2 == 0) PullInnerPoint(&x, &y);
    if (!PutNext(x, y)) return false;
    if (last && s1 + step1 >= l1) {
      bool replace = curved ? l1 - s1 <= 0.3f * step1 : l1 - s1 < 0.3f * step1;
      if (replace) sWriteIndex -= 2;  // the rail ends replace this pair
      PutNext(TruncateToInt(r1.x[i + 1]), TruncateToInt(r1.y[i + 1]));
      PutNext(TruncateToInt(r2.x[i + 1]), TruncateToInt(r2.y[i + 1]));
      return false;
    }
    if (curved ? !last && l2 < 1.3f * step2 + s2 : inner1 && s2 + step2 > l2) break;
  }
  return true;
}

static void GenerateColumn(bool curved) {
  gGenPointCount = 0;
  sWriteIndex = 0;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END || !BuildColumnRails(rec, ColumnHalfWidth(rec))) return;
  SplineRail r1 = {sRail1X, sRail1Y, nullptr, nullptr, nullptr, nullptr, 0.0f, sRailCount};
  SplineRail r2 = {sRail2X, sRail2Y, nullptr, nullptr, nullptr, nullptr, 0.0f, sRailCount};
  if (curved) {
    if (sRailCount > SPLINE_MAX_KNOTS) {  // more rail knots than a spline holds
      gGenerationStatus = GEN_POINTS_FULL;
      return;
    }
    CurveSplineWork& w = gCurveSpline;
    for (int i = 0; i < sRailCount; ++i) {
      w.bx[i] = sRail1X[i], w.by[i] = sRail1Y[i];
      w.ax[i] = sRail2X[i], w.ay[i] = sRail2Y[i];
    }
    float totalB = FitChordLengthSpline(w.bx, w.by, sRailCount, w.lengthB, w.paramB, w.bx2, w.by2);
    float totalA = FitChordLengthSpline(w.ax, w.ay, sRailCount, w.lengthA, w.paramA, w.ax2, w.ay2);
    r1 = {w.bx, w.by, w.bx2, w.by2, w.lengthB, w.paramB, totalB, sRailCount};
    r2 = {w.ax, w.ay, w.ax2, w.ay2, w.lengthA, w.paramA, totalA, sRailCount};
  }
  if (!PutNext(MoveFrameX(gDesign, rec, 0), MoveFrameY(gDesign, rec, 0))) return;
  float spacing = ColumnSpacing(rec);
  for (int i = 0; i + 1 < sRailCount; ++i)
    if (!ZigzagColumnSegment(r1, r2, curved, i, spacing)) return;
}

void GenerateStraightColumn() { GenerateColumn(false); }
void GenerateCurvedColumn() { GenerateColumn(true); }

// ---- Emitter ---------------------------------------------------------------------------
constexpr double COLUMN_PIECE = 120.0;  // longer stitches are cut into pieces of this length
constexpr int64_t COLUMN_PIECE_SQUARED = 120 * 120;

void EmitColumnStitches() {
  if (gGenerationStatus != GEN_OK || gGenPointCount < 1) return;
  if (BeginSewnObject() == LIST_END) return;
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY - 1;
  for (int32_t j = 0; j < count && gGenerationStatus == GEN_OK; ++j) {
    int x0 = gGenPointX[j], y0 = gGenPointY[j];
    int x1 = gGenPointX[j + 1], y1 = gGenPointY[j + 1];
    if (SquaredMoveLength(x1 - x0, y1 - y0) >= COLUMN_PIECE_SQUARED) {
      double d = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));  // pieces from a stitch of length 0 at the start on
      for (double s = 0.0;; s += COLUMN_PIECE) {
        SendStitchTo(static_cast<int>(x0 + (x1 - x0) * s / d), static_cast<int>(y0 + (y1 - y0) * s / d), STITCH_NORMAL);
        if (d - COLUMN_PIECE <= s) break;
      }
    }
    SendStitchTo(x1, y1, STITCH_NORMAL);
  }
}
