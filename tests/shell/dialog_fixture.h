// Fixture of the tests that run one of the program's dialogs headless on a plain owner window:
// a clean core and shell, the program's templates registered.
#pragma once
#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "resources/program_resources.h"
#include "shell/shell_globals.h"
#include "tests/support/window/window_fixture.h"

class ProgramDialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ResetCoreState();
    SetShellStartupDefaults();
    RegisterProgramResources();
    owner = CreateTestWindow("Owner", DefWindowProc, 800, 600);
    gMainWindow = owner;
  }
  void TearDown() override {
    SetIdleHook(nullptr, nullptr);
    WindowTest::TearDown();
    FreeCoreBlocks();
  }
  // A design of only its start jump, with the start-up stitch parameters, in inches.
  void StartEmptyDesign() {
    ASSERT_EQ(CommitStartJump(), COMMIT_OK);
    gStitchParams = kStartupStitchParams;
    gUnits = UNITS_INCH;
  }
  HWND owner = nullptr;
};

// The dialog that holds the focus now (or the active window).
inline HWND OpenDialog() {
  HWND focus = GetFocus();
  HWND dialog = focus != nullptr ? GetParent(focus) : nullptr;
  return dialog != nullptr ? dialog : GetActiveWindow();
}
