// Natural cubic splines in single-precision storage with double-precision sweep arithmetic.
#include "design/spline.h"

#include <cmath>

// Curves are fitted in a set-up stage and evaluated later. The fit measures the control polygon,
// scales its distances to 0..1 and solves x and y separately for second derivatives over that
// shared parameter. Evaluation turns a distance along a segment into the same parameter and
// interpolates both coordinates, so the caller's arrays must have been filled by the fit first.
bool ComputeSplineSecondDerivatives(const float* x, const float* y, int n, float* y2) {
  if (n < 1 || n > SPLINE_MAX_KNOTS) return false;
  float u[SPLINE_MAX_KNOTS];
  y2[0] = 0.0f;
  u[0] = 0.0f;
  for (int i = 1; i < n - 1; ++i) {
    // A knot that shares its parameter with a neighbour has no slope on that side: it is
    // taken as a straight joint instead of dividing by the zero width.
    if (x[i] == x[i - 1] || x[i + 1] == x[i]) {
      // Factor and offset 0 make the back substitution give exactly 0 here, whatever the next knot
      // holds.
      y2[i] = 0.0f;
      u[i] = 0.0f;
      continue;
    }
    double sig = (static_cast<double>(x[i]) - x[i - 1]) / (static_cast<double>(x[i + 1]) - x[i - 1]);
    double p = sig * y2[i - 1] + 2.0;
    y2[i] = static_cast<float>((sig - 1.0) / p);
    double slope = (static_cast<double>(y[i + 1]) - y[i]) / (static_cast<double>(x[i + 1]) - x[i]) -
                   (static_cast<double>(y[i]) - y[i - 1]) / (static_cast<double>(x[i]) - x[i - 1]);
    u[i] = static_cast<float>((6.0 * slope / (static_cast<double>(x[i + 1]) - x[i - 1]) - sig * u[i - 1]) / p);
  }
  y2[n - 1] = 0.0f;
  // Until here y2 holds elimination factors; going backwards, each turns into a derivative using
  // the finished one after it.
  for (int k = n - 2; k >= 0; --k) y2[k] = static_cast<float>(static_cast<double>(y2[k]) * y2[k + 1] + u[k]);
  return true;
}

// float to int32 truncated toward zero; out-of-range and NaN values saturate (NaN gives 0).
static int32_t TruncateToInt32(float v) {
  if (!(v == v)) return 0;
  if (v >= 2147483520.0f) return INT32_MAX;
  if (v <= -2147483648.0f) return INT32_MIN;
  return static_cast<int32_t>(v);
}

int32_t InterpolateSpline(const float* x, const float* y, const float* y2, int n, double t) {
  if (n < 1) return 0;
  float tf = static_cast<float>(t);
  int lo = 0;
  int hi = n - 1;
  // A t outside the knots ends in the first or last interval and is extrapolated.
  while (hi - lo > 1) {
    int k = (hi + lo) / 2;
    if (x[k] > tf)
      hi = k;
    else
      lo = k;
  }
  float h = x[hi] - x[lo];
  if (h == 0.0f) return 0;
  float a = (x[hi] - tf) / h;
  float b = (tf - x[lo]) / h;
  float value = a * y[lo] + b * y[hi] + ((a * a * a - a) * y2[lo] + (b * b * b - b) * y2[hi]) * (h * h) / 6.0f;
  return TruncateToInt32(value);
}

float FitChordLengthSpline(const float* x, const float* y, int n, float* length, float* param, float* x2,
                           float* y2) {
  length[0] = param[0] = 0.0f;
  for (int i = 1; i < n; ++i) {
    float dx = x[i] - x[i - 1];
    float dy = y[i] - y[i - 1];
    float d = std::sqrt(dx * dx + dy * dy);
    // Keeps param strictly increasing and total above zero: distances 30, 0, 15 give lengths 0,
    // 30, 35, 50.
    if (d == 0.0f) d = SPLINE_ZERO_SEGMENT_LENGTH;
    length[i] = param[i] = param[i - 1] + d;
  }
  float total = length[n - 1];
  // Scaling waits until the loop above is done, since that accumulates unscaled distances in
  // param.
  for (int i = 1; i < n; ++i) param[i] /= total;
  ComputeSplineSecondDerivatives(param, x, n, x2);
  ComputeSplineSecondDerivatives(param, y, n, y2);
  return total;
}

void SplineRailPointAt(const SplineRail& r, int k, float s, float l, int* px, int* py) {
  if (s > l) {
    *px = TruncateToInt(r.x[k + 1]);
    *py = TruncateToInt(r.y[k + 1]);
  } else {
    // With length[k] 35, s 5 and total 50, t is 0.8.
    double t = (r.length[k] + s) / r.total;
    *px = InterpolateSpline(r.param, r.x, r.x2, r.knots, t);
    *py = InterpolateSpline(r.param, r.y, r.y2, r.knots, t);
  }
}
