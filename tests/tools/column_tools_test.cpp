// The column-object tools driven by injected input: pairs across the column and their commit
// rule, F7 between the straight and the curved twin with the shared rung, the feather keys,
// the Shift underlay rule, the radial's refusals, the stiel's closing and continuation.
#include "design/object_list.h"
#include "tests/tools/tool_fixture.h"
#include "tools/column_tools.h"
#include "tools/tools_globals.h"

namespace {

// Queues clicks and keys, runs a column tool and reads the committed record back, with a pixel
// worth four design units. The satin and radial tools take points alternately from the left and
// the right side, so a complete object has an even number of points, while a stiel takes a single
// path. F7 commits what has been entered and posts a command, and the clicks queued after it wait
// for the tool which that command starts. The curve mode in the stitch parameters and the
// hand-over flag carry the state between the two runs, so the posted command has to be run before
// the later objects are checked.
class ColumnToolTest : public ToolTest {};

TEST_F(ColumnToolTest, TheSatinCommitsItsCompletePairsOnly) {
  struct Case {
    std::initializer_list<POINT> clicks;
    Points committed;  // empty: nothing committed
  };
  // At least two complete pairs are needed. Three clicks hold one pair and a single left point, so
  // nothing is committed, while five commit the first four.
  const Case cases[] = {
      {{{10, 10}, {10, 30}, {40, 12}, {40, 32}}, {{40, 40}, {40, 120}, {160, 48}, {160, 128}}},
      {{{10, 10}, {10, 30}, {40, 12}}, {}},
      {{{10, 10}, {10, 30}}, {}},
      // A left point without its partner is left out.
      {{{10, 10}, {10, 30}, {40, 12}, {40, 32}, {70, 10}}, {{40, 40}, {40, 120}, {160, 48}, {160, 128}}},
  };
  for (const Case& c : cases) {
    Restart();
    // A known object of another type, so a refused satin shows as the walk still being last.
    Add(OBJ_WALK, {{0, 0}, {40, 40}});
    ClickAll(c.clicks);
    RightClick();
    RunSatinTool(window_, OBJ_SATIN);
    uint32_t last = FindLastObject();
    if (c.committed.empty()) {
      EXPECT_EQ(RecType(gDesign, last), OBJ_WALK) << c.clicks.size();
      continue;
    }
    EXPECT_EQ(RecType(gDesign, last), OBJ_SATIN);
    EXPECT_EQ(RecordPoints(last), c.committed) << c.clicks.size();
    // The record holds signed words, hence the casts. Density and feather are taken from the
    // global settings when the satin is committed.
    EXPECT_EQ(RecWord(gDesign, last, REC_DENSITY), static_cast<int16_t>(gStitchParams.satinDensity));
    EXPECT_EQ(RecWord(gDesign, last, REC_PARAM32), static_cast<int16_t>(gFeatherInside));
    EXPECT_EQ(RecWord(gDesign, last, REC_CURVED), 0);
  }
}

TEST_F(ColumnToolTest, F7SwitchesTheSatinBetweenStraightAndCurvedAtAPairSharingTheRung) {
  ClickAll({{10, 10}, {10, 30}, {40, 12}, {40, 32}, {70, 10}});
  Key(VK_F7);  // five points: refused, the tool goes on
  ClickAll({{70, 30}});
  Key(VK_F7);
  // These clicks are queued now but read later, by the tool that the F7 before them posts.
  ClickAll({{100, 14}, {100, 34}});  // the curved twin
  Key(VK_F7);
  ClickAll({{130, 10}, {130, 30}});  // straight again
  RightClick();
  RunSatinTool(window_, OBJ_SATIN);
  // One beep, from the F7 at five points; the two at complete pairs are silent.
  EXPECT_EQ(SimpleBeeps(), 1);
  uint32_t first = FindLastObject();
  EXPECT_EQ(RecordPoints(first), (Points{{40, 40}, {40, 120}, {160, 48}, {160, 128}, {280, 40}, {280, 120}}));
  EXPECT_EQ(RecWord(gDesign, first, REC_CURVED), 0);
  EXPECT_EQ(gStitchParams.curveMode, 1);
  EXPECT_EQ(gCurveHandOver, 1);
  MSG m;
  // The command is left in the queue for RunPostedTool, which has to find it there.
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
  EXPECT_EQ(m.wParam, static_cast<WPARAM>(TOOL_SATIN));
  // The parameter is 4 on the way to the curved twin and 0 on the way back to the straight one.
  EXPECT_EQ(m.lParam, 4);

  EXPECT_EQ(RunPostedTool(), TOOL_SATIN);  // curved: starts from the last pair
  uint32_t curved = FindLastObject();
  // The pair at x 280 ends the first satin and starts this one. Two clicks therefore make a full
  // object of two pairs, and no gap opens at the join.
  EXPECT_EQ(RecordPoints(curved), (Points{{280, 40}, {280, 120}, {400, 56}, {400, 136}}));
  EXPECT_EQ(RecWord(gDesign, curved, REC_CURVED), 1);
  EXPECT_EQ(gStitchParams.curveMode, 0);
  ASSERT_TRUE(PeekMessage(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
  EXPECT_EQ(m.lParam, 0);

  EXPECT_EQ(RunPostedTool(), TOOL_SATIN);
  EXPECT_EQ(LastPoints(), (Points{{400, 56}, {400, 136}, {520, 40}, {520, 120}}));
  EXPECT_EQ(RecWord(gDesign, FindLastObject(), REC_CURVED), 0);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ColumnToolTest, ShiftContinuationTakesThePairOnlyFromAnObjectOfTheToolsOwnType) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}, {80, 80}});
  // Posted ahead of the clicks, because the tool looks for Shift in the first message it gets.
  PostMessage(window_, WM_NULL, MOD_SHIFT_HELD, 0);
  ClickAll({{10, 10}, {10, 30}, {40, 12}, {40, 32}});
  RightClick();
  RunSatinTool(window_, OBJ_SATIN);
  // Four points, all from the clicks: had the walk's last two been taken as a pair, there would be
  // six.
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {40, 120}, {160, 48}, {160, 128}}));
}

TEST_F(ColumnToolTest, TheFeatherKeysToggleTheirBitsIndependently) {
  struct Case {
    std::initializer_list<UINT> keys;
    uint16_t flags;
  };
  // When both toggles go on, the later key decides: F5 then F6 leaves OBJF_FEATHER_BOTH, F6 then
  // F5 leaves OBJF_FEATHER_TO. A second F5 on its own goes back to 0.
  const Case cases[] = {
      {{VK_F5}, OBJF_FEATHER_TO},
      {{VK_F6}, OBJF_FEATHER_BOTH},
      {{VK_F5, VK_F6}, OBJF_FEATHER_BOTH},
      {{VK_F6, VK_F5}, OBJF_FEATHER_TO},
      {{VK_F5, VK_F5}, 0},
      {{VK_F5, VK_F6, VK_F5}, OBJF_FEATHER_BOTH},  // F5's toggle was still on: it only clears its bit
  };
  for (const Case& c : cases) {
    Restart();
    ClickAll({{10, 10}, {10, 30}, {40, 12}, {40, 32}});
    for (UINT k : c.keys) Key(k);
    RightClick();
    RunSatinTool(window_, OBJ_SATIN);
    // The whole flag word is compared, so a stray bit would fail too.
    EXPECT_EQ(RecFlags(gDesign, FindLastObject()), c.flags) << c.keys.size() << " keys";
  }
}

TEST_F(ColumnToolTest, AShiftMoveAfterTwoPairsAsksForTheAlternateUnderlayUnlessItHidesTheCrossHair) {
  struct Case {
    const char* name;
    bool curved;
    int pairsBefore;        // pairs entered before the Shift moves
    bool crossHair;         // Ctrl move first
    int shiftMoves;
    uint16_t flags;
  };
  // The Shift move counts once two pairs are in. With the cross hair shown, the first such move is
  // used up in hiding it, so it takes a second one to set the flag.
  const Case cases[] = {
      {"two pairs", false, 2, false, 1, OBJF_UNDERLAY_ALT},
      {"one pair", false, 1, false, 1, 0},
      {"cross hair shown: hidden only", false, 2, true, 1, 0},
      {"cross hair shown, second move", false, 2, true, 2, OBJF_UNDERLAY_ALT},
      {"curved", true, 2, false, 1, OBJF_UNDERLAY_ALT},
  };
  for (const Case& c : cases) {
    Restart();
    ClickAll({{10, 10}, {10, 30}});
    if (c.pairsBefore == 2) ClickAll({{40, 12}, {40, 32}});
    // The Ctrl move brings up the cross hair, so it has to come before the Shift moves.
    if (c.crossHair) Move(50, 50, MK_CONTROL);
    for (int k = 0; k < c.shiftMoves; ++k) {
      Move(60 + k, 50, MK_SHIFT);
      Move(70, 50);  // keeps the next Shift move apart (the queue merges like moves)
    }
    // With one pair entered before the Shift move, the second follows here. The satin is still
    // committed, and its flag word shows that the early move had no effect.
    if (c.pairsBefore == 1) ClickAll({{40, 12}, {40, 32}});
    RightClick();
    c.curved ? RunCurvedSatinTool(window_, OBJ_SATIN) : RunSatinTool(window_, OBJ_SATIN);
    EXPECT_EQ(RecFlags(gDesign, FindLastObject()), c.flags) << c.name;
  }
}

TEST_F(ColumnToolTest, TheRadialRefusesF7WithItsOwnBeeps) {
  ClickAll({{10, 10}, {10, 30}, {40, 12}});
  Key(VK_F7);  // three points
  ClickAll({{40, 32}, {70, 10}});
  Key(VK_F7);  // two pairs and a left point
  RightClick();
  RunRadialTool(window_);
  // The two refusals sound different, one beep of each kind. Neither ends the tool, since all five
  // clicks are taken and two pairs are committed.
  EXPECT_EQ(SimpleBeeps(), 1);
  EXPECT_EQ(MessageBeeps(), 1);
  EXPECT_EQ(BeepRecords().back().type, 0xFFFFFFFFu);
  uint32_t radial = FindLastObject();
  EXPECT_EQ(RecType(gDesign, radial), OBJ_RADIAL);
  EXPECT_EQ(RecordPoints(radial).size(), 4u);
  EXPECT_EQ(RecWord(gDesign, radial, REC_DENSITY), static_cast<int16_t>(gStitchParams.radialDensity));

  // F7 with complete pairs posts the radial command for the curved twin.
  ClickAll({{10, 10}, {10, 30}, {40, 12}, {40, 32}});
  Key(VK_F7);
  ClickAll({{70, 10}, {70, 30}});
  RightClick();
  RunRadialTool(window_);
  EXPECT_EQ(RunPostedTool(), TOOL_RADIAL);
  uint32_t curved = FindLastObject();
  // The curved radial starts from the last pair of the one before, as the satin does.
  EXPECT_EQ(RecordPoints(curved), (Points{{160, 48}, {160, 128}, {280, 40}, {280, 120}}));
  EXPECT_EQ(RecWord(gDesign, curved, REC_CURVED), 1);
}

TEST_F(ColumnToolTest, BackspaceAndArrowsEditTheLastPointOfAPair) {
  for (bool curved : {false, true}) {
    Restart();
    ClickAll({{10, 10}, {10, 30}, {40, 12}, {40, 32}, {70, 10}, {70, 30}});
    // Two points go, leaving the second pair's right point, (160, 128), as the last. Two steps
    // down and one left at four units each bring it to (156, 136).
    Key(VK_BACK);  // R2
    Key(VK_DELETE);  // L2
    Key(VK_DOWN);  // R1 one zoom step down, twice, and one left
    Key(VK_DOWN);
    Key(VK_LEFT);
    RightClick();
    curved ? RunCurvedSatinTool(window_, OBJ_SATIN) : RunSatinTool(window_, OBJ_SATIN);
    EXPECT_EQ(LastPoints(), (Points{{40, 40}, {40, 120}, {160, 48}, {156, 136}})) << curved;
  }
}

TEST_F(ColumnToolTest, ShiftWithTheRightButtonClosesAStielOfMoreThanThreePoints) {
  struct Case {
    void (*run)(HWND);
    int clicks;
    Points committed;
  };
  const Points five{{40, 40}, {200, 40}, {200, 200}, {40, 200}, {44, 48}};
  // Closing does not add a point: the fifth click, near the start at (44, 48), is replaced by the
  // first point, and the count stays five. Three points are too few and stay open.
  const Case cases[] = {
      {RunStielTool, 5, {{40, 40}, {200, 40}, {200, 200}, {40, 200}, {40, 40}}},
      {RunCurvedStielTool, 5, {{40, 40}, {200, 40}, {200, 200}, {40, 200}, {40, 40}}},
      {RunStielTool, 3, {{40, 40}, {200, 40}, {200, 200}}},
  };
  const POINT clicks[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}, {11, 12}};
  for (const Case& c : cases) {
    Restart();
    for (int i = 0; i < c.clicks; ++i) Click(clicks[i].x, clicks[i].y);
    // Shift is given with the right click alone; the clicks before it are plain.
    RightClick(MK_SHIFT);
    c.run(window_);
    uint32_t stiel = FindLastObject();
    EXPECT_EQ(RecType(gDesign, stiel), OBJ_STIEL);
    EXPECT_EQ(RecordPoints(stiel), c.committed) << c.clicks;
    EXPECT_EQ(RecWord(gDesign, stiel, REC_COLUMN_WIDTH), static_cast<int16_t>(gStitchParams.columnWidth));
    EXPECT_EQ(RecWord(gDesign, stiel, REC_CURVED), c.run == RunCurvedStielTool ? 1 : 0);
  }
}

TEST_F(ColumnToolTest, TheStielContinuesFromAnyObjectWithShiftAndHandsOverWithF7) {
  Add(OBJ_BEAN, {{0, 0}, {80, 40}});
  // Shift as the first message makes the stiel start at the bean's end, (80, 40). Unlike the
  // satin, it accepts an object of another type.
  PostMessage(window_, WM_NULL, MOD_SHIFT_HELD, 0);
  Click(50, 50);
  Key(VK_F7);
  Click(60, 20);
  Click(80, 40);
  RightClick();
  RunStielTool(window_);
  // The first stiel takes one click and F7; the clicks at (60, 20) and (80, 40) are read by the
  // posted tool.
  EXPECT_EQ(RunPostedTool(), TOOL_STIEL);  // the curved stiel, from the straight one's end
  EXPECT_EQ(LastPoints(), (Points{{200, 200}, {240, 80}, {320, 160}}));
  EXPECT_EQ(RecordPoints(RecPrev(gDesign, FindLastObject())), (Points{{80, 40}, {200, 200}}));

  // Without Shift the first release starts the stiel; a key as the first message is no Shift.
  Key(VK_LEFT);
  Click(30, 40);
  Click(35, 40);
  RightClick();
  RunStielTool(window_);
  // Two points, so the path did not start from the previous stiel's end at (320, 160).
  EXPECT_EQ(LastPoints(), (Points{{120, 160}, {140, 160}}));
}

TEST_F(ColumnToolTest, ASatinEndsWithTheMostPointsTheTemplateHoldsAndSaysSo) {
  // The sides alternate between y 10 and 40, and x moves on by one for each pair. After 600 pairs
  // x starts over, and i / 1200 then lowers the row by a pixel, so points do not repeat.
  for (int i = 0; i < NEW_OBJECT_MAX_POINTS; ++i) Click(10 + (i / 2) % 600, 10 + 30 * (i % 2) + i / 1200);
  Click(650, 400);  // left in the queue
  // No right click was queued: the tool has to end by itself when the template is full.
  RunCurvedSatinTool(window_, OBJ_SATIN);
  EXPECT_EQ(LastPoints().size(), static_cast<size_t>(NEW_OBJECT_MAX_POINTS));
  EXPECT_EQ(ShownAlerts(), (std::vector<int>{ALERT_OBJECT_POINT_LIMIT}));
  MSG m;
  // The extra click is still there, so the tool stopped reading at the limit.
  EXPECT_TRUE(PeekMessage(&m, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE));
}

}  // namespace
