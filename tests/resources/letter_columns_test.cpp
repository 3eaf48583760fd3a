// Letter strokes into columns: pen widths, joins that stop inside the other stroke's edge,
// crossings, ends cut along a guide line, bars moved inside it, and split wide columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "resources/glyphgen/glyphgen.h"

namespace {

LetterStroke Even(Stroke s, double width) { return LetterStroke{s, std::vector<double>(s.size(), width), false}; }

// Baseline at 0, cap line at -400; columns join 5 units deep; no split, no smoothing.
LetterColumnPlan Plan(double splitWidth = 1000) { return LetterColumnPlan{{0, -400}, {-1, 1}, 5, splitWidth, 0}; }

double RungLength(const Rung& r) { return std::hypot(r.left.x - r.right.x, r.left.y - r.right.y); }

int MinY(const SatinColumn& c) {
  int y = 1 << 30;
  for (const Rung& r : c) y = std::min({y, r.left.y, r.right.y});
  return y;
}
int MaxY(const SatinColumn& c) {
  int y = -(1 << 30);
  for (const Rung& r : c) y = std::max({y, r.left.y, r.right.y});
  return y;
}

}  // namespace

TEST(LetterColumnsTest, APenIsThickAcrossItsNibAndThinAlongIt) {
  PenShape pen{100, 30, 0.3};
  struct Case {
    Stroke stroke;
    double width;
  } cases[] = {
      {{{0, 0}, {0, 100}}, 100 * std::cos(30 * 3.14159265358979 / 180)},  // a vertical
      {{{0, 0}, {100, -100 * std::tan(30 * 3.14159265358979 / 180)}}, 30},  // along the nib
      {{{0, 0}, {100, 0}}, 50},                                               // a horizontal
  };
  for (const Case& c : cases) EXPECT_NEAR(PenWidths(c.stroke, pen)[0], c.width, 0.5);
  EXPECT_EQ(PenWidths({{0, 0}, {100, 0}}, PenShape{60, 30, 1.0})[0], 60);  // even
}

TEST(LetterColumnsTest, AStemEndingOnABarStopsJustInsideItsEdge) {
  // A T: the bar (longer) first; the stem from the bar's middle down to the baseline.
  std::vector<LetterColumn> columns =
      BuildLetterColumns({Even({{0, -200}, {0, 0}}, 40), Even({{-150, -200}, {150, -200}}, 40)}, Plan());
  ASSERT_EQ(columns.size(), 2u);
  const SatinColumn& bar = columns[0].rungs;
  const SatinColumn& stem = columns[1].rungs;
  EXPECT_EQ(MinY(bar), -220);
  // The bar's lower edge is at -180: the stem starts 5 units inside it, not at its middle.
  EXPECT_NEAR(MinY(stem), -185, 2);  // within the step the cut is found at
  EXPECT_EQ(MaxY(stem), 0);  // and ends on the baseline
}

TEST(LetterColumnsTest, CrossingStrokesPassOneOverTheOtherOnce) {
  std::vector<LetterColumn> columns =
      BuildLetterColumns({Even({{-200, -100}, {200, -100}}, 40), Even({{0, -300}, {0, -50}}, 30)}, Plan());
  ASSERT_EQ(columns.size(), 3u);  // the long stroke whole, the short one cut in two around it
  EXPECT_NE(MaxY(columns[1].rungs) < -100, MaxY(columns[2].rungs) < -100);  // one above, one below
  for (size_t i = 1; i < 3; ++i) {
    const SatinColumn& c = columns[i].rungs;
    bool above = MaxY(c) < -100;
    EXPECT_NEAR(above ? MaxY(c) : MinY(c), above ? -115 : -85, 2);  // 5 inside the bar's edges at -120 and -80
  }
}

TEST(LetterColumnsTest, DiagonalEndsOnTheGuideLinesAreCutAlongThem) {
  // A slanted stroke from the cap line to the baseline: a square end would poke out at both.
  std::vector<LetterColumn> columns = BuildLetterColumns({Even({{0, -400}, {200, 0}}, 60)}, Plan());
  ASSERT_EQ(columns.size(), 1u);
  const SatinColumn& c = columns[0].rungs;
  EXPECT_EQ(MinY(c), -400);
  EXPECT_EQ(MaxY(c), 0);
  for (const Rung& end : {c.front(), c.back()}) EXPECT_EQ(end.left.y, end.right.y);  // flat ends
}

TEST(LetterColumnsTest, ABarOnTheBaselineSitsOnItAndAWideColumnIsSplit) {
  std::vector<LetterColumn> columns = BuildLetterColumns({Even({{0, 0}, {300, 0}}, 100)}, Plan(40));
  ASSERT_EQ(columns.size(), 3u);  // 100 wide, at most 40 each: three side by side
  int bottom = -(1 << 30), top = 1 << 30;
  for (const LetterColumn& c : columns) {
    bottom = std::max(bottom, MaxY(c.rungs));
    top = std::min(top, MinY(c.rungs));
    for (const Rung& r : c.rungs) EXPECT_LE(RungLength(r), 40 + 5);
  }
  EXPECT_EQ(bottom, 0);  // on the baseline, not half below it
  EXPECT_EQ(top, -100);
  // Each part starts where the one before it ended.
  for (size_t i = 1; i < columns.size(); ++i) {
    IntPoint end = columns[i - 1].rungs.back().right, start = columns[i].rungs.front().left;
    EXPECT_LE(std::hypot(end.x - start.x, end.y - start.y), 10);
  }
}
