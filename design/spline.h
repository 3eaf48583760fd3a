// Natural cubic splines: second derivatives by a tridiagonal sweep and evaluation.
#pragma once
#include <cstdint>

#include "design/design_globals.h"  // SPLINE_MAX_KNOTS

// Writes into y2[] the second derivatives of the natural cubic spline through (x[i], y[i]),
// i = 0..n-1, with x strictly increasing. False (y2 untouched) when n is outside 1..SPLINE_MAX_KNOTS.
bool ComputeSplineSecondDerivatives(const float* x, const float* y, int n, float* y2);
// Value of the spline at t, truncated toward zero; 0 inside an interval of zero width.
int32_t InterpolateSpline(const float* x, const float* y, const float* y2, int n, double t);
// Chord-length set-up of one curve side with n control points (x[i], y[i]), 2 <= n <=
// SPLINE_MAX_KNOTS: length[i] is the distance along the control polygon to knot i (a zero
// distance counts 5.0), param[i] = length[i] / total; x and y are splined against param into
// x2 and y2. Returns the total length.
float FitChordLengthSpline(const float* x, const float* y, int n, float* length, float* param, float* x2,
                           float* y2);

// v truncated toward zero to an int; values beyond the int range saturate and NaN gives 0.
inline int TruncateToInt(double v) {
  if (!(v == v)) return 0;
  if (v >= 2147483647.0) return INT32_MAX;
  if (v <= -2147483648.0) return INT32_MIN;
  return static_cast<int>(v);
}

// One rail of a column: its knots, and for a curved rail the chord-length spline through them.
struct SplineRail {
  const float* x;
  const float* y;
  const float* x2;
  const float* y2;
  const float* length;
  const float* param;
  float total;
  int knots;
};

// The point at distance s along segment k (of length l) of a curved rail, truncated toward
// zero: on the spline, or its end knot for a position past the segment's end.
void SplineRailPointAt(const SplineRail& r, int k, float s, float l, int* px, int* py);
// The rail point at distance s along segment k (of length l), truncated toward zero: on the
// straight segment, or on the spline. Inline: every zigzag point is one.
inline void RailPointAt(const SplineRail& r, bool curved, int k, float s, float l, int* px, int* py) {
  if (curved) {
    SplineRailPointAt(r, k, s, l, px, py);
    return;
  }
  *px = TruncateToInt(r.x[k] + (r.x[k + 1] - r.x[k]) * s / l);
  *py = TruncateToInt(r.y[k] + (r.y[k + 1] - r.y[k]) * s / l);
}
