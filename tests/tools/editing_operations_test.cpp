// The further editing operations: duplication behind the design and at the insertion point,
// automatic borders, group edit, design scaling, fill patterns and fill parameters answered by
// script, and selection by outline and by rectangle across layers.
#include <cstring>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "resources/resource_ids.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "platform/ui_hooks.h"
#include "tools/editing_operations.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

using Pts = std::vector<std::pair<int, int>>;

// Puts records straight into the design, selects them by number, runs an editing operation or a
// scripted dialog, and reads the records back. Selection, insert position and border choice are
// globals that the operations take as their input, and the duplication also clears the selection,
// so the tests set these again before further runs. Points are compared as (x, y) pairs in design
// units, and the order of the records through the list's links. The last fixture drives selection
// with mouse input instead, where a pixel is four units.
Pts PointsOf(uint32_t rec) {
  Pts out;
  for (int i = 0; i < RecPointCount(gDesign, rec); ++i) out.emplace_back(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  return out;
}

// Looks through all the recorded dialogs, so a message box counts even when other dialogs came
// after it.
bool MessageBoxShown() {
  for (const DialogRecord& r : DialogRecords())
    if (r.kind == "message box") return true;
  return false;
}

// Joins the dialog fixture with an empty design, so that operations and dialogs can be tested on
// records built by hand.
class EditingTest : public ProgramDialogTest {
 protected:
  // The design is started after the base is ready. It already holds the start jump as object 1, so
  // the first record a test commits is number 2.
  void SetUp() override {
    ProgramDialogTest::SetUp();
    StartEmptyDesign();
  }
  // Gives a second scenario in the same test a fresh state, by the same two calls the framework
  // makes around a test.
  void Restart() {
    TearDown();
    SetUp();
  }
  // The answers are queued first, because the modal call does not return until the dialog has been
  // closed. Its result is what the procedure ended the dialog with.
  INT_PTR Run(const char* name, DLGPROC proc, const std::vector<ScriptStep>& steps) {
    ScriptDialog(name, steps);
    return DialogBoxParamA(gInstance, name, owner, proc, 0);
  }
  // The records in list order: (number, type) pairs, with every previous link checked.
  std::vector<std::pair<int, int>> Chain() {
    std::vector<std::pair<int, int>> out;
    uint32_t prev = 0;
    for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
      // The start jump at offset 0 has no record before it, so its link is not compared.
      if (rec != 0) {
        EXPECT_EQ(RecPrev(gDesign, rec), prev) << "record " << RecNumber(gDesign, rec);
      }
      out.emplace_back(RecNumber(gDesign, rec), RecType(gDesign, rec));
      prev = rec;
    }
    return out;
  }
};

TEST_F(EditingTest, DuplicatingABlockCopiesItsMembersBehindTheDesignFromTheLastEnd) {
  // The marker's density word holds the number of the block's last member, here 4, which is how
  // the block's extent is known.
  uint32_t marker = CommitRecord(OBJ_BLOCK, {{10, 10}, {20, 20}}, {{REC_DENSITY, 4}});
  CommitRecord(OBJ_WALK, {{10, 10}, {50, 10}}, {});
  CommitRecord(OBJ_WALK, {{50, 10}, {50, 60}}, {});
  CommitRecord(OBJ_WALK, {{300, 300}, {400, 300}}, {});  // object 5: the design ends at (400, 300)
  ASSERT_EQ(RecWord(gDesign, marker, REC_DENSITY), 4);
  // Just the marker is selected; its two members must come along.
  gSelectionFirst = gSelectionLast = 2;
  DuplicateObjectRange();
  auto chain = Chain();
  ASSERT_EQ(chain.size(), 8u);
  EXPECT_EQ(chain[5], (std::pair<int, int>{6, OBJ_BLOCK}));
  EXPECT_EQ(chain[7], (std::pair<int, int>{8, OBJ_WALK}));
  const uint32_t copy = FindObjectByNumber(6);
  // A copied marker has to name its own last member. The block moves from number 2 to 6, so 4
  // becomes 8; left at 4, the copy would point back into the original.
  EXPECT_EQ(RecWord(gDesign, copy, REC_DENSITY), 8);  // the copy of its last member
  // The copies are shifted so that the first member starts at the design's end: (10, 10) goes to
  // (400, 300), and (50, 10) with it to (440, 300).
  EXPECT_EQ(PointsOf(FindObjectByNumber(7)), (Pts{{400, 300}, {440, 300}}));
  EXPECT_EQ(NewObjectNumber(), 9);
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gDesignModified, 1.0f);
}

TEST_F(EditingTest, DuplicatingInInsertModeRelinksAndRenumbersTheObjectsAfter) {
  CommitRecord(OBJ_WALK, {{0, 0}, {100, 0}}, {});
  uint32_t anchor = CommitRecord(OBJ_WALK, {{100, 0}, {100, 100}}, {});
  CommitRecord(OBJ_SATIN, {{0, 0}, {10, 0}, {0, 10}, {10, 10}}, {});
  gInsertMode = 1;
  // Insert mode is described by these offsets together: the record to insert after, the anchor,
  // and the record that follows. They have to agree with the list, or the links would be joined in
  // the wrong place.
  gInsertAfterOffset = gInsertAnchorOffset = anchor;
  gInsertNextOffset = RecNext(gDesign, anchor);
  gSelectionFirst = gSelectionLast = 2;
  DuplicateObjectRange();
  // The copy of object 2 goes behind the anchor as number 4, and the satin moves up to 5. Chain
  // also checks that the satin's previous link was turned to the copy.
  EXPECT_EQ(Chain(), (std::vector<std::pair<int, int>>{{1, OBJ_JUMP}, {2, OBJ_WALK}, {3, OBJ_WALK}, {4, OBJ_WALK},
                                                       {5, OBJ_SATIN}}));
  EXPECT_EQ(PointsOf(FindObjectByNumber(4)), (Pts{{100, 100}, {200, 100}}));
  EXPECT_EQ(NewObjectNumber(), 6);
  // Although the copy was written last, the last object is the one at the list's end, the satin.
  EXPECT_EQ(FindLastObject(), gLastObjectOffset);
  // The anchor moves on to the copy, so a further insertion goes behind it.
  EXPECT_EQ(RecNumber(gDesign, gInsertAnchorOffset), 4);

  // Copies that would leave the design's coordinates are not made.
  Restart();
  CommitRecord(OBJ_WALK, {{0, 0}, {100, 0}}, {});
  CommitRecord(OBJ_WALK, {{100, 0}, {32000, 0}}, {});
  gSelectionFirst = 2, gSelectionLast = 3;
  // The copies would start at x 32000. The first would still fit, up to 32100, but the second
  // would reach 64000, beyond a signed 16-bit word. Neither is made, so the next number is still
  // 4.
  DuplicateObjectRange();
  EXPECT_EQ(NewObjectNumber(), 4);
}

TEST_F(EditingTest, AutoBordersFollowTheFillFromTheDefaultsOfTheirType) {
  const Pts outline{{0, 0}, {400, 0}, {400, 300}, {0, 0}};
  CommitRecord(OBJ_FILL, {{0, 0}, {400, 0}, {400, 300}, {0, 0}}, {});
  struct Case {
    int16_t choice, detail;
    uint16_t type;
    int length, width, density;
    size_t points;
    int16_t after;
  };
  // Negative choices pick a kind, a positive one is a column width with the density in the detail.
  // The double walk runs the outline there and back and shares the turning point: 4 + 4 - 1 = 7
  // points.
  const Case cases[] = {{-1, 0, OBJ_WALK, 50, 0, 0, 4, 1}, {-2, 0, OBJ_WALK, 50, 0, 0, 7, 2},
                        {-3, 0, OBJ_BEAN, 60, 0, 0, 4, 3}, {90, 45, OBJ_STIEL, 50, 90, 45, 4, 90}};
  for (const Case& c : cases) {
    // A border built on the template as it stands would inherit this 999. The expected underlay
    // density is the one from the stitch parameters.
    SetNewObjectWord(REC_UNDERLAY_DENSITY, 999);  // stale words of the template
    SetNewObjectWord(REC_FILL_ANGLE, 45);
    gSelectionFirst = 2;
    // These two globals carry the user's choice in. Afterwards the number is positive, 1 for -1
    // and 90 for 90, as the check at the end of the loop shows.
    gAlertNumber = c.choice, gAlertDetail = c.detail;
    BuildAutoBorder();
    const uint32_t border = FindLastObject();
    EXPECT_EQ(RecType(gDesign, border), c.type) << c.choice;
    EXPECT_EQ(RecWord(gDesign, border, REC_STITCH_LENGTH), c.length) << c.choice;
    EXPECT_EQ(RecWord(gDesign, border, REC_COLUMN_WIDTH), c.width) << c.choice;
    EXPECT_EQ(RecWord(gDesign, border, REC_DENSITY), c.density) << c.choice;
    EXPECT_EQ(RecWord(gDesign, border, REC_UNDERLAY_DENSITY), gStitchParams.underlayDensity) << c.choice;
    EXPECT_EQ(RecUWord(gDesign, border, REC_PATTERN), 0) << c.choice;
    ASSERT_EQ(PointsOf(border).size(), c.points) << c.choice;
    EXPECT_EQ(PointsOf(border)[3], outline[3]) << c.choice;  // the middle of a double walk: S's last point
    EXPECT_EQ(gAlertNumber, c.after);
  }
  // Object 3 is the walk made by the first case. The choice below is a valid one, so it is the
  // object's type that stops the border.
  gSelectionFirst = 3;  // a walk: nothing
  const int16_t number = NewObjectNumber();
  gAlertNumber = -1;
  BuildAutoBorder();
  EXPECT_EQ(NewObjectNumber(), number);
}

TEST_F(EditingTest, GroupEditScalesDensitiesAndWidthsWithinTheirLimits) {
  uint32_t satin = CommitRecord(OBJ_SATIN, {{0, 0}, {100, 0}, {0, 100}, {100, 100}}, {{REC_DENSITY, 60}});
  uint32_t stiel = CommitRecord(OBJ_STIEL, {{0, 0}, {10, 0}}, {{REC_COLUMN_WIDTH, 80}, {REC_DENSITY, 50}});
  // A marker value in a word that belongs to the lettering; it must come through all the dialog
  // runs unchanged.
  const int16_t effect = gEffectAngle = 3;
  struct Case {
    int id;
    const char* percent;
    Pts satinPoints;
    int satinDensity, stielWidth;
  };
  // The cases build on one another, as the design is not restarted. Density goes from 60 to 90 at
  // 150 percent. The satin grows about the middle of each pair: 300 is held to 200, so 0 to 100
  // becomes -50 to 150, and 0 then draws both sides together at 50.
  const Case cases[] = {
      {IDC_GROUP_DENSITY_ALL, "100", {{0, 0}, {100, 0}, {0, 100}, {100, 100}}, 60, 80},
      {IDC_GROUP_DENSITY_ALL, "150", {{0, 0}, {100, 0}, {0, 100}, {100, 100}}, 90, 80},
      {IDC_GROUP_SATIN_ALL, "300", {{-50, 0}, {150, 0}, {-50, 100}, {150, 100}}, 90, 80},  // at most twice
      {IDC_GROUP_SATIN_ALL, "0", {{50, 0}, {50, 0}, {50, 100}, {50, 100}}, 90, 80},
      {IDC_GROUP_COLUMN_ALL, "50", {{50, 0}, {50, 0}, {50, 100}, {50, 100}}, 90, 40},
      {IDC_GROUP_DENSITY_ALL, "0", {{50, 0}, {50, 0}, {50, 100}, {50, 100}}, 1, 40},  // never below 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run("IDD_GROUPEDIT", GroupEditDialogProc, {StepSetText(IDC_GROUP_PERCENT, c.percent), StepClick(c.id),
                                                         StepClick(IDOK)}), 1);
    EXPECT_EQ(PointsOf(satin), c.satinPoints) << c.id << " " << c.percent;
    EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), c.satinDensity) << c.percent;
    EXPECT_EQ(RecWord(gDesign, stiel, REC_COLUMN_WIDTH), c.stielWidth) << c.percent;
  }
  EXPECT_EQ(gGroupEditChoice, 1);
  EXPECT_EQ(gEffectAngle, effect);  // the lettering's word is not the dialog's
  EXPECT_EQ(gDesignModified, 1.0f);
  // The selected choices act on the selection only.
  gSelectionFirst = gSelectionLast = 3;
  // Density was last set to its lowest value, 1, in both objects, so 200 percent gives the
  // selected stiel 2 and leaves the satin at 1.
  Run("IDD_GROUPEDIT", GroupEditDialogProc, {StepSetText(IDC_GROUP_PERCENT, "200"), StepClick(IDC_GROUP_DENSITY_SELECTED),
                                             StepClick(IDOK)});
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 1);
  EXPECT_EQ(RecWord(gDesign, stiel, REC_DENSITY), 2);
}

TEST_F(EditingTest, ScalingMovesAWholeDesignBelowZeroBackAndRefusesWhatCannotBe) {
  CommitRecord(OBJ_WALK, {{100, 100}, {300, 100}, {300, 200}}, {});
  Run("IDD_SCALE", ScaleDesignDialogProc, {StepSetText(IDC_SCALE_DESIRED, "400"), StepSetText(IDC_SCALE_ACTUAL, "100"),
                                           StepClick(IDOK)});
  // Starts at the largest 16-bit value and looks at all records, the start jump too, since the
  // design is moved as a whole.
  int minX = 32767, minY = 32767;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
    for (auto [x, y] : PointsOf(rec)) minX = std::min(minX, x), minY = std::min(minY, y);
  // The scaled design is moved so that its left edge lies at 50, inside the positive range.
  EXPECT_EQ(minX, 50);
  const uint32_t walk = FindObjectByNumber(2);
  // Measured as a width, because the move changes the positions but not the distances: 200 times
  // 400 / 100 is 800.
  EXPECT_EQ(PointsOf(walk)[1].first - PointsOf(walk)[0].first, 800);  // four times as wide
  EXPECT_EQ(gMagnifierDone, 0);

  // An actual size of 0 and a result past the coordinates are refused, the dialog stays open.
  const Pts before = PointsOf(walk);
  // One script for a dialog that stays open: an actual size of 0 would divide by zero, and 1000 to
  // 1 would make the 800 units 800000. Cancel then closes it.
  ScriptDialog("IDD_SCALE", {StepSetText(IDC_SCALE_ACTUAL, "0"), StepClick(IDOK), StepSetText(IDC_SCALE_ACTUAL, "1"),
                             StepSetText(IDC_SCALE_DESIRED, "1000"), StepClick(IDOK), StepClick(IDCANCEL)});
  // One answer for each of the two refusals, queued ahead because the boxes open while the dialog
  // runs.
  ScriptMessageBox(IDOK);
  ScriptMessageBox(IDOK);
  DialogBoxParamA(gInstance, "IDD_SCALE", owner, ScaleDesignDialogProc, 0);
  EXPECT_EQ(PointsOf(walk), before);
  EXPECT_TRUE(MessageBoxShown());
  // A typed size of 1 inch across, the height following.
  Run("IDD_SCALE", ScaleDesignDialogProc,
      {StepClick(IDC_SCALE_HORIZONTAL_SIZE), StepSetText(IDC_SCALE_SIZE, "1"), StepClick(IDOK)});
  // An inch is 25.4 mm and a unit a tenth of a millimetre, which gives 254.
  EXPECT_EQ(PointsOf(walk)[1].first - PointsOf(walk)[0].first, 254);
}

TEST_F(EditingTest, FillPatternsOkWritesThePatternAndOnlyAComplexFillTakesTheGradient) {
  uint32_t fill = CommitRecord(OBJ_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, {{REC_PATTERN, 60}, {REC_PARAM32, 240}});
  gSelectionFirst = 2;
  // Values a complex fill has to take over. The ordinary fill is run with them set too, and must
  // end with 0 instead.
  gFillGradientStart = 77, gFillGradient = 9;
  Run("IDD_FILLPATS", FillPatternsDialogProc, {StepClick(IDOK)});
  EXPECT_EQ(RecUWord(gDesign, fill, REC_PATTERN), PAT_FURROW);
  EXPECT_EQ(RecWord(gDesign, fill, REC_PARAM32), 240);  // cleared, then Furrow's own length
  EXPECT_EQ(RecWord(gDesign, fill, REC_PARAM38), 0);
  EXPECT_EQ(gDesignModified, 1.0f);
  gSelectionFirst = 2;
  // The cross stitch brings its own density and angle, 15 and 90, and writes them over those of
  // the fill.
  Run("IDD_FILLPATS", FillPatternsDialogProc, {StepClick(IDC_PATTERN_CROSS_STITCH), StepClick(IDOK)});
  EXPECT_EQ(RecUWord(gDesign, fill, REC_PATTERN), PAT_CROSS_STITCH);
  EXPECT_EQ(RecWord(gDesign, fill, REC_DENSITY), 15);
  EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), 90);
  uint32_t complex = CommitRecord(OBJ_COMPLEX_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, {});
  gSelectionFirst = RecNumber(gDesign, complex);
  Run("IDD_FILLPATS", FillPatternsDialogProc, {StepClick(IDC_PATTERN_FIRST + 2), StepClick(IDOK)});
  EXPECT_EQ(RecUWord(gDesign, complex, REC_PATTERN), PAT_DIAMONDS);
  // Each pattern has its own length, so this is 250 where Furrow had 240.
  EXPECT_EQ(RecWord(gDesign, complex, REC_PARAM32), 250);
  EXPECT_EQ(RecWord(gDesign, complex, REC_PARAM38), 77);
  EXPECT_EQ(RecWord(gDesign, complex, REC_PARAM40), 9);
  // A walk closes the dialog at once; nothing selected sets the next fills' pattern.
  CommitRecord(OBJ_WALK, {{0, 0}, {10, 0}}, {});
  // The walk just committed, as the number for the next object is one higher.
  gSelectionFirst = NewObjectNumber() - 1;
  // No script is set, so the call would not return unless the dialog ended itself, which it does
  // with 0.
  EXPECT_EQ(DialogBoxParamA(gInstance, "IDD_FILLPATS", owner, FillPatternsDialogProc, 0), 0);
  gSelectionFirst = 0;
  Run("IDD_FILLPATS", FillPatternsDialogProc, {StepClick(IDC_PATTERN_LAST), StepClick(IDOK)});
  // With nothing selected the choice goes to the stitch parameters and not into a record.
  EXPECT_EQ(gStitchParams.fillPattern, PAT_SMOOTH);
}

TEST_F(EditingTest, FillParametersReplaceInvalidEntriesAndNameEveryPattern) {
  // The names carry blanks around them, which are part of the text compared.
  EXPECT_STREQ(FillParamsPatternName(20), " Smooth ");
  EXPECT_STREQ(FillParamsPatternName(0), " Tight    ");
  uint32_t complex = CommitRecord(OBJ_COMPLEX_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, {{REC_DENSITY, 100}});
  uint32_t later = CommitRecord(OBJ_FILL, {{0, 0}, {400, 0}, {400, 400}, {0, 0}}, {{REC_DENSITY, 100}});
  gSelectionFirst = 2;
  // Each entry here is out of range and is replaced: density 0 by 10, gradient start 5 by 100,
  // gradient 20 by 5 and offset 16 by 0. The dialog does not stop to ask.
  Run("IDD_FILLPARAMS", FillParamsDialogProc,
      {StepSetText(IDC_FILLPARAMS_DENSITY, "0"), StepSetText(IDC_FILLPARAMS_GRADIENT_START, "5"),
       StepSetText(IDC_FILLPARAMS_GRADIENT, "20"), StepSetText(IDC_FILLPARAMS_OFFSET, "16"),
       StepClick(IDC_FILLPARAMS_APPLY_TO_END), StepClick(IDC_FILLPARAMS_COLOUR_CHANGE), StepClick(IDC_FILLPARAMS_OK)});
  EXPECT_EQ(RecWord(gDesign, complex, REC_DENSITY), 10);
  EXPECT_EQ(RecWord(gDesign, complex, REC_PARAM38), 100);
  EXPECT_EQ(RecWord(gDesign, complex, REC_PARAM40), 5);
  EXPECT_EQ(RecUWord(gDesign, complex, REC_COLOUR_CHANGE), 1);
  EXPECT_EQ(gFillOffset, 0.0f);
  // Apply to end carries the corrected density to the fill behind the selected one, which had 100.
  EXPECT_EQ(RecWord(gDesign, later, REC_DENSITY), 10);
}

// Needs mouse input and a view but no dialogs, so it stands on the tool fixture and not on
// EditingTest.
class SelectionTest : public ToolTest {};

TEST_F(SelectionTest, AClickOnAnOutlineSelectsItAndARectangleSelectsWhatItHolds) {
  Add(OBJ_WALK, {{100, 100}, {300, 100}});  // pixels (25, 25) to (75, 25)
  Add(OBJ_WALK, {{800, 800}, {900, 800}});
  // Pixel (50, 25) is design (200, 100), the middle of the first walk's line, away from both its
  // end points.
  SelectObjectAtPoint(window_, PackClientPoint(POINT{50, 25}));
  EXPECT_EQ(gSelectionFirst, 2);
  EXPECT_EQ(gSelectionLast, 2);
  // A click away from the outlines clears the selection made before.
  SelectObjectAtPoint(window_, PackClientPoint(POINT{50, 60}));
  EXPECT_EQ(gSelectionFirst, 0);
  // The moves run with the button held from (190, 190) to (242, 242) and the release comes at
  // (240, 240). In design units the rectangle is about 760 to 960, which holds the second walk,
  // 800 to 900, and leaves out the first.
  for (int i = 0; i < 14; ++i) Move(190 + 4 * i, 190 + 4 * i, MK_LBUTTON);
  InjectMouse(window_, WM_LBUTTONUP, 240, 240);
  // The press is handed over as a packed point, as a window procedure would pass it on, so no
  // button-down is queued.
  SelectByRubberBand(window_, PackClientPoint(POINT{190, 190}));
  EXPECT_EQ(gSelectionFirst, 3);
}

TEST_F(SelectionTest, TheFirstLayerWithAnObjectThereBecomesTheCurrentOne) {
  Add(OBJ_WALK, {{100, 100}, {300, 100}});
  // Kept so that the test can return to the first layer's buffer after filling the second.
  uint8_t* first = gDesign;
  SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
  // Each layer is a list of its own and needs its own start jump, which makes the walk number 2
  // here as well.
  ASSERT_EQ(CommitStartJump(), COMMIT_OK);
  Add(OBJ_WALK, {{800, 400}, {1000, 400}});  // pixels (200, 100) to (250, 100)
  SetCurrentDesign(first, DESIGN_BUFFER_SIZE);
  // Released where it was pressed, which is a click and no rectangle. Pixel (220, 100) is design
  // (880, 400), on the second layer's walk and far from the first layer's.
  InjectMouse(window_, WM_LBUTTONUP, 220, 100);
  SelectByRubberBand(window_, PackClientPoint(POINT{220, 100}));
  EXPECT_EQ(gCurrentLayer, 2);
  // Layer numbers count from 1 and the buffers from 0, so layer 2 is buffer 1. Number and design
  // pointer have to change together.
  EXPECT_EQ(gDesign, gLayerBuffers[1]);
  EXPECT_EQ(gSelectionFirst, 2);
  // Nothing anywhere: layer 2 stays current with nothing selected.
  InjectMouse(window_, WM_LBUTTONUP, 600, 400);
  SelectByRubberBand(window_, PackClientPoint(POINT{600, 400}));
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gDesign, gLayerBuffers[1]);
}

}  // namespace
