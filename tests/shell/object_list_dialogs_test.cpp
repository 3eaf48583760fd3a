// The object-list dialogs answered by script: converting a range of objects, selecting a
// range by numbers, and the colour-sequence sheet that keeps its fields for the run.
#include <cstring>
#include <string>

#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "resources/edit_dialog_ids.h"
#include "shell/block_selection_dialog.h"
#include "shell/change_stitch_dialog.h"
#include "shell/colour_sequence_info_dialog.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"

namespace {

class ObjectListDialogTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    CommitStartJump();
  }
  INT_PTR Run(const char* name, DLGPROC proc, const std::vector<ScriptStep>& steps) {
    ScriptDialog(name, steps);
    return DialogBoxParamA(gInstance, name, owner, proc, 0);
  }
  void Select(int first, int last) {
    gSelectionFirst = static_cast<int16_t>(first);
    gSelectionLast = static_cast<int16_t>(last);
  }
  static uint16_t TypeOf(int number) { return RecType(gDesign, FindObjectByNumber(number)); }
  static int WordOf(int number, RecordField f) { return RecWord(gDesign, FindObjectByNumber(number), f); }
};

const std::pair<int, int> kSquare[] = {{0, 0}, {100, 0}, {100, 100}, {0, 0}};

void AddSquare(uint16_t type) { AddObject(type, {kSquare[0], kSquare[1], kSquare[2], kSquare[3]}); }

TEST_F(ObjectListDialogTest, WalkTurnsOnlyTheFillsOfTheRangeIntoWalksWithABoundedLength) {
  AddSquare(OBJ_FILL);   // 2
  AddSquare(OBJ_SATIN);  // 3: another type in the range stays
  AddSquare(OBJ_FILL);   // 4
  AddSquare(OBJ_FILL);   // 5: past the range
  gStitchParams.walkLength = 900;
  Select(2, 4);
  EXPECT_EQ(Run("IDD_CHANGESTITCH", ChangeStitchDlgProc, {StepClick(IDC_TO_WALK), StepClick(IDOK)}), 1);
  EXPECT_EQ(TypeOf(2), OBJ_WALK);
  EXPECT_EQ(TypeOf(3), OBJ_SATIN);
  EXPECT_EQ(TypeOf(4), OBJ_WALK);
  EXPECT_EQ(TypeOf(5), OBJ_FILL);
  EXPECT_EQ(WordOf(2, REC_STITCH_LENGTH), 480);
  EXPECT_EQ(WordOf(4, REC_STITCH_LENGTH), 480);
  EXPECT_EQ(gSelectionLast, 4);

  // A range that runs to the end of the list leaves gSelectionLast 0.
  Select(5, 40);
  gStitchParams.walkLength = 10;
  Run("IDD_CHANGESTITCH", ChangeStitchDlgProc, {StepClick(IDC_TO_WALK), StepClick(IDOK)});
  EXPECT_EQ(WordOf(5, REC_STITCH_LENGTH), 25);
  EXPECT_EQ(gSelectionLast, 0);
}

TEST_F(ObjectListDialogTest, AToChoiceTheTypeCannotBecomeIsRefusedAndCancelChangesNothing) {
  AddSquare(OBJ_FILL);
  Select(2, 2);
  // A fill cannot become a satin: the OK converts to the type chosen so far, its own.
  Run("IDD_CHANGESTITCH", ChangeStitchDlgProc, {StepClick(IDC_TO_SATIN), StepClick(IDOK)});
  EXPECT_EQ(TypeOf(2), OBJ_FILL);
  // A chain of choices: fill -> complex fill is taken, then walk is refused for a complex fill.
  // (The range reached the end of the list, which left gSelectionLast 0: select again.)
  Select(2, 2);
  Run("IDD_CHANGESTITCH", ChangeStitchDlgProc,
      {StepClick(IDC_TO_COMPLEX_FILL), StepClick(IDC_TO_WALK), StepClick(IDOK)});
  EXPECT_EQ(TypeOf(2), OBJ_COMPLEX_FILL);
  EXPECT_EQ(WordOf(2, REC_PARAM38), 100);
  EXPECT_EQ(WordOf(2, REC_PARAM40), 5);
  Select(2, 2);
  EXPECT_EQ(Run("IDD_CHANGESTITCH", ChangeStitchDlgProc, {StepClick(IDC_TO_FILL), StepClick(IDCANCEL)}), 0);
  EXPECT_EQ(TypeOf(2), OBJ_COMPLEX_FILL);
}

TEST_F(ObjectListDialogTest, EachTargetTypeTakesItsOwnParameters) {
  gStitchParams.satinDensity = 4;
  gStitchParams.columnDensity = 60;
  gStitchParams.columnWidth = 900;
  gStitchParams.beanLength = 50;
  gStitchParams.jumpLength = 300;
  gStitchParams.fillAngle = 45;
  gStitchParams.fillStitchLength = 77;
  gStitchParams.fillPattern = 3;
  gLacePattern = 6;
  struct Case {
    uint16_t from, to;
    std::vector<std::pair<RecordField, int>> words;
  };
  const Case cases[] = {
      {OBJ_RADIAL, OBJ_SATIN, {{REC_DENSITY, 10}}},
      {OBJ_WALK, OBJ_STIEL, {{REC_DENSITY, 60}, {REC_COLUMN_WIDTH, 470}}},
      {OBJ_WALK, OBJ_BEAN, {{REC_STITCH_LENGTH, 100}}},
      {OBJ_WALK, OBJ_JUMP, {{REC_STITCH_LENGTH, 185}}},
      {OBJ_WALK, OBJ_LACE, {{REC_PATTERN, 6}, {REC_STITCH_LENGTH, 250}}},
      {OBJ_SATIN, OBJ_RADIAL,
       {{REC_FILL_ANGLE, 45}, {REC_STITCH_LENGTH, 77}, {REC_PATTERN, 3}, {REC_COLUMN_WIDTH, 1}, {REC_DENSITY, 72}}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(StitchTypeMayBecome(c.from, c.to));
    AddSquare(c.from);
    const uint32_t rec = gLastObjectOffset;
    SetRecWord(gNewObject, 0, REC_PATTERN, gLacePattern);  // the pattern the lace radio chose
    ConvertObjectType(rec, c.to);
    EXPECT_EQ(RecType(gDesign, rec), c.to);
    for (auto [field, value] : c.words) EXPECT_EQ(RecWord(gDesign, rec, field), value) << c.to << " " << field;
  }
  EXPECT_FALSE(StitchTypeMayBecome(OBJ_SATIN, OBJ_WALK));
  EXPECT_FALSE(StitchTypeMayBecome(OBJ_BLOCK, OBJ_WALK));
}

TEST_F(ObjectListDialogTest, TheSelectionDialogTakesATypedRangeOrRefusesIt) {
  for (int k = 0; k < 5; ++k) AddSquare(OBJ_WALK);  // objects 2..6
  struct Case {
    const char* start;
    const char* end;
    int first, last;
  };
  const Case cases[] = {
      {"2", "4", 2, 4}, {"3", "0", 3, 3}, {"3", "", 3, 3},  // an end of 0 selects the start alone
      {"2", "7", 0, 0}, {"7", "0", 0, 0},                   // past the last object
      {"4", "2", 0, 0}, {"-2", "0", 0, 0},                  // an end below the start, a negative number
  };
  for (const Case& c : cases) {
    Select(9, 9);
    EXPECT_EQ(Run("IDD_BLOCKSEL", BlockSelectionDlgProc,
                  {StepSetText(IDC_BLOCK_START, c.start), StepSetText(IDC_BLOCK_END, c.end), StepClick(IDOK)}),
              1);
    EXPECT_EQ(gSelectionFirst, c.first) << c.start << "-" << c.end;
    EXPECT_EQ(gSelectionLast, c.last) << c.start << "-" << c.end;
  }
  Run("IDD_BLOCKSEL", BlockSelectionDlgProc, {StepClick(IDC_BLOCK_SELECT_ALL)});
  EXPECT_EQ(gSelectionFirst, 1);
  EXPECT_EQ(gSelectionLast, 6);
  gInsertMode = 2;
  Run("IDD_BLOCKSEL", BlockSelectionDlgProc, {StepClick(IDC_BLOCK_SELECT_ALL)});
  EXPECT_EQ(gSelectionFirst, 0);
  gInsertMode = 0;
  Run("IDD_BLOCKSEL", BlockSelectionDlgProc, {StepClick(IDC_BLOCK_MOVE_GRID)});
  EXPECT_EQ(gModeChoice, 2);
  Run("IDD_BLOCKSEL", BlockSelectionDlgProc, {StepClick(IDCANCEL)});
  EXPECT_EQ(gSelectionFirst, -1);
  EXPECT_EQ(gSelectionLast, 0);
}

// What the sheet shows when it opens.
std::string gShownDesignName, gShownFileName, gShownObject, gShownQuantity;

INT_PTR WatchedInfoProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  INT_PTR result = ColourSequenceInfoDlgProc(dialog, message, wParam, lParam);
  if (message == WM_INITDIALOG) {
    char text[64];
    GetDlgItemText(dialog, IDC_INFO_DESIGN_NAME, text, sizeof text);
    gShownDesignName = text;
    GetDlgItemText(dialog, IDC_INFO_FILE_NAME, text, sizeof text);
    gShownFileName = text;
    GetDlgItemText(dialog, IDC_INFO_OBJECT_FIRST + 19, text, sizeof text);
    gShownObject = text;
    GetDlgItemText(dialog, 1416 + 5, text, sizeof text);
    gShownQuantity = text;
  }
  return result;
}

TEST_F(ObjectListDialogTest, TheColourSheetKeepsItsFieldsAndShowsTheTextAndTheFileName) {
  std::strcpy(gLetteringText, "Anna");
  std::strcpy(gFilePath, "C:\\Designs\\a-very-long-file-name-of-a-design.dst");
  Run("IDD_INFO", WatchedInfoProc,
      {StepSetText(IDC_INFO_OBJECT_FIRST + 19, "Leaf"), StepSetText(IDC_INFO_COLOUR_SECOND + 13, "Green"),
       StepSetText(IDC_INFO_THREAD_FIRST + 3 * 19, "1045"), StepSetText(1416 + 5, "12"),
       StepSetText(1422, "Left chest"), StepClick(IDC_INFO_OK)});
  EXPECT_EQ(gShownDesignName, "Anna");
  EXPECT_EQ(gShownFileName, "a-very-long-file-name-of");  // 24 characters after the last separator
  EXPECT_STREQ(gColourSequenceInfo.object[19], "Leaf");
  EXPECT_STREQ(gColourSequenceInfo.colour[19], "Green");
  EXPECT_STREQ(gColourSequenceInfo.thread[19], "1045");
  EXPECT_EQ(gColourSequenceInfo.quantity[3][5], 12);
  EXPECT_STREQ(gColourSequenceInfo.placement[3], "Left chest");

  // Opened again it shows what was kept; Cancel keeps it too and clears the selection.
  Select(2, 3);
  Run("IDD_INFO", WatchedInfoProc, {StepSetText(IDC_INFO_OBJECT_FIRST + 19, "Stem"), StepClick(IDC_INFO_CANCEL)});
  EXPECT_EQ(gShownObject, "Leaf");
  EXPECT_EQ(gShownQuantity, "12");
  EXPECT_STREQ(gColourSequenceInfo.object[19], "Leaf");
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gSelectionLast, 0);
}

}  // namespace
