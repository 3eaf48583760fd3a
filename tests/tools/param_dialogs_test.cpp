// The parameter dialogs of the object types answered by script: length fields in both units
// with their replacements, the satin's and radial's own option bits, apply-to-end, the next
// object's defaults without a selection, an object of another type left alone, and the circle,
// automatic-bordering and lace dialogs.
#include <cstring>
#include <string>
#include <vector>

#include "design/lace.h"
#include "design/object_list.h"
#include "platform/ui_hooks.h"
#include "resources/resource_ids.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"
#include "tools/param_dialogs.h"
#include "tools/tools_globals.h"

namespace {

std::string gSeen;  // the text of one control when OK or Cancel arrived
// Holds the id of the control to copy; 0 turns the copying in Watch off, so a test sets it before
// the run whose text it wants.
int gSeenId;

// Stands between the dialog manager and the real procedure. The text is copied before the click is
// passed on, because the procedure may end the dialog while handling it. Each button click
// overwrites gSeen, so after a run it holds what the control showed just before the last click
// took effect. The real procedure gets 0 as its lParam.
INT_PTR Watch(HWND dialog, UINT message, WPARAM wParam, DLGPROC proc) {
  if (message == WM_COMMAND && gSeenId != 0 && HIWORD(wParam) == BN_CLICKED) {
    char text[64] = {};
    GetDlgItemText(dialog, gSeenId, text, sizeof text);
    gSeen = text;
  }
  return proc(dialog, message, wParam, 0);
}
// A DLGPROC has no spare argument to say which procedure to wrap, so each watched dialog needs a
// forwarding function of its own.
INT_PTR WatchedWalk(HWND d, UINT m, WPARAM w, LPARAM) { return Watch(d, m, w, WalkParamsDialogProc); }
INT_PTR WatchedLace(HWND d, UINT m, WPARAM w, LPARAM) { return Watch(d, m, w, LaceDesignsDialogProc); }

class ParamDialogTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    StartEmptyDesign();
    // Stops a watch set by an earlier test from carrying over; gSeen itself is not cleared here.
    gSeenId = 0;
  }
  // The script must be queued before the dialog opens, since the modal call returns only when the
  // dialog has ended. The result is the value the dialog ended with, and harness failures are
  // reported under the template's name.
  INT_PTR Run(const char* name, DLGPROC proc, const std::vector<ScriptStep>& steps) {
    ScriptDialog(name, steps);
    INT_PTR r = DialogBoxParamA(gInstance, name, owner, proc, 0);
    EXPECT_TRUE(HarnessFailures().empty()) << name;
    return r;
  }
  // Gives a loop pass a fresh design inside one test. Record offsets taken before the call must
  // not be used after it.
  void Restart() {
    TearDown();
    SetUp();
  }
  // Commits one object and makes it the whole selection. The four points form two pairs, enough
  // for a satin, and also serve as a plain path. The selection holds the record's number, while
  // the return value is its offset in gDesign.
  uint32_t Selected(uint16_t type, std::initializer_list<std::pair<RecordField, int>> words) {
    uint32_t rec = CommitRecord(type, {{0, 0}, {100, 0}, {0, 100}, {100, 100}}, words);
    gSelectionFirst = gSelectionLast = RecNumber(gDesign, rec);
    return rec;
  }
};

TEST_F(ParamDialogTest, WalkLengthsReadInTheDesignsUnitAndInvalidEntriesTakeTheDefault) {
  struct Case {
    uint16_t units;
    int stored;
    const char* shown;
    const char* typed;
    int expected;
  };
  // Inch entries are stored in thousandths and metric ones in tenths: 0.2 gives 200 and 2.5 gives
  // 25. The "-1" row tells the default apart from an untouched record, since 30 becomes 125, the
  // raw default even in metric.
  const Case cases[] = {
      {UNITS_INCH, 125, "0.125 ", "0.2", 200},  {UNITS_INCH, 125, "0.125 ", "0", 125},
      {UNITS_METRIC, 30, "3.000 ", "2.5", 25},  {UNITS_INCH, 125, "0.125 ", "40", 125},  // 40000 units
      {UNITS_METRIC, 30, "3.000 ", "-1", 125},  {UNITS_INCH, 125, "0.125 ", "x", 125},
  };
  for (const Case& c : cases) {
    gUnits = c.units;
    gStitchParams.walkLength = 125;
    uint32_t walk = Selected(OBJ_WALK, {{REC_STITCH_LENGTH, c.stored}});
    gSeenId = IDC_WALK_LENGTH;
    EXPECT_EQ(Run("IDD_WALKPARAM", WatchedWalk, {StepSetText(IDC_WALK_LENGTH, c.typed), StepClick(IDC_WALK_OK)}), 1);
    EXPECT_EQ(RecWord(gDesign, walk, REC_STITCH_LENGTH), c.expected) << c.typed;
    // OK has just replaced the length, so the stored value is put back before the second run,
    // which checks how it is shown when the dialog opens.
    SetRecWord(gDesign, walk, REC_STITCH_LENGTH, c.stored);
    gSeenId = IDC_WALK_LENGTH;
    Run("IDD_WALKPARAM", WatchedWalk, {StepClick(IDC_WALK_CANCEL)});
    EXPECT_EQ(gSeen, c.shown) << c.typed;
  }
}

TEST_F(ParamDialogTest, WithoutAnObjectOfItsTypeADialogSetsTheNextObjectsDefaultsAndWritesNoRecord) {
  uint32_t satin = Selected(OBJ_SATIN, {{REC_STITCH_LENGTH, 185}});
  Run("IDD_COLUMNPARAM", ColumnParamsDialogProc,
      {StepSetText(IDC_COLUMN_DENSITY, "40"), StepSetText(IDC_COLUMN_WIDTH, "0.1"), StepClick(IDC_COLUMN_OK)});
  EXPECT_EQ(gStitchParams.columnDensity, 40);
  EXPECT_EQ(gStitchParams.columnWidth, 100);
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 60);  // the satin is not a stiel
  EXPECT_EQ(RecWord(gDesign, satin, REC_COLUMN_WIDTH), 0);
  // Zero in both ends means that nothing is selected, the second way to reach the defaults.
  gSelectionFirst = gSelectionLast = 0;
  Run("IDD_JUMPPARAM", JumpParamsDialogProc, {StepSetText(IDC_JUMP_LENGTH, "0.3"), StepClick(IDC_JUMP_OK)});
  EXPECT_EQ(gStitchParams.jumpLength, 300);
  // The dialog changes gStitchParams; the template for the next object takes the width over in
  // this call.
  SetNewObjectDefaults(OBJ_STIEL);
  EXPECT_EQ(NewObjectWord(REC_COLUMN_WIDTH), 100);
}

TEST_F(ParamDialogTest, SatinFeatherPercentagesAreBoundedOnlyWithAFeatherOptionAndItsOtherBitsStay) {
  uint32_t satin = Selected(OBJ_SATIN, {{REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_NO_END_PAIR}, {REC_PARAM32, 50},
                                        {REC_PARAM34, 150}});
  Run("IDD_SATINPARAM", SatinParamsDialogProc,
      {StepSetText(IDC_SATIN_INSIDE, "20"), StepSetText(IDC_SATIN_OUTSIDE, "250"), StepClick(IDC_SATIN_OK)});
  // No feather option is on, so the typed 20 and 250 are not stored and the record keeps 50 and
  // 150.
  EXPECT_EQ(RecWord(gDesign, satin, REC_PARAM32), 50);
  EXPECT_EQ(RecWord(gDesign, satin, REC_PARAM34), 150);
  Run("IDD_SATINPARAM", SatinParamsDialogProc,
      {StepClick(IDC_SATIN_FEATHER_BOTH), StepClick(IDC_SATIN_EXTENDED), StepSetText(IDC_SATIN_INSIDE, "20"),
       StepSetText(IDC_SATIN_OUTSIDE, "250"), StepSetText(IDC_SATIN_DENSITY, "0"), StepClick(IDC_SATIN_OK)});
  // With Feather Both on, 20 is raised to 40 and 250 lowered to 160; the density of 0 becomes 10.
  EXPECT_EQ(RecWord(gDesign, satin, REC_PARAM32), 40);
  EXPECT_EQ(RecWord(gDesign, satin, REC_PARAM34), 160);
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 10);
  EXPECT_EQ(RecFlags(gDesign, satin), OBJF_BLOCK_MEMBER | OBJF_NO_END_PAIR | OBJF_FEATHER_BOTH | OBJF_EXTENDED_SATIN);
  // Feather To replaces Feather Both; the radial keeps its non-feather bits likewise.
  Run("IDD_SATINPARAM", SatinParamsDialogProc, {StepClick(IDC_SATIN_FEATHER_TO), StepClick(IDC_SATIN_OK)});
  // The extended bit set by the previous run is still there, so a run starts from the record's own
  // flags.
  EXPECT_EQ(RecFlags(gDesign, satin), OBJF_BLOCK_MEMBER | OBJF_NO_END_PAIR | OBJF_FEATHER_TO | OBJF_EXTENDED_SATIN);
  uint32_t radial = Selected(OBJ_RADIAL, {{REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_RADIAL_MARK | OBJF_FEATHER_TO}});
  // The radial already has Feather To, so this click switches it off, and the two other bits must
  // survive.
  Run("IDD_RADIALPARAM", RadialParamsDialogProc, {StepClick(IDC_RADIAL_FEATHER_TO), StepClick(IDC_RADIAL_OK)});
  EXPECT_EQ(RecFlags(gDesign, radial), OBJF_BLOCK_MEMBER | OBJF_RADIAL_MARK);
}

// Apply-to-end starts at the selected satin and must pass over the walk to reach the later satin.
// Both densities are copied in both passes. One underlay click also replaces the later satin's
// OBJF_UNDERLAY_ALT with OBJF_UNDERLAY; two clicks cancel out and leave its flags as they were.
TEST_F(ParamDialogTest, SatinApplyToEndCopiesDensitiesAndAfterAnOddNumberOfUnderlayClicksOnlyTheUnderlayBits) {
  for (int clicks : {1, 2}) {
    Restart();
    uint32_t first = Selected(OBJ_SATIN, {{REC_FLAGS, 0}});
    uint32_t walk = CommitRecord(OBJ_WALK, {{0, 0}, {10, 0}}, {{REC_DENSITY, 0}});
    uint32_t later = CommitRecord(OBJ_SATIN, {{0, 0}, {10, 0}, {0, 10}, {10, 10}},
                                  {{REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_UNDERLAY_ALT}});
    gSelectionFirst = gSelectionLast = RecNumber(gDesign, first);
    std::vector<ScriptStep> steps = {StepSetText(IDC_SATIN_DENSITY, "70"), StepSetText(IDC_SATIN_UNDERLAY_DENSITY, "15")};
    for (int k = 0; k < clicks; ++k) steps.push_back(StepClick(IDC_SATIN_UNDERLAYMENT));
    steps.push_back(StepClick(IDC_SATIN_APPLY_TO_END));
    steps.push_back(StepClick(IDC_SATIN_OK));
    Run("IDD_SATINPARAM", SatinParamsDialogProc, steps);
    EXPECT_EQ(RecWord(gDesign, later, REC_DENSITY), 70) << clicks;
    EXPECT_EQ(RecWord(gDesign, later, REC_UNDERLAY_DENSITY), 15) << clicks;
    EXPECT_EQ(RecFlags(gDesign, later), clicks == 1 ? (OBJF_BLOCK_MEMBER | OBJF_UNDERLAY)
                                                    : (OBJF_BLOCK_MEMBER | OBJF_UNDERLAY_ALT));
    EXPECT_EQ(RecWord(gDesign, walk, REC_DENSITY), 0);
  }
}

TEST_F(ParamDialogTest, TheCircleDialogLeavesTheKindAndCancelSaysNoCircle) {
  EXPECT_EQ(Run("IDD_CIRCLESTITCH", CircleStitchDialogProc, {StepClick(IDC_CIRCLE_COLUMN), StepClick(IDOK)}), 1);
  EXPECT_EQ(NewObjectWord(REC_TYPE), OBJ_STIEL);
  // No radio is clicked here, and the column chosen in the previous run does not carry over: the
  // kind is a walk again.
  EXPECT_EQ(Run("IDD_CIRCLESTITCH", CircleStitchDialogProc, {StepClick(IDOK)}), 1);
  EXPECT_EQ(NewObjectWord(REC_TYPE), OBJ_WALK);
  // A non-zero selection, so that the 0 found after Cancel must come from the dialog.
  gSelectionFirst = 2;
  EXPECT_EQ(Run("IDD_CIRCLESTITCH", CircleStitchDialogProc, {StepClick(IDC_CIRCLE_FILL), StepClick(IDCANCEL)}), 0);
  EXPECT_EQ(gSelectionFirst, 0);
}

// The choice comes back in gAlertNumber: -1 for a single walk, -3 for a bean, and a positive
// number for a column of that width, whose density is then in gAlertDetail.
TEST_F(ParamDialogTest, AutoBorderLeavesItsChoiceAndOkWithoutARadioTakesASingleWalk) {
  gAlertNumber = 77;  // a stale word
  EXPECT_EQ(Run("IDD_AUTOSTIEL", AutoBorderDialogProc, {StepClick(IDC_BORDER_OK)}), 1);
  EXPECT_EQ(gAlertNumber, -1);
  Run("IDD_AUTOSTIEL", AutoBorderDialogProc, {StepClick(IDC_BORDER_BEAN), StepClick(IDC_BORDER_OK)});
  EXPECT_EQ(gAlertNumber, -3);
  Run("IDD_AUTOSTIEL", AutoBorderDialogProc,
      {StepClick(IDC_BORDER_COLUMN), StepSetText(IDC_BORDER_DENSITY, "45"), StepSetText(IDC_BORDER_WIDTH, "90"),
       StepClick(IDC_BORDER_OK)});
  EXPECT_EQ(gAlertNumber, 90);
  EXPECT_EQ(gAlertDetail, 45);
  // This template goes through the same procedure, yet yields a column width without a radio
  // click.
  Run("IDD_AUTOSTIEL1", AutoBorderDialogProc, {StepSetText(IDC_BORDER_WIDTH, "0"), StepClick(IDC_BORDER_OK)});
  EXPECT_EQ(gAlertNumber, gStitchParams.columnWidth);  // a width of 0 takes the default
  EXPECT_EQ(Run("IDD_AUTOSTIEL", AutoBorderDialogProc, {StepClick(IDC_BORDER_CANCEL)}), 0);
}

// Fills the lace library from a design drawn here, then empties the design, so that the tests
// start with two library designs and only the start jump on the layer. The jump-trims are the
// separators: walk, trim, walk, trim makes two designs.
class LaceDialogTest : public ParamDialogTest {
 protected:
  void SetUp() override {
    ParamDialogTest::SetUp();
    // Two designs, the second ending at the last separator.
    AddObject(OBJ_WALK, {{0, 0}, {100, 40}, {200, 0}});
    AddObject(OBJ_JUMP_TRIM, {{200, 0}, {300, 0}});
    AddObject(OBJ_WALK, {{300, 0}, {340, -40}, {380, 0}});
    AddObject(OBJ_JUMP_TRIM, {{380, 0}, {400, 0}});
    ASSERT_GE(CopyDesignToLaceLibrary(), 0);
    // The clearing uses gFreeOffset as its length, so it has to come before the offsets are reset.
    std::memset(gDesign, 0, gFreeOffset);
    gFreeOffset = gLastObjectOffset = 0;
    ASSERT_EQ(CommitStartJump(), COMMIT_OK);
    ASSERT_EQ(LaceDesignCount(), 2);
  }
};

TEST_F(LaceDialogTest, PastTheLastDesignTheBrowserSaysSoAndFallsBackToIt) {
  gLacePattern = 1;
  gSeenId = IDC_LACE_MESSAGE;
  Run("IDD_LACEOBJECTS", WatchedLace, {StepClick(IDC_LACE_NEXT), StepClick(IDC_LACE_NEXT), StepClick(IDC_LACE_DESIGNS_CANCEL)});
  EXPECT_EQ(gSeen, "This is the end - press prior");
  EXPECT_EQ(gLacePattern, 2);
  // Number 40 lies past both designs. Three Prior clicks are more than it takes to get back to
  // design 1, so the result also shows that the browser stops there, with the end message gone.
  Run("IDD_LACEOBJECTS", WatchedLace,
      {StepSetText(IDC_LACE_NUMBER, "40"), StepClick(IDC_LACE_SHOW), StepClick(IDC_LACE_PRIOR),
       StepClick(IDC_LACE_PRIOR), StepClick(IDC_LACE_PRIOR), StepClick(IDC_LACE_DESIGNS_CANCEL)});
  EXPECT_EQ(gLacePattern, 1);
  EXPECT_EQ(gSeen, "");
}

TEST_F(LaceDialogTest, OkSetsTheSelectedLaceAndAnotherObjectEndsTheBrowserAtOnce) {
  uint32_t lace = Selected(OBJ_LACE, {{REC_PATTERN, 1}});
  Run("IDD_LACEOBJECTS", LaceDesignsDialogProc, {StepClick(IDC_LACE_NEXT), StepClick(IDC_LACE_DESIGNS_OK)});
  EXPECT_EQ(RecUWord(gDesign, lace, REC_PATTERN), 2);
  Selected(OBJ_WALK, {});
  // Opened directly, without a script: the dialog has to end itself with 0, or this modal call
  // would not return.
  EXPECT_EQ(DialogBoxParamA(gInstance, "IDD_LACEOBJECTS", owner, LaceDesignsDialogProc, 0), 0);
}

TEST_F(LaceDialogTest, ThePreviewDrawsTheDesignInsideItsFrame) {
  gLacePattern = 1;
  // The window is larger than the frame, so that stray drawing around the frame can be caught.
  HWND dialog = CreateTestWindow("LacePreview", DefWindowProc, 300, 260);
  EXPECT_EQ(DrawLacePreview(dialog), 0);
  Capture c = CaptureSurface(dialog);
  int inside = 0, outside = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      if (c.At(x, y) == 0xFFFFFF) continue;
      (x >= 12 && x <= 250 && y >= 100 && y <= 215 ? inside : outside)++;
    }
  // The frame spans x 12 to 250 and y 100 to 215, so its one-pixel outline has 2 * 238 + 2 * 115 =
  // 706 pixels; more than that means something was drawn within it.
  EXPECT_GT(inside, 238 * 2 + 115 * 2);  // the frame and the design
  EXPECT_EQ(outside, 0);
  // One past the two designs: the drawing reports -1 and sets the number back to the last design.
  gLacePattern = 3;
  EXPECT_EQ(DrawLacePreview(dialog), -1);
  EXPECT_EQ(gLacePattern, 2);
}

}  // namespace
