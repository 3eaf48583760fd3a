// The path tools driven by injected mouse and key input: points in design units, the first
// point by each tool's rule, Shift with the right button, F7 between the two walk tools,
// insert mode, the point limit, a layer without room and the quit message.
#include <cstring>

#include "design/object_list.h"
#include "design/undo.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tests/tools/tool_fixture.h"
#include "tools/column_tools.h"
#include "tools/path_tools.h"
#include "tools/ruler.h"
#include "tools/tools_globals.h"

namespace {

class PathToolTest : public ToolTest {};

TEST_F(PathToolTest, TheWalkRunsOnFromThePreviousEndWithAPointAtEachRelease) {
  Add(OBJ_WALK, {{0, 0}, {400, 200}});
  Click(150, 100);
  Click(200, 150);
  RightClick();
  RunWalkTool(window_);
  uint32_t walk = FindLastObject();
  EXPECT_EQ(RecNumber(gDesign, walk), 3);
  EXPECT_EQ(RecType(gDesign, walk), OBJ_WALK);
  EXPECT_EQ(RecWord(gDesign, walk, REC_STITCH_LENGTH), static_cast<int16_t>(gStitchParams.walkLength));
  EXPECT_EQ(RecordPoints(walk), (Points{{400, 200}, {600, 400}, {800, 600}}));
  EXPECT_EQ(gToolRunning, 0);
  EXPECT_EQ(gDesignModified, 1.0f);
  EXPECT_EQ(CurrentCursorId(), IDC_ARROW);
  EXPECT_EQ(CursorShowCount(), 0);
}

TEST_F(PathToolTest, OnADesignWithOnlyTheStartJumpTheFirstReleaseIsPointZero) {
  struct Case {
    const char* tool;
    void (*run)(HWND);
    uint16_t type;
  };
  const Case cases[] = {{"walk", RunWalkTool, OBJ_WALK}, {"bean", RunBeanTool, OBJ_BEAN},
                        {"curved walk", RunCurvedWalkTool, OBJ_WALK}};
  for (const Case& c : cases) {
    Restart();
    Drag({{50, 50}, {70, 60}, {100, 80}});  // the press position is not stored
    Click(120, 90);
    RightClick();
    c.run(window_);
    EXPECT_EQ(RecType(gDesign, FindLastObject()), c.type) << c.tool;
    EXPECT_EQ(LastPoints(), (Points{{400, 320}, {480, 360}})) << c.tool;
    // The start jump now leads to the first point of the first object.
    EXPECT_EQ(RecordPoints(0)[1], (std::pair<int, int>{400, 320})) << c.tool;
  }
}

TEST_F(PathToolTest, JumpAndTrimMakeOneSegmentAndEndAtTheFirstRelease) {
  struct Case {
    const char* tool;
    void (*run)(HWND);
    uint16_t type;
  };
  const Case cases[] = {{"jump", RunJumpTool, OBJ_JUMP}, {"trim", RunTrimTool, OBJ_JUMP_TRIM}};
  for (const Case& c : cases) {
    Restart();
    Add(OBJ_WALK, {{0, 0}, {100, 100}});
    Drag({{30, 30}, {40, 35}, {60, 50}});
    Click(300, 300);  // after the tool: left in the queue
    c.run(window_);
    EXPECT_EQ(RecType(gDesign, FindLastObject()), c.type) << c.tool;
    EXPECT_EQ(LastPoints(), (Points{{100, 100}, {240, 200}})) << c.tool;
    MSG m;
    EXPECT_TRUE(PeekMessage(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE)) << c.tool;

    // A right click before the release ends it without an object; so does a design with only
    // the start jump, where the press and the release give only point 0.
    Restart();
    Add(OBJ_WALK, {{0, 0}, {100, 100}});
    RightClick();
    c.run(window_);
    EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2})) << c.tool;
    Restart();
    Drag({{30, 30}, {60, 50}});
    c.run(window_);
    EXPECT_EQ(ListNumbers(), (std::vector<int>{1})) << c.tool;
  }
}

TEST_F(PathToolTest, ShiftWithTheRightButtonRunsTheWalkBackToItsFirstPoint) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  Click(20, 10);
  Click(30, 40);
  Click(50, 20);
  RightClick(MK_SHIFT);
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {80, 40}, {120, 160}, {200, 80}, {120, 160}, {80, 40}, {40, 40}}));

  // The bean has no such rule.
  Click(60, 60);
  RightClick(MK_SHIFT);
  RunBeanTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {240, 240}}));
  EXPECT_EQ(RecWord(gDesign, FindLastObject(), REC_STITCH_LENGTH), static_cast<int16_t>(gStitchParams.beanLength));
}

TEST_F(PathToolTest, TheStraightWalkStartsAfterTheHolesOfAComplexFillTheCurvedWalkAfterTheLastRecord) {
  Add(OBJ_COMPLEX_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}});
  Add(OBJ_HOLE, {{100, 100}, {200, 100}, {200, 200}, {100, 100}});
  Add(OBJ_HOLE, {{240, 240}, {280, 240}, {280, 280}, {240, 240}});
  Click(100, 50);
  RightClick();
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{0, 0}, {400, 200}}));

  Restart();
  Add(OBJ_COMPLEX_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}});
  Add(OBJ_HOLE, {{100, 100}, {200, 100}, {200, 200}, {120, 120}});
  Click(100, 50);
  RightClick();
  RunCurvedWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{120, 120}, {400, 200}}));
  EXPECT_EQ(RecWord(gDesign, FindLastObject(), REC_CURVED), 1);

  // After a plain fill the curved walk starts at its first release.
  Restart();
  Add(OBJ_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}});
  Click(100, 50);
  Click(150, 50);
  RightClick();
  RunCurvedWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{400, 200}, {600, 200}}));
}

TEST_F(PathToolTest, F7HandsTheWalkToTheCurvedWalkWhichContinuesFromItsEnd) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  Key(VK_F7);  // one point: refused
  Click(50, 50);
  Key(VK_F7);
  Click(100, 60);
  Click(150, 50);
  Key(VK_F7);
  Click(200, 100);
  RightClick();
  RunWalkTool(window_);
  EXPECT_EQ(SimpleBeeps(), 1);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {200, 200}}));
  EXPECT_EQ(gStitchParams.curveMode, 1);
  EXPECT_EQ(gCurveHandOver, 1);

  EXPECT_EQ(RunPostedTool(), TOOL_WALK);  // the curved walk, from the committed walk's end
  uint32_t curved = FindLastObject();
  EXPECT_EQ(RecordPoints(curved), (Points{{200, 200}, {400, 240}, {600, 200}}));
  EXPECT_EQ(RecWord(gDesign, curved, REC_CURVED), 1);
  EXPECT_EQ(gStitchParams.curveMode, 0);

  EXPECT_EQ(RunPostedTool(), TOOL_WALK);  // and back to the straight walk
  EXPECT_EQ(LastPoints(), (Points{{600, 200}, {800, 400}}));
  EXPECT_EQ(RecWord(gDesign, FindLastObject(), REC_CURVED), 0);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(PathToolTest, BackspaceAndTheArrowsEditTheLastPointButNeverThePointTheWalkRunsOnFrom) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  Key(VK_BACK);  // only the start point: nothing happens
  Key(VK_LEFT);
  Click(50, 50);
  Click(100, 50);
  Key(VK_BACK);
  Key(VK_DELETE);
  Key(VK_DELETE);
  Click(60, 70);
  Key(VK_RIGHT);
  Key(VK_RIGHT);
  Key(VK_UP);
  RightClick();
  RunBeanTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {248, 276}}));
}

TEST_F(PathToolTest, ARightClickWhileTheButtonIsHeldEndsWithoutTheDraggedPoint) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  Click(50, 50);
  InjectMouse(window_, WM_LBUTTONDOWN, 80, 80, MK_LBUTTON);
  Move(90, 90, MK_LBUTTON);
  InjectMouse(window_, WM_RBUTTONDOWN, 90, 90, MK_LBUTTON | MK_RBUTTON);
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {200, 200}}));
}

TEST_F(PathToolTest, InInsertModeTheWalkStartsAtTheInsertAnchorAndGoesAfterIt) {
  uint32_t a = Add(OBJ_WALK, {{0, 0}, {40, 40}});
  uint32_t b = Add(OBJ_WALK, {{400, 400}, {800, 800}});
  gInsertAfterOffset = gInsertAnchorOffset = a;
  gInsertNextOffset = b;
  gInsertMode = 1;
  SetNewObjectNumber(3);
  Click(50, 50);
  RightClick();
  RunWalkTool(window_);
  uint32_t inserted = RecNext(gDesign, a);
  EXPECT_EQ(RecordPoints(inserted), (Points{{40, 40}, {200, 200}}));
  EXPECT_EQ(RecNext(gDesign, inserted), b);

  // The next tool continues from the object just inserted.
  Click(60, 50);
  RightClick();
  RunWalkTool(window_);
  uint32_t second = RecNext(gDesign, inserted);
  EXPECT_EQ(RecordPoints(second), (Points{{200, 200}, {240, 200}}));
  EXPECT_EQ(RecNext(gDesign, second), b);
}

TEST_F(PathToolTest, MousePositionsBecomeDesignUnitsThroughScrollAndZoom) {
  struct Case {
    int16_t divisor, multiplier, scrollX, scrollY;
    std::pair<int, int> point;
  };
  const Case cases[] = {
      {4, 1, 0, 0, {404, 220}},        // 100 %
      {4, 1, 30, -10, {524, 180}},     // scrolled
      {8, 1, 0, 0, {808, 440}},        // 50 %, before the centring offset of that view
      {1, 2, 0, 0, {50, 27}},          // 400 % at multiplier 2: (101, 55) / 2, truncated
      {1, 4, 7, 3, {27, 14}},          // (101 + 7) / 4, (55 + 3) / 4
  };
  for (const Case& c : cases) {
    Restart();
    gView.zoomDivisor = c.divisor;
    gView.zoomMultiplier = c.multiplier;
    gView.scrollX = c.scrollX;
    gView.scrollY = c.scrollY;
    Click(101, 55);
    Click(101, 55);
    RightClick();
    RunWalkTool(window_);
    int ox, oy;
    CentringOffset(&ox, &oy);  // the click lands where the 50 % paint shows the point
    std::pair<int, int> expected{c.point.first - ox * c.divisor, c.point.second - oy * c.divisor};
    EXPECT_EQ(LastPoints(), (Points{expected, expected})) << c.divisor << " " << c.multiplier;
    if (c.divisor == 8) {  // and is shown again at the pixel clicked
      EXPECT_EQ(DesignToClientX(expected.first), 101);
      EXPECT_EQ(DesignToClientY(expected.second), 55);
    }
  }
}

TEST_F(PathToolTest, AWalkThatWouldNotFitTheLayerIsReportedAndNothingIsLinked) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  const uint32_t free = gFreeOffset;
  gFreeOffset = DESIGN_BUFFER_SIZE - RecordBytes(2) + 4;  // one point short of room
  Click(50, 50);
  RightClick();
  RunWalkTool(window_);
  EXPECT_EQ(ShownAlerts(), (std::vector<int>{ALERT_OBJECT_NO_ROOM}));
  EXPECT_EQ(RecNext(gDesign, FindLastObject()), 0u);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2}));

  // F7 in the same state: the alert, and no hand-over.
  Click(50, 50);
  Key(VK_F7);
  RunWalkTool(window_);
  EXPECT_EQ(ShownAlerts(), (std::vector<int>{ALERT_OBJECT_NO_ROOM, ALERT_OBJECT_NO_ROOM}));
  EXPECT_EQ(RunPostedTool(), 0);
  EXPECT_EQ(gCurveHandOver, 0);
  gFreeOffset = free;
}

TEST_F(PathToolTest, AQuitMessageEndsTheToolWithItsObjectAndStillEndsTheProgram) {
  struct Case {
    const char* tool;
    void (*run)(HWND);
    size_t points;  // of the last object afterwards
  };
  const Case cases[] = {{"walk", RunWalkTool, 5},
                        {"satin", [](HWND w) { RunSatinTool(w, OBJ_SATIN); }, 4},
                        {"ruler", RunRulerTool, 2}};  // measures only: the first walk stays last
  for (const Case& c : cases) {
    Restart();
    Add(OBJ_WALK, {{0, 0}, {40, 40}});
    ClickAll({{50, 50}, {50, 70}, {80, 50}, {80, 70}});
    InjectMouse(window_, WM_LBUTTONDOWN, 90, 90, MK_LBUTTON);  // held when the quit arrives
    MSG m;
    PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);  // the input reaches the queue first
    PostQuitMessage(5);
    c.run(window_);
    EXPECT_EQ(LastPoints().size(), c.points) << c.tool;
    EXPECT_EQ(CurrentCursorId(), c.run == RunRulerTool ? 0 : IDC_ARROW) << c.tool;
    EXPECT_FALSE(GetMessage(&m, nullptr, 0, 0)) << c.tool;
    EXPECT_EQ(m.wParam, 5u) << c.tool;
  }
}

TEST_F(PathToolTest, AWalkEndsWithTheMostPointsTheTemplateHoldsAndSaysSo) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  for (int i = 1; i < NEW_OBJECT_MAX_POINTS; ++i) Click(10 + i % 600, 10 + i / 600);
  Click(650, 400);  // one too many: left for whatever runs next
  RunWalkTool(window_);
  Points points = LastPoints();
  ASSERT_EQ(points.size(), static_cast<size_t>(NEW_OBJECT_MAX_POINTS));
  EXPECT_EQ(points.back(), (std::pair<int, int>{4 * (10 + 1117 % 600), 4 * (10 + 1117 / 600)}));
  EXPECT_EQ(ShownAlerts(), (std::vector<int>{ALERT_OBJECT_POINT_LIMIT}));
  EXPECT_EQ(gToolRunning, 0);
  MSG m;
  EXPECT_TRUE(PeekMessage(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));

  // A walk too long to run back to its start is kept as entered, and the alert says so.
  Restart();
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  const int half = (NEW_OBJECT_MAX_POINTS + 1) / 2;  // 559 points run back to 1117
  for (int i = 1; i < half + 1; ++i) Click(10 + i % 600, 10);
  RightClick(MK_SHIFT);
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints().size(), static_cast<size_t>(half + 1));
  EXPECT_EQ(ShownAlerts(), (std::vector<int>{ALERT_OBJECT_POINT_LIMIT}));

  Restart();
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  for (int i = 1; i < half; ++i) Click(10 + i % 600, 10);
  RightClick(MK_SHIFT);
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints().size(), static_cast<size_t>(2 * half - 1));
  EXPECT_TRUE(ShownAlerts().empty());
}

}  // namespace
