// The stitch-parameters dialog answered by script: the fields as opened, OK with its bounds,
// refused values, a selected object written without bounds, older fill encodings, the fill
// direction, the unit switches, apply-to-end, and the alphabet skeleton.
#include <map>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_params.h"
#include "lettering/lettering_globals.h"
#include "resources/resource_ids.h"
#include "shell/alphabet_skeleton_dialog.h"
#include "shell/stitch_params_dialog.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"
#include "tools/tools_globals.h"

namespace {

// Drives the stitch-parameters dialog with scripted clicks and typed text, then checks the
// parameter globals, the selected record or the converted list. The script, and the answer to an
// expected message box, must be queued before DialogBoxParamA, which returns when the dialog has
// ended. Because the controls are gone by then, a wrapper around the real dialog procedure copies
// their texts and checks as OK or Cancel arrives. The closing tests use the same fixture for the
// alphabet dialog, which builds a block of chained glyph records.
bool MessageBoxShown() {
  for (const DialogRecord& r : DialogRecords())
    if (r.kind == "message box") return true;
  return false;
}

// The edits and checks of the dialog as they stood when OK or Cancel arrived.
std::map<int, std::string> gTexts;
// Both maps are keyed by control id. Looking up an id the dialog does not have yields an empty
// text or false, not a failure.
std::map<int, bool> gChecks;

// Takes its snapshot before passing the message on, since the real procedure may change the fields
// or end the dialog. Each OK or Cancel replaces the previous snapshot, so after a refused OK
// followed by Cancel the maps show the state at Cancel.
INT_PTR WatchedParamsProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    gTexts.clear(), gChecks.clear();
    // Sweeps the whole id range instead of listing controls; ids without a control are skipped.
    for (int id = 1002; id <= 1557; ++id) {
      HWND item = GetDlgItem(dialog, id);
      if (item == nullptr) continue;
      char text[64] = {};
      GetWindowText(item, text, sizeof text);
      gTexts[id] = text;
      gChecks[id] = IsDlgButtonChecked(dialog, id) == BST_CHECKED;
    }
  }
  return StitchParamsDlgProc(dialog, message, wParam, lParam);
}

class StitchParamsDialogTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    StartEmptyDesign();
  }
  // Releases the block the alphabet tests may have built, so that it does not carry over into the
  // next test.
  void TearDown() override {
    FreeAlphabetSkeleton();
    ProgramDialogTest::TearDown();
  }
  // The steps must themselves end the dialog, by OK, Cancel or a unit change, as nothing is added
  // here. The check on harness failures catches a script that did not run as written.
  void Run(const std::vector<ScriptStep>& steps) {
    ScriptDialog("IDD_PARAMS", steps);
    DialogBoxParamA(gInstance, "IDD_PARAMS", owner, WatchedParamsProc, 0);
    EXPECT_TRUE(HarnessFailures().empty());
  }
  // A record committed with the given words, selected.
  uint32_t Select(uint16_t type, std::initializer_list<std::pair<RecordField, int>> words) {
    uint32_t rec = CommitRecord(type, {{100, 100}, {300, 100}, {300, 300}, {100, 300}}, words);
    // The selection is kept as object numbers, while the returned value is the record's offset in
    // the list. Equal first and last numbers select a single object.
    gSelectionFirst = gSelectionLast = RecNumber(gDesign, rec);
    return rec;
  }
};

// Lengths are stored as thousandths of an inch or tenths of a millimetre: 30 in metric opens as
// "3.000 ". Densities are plain whole numbers without the blank.
TEST_F(StitchParamsDialogTest, LengthsOpenInTheDesignsUnitWithThreeDecimalsAndABlank) {
  Run({StepClick(IDCANCEL)});
  EXPECT_EQ(gTexts[IDC_PARAMS_WALK_LENGTH], "0.125 ");
  EXPECT_EQ(gTexts[IDC_PARAMS_SATIN_DENSITY], "60");
  EXPECT_TRUE(gChecks[IDC_PARAMS_INCH]);
  EXPECT_TRUE(gChecks[IDC_PARAMS_FORMAT_FIRST]);  // DST
  gUnits = UNITS_METRIC;
  // Setting gUnits alone converts nothing, so the test supplies a metric length itself.
  gStitchParams.walkLength = 30;
  Run({StepClick(IDCANCEL)});
  EXPECT_EQ(gTexts[IDC_PARAMS_WALK_LENGTH], "3.000 ");
  EXPECT_TRUE(gChecks[IDC_PARAMS_METRIC]);
}

TEST_F(StitchParamsDialogTest, OkWithoutASelectionStoresTheParametersWithinTheirBounds) {
  struct Case {
    uint16_t units;
    int id;
    const char* text;
    // A pointer to member lets one loop check a different parameter in each row.
    uint16_t StitchParams::*field;
    int stored;
  };
  // Typed values are scaled first and then held to their bounds. A column width of 0.02 in becomes
  // 20 and is raised to 80, and 0.6 in becomes 600 and is cut to 470; 6 mm becomes 60 and is
  // stored unchanged.
  const Case cases[] = {
      {UNITS_INCH, IDC_PARAMS_SATIN_DENSITY, "5", &StitchParams::satinDensity, 60},
      {UNITS_INCH, IDC_PARAMS_SATIN_DENSITY, "200", &StitchParams::satinDensity, 120},
      {UNITS_INCH, IDC_PARAMS_FILL_DENSITY, "3", &StitchParams::fillDensity, 10},
      {UNITS_INCH, IDC_PARAMS_COLUMN_DENSITY, "95", &StitchParams::columnDensity, 90},
      {UNITS_INCH, IDC_PARAMS_COLUMN_WIDTH, "0.02", &StitchParams::columnWidth, 80},
      {UNITS_INCH, IDC_PARAMS_COLUMN_WIDTH, "0.6", &StitchParams::columnWidth, 470},
      {UNITS_METRIC, IDC_PARAMS_COLUMN_WIDTH, "6", &StitchParams::columnWidth, 60},
      {UNITS_INCH, IDC_PARAMS_WALK_LENGTH, "0.2", &StitchParams::walkLength, 200},
      {UNITS_METRIC, IDC_PARAMS_WALK_LENGTH, "2.5", &StitchParams::walkLength, 25},
      {UNITS_INCH, IDC_PARAMS_UNDERLAY_DENSITY, "70", &StitchParams::underlayDensity, 60},
  };
  for (const Case& c : cases) {
    gStitchParams = gUnits == UNITS_INCH ? kStartupStitchParams : kMetricStitchParams;
    gUnits = c.units;
    Run({StepSetText(c.id, c.text), StepClick(IDOK)});
    EXPECT_EQ(gStitchParams.*c.field, c.stored) << c.id << " " << c.text;
  }
  gUnits = UNITS_INCH;
  Run({StepSetText(IDC_PARAMS_GRID, "0.05"), StepClick(IDOK)});
  // 0.05 in is 50 thousandths, which is raised to 60.
  EXPECT_EQ(gView.gridSize, 60);
  // The next object is made from them.
  Run({StepSetText(IDC_PARAMS_FILL_DENSITY, "100"), StepClick(IDOK)});
  SetNewObjectDefaults(OBJ_FILL);
  EXPECT_EQ(NewObjectWord(REC_DENSITY), 100);
}

// Unlike a value outside its bounds, which is adjusted silently, these values raise a message box
// and leave the dialog open, so the script needs Cancel to end it.
TEST_F(StitchParamsDialogTest, ZeroNegativeAndOversizedValuesAreRefusedAndTheOldValuesShown) {
  struct Case {
    uint16_t units;
    int id;
    const char* text;
  };
  // The scaled number decides: 4000 mm and 40 in both become 40000, as large as the refused
  // density, while 0.02 mm becomes 0.2, less than one stored unit.
  const Case cases[] = {
      {UNITS_INCH, IDC_PARAMS_FILL_DENSITY, "0"},       {UNITS_INCH, IDC_PARAMS_SATIN_DENSITY, "-4"},
      {UNITS_INCH, IDC_PARAMS_SATIN_DENSITY, "40000"},  {UNITS_METRIC, IDC_PARAMS_WALK_LENGTH, "0"},
      {UNITS_METRIC, IDC_PARAMS_JUMP_LENGTH, "4000"},   {UNITS_INCH, IDC_PARAMS_BEAN_LENGTH, "40"},
      {UNITS_INCH, IDC_PARAMS_COLUMN_WIDTH, "abc"},     {UNITS_METRIC, IDC_PARAMS_COLUMN_WIDTH, "0.02"},
  };
  for (const Case& c : cases) {
    gUnits = c.units;
    gStitchParams = c.units == UNITS_INCH ? kStartupStitchParams : kMetricStitchParams;
    const StitchParams before = gStitchParams;
    ScriptDialog("IDD_PARAMS", {StepSetText(c.id, c.text), StepClick(IDOK), StepClick(IDCANCEL)});
    // The box opens while DialogBoxParamA is still running, so its answer has to be waiting
    // already.
    ScriptMessageBox(IDOK);
    DialogBoxParamA(gInstance, "IDD_PARAMS", owner, WatchedParamsProc, 0);
    // Compares the whole structure, so a refused field must not leave other fields half stored.
    EXPECT_EQ(std::memcmp(&before, &gStitchParams, sizeof before), 0) << c.id << " " << c.text;
    EXPECT_TRUE(MessageBoxShown()) << c.text;
    // At Cancel the field shows the value in force again.
    EXPECT_NE(gTexts[c.id], c.text) << c.id;
  }
}

// Density 200 lies above the 120 that limits the parameters and 20 below their 60, yet both reach
// the record as typed. The underlay bit follows its check box, while the block bit has to survive.
TEST_F(StitchParamsDialogTest, ASelectedObjectIsWrittenWithoutBoundsKeepingItsBlockBit) {
  uint32_t satin = Select(OBJ_SATIN, {{REC_DENSITY, 200}, {REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_UNDERLAY}});
  RegenerateStitchList();
  // Saved by value, because the second regeneration overwrites the global count.
  const uint32_t before = gStitchCount;
  Run({StepClick(IDOK)});
  EXPECT_EQ(gTexts[IDC_PARAMS_SATIN_DENSITY], "200");
  EXPECT_TRUE(gChecks[IDC_PARAMS_UNDERLAY]);
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 200);
  EXPECT_EQ(RecFlags(gDesign, satin), OBJF_BLOCK_MEMBER | OBJF_UNDERLAY);
  EXPECT_EQ(gStitchParams.satinDensity, 60);  // the parameters stay

  Run({StepSetText(IDC_PARAMS_SATIN_DENSITY, "20"), StepClick(IDC_PARAMS_UNDERLAY), StepClick(IDOK)});
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 20);
  EXPECT_EQ(RecFlags(gDesign, satin), OBJF_BLOCK_MEMBER);
  RegenerateStitchList();
  // Density and underlay both changed since the first count, so the drop reflects the two
  // together.
  EXPECT_LT(gStitchCount, before);  // it regenerates with the new density
  EXPECT_EQ(gDesignModified, 1.0f);
}

// Number 40 matches no record, so OK falls back to storing the parameters, where 90 lies within
// the satin bounds.
TEST_F(StitchParamsDialogTest, ASelectedNumberTheListDoesNotHoldIsNoSelection) {
  gSelectionFirst = gSelectionLast = 40;
  Run({StepSetText(IDC_PARAMS_SATIN_DENSITY, "90"), StepClick(IDOK)});
  EXPECT_EQ(gStitchParams.satinDensity, 90);
}

// Opening alone converts the record: Cancel follows at once, and the new pattern, column width and
// density remain. The converted pattern also becomes the current fill parameter.
TEST_F(StitchParamsDialogTest, OlderFillEncodingsAreRewrittenAsTheDialogOpens) {
  uint32_t fill = Select(OBJ_FILL, {{REC_STITCH_LENGTH, 125}, {REC_PATTERN, 87}, {REC_COLUMN_WIDTH, 3},
                                    {REC_DENSITY, 60}});
  Run({StepClick(IDCANCEL)});
  EXPECT_EQ(RecUWord(gDesign, fill, REC_PATTERN), PAT_SMOOTH);
  EXPECT_EQ(RecWord(gDesign, fill, REC_COLUMN_WIDTH), 1);
  EXPECT_EQ(RecWord(gDesign, fill, REC_DENSITY), 144);
  EXPECT_EQ(gStitchParams.fillPattern, PAT_SMOOTH);
  EXPECT_EQ(gSelectionFirst, 0);  // Cancel clears the selection
}

TEST_F(StitchParamsDialogTest, TheDirectionRadiosSetTheFillAngleAtOnce) {
  struct Case {
    std::vector<ScriptStep> steps;
    int angle;
  };
  // A slant to the right is added to the base direction: 180 + 30 = 210. A slant to the left gives
  // 180 - slant + base, so base 0 with 30 gives 150, and base 180 with 0 gives 360, which wraps to
  // 0. The slant is typed before its radio is clicked because the click applies it. A slant of 95
  // is not taken.
  const Case cases[] = {
      {{StepClick(IDC_PARAMS_LEFT_RIGHT), StepSetText(IDC_PARAMS_SLANT, "30"), StepClick(IDC_PARAMS_SLANT_RIGHT)}, 210},
      {{StepClick(IDC_PARAMS_RIGHT_LEFT), StepSetText(IDC_PARAMS_SLANT, "30"), StepClick(IDC_PARAMS_SLANT_LEFT)}, 150},
      {{StepSetText(IDC_PARAMS_SLANT, "95"), StepClick(IDC_PARAMS_SLANT_RIGHT)}, 0},
      {{StepClick(IDC_PARAMS_BOTTOM_TOP)}, 270},
      {{StepClick(IDC_PARAMS_LEFT_RIGHT), StepClick(IDC_PARAMS_HORIZONTAL)}, 270},
      {{StepClick(IDC_PARAMS_LEFT_RIGHT), StepClick(IDC_PARAMS_SLANT_LEFT)}, 0},  // 180 - 0 + 180
  };
  for (const Case& c : cases) {
    gStitchParams.fillAngle = 0;
    std::vector<ScriptStep> steps = c.steps;
    // Ending by Cancel shows that the radios write the angle without waiting for OK.
    steps.push_back(StepClick(IDCANCEL));
    Run(steps);
    EXPECT_EQ(gStitchParams.fillAngle, c.angle);
  }
  // Opening marks the radios of the angle: 300 is top-bottom with a slant left of 60.
  gStitchParams.fillAngle = 300;
  Run({StepClick(IDCANCEL)});
  EXPECT_TRUE(gChecks[IDC_PARAMS_TOP_BOTTOM] && gChecks[IDC_PARAMS_SLANT_LEFT]);
  EXPECT_FALSE(gChecks[IDC_PARAMS_RIGHT_LEFT] || gChecks[IDC_PARAMS_LEFT_RIGHT] || gChecks[IDC_PARAMS_HORIZONTAL]);
  EXPECT_EQ(gTexts[IDC_PARAMS_SLANT], "60");
}

// Clicking the inch radio while inches are in force must leave the dialog open, or the metric
// click could not follow. The metric click then ends it, which is why the script has no OK or
// Cancel.
TEST_F(StitchParamsDialogTest, TheUnitRadiosConvertTheListAndEndTheDialog) {
  uint32_t walk = CommitRecord(OBJ_WALK, {{0, 0}, {100, 0}}, {{REC_STITCH_LENGTH, 125}});
  Run({StepSetText(IDC_PARAMS_SATIN_DENSITY, "99"), StepClick(IDC_PARAMS_INCH), StepClick(IDC_PARAMS_METRIC)});
  EXPECT_EQ(gUnits, UNITS_METRIC);
  // 125 thousandths of an inch are 3.175 mm, rounded to 32 tenths.
  EXPECT_EQ(RecWord(gDesign, walk, REC_STITCH_LENGTH), 32);
  EXPECT_EQ(gStitchParams.satinDensity, kMetricStitchParams.satinDensity);  // the edits are not applied
}

// The walk between the two satins shows that other types are passed over. The later satin takes
// density 80 and the underlay bit but keeps its own feather bits, so its flags are merged, not
// overwritten.
TEST_F(StitchParamsDialogTest, ApplyToEndCopiesTheValuesToLaterObjectsOfTheTypeAndOnlyTheUnderlayBits) {
  uint32_t first = Select(OBJ_SATIN, {{REC_DENSITY, 60}, {REC_FLAGS, OBJF_BLOCK_MEMBER}});
  uint32_t walk = CommitRecord(OBJ_WALK, {{0, 0}, {10, 0}}, {{REC_STITCH_LENGTH, 125}});
  uint32_t later = CommitRecord(OBJ_SATIN, {{0, 0}, {10, 0}, {0, 10}, {10, 10}},
                                {{REC_DENSITY, 70}, {REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_FEATHER_BOTH}});
  Run({StepSetText(IDC_PARAMS_SATIN_DENSITY, "80"), StepClick(IDC_PARAMS_UNDERLAY),
       StepClick(IDC_PARAMS_APPLY_TO_END), StepClick(IDOK)});
  EXPECT_EQ(RecWord(gDesign, first, REC_DENSITY), 80);
  EXPECT_EQ(RecWord(gDesign, later, REC_DENSITY), 80);
  EXPECT_EQ(RecFlags(gDesign, later), OBJF_BLOCK_MEMBER | OBJF_FEATHER_BOTH | OBJF_UNDERLAY);
  EXPECT_EQ(RecWord(gDesign, walk, REC_STITCH_LENGTH), 125);
  // The request must be back at 0 after OK, or it would still be set when the next dialog opens.
  EXPECT_EQ(gDlgApplyToEnd, 0);
}

// Inherits the empty design and the TearDown that frees the skeleton block.
class AlphabetSkeletonTest : public StitchParamsDialogTest {};

TEST_F(AlphabetSkeletonTest, OkWritesTwoChainedRecordsPerGlyphIntoItsOwnBlockAndIndexesThem) {
  // Kept for comparison: OK must switch gGlyphRecords to a new block and not fill the one already
  // in use.
  uint8_t* loaded = gGlyphRecords;
  ScriptDialog("IDD_ALPHABETDIALOG", {StepClick(IDC_ALPHABET_OK)});
  DialogBoxParamA(gInstance, "IDD_ALPHABETDIALOG", owner, AlphabetSkeletonDlgProc, 0);
  uint8_t* b = AlphabetSkeletonBlock();
  ASSERT_NE(b, nullptr);
  EXPECT_NE(b, loaded);
  EXPECT_EQ(gGlyphRecords, b);
  EXPECT_EQ(RecWord(b, 0, REC_UNDERLAY_DENSITY), 310);
  EXPECT_EQ(RecWord(b, 0, REC_PARAM32), 50);
  EXPECT_EQ(RecType(b, 0), OBJ_JUMP);
  EXPECT_EQ(RecPointX(b, 0, 0), 20);
  EXPECT_EQ(RecPointY(b, 0, 1), 40);
  // Records are 52 bytes long, so offset 52 is the second one.
  EXPECT_EQ(RecNumber(b, 52), 1);
  EXPECT_EQ(RecPointX(b, 52, 0), 50);
  // With two records per glyph, glyph 581 starts at record 2 * 581 = 1162, and its second record,
  // 1163, ends the chain.
  EXPECT_EQ(gGlyphIndex[581], 1162u * 52u);
  // A stored link of 0 marks the end, although offset 0 is also the first record; ListNext turns
  // it into LIST_END, which stops the loop below.
  EXPECT_EQ(RecNext(b, 1163u * 52u), 0u);
  EXPECT_EQ(RecPrev(b, 1163u * 52u), 1162u * 52u);
  // The chain visits every record once.
  int count = 0;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(b, SKELETON_BYTES, rec)) ++count;
  EXPECT_EQ(count, SKELETON_RECORDS);
}

TEST_F(AlphabetSkeletonTest, WithoutMemoryNothingChangesAndTheUserIsTold) {
  // Makes the request for the skeleton's own size fail, so the dialog takes its out-of-memory
  // path.
  SetFixedBlockFailureSize(SKELETON_BYTES);
  uint8_t* loaded = gGlyphRecords;
  ScriptDialog("IDD_ALPHABETDIALOG", {StepClick(IDC_ALPHABET_OK)});
  ScriptMessageBox(IDOK);
  DialogBoxParamA(gInstance, "IDD_ALPHABETDIALOG", owner, AlphabetSkeletonDlgProc, 0);
  SetFixedBlockFailureSize(0);
  // The pointer must still be the old one: a failed allocation may not leave the program without
  // the glyph records it had.
  EXPECT_EQ(gGlyphRecords, loaded);
  EXPECT_TRUE(MessageBoxShown());
}

}  // namespace
