// Test fixture of the shell: a clean core and the shell globals at their start-up values.
#pragma once
#include "shell/shell_globals.h"
#include "tests/support/core_fixture.h"

class ShellTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetShellStartupDefaults();
  }
};
