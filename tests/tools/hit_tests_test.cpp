// Hit tests against small designs: square edges, the order of search, inner pair points, the
// stitch list, the click selection with Alt+F stepping, block members, colour groups and the
// rectangle selection at 100 % and 50 %.
#include "design/object_list.h"
#include "shell/shell_globals.h"
#include "tests/tools/tool_fixture.h"
#include "tools/hit_tests.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

class HitTestTest : public ToolTest {
 protected:
  void Mouse(int x, int y) {
    gPick.mouseX = static_cast<int16_t>(x);
    gPick.mouseY = static_cast<int16_t>(y);
  }
};

uint32_t Packed(int x, int y) { return PackClientPoint(POINT{x, y}); }

TEST_F(HitTestTest, ASquareHoldsItsLeftAndTopEdgesButNotItsRightAndBottomEdges) {
  gView.zoomDivisor = 1;  // one pixel, one design unit
  gEditObjectOffset = Add(OBJ_WALK, {{100, 100}, {300, 300}});
  struct Case {
    int factor, x, y;
    int16_t hit;
  };
  const Case cases[] = {
      {4, 96, 96, 1},  {4, 103, 103, 1}, {4, 104, 100, 0}, {4, 100, 104, 0}, {4, 95, 100, 0},
      {4, 100, 95, 0}, {1, 100, 100, 1}, {1, 99, 99, 1},   {1, 101, 100, 0}, {1, 299, 300, 2},
  };
  for (const Case& c : cases) {
    gPick.hitFactor = c.factor;
    Mouse(c.x, c.y);
    EXPECT_EQ(HitTestObjectPoint(0), c.hit) << c.factor << " " << c.x << " " << c.y;
    EXPECT_EQ(FindObjectPointAtCursor(), c.hit) << c.factor << " " << c.x << " " << c.y;
  }
  gPick.hitFactor = 4;
  Mouse(101, 98);
  EXPECT_EQ(HitTestObjectPoint(1), 1);
  EXPECT_EQ(gPick.designX, 101);
  EXPECT_EQ(gPick.designY, 98);
  EXPECT_EQ(gPick.hitBox.left, 96);
  EXPECT_EQ(gPick.hitBox.bottom, 104);
  gPick.hitBox = RECT{};
  EXPECT_EQ(FindObjectPointAtCursor(), 1);
  EXPECT_EQ(gPick.hitBox.right, 0);  // its square stays its own
}

TEST_F(HitTestTest, ThePointTestsFindTheEarliestPointAndTestOnlyTheOneAsked) {
  gView.zoomDivisor = 1;
  gPick.hitFactor = 4;
  gEditObjectOffset = Add(OBJ_WALK, {{100, 100}, {102, 101}, {400, 400}});
  Mouse(101, 101);
  EXPECT_EQ(HitTestObjectPoint(0), 1);
  EXPECT_EQ(HitTestObjectPoint(2), 2);
  EXPECT_EQ(HitTestObjectPoint(3), 0);
  EXPECT_EQ(HitTestObjectPoint(4), 0);  // a point the object does not have
  EXPECT_EQ(HitTestObjectPoint(-1), 0);
  gEditObjectOffset = DESIGN_BUFFER_SIZE - 8;  // no record there
  EXPECT_EQ(HitTestObjectPoint(0), 0);
  EXPECT_EQ(FindObjectPointAtCursor(), 0);
  EXPECT_EQ(FindInnerPairPointAtCursor(), 0);
}

TEST_F(HitTestTest, InnerPairPointsAreNeverTheFirstOrLastPair) {
  gEditObjectOffset = Add(OBJ_SATIN, {{400, 400}, {400, 480}, {480, 400}, {480, 480}, {560, 400}, {560, 480}});
  const int16_t expected[] = {0, 0, 3, 4, 0, 0};
  for (int i = 0; i < 6; ++i) {
    Mouse(RecPointX(gDesign, gEditObjectOffset, i) / 4, RecPointY(gDesign, gEditObjectOffset, i) / 4);
    EXPECT_EQ(FindInnerPairPointAtCursor(), expected[i]) << i;
  }
}

TEST_F(HitTestTest, TheStitchTestFindsTheFirstEntryUnderTheMouse) {
  gStitchList[0] = {0, 0};
  gStitchList[1] = {MARK_JUMP, 0};
  gStitchList[2] = {400, 400};
  gStitchList[3] = {402, 400};
  gStitchCount = 4;
  gStitchPick.mouseX = 100;
  gStitchPick.mouseY = 100;
  EXPECT_EQ(FindStitchAtCursor(), 3);
  EXPECT_EQ(gStitchPick.entryOffset, 8);
  EXPECT_EQ(gStitchPick.designX, 400);
  gStitchPick.mouseX = 200;
  EXPECT_EQ(FindStitchAtCursor(), 0);
  EXPECT_EQ(gStitchPick.entryOffset, 12);  // the last entry tested
  gStitchCount = 0xFFFFFFFFu;              // a count past the list is bounded by it
  EXPECT_EQ(FindStitchAtCursor(), 0);
}

TEST_F(HitTestTest, TheClickSelectsTheEarlierObjectAndAltFStepsThroughTheStack) {
  Add(OBJ_WALK, {{2000, 100}, {400, 400}});  // the start jump now leads to (2000, 100)
  Add(OBJ_SATIN, {{2000, 2000}, {2000, 2100}, {410, 410}, {410, 500}});
  Add(OBJ_WALK, {{1200, 1200}, {1600, 1200}});
  uint32_t member = Add(OBJ_BEAN, {{1200, 1200}, {1300, 1300}});
  SetRecWord(gDesign, member, REC_FLAGS, OBJF_BLOCK_MEMBER);
  SetRecWord(gDesign, member, REC_PARAM38, 9);
  SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_IBEAM)));
  const int shown = CursorShowCount();

  EXPECT_EQ(HitTestObject(Packed(101, 101)), 2);  // (404, 404): within 16 units of (400, 400)
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(CurrentCursorId(), IDC_IBEAM);
  EXPECT_EQ(CursorShowCount(), shown);
  const int16_t steps[] = {3, 0, 2, 3};  // the satin's third point, nothing, then round again
  for (int16_t expected : steps) {
    gSelectionLast = 0;
    SelectNextObjectAtPoint(Packed(101, 101));
    EXPECT_EQ(gSelectionFirst, expected);
    EXPECT_EQ(gSelectionLast, expected);
  }
  EXPECT_EQ(HitTestObject(Packed(325, 325)), 2);  // the bean's second point: its block marker
  EXPECT_EQ(gSelectionFirst, 9);
  EXPECT_EQ(HitTestObject(Packed(1, 1)), 1);  // the start jump at the origin
  EXPECT_EQ(gSelectionFirst, 1);
  EXPECT_EQ(HitTestObject(Packed(600, 50)), 0);
  EXPECT_EQ(gSelectionFirst, 0);
  gSelectionFirst = 99;  // a number the list does not hold: the search starts at the start jump
  SelectNextObjectAtPoint(Packed(101, 101));
  EXPECT_EQ(gSelectionFirst, 2);
}

TEST_F(HitTestTest, AShownColourGroupHidesTheObjectsSewnBeforeIt) {
  Add(OBJ_WALK, {{2000, 100}, {400, 400}});
  uint32_t second = Add(OBJ_WALK, {{400, 400}, {800, 400}});
  uint32_t third = Add(OBJ_WALK, {{400, 400}, {800, 400}});
  SetRecWord(gDesign, second, REC_COLOUR_CHANGE, 1);
  SetRecWord(gDesign, third, REC_COLOUR_CHANGE, 1);
  struct Case {
    int16_t group, selected, groupAfter;
  };
  const Case cases[] = {{0, 2, 0}, {2, 3, 2}, {3, 4, 3}, {4, 2, 0}};  // group 4 is not in the list
  for (const Case& c : cases) {
    gColourCounter = c.group;
    HitTestObject(Packed(100, 100));
    EXPECT_EQ(gSelectionFirst, c.selected) << c.group;
    EXPECT_EQ(gColourCounter, c.groupAfter) << c.group;
  }
}

TEST_F(HitTestTest, TheRectangleSelectsTheFirstRunOfObjectsWhollyInsideIt) {
  gView.drawingArea = ViewRect{0, 0, 700, 500};
  Add(OBJ_WALK, {{400, 400}, {800, 400}});       // 2: pixels (100, 100) to (200, 100)
  Add(OBJ_WALK, {{800, 400}, {800, 800}});       // 3
  Add(OBJ_WALK, {{800, 800}, {2000, 800}});      // 4: out to x 500
  Add(OBJ_WALK, {{400, 800}, {420, 820}});       // 5
  struct Case {
    const char* name;
    int16_t divisor;
    RECT rect;
    int16_t first, last;
  };
  const Case cases[] = {
      {"run of two", 4, {50, 50, 300, 300}, 2, 3},
      {"right edge outside", 4, {50, 50, 200, 300}, 5, 5},  // x 200 lies on the right edge: only 5 is inside
      {"corners swapped", 4, {300, 300, 50, 50}, 0, 0},
      {"with the start jump", 4, {0, 0, 210, 110}, 2, 2},
      {"50 %: shifted by half the area's middle", 8, {280, 150, 340, 260}, 2, 3},
      {"50 % without the shift", 8, {40, 40, 120, 120}, 0, 0},
  };
  for (const Case& c : cases) {
    gView.zoomDivisor = c.divisor;
    HitTestObjectRange(c.rect);
    EXPECT_EQ(gSelectionFirst, c.first) << c.name;
    EXPECT_EQ(gSelectionLast, c.last) << c.name;
  }
}

}  // namespace
