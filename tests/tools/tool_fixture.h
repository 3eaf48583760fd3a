// Fixture of the tool tests: a clean core with the start jump in layer 1, the view at 100 %, a
// window started headless for the tools' loops, alerts recorded, and input helpers in client
// pixels (one pixel is 4 design units at 100 %).
#pragma once
#include <utility>
#include <vector>

#include "design/design_globals.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "platform/alert_numbers.h"
#include "tests/support/core_fixture.h"
#include "tests/support/window/window_fixture.h"

class ToolTest : public WindowTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // A fresh start within a test (for each case of a table).
  void Restart() {
    TearDown();
    SetUp();
  }
  // Commits the template filled for `type` with `points`; returns the record's offset.
  uint32_t Add(uint16_t type, std::initializer_list<std::pair<int, int>> points);
  // Takes the posted WM_COMMAND of a hand-over and starts the tool it names as the command
  // handler does (by the curve mode); returns the id, 0 when none was posted.
  int RunPostedTool();
  // A background that is not white, so that inverted drawing shows on every pixel.
  void PaintBackground();

  void Click(int x, int y, UINT keys = 0) { InjectClick(window_, x, y, keys); }
  void ClickAll(std::initializer_list<POINT> points) {
    for (POINT p : points) Click(p.x, p.y);
  }
  // Press at the first point, moves through the others with the button held, release at the last.
  void Drag(std::initializer_list<POINT> path, UINT keys = 0);
  void Move(int x, int y, UINT keys = 0) { InjectMouse(window_, WM_MOUSEMOVE, x, y, keys); }
  void RightClick(UINT keys = 0) { InjectRightClick(window_, 5, 5, keys); }
  void Key(UINT vk) { InjectKey(vk); }

  HWND window_ = nullptr;
};

using Points = std::vector<std::pair<int, int>>;
// The points of the record at `rec` of gDesign.
Points RecordPoints(uint32_t rec);
// The points of the last record of the list.
Points LastPoints();
// Alert numbers shown since the test started.
const std::vector<int>& ShownAlerts();
// Number of beeps of each kind since the test started.
int SimpleBeeps();   // Beep(0, 0)
int MessageBeeps();  // MessageBeep
