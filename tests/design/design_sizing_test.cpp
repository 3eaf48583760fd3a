// Scaling the design about its centre and the quarter turn of the whole design: the points
// they give, the move into positive coordinates, and results refused outside the design's
// coordinates with the list left as it was.
#include <cmath>
#include <vector>

#include "design/design_globals.h"
#include "design/whole_design.h"
#include "tests/support/core_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// Every point of every record in list order.
Points AllPoints() {
  Points points;
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) points.emplace_back(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  return points;
}

// The start jump at `start`, then a walk between the two corners (committing it puts the start
// jump's second point on the walk's first).
void BuildWalk(std::pair<int, int> start, std::pair<int, int> from, std::pair<int, int> to) {
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, start.first, start.second);
  SetRecPoint(gDesign, 0, 1, start.first, start.second);
  AddObject(OBJ_WALK, {from, to});
}

class DesignSizingTest : public CoreTest {};

TEST_F(DesignSizingTest, ScalingKeepsTheCentreAndMovesANegativeResultToFifty) {
  struct Case {
    float factor;
    std::pair<int, int> start, from, to;
    Points expect;  // the start jump (its second point on the walk's first), then the walk
  } cases[] = {
      // 2 x 1 in made 3 x 1.5 in about its centre (1254, 1127).
      {1.5f, {1254, 1127}, {1000, 1000}, {1508, 1254}, {{1254, 1127}, {873, 937}, {873, 937}, {1635, 1318}}},
      // Doubled from x = 0 the left edge would lie at -254: the design moves so it lies at 50;
      // y, which stayed positive, still moves by 50.
      {2.0f, {254, 1127}, {0, 1000}, {508, 1254}, {{558, 1177}, {50, 923}, {50, 923}, {1066, 1431}}},
      // Halved: truncation toward zero of every coordinate.
      {0.5f, {255, 255}, {101, 101}, {409, 409}, {{255, 255}, {178, 178}, {178, 178}, {332, 332}}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    BuildWalk(c.start, c.from, c.to);
    EXPECT_TRUE(DesignScaleFits(c.factor));
    ASSERT_TRUE(ScaleDesignAboutCentre(c.factor)) << c.factor;
    EXPECT_EQ(AllPoints(), c.expect) << c.factor;
  }
}

TEST_F(DesignSizingTest, FactorsThatCannotBeChangeNothing) {
  BuildWalk({2000, 2000}, {1000, 1000}, {3000, 3000});
  Points before = AllPoints();
  gSelectionFirst = 0;
  for (float factor : {0.0f, -1.0f, NAN, INFINITY, 20.0f, 1.0e12f}) {
    EXPECT_FALSE(DesignScaleFits(factor)) << factor;
    EXPECT_FALSE(ScaleDesignAboutCentre(factor)) << factor;
    EXPECT_EQ(AllPoints(), before) << factor;
  }
  // The 2,000-unit design grown to 29,800 lies at x 50 .. 29,850, every x still a point; grown
  // to 30,000 it would reach the marker values: refused although 16 bits would hold it.
  EXPECT_TRUE(DesignScaleFits(14.9f));
  EXPECT_FALSE(DesignScaleFits(15.0f));
  EXPECT_EQ(gSelectionFirst, 0);
}

TEST_F(DesignSizingTest, BlockMarkersScaleOnlyTheirFrameNotTheirCharacterSlots) {
  BuildWalk({1000, 1000}, {900, 900}, {1100, 1100});
  AddObject(OBJ_LETTERING_BLOCK,
            {{900, 900}, {1100, 900}, {1100, 1100}, {900, 1100}, {900, 900}, {65, 66}, {67, 0}, {7, 7}});
  ASSERT_TRUE(ScaleDesignAboutCentre(2.0f));
  uint32_t marker = gLastObjectOffset;
  EXPECT_EQ(RecPointX(gDesign, marker, 0), 800);
  EXPECT_EQ(RecPointY(gDesign, marker, 2), 1200);
  EXPECT_EQ(RecPointX(gDesign, marker, 5), 65);
  EXPECT_EQ(RecPointY(gDesign, marker, 5), 66);
  EXPECT_EQ(RecPointX(gDesign, marker, 7), 7);
}

TEST_F(DesignSizingTest, QuarterTurnsAboutTheStartJumpAreExactAndTurnFillAngles) {
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, 1000, 1000);
  SetRecPoint(gDesign, 0, 1, 1000, 1000);
  AddObject(OBJ_WALK, {{1000, 1010}, {1010, 1000}});  // 10 below and 10 right of the pivot
  AddObject(OBJ_FILL, {{1000, 1000}, {1100, 1000}, {1100, 1100}});
  uint32_t fill = gLastObjectOffset;
  SetRecWord(gDesign, fill, REC_FILL_ANGLE, 300);
  gSelectionFirst = 3;

  gDesignRotation = ROT_LEFT;
  ASSERT_TRUE(RotateDesign90());
  uint32_t walk = ListNext(gDesign, gDesignSize, 0);
  EXPECT_EQ(RecPointX(gDesign, walk, 0), 1010);  // below turns to the right
  EXPECT_EQ(RecPointY(gDesign, walk, 0), 1000);
  EXPECT_EQ(RecPointX(gDesign, walk, 1), 1000);  // right turns to above
  EXPECT_EQ(RecPointY(gDesign, walk, 1), 990);
  EXPECT_EQ(RecPointX(gDesign, 0, 0), 1000);
  EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), 30);
  EXPECT_EQ(gSelectionFirst, 0);
  ASSERT_TRUE(RotateDesign90());
  EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), 120);

  // To the right the turn is 270 degrees: below turns to the left.
  gDesignRotation = ROT_RIGHT;
  SetRecPoint(gDesign, walk, 0, 1000, 1010);
  ASSERT_TRUE(RotateDesign90());
  EXPECT_EQ(RecPointX(gDesign, walk, 0), 990);
  EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), 30);
}

TEST_F(DesignSizingTest, QuarterTurnThatWouldLeaveTheCoordinatesIsNotMade) {
  BuildWalk({0, 0}, {0, 100}, {0, 31000});  // turned left, y 31,000 below becomes x 31,000
  Points before = AllPoints();
  gDesignRotation = ROT_LEFT;
  EXPECT_FALSE(RotateDesign90());
  EXPECT_EQ(AllPoints(), before);
}

}  // namespace
