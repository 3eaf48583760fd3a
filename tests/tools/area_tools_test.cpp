// The area tools driven by injected input: fill and complex-fill outlines with their
// follow-ups only after a commit, the stitch-angle tool's drag and outline restart, the size
// warnings, circles of each kind, lace paths, holes, and a digitized design saved as DST and
// PES whose moves reproduce the view's stitch list.
#include <algorithm>
#include <cstring>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "files/export.h"
#include "files/files_globals.h"
#include "files/pes.h"
#include "tests/files/dst_decode.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"
#include "tests/tools/tool_fixture.h"
#include "tools/area_tools.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "tools/tools_globals.h"

namespace {

// Queues mouse, key and dialog input first and then runs an area tool on the test window, so the
// order of the queued messages is the whole script of a gesture. The tool takes its points from
// that queue and commits a record, which the tests read back from the design buffer through the
// last object. At the view's normal scale a pixel is four design units, so a click at (50, 50) is
// stored as (200, 200). Input that a tool leaves unread stays in the queue and reaches the next
// tool, which some tests use as proof and others have to clear. The last test chains the tools
// into one design, exports it and compares the decoded moves with the stitch list.
class AreaToolTest : public ToolTest {
 protected:
  // The framework calls just the most derived SetUp, so the base has to be called here, and first,
  // before the program's resources are registered.
  void SetUp() override {
    ToolTest::SetUp();
    RegisterProgramResources();
  }
  // Objects are numbered from 1 without gaps, the start jump included, so the number the next one
  // would get, less one, is the count.
  int Objects() { return NewObjectNumber() - 1; }
  void DigitizeAreaDesign();
};

// Digitizes a design with every area tool.
void AreaToolTest::DigitizeAreaDesign() {
  // The input of the fill and of its stitch-angle step is queued as one run. The first right click
  // ends the outline, the second the angle step. The outline spans x 20 to 120 and y 20 to 100, so
  // its centre is (70, 60) and the tip for angle 0 lies at the left middle, (20, 60).
  ClickAll({{20, 20}, {120, 20}, {120, 100}, {20, 100}});
  RightClick();
  Move(20, 60);
  Drag({{20, 60}, {70, 110}});  // the arrow's tip dragged below the centre
  RightClick();
  RunFillCommand(window_, nullptr);
  ClickAll({{150, 20}, {260, 20}, {260, 120}, {150, 120}});
  RightClick();
  // Ends the stitch-angle step that follows the complex fill; without a drag before it, the angle
  // stays as it was.
  RightClick();
  RunComplexFillCommand(window_, nullptr);
  // The hole has to come straight after the complex fill, because it is accepted behind a complex
  // fill or another hole alone. Its triangle lies inside the outline of x 150 to 260 and y 20 to
  // 120.
  ClickAll({{180, 50}, {220, 50}, {200, 90}});
  RightClick();
  CapturePolygonPoints(window_);
  for (int kind : {IDC_CIRCLE_FILL, IDC_CIRCLE_WALK, IDC_CIRCLE_COLUMN}) {
    // The difference of the ids shifts the click, so the circles do not all start at the same
    // height.
    Click(400, 100 + (kind - IDC_CIRCLE_FILL) * 10);
    RightClick();
    // The first right click ends the placing, this one the sizing. With no drag between them the
    // radius keeps its starting size.
    RightClick();
    // The dialog opens inside the tool's call, so its answers must be in place before the call.
    ScriptDialog("IDD_CIRCLESTITCH", {StepClick(kind), StepClick(IDOK)});
    RunCircleTool(window_, nullptr);
  }
  ClickAll({{20, 300}, {200, 320}, {400, 300}});
  RightClick();
  RunLaceTool(window_);
}

TEST_F(AreaToolTest, ThreeClicksAndTheRightButtonCommitAClosedFillAndTwoCommitNothing) {
  InjectMouse(window_, WM_LBUTTONUP, 10, 10);  // a release before any press enters nothing
  ClickAll({{50, 50}, {150, 50}, {100, 120}});
  RightClick();
  EXPECT_TRUE(RunFillTool(window_));
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_FILL);
  // Three clicks give four points, since the commit closes the outline by repeating the first one.
  EXPECT_EQ(LastPoints(), (Points{{200, 200}, {600, 200}, {400, 480}, {200, 200}}));
  EXPECT_EQ(gDesignModified, 1.0f);

  ClickAll({{50, 50}, {150, 50}, {100, 120}});
  RightClick();
  EXPECT_TRUE(RunComplexFillTool(window_));
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_COMPLEX_FILL);
  EXPECT_EQ(LastPoints().size(), 4u);

  // Two points: nothing, and the command runs no follow-up on the previous object.
  const int before = Objects();
  // The previous object's angle is noted because a follow-up run by mistake would act on that
  // object.
  const int16_t angle = RecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE);
  ClickAll({{50, 50}, {150, 50}});
  RightClick();
  Click(300, 300);  // would reach a stitch-angle tool if one ran
  RunFillCommand(window_, nullptr);
  EXPECT_EQ(Objects(), before);
  EXPECT_EQ(RecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE), angle);
  MSG m;
  // The press at (300, 300) is still queued, so nothing read input after the two-point outline was
  // dropped. PM_NOREMOVE just looks at it.
  EXPECT_TRUE(PeekMessage(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
}

// Backspace drops (90, 90) and the next click takes its place in the outline. One press of the
// right arrow is one pixel, four units here, so x goes from 400 to 404.
TEST_F(AreaToolTest, BackspaceRemovesTheLastPointAndArrowsNudgeIt) {
  ClickAll({{50, 50}, {150, 50}, {90, 90}});
  Key(VK_BACK);
  Click(100, 120);
  Key(VK_RIGHT);
  RightClick();
  RunFillTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{200, 200}, {600, 200}, {404, 480}, {200, 200}}));
}

// A square fill from (100, 100) to (500, 500) design units: centre (300, 300), pixel (75, 75).
uint32_t AddSquare(ToolTest*, uint16_t type, int angle, int pattern) {
  SetNewObjectDefaults(type);
  // The fifth point repeats the first, because a record built by hand gets no closing from a tool.
  const int pts[5][2] = {{100, 100}, {500, 100}, {500, 500}, {100, 500}, {100, 100}};
  for (int i = 0; i < 5; ++i) SetRecPoint(gNewObject, 0, i, pts[i][0], pts[i][1]);
  SetNewObjectWord(REC_FILL_ANGLE, angle);
  SetNewObjectWord(REC_PATTERN, pattern);
  // An EXPECT rather than an ASSERT, because a fatal assertion returns without a value and cannot
  // stand in a function that returns one.
  EXPECT_EQ(CommitNewObject(5), COMMIT_OK);
  // The stitch-angle tool works on the selected object, so the square is selected by its number,
  // while the callers get its offset to read the record.
  gSelectionFirst = RecNumber(gDesign, gLastObjectOffset);
  return gLastObjectOffset;
}

TEST_F(AreaToolTest, DraggingTheArrowTipSetsTheDirectionItShowsAndTheOutlineRestartsNearIt) {
  struct Case {
    POINT to;
    int angle;
    Points outline;
  };
  // Angles run from the left: tip left 0, below 90, right 180, above 270. The outline is rotated
  // to start at the corner nearest the tip, and of two equally near corners the earlier one wins.
  // With the tip at pixel (75, 125), design (300, 500), the corners (500, 500) and (100, 500) tie,
  // and the outline starts at (500, 500), point 2 of the square.
  const Case cases[] = {
      {{75, 125}, 90, {{500, 500}, {100, 500}, {100, 100}, {500, 100}, {500, 500}}},   // below the centre
      {{75, 25}, 270, {{100, 100}, {500, 100}, {500, 500}, {100, 500}, {100, 100}}},   // above: point 0 nearest
      {{125, 75}, 180, {{500, 100}, {500, 500}, {100, 500}, {100, 100}, {500, 100}}},  // right: the tip there
  };
  for (const Case& c : cases) {
    // A fresh design for each case, as the tool has already reordered the outline and dropped the
    // selection of the case before.
    Restart();
    uint32_t fill = AddSquare(this, OBJ_FILL, 0, 10);
    Move(25, 75);  // the tip of the arrow for angle 0: the left middle
    Drag({{25, 75}, {50, 90}, c.to});
    RightClick();
    RunStitchAngleTool(window_, nullptr);
    EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), c.angle) << c.to.x << "," << c.to.y;
    EXPECT_EQ(RecordPoints(fill), c.outline) << c.to.x << "," << c.to.y;
    // The tool drops the selection when it ends, so a second run needs a new one.
    EXPECT_EQ(gSelectionFirst, 0);
  }
}

TEST_F(AreaToolTest, WithoutADragTheAngleStaysAndCrossStitchTakesOnlyNinety) {
  // Angles that are no multiple of 90 are among these, so a tool that rounded or recomputed the
  // angle on the closing right click would show.
  for (int angle : {0, 30, 135, 300}) {
    Restart();
    uint32_t fill = AddSquare(this, OBJ_COMPLEX_FILL, angle, 10);
    InjectMouse(window_, WM_LBUTTONUP, 20, 20);  // a release before any press
    RightClick();
    RunStitchAngleTool(window_, nullptr);
    EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), angle);
  }
  Restart();
  uint32_t cross = AddSquare(this, OBJ_FILL, 0, 16);
  Move(25, 75);
  // Two drags in one run: the first passes through 90, which a cross stitch accepts, the second
  // ends at 180, which it refuses. The position at the closing right click decides, so the record
  // keeps 0 and a single alert appears.
  Drag({{25, 75}, {75, 125}});
  Drag({{75, 125}, {125, 75}});  // the tip is where it was released
  RightClick();
  RunStitchAngleTool(window_, nullptr);
  EXPECT_EQ(RecWord(gDesign, cross, REC_FILL_ANGLE), 0);
  EXPECT_EQ(ShownAlerts(), std::vector<int>{ALERT_CROSS_STITCH_HORIZONTAL});
  Restart();
  cross = AddSquare(this, OBJ_FILL, 0, 16);
  Move(25, 75);
  Drag({{25, 75}, {75, 125}});
  RightClick();
  RunStitchAngleTool(window_, nullptr);
  // The same drag to below the centre, this time left there, is stored without an alert being
  // needed to correct it.
  EXPECT_EQ(RecWord(gDesign, cross, REC_FILL_ANGLE), 90);
}

TEST_F(AreaToolTest, TheArrowOfAnOutlineAtNegativeCoordinatesIsFoundWhereItIsDrawn) {
  gView.scrollX = -200;  // design x = (pixel - 200) * 4
  SetNewObjectDefaults(OBJ_FILL);
  const int pts[5][2] = {{-700, 100}, {-300, 100}, {-300, 500}, {-700, 500}, {-700, 100}};
  for (int i = 0; i < 5; ++i) SetRecPoint(gNewObject, 0, i, pts[i][0], pts[i][1]);
  // Fatal here, since the next line reads the record through the last object's offset and would
  // select a wrong one after a failed commit.
  ASSERT_EQ(CommitNewObject(5), COMMIT_OK);
  gSelectionFirst = RecNumber(gDesign, gLastObjectOffset);
  // The tip at (-700, 300): pixel (25, 75); the centre (-500, 300): pixel (75, 75).
  Move(25, 75);
  // Released at pixel (75, 125), which is design (-500, 500): straight below the centre, hence 90.
  // A conversion that mishandled negative values would miss the tip at the press and leave the
  // angle at 0.
  Drag({{25, 75}, {75, 125}});
  RightClick();
  RunStitchAngleTool(window_, nullptr);
  EXPECT_EQ(RecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE), 90);
}

TEST_F(AreaToolTest, SmallOutlinesWarnAndStay) {
  struct Case {
    uint16_t type;
    int w, h;
    std::vector<int> alerts;
  };
  // One short side is not enough for a fill's warning: 102 by 500 passes while 102 by 102 does
  // not. A walk of 10 by 10 is no area and gets no alert, however small.
  const Case cases[] = {{OBJ_FILL, 102, 500, {}},
                        {OBJ_FILL, 102, 102, {ALERT_AREA_TOO_SMALL_FOR_FILL}},
                        {OBJ_COMPLEX_FILL, 20, 30, {ALERT_AREA_TOO_SMALL_FOR_FILL}},
                        {OBJ_HOLE, 50, 50, {ALERT_HOLE_TOO_SMALL}},
                        {OBJ_WALK, 10, 10, {}}};
  for (const Case& c : cases) {
    Restart();
    // The outline starts at (-50, -50), so its size has to come from the largest less the smallest
    // coordinate. A width of 102 runs from -50 to 52, and the right edge alone would give 52.
    Add(c.type, {{-50, -50}, {-50 + c.w, -50}, {-50 + c.w, -50 + c.h}, {-50, -50}});
    WarnIfFillTooSmall(window_, nullptr);
    EXPECT_EQ(ShownAlerts(), c.alerts) << c.type << " " << c.w << "x" << c.h;
    // The warning informs and leaves the object in the design.
    EXPECT_EQ(RecType(gDesign, FindLastObject()), c.type);
  }
}

// Runs the circle tool through its three stages, placing, sizing and the dialog that picks the
// stitch kind, so a test states just what differs.
class CircleToolTest : public AreaToolTest {
 protected:
  // Places the circle with its top at (200, 100) and drags its radius by `grow` pixels.
  bool Circle(int kind, bool ok, int grow) {
    Click(200, 100);
    RightClick();
    // The drag starts at the centre, (200, 200), 100 pixels below the top. The radius is the
    // distance from the top to where the drag ends, so grow -96 ends at (200, 104) and leaves 4
    // pixels.
    if (grow != 0) Drag({{200, 200}, {200, 200 + grow}});
    RightClick();
    std::vector<ScriptStep> steps;
    // Kind 0 clicks no choice, which leaves the dialog at its preset.
    if (kind != 0) steps.push_back(StepClick(kind));
    steps.push_back(StepClick(ok ? IDOK : IDCANCEL));
    ScriptDialog("IDD_CIRCLESTITCH", steps);
    return RunCircleTool(window_, nullptr);
  }
};

TEST_F(CircleToolTest, AFillCircleAtFullSizeIsARingOfEightyPointsFromTheTop) {
  ASSERT_TRUE(Circle(IDC_CIRCLE_FILL, true, 0));
  Points ring = LastPoints();
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_FILL);
  // Fatal, because front, back and the second point are read next.
  ASSERT_EQ(ring.size(), 80u);
  EXPECT_EQ(ring.front(), (std::pair<int, int>{800, 400}));
  EXPECT_EQ(ring.back(), ring.front());
  EXPECT_LT(ring[1].first, 800);  // it runs toward the left
  EXPECT_EQ(gToolRunning, 0);
}

TEST_F(CircleToolTest, WalksAndColumnsAreTenCurvedPointsAndCancelOrASmallCircleMakeNothing) {
  ASSERT_TRUE(Circle(IDC_CIRCLE_COLUMN, true, 0));
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_STIEL);
  EXPECT_EQ(RecUWord(gDesign, FindLastObject(), REC_CURVED), 1);
  EXPECT_EQ(LastPoints().size(), 10u);
  ASSERT_TRUE(Circle(0, true, 0));  // the walk is preset
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_WALK);
  // Counted after the two circles that succeed; the three attempts below must leave this number as
  // it is.
  const int objects = Objects();
  EXPECT_FALSE(Circle(IDC_CIRCLE_FILL, false, 0));
  EXPECT_FALSE(Circle(IDC_CIRCLE_WALK, true, -96));  // radius 4 pixels: 16 units
  // One alert after two failures: the cancelled dialog adds none, and the one shown belongs to the
  // small walk, which shares the column's limit.
  EXPECT_EQ(ShownAlerts(), std::vector<int>{ALERT_CIRCULAR_COLUMN_TOO_SMALL});
  EXPECT_FALSE(Circle(IDC_CIRCLE_FILL, true, -94));  // circumference of 37 pixels
  // Alerts add up over the test, so the newest is compared and not the whole list.
  EXPECT_EQ(ShownAlerts().back(), ALERT_CIRCULAR_FILL_TOO_SMALL);
  EXPECT_EQ(Objects(), objects);
}

TEST_F(CircleToolTest, AtAZoomWhereTheStepWouldBeZeroTheRingStillAdvances) {
  gView.zoomDivisor = 32;  // 16 / 32 is 0 in integers
  ASSERT_TRUE(Circle(IDC_CIRCLE_FILL, true, 0));
  // The lower bound catches a ring that stops after a few points, the upper one below a ring that
  // keeps adding points without getting round.
  EXPECT_GT(LastPoints().size(), 10u);
  EXPECT_LE(LastPoints().size(), 202u);
}

TEST_F(AreaToolTest, LacePathsAreEnteredAsStielsAndF7HandsOverThroughTheLaceCommand) {
  ClickAll({{20, 20}, {60, 20}, {100, 40}});
  // F7 commits the three points as a lace, turns the curve mode on and posts the lace command for
  // the curved twin.
  Key(VK_F7);
  RunLaceTool(window_);
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_LACE);
  EXPECT_EQ(LastPoints(), (Points{{80, 80}, {240, 80}, {400, 160}}));
  EXPECT_EQ(gStitchParams.curveMode, 1);
  MSG m;
  // Removed, not just looked at, because the test calls the curved tool itself and the posted
  // command must not start it again.
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(TOOL_LACE));
  // One click is enough: the path starts at the last lace's end, (400, 160), so the lace has two
  // points.
  ClickAll({{150, 80}});
  RightClick();
  RunCurvedLaceTool(window_);  // continues from the lace just made
  EXPECT_EQ(LastPoints(), (Points{{400, 160}, {600, 320}}));
  EXPECT_EQ(RecUWord(gDesign, FindLastObject(), REC_CURVED), 1);
}

TEST_F(AreaToolTest, AHoleFollowsOnlyAComplexFillOrAHole) {
  Add(OBJ_WALK, {{0, 0}, {100, 0}});
  ClickAll({{10, 10}, {20, 10}, {15, 20}});
  RightClick();
  CapturePolygonPoints(window_);
  // The hole was refused after a walk, so the walk is still the last object.
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_WALK);
  Add(OBJ_COMPLEX_FILL, {{0, 0}, {800, 0}, {800, 800}, {0, 800}, {0, 0}});
  PumpUntilIdle();  // the clicks the refused tool left
  ClickAll({{50, 50}, {100, 50}, {75, 100}});
  RightClick();
  CapturePolygonPoints(window_);
  EXPECT_EQ(RecType(gDesign, FindLastObject()), OBJ_HOLE);
  EXPECT_EQ(LastPoints(), (Points{{200, 200}, {400, 200}, {300, 400}, {200, 200}}));
}

TEST_F(AreaToolTest, TheDigitizedDesignSavesAsDstAndPesWhoseMovesReproduceTheViewsStitches) {
  DigitizeAreaDesign();
  std::vector<uint16_t> types;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) types.push_back(RecType(gDesign, rec));
  // The start jump comes first, then one object for each tool in the order of the calls. The three
  // circles appear as fill, walk and column (OBJ_STIEL).
  EXPECT_EQ(types, (std::vector<uint16_t>{OBJ_JUMP, OBJ_FILL, OBJ_COMPLEX_FILL, OBJ_HOLE, OBJ_FILL, OBJ_WALK,
                                          OBJ_STIEL, OBJ_LACE}));
  EXPECT_EQ(RecWord(gDesign, ListNext(gDesign, gDesignSize, 0), REC_FILL_ANGLE), 90);
  RegenerateStitchList();
  ASSERT_GT(gStitchCount, 100u);
  // Kept as a copy, because an export may change the global stitch list it works from.
  const std::vector<StitchPoint> view(gStitchList, gStitchList + gStitchCount);

  ASSERT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
  std::vector<FileMove> dst;
  for (const DstMove& m : DecodeDstFile()) dst.push_back(FileMove{m.dx, m.dy, m.flag});
  // Leading jumps of no length move nothing and have no entry in the list, so the comparison
  // starts behind them. It then advances r past the moves it matched, which leaves r at the end
  // code.
  size_t r = 0;
  while (r < dst.size() && dst[r] == (FileMove{0, 0, STITCH_JUMP})) ++r;
  ExpectMovesReproduceList(dst, r, DST_MAX_MOVE, false, gStitchCount);
  ASSERT_LT(r, dst.size());
  EXPECT_EQ(dst[r].flag, STITCH_END);

  // Puts the view's list back, so the second export starts from the same stitches as the first.
  std::copy(view.begin(), view.end(), gStitchList);
  gStitchCount = static_cast<uint32_t>(view.size());
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  // Save tidies the list (stitches too short to sew merged away): what is written is the
  // view's points in their order.
  size_t v = 0;
  // Both indexes just go forward, so this checks that the list is a subsequence of the view's
  // points: entries may be missing, but none may be new or out of order. Markers carry no position
  // and are skipped.
  for (uint32_t i = 1; i < gStitchCount; ++i) {
    if (IsStitchMarker(gStitchList[i].x)) continue;
    while (v < view.size() && (view[v].x != gStitchList[i].x || view[v].y != gStitchList[i].y)) ++v;
    ASSERT_LT(v, view.size()) << "entry " << i;
  }
  // The file's header holds the offset of its PEC section at byte 8; the stitch codes start a
  // fixed distance into that section.
  std::vector<FileMove> pec = DecodePecCodes(GetU32(gStitchFileBuffer, 8) + PEC_CODES_START, gRecordCount);
  // Block marks are no moves and would put the comparison out of step.
  std::erase_if(pec, [](const FileMove& m) { return m.flag == DECODED_BLOCK_MARK; });
  // Finds the first real stitch. Jump marks start at entry 1 if there are any; without them entry
  // 0 is the start.
  uint32_t first = 1;
  while (gStitchList[first].x == MARK_JUMP) ++first;
  if (first == 1) first = 0;
  // The codes begin at the corner of the extents with y counted the other way. A first stitch 20
  // right of and 30 below the corner gives (20, -30).
  const int cornerX = gStitchList[first].x - gStitchExtents.minX, cornerY = gStitchExtents.minY - gStitchList[first].y;
  r = 0;
  // Adds up the moves that lead from the corner to the first stitch, so r ends at the first move
  // that belongs to the list.
  for (int x = 0, y = 0; r < pec.size() && (x != cornerX || y != cornerY); ++r) x += pec[r].dx, y += pec[r].dy;
  std::vector<StitchPoint> tail(gStitchList + first, gStitchList + gStitchCount);
  // The comparison reads the global list from its beginning, so the stitches are moved to the
  // front, by way of a copy since source and target overlap.
  for (size_t i = 0; i < tail.size(); ++i) gStitchList[i] = tail[i];
  ExpectMovesReproduceList(pec, r, PEC_MAX_MOVE, false, static_cast<uint32_t>(tail.size()));
  ASSERT_LT(r, pec.size());
  EXPECT_EQ(pec[r].flag, STITCH_END);
}

}  // namespace
