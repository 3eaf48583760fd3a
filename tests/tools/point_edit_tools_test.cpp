// The point and stitch editing tools driven by injected input at 100 % (a pixel is 4 units):
// dragging and nudging points with the closing rules, moving a stitch, deleting points and
// pairs, splitting objects, the selected-object lookup and New design's clean-up.
#include "design/object_list.h"
#include "design/undo.h"
#include "tests/tools/tool_fixture.h"
#include "tools/delete_point_tool.h"
#include "tools/move_stitch_tool.h"
#include "tools/new_design_cleanup.h"
#include "tools/point_edit_tool.h"
#include "tools/split_tools.h"
#include "tools/tools_globals.h"

namespace {

class PointEditTest : public ToolTest {
 protected:
  void SelectObject(int number) {
    gSelectionFirst = static_cast<int16_t>(number);
    gSelectionLast = 0;
  }
  // A press on the point at pixel `at`, dragged to `to` (caught by a hover first).
  void DragPoint(POINT at, POINT to) {
    Move(at.x, at.y);
    Drag({at, to});
  }
};

TEST_F(PointEditTest, APointIsDraggedNudgedAndSteppedThroughAndTheSelectionStays) {
  Add(OBJ_WALK, {{400, 400}, {800, 400}, {1200, 400}});  // pixels (100, 100) (200, 100) (300, 100)
  SelectObject(2);
  DragPoint({200, 100}, {210, 120});
  Key(VK_RIGHT);            // the dragged point one zoom step right
  Key(VK_F1);               // the next point ...
  Key(VK_F1);               // ... which is the last: F1 stops there
  Key(VK_DOWN);
  Key(VK_F2);
  Key(VK_F2);
  Key(VK_F2);               // back to the first, where F2 stops
  Key(VK_LEFT);
  RightClick();
  RunPointEditTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), (Points{{396, 400}, {844, 480}, {1200, 404}}));
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(gDesignModified, 1.0f);
  EXPECT_EQ(CurrentCursorId(), IDC_ARROW);
  // Object 2 takes the start jump's end along with its first point.
  EXPECT_EQ(RecordPoints(0)[1], (std::pair<int, int>{396, 400}));

  // Without a caught point a press does nothing, and the keys but F1 do nothing.
  Drag({{50, 50}, {60, 60}});
  Key(VK_LEFT);
  RightClick();
  RunPointEditTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), (Points{{396, 400}, {844, 480}, {1200, 404}}));
}

TEST_F(PointEditTest, OutlinesCloseByTheirTypeWhenTheEditorEnds) {
  struct Case {
    uint16_t type;
    UINT rightKeys;
    Points expected;
  };
  const Case cases[] = {
      // The first point dragged: a fill puts it back onto its last point.
      {OBJ_FILL, 0, {{400, 800}, {800, 400}, {400, 800}}},
      // A stiel closes (last := first) only with Shift held on the right click.
      {OBJ_STIEL, MK_SHIFT, {{440, 440}, {800, 400}, {440, 440}}},
      {OBJ_STIEL, 0, {{440, 440}, {800, 400}, {400, 800}}},
      // A paired object has no closing rule.
      {OBJ_SATIN, MK_SHIFT, {{440, 440}, {800, 400}, {400, 800}, {800, 800}}},
  };
  for (const Case& c : cases) {
    Restart();
    Add(OBJ_WALK, {{0, 0}, {40, 40}});
    if (c.type == OBJ_SATIN)
      Add(c.type, {{400, 400}, {800, 400}, {400, 800}, {800, 800}});
    else
      Add(c.type, {{400, 400}, {800, 400}, {400, 800}});
    SelectObject(3);
    DragPoint({100, 100}, {110, 110});
    RightClick(c.rightKeys);
    RunPointEditTool(window_);
    EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), c.expected) << c.type << " " << c.rightKeys;
    EXPECT_EQ(RecordPoints(0)[1], (std::pair<int, int>{0, 0})) << "only object 2 moves the start jump";
  }
}

TEST_F(PointEditTest, TheDeleteToolRemovesPairsOfPairedAndPointsOfSingleLineObjectsDownToTheirMinimum) {
  Add(OBJ_SATIN, {{400, 400}, {800, 400}, {400, 600}, {800, 600}, {400, 800}, {800, 800}});
  SelectObject(2);
  Click(200, 150);  // point 4 (index 3): the pair of points 3 and 4 goes
  Click(200, 200);  // 4 points left: refused
  Click(100, 100);
  RightClick();
  RunDeletePointTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), (Points{{400, 400}, {800, 400}, {400, 800}, {800, 800}}));
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(gSelectionLast, 2);

  Add(OBJ_WALK, {{400, 1200}, {800, 1200}, {1200, 1200}});
  SelectObject(3);
  Click(200, 300);
  Click(100, 300);  // two points left: refused
  RightClick();
  RunDeletePointTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), (Points{{400, 1200}, {1200, 1200}}));

  // A jump is not edited; a right click with nothing deleted leaves nothing selected.
  Add(OBJ_JUMP, {{0, 0}, {400, 1600}});
  SelectObject(4);
  Click(100, 400);
  RightClick();
  RunDeletePointTool(window_);
  EXPECT_EQ(RecPointCount(gDesign, FindObjectByNumber(4)), 2);
  EXPECT_EQ(gSelectionFirst, 0);
}

TEST_F(PointEditTest, TheLookupFallsBackToObjectTwoAndGivesUpWithoutIt) {
  // Only the start jump: the tool returns at once with nothing selected.
  gSelectionFirst = 5;
  RunDeletePointTool(window_);
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(RecPointCount(gDesign, 0), 2);

  Add(OBJ_WALK, {{400, 400}, {800, 400}, {1200, 400}});
  gSelectionFirst = 9;  // not in the list: object 2 is edited
  Click(200, 100);
  RightClick();
  RunDeletePointTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), (Points{{400, 400}, {1200, 400}}));
  EXPECT_EQ(gSelectionFirst, 2);
}

TEST_F(PointEditTest, SplittingAWalkAndASatinSharesTheSplitPointOrPairAndRenumbersTheRest) {
  Points walk;
  for (int i = 0; i < 10; ++i) walk.emplace_back(400 + 400 * i, 400);
  SetNewObjectDefaults(OBJ_WALK);
  for (int i = 0; i < 10; ++i) SetRecPoint(gNewObject, 0, i, walk[i].first, walk[i].second);
  SetNewObjectWord(REC_PARAM36, 11);
  SetNewObjectWord(REC_PARAM40, 13);
  ASSERT_EQ(CommitNewObject(10), COMMIT_OK);
  Add(OBJ_WALK, {{0, 0}, {40, 40}});  // object 3, renumbered 4
  SetNewObjectWord(REC_PARAM36, 99);  // what the template held before: not copied
  SelectObject(2);
  Click(400, 100);  // the fourth point
  RunSplitTool(window_);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), Points(walk.begin(), walk.begin() + 4));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), Points(walk.begin() + 3, walk.end()));
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_PARAM36), 11);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_PARAM40), 13);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(4)), (Points{{0, 0}, {40, 40}}));
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(gSelectionLast, 2);

  // A satin of 12 points split at point 6 is cut at the start of its pair (index 4).
  Restart();
  Points satin;
  for (int i = 0; i < 6; ++i) {
    satin.emplace_back(400, 400 + 200 * i);
    satin.emplace_back(800, 400 + 200 * i);
  }
  SetNewObjectDefaults(OBJ_SATIN);
  for (int i = 0; i < 12; ++i) SetRecPoint(gNewObject, 0, i, satin[i].first, satin[i].second);
  ASSERT_EQ(CommitNewObject(12), COMMIT_OK);
  SelectObject(2);
  Click(200, 200);  // point 6 (index 5) at (800, 800)
  RunSplitPairedTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), Points(satin.begin(), satin.begin() + 6));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), Points(satin.begin() + 4, satin.end()));
}

TEST_F(PointEditTest, ASplitThatWouldLeaveAOnePointPieceIsRefused) {
  Add(OBJ_WALK, {{400, 400}, {800, 400}, {1200, 400}});
  for (POINT p : {POINT{100, 100}, POINT{300, 100}}) {  // the first and the last point
    SelectObject(2);
    Click(p.x, p.y);
    RightClick();
    RunSplitTool(window_);
    EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2})) << p.x;
    EXPECT_EQ(RecPointCount(gDesign, FindObjectByNumber(2)), 3) << p.x;
    EXPECT_EQ(gSelectionFirst, 0) << p.x;
  }
}

TEST_F(PointEditTest, AMovedStitchFollowsTheMouseAndTheLastEntryDrawsNoLinePastTheCount) {
  gStitchCount = 3;
  gStitchList[0] = {400, 400};
  gStitchList[1] = {800, 400};
  gStitchList[2] = {1200, 400};
  gStitchList[3] = {2000, 1600};  // past the count: pixel (500, 400)
  PaintBackground();
  const Capture before = CaptureSurface(window_);
  Move(200, 100);
  Drag({{200, 100}, {220, 140}});
  Move(300, 100);
  Drag({{300, 100}, {320, 200}});
  RightClick();
  RunMoveStitchTool(window_);
  EXPECT_EQ(gStitchList[1].x, 880);
  EXPECT_EQ(gStitchList[1].y, 560);
  EXPECT_EQ(gStitchList[2].x, 1280);
  EXPECT_EQ(gStitchList[2].y, 800);
  EXPECT_EQ(gSelectionFirst, 0);
  const Capture after = CaptureSurface(window_);
  // Halfway from the last entry towards the one past the count nothing was drawn.
  EXPECT_EQ(after.At(410, 300), before.At(410, 300));
  EXPECT_NE(after.At(270, 170), before.At(270, 170));  // the line from entry 1 to entry 2 stays
}

TEST_F(PointEditTest, NewDesignsCleanUpFreesEveryUndoAndRedoSnapshot) {
  MarkDesignModified();
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  MarkDesignModified();
  Add(OBJ_WALK, {{40, 40}, {80, 80}});
  UndoDesign();
  ASSERT_NE(gUndoSnapshots[0][0].bytes, nullptr);
  ASSERT_NE(gRedoSnapshots[0][0].bytes, nullptr);
  CleanUpAfterNewDesign();
  for (int layer = 0; layer < LAYER_BUFFER_COUNT; ++layer) {
    for (const DesignSnapshot& s : gUndoSnapshots[layer]) EXPECT_EQ(s.bytes, nullptr);
    for (const DesignSnapshot& s : gRedoSnapshots[layer]) EXPECT_EQ(s.bytes, nullptr);
  }
}

}  // namespace
