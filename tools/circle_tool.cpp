// The circle tool: a circle hung from the cursor and placed, then sized by dragging, then made
// as a fill ring, or as a curved walk or column through ten control points.
#include <cmath>

#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "platform/ui_hooks.h"
#include "shell/shell_globals.h"
#include "tools/area_tools.h"
#include "tools/param_dialogs.h"
#include "tools/tool_loop.h"

namespace {

// Takes a circle through two mouse phases on one tool session and then makes an object of it.
// PlaceCircle and SizeCircle share the bounding box in client pixels, and each ends on the right
// button. RunCircleTool then releases the device context, asks the dialog for the kind and hands
// centre, top and radius to MakeFillRing or MakeCurvedCircle. These work in pixels, convert the
// points with ToDesign into the new-object template and finish through CommitCircle.
constexpr int kHangingRadius = 100;  // pixels of the circle placed in the first phase
constexpr double kTwoPi = 6.283185307179586;

// Drawing the same box a second time restores the pixels, so callers erase by repeating the old
// box before they change it. The null brush leaves the inside untouched.
void DrawCircle(HDC dc, const RECT& box) {
  SetROP2(dc, R2_NOTXORPEN);
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  Ellipse(dc, box.left, box.top, box.right, box.bottom);
}

// The cursor holds the top middle: at 300,50 the box runs from 200,50 to 400,250.
RECT HangingBox(POINT p) { return RECT{p.x - kHangingRadius, p.y, p.x + kHangingRadius, p.y + 2 * kHangingRadius}; }

void ReadBox(const ToolSession* s, const RECT& box) {
  ReadSegment(s, POINT{(box.left + box.right) / 2, box.top}, POINT{(box.left + box.right) / 2, box.bottom});
}

// Phase 1: the circle follows the cursor while the button is held and stays where it is
// released; false when the right button came before any release.
bool PlaceCircle(ToolSession* s, RECT* box) {
  bool placed = false, shown = false;
  MSG m;
  while (NextToolMessage(s, &m) && m.message != WM_RBUTTONDOWN) {
    const POINT p = MessagePoint(m);
    switch (m.message) {
      case WM_LBUTTONDOWN:
        s->held = true;
        if (shown) DrawCircle(s->dc, *box);
        *box = HangingBox(p);
        DrawCircle(s->dc, *box);
        shown = true;
        ReadBox(s, *box);
        break;
      case WM_MOUSEMOVE:
        SetCrossCursor();
        if (!s->held) break;
        DrawCircle(s->dc, *box);
        *box = HangingBox(p);
        DrawCircle(s->dc, *box);
        ReadBox(s, *box);
        break;
      case WM_LBUTTONUP: {
        if (!s->held) break;
        s->held = false;
        placed = true;
        const int cx = (box->left + box->right) / 2;
        RECT mark{cx - 3, box->bottom - 3, cx + 3, box->bottom + 3};
        FillRect(s->dc, &mark, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        break;
      }
      default: PassToDefault(s, m); break;
    }
  }
  // The right button can end this phase with the left one still down; without the reset SizeCircle
  // would start in the middle of a drag.
  s->held = false;
  return placed && !s->quit;
}

// Phase 2: dragging up or down changes the radius with the top kept.
void SizeCircle(ToolSession* s, RECT* box) {
  const int cx = box->left + (box->right - box->left) / 2, top = box->top;
  int r = (box->bottom - box->top) / 2, lastY = 0;
  MSG m;
  while (NextToolMessage(s, &m) && m.message != WM_RBUTTONDOWN) {
    const POINT p = MessagePoint(m);
    switch (m.message) {
      case WM_LBUTTONDOWN: s->held = true, lastY = p.y; break;
      case WM_MOUSEMOVE:
        if (!s->held) break;
        DrawCircle(s->dc, *box);
        // The radius grows by the mouse distance, so the bottom moves twice as far: 20 pixels down
        // take a radius of 100 to 120 and the bottom from top + 200 to top + 240.
        r += p.y - lastY;
        if (r < 0) r = 0;
        // Followed even while the radius is stopped at 0, so that moving down again enlarges the
        // circle at once.
        lastY = p.y;
        *box = RECT{cx - r, top, cx + r, top + 2 * r};
        DrawCircle(s->dc, *box);
        ReadBox(s, *box);
        break;
      case WM_LBUTTONUP: s->held = false; break;
      default: PassToDefault(s, m); break;
    }
  }
}

// One pixel is Divisor() / Multiplier() design units, 4 when the zoom fields are zero. Neither
// function returns 0, so both can be divided by.
int Divisor() { return gView.zoomDivisor != 0 ? gView.zoomDivisor : 4; }
int Multiplier() { return gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1; }

// A pixel position as design units, the offset from the centre kept in floating point.
int ToDesign(double pixel, int scroll) { return static_cast<int>((pixel + scroll) * Divisor() / Multiplier()); }

void Alert(HWND window, int16_t number) {
  gAlertNumber = number;
  ShowAlert(window);
}

// Commits the circle; one without room in the layer is reported.
bool CommitCircle(HWND window, int n) {
  MarkDesignModified();
  const int result = CommitNewObject(n);
  if (result == COMMIT_NO_ROOM) Alert(window, ALERT_OBJECT_NO_ROOM);
  return result == COMMIT_OK;
}

bool MakeFillRing(HWND window, int cx, int top, int r) {
  int step = 16 / Divisor() * Multiplier();
  if (step < 1) step = 1;
  const double u = kTwoPi * r;
  // The circumference must reach 200 design units. At 4 units per pixel a radius of 8 passes with
  // about 201 and 7 fails with about 176. A radius of 0 also ends here, before the division by r
  // below.
  if (u * Divisor() / Multiplier() < 200.0) {
    Alert(window, ALERT_CIRCULAR_FILL_TOO_SMALL);
    return false;
  }
  double s = step;
  if (u / s > 200.0) s = u / 200.0;
  // The sine of the angle between neighbouring points. The hanging circle at 4 units per pixel has
  // r 100 and s 4, so the ratio is 0.08; the 79th step passes the full turn and the ring gets 80
  // points.
  const double ratio = 2.0 * s / r;
  const double a = std::asin(ratio < 1.0 ? ratio : 1.0);
  const int cy = top + r;
  SetNewObjectDefaults(OBJ_FILL);
  SetRecPoint(gNewObject, 0, 0, ToDesign(cx, gView.scrollX), ToDesign(top, gView.scrollY));
  int m = 0;
  for (double theta = a;; theta += a) {
    ++m;
    if (m >= NEW_OBJECT_MAX_POINTS) break;
    SetRecPoint(gNewObject, 0, m, ToDesign(cx - r * std::sin(theta), gView.scrollX),
                ToDesign(cy - r * std::cos(theta), gView.scrollY));
    if (theta > kTwoPi) break;
  }
  // The last step lies past the full turn and is replaced by a copy of point 0, which closes the
  // ring exactly.
  SetRecPoint(gNewObject, 0, m, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));
  return CommitCircle(window, m + 1);
}

bool MakeCurvedCircle(HWND window, uint16_t type, int cx, int top, int r) {
  if (r * Divisor() / Multiplier() < 20) {
    Alert(window, ALERT_CIRCULAR_COLUMN_TOO_SMALL);
    return false;
  }
  const int cy = top + r;
  // Counted from the top through the left side. With the top itself as points 0 and 9 they make
  // ten, set closer together around the join.
  const double degrees[8] = {10, 30, 90, 150, 210, 270, 330, 350};
  gStitchParams.curveMode = 1;
  SetNewObjectDefaults(type);
  SetRecPoint(gNewObject, 0, 0, ToDesign(cx, gView.scrollX), ToDesign(top, gView.scrollY));
  for (int i = 0; i < 8; ++i) {
    const double theta = degrees[i] * kTwoPi / 360.0;
    SetRecPoint(gNewObject, 0, i + 1, ToDesign(cx - r * std::sin(theta), gView.scrollX),
                ToDesign(cy - r * std::cos(theta), gView.scrollY));
  }
  SetRecPoint(gNewObject, 0, 9, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));
  return CommitCircle(window, 10);
}

}  // namespace

bool RunCircleTool(HWND window, HINSTANCE instance) {
  ToolSession s;
  OpenToolSession(&s, window);
  SetCrossCursor();
  RECT box{};
  const bool placed = PlaceCircle(&s, &box);
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  SetCursor(gViewCursor);
  if (placed) SizeCircle(&s, &box);
  ReleaseDC(window, s.dc);
  s.dc = nullptr;
  bool made = false;
  if (placed && !s.quit) {
    const int cx = box.left + (box.right - box.left) / 2, r = (box.bottom - box.top) / 2;
    const bool chosen = DialogBoxParamA(instance, "IDD_CIRCLESTITCH", window, CircleStitchDialogProc, 0) == 1;
    const uint16_t type = static_cast<uint16_t>(NewObjectWord(REC_TYPE));
    // Repaints the view, which clears the circle and its mark left over from the mouse phases.
    InvalidateRect(window, nullptr, TRUE);
    if (chosen && type == OBJ_FILL) {
      made = MakeFillRing(window, cx, box.top, r);
    } else if (chosen && (type == OBJ_WALK || type == OBJ_STIEL)) {
      made = MakeCurvedCircle(window, type, cx, box.top, r);
    }
  }
  gToolRunning = 0;
  if (s.quit) PostQuitMessage(s.quitCode);
  return made;
}
