// Selection by a click on an object's outline and by a rectangle dragged in any layer.
#include <cstdlib>

#include "design/object_list.h"
#include "lettering/lettering_slots.h"
#include "platform/platform.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "tools/editing_operations.h"
#include "tools/hit_tests.h"
#include "tools/segment_hit_test.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Turns a mouse press into a selection, handed on through gSelectionFirst, gSelectionLast and
// gSelectedBlock. SelectObjectAtPoint tests outlines in the current design alone.
// SelectByRubberBand runs its own message loop until the button is released, decides between click
// and drag, then makes the layer buffers current in turn until one yields a selection. The hit
// tests work on gDesign, so the layer search has to switch it and afterwards either restore it or
// complete the change of layer.
constexpr int kClickMoves = 10;  // up to this many mouse moves the press can be a click
constexpr int kClickReach = 4;   // pixels the mouse may travel in a click

// The first object of gDesign whose outline passes under the point; its number, or 0.
int FirstObjectUnderOutline(uint32_t point) {
  const POINT p = UnpackClientPoint(point);
  gPick.mouseX = static_cast<int16_t>(p.x);
  gPick.mouseY = static_cast<int16_t>(p.y);
  if (ListIsEmpty(gDesign, gDesignSize)) return 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps++ < limit; rec = ListNext(gDesign, gDesignSize, rec)) {
    // The segment test takes its object from this global and its point from gPick, so both must be
    // set before the call.
    gEditObjectOffset = rec;
    if (HitTestObjectSegment(0) != 0) return RecNumber(gDesign, rec);
  }
  return 0;
}

// Drawing the same rectangle twice in this mode restores the pixels, so a band is erased by
// repeating the call with the same corners.
void DrawBand(HDC dc, POINT a, POINT b) {
  SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, a.y);
  LineTo(dc, b.x, b.y);
  LineTo(dc, a.x, b.y);
  LineTo(dc, a.x, a.y);
}

// The selection a layer gives for a click at `press` or the rectangle to `end`.
bool SelectInCurrentList(bool click, POINT press, POINT end) {
  // Cleared for each layer, so that a result above 0 can only come from this list.
  gSelectionFirst = gSelectionLast = gSelectedBlock = 0;
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  if (click) {
    const int number = FirstObjectUnderOutline(PackClientPoint(press));
    if (number != 0) {
      gSelectionFirst = gSelectionLast = static_cast<int16_t>(number);
      return true;
    }
    // With no outline under the click, the general hit test gets its turn and answers through
    // gSelectionFirst.
    HitTestObject(PackClientPoint(press));
    return gSelectionFirst > 0;
  }
  // The corners are sorted so a drag may go in any direction: from (80, 60) to (20, 90) gives left
  // 20, top 60, right 80, bottom 90.
  RECT r{press.x < end.x ? press.x : end.x, press.y < end.y ? press.y : end.y, press.x < end.x ? end.x : press.x,
         press.y < end.y ? end.y : press.y};
  HitTestObjectRange(r);
  return gSelectionFirst > 0;
}

}  // namespace

void SelectObjectAtPoint(HWND window, uint32_t point) {
  gSelectionFirst = gSelectionLast = gSelectedBlock = 0;
  gLastClickPoint = point;
  const int number = FirstObjectUnderOutline(point);
  if (number == 0) return;
  gSelectionFirst = gSelectionLast = static_cast<int16_t>(number);
  InvalidateRect(window, nullptr, TRUE);
}

void SelectByRubberBand(HWND window, uint32_t point) {
  const POINT anchor = UnpackClientPoint(point);
  gSelectionFirst = gSelectionLast = gSelectedBlock = 0;
  gLastClickPoint = point;
  HDC dc = GetDC(window);
  HPEN pen = CreatePen(PS_DOT, 1, RGB(0, 0, 0));
  HGDIOBJ old = SelectObject(dc, pen);
  int moves = 1;
  bool banded = false;
  POINT last = anchor;
  bool quit = false;
  int quitCode = 0;
  MSG m;
  while (true) {
    if (!GetMessageA(&m, nullptr, 0, 0)) {
      // The quit message is consumed here, so its code is kept and posted again after the drawing
      // objects are released; otherwise the outer loop would not end.
      quit = true, quitCode = static_cast<int>(m.wParam);
      break;
    }
    if (m.message == WM_LBUTTONUP) break;
    if (m.message == WM_MOUSEMOVE) {
      const POINT p{GET_X_LPARAM(m.lParam), GET_Y_LPARAM(m.lParam)};
      // Moves arrive merged while the queue is busy, so a drag is told by its reach as well.
      if (banded) DrawBand(dc, anchor, last);
      ++moves;
      // A move of 5 pixels makes a band at once. Within 4 pixels the press stays a click until the
      // tenth move, when the counter, started at 1, reaches 11.
      banded = moves > kClickMoves || std::abs(p.x - anchor.x) > kClickReach || std::abs(p.y - anchor.y) > kClickReach;
      if (banded) DrawBand(dc, anchor, p);
      last = p;
    }
    DefWindowProcA(window, m.message, m.wParam, m.lParam);
  }
  if (banded) DrawBand(dc, anchor, last);
  SelectObject(dc, old);
  DeleteObject(pen);
  ReleaseDC(window, dc);
  if (quit) {
    PostQuitMessage(quitCode);
    return;
  }
  const bool click = !banded;
  uint8_t* current = gDesign;
  int found = 0;
  // The lowest-numbered layer with a hit wins, even over the current one.
  for (int layer = 1; layer <= 15 && found == 0; ++layer) {
    if (gLayerBuffers[layer - 1] == nullptr) continue;
    SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
    if (SelectInCurrentList(click, anchor, last)) found = layer;
  }
  if (found == 0) {
    SetCurrentDesign(current, DESIGN_BUFFER_SIZE);
  } else {
    const int16_t first = gSelectionFirst, lastSel = gSelectionLast, block = gSelectedBlock;
    if (found != gCurrentLayer) {
      // The outgoing design must be current again while it is saved under its old layer number;
      // only then does the number change and the found buffer take over.
      SetCurrentDesign(current, DESIGN_BUFFER_SIZE);
      SaveCurrentIntoSlot(window, gCurrentLayer);
      gCurrentLayer = static_cast<int16_t>(found);
      ShowSlotInPanel(window, found);
      SetCurrentDesign(gLayerBuffers[found - 1], DESIGN_BUFFER_SIZE);
    }
    gSelectionFirst = first, gSelectionLast = lastSel, gSelectedBlock = block;
    UpdateMenuState(click ? MENU_SELECTION_BY_POINT : MENU_SELECTION);
    if (click && gAllLayersButton != nullptr) SetWindowText(gAllLayersButton, "All");
  }
  // The loop stopped before passing on the button release, so it gets its default handling here.
  DefWindowProcA(window, m.message, m.wParam, m.lParam);
  if (gDrawRadio != nullptr) SendMessage(gDrawRadio, BM_SETCHECK, BST_UNCHECKED, 0);
  InvalidateRect(window, nullptr, TRUE);
}
