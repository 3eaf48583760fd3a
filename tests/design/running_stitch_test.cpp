// Running-stitch emitters: walks, beans, jumps, jump-trims, travel, tie-in and tie-off,
// the pen, the units of each design and curved walks, checked as exact stitch lists.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "design/curve_sampling.h"
#include "design/regenerate.h"
#include "design/running_stitch.h"
#include "tests/support/stitch_fixture.h"

namespace {

using RunningStitchTest = CoreTest;

struct ListCase {
  const char* name;
  std::function<void()> build;  // the list after the start jump (committed first at the origin)
  std::vector<Entry> expected;  // the whole regenerated list
};

void CheckLists(const std::vector<ListCase>& cases) {
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCoreState();
    CommitStartJump();
    c.build();
    EXPECT_EQ(RegenerateStitchList(), GEN_OK);
    EXPECT_EQ(StitchEntries(), c.expected);
    EXPECT_EQ(gRecordCount, gStitchCount);
  }
}

// The start jump at the origin leads to the first object's first point: a zero jump there.
const Entry J = kJumpMark;

TEST_F(RunningStitchTest, WalksAndBeansGiveExactLists) {
  CheckLists({
      {"a 100-unit walk at length 125 is four stitches of 25",
       [] { AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125); },
       {{0, 0}, J, {0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}}},
      {"a segment of exactly one stitch length is two stitches",
       [] { AddObjectWithLength(OBJ_WALK, {{0, 0}, {127, 0}}, 500); },
       {{0, 0}, J, {0, 0}, {63, 0}, {127, 0}}},
      {"coincident points sew a zero stitch; object y runs downwards in the list",
       [] { AddObjectWithLength(OBJ_WALK, {{0, 0}, {0, 0}, {0, 20}}, 125); },
       {{0, 0}, J, {0, 0}, {0, 0}, {0, 20}}},
      {"points off the segment are truncated toward zero",
       [] { AddObjectWithLength(OBJ_WALK, {{0, 0}, {-50, -50}}, 125); },
       {{0, 0}, J, {0, 0}, {-16, -16}, {-33, -33}, {-50, -50}}},
      {"a one-point-segment bean sews forward, back, forward",
       [] { AddObjectWithLength(OBJ_BEAN, {{0, 0}, {10, 0}}, 80); },
       {{0, 0}, J, {0, 0}, {10, 0}, {0, 0}, {10, 0}}},
      {"every bean stitch is sewn three times, the last one too",
       [] { AddObjectWithLength(OBJ_BEAN, {{0, 0}, {30, 0}}, 80); },
       {{0, 0}, J, {0, 0}, {15, 0}, {0, 0}, {15, 0}, {30, 0}, {15, 0}, {30, 0}}},
      {"stitch lengths below 50 and above 480 are clamped",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {20, 0}}, 0);    // 12.7 units: 2 stitches
         AddObjectWithLength(OBJ_WALK, {{20, 0}, {220, 0}}, 9999);  // 121.9 units: 2 stitches
       },
       {{0, 0}, J, {0, 0}, {10, 0}, {20, 0}, {120, 0}, {220, 0}}},
  });
}

TEST_F(RunningStitchTest, TravelBetweenObjectsByStitchesAndByJumps) {
  CheckLists({
      {"travel of exactly 64 units is one stitch, 65 units two",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
         AddObjectWithLength(OBJ_WALK, {{74, 0}, {84, 0}}, 125);
         AddObjectWithLength(OBJ_WALK, {{149, 0}, {159, 0}}, 125);
       },
       {{0, 0}, J, {0, 0}, {10, 0}, {74, 0}, {84, 0}, {148, 0}, {149, 0}, {159, 0}}},
      {"a jump 45 units away: a zero jump, 30 units, 15 units, then its own jumps",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
         AddObjectWithLength(OBJ_JUMP, {{55, 0}, {105, 0}}, 185);
       },
       {{0, 0}, J, {0, 0}, {10, 0}, J, {10, 0}, J, {40, 0}, J, {55, 0}, J, {101, 0}, J, {105, 0}}},
      {"jump lengths are clamped to 80..185",
       [] {
         AddObjectWithLength(OBJ_JUMP, {{0, 0}, {50, 0}}, 0);     // 20.3 units
         AddObjectWithLength(OBJ_JUMP, {{50, 0}, {150, 0}}, 999);  // 47.0 units
       },
       {{0, 0}, J, {0, 0}, J, {20, 0}, J, {40, 0}, J, {50, 0}, J, {96, 0}, J, {143, 0}, J, {150, 0}}},
  });
}

TEST_F(RunningStitchTest, JumpTrimAfterAWalkTiesOffAndSignalsTheTrim) {
  CheckLists({
      {"tie-off back over the last stitch, trim signal, travel, own jumps",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125);
         AddObjectWithLength(OBJ_JUMP_TRIM, {{100, 0}, {200, 0}}, 185);
       },
       {{0, 0}, J, {0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0},
        {87, 0}, {75, 0}, {87, 0},                                  // tie-off
        J, {95, 0}, J, {87, 0}, J, {95, 0}, J, {87, 0},              // trim signal
        J, {87, 0}, J, {100, 0},                                     // travel by jumps
        J, {146, 0}, J, {193, 0}, J, {200, 0}}},
      {"a short last stitch ties off along the stitch before it",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {30, 0}, {35, 0}}, 125);
         AddObjectWithLength(OBJ_JUMP_TRIM, {{35, 0}, {35, 0}}, 185);
       },
       {{0, 0}, J, {0, 0}, {30, 0}, {35, 0},
        {30, 0}, {20, 0}, {10, 0}, {0, 0}, {10, 0},
        J, {18, 0}, J, {10, 0}, J, {18, 0}, J, {10, 0},
        J, {10, 0}, J, {35, 0}, J, {35, 0}}},
      {"a jump-trim flagged for a colour change (nothing sewn after it to take the flag) "
       "sews no tie-off but the trim signal",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125);
         AddObjectWithLength(OBJ_JUMP_TRIM, {{100, 0}, {100, 0}}, 185);
         SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
       },
       {{0, 0}, J, {0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, kColourMark,
        J, {108, 0}, J, {100, 0}, J, {108, 0}, J, {100, 0}, J, {100, 0}}},
      {"a jump-trim after a connector sends neither tie-off nor trim signal",
       [] { AddObjectWithLength(OBJ_JUMP_TRIM, {{0, 0}, {20, 0}}, 185); },
       {{0, 0}, J, {0, 0}, J, {20, 0}}},
      {"a tie-off needs two stitches before it",
       [] {
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {30, 0}}, 500);
         AddObjectWithLength(OBJ_JUMP, {{30, 0}, {30, 0}}, 185);
       },
       {{0, 0}, J, {0, 0}, {30, 0}, J, {30, 0}}},
  });
}

TEST_F(RunningStitchTest, TieInAfterAJumpReturnsToThePen) {
  CheckLists({
      {"tie-in on", [] {
         gTieIn = 1;
         AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
       },
       {{0, 0}, J, {0, 0}, {5, 0}, {0, 0}, {0, -5}, {0, 0}, {10, 0}}},
      {"tie-in off", [] { AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125); },
       {{0, 0}, J, {0, 0}, {10, 0}}},
      {"no tie-in after a sewn object", [] {
         gTieIn = 1;
         AddObjectWithLength(OBJ_BEAN, {{0, 0}, {10, 0}}, 80);
         gTieIn = 1;
         AddObjectWithLength(OBJ_WALK, {{10, 0}, {20, 0}}, 125);
       },
       {{0, 0}, J, {0, 0}, {5, 0}, {0, 0}, {0, -5}, {0, 0}, {10, 0}, {0, 0}, {10, 0}, {20, 0}}},
  });
}

TEST_F(RunningStitchTest, AnObjectEndingAtTheOriginDoesNotShiftTheNextOne) {
  // The design starts at (50, 0); the first walk really ends at (0, 0). The next walk must
  // still travel from there instead of taking the pen for unplaced.
  CommitStartJump();
  AddObjectWithLength(OBJ_WALK, {{50, 0}, {0, 0}}, 500);
  AddObjectWithLength(OBJ_WALK, {{30, 0}, {40, 0}}, 500);
  SetRecPoint(gDesign, 0, 0, 50, 0);
  RegenerateStitchList();
  std::vector<Entry> expected = {{50, 0}, J, {50, 0}, {0, 0}, {30, 0}, {40, 0}};
  EXPECT_EQ(StitchEntries(), expected);
  EXPECT_EQ(gPenX, 40.0f);
  EXPECT_EQ(gPenPlaced, 1);
}

TEST_F(RunningStitchTest, LengthsAreReadInTheDesignsOwnUnits) {
  // 127 units is 500 thousandths of an inch or 127 tenths of a millimetre: the same walk
  // in either design, whichever unit the panel shows.
  struct UnitCase {
    bool metric;
    int length;
    uint16_t displayUnits;
  };
  const UnitCase cases[] = {{false, 500, UNITS_INCH}, {false, 500, UNITS_METRIC}, {true, 127, UNITS_INCH}, {true, 127, UNITS_METRIC}};
  const std::vector<Entry> expected = {{0, 0}, J, {0, 0}, {63, 0}, {127, 0}};
  for (const UnitCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "metric " << c.metric << " units " << c.displayUnits);
    ResetCoreState();
    CommitStartJump();
    if (c.metric) MarkDesignMetric();
    gUnits = c.displayUnits;
    AddObjectWithLength(OBJ_WALK, {{0, 0}, {127, 0}}, c.length);
    RegenerateStitchList();
    EXPECT_EQ(StitchEntries(), expected);
  }
  // A metric 3 mm walk: 90 units in four stitches (read as inches it would be eight).
  ResetCoreState();
  CommitStartJump();
  MarkDesignMetric();
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {90, 0}}, 30);
  RegenerateStitchList();
  EXPECT_EQ(StitchEntries(), (std::vector<Entry>{{0, 0}, J, {0, 0}, {22, 0}, {45, 0}, {67, 0}, {90, 0}}));
}

TEST_F(RunningStitchTest, CurvedWalkSewsTheSamplesOfItsSpline) {
  CommitStartJump();
  uint32_t rec = AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125);
  SetRecWord(gDesign, rec, REC_CURVED, 1);
  RegenerateStitchList();
  // A straight control line at spacing 31.75: four steps of 25, then the end point again.
  std::vector<Entry> expected = {{0, 0}, J, {0, 0}, {25, 0}, {50, 0}, {75, 0}, {100, 0}, {100, 0}};
  EXPECT_EQ(StitchEntries(), expected);
  EXPECT_EQ(gCurveSamplingMode, SAMPLE_NORMAL);

  // A bend: every stitch lands on a sample, the walk ends on its last control point, and a
  // metric design of the same length in 0.1 mm sews the same stitches.
  for (bool metric : {false, true}) {
    SCOPED_TRACE(metric ? "metric" : "inch");
    ResetCoreState();
    CommitStartJump();
    if (metric) MarkDesignMetric();
    rec = AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, -100}, {200, 0}}, metric ? 127 : 500);
    SetRecWord(gDesign, rec, REC_CURVED, 1);
    RegenerateStitchList();
    std::vector<Entry> entries = StitchEntries();
    ASSERT_EQ(entries.size(), static_cast<size_t>(gCurvePointCount) + 3);
    for (int k = 0; k <= gCurvePointCount; ++k) {
      EXPECT_EQ(entries[2 + k].first, gCurveSideB[k].x);
      EXPECT_EQ(entries[2 + k].second, -gCurveSideB[k].y);
    }
    EXPECT_EQ(entries.back(), Entry(200, 0));
    EXPECT_GT(gCurvePointCount, 4);
  }
}

TEST_F(RunningStitchTest, ZeroLengthsAndDegeneratePiecesDivideByNothing) {
  // Coincident points everywhere, zero stitch lengths, a one-point walk, a tie-off over a
  // stitch of length 0: every piece is finite and the list ends where the points are.
  CommitStartJump();
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {0, 0}, {0, 0}}, 0);
  AddObjectWithLength(OBJ_BEAN, {{0, 0}, {0, 0}}, 0);
  AddObjectWithLength(OBJ_JUMP_TRIM, {{0, 0}, {0, 0}}, 0);
  uint32_t one = AddObjectWithLength(OBJ_WALK, {{0, 0}, {5, 5}}, 0);
  SetRecWord(gDesign, one, REC_POINT_COUNT, 1);
  uint32_t curved = AddObjectWithLength(OBJ_WALK, {{0, 0}, {0, 0}, {0, 0}}, 0);
  SetRecWord(gDesign, curved, REC_CURVED, 1);
  MarkDesignMetric();
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  for (const Entry& e : StitchEntries()) {
    if (e == kJumpMark) continue;
    EXPECT_LT(std::abs(e.first) + std::abs(e.second), 20);
  }
  EXPECT_EQ(StitchEntries().back(), Entry(0, 0));
}

}  // namespace
