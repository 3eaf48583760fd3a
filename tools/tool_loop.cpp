// The shared machinery of the digitizing tools' modal loops.
#include "tools/tool_loop.h"

#include <cstring>

#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "platform/ui_hooks.h"
#include "shell/measure_readout.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"

// Carries a modal digitizing tool from start to end around one ToolSession. A start function fills
// the session and takes a device context, then the tool pulls messages itself and enters points,
// each kept twice: in design units in gNewObject and as a client pixel in the session for
// redrawing. Rubber bands and the cross hair are drawn by inversion, so each must be erased at
// exactly the place it was drawn. The tool ends through EndDigitizingTool or HandOverToTwin, which
// commit the template, release the device context and clear gToolRunning.
void UpdateToolStatus(HWND) {}

void OpenToolSession(ToolSession* s, HWND window) {
  std::memset(s, 0, sizeof *s);
  s->window = window;
  s->dc = GetDC(window);
  // Baseline for FollowScroll, which shifts the held pixels by the difference from these values.
  s->scrollX = gView.scrollX;
  s->scrollY = gView.scrollY;
}

void StartDigitizingTool(ToolSession* s, HWND window, uint16_t type, unsigned options) {
  if (options & TOOL_HAS_TWIN) gCurveHandOver = 0;
  MarkDesignModified();
  if (options & TOOL_SETS_CURVED) gStitchParams.curveMode = 1;
  SetNewObjectDefaults(type);
  if (options & TOOL_REPORTS_STATUS) UpdateToolStatus(window);
  OpenToolSession(s, window);
  if (options & TOOL_SETS_CURVED) {
    gCurveSamplingMode = SAMPLE_FINE;
    gCurvePointCount = 0;
  }
  SetCrossCursor();
}

static bool IsMouseMessage(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL; }

bool NextToolMessage(ToolSession* s, MSG* m) {
  if (!GetMessageA(m, nullptr, 0, 0)) {
    // GetMessageA has taken the quit message off the queue, so its code is kept here for
    // FinishTool to post again.
    s->quit = true;
    s->quitCode = static_cast<int>(m->wParam);
    return false;
  }
  // The wheel is left out because its lParam holds screen coordinates, not those of the child
  // window.
  if (IsMouseMessage(m->message) && m->message != WM_MOUSEWHEEL && m->hwnd != nullptr && m->hwnd != s->window &&
      IsChild(s->window, m->hwnd)) {
    POINT p = MessagePoint(*m);
    MapWindowPoints(m->hwnd, s->window, &p, 1);
    m->lParam = MAKELPARAM(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  }
  if (m->message == WM_LBUTTONDBLCLK) m->message = WM_LBUTTONDOWN;
  return true;
}

// In other messages wParam means something else: the Left key is 37, which has bit 4 set and would
// read as Shift.
bool CarriesKeyState(const MSG& m) { return m.message == WM_NULL || IsMouseMessage(m.message); }
bool ShiftHeld(const MSG& m) { return CarriesKeyState(m) && (m.wParam & MOD_SHIFT_HELD) != 0; }

void PassToDefault(const ToolSession* s, const MSG& m) {
  HWND target = (m.hwnd != nullptr && m.hwnd != s->window && IsWindow(m.hwnd)) ? m.hwnd : s->window;
  DefWindowProcA(target, m.message, m.wParam, m.lParam);
}

// The macros sign-extend, so a drag beyond the left or top edge gives negative coordinates.
POINT MessagePoint(const MSG& m) { return POINT{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)}; }

void StorePoint(ToolSession* s, int index, POINT p) {
  if (index < 0 || index >= NEW_OBJECT_MAX_POINTS) return;
  SetRecPoint(gNewObject, 0, index, static_cast<int16_t>(ClientToDesignX(p.x)), static_cast<int16_t>(ClientToDesignY(p.y)));
  s->pixel[index] = p;
}

void StoreDesignPoint(ToolSession* s, int index, int x, int y) {
  if (index < 0 || index >= NEW_OBJECT_MAX_POINTS) return;
  SetRecPoint(gNewObject, 0, index, x, y);
  s->pixel[index] = POINT{DesignToClientX(x), DesignToClientY(y)};
}

// Design point and pixel are stepped separately, so no rounding from a pixel conversion creeps in.
// With the fallbacks 4 and 1, dx = 1 moves the point 4 design units and 1 pixel.
void MovePointOneStep(ToolSession* s, int index, int dx, int dy) {
  if (index < 0 || index >= NEW_OBJECT_MAX_POINTS) return;
  const int divisor = gView.zoomDivisor != 0 ? gView.zoomDivisor : 4;
  const int multiplier = gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1;
  SetRecPoint(gNewObject, 0, index, RecPointX(gNewObject, 0, index) + dx * divisor,
              RecPointY(gNewObject, 0, index) + dy * divisor);
  s->pixel[index].x += dx * multiplier;
  s->pixel[index].y += dy * multiplier;
}

bool ArrowDirection(WPARAM key, int* dx, int* dy) {
  *dx = key == KEY_LEFT ? -1 : key == KEY_RIGHT ? 1 : 0;
  *dy = key == KEY_UP ? -1 : key == KEY_DOWN ? 1 : 0;
  return *dx != 0 || *dy != 0;
}

void FollowScroll(ToolSession* s) {
  // If scrollX goes from 100 to 130, dx is 30 and a point drawn at pixel 200 is now at 170.
  const int dx = gView.scrollX - s->scrollX, dy = gView.scrollY - s->scrollY;
  s->scrollX = gView.scrollX;
  s->scrollY = gView.scrollY;
  if (dx == 0 && dy == 0) return;
  for (int i = 0; i < s->n && i < NEW_OBJECT_MAX_POINTS; ++i) {
    s->pixel[i].x -= dx;
    s->pixel[i].y -= dy;
  }
  s->anchor.x -= dx;
  s->anchor.y -= dy;
}

bool TemplateFull(ToolSession* s) {
  // The flag stays set once raised, and FinishTool turns it into the point-limit alert.
  if (s->n >= NEW_OBJECT_MAX_POINTS) s->full = true;
  return s->full;
}

uint32_t PreviousObjectOffset(bool stepOverHoles) {
  if (ListIsEmpty(gDesign, gDesignSize)) return LIST_END;
  const bool inserting = gInsertMode == 1;
  uint32_t rec = inserting ? gInsertAnchorOffset : gLastObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, rec)) return LIST_END;
  // The walk back stops at offset 0, whatever record lies there. The step limit ends it if the
  // links form a loop, and a link outside the buffer gives LIST_END.
  if (stepOverHoles && !inserting) {
    const uint32_t limit = ListStepLimit(gDesignSize);
    for (uint32_t steps = 0; rec != 0 && RecType(gDesign, rec) == OBJ_HOLE; ++steps) {
      uint32_t prev = RecPrev(gDesign, rec);
      if (steps >= limit || !RecordInBuffer(gDesign, gDesignSize, prev)) return LIST_END;
      rec = prev;
    }
  }
  return rec;
}

bool CopyPreviousEnd(ToolSession* s, int count, bool stepOverHoles, uint16_t type) {
  uint32_t rec = PreviousObjectOffset(stepOverHoles);
  if (rec == LIST_END || (type != 0 && RecType(gDesign, rec) != type)) return false;
  const int points = RecPointCount(gDesign, rec);
  if (points < count) return false;
  for (int i = 0; i < count; ++i) {
    // With 10 points and count 3, points 7, 8 and 9 become 0, 1 and 2, keeping their order.
    const int from = points - count + i;
    StoreDesignPoint(s, i, RecPointX(gDesign, rec, from), RecPointY(gDesign, rec, from));
  }
  s->n = count;
  return true;
}

static void DrawLineInMode(HDC dc, POINT a, POINT b, int mode) {
  SetROP2(dc, mode);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

// Four arms run from 10 to 750 pixels out, leaving the centre clear. A second call at the same
// point erases them.
static void DrawCrossHair(HDC dc, POINT c) {
  const int gap = 10, reach = 750;
  DrawLineInMode(dc, POINT{c.x - gap, c.y}, POINT{c.x - reach, c.y}, R2_NOTXORPEN);
  DrawLineInMode(dc, POINT{c.x + gap, c.y}, POINT{c.x + reach, c.y}, R2_NOTXORPEN);
  DrawLineInMode(dc, POINT{c.x, c.y - gap}, POINT{c.x, c.y - reach}, R2_NOTXORPEN);
  DrawLineInMode(dc, POINT{c.x, c.y + gap}, POINT{c.x, c.y + reach}, R2_NOTXORPEN);
}

void ToggleCrossHair(ToolSession* s) {
  if (s->crossShown) DrawCrossHair(s->dc, s->cross);
}

void DrawToolLine(ToolSession* s, POINT a, POINT b, int mode) {
  // Inverting lines can cross the cross hair in any order and still cancel out. A solid line
  // overwrites pixels, so the cross hair is lifted first and put back on top.
  const bool solid = mode != R2_NOTXORPEN;
  if (solid) ToggleCrossHair(s);
  DrawLineInMode(s->dc, a, b, mode);
  if (solid) ToggleCrossHair(s);
}

void DrawXorLine(ToolSession* s, POINT a, POINT b) { DrawToolLine(s, a, b, R2_NOTXORPEN); }

void FollowCrossHair(ToolSession* s, const MSG& m, bool shiftHides) {
  const POINT p = MessagePoint(m);
  // Erased at the old centre before `crossShown` or `cross` changes. Shift is tested after Ctrl,
  // so with both held it wins when `shiftHides` is set.
  if (s->crossShown) DrawCrossHair(s->dc, s->cross);
  if (m.wParam & MOD_CTRL_HELD) s->crossShown = true;
  if (shiftHides && (m.wParam & MOD_SHIFT_HELD)) s->crossShown = false;
  if (s->crossShown) {
    s->cross = p;
    DrawCrossHair(s->dc, s->cross);
  }
}

void SetCrossCursor() { gViewCursor = SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS))); }

uint32_t PackClientPoint(POINT p) {
  // Going through uint16_t keeps a negative x out of the high half: (-1, 2) packs to 0x0002FFFF,
  // and UnpackClientPoint's int16_t casts bring back -1.
  return static_cast<uint32_t>(static_cast<uint16_t>(p.x)) | static_cast<uint32_t>(static_cast<uint16_t>(p.y)) << 16;
}

POINT UnpackClientPoint(uint32_t packed) {
  return POINT{static_cast<int16_t>(packed & 0xFFFF), static_cast<int16_t>(packed >> 16)};
}

void ReadSegment(const ToolSession* s, POINT a, POINT b) { MeasureSegment(PackClientPoint(a), PackClientPoint(b), s->window); }

static void ReportCommit(const ToolSession* s, int result) {
  // Other results raise no alert here; CommitToolObject returns them to its caller.
  if (result != COMMIT_NO_ROOM) return;
  gAlertNumber = ALERT_OBJECT_NO_ROOM;
  ShowAlert(s->window);
}

int CommitToolObject(const ToolSession* s, int n) {
  int result = CommitNewObject(n);
  ReportCommit(s, result);
  return result;
}

static void CloseToolSession(ToolSession* s) {
  ReleaseDC(s->window, s->dc);
  s->dc = nullptr;
  // The hide and show calls balance, leaving the cursor's display count unchanged.
  ShowCursor(FALSE);
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  ShowCursor(TRUE);
  SetCursor(gViewCursor);
}

static void FinishTool(ToolSession* s) {
  if (s->full) {
    gAlertNumber = ALERT_OBJECT_POINT_LIMIT;
    ShowAlert(s->window);
  }
  gToolRunning = 0;
  if (s->quit) PostQuitMessage(s->quitCode);
}

// The device context is released before the commit, which may show an alert. A single point is
// dropped without a commit.
void EndDigitizingTool(ToolSession* s, int n) {
  CloseToolSession(s);
  if (n > 1) CommitToolObject(s, n);
  FinishTool(s);
}

void HandOverToTwin(ToolSession* s, int n, uint16_t kind, int twinCurveMode, LPARAM lParam, bool postShift) {
  // Committed before anything is changed or posted, so a failure can still take the ordinary end.
  int result = CommitNewObject(n);
  if (result != COMMIT_OK) {
    CloseToolSession(s);
    ReportCommit(s, result);
    FinishTool(s);
    return;
  }
  gStitchParams.curveMode = static_cast<uint16_t>(twinCurveMode);
  PostMessageA(s->window, WM_COMMAND, kind, lParam);
  // Queued behind the command, so the twin's own message loop can pick it up and ShiftHeld reads
  // it as Shift held.
  if (postShift) PostMessageA(s->window, WM_NULL, MOD_SHIFT_HELD, 0);
  gCurveHandOver = 1;
  gToolRunning = 0;
  ReleaseDC(s->window, s->dc);
  s->dc = nullptr;
}
