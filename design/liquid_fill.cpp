// Liquid fills: line count and rung points, the straight serpentine by walk segments, the
// smoothed serpentine through the curve sampler, the 16,000-point limit and the emitter.
#include "design/liquid_fill.h"

#include <cmath>

#include "design/current_object.h"
#include "design/curve_sampling.h"
#include "design/object_list.h"
#include "design/running_stitch.h"
#include "design/stitch_params.h"
#include "platform/ui_hooks.h"

static bool sCapped;  // a point fell past the last index a liquid fill has

// Writes generated point `index` unless it lies past the liquid fill's last index.
static int32_t PutLiquidPoint(int32_t index, int x, int y) {
  if (index > LIQUID_FILL_MAX_INDEX) {
    sCapped = true;
    return index;
  }
  if (!PutGenPoint(index, x, y)) return index;
  gGenPointCount = index;
  return index + 1;
}

int32_t AppendWalkSegment(double x0, double y0, double x1, double y1, double step, int32_t index) {
  double d = std::hypot(x1 - x0, y1 - y0);
  double n = step > 0.0 ? std::trunc(d / step + 0.5) : 0.0;
  if (n < 1.0) return index;  // shorter than a third of a piece
  double piece = d / n;
  for (double at = piece / 3.0; at < d; at += piece)
    index = PutLiquidPoint(index, ClampDesignX(x0 + (x1 - x0) * at / d), ClampDesignY(y0 + (y1 - y0) * at / d));
  return PutLiquidPoint(index, ClampDesignX(x1), ClampDesignY(y1));
}

// ---- Measures ----------------------------------------------------------------------------
// Line spacing: 254 / density lines per inch, or a metric density's spacing in 0.01 mm.
static double LiquidSpacing(uint32_t rec) {
  bool metric = DesignIsMetric();
  int density = RecWord(gDesign, rec, REC_DENSITY);
  if (density <= 0) density = metric ? kMetricStitchParams.satinDensity : kInchStitchParams.satinDensity;
  return metric ? 254.0f / (2540.0f / static_cast<float>(density)) : 254.0f / static_cast<float>(density);
}

// The stitch length in thousandths of an inch (a metric design stores 0.1 mm).
static int LiquidStitchLength(uint32_t rec) {
  bool metric = DesignIsMetric();
  int length = RecWord(gDesign, rec, REC_STITCH_LENGTH);
  if (length <= 0) length = metric ? kMetricStitchParams.walkLength : kInchStitchParams.walkLength;
  return metric ? static_cast<int>(std::lround(length / 0.254)) : length;
}

static int sRungs;
static int sLines;  // N: lines 0 .. N are sewn

// Point j of rung k (y up): the fraction j / N of the way from its first point to its second.
static void RungPoint(uint32_t rec, int k, int j, double* x, double* y) {
  double ax = MoveFrameX(gDesign, rec, 2 * k), ay = MoveFrameY(gDesign, rec, 2 * k);
  double bx = MoveFrameX(gDesign, rec, 2 * k + 1), by = MoveFrameY(gDesign, rec, 2 * k + 1);
  double f = sLines > 0 ? static_cast<double>(j) / sLines : 0.0;
  *x = ax + (bx - ax) * f, *y = ay + (by - ay) * f;
}

// N from rung 0 at the line spacing, even, at most 600.
static void CountLines(uint32_t rec) {
  double rung = std::hypot(MoveFrameX(gDesign, rec, 1) - MoveFrameX(gDesign, rec, 0),
                           MoveFrameY(gDesign, rec, 1) - MoveFrameY(gDesign, rec, 0));
  double n = std::trunc(rung / LiquidSpacing(rec) + 0.5);
  if (!(n < LIQUID_FILL_MAX_LINES)) n = LIQUID_FILL_MAX_LINES;
  sLines = static_cast<int>(n);
  if (sLines % 2 == 1) ++sLines;
}

// ---- Straight serpentine -----------------------------------------------------------------
static int32_t AppendStraightLine(uint32_t rec, int j, bool forward, double step, int32_t index) {
  for (int s = 0; s + 1 < sRungs; ++s) {
    int a = forward ? s : sRungs - 1 - s, b = forward ? s + 1 : sRungs - 2 - s;
    double x0, y0, x1, y1;
    RungPoint(rec, a, j, &x0, &y0);
    RungPoint(rec, b, j, &x1, &y1);
    index = AppendWalkSegment(x0, y0, x1, y1, step, index);
  }
  return index;
}

// ---- Smoothed serpentine -----------------------------------------------------------------
// Samples line j through the curve sampler and takes every `every` sample from *start on;
// with an end, the last sample too, and *start becomes where the next line begins.
static int32_t AppendCurvedLine(uint32_t rec, int j, bool forward, int length, int every, bool end, int* start,
                                int32_t index) {
  for (int k = 0; k < sRungs; ++k) {
    double x, y;
    RungPoint(rec, forward ? k : sRungs - 1 - k, j, &x, &y);
    gSplineInput[k] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  }
  gCurveSamplingMode = SAMPLE_BY_LENGTH;
  if (InterpolateCurvePoints(static_cast<int16_t>(sRungs - 1), CURVE_SIDE_B, length / 3) != CURVE_OK) return index;
  int counted = gCurvePointCount, i = *start, taken = -1;
  for (; i < counted && i < CURVE_SIDE_CAPACITY; i += every) index = PutLiquidPoint(index, gCurveSideB[i].x, gCurveSideB[i].y), taken = i;
  if (!end) return index;
  if (taken != counted - 1 && counted >= 1) index = PutLiquidPoint(index, gCurveSideB[counted - 1].x, gCurveSideB[counted - 1].y);
  *start = i == counted ? 1 : (i == counted + 1 ? 0 : 2);
  return index;
}

void GenerateLiquidFill() {
  gGenPointCount = -1;  // no point yet
  sCapped = false;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  sRungs = RecPointCount(gDesign, rec) / 2;
  if (sRungs < 2) return;  // no area between the rails
  bool curved = RecUWord(gDesign, rec, REC_CURVED) != 0;
  if (curved && sRungs > SPLINE_MAX_KNOTS) {
    gGenerationStatus = GEN_POINTS_FULL;
    return;
  }
  CountLines(rec);
  int length = LiquidStitchLength(rec);
  double step = length / 3.0;
  int32_t index = 0;
  int start = 1;
  for (int j = 0; j + 1 < sLines && gGenerationStatus == GEN_OK; j += 2) {
    index = curved ? AppendCurvedLine(rec, j, true, length, 3, true, &start, index) : AppendStraightLine(rec, j, true, step, index);
    index = curved ? AppendCurvedLine(rec, j + 1, false, length, 3, true, &start, index)
                   : AppendStraightLine(rec, j + 1, false, step, index);
  }
  if (gGenerationStatus == GEN_OK)
    index = curved ? AppendCurvedLine(rec, sLines, true, length, 2, false, &start, index) : AppendStraightLine(rec, sLines, true, step, index);
  if (sCapped && !RegenerationInProgress()) {
    gAlertNumber = ALERT_LIQUID_FILL_CAPACITY;
    ShowAlert(nullptr);
  }
}

void EmitLiquidFill() {
  if (gGenerationStatus != GEN_OK) return;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END || gGenPointCount < 0) return;  // no area, no stitches
  BeginSewnObject();
  int32_t last = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY - 1;
  for (int32_t i = 0; i <= last && gGenerationStatus == GEN_OK; ++i) SendStitchTo(gGenPointX[i], gGenPointY[i], STITCH_NORMAL);
}
