// Fixture of the tool tests.
#include "tests/tools/tool_fixture.h"

#include "design/core_state.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "platform/ui_hooks.h"
#include "shell/shell_globals.h"
#include "tools/column_tools.h"
#include "tools/path_tools.h"
#include "tools/tools_globals.h"

namespace {
// Filled by RecordAlert through the alert hook and emptied in SetUp, so a Restart within a test
// also starts the list afresh.
std::vector<int> gAlerts;
void RecordAlert(WindowHandle) { gAlerts.push_back(gAlertNumber); }
}  // namespace

// The core, shell and tool defaults are set before the window exists, and the start jump is
// committed last, once gMainWindow is known. ASSERT leaves SetUp at once on a failure, so no later
// step works with a null window.
void ToolTest::SetUp() {
  WindowTest::SetUp();
  ResetCoreState();
  SetShellStartupDefaults();
  SetToolStartupDefaults();
  gAlerts.clear();
  SetAlertHook(RecordAlert);
  window_ = CreateTestWindow("ToolTest", DefWindowProc, 700, 500);
  ASSERT_NE(window_, nullptr);
  gMainWindow = window_;
  SetFocus(window_);
  ASSERT_EQ(CommitStartJump(), COMMIT_OK);
  PumpUntilIdle();
}

void ToolTest::TearDown() {
  SetAlertHook(nullptr);
  FreeCoreBlocks();
  WindowTest::TearDown();
}

// The points go into the template gNewObject first; the commit then takes the first i of them. A
// failed commit is reported but does not stop the test, and gLastObjectOffset is returned all the
// same.
uint32_t ToolTest::Add(uint16_t type, std::initializer_list<std::pair<int, int>> points) {
  SetNewObjectDefaults(type);
  int i = 0;
  for (auto [x, y] : points) SetRecPoint(gNewObject, 0, i++, x, y);
  EXPECT_EQ(CommitNewObject(i), COMMIT_OK);
  return gLastObjectOffset;
}

int ToolTest::RunPostedTool() {
  MSG m;
  // The filter takes a single WM_COMMAND and leaves other messages queued. An id without a case
  // below starts nothing but is still returned.
  if (!PeekMessage(&m, nullptr, WM_COMMAND, WM_COMMAND, PM_REMOVE)) return 0;
  const bool curved = gStitchParams.curveMode == 1;
  switch (m.wParam) {
    case TOOL_SATIN: curved ? RunCurvedSatinTool(window_, OBJ_SATIN) : RunSatinTool(window_, OBJ_SATIN); break;
    case TOOL_RADIAL: curved ? RunCurvedRadialTool(window_) : RunRadialTool(window_); break;
    case TOOL_STIEL: curved ? RunCurvedStielTool(window_) : RunStielTool(window_); break;
    // Any nonzero curve mode means a curved walk, while the other tools need exactly 1: mode 2
    // gives the curved walk but the straight satin.
    case TOOL_WALK: gStitchParams.curveMode != 0 ? RunCurvedWalkTool(window_) : RunWalkTool(window_); break;
    default: break;
  }
  return static_cast<int>(m.wParam);
}

void ToolTest::PaintBackground() {
  HDC dc = GetDC(window_);
  RECT r;
  GetClientRect(window_, &r);
  // Vertical bands of three colours.
  const COLORREF colours[3] = {RGB(200, 40, 40), RGB(30, 160, 90), RGB(60, 60, 210)};
  // FillRect leaves out the right edge, so bands 0-36, 37-73 and 74-110 meet without overlap; at x
  // = 111, k is 3 and the first colour returns.
  for (int x = 0, k = 0; x < r.right; x += 37, ++k) {
    HBRUSH brush = CreateSolidBrush(colours[k % 3]);
    RECT band{x, 0, x + 37, r.bottom};
    FillRect(dc, &band, brush);
    DeleteObject(brush);
  }
  ReleaseDC(window_, dc);
}

// The path needs at least one point. With one there is a press and a release but no move;
// otherwise the last point is sent twice, as a move and as the release.
void ToolTest::Drag(std::initializer_list<POINT> path, UINT keys) {
  const POINT* p = path.begin();
  InjectMouse(window_, WM_LBUTTONDOWN, p->x, p->y, keys | MK_LBUTTON);
  for (const POINT* q = p + 1; q != path.end(); ++q) InjectMouse(window_, WM_MOUSEMOVE, q->x, q->y, keys | MK_LBUTTON);
  const POINT* last = path.end() - 1;
  InjectMouse(window_, WM_LBUTTONUP, last->x, last->y, keys);
}

Points RecordPoints(uint32_t rec) {
  Points out;
  // An offset that is no record in the buffer gives an empty list instead of a read outside it.
  if (!RecordInBuffer(gDesign, gDesignSize, rec)) return out;
  for (int i = 0; i < RecPointCount(gDesign, rec); ++i) out.emplace_back(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  return out;
}

Points LastPoints() { return RecordPoints(FindLastObject()); }

const std::vector<int>& ShownAlerts() { return gAlerts; }

int SimpleBeeps() {
  int n = 0;
  for (const BeepRecord& b : BeepRecords()) n += b.messageBeep ? 0 : 1;
  return n;
}

int MessageBeeps() {
  int n = 0;
  for (const BeepRecord& b : BeepRecords()) n += b.messageBeep ? 1 : 0;
  return n;
}
