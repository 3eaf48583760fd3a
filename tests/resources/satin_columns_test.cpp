// Satin columns from strokes: rail offsets and sides, mitres, splits, closed strokes and
// rails that never cross on tight curves.
#include <gtest/gtest.h>

#include <cmath>

#include "resources/glyphgen/glyphgen.h"

static void ExpectPoint(IntPoint p, int x, int y) {
  EXPECT_EQ(p.x, x);
  EXPECT_EQ(p.y, y);
}

// Every pair of neighbouring rungs is simple and both rails move forward along the stroke.
static void ExpectColumnsUntangled(const std::vector<SatinColumn>& columns) {
  for (const SatinColumn& c : columns) {
    ASSERT_GE(c.size(), 2u);
    for (size_t k = 0; k + 1 < c.size(); ++k) EXPECT_TRUE(RungPairIsSimple(c[k], c[k + 1])) << "rung " << k;
  }
}

TEST(SatinColumnsTest, AStraightStrokeHasSquareEndsWithTheLeftRailOnTheLeftOfTravel) {
  // y grows downwards: going right, the left rail lies above (smaller y).
  struct Case {
    Stroke stroke;
    IntPoint left0, right0, left1, right1;
  } cases[] = {
      {{{0, 0}, {100, 0}}, {0, -10}, {0, 10}, {100, -10}, {100, 10}},     // right
      {{{0, 0}, {0, 100}}, {10, 0}, {-10, 0}, {10, 100}, {-10, 100}},     // down
      {{{100, 0}, {0, 0}}, {100, 10}, {100, -10}, {0, 10}, {0, -10}},     // left
      {{{0, 0}, {60, 80}}, {8, -6}, {-8, 6}, {68, 74}, {52, 86}},         // down and right
  };
  for (const Case& c : cases) {
    std::vector<SatinColumn> columns = BuildSatinColumns(c.stroke, 20.0);
    ASSERT_EQ(columns.size(), 1u);
    ASSERT_EQ(columns[0].size(), 2u);
    ExpectPoint(columns[0][0].left, c.left0.x, c.left0.y);
    ExpectPoint(columns[0][0].right, c.right0.x, c.right0.y);
    ExpectPoint(columns[0][1].left, c.left1.x, c.left1.y);
    ExpectPoint(columns[0][1].right, c.right1.x, c.right1.y);
  }
}

TEST(SatinColumnsTest, AGentleTurnIsMitredAlongItsBisector) {
  // 30 degrees down at (100, 0): the rung halves the turn and reaches both offset lines.
  double a = 30.0 * 3.14159265358979 / 180.0;
  Stroke s{{0, 0}, {100, 0}, {100 + 100 * std::cos(a), 100 * std::sin(a)}};
  std::vector<SatinColumn> columns = BuildSatinColumns(s, 40.0);
  ASSERT_EQ(columns.size(), 1u);
  ASSERT_EQ(columns[0].size(), 3u);
  const Rung& m = columns[0][1];
  double reach = 20.0 / std::cos(a / 2);
  EXPECT_NEAR(m.left.x, 100 + reach * std::sin(a / 2), 1.0);
  EXPECT_NEAR(m.left.y, -reach * std::cos(a / 2), 1.0);
  EXPECT_NEAR(m.right.x, 100 - reach * std::sin(a / 2), 1.0);
  EXPECT_NEAR(m.right.y, reach * std::cos(a / 2), 1.0);
}

TEST(SatinColumnsTest, SharpTurnsSplitTheColumnAtAMitreOrSquareEnds) {
  // A right angle: two columns meeting on one mitre rung from corner to corner.
  std::vector<SatinColumn> corner = BuildSatinColumns(Stroke{{0, 0}, {100, 0}, {100, 100}}, 20.0);
  ASSERT_EQ(corner.size(), 2u);
  ExpectPoint(corner[0].back().left, 110, -10);
  ExpectPoint(corner[0].back().right, 90, 10);
  ExpectPoint(corner[1].front().left, 110, -10);
  ExpectPoint(corner[1].front().right, 90, 10);

  // Almost turning back: a mitre would reach far out, so both columns end square.
  std::vector<SatinColumn> hairpin = BuildSatinColumns(Stroke{{0, 0}, {100, 0}, {0, 10}}, 20.0);
  ASSERT_EQ(hairpin.size(), 2u);
  ExpectPoint(hairpin[0].back().left, 100, -10);
  ExpectPoint(hairpin[0].back().right, 100, 10);
  ExpectColumnsUntangled(hairpin);

  // A right angle between segments too short for the mitre's inner corner: square ends.
  std::vector<SatinColumn> tight = BuildSatinColumns(Stroke{{0, 0}, {12, 0}, {12, 12}}, 20.0);
  ASSERT_EQ(tight.size(), 2u);
  ExpectPoint(tight[0].back().left, 12, -10);
  ExpectPoint(tight[1].front().left, 22, 0);
}

TEST(SatinColumnsTest, AClosedStrokeIsOneLoopJoinedByAMitre) {
  Stroke ring;
  for (int i = 0; i <= 36; ++i) {
    double a = 2 * 3.14159265358979 * (i % 36) / 36;
    ring.push_back(Vec2{200 * std::cos(a), -200 * std::sin(a)});
  }
  std::vector<SatinColumn> columns = BuildSatinColumns(ring, 30.0);
  ASSERT_EQ(columns.size(), 1u);
  ASSERT_EQ(columns[0].size(), 37u);
  ExpectPoint(columns[0].back().left, columns[0].front().left.x, columns[0].front().left.y);
  ExpectPoint(columns[0].back().right, columns[0].front().right.x, columns[0].front().right.y);
  ExpectColumnsUntangled(columns);

  // A closed square splits at every corner, the closing corner included.
  std::vector<SatinColumn> square = BuildSatinColumns(Stroke{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 10.0);
  EXPECT_EQ(square.size(), 4u);
}

TEST(SatinColumnsTest, RailsNeverCrossOnCurvesTighterThanHalfTheWidth) {
  // Arcs of small radius sewn with wide columns, and a wiggle of short segments: the inner
  // rail holds its point instead of running backwards.
  std::vector<Stroke> strokes;
  for (double radius : {4.0, 10.0, 25.0}) {
    Stroke arc;
    for (int i = 0; i <= 30; ++i) {
      double a = 5.0 * i / 30;
      arc.push_back(Vec2{radius * std::cos(a), radius * std::sin(a)});
    }
    strokes.push_back(arc);
  }
  Stroke wiggle;
  for (int i = 0; i <= 40; ++i) wiggle.push_back(Vec2{3.0 * i, (i % 2) ? 2.0 : -2.0});
  strokes.push_back(wiggle);
  for (const Stroke& s : strokes) {
    std::vector<SatinColumn> columns = BuildSatinColumns(s, 30.0);
    ASSERT_FALSE(columns.empty());
    ExpectColumnsUntangled(columns);
  }
}

TEST(SatinColumnsTest, RungPairsThatCrossAreFound) {
  struct Case {
    Rung a, b;
    bool simple;
  } cases[] = {
      {{{0, -10}, {0, 10}}, {{10, -10}, {10, 10}}, true},    // parallel rungs
      {{{0, -10}, {0, 10}}, {{0, -10}, {10, 10}}, true},     // a shared rail point
      {{{0, -10}, {20, 10}}, {{20, -10}, {0, 10}}, false},   // the rungs cross
      {{{0, -10}, {0, 10}}, {{10, 10}, {10, -10}}, false},   // the rails cross (sides swapped)
  };
  for (const Case& c : cases) EXPECT_EQ(RungPairIsSimple(c.a, c.b), c.simple);
}

TEST(SatinColumnsTest, StrokesWithoutLengthGiveNoColumn) {
  EXPECT_TRUE(BuildSatinColumns(Stroke{}, 20.0).empty());
  EXPECT_TRUE(BuildSatinColumns(Stroke{{5, 5}}, 20.0).empty());
  EXPECT_TRUE(BuildSatinColumns(Stroke{{5, 5}, {5, 5}}, 20.0).empty());
}
