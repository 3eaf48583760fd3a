// Fixture of the tests that run the real program headless: a fresh home folder, the work area
// chosen for a client area of a given size, the program started and shut down again.
#pragma once
#include <string>

#include "platform/harness.h"
#include "platform/platform.h"
#include "tests/support/core_fixture.h"
#include "tests/support/window/window_fixture.h"

class ProgramTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Starts the program on a work area whose main window has a client area of width x height;
  // `withLace` puts the lace library into the product folder first (else alert 19 is answered).
  bool Start(int width, int height, bool withLace = true);
  // Runs the program's own loop until it is idle.
  void Pump();
  // The program at 1008 x 642 with three initials typed into the real fields and laid out.
  void StartWithInitials(const char* a = "A", const char* b = "B", const char* c = "C");
  std::string home_;
  bool started_ = false;

 private:
  std::string oldHome_;
};

// Input as the user gives it to the running program, each followed by the program's loop
// until it is idle: a click on a control; a field clicked, its text selected and `text`
// typed over it; the Tab key (the field left); a list stepped with the arrow keys to `index`.
void ClickAndPump(HWND control);
void TypeIntoField(HWND field, const char* text);
void PressTab();
void PickListEntry(HWND list, int index);
// Runs the program's loop until it is idle.
void PumpProgram();
// The same through the main loop's own steps, the accelerator table included (keys as commands).
void PumpMainLoop();

// The id of each child of `parent` in creation order.
std::vector<int> ChildIds(HWND parent);
// The rectangle of a child control in its parent's client coordinates.
RECT ChildRect(HWND control);
