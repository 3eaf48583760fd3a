// Dialogs owned by the main window leave nothing behind in its child list: arrow keys in the
// panel after an alert walk only the live controls.
#include <algorithm>

#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

using OwnedDialogTest = ProgramTest;

TEST_F(OwnedDialogTest, ArrowKeysAfterAnAlertWalkOnlyLiveControls) {
  ASSERT_TRUE(Start(1008, 642));
  std::vector<int> before = ChildIds(gMainWindow);
  TypeIntoField(gLetter1Edit, "<a");  // a kerning code may not come first
  InjectKey(VK_RETURN);
  PumpProgram();
  ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  ClickAndPump(gControls[CTL_STYLE_SPIN_FIRST + 1]);
  InjectKey(VK_LEFT, MK_SHIFT);
  PumpProgram();
  EXPECT_EQ(ChildIds(gMainWindow), before);  // the alert was never a child
  for (HWND c = GetWindow(gMainWindow, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) EXPECT_TRUE(IsWindow(c));
  EXPECT_TRUE(IsWindow(gMainWindow));
  EXPECT_EQ(PendingScriptAnswers(), 0);  // the alert came and was answered
  EXPECT_TRUE(HarnessFailures().empty());
}

}  // namespace
