// Curve sampling: spacing by mode and zoom, shared segment samples, kept rails, capacity.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "design/curve_sampling.h"
#include "tests/support/core_fixture.h"

using CurveSamplingTest = CoreTest;

static int16_t SetInput(std::initializer_list<std::pair<int, int>> points) {
  int i = 0;
  for (auto [x, y] : points) gSplineInput[i++] = CurvePoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return static_cast<int16_t>(i - 1);
}

static std::vector<int> SideXs(const CurvePoint* side, int count) {
  std::vector<int> xs;
  for (int i = 0; i < count; ++i) xs.push_back(side[i].x);
  return xs;
}

struct SpacingCase {
  const char* name;
  uint16_t mode;
  int16_t zoomMultiplier;
  int extra;
  float step;
  int samples;
};

TEST_F(CurveSamplingTest, SpacingFollowsModeAndZoom) {
  const SpacingCase cases[] = {
      {"normal at 100 %: 11 steps of 9.09", SAMPLE_NORMAL, 1, 0, 10.0f, 12},
      {"normal zoomed in: spacing 5", SAMPLE_NORMAL, 2, 0, 5.0f, 22},
      {"fine zoomed in: spacing 10", SAMPLE_FINE, 2, 0, 10.0f, 12},
      {"by length 125/1000 inch: 31.75", SAMPLE_BY_LENGTH, 1, 125, 31.75f, 5},
      {"by length 0 takes the normal spacing", SAMPLE_BY_LENGTH, 1, 0, 10.0f, 12},
      {"by a negative length takes the normal spacing", SAMPLE_BY_LENGTH, 1, -40, 10.0f, 12},
  };
  for (const SpacingCase& c : cases) {
    int16_t n = SetInput({{0, 0}, {100, 0}});
    gView.zoomMultiplier = c.zoomMultiplier;
    gCurveSamplingMode = c.mode;
    gEditObjectOffset = 1234;
    ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, c.extra), CURVE_OK) << c.name;
    if (c.mode != SAMPLE_BY_LENGTH || c.extra > 0) {
      EXPECT_FLOAT_EQ(gCurveSpline.sampleStep, c.step) << c.name;
    }
    EXPECT_EQ(gCurvePointCount, c.samples) << c.name;
    EXPECT_EQ(gCurveSideB[0].x, 0) << c.name;
    EXPECT_EQ(gCurveSideB[c.samples - 1].x, 100) << c.name;
    EXPECT_EQ(gCurveSideB[c.samples].x, 100) << c.name;  // the exact end point, once more
    EXPECT_EQ(gCurveSamplingMode, SAMPLE_NORMAL) << c.name;
    EXPECT_EQ(gEditObjectOffset, 0u) << c.name;
  }
}

TEST_F(CurveSamplingTest, StraightLineSamplesTruncateTowardZero) {
  int16_t n = SetInput({{0, 0}, {100, 0}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_OK);
  EXPECT_EQ(SideXs(gCurveSideB, gCurvePointCount + 1),
            (std::vector<int>{0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 100, 100}));
  n = SetInput({{0, 0}, {0, -100}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_OK);
  EXPECT_EQ(gCurveSideB[1].y, -9);
}

TEST_F(CurveSamplingTest, SegmentsShareTheirBoundarySamples) {
  // Collinear knots at equal chord lengths: the spline is the line itself.
  int16_t n = SetInput({{0, 0}, {50, 0}, {100, 0}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_OK);
  // Each 50-unit segment: trunc(50 / 10 + 1) = 6 steps of 8.33.
  EXPECT_EQ(SideXs(gCurveSideB, gCurvePointCount + 1),
            (std::vector<int>{0, 8, 16, 25, 33, 41, 50, 58, 66, 75, 83, 91, 100, 100}));
}

TEST_F(CurveSamplingTest, RepeatedControlPointCountsFiveUnits) {
  int16_t n = SetInput({{0, 0}, {0, 0}, {100, 0}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_OK);
  EXPECT_FLOAT_EQ(gCurveSpline.lengthB[1], 5.0f);
  EXPECT_FLOAT_EQ(gCurveSpline.paramB[1], 5.0f / 105.0f);
  EXPECT_EQ(gCurvePointCount, 1 + 11 + 1);  // the repeated point gives one step
  EXPECT_EQ(gCurveSideB[gCurvePointCount].x, 100);
  EXPECT_EQ(gCurveSideB[gCurvePointCount].y, 0);
}

TEST_F(CurveSamplingTest, RightRailKeepsTheLeftRailOnSideB) {
  int16_t n = SetInput({{0, 0}, {100, 0}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_OK);
  std::vector<int> left = SideXs(gCurveSideB, 12);
  n = SetInput({{0, 30}, {50, 30}, {200, 30}});
  ASSERT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_A, 12), CURVE_OK);
  EXPECT_EQ(SideXs(gCurveSideB, 12), left);
  EXPECT_EQ(gCurveSideA[0].x, 0);
  EXPECT_EQ(gCurveSideA[0].y, 30);
  EXPECT_EQ(gCurveSideA[gCurvePointCount - 1].x, 200);
}

TEST_F(CurveSamplingTest, SingleControlPointMakesNoSamples) {
  gCurvePointCount = 17;
  gCurveSamplingMode = SAMPLE_FINE;
  int16_t n = SetInput({{5, 5}});
  EXPECT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_B, 0), CURVE_TOO_FEW_POINTS);
  EXPECT_EQ(gCurvePointCount, 17);
  EXPECT_EQ(gCurveSamplingMode, SAMPLE_NORMAL);
}

// A curve of several thousand control points (far more than 1,000 knots) is splined whole:
// at spacing 10 each 1-unit segment is one step, so the samples are the control points.
TEST_F(CurveSamplingTest, LongCurvesAreSplinedWhole) {
  const int count = 4000;
  for (int i = 0; i < count; ++i) gSplineInput[i] = CurvePoint{static_cast<int16_t>(i), static_cast<int16_t>(i % 2)};
  ASSERT_EQ(InterpolateCurvePoints(count - 1, CURVE_SIDE_B, 0), CURVE_OK);
  ASSERT_EQ(gCurvePointCount, count);
  for (int i : {0, 1, 999, 1000, 1001, 2500, count - 1}) {
    EXPECT_EQ(gCurveSideB[i].x, i) << i;
    EXPECT_EQ(gCurveSideB[i].y, i % 2) << i;
  }
}

TEST_F(CurveSamplingTest, CapacityLimitsStopCleanly) {
  // More control points than a spline holds: refused, nothing sampled.
  for (int i = 0; i <= SPLINE_MAX_KNOTS; ++i) gSplineInput[i] = CurvePoint{static_cast<int16_t>(i), 0};
  gCurveSamplingMode = SAMPLE_FINE;
  EXPECT_EQ(InterpolateCurvePoints(SPLINE_MAX_KNOTS, CURVE_SIDE_B, 0), CURVE_FULL);
  EXPECT_EQ(gCurvePointCount, 0);
  EXPECT_EQ(gCurveSamplingMode, SAMPLE_NORMAL);

  // Exactly as many control points as a side holds samples: the last sample has no room for
  // the repeated end point, so the curve stops on the last sample that fits.
  EXPECT_EQ(InterpolateCurvePoints(SPLINE_MAX_KNOTS - 1, CURVE_SIDE_B, 0), CURVE_FULL);
  EXPECT_EQ(gCurvePointCount, CURVE_SIDE_CAPACITY - 1);
  EXPECT_EQ(gCurveSideB[gCurvePointCount].x, CURVE_SIDE_CAPACITY - 1);

  // A long line at a fine spacing asks for about 236,000 samples: the side fills and stops.
  int16_t n = SetInput({{-30000, 0}, {30000, 0}});
  gCurveSamplingMode = SAMPLE_BY_LENGTH;
  EXPECT_EQ(InterpolateCurvePoints(n, CURVE_SIDE_A, 1), CURVE_FULL);
  EXPECT_EQ(gCurvePointCount, CURVE_SIDE_CAPACITY - 1);
  EXPECT_EQ(gCurveSideA[0].x, -30000);
  for (int i = 1; i < gCurvePointCount; ++i) ASSERT_GE(gCurveSideA[i].x, gCurveSideA[i - 1].x) << i;
  EXPECT_LT(gCurveSideA[gCurvePointCount - 1].x, -28000);
}
