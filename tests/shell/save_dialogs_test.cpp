// The dialogs of the Save road answered by script: the output format (DST marked, the last
// choice counts, no Cancel, choices without an encoder disabled) and the design sizing (the
// boxes and their proportions, OK scaling, Cancel, refused sizes, quarter turns).
#include <map>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/whole_design.h"
#include "resources/resource_ids.h"
#include "shell/format_dialog.h"
#include "shell/sizing_dialog.h"
#include "tests/shell/dialog_fixture.h"
#include "tests/support/core_fixture.h"

namespace {

const int kFormatChoices[] = {IDC_FORMAT_DST, IDC_FORMAT_PES, IDC_FORMAT_SEW,       IDC_FORMAT_JEF,
                              IDC_FORMAT_EXP, IDC_FORMAT_EXP_DECO, IDC_FORMAT_LARGE_HOOP};

// What the format dialog showed when its OK arrived.
struct FormatSeen {
  int oks = 0;
  std::vector<int> checked, enabled;
} gFormatSeen;

INT_PTR WatchedFormatProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == IDC_FORMAT_OK) {
    ++gFormatSeen.oks;
    for (int id : kFormatChoices) {
      if (IsDlgButtonChecked(dialog, id) == BST_CHECKED) gFormatSeen.checked.push_back(id);
      if (IsWindowEnabled(GetDlgItem(dialog, id)) && IsWindowVisible(GetDlgItem(dialog, id)))
        gFormatSeen.enabled.push_back(id);
    }
  }
  return FormatQueryDialogProc(dialog, message, wParam, lParam);
}

class FormatDialogTest : public ProgramDialogTest {
 protected:
  uint16_t Run(const std::vector<ScriptStep>& steps) {
    gFormatSeen = {};
    ScriptDialog("IDD_FORMATQUERRY", steps);
    EXPECT_EQ(DialogBoxParamA(gInstance, "IDD_FORMATQUERRY", owner, WatchedFormatProc, 0), 0);
    return gOutputFormat;
  }
};

TEST_F(FormatDialogTest, OkAloneSavesDstAndEscapeOrTheCloseBoxDoNotEndIt) {
  gOutputFormat = FMT_PES;  // whatever was left, the mark and the code agree
  EXPECT_EQ(Run({StepKey(VK_ESCAPE), StepClick(IDC_FORMAT_OK)}), FMT_DST);
  EXPECT_EQ(gFormatSeen.oks, 1);  // still open for OK after Escape
  EXPECT_EQ(gFormatSeen.checked, std::vector<int>{IDC_FORMAT_DST});

  SetIdleHook(
      [](void*) {
        static int calls;
        HWND d = OpenDialog();
        if (d == nullptr) return;
        if (calls++ % 2 == 0)
          PostMessage(d, WM_CLOSE, 0, 0);
        else
          InjectClickCentre(GetDlgItem(d, IDC_FORMAT_OK));
      },
      nullptr, 200);
  EXPECT_EQ(Run({}), FMT_DST);
  EXPECT_EQ(gFormatSeen.oks, 1);
}

TEST_F(FormatDialogTest, EveryOfferedChoiceStoresItsFormatAndTheLastClickCounts) {
  struct Choice {
    int id;
    uint16_t format;
  };
  const Choice choices[] = {{IDC_FORMAT_DST, FMT_DST}, {IDC_FORMAT_PES, FMT_PES},
                            {IDC_FORMAT_SEW, FMT_SEW}, {IDC_FORMAT_JEF, FMT_JEF},
                            {IDC_FORMAT_EXP, FMT_EXP}, {IDC_FORMAT_EXP_DECO, FMT_EXP_DECO},
                            {IDC_FORMAT_LARGE_HOOP, FMT_LARGE_HOOP}};
  std::vector<int> offered;
  for (const Choice& c : choices) {
    EXPECT_EQ(FormatOfChoice(c.id), c.format);
    if (FormatChoiceAvailable(c.format)) offered.push_back(c.id);
  }
  ASSERT_FALSE(offered.empty());
  EXPECT_EQ(offered.front(), IDC_FORMAT_DST);
  for (const Choice& c : choices) {
    // Clicked after another offered choice: its own mark only (Bernina Deco lies outside the
    // id range the dialog clears and keeps its mark from the automatic radio), its code stored;
    // a disabled choice takes no click and DST stays.
    int other = offered.back() == c.id ? offered.front() : offered.back();
    uint16_t got = Run({StepClick(other), StepClick(c.id), StepClick(IDC_FORMAT_OK)});
    bool isOffered = FormatChoiceAvailable(c.format);
    uint16_t expected = isOffered ? c.format : FormatOfChoice(other);
    EXPECT_EQ(got, expected) << c.id;
    EXPECT_EQ(gFormatSeen.checked, std::vector<int>{isOffered ? c.id : other}) << c.id;
    EXPECT_EQ(gFormatSeen.enabled, offered);
  }
  const DialogTemplate* t = FindDialogTemplate("IDD_FORMATQUERRY");
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->caption, "Design Format");
  EXPECT_EQ(t->cx, 103);
  EXPECT_EQ(t->cy, 171);
}

// ---- Design sizing ----

constexpr int kBoxes[] = {IDC_SIZE_HEIGHT_INCH, IDC_SIZE_WIDTH_INCH, IDC_SIZE_HEIGHT_MM, IDC_SIZE_WIDTH_MM,
                          IDC_NEW_HEIGHT_INCH,  IDC_NEW_WIDTH_INCH,  IDC_NEW_HEIGHT_MM,  IDC_NEW_WIDTH_MM};

// The eight boxes as they stood when OK or Cancel arrived.
std::map<int, std::string> gBoxesAtEnd;

INT_PTR WatchedSizingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  int id = LOWORD(wParam);
  if (message == WM_COMMAND && (id == IDC_SIZE_OK || id == IDC_SIZE_CANCEL || id == IDCANCEL)) {
    for (int box : kBoxes) {
      char text[32];
      GetDlgItemText(dialog, box, text, sizeof text);
      gBoxesAtEnd[box] = text;
    }
  }
  return DesignSizingDlgProc(dialog, message, wParam, lParam);
}

class SizingDialogTest : public ProgramDialogTest {
 protected:
  // A design 2 in wide and 1 in high, centred on its start jump.
  void SetUp() override {
    ProgramDialogTest::SetUp();
    BuildDesign({1000, 1000}, {1508, 1254});
  }
  static void BuildDesign(std::pair<int, int> from, std::pair<int, int> to) {
    ResetCoreState();
    CommitStartJump();
    SetRecPoint(gDesign, 0, 0, (from.first + to.first) / 2, (from.second + to.second) / 2);
    AddObject(OBJ_WALK, {from, to});
  }
  // Runs the dialog with `steps`; each of the `messages` message boxes it raises is answered OK.
  static int Run(const std::vector<ScriptStep>& steps, int messages = 0) {
    gBoxesAtEnd.clear();
    gAlertNumber = 0;
    ScriptDialog("IDD_SIZINGDESIGN", steps);
    for (int i = 0; i < messages; ++i) ScriptMessageBox(IDOK);
    return static_cast<int>(DialogBoxParamA(gInstance, "IDD_SIZINGDESIGN", gMainWindow, WatchedSizingProc, 0));
  }
  static std::pair<int, int> Size() {
    ComputeDesignSizeInches();
    return {static_cast<int>(gDesignWidthInches * 254 + 0.5f), static_cast<int>(gDesignHeightInches * 254 + 0.5f)};
  }
  static std::vector<int> Points() {
    std::vector<int> v;
    for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
      for (int i = 0; i < RecPointCount(gDesign, rec); ++i) v.push_back(RecPointX(gDesign, rec, i)), v.push_back(RecPointY(gDesign, rec, i));
    return v;
  }
};

TEST_F(SizingDialogTest, ATypedWidthGivesTheOtherThreeAndOkScalesTheDesign) {
  struct Case {
    int box, radio;
    const char* typed;
    const char *heightIn, *widthIn, *heightMm, *widthMm;
  } cases[] = {
      {IDC_NEW_WIDTH_INCH, IDC_CHOOSE_WIDTH_INCH, "3", "1.50 ", "3.00 ", "38.1 ", "76.2 "},
      {IDC_NEW_HEIGHT_INCH, IDC_CHOOSE_HEIGHT_INCH, "1.5", "1.50 ", "3.00 ", "38.1 ", "76.2 "},
      {IDC_NEW_WIDTH_MM, IDC_CHOOSE_WIDTH_MM, "76.2", "1.50 ", "3.00 ", "38.1 ", "76.2 "},
      {IDC_NEW_HEIGHT_MM, IDC_CHOOSE_HEIGHT_MM, "38.1", "1.50 ", "3.00 ", "38.1 ", "76.2 "},
  };
  for (const Case& c : cases) {
    BuildDesign({1000, 1000}, {1508, 1254});
    EXPECT_EQ(Run({StepSetText(c.box, c.typed), StepClick(c.radio), StepClick(IDC_SIZE_OK)}), 99) << c.typed;
    EXPECT_EQ(gAlertNumber, 99);
    EXPECT_EQ(gBoxesAtEnd[IDC_SIZE_WIDTH_INCH], "2.00 ");
    EXPECT_EQ(gBoxesAtEnd[IDC_SIZE_HEIGHT_MM], "25.4 ");
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_INCH], c.heightIn) << c.typed;
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_INCH], c.widthIn) << c.typed;
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_MM], c.heightMm) << c.typed;
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_MM], c.widthMm) << c.typed;
    EXPECT_EQ(Size(), (std::pair<int, int>{762, 381})) << c.typed;  // every coordinate times 1.5
    EXPECT_EQ(gModeChoice, 0);
  }
}

TEST_F(SizingDialogTest, OkWithoutAChoiceAndCancelLeaveTheDesign) {
  std::vector<int> before = Points();
  EXPECT_EQ(Run({StepClick(IDC_SIZE_OK)}), 99);
  EXPECT_EQ(gAlertNumber, 99);
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_INCH], "2.00 ");
  EXPECT_EQ(Points(), before);

  const std::vector<std::vector<ScriptStep>> cancels = {
      {StepSetText(IDC_NEW_WIDTH_INCH, "3"), StepClick(IDC_CHOOSE_WIDTH_INCH), StepClick(IDC_SIZE_CANCEL)},
      {StepSetText(IDC_NEW_WIDTH_INCH, "3"), StepClick(IDC_CHOOSE_WIDTH_INCH), StepKey(VK_ESCAPE)},
  };
  for (const auto& steps : cancels) {
    EXPECT_EQ(Run(steps), 10);
    EXPECT_EQ(gAlertNumber, 10);
    EXPECT_EQ(Points(), before);
  }
}

TEST_F(SizingDialogTest, SizesThatCannotBeAreRefusedAndTheOldValuesShownAgain) {
  struct Case {
    const char* typed;
    const char* why;
  } cases[] = {
      {"0", "greater than 0"}, {"-2", "greater than 0"}, {"abc", "greater than 0"}, {"", "greater than 0"},
      {"200", "would not fit"},  // 100 times the design: past the design's coordinates
  };
  std::vector<int> before = Points();
  for (const Case& c : cases) {
    // An accepted 3 in, then the refused size: the boxes go back to 3 in and OK scales by 1.5.
    BuildDesign({1000, 1000}, {1508, 1254});
    EXPECT_EQ(Run({StepSetText(IDC_NEW_WIDTH_INCH, "3"), StepClick(IDC_CHOOSE_WIDTH_INCH),
                   StepSetText(IDC_NEW_WIDTH_INCH, c.typed), StepClick(IDC_CHOOSE_WIDTH_INCH), StepClick(IDC_SIZE_OK)},
                  1),
              99)
        << c.typed;
    const DialogRecord& box = DialogRecords()[DialogRecords().size() - 2];
    EXPECT_EQ(box.kind, "message box") << c.typed;
    EXPECT_EQ(box.name, "Design Sizing");
    EXPECT_NE(box.text.find(c.why), std::string::npos) << c.typed << ": " << box.text;
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_INCH], "3.00 ") << c.typed;
    EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_MM], "38.1 ") << c.typed;
    EXPECT_EQ(Size(), (std::pair<int, int>{762, 381})) << c.typed;
  }
  // Typed into the chosen box and OK pressed at once: refused, the dialog stays for the next OK.
  BuildDesign({1000, 1000}, {1508, 1254});
  EXPECT_EQ(Run({StepSetText(IDC_NEW_WIDTH_INCH, "3"), StepClick(IDC_CHOOSE_WIDTH_INCH),
                 StepSetText(IDC_NEW_WIDTH_INCH, "-1"), StepClick(IDC_SIZE_OK), StepClick(IDC_SIZE_OK)},
                1),
            99);
  EXPECT_EQ(Size(), (std::pair<int, int>{762, 381}));
  // Refused with no choice accepted before: OK then keeps the design as it was.
  BuildDesign({1000, 1000}, {1508, 1254});
  EXPECT_EQ(Run({StepSetText(IDC_NEW_HEIGHT_MM, "0"), StepClick(IDC_CHOOSE_HEIGHT_MM), StepClick(IDC_SIZE_OK)}, 1), 99);
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_MM], "25.4 ");
  EXPECT_EQ(Points(), before);
}

TEST_F(SizingDialogTest, ADesignWithoutHeightIsSizedByItsWidth) {
  BuildDesign({1000, 1000}, {1508, 1000});
  EXPECT_EQ(Run({StepSetText(IDC_NEW_HEIGHT_INCH, "1"), StepClick(IDC_CHOOSE_HEIGHT_INCH),
                 StepSetText(IDC_NEW_WIDTH_INCH, "4"), StepClick(IDC_CHOOSE_WIDTH_INCH), StepClick(IDC_SIZE_OK)},
                1),
            99);
  EXPECT_NE(DialogRecords()[DialogRecords().size() - 2].text.find("no height"), std::string::npos);
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_INCH], "0.00 ");
  EXPECT_EQ(Size(), (std::pair<int, int>{1016, 0}));
}

TEST_F(SizingDialogTest, OneQuarterTurnPerDialogShownInAllEightBoxesAndKeptOnCancel) {
  EXPECT_EQ(Run({StepClick(IDC_ROTATE_RIGHT), StepClick(IDC_ROTATE_LEFT), StepClick(IDC_SIZE_CANCEL)}), 10);
  EXPECT_EQ(gDesignRotation, ROT_RIGHT);
  // Width and height change places exactly.
  EXPECT_EQ(Size(), (std::pair<int, int>{254, 508}));
  EXPECT_EQ(gBoxesAtEnd[IDC_SIZE_WIDTH_INCH], "1.00 ");
  EXPECT_EQ(gBoxesAtEnd[IDC_SIZE_HEIGHT_INCH], "2.00 ");
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_INCH], "1.00 ");
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_WIDTH_MM], "25.4 ");
  EXPECT_EQ(gBoxesAtEnd[IDC_NEW_HEIGHT_MM], "50.8 ");

  // The next dialog of the same save turns no more: the rotation stays recorded.
  std::vector<int> before = Points();
  EXPECT_EQ(Run({StepClick(IDC_ROTATE_LEFT), StepClick(IDC_SIZE_OK)}), 99);
  EXPECT_EQ(Points(), before);
}

}  // namespace
