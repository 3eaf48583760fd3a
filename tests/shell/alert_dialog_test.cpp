// The alert dialog on the window layer: its lines in the template's controls, the ways an
// alert ends, the silent numbers, the memory warning and the save question.
#include <string>
#include <vector>

#include "platform/ui_hooks.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/alert_dialog.h"
#include "shell/shell_globals.h"
#include "tests/shell/shell_fixture.h"
#include "tests/support/window/window_fixture.h"

namespace {

// Opens the alert, the memory warning and the save question as real dialogs and checks their
// texts, templates and results. Alerts are raised through ShowAlertNumber, which sets the global
// alert number and lets the idle hook ReadAndEnd read the open dialog and then end it; a Seen
// carries the chosen ending in and the texts out. The other two dialogs are run directly with
// scripted keys and clicks. Tests that raise alerts install the window hooks first and remove them
// at the end.
class AlertDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetCoreState();
    SetShellStartupDefaults();
    RegisterProgramResources();
  }
  void TearDown() override {
    // The hook's context points to a local Seen, so no hook may outlive the test that set it.
    SetIdleHook(nullptr, nullptr);
    WindowTest::TearDown();
    FreeCoreBlocks();
  }
};

// The focus normally rests on a control, whose parent is the dialog; with no focus the active
// window is taken.
HWND OpenDialog() {
  HWND focus = GetFocus();
  return focus != nullptr ? GetParent(focus) : GetActiveWindow();
}

struct Seen {
  std::string caption;
  std::vector<std::string> lines;
  UINT endWith = 0;  // a key, or 0 to click OK
  bool closeBox = false;
};

void ReadAndEnd(void* context) {
  auto* seen = static_cast<Seen*>(context);
  HWND dialog = OpenDialog();
  // The hook can run again before the dialog has closed. Lines already read mean the ending was
  // sent, and with no dialog yet nothing is recorded, so a later call can still do the work.
  if (dialog == nullptr || !seen->lines.empty()) return;
  char text[512];
  GetWindowText(dialog, text, sizeof text);
  seen->caption = text;
  // Empty controls are stored too, so even an alert without text leaves five lines and counts as
  // read.
  for (int i = 0; i < 5; ++i) {
    GetDlgItemText(dialog, IDC_ALERT_LINE_FIRST + i, text, sizeof text);
    seen->lines.push_back(text);
  }
  // The close box takes precedence over a key. The message is posted, not sent, so this hook
  // returns before the dialog handles it.
  if (seen->closeBox)
    PostMessage(dialog, WM_CLOSE, 0, 0);
  else if (seen->endWith != 0)
    InjectKey(seen->endWith);
  else
    InjectClickCentre(GetDlgItem(dialog, IDOK));
}

Seen ShowAlertNumber(int number, UINT endWith = 0, bool closeBox = false) {
  Seen seen;
  seen.endWith = endWith;
  seen.closeBox = closeBox;
  gAlertNumber = static_cast<int16_t>(number);
  // The script has no steps because ReadAndEnd ends the dialog. The hook must be set before
  // ShowAlert, which returns only after the dialog has ended.
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {});
  SetIdleHook(ReadAndEnd, &seen, 400);
  ShowAlert(nullptr);  // through the core's hook, as every caller raises an alert
  SetIdleHook(nullptr, nullptr);
  return seen;
}

TEST_F(AlertDialogTest, TheLinesOfAnAlertFillTheTemplatesFiveCentredTexts) {
  InstallWindowHooks();
  struct Case {
    int number;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {41, {"", "This Layer cannot be moved up.", "", "", ""}},
      {40, {"The current Active Layer is Layer 1. ", "This Layer cannot be moved down.", "", "", ""}},
      {151, {"*** N O T I C E ***.", "Error number 0", "Error number ffffffff", "", ""}},
      {22, {"", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    // As 32 bits in hexadecimal, -1 reads ffffffff, the second number expected from alert 151.
    gAlertDetail = -1;
    Seen seen = ShowAlertNumber(c.number);
    EXPECT_EQ(seen.caption, "Important Message") << c.number;
    EXPECT_EQ(seen.lines, c.lines) << c.number;
  }
  RemoveWindowHooks();
  const DialogTemplate* t = FindDialogTemplate("IDD_ERRMESSAGE_DIALOG");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->cx, 236);
  EXPECT_EQ(t->cy, 115);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(t->items[i].style & SS_CENTER);
}

TEST_F(AlertDialogTest, OkEnterEscapeAndTheCloseBoxAllEndAnAlert) {
  InstallWindowHooks();
  // Key 0 makes ReadAndEnd click OK, so this loop covers three endings and the call after it the
  // close box: four dialog records in all.
  const UINT keys[] = {0, VK_RETURN, VK_ESCAPE};
  for (UINT key : keys) {
    Seen seen = ShowAlertNumber(ALERT_STYLE_LIMIT, key);
    EXPECT_EQ(seen.lines[0], "There is 150 limit on the number of Styles.") << key;
  }
  Seen seen = ShowAlertNumber(ALERT_STYLE_LIMIT, 0, true);
  EXPECT_EQ(seen.lines[3], "Styles can be used");
  ASSERT_EQ(DialogRecords().size(), 4u);
  for (const DialogRecord& r : DialogRecords()) EXPECT_EQ(r.result, 0);
  RemoveWindowHooks();
}

TEST_F(AlertDialogTest, SilentAlertsReturnAtOnce) {
  InstallWindowHooks();
  // Raised without a script or an idle hook, so nothing here would answer a dialog that waited for
  // the user.
  for (int number : {57, 58}) {
    gAlertNumber = static_cast<int16_t>(number);
    ShowAlert(nullptr);
  }
  for (const DialogRecord& r : DialogRecords()) EXPECT_EQ(r.result, 0);
  RemoveWindowHooks();
}

TEST_F(AlertDialogTest, TheMemoryWarningEndsOnlyWithOk) {
  // Escape comes first, so the dialog must survive it for the click on OK to reach it.
  ScriptDialog("IDD_MESG", {StepKey(VK_ESCAPE), StepClick(IDOK)});
  EXPECT_EQ(DialogBoxParamA(nullptr, "IDD_MESG", nullptr, MemoryWarningDlgProc, 0), 0);
  const DialogTemplate* t = FindDialogTemplate("IDD_MESG");
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->caption, "Error Message");
  EXPECT_EQ(t->pointSize, 10);
  std::vector<std::string> texts;
  for (int i = 0; i < t->itemCount; ++i) texts.push_back(t->items[i].text);
  // The whole list is compared, so the order and number of the template's items count as well as
  // their wording.
  EXPECT_EQ(texts, (std::vector<std::string>{"W A R N I N G", "There is insufficient memory at this time.",
                                             "Quit VESKA now", "Then quit all other applications.",
                                             "Or restart windows", "OK"}));
}

TEST_F(AlertDialogTest, TheSaveQuestionAnswersWithItsButtonsOnly) {
  struct Case {
    int button;
    int16_t answer;
  };
  const Case cases[] = {{IDC_SAVE_FILE, 1}, {IDC_DO_NOT_SAVE, 0}, {IDC_SAVE_CANCEL, -1}};
  for (const Case& c : cases) {
    // 99 is none of the three answers, so a button that stored nothing cannot pass on a value left
    // by the case before.
    gSaveQueryAnswer = 99;
    // Escape and the close box do nothing; the button then answers.
    ScriptDialog("IDD_SAVEQUERRY", {StepKey(VK_ESCAPE), StepClick(c.button)});
    // The dialog result is 0 for every button; the choice itself comes back only in
    // gSaveQueryAnswer.
    EXPECT_EQ(DialogBoxParamA(nullptr, "IDD_SAVEQUERRY", nullptr, SaveQueryDlgProc, 0), 0);
    EXPECT_EQ(gSaveQueryAnswer, c.answer) << c.button;
  }
  const DialogTemplate* t = FindDialogTemplate("IDD_SAVEQUERRY");
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->caption, "Save Box");
  EXPECT_STREQ(t->items[0].text, "Do you wish to save this file ?");
}

}  // namespace
