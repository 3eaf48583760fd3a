// Natural cubic splines: second derivatives, evaluation, truncation and the knot capacity.
#include <gtest/gtest.h>

#include <vector>

#include "design/spline.h"

// Runs the two spline functions in the order they depend on: ComputeSplineSecondDerivatives fills
// y2 from the knots, then InterpolateSpline reads the same x, y and y2 at a parameter t. The table
// checks the truncated integer results, and the other tests check y2 itself and the limit on the
// knot count. The caller owns all the arrays, and y2 needs one element for each knot.
struct SplineCase {
  const char* name;
  std::vector<float> x, y;
  double t;
  int32_t expected;
};

TEST(SplineTest, EvaluatesNaturalSplines) {
  const SplineCase cases[] = {
      {"two knots interpolate linearly", {0.0f, 1.0f}, {0.0f, 10.0f}, 0.55, 5},
      {"negative values truncate toward zero", {0.0f, 1.0f}, {0.0f, -25.4f}, 0.5, -12},
      {"beyond the last knot extends the end cubic", {0.0f, 1.0f}, {0.0f, 10.0f}, 1.5, 15},
      {"before the first knot extends the end cubic", {0.0f, 1.0f}, {0.0f, 10.0f}, -0.5, -5},
      {"at an inner knot gives its value", {0.0f, 0.3f, 1.0f}, {10.0f, 50.9f, -7.0f}, 0.3f, 50},
      {"at the first knot gives its value", {0.0f, 0.3f, 1.0f}, {10.0f, 50.9f, -7.0f}, 0.0, 10},
      {"at the last knot gives its value", {0.0f, 0.3f, 1.0f}, {10.0f, 50.9f, -7.0f}, 1.0, -7},
      // y2 = {0, -12000, 0}: 500 + 0.375 * 12000 * 0.25 / 6 = 687.5
      {"an arch bends between its knots", {0.0f, 0.5f, 1.0f}, {0.0f, 1000.0f, 0.0f}, 0.25, 687},
      {"between two equal knot parameters gives 0", {0.5f, 0.5f}, {10.0f, 20.0f}, 0.5, 0},
      {"a repeated knot parameter leaves the rest finite", {0.0f, 0.5f, 0.5f, 1.0f}, {0.0f, 20.0f, 30.0f, 40.0f},
       0.75, 35},
  };
  for (const SplineCase& c : cases) {
    int n = static_cast<int>(c.x.size());
    // The 99 shows that both end values are really written as 0, even with two knots, where there
    // is no inner knot to solve for.
    std::vector<float> y2(n, 99.0f);
    ASSERT_TRUE(ComputeSplineSecondDerivatives(c.x.data(), c.y.data(), n, y2.data())) << c.name;
    EXPECT_EQ(y2.front(), 0.0f) << c.name;
    EXPECT_EQ(y2.back(), 0.0f) << c.name;
    EXPECT_EQ(InterpolateSpline(c.x.data(), c.y.data(), y2.data(), n, c.t), c.expected) << c.name;
  }
}

// The slopes are 2 and -2, and the middle equation (0.5 + 0.5) / 3 * y2 = -2 - 2 gives -12.
TEST(SplineTest, SecondDerivativesOfAnArch) {
  float x[] = {0.0f, 0.5f, 1.0f};
  float y[] = {0.0f, 1.0f, 0.0f};
  float y2[3];
  ASSERT_TRUE(ComputeSplineSecondDerivatives(x, y, 3, y2));
  EXPECT_FLOAT_EQ(y2[0], 0.0f);
  EXPECT_FLOAT_EQ(y2[1], -12.0f);
  EXPECT_FLOAT_EQ(y2[2], 0.0f);
}

// Callers pass curves of up to SPLINE_MAX_KNOTS control points; more are refused, not overrun.
TEST(SplineTest, HoldsEveryKnotCallersPassAndRefusesMore) {
  std::vector<float> x(SPLINE_MAX_KNOTS + 1), y(SPLINE_MAX_KNOTS + 1), y2(SPLINE_MAX_KNOTS + 1, 7.0f);
  // Fills one knot past the limit as well, so the refused call below still gets valid input.
  for (int i = 0; i <= SPLINE_MAX_KNOTS; ++i) {
    x[i] = static_cast<float>(i);
    y[i] = (i % 2) ? 30.0f : 0.0f;
  }
  ASSERT_TRUE(ComputeSplineSecondDerivatives(x.data(), y.data(), SPLINE_MAX_KNOTS, y2.data()));
  EXPECT_EQ(y2[SPLINE_MAX_KNOTS - 1], 0.0f);
  EXPECT_EQ(y2[SPLINE_MAX_KNOTS], 7.0f);  // nothing written past the knots
  // The result is an integer, so 29.99 at knot 1 would truncate to 29 and fail against 30.
  for (int k : {0, 1, 1500, 4998, SPLINE_MAX_KNOTS - 1})
    EXPECT_EQ(InterpolateSpline(x.data(), y.data(), y2.data(), SPLINE_MAX_KNOTS, k), y[k]) << k;

  std::vector<float> untouched(SPLINE_MAX_KNOTS + 1, 7.0f);
  // A refusal has to come before the first write to the output.
  EXPECT_FALSE(ComputeSplineSecondDerivatives(x.data(), y.data(), SPLINE_MAX_KNOTS + 1, untouched.data()));
  EXPECT_EQ(untouched, std::vector<float>(SPLINE_MAX_KNOTS + 1, 7.0f));
}
