// Curve sampler: chord-length knots, natural splines for x and y, samples per control segment.
#include "design/curve_sampling.h"

#include <cmath>
#include <cstring>

#include "design/spline.h"

// Turns control points into closely spaced points along a smooth curve. InterpolateCurvePoints
// chooses the spacing, loads side B of gCurveSpline and calls ComputeParametricSpline, which fits
// x and y separately over the chord length and writes to gCurveSideB. Side A is sampled through
// side B as well and then copied across. The arrays are shared, so each sampling overwrites
// earlier results.
CurveSplineWork gCurveSpline;
CurvePoint gSplineInput[SPLINE_INPUT_CAPACITY];
CurvePoint gCurveSideA[CURVE_SIDE_CAPACITY];
CurvePoint gCurveSideB[CURVE_SIDE_CAPACITY];
int16_t gCurvePointCount;
uint16_t gCurveSamplingMode;
uint32_t gEditObjectOffset;

static CurvePoint gKeptSamples[CURVE_SIDE_CAPACITY];

constexpr float NORMAL_SAMPLE_STEP = 10.0f;
constexpr float ZOOMED_SAMPLE_STEP = 5.0f;

void SetCurveSamplingDefaults() {
  std::memset(&gCurveSpline, 0, sizeof gCurveSpline);
  std::memset(gSplineInput, 0, sizeof gSplineInput);
  std::memset(gCurveSideA, 0, sizeof gCurveSideA);
  std::memset(gCurveSideB, 0, sizeof gCurveSideB);
  gCurvePointCount = 0;
  gCurveSamplingMode = SAMPLE_NORMAL;
  gEditObjectOffset = 0;
}

static CurvePoint MakeSample(int32_t x, int32_t y) {
  return CurvePoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

int ComputeParametricSpline(int mode) {
  if (mode != 3) return CURVE_OK;
  CurveSplineWork& w = gCurveSpline;
  int count = w.knotCountB;
  if (count < 2) return CURVE_TOO_FEW_POINTS;
  if (count > SPLINE_MAX_KNOTS) {
    gCurvePointCount = 0;
    return CURVE_FULL;
  }

  float total = FitChordLengthSpline(w.bx, w.by, count, w.lengthB, w.paramB, w.bx2, w.by2);

  // A spacing that is not positive would never advance: sample at the normal spacing instead.
  double step = w.sampleStep > 0.0f ? w.sampleStep : NORMAL_SAMPLE_STEP;
  int write = 0;
  bool full = false;
  for (int j = 0; j < count - 1 && !full; ++j) {
    double dx = static_cast<double>(w.bx[j + 1]) - w.bx[j];
    double dy = static_cast<double>(w.by[j + 1]) - w.by[j];
    double s = std::sqrt(dx * dx + dy * dy);
    // Coincident neighbours count as 5 units apart, so p still runs over a positive range.
    if (s == 0.0) s = SPLINE_ZERO_SEGMENT_LENGTH;
    // Rounds the number of parts up so that none exceeds the spacing: 25 units at step 10 give m =
    // 3 and parts of 8.33.
    double m = std::trunc(s / step + 1.0);
    if (m < 1.0) m = 1.0;
    double h = s / m;
    for (double k = 0.0; k <= m; k += 1.0) {
      if (write >= CURVE_SIDE_CAPACITY) {
        full = true;
        break;
      }
      double p = k * h;
      // Rounding can push m * h just past s; the knot itself is then used, so t never passes the
      // segment's end.
      if (p > s) {
        gCurveSideB[write++] = MakeSample(static_cast<int32_t>(w.bx[j + 1]), static_cast<int32_t>(w.by[j + 1]));
      } else {
        double t = (w.lengthB[j] + p) / total;
        gCurveSideB[write++] = MakeSample(InterpolateSpline(w.paramB, w.bx, w.bx2, count, t),
                                          InterpolateSpline(w.paramB, w.by, w.by2, count, t));
      }
    }
    if (!full) write -= 1;  // the next segment's first sample replaces this one's last
  }

  if (full) {
    // One below the capacity, so that the entry at index gCurvePointCount still exists in
    // gCurveSideB and holds the last sample that fitted.
    gCurvePointCount = static_cast<int16_t>(CURVE_SIDE_CAPACITY - 1);
    return CURVE_FULL;
  }
  // write now is the index of the final sample. Segments with m = 3 and m = 1 fill indices 0 to 4,
  // so samples is 5 and the end point goes to index 5.
  int samples = write + 1;
  if (samples >= CURVE_SIDE_CAPACITY) {
    gCurvePointCount = static_cast<int16_t>(write);
    return CURVE_FULL;
  }
  gCurveSideB[samples] =
      MakeSample(static_cast<int32_t>(w.bx[count - 1]), static_cast<int32_t>(w.by[count - 1]));
  gCurvePointCount = static_cast<int16_t>(samples);
  return CURVE_OK;
}

int InterpolateCurvePoints(int16_t n, int side, int extra) {
  gEditObjectOffset = 0;
  int count = n + 1;
  CurveSplineWork& w = gCurveSpline;

  int keep = extra;
  switch (gCurveSamplingMode) {
    case SAMPLE_BY_LENGTH:
      // At 254 units to the inch, an extra of 100 gives 25.4 units. An extra of 0 gives spacing 0,
      // which ComputeParametricSpline replaces with 10.
      w.sampleStep = static_cast<float>(extra * 254.0 / 1000.0);
      keep = 0;
      break;
    case SAMPLE_FINE:
      w.sampleStep = NORMAL_SAMPLE_STEP;
      break;
    default:
      w.sampleStep = gView.zoomMultiplier > 1 ? ZOOMED_SAMPLE_STEP : NORMAL_SAMPLE_STEP;
      break;
  }
  if (keep < 0) keep = 0;
  if (keep > CURVE_SIDE_CAPACITY) keep = CURVE_SIDE_CAPACITY;

  int result;
  if (count > SPLINE_MAX_KNOTS) {
    gCurvePointCount = 0;
    result = CURVE_FULL;
  } else {
    for (int i = 0; i < count; ++i) {
      w.bx[i] = gSplineInput[i].x;
      w.by[i] = gSplineInput[i].y;
    }
    w.knotCountB = count < 0 ? 0 : count;
    // Has to precede the sampling, which overwrites gCurveSideB from index 0.
    std::memcpy(gKeptSamples, gCurveSideB, sizeof(CurvePoint) * static_cast<size_t>(keep));
    result = ComputeParametricSpline(3);
    // With too few points gCurvePointCount still belongs to an earlier curve, and copying would
    // fill side A with stale samples.
    if (side == CURVE_SIDE_A && result != CURVE_TOO_FEW_POINTS) {
      std::memcpy(gCurveSideA, gCurveSideB, sizeof(CurvePoint) * static_cast<size_t>(gCurvePointCount));
      std::memcpy(gCurveSideB, gKeptSamples, sizeof(CurvePoint) * static_cast<size_t>(keep));
    }
  }
  gCurveSamplingMode = SAMPLE_NORMAL;
  return result;
}
