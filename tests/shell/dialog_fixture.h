// Fixture of the tests that run one of the program's dialogs headless on a plain owner window:
// a clean core and shell, the program's templates registered.
#pragma once
#include "design/core_state.h"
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
  HWND owner = nullptr;
};

// The dialog that holds the focus now (or the active window).
inline HWND OpenDialog() {
  HWND focus = GetFocus();
  HWND dialog = focus != nullptr ? GetParent(focus) : nullptr;
  return dialog != nullptr ? dialog : GetActiveWindow();
}
