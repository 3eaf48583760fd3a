// Lace and liquid fills: designs of the lace library placed along straight and curved paths,
// the walk without a library, liquid-fill lines and serpentines straight and smoothed, units,
// the 16,000-point limit and its alert.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <set>
#include <vector>

#include "design/lace.h"
#include "design/liquid_fill.h"
#include "design/regenerate.h"
#include "tests/support/glyph_fixture.h"
#include "tests/support/stitch_fixture.h"

namespace {

using Flat = std::vector<int>;

class LaceTest : public CoreTest {
 protected:
  void TearDown() override {
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  // A lace library of three designs: a zigzag spanning 50, a step of two records spanning 30,
  // and a loop that ends where it began (span 0); then an empty list in gDesign.
  static void LoadLibrary() {
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 0}, {25, 10}, {50, 0}});
    AddObject(OBJ_JUMP_TRIM, {{50, 0}, {100, 0}});
    AddObject(OBJ_WALK, {{100, 0}, {110, -10}});
    AddObject(OBJ_WALK, {{120, -10}, {130, 0}});
    AddObject(OBJ_JUMP_TRIM, {{130, 0}, {200, 0}});
    AddObject(OBJ_WALK, {{200, 0}, {210, 10}, {200, 20}, {200, 0}});
    ASSERT_GE(CopyDesignToLaceLibrary(), 0);
    std::memset(gDesign, 0, gFreeOffset);
    gFreeOffset = gLastObjectOffset = 0;
    CommitStartJump();
  }
  static uint32_t AddLace(std::initializer_list<std::pair<int, int>> points, int pattern, int curved = 0) {
    AddObjectWithLength(OBJ_LACE, points, 125);
    SetRecWord(gDesign, gLastObjectOffset, REC_PATTERN, pattern);
    SetRecWord(gDesign, gLastObjectOffset, REC_CURVED, curved);
    return gLastObjectOffset;
  }
};

TEST_F(LaceTest, DesignsAreStretchedOverEachPieceOfThePath) {
  struct Case {
    const char* name;
    int pattern;
    int curved;
    Flat stitches;  // y down
  };
  // 100 units at length 125 (31.75 units) are four pieces of 25: the designs at half and at
  // five sixths of their size, along and across each piece.
  const Case cases[] = {
      {"zigzag of span 50", 1, 0, {0, 0, 12, 5, 25, 0, 25, 0, 37, 5, 50, 0, 50, 0, 62, 5, 75, 0, 75, 0, 87, 5, 100, 0}},
      {"two records of one design", 2, 0,
       {0, 0, 8, -8, 16, -8, 25, 0, 25, 0, 33, -8, 41, -8, 50, 0, 50, 0, 58, -8, 66, -8, 75, 0, 75, 0, 83, -8, 91, -8, 100, 0}},
      {"a number past the designs takes design 1", 9, 0,
       {0, 0, 12, 5, 25, 0, 25, 0, 37, 5, 50, 0, 50, 0, 62, 5, 75, 0, 75, 0, 87, 5, 100, 0}},
      {"curved: the same pieces along a straight spline", 1, 1,
       {0, 0, 12, 5, 25, 0, 25, 0, 37, 5, 50, 0, 50, 0, 62, 5, 75, 0, 75, 0, 87, 5, 100, 0}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    LoadLibrary();
    AddLace({{0, 0}, {100, 0}}, c.pattern, c.curved);
    ASSERT_EQ(RegenerateStitchList(), GEN_OK) << c.name;
    EXPECT_EQ(StitchesAfterStartJump(), c.stitches) << c.name;
  }
}

TEST_F(LaceTest, PlacedPointsAreJoinedByStitchesOfAtMostTwenty) {
  ResetCoreState();
  LoadLibrary();
  AddLace({{0, 0}, {400, 0}}, 1);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, 480);  // pieces of 121.9 -> 4 of 100
  RegenerateStitchList();
  Flat s = StitchesAfterStartJump();
  ASSERT_GE(s.size(), 8u);
  // From (0, 0) to (50, 20): 53.9 units in three stitches of 18.
  EXPECT_EQ(Flat(s.begin(), s.begin() + 8), (Flat{0, 0, 16, 6, 33, 13, 50, 20}));
  for (size_t k = 2; k + 1 < s.size(); k += 2) EXPECT_LE(std::hypot(s[k] - s[k - 2], s[k + 1] - s[k - 1]), 20.5) << k;
  // A path turned by 90 degrees turns the design with it, to the left of its direction.
  ResetCoreState();
  LoadLibrary();
  AddLace({{0, 0}, {0, -100}}, 1);  // upwards on the screen
  RegenerateStitchList();
  Flat turned = StitchesAfterStartJump();
  EXPECT_EQ(Flat(turned.begin() + 2, turned.begin() + 4), (Flat{5, -12}));
}

TEST_F(LaceTest, WithoutALibraryOrASpanTheLaceIsAWalk) {
  for (int curved : {0, 1}) {
    ResetCoreState();
    CommitStartJump();
    AddObjectWithLength(OBJ_WALK, {{0, 0}, {60, 30}, {120, 0}}, 125);
    SetRecWord(gDesign, gLastObjectOffset, REC_CURVED, curved);
    RegenerateStitchList();
    Flat walk = StitchesAfterStartJump();
    ResetCoreState();
    CommitStartJump();
    AddLace({{0, 0}, {60, 30}, {120, 0}}, 1, curved);  // the library's first word is 0
    RegenerateStitchList();
    EXPECT_EQ(StitchesAfterStartJump(), walk) << curved;
    ResetCoreState();
    LoadLibrary();
    AddLace({{0, 0}, {60, 30}, {120, 0}}, 3, curved);  // a loop has no span to stretch
    RegenerateStitchList();
    EXPECT_EQ(StitchesAfterStartJump(), walk) << curved;
  }
}

TEST_F(LaceTest, LaceLengthsAreThousandthsOfAnInchInEveryDesign) {
  ResetCoreState();
  LoadLibrary();
  AddLace({{0, 0}, {100, 0}}, 1);
  RegenerateStitchList();
  Flat inch = StitchesAfterStartJump();
  MarkDesignMetric();  // the unit switches leave lace objects as they are
  RegenerateStitchList();
  EXPECT_EQ(StitchesAfterStartJump(), inch);
}

TEST_F(LaceTest, LacePointsBeyondTheArraysStopCleanly) {
  ResetCoreState();
  LoadLibrary();
  AddLace({{0, 0}, {30000, 0}, {0, 0}, {30000, 0}, {0, 0}, {30000, 0}, {0, 0}}, 2);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, 50);  // 12.7-unit pieces of 4 points
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
  EXPECT_EQ(RegenerateStitchList(), GEN_POINTS_FULL);
  EXPECT_EQ(gGenPointCount, GEN_POINT_CAPACITY - 1);
}

// ---- Liquid fills --------------------------------------------------------------------------
using LiquidTest = LaceTest;

static uint32_t AddLiquid(std::initializer_list<std::pair<int, int>> points, int density, int length, int curved = 0) {
  AddObjectWithLength(OBJ_LIQUID_FILL, points, length);
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, density);
  SetRecWord(gDesign, gLastObjectOffset, REC_CURVED, curved);
  return gLastObjectOffset;
}

// The distinct y of the generated points (the lines of a fill whose rungs are vertical).
static std::set<int> LineYs() {
  std::set<int> ys;
  for (int32_t i = 0; i <= gGenPointCount; ++i) ys.insert(gGenPointY[i]);
  return ys;
}

TEST_F(LiquidTest, LinesFollowTheFirstRung) {
  struct Case {
    int rung, density;
    size_t lines;
  };
  // Spacing 254 / 144 = 1.76: a rung of 50 gives N = trunc(28.3 + 0.5) = 28, 29 lines; one of
  // 47.6 gives N = 27, sewn as 28 (29 lines) as well; a rung shorter than half a spacing one line.
  const Case cases[] = {{50, 144, 29}, {48, 144, 29}, {46, 144, 27}, {0, 144, 1}, {5000, 144, 601}};
  for (const Case& c : cases) {
    ResetCoreState();
    CommitStartJump();
    AddLiquid({{0, 0}, {0, c.rung}, {200, 0}, {200, c.rung}}, c.density, 125);
    RegenerateStitchList();
    EXPECT_EQ(LineYs().size(), c.lines) << c.rung;
  }
}

TEST_F(LiquidTest, StraightSerpentine) {
  ResetCoreState();
  CommitStartJump();
  AddLiquid({{0, 0}, {0, 50}, {200, 0}, {200, 50}}, 20, 125);  // 4 lines of 12.5, 5 sewn
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  // 200 units at 125 / 3 = 41.7: five pieces of 40, the first point a third of a piece in.
  const Flat forward = {13, 53, 93, 133, 173, 200}, backward = {186, 146, 106, 66, 26, 0};
  ASSERT_EQ(gGenPointCount, 29);
  for (int j = 0; j < 5; ++j) {
    for (int i = 0; i < 6; ++i) {
      int x = j % 2 == 0 ? forward[i] : backward[i];
      EXPECT_EQ(gGenPointX[6 * j + i], x) << j << " " << i;
      EXPECT_EQ(gGenPointY[6 * j + i], -static_cast<int>(12.5 * j)) << j << " " << i;
    }
  }
  // The emitter starts at the object's first point.
  EXPECT_EQ(gStitchList[3].x, 13);
  EXPECT_EQ(gStitchList[3].y, 0);
}

TEST_F(LiquidTest, SmoothedSerpentineTakesEveryThirdSample) {
  ResetCoreState();
  CommitStartJump();
  AddLiquid({{0, 0}, {0, 50}, {200, 0}, {200, 50}}, 20, 125, 1);
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  // Samples 41/1000 inch apart: 21 along each line. Line 0 takes 1, 4, .., 19 and the last
  // sample; line 1 starts at its sample 0, line 2 at 1 again; line 4 takes every second one.
  Flat xs;
  for (int32_t i = 0; i <= gGenPointCount; ++i) xs.push_back(gGenPointX[i]);
  EXPECT_EQ(xs, (Flat{10,  40,  70,  100, 130, 160, 190, 200, 200, 170, 140, 110, 79,  50, 20, 0,   10,  40,  70,
                      100, 130, 160, 190, 200, 200, 170, 140, 110, 79,  50,  20,  0,   10, 30, 50,  70,  90,  110,
                      130, 150, 170, 190}));
}

TEST_F(LiquidTest, WalkSegments) {
  struct Case {
    double length, step;
    Flat xs;
  };
  const Case cases[] = {
      {10, 41.7, {}},            // shorter than a third of the piece: nothing
      {30, 41.7, {10, 30}},      // one piece of 30
      {100, 25, {8, 33, 58, 83, 100}},
      {100, 0, {}},              // no step, no points
  };
  for (const Case& c : cases) {
    ResetCoreState();
    int32_t end = AppendWalkSegment(0, 0, c.length, 0, c.step, 0);
    EXPECT_EQ(Flat(gGenPointX, gGenPointX + end), c.xs) << c.length;
  }
}

TEST_F(LiquidTest, MeasuresFollowTheDesignsUnitMark) {
  // Metric: density 42 (0.42 mm) is 2540 / 42 = 60.5 lines per inch, length 30 (3 mm) is 118.
  ResetCoreState();
  CommitStartJump();
  AddLiquid({{0, 0}, {0, 50}, {300, 10}, {300, 60}, {600, 0}, {600, 50}}, 42, 30);
  MarkDesignMetric();
  RegenerateStitchList();
  Flat metric(gGenPointX, gGenPointX + gGenPointCount + 1);
  ResetCoreState();
  CommitStartJump();
  AddLiquid({{0, 0}, {0, 50}, {300, 10}, {300, 60}, {600, 0}, {600, 50}}, 60, 118);
  RegenerateStitchList();
  EXPECT_EQ(Flat(gGenPointX, gGenPointX + gGenPointCount + 1), metric);
  // Zero measures take the defaults of the design's units.
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 0);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, 0);
  RegenerateStitchList();
  Flat zero(gGenPointX, gGenPointX + gGenPointCount + 1);
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 60);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, 125);
  RegenerateStitchList();
  EXPECT_EQ(Flat(gGenPointX, gGenPointX + gGenPointCount + 1), zero);
}

TEST_F(LiquidTest, FillsBeyondSixteenThousandPointsEndThere) {
  ScriptedUi::Install();
  ResetCoreState();
  CommitStartJump();
  // 601 lines of 4,000 units at about 42 units a stitch: some 58,000 points.
  AddLiquid({{0, 0}, {0, 5000}, {4000, 0}, {4000, 5000}}, 144, 125);
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  EXPECT_EQ(gGenPointCount, LIQUID_FILL_MAX_INDEX);
  EXPECT_TRUE(ScriptedUi::alerts.empty());  // no alert from inside a paint's regeneration
  uint32_t sewn = gStitchCount;
  gSelectionFirst = 2;
  GenerateLiquidFill();  // as the command for the selected object runs it
  EXPECT_EQ(gGenPointCount, LIQUID_FILL_MAX_INDEX);
  EXPECT_EQ(ScriptedUi::alerts, std::vector<int>{ALERT_LIQUID_FILL_CAPACITY});
  EXPECT_LT(sewn, 16010u);
  // A fill without an area sews nothing.
  ResetCoreState();
  CommitStartJump();
  AddLiquid({{0, 0}, {0, 50}, {200, 0}}, 144, 125);
  RegenerateStitchList();
  EXPECT_EQ(gStitchCount, 3u);
}

}  // namespace
