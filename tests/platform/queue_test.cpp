// The message queue and loops: priority of posted messages, input, quit and paint; sent
// messages; nested loops that take input until the right button while the outer loop waits.
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

std::vector<std::string> gLog;
HWND gMain = nullptr;

LRESULT LoggingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      gLog.push_back("paint");
      PAINTSTRUCT ps;
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_USER + 1: gLog.push_back("posted " + std::to_string(wParam)); return 0;
    case WM_USER + 2: gLog.push_back("sent " + std::to_string(wParam)); return 0;
    case WM_LBUTTONDOWN: gLog.push_back("click"); return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class QueueTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    gLog.clear();
    gMain = CreateTestWindow("QueueTest", LoggingProc, 300, 200);
    ASSERT_NE(gMain, nullptr);
  }
};

TEST_F(QueueTest, PostedComeFirstSentAtOncePaintLastQuitEndsTheLoop) {
  // The new window has its first paint pending; posted messages still come before it.
  PostMessage(gMain, WM_USER + 1, 1, 0);
  PostMessage(gMain, WM_USER + 1, 2, 0);
  SendMessage(gMain, WM_USER + 2, 3, 0);
  PostQuitMessage(7);
  MSG m;
  int taken = 0;
  while (GetMessage(&m, nullptr, 0, 0)) {
    DispatchMessage(&m);
    ASSERT_LT(++taken, 10);
  }
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wParam, 7u);
  EXPECT_EQ(gLog, (std::vector<std::string>{"sent 3", "posted 1", "posted 2"}));
  // The paint waits until nothing else is queued, and a validated window gets no second one.
  EXPECT_EQ(PumpUntilIdle(), 1);
  EXPECT_EQ(gLog.back(), "paint");
  EXPECT_EQ(PumpUntilIdle(), 0);
}

}  // namespace

namespace {

struct ToolRun {
  std::vector<POINT> points;
  int step = 0;
  HWND button = nullptr;
};
ToolRun gTool;

// A tool in the manner of the digitizing tools: its own loop on the main window until the
// right button, nothing dispatched, everything it does not use handed to DefWindowProc.
void RunPointTool(HWND hwnd) {
  gLog.push_back("tool start");
  MSG m;
  while (GetMessage(&m, nullptr, 0, 0)) {
    if (m.message == WM_LBUTTONDOWN && m.hwnd == hwnd) {
      gTool.points.push_back(POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)});
    } else if (m.message == WM_RBUTTONDOWN) {
      break;
    } else if (m.message != WM_MOUSEMOVE && m.message != WM_LBUTTONUP) {
      DefWindowProc(hwnd, m.message, m.wParam, m.lParam);
    }
  }
  gLog.push_back("tool end");
}

LRESULT ToolWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_COMMAND && wParam == 40054) {
    RunPointTool(hwnd);
    return 0;
  }
  if (msg == WM_COMMAND && lParam != 0) {
    gLog.push_back("button " + std::to_string(LOWORD(wParam)));
    return 0;
  }
  return LoggingProc(hwnd, msg, wParam, lParam);
}

// Acts as the user and a neighbour of the program, one step per idle moment.
void DriveTool(void*) {
  switch (gTool.step++) {
    case 0: InjectClick(gMain, 10, 20); break;
    case 1: InjectClickCentre(gTool.button); break;  // not dispatched by the tool
    case 2: InjectClick(gMain, 30, 40, MK_SHIFT); break;
    case 3:
      SendMessage(gMain, WM_USER + 2, 5, 0);  // reaches the procedure inside the tool's loop
      PostMessage(gMain, WM_USER + 1, 9, 0);  // taken by the tool, which does not dispatch
      break;
    case 4: InjectRightClick(gMain, 50, 50); break;
    case 5: InjectClickCentre(gTool.button); break;  // the outer loop dispatches again
    default: PostQuitMessage(0);
  }
}

TEST_F(QueueTest, NestedLoopTakesClicksUntilTheRightButtonWhileTheOuterLoopWaits) {
  SetWindowLongPtr(gMain, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ToolWindowProc));
  gTool = ToolRun{};
  gTool.button = CreateChild(gMain, "BUTTON", "Save", BS_PUSHBUTTON, 200, 150, 60, 24, 160);
  PostMessage(gMain, WM_COMMAND, 40054, 0);
  SetIdleHook(DriveTool, nullptr);
  MSG m;
  while (GetMessage(&m, nullptr, 0, 0)) {
    TranslateMessage(&m);
    DispatchMessage(&m);
  }
  SetIdleHook(nullptr, nullptr);
  ASSERT_EQ(gTool.points.size(), 2u);
  EXPECT_EQ(gTool.points[0].x, 10);
  EXPECT_EQ(gTool.points[0].y, 20);
  EXPECT_EQ(gTool.points[1].x, 30);
  EXPECT_EQ(gTool.points[1].y, 40);
  // The paint that was due reached only the default procedure while the tool ran.
  EXPECT_EQ(gLog, (std::vector<std::string>{"tool start", "sent 5", "tool end", "button 160"}));
}

TEST_F(QueueTest, PostedMessagesGoBeforeWaitingInput) {
  PumpUntilIdle();
  gLog.clear();
  InjectClick(gMain, 5, 5);
  MSG m;
  PeekMessage(&m, nullptr, 0, 0, PM_NOREMOVE);  // the toolkit delivers the click into the queue
  PostMessage(gMain, WM_USER + 1, 1, 0);
  PumpUntilIdle();
  EXPECT_EQ(gLog, (std::vector<std::string>{"posted 1", "click"}));
}

}  // namespace
