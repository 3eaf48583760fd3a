// The tools' loop dispatches nothing: the window procedure sees no paint and no posted
// message while a tool runs, a panel control's pending paint does not keep the loop busy, and
// a click over a control counts at its place in the window.
#include <string>
#include <vector>

#include "design/object_list.h"
#include "tests/tools/tool_fixture.h"
#include "tools/path_tools.h"

namespace {

std::vector<UINT> gSeen;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT || message == WM_USER || message == WM_LBUTTONDOWN) gSeen.push_back(message);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class ToolLoopTest : public ToolTest {};

TEST_F(ToolLoopTest, NothingIsDispatchedWhileAToolRuns) {
  SetWindowLongPtr(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc));
  HWND control = CreateChild(window_, "STATIC", "Size", SS_LEFT, 400, 300, 80, 20, 1200);
  PumpUntilIdle();
  gSeen.clear();
  InvalidateRect(window_, nullptr, FALSE);
  InvalidateRect(control, nullptr, FALSE);
  PostMessage(window_, WM_USER, 0, 0);
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  // The user acts only once the loop has taken the paints; a loop kept busy by a paint it
  // leaves pending would spend the idle budget and fail.
  static int step;
  step = 0;
  SetIdleHook(
      [](void* w) {
        HWND window = static_cast<HWND>(w);
        switch (step++) {
          case 0: InjectClick(window, 50, 60); break;
          case 1: InjectClick(window, 410, 305); break;  // over the control: its place in the window
          case 2: InjectRightClick(window, 5, 5); break;
          default: break;
        }
      },
      window_, 50);
  RunWalkTool(window_);
  SetIdleHook(nullptr, nullptr);
  EXPECT_TRUE(gSeen.empty());
  RECT update;
  EXPECT_FALSE(GetUpdateRect(window_, &update, FALSE));
  EXPECT_FALSE(GetUpdateRect(control, &update, FALSE));
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {200, 240}, {1640, 1220}}));
}

TEST_F(ToolLoopTest, TheSecondPressOfADoubleClickIsAPress) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  Click(50, 60);
  InjectMouse(window_, WM_LBUTTONDBLCLK, 50, 60, MK_LBUTTON);
  InjectMouse(window_, WM_LBUTTONUP, 50, 60);
  RightClick();
  RunWalkTool(window_);
  EXPECT_EQ(LastPoints(), (Points{{40, 40}, {200, 240}, {200, 240}}));
}

}  // namespace
