// Curve sampling: control points through a chord-length cubic spline, sampled at a spacing.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

enum CurveSide { CURVE_SIDE_A = 1, CURVE_SIDE_B = 3 };

enum CurveSampleResult {
  CURVE_OK = 0,
  CURVE_TOO_FEW_POINTS = 1,  // fewer than two control points: no samples, the count unchanged
  CURVE_FULL = -1,           // more control points or samples than the arrays hold (see below)
};

// Samples the curve through gSplineInput[0..n] into side A or B (samples in the side array,
// their number in gCurvePointCount, the exact end point stored once more at that index).
// extra: in SAMPLE_BY_LENGTH mode the spacing in 1/1000 inch, otherwise the number of side-B
// samples to keep. Sets gEditObjectOffset to 0 first and gCurveSamplingMode to SAMPLE_NORMAL last.
// CURVE_FULL: more than SPLINE_MAX_KNOTS control points give no samples (count 0); samples
// beyond the side's capacity are dropped, the curve then ends on the last sample that fits.
int InterpolateCurvePoints(int16_t n, int side, int extra);
// Fits and samples side B of gCurveSpline (bx, by and knotCountB set by the caller) into
// gCurveSideB; mode 3 is the only mode. Result as InterpolateCurvePoints.
int ComputeParametricSpline(int mode);

// The curve-sampling globals at their start-up values.
void SetCurveSamplingDefaults();
