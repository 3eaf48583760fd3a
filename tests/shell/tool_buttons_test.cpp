// Tool-bar buttons in the running program: a button whose tip id is the command it starts runs
// that command once instead of posting it back to itself for ever.
#include "shell/command_handler.h"
#include "shell/shell_globals.h"
#include "shell/tool_bar.h"
#include "tests/shell/program_fixture.h"

namespace {

using ToolButtonsTest = ProgramTest;

TEST_F(ToolButtonsTest, AButtonSendingItsOwnCommandRunsItOnce) {
  ASSERT_TRUE(Start(1008, 642));
  gMarkObjectNumber = 0;
  ASSERT_TRUE(ClickToolButton(gMainWindow, ToolButtonCommand(CMD_MARK_INSERT_POINT)));
  EXPECT_GE(PumpUntilIdle(1000, gMainWindow), 0);  // the queue drains
  EXPECT_GT(gMarkObjectNumber, 0);                 // the insert point was marked
}

}  // namespace
