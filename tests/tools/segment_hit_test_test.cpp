// The segment hit test and the point insertions at the mouse, at one design unit per pixel.
#include "design/object_list.h"
#include "tests/tools/tool_fixture.h"
#include "tools/point_insertion.h"
#include "tools/segment_hit_test.h"
#include "tools/tools_globals.h"

namespace {

class SegmentTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    gView.zoomDivisor = 1;
    gView.zoomMultiplier = 1;
  }
  int HitAt(uint32_t rec, int x, int y) {
    gEditObjectOffset = rec;
    gPick.mouseX = static_cast<int16_t>(x);
    gPick.mouseY = static_cast<int16_t>(y);
    return HitTestObjectSegment(0);
  }
};

TEST_F(SegmentTest, EachRailOfASatinIsTestedOnItsOwnAndOtherObjectsPointToPoint) {
  // Left rail (100, 100) -> (100, 300), right rail (200, 100) -> (200, 300).
  const uint32_t satin = Add(OBJ_SATIN, {{100, 100}, {200, 100}, {100, 300}, {200, 300}});
  struct Case {
    int x, y, segment;
  };
  const Case cases[] = {
      {104, 200, 1}, {96, 200, 1},  {106, 200, 0},  // 4 units beside the left rail; 6 away misses
      {204, 200, 2}, {150, 200, 0},                 // the right rail; the rungs are no segments
      {100, 96, 1},  {100, 95, 0},  {100, 304, 1},  {100, 305, 0},  // the band ends 5 past each end
  };
  for (const Case& c : cases) EXPECT_EQ(HitAt(satin, c.x, c.y), c.segment) << c.x << "," << c.y;
  EXPECT_EQ(gPick.designX, 100);  // the last mouse, in design units

  const uint32_t walk = Add(OBJ_WALK, {{0, 0}, {100, 0}, {200, 100}, {200, 100}});
  const Case walkCases[] = {
      {50, 5, 1},   {50, 6, 0},   {-4, 0, 1},  // horizontal
      {150, 54, 2}, {150, 56, 0},  // sloped: the line's height at the mouse within 5
      {203, 101, 3},                             // a segment of no length is tested as vertical
  };
  for (const Case& c : walkCases) EXPECT_EQ(HitAt(walk, c.x, c.y), c.segment) << c.x << "," << c.y;

  // A lettering block's frame is tested, its character slots are no points of a segment.
  const uint32_t block = Add(OBJ_LETTERING_BLOCK, {{400, 400}, {600, 400}, {600, 600}, {400, 600}, {400, 400}, {65, 1}});
  EXPECT_EQ(HitAt(block, 500, 402), 1);
  EXPECT_EQ(HitAt(block, 232, 200), 0);  // on the line from the frame's last point to the slot
}

TEST_F(SegmentTest, APointOrAPairIsInsertedAtTheMouseIntoACopyInTheTemplate) {
  const uint32_t walk = Add(OBJ_WALK, {{0, 0}, {100, 0}, {200, 0}});
  SetRecWord(gDesign, walk, REC_STITCH_LENGTH, 123);
  const int number = NewObjectNumber();
  gEditObjectOffset = walk;
  gPick.mouseX = 50;
  gPick.mouseY = 7;
  EXPECT_EQ(InsertPointAtMouse(1), 1);
  EXPECT_EQ(RecPointCount(gNewObject, 0), 4);
  EXPECT_EQ(RecPointCount(gDesign, walk), 3);  // the list itself is untouched
  const int expected[4][2] = {{0, 0}, {50, 7}, {100, 0}, {200, 0}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(RecPointX(gNewObject, 0, i), expected[i][0]) << i;
    EXPECT_EQ(RecPointY(gNewObject, 0, i), expected[i][1]) << i;
  }
  EXPECT_EQ(RecWord(gNewObject, 0, REC_STITCH_LENGTH), 123);
  EXPECT_EQ(NewObjectNumber(), number);  // still the list's next number
  EXPECT_EQ(InsertPointAtMouse(4), -1);
  EXPECT_EQ(InsertPointAtMouse(-1), -1);

  const uint32_t satin = Add(OBJ_SATIN, {{0, 0}, {10, 0}, {0, 100}, {10, 100}});
  gEditObjectOffset = satin;
  EXPECT_EQ(InsertPairAtMouse(1), 2);  // point 1 belongs to the first pair: the new pair goes at 2
  EXPECT_EQ(RecPointCount(gNewObject, 0), 6);
  const int pairs[6][2] = {{0, 0}, {10, 0}, {50, 7}, {50, 7}, {0, 100}, {10, 100}};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(RecPointX(gNewObject, 0, i), pairs[i][0]) << i;
    EXPECT_EQ(RecPointY(gNewObject, 0, i), pairs[i][1]) << i;
  }
}

}  // namespace
