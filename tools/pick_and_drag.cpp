// Pick and drag: the design-area rule, the choice of the dragged range, the drag loop with its
// inverted outline and nudge accumulators, and the outline view's click or rectangle.
#include "tools/pick_and_drag.h"

#include <algorithm>

#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "shell/design_view.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "tools/hit_tests.h"
#include "tools/segment_hit_test.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Turns a left press into a drag of a lettering part or letter, or into a selection in the outline
// view. PickAndDragObject opens a tool session, lets ChooseDraggedRange set gSelectionFirst and
// gSelectionLast, and DragRange moves that run of records and adds the distance to the nudges. The
// selection is then cleared and, in the outline view, SelectInOutlineView fills it again from a
// click or a rectangle. The list walks are bounded by ListStepLimit, so a damaged chain of records
// cannot loop forever.
constexpr int kRectangleMoves = 10;  // more mouse moves than this make a rectangle

// The margins grow with the view's height, one step per 100 pixels up to six. At a height of 450,
// k is 4: the left margin is 176 and the bottom one 84, while the top stays 25.
bool InDesignArea(int x, int y) {
  const ViewRect& a = gView.drawingArea;
  const int k = std::min((a.bottom - a.top) / 100, 6);
  return a.left + 44 * k <= x && x <= a.right && a.top + 25 <= y && y <= a.bottom - 21 * k;
}

uint32_t Next(uint32_t rec) { return ListNext(gDesign, gDesignSize, rec); }

// The run of records of letter group `letter` after the marker at `marker`, to the end of the
// list at most; LIST_END when the block holds none.
uint32_t ChooseLetterGroup(uint32_t marker, int letter) {
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t rec = Next(marker), steps = 0;
  while (rec != LIST_END && steps++ < limit && RecWord(gDesign, rec, REC_UNDERLAY_DENSITY) != letter) rec = Next(rec);
  // When the limit ends the search, the failed test has still raised steps to limit + 1, while a
  // match on the last allowed step leaves it at limit.
  if (rec == LIST_END || steps > limit) return LIST_END;
  gSelectionFirst = gSelectionLast = RecNumber(gDesign, rec);
  for (uint32_t r = Next(rec); r != LIST_END && steps++ < limit && RecWord(gDesign, r, REC_UNDERLAY_DENSITY) == letter;
       r = Next(r))
    gSelectionLast = RecNumber(gDesign, r);
  return rec;
}

// The marker's density word holds the number of the block's last record, and the range includes
// the marker itself.
uint32_t ChooseBlock(uint32_t marker) {
  gSelectionFirst = RecNumber(gDesign, marker);
  gSelectionLast = RecWord(gDesign, marker, REC_DENSITY);
  return marker;
}

// The accumulator a move goes to: the focused letter's, or the selected part's.
struct Accumulator {
  int16_t x, y;
};

void MoveRange(uint32_t first, int dx, int dy) {
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = first; rec != LIST_END && steps < limit && RecNumber(gDesign, rec) <= gSelectionLast;
       rec = Next(rec), ++steps) {
    int n = RecPointCount(gDesign, rec);
    if (RecType(gDesign, rec) == OBJ_LETTERING_BLOCK && n > 5) n = 5;  // its character slots stay
    for (int i = 0; i < n; ++i)
      SetRecPoint(gDesign, rec, i, RecPointX(gDesign, rec, i) + dx, RecPointY(gDesign, rec, i) + dy);
  }
}

// Step 3: the chosen range follows the mouse until the release; the nudges take the distance.
void DragRange(ToolSession* s, uint32_t first) {
  const int d = gView.zoomDivisor, mul = gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1;
  Accumulator a{0, 0};
  bool recorded = false, moved = false;
  POINT previous{0, 0};
  MSG m{};
  while (NextToolMessage(s, &m) && m.message != WM_LBUTTONUP) {
    if (moved) PassToDefault(s, m);
    if (m.message != WM_MOUSEMOVE) continue;
    const POINT p = MessagePoint(m);
    // The first move only sets the reference point, so the distance counts from there and not from
    // the press.
    if (!recorded) {
      recorded = true;
      previous = p;
      continue;
    }
    const int dx = p.x - previous.x, dy = p.y - previous.y;
    previous = p;
    gPick.mouseX = static_cast<int16_t>(p.x);
    gPick.mouseY = static_cast<int16_t>(p.y);
    // The outline must be erased while the records still hold their old points; after MoveRange it
    // would be drawn elsewhere and the old one would stay.
    if (moved) DrawSelectionOutlineXor(first, s->window);
    MoveRange(first, dx * d / mul, dy * d / mul);
    DrawSelectionOutlineXor(first, s->window);
    // With d 4 and mul 1, a move of 9 pixels shifts the points by 36 units and adds 9 here; at the
    // release a letter's nudge grows by 36, a part's by 3.
    a.x = static_cast<int16_t>(a.x + dx * d / 4);
    a.y = static_cast<int16_t>(a.y + dy * d / 4);
    moved = true;
  }
  if (moved) PassToDefault(s, m);
  if (gFocusedLetter >= 1 && gFocusedLetter <= 3) {
    LetterNudgeX(gFocusedLetter) = static_cast<int16_t>(LetterNudgeX(gFocusedLetter) + 4 * a.x);
    LetterNudgeY(gFocusedLetter) = static_cast<int16_t>(LetterNudgeY(gFocusedLetter) + 4 * a.y);
  } else if (gSelectedPart >= PART_MOTIF && gSelectedPart <= PART_SECOND_NAME) {
    PartNudgeX(gSelectedPart) = static_cast<int16_t>(PartNudgeX(gSelectedPart) + a.x / 3);
    PartNudgeY(gSelectedPart) = static_cast<int16_t>(PartNudgeY(gSelectedPart) + a.y / 3);
  }
  gSelectionFirst = 0;
}

void DrawRubberRectangle(HDC dc, POINT a, POINT b) {
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, a.y);
  LineTo(dc, b.x, b.y);
  LineTo(dc, a.x, b.y);
  LineTo(dc, a.x, a.y);
}

// A click: the first record whose outline passes under it, else the first with a point there.
void SelectByClick(POINT press) {
  gPick.mouseX = static_cast<int16_t>(press.x);
  gPick.mouseY = static_cast<int16_t>(press.y);
  gSelectionFirst = 0;
  bool hit = false;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = ListIsEmpty(gDesign, gDesignSize) ? LIST_END : 0; rec != LIST_END && steps < limit;
       rec = Next(rec), ++steps) {
    // gSelectionFirst doubles as the running position in the list, which is right as a number only
    // while records are numbered from 1 in list order.
    ++gSelectionFirst;
    gEditObjectOffset = rec;
    if (HitTestObjectSegment(0) != 0) {
      gSelectionLast = gSelectionFirst;
      hit = true;
      break;
    }
  }
  if (!hit) {
    // The loop left the list's length here, which the caller would take for a selection.
    gSelectionFirst = 0;
    if (HitTestObject(PackClientPoint(press)) != 0) gSelectionLast = gSelectionFirst;
  }
}

// Step 4 in the outline view: a click or a dragged rectangle selects objects.
void SelectInOutlineView(ToolSession* s, POINT press) {
  UpdateMenuState(MENU_NO_SELECTION);
  gLastClickPoint = PackClientPoint(press);
  HPEN pen = CreatePen(PS_DOT, 0, RGB(0, 0, 0));
  HGDIOBJ oldPen = SelectObject(s->dc, pen);
  SetROP2(s->dc, R2_NOTXORPEN);
  // Starting at 1, the tenth mouse move brings the count to 11 and draws the first rectangle; the
  // eleventh is the first that has an old one to erase.
  int moves = 1;
  POINT last = press;
  MSG m{};
  while (NextToolMessage(s, &m) && m.message != WM_LBUTTONUP) {
    if (m.message == WM_MOUSEMOVE) {
      ++moves;
      if (moves > kRectangleMoves + 1) DrawRubberRectangle(s->dc, press, last);
      last = MessagePoint(m);
      if (moves > kRectangleMoves) DrawRubberRectangle(s->dc, press, last);
    }
    PassToDefault(s, m);
  }
  if (moves > kRectangleMoves) {
    HitTestObjectRange(RECT{press.x, press.y, last.x, last.y});
    if (gSelectionFirst != 0) {
      InvalidateRect(s->window, nullptr, TRUE);
      UpdateMenuState(MENU_SELECTION);
    }
  } else {
    SelectByClick(press);
    if (gSelectionFirst >= 1) {
      InvalidateRect(s->window, nullptr, TRUE);
      UpdateMenuState(MENU_SELECTION_BY_POINT);
    }
  }
  if (!s->quit) PassToDefault(s, m);
  // A pen still selected into a device context cannot be deleted, so the old one goes back first.
  SelectObject(s->dc, oldPen);
  DeleteObject(pen);
}

}  // namespace

uint32_t ChooseDraggedRange() {
  gSelectionFirst = gSelectionLast = 0;
  if (ListIsEmpty(gDesign, gDesignSize)) return LIST_END;
  const bool letter = gFocusedLetter >= 1 && gFocusedLetter <= 3;
  int letteringBlocks = 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = Next(rec), ++steps) {
    const uint16_t type = RecType(gDesign, rec);
    if (type == OBJ_LETTERING_BLOCK) {
      ++letteringBlocks;
      // A focused letter is looked for in the first lettering block alone; without a match there
      // the result is LIST_END.
      if (letter) return ChooseLetterGroup(rec, gFocusedLetter);
      if (gSelectedPart == PART_MONO_NAME && letteringBlocks == 1) return ChooseBlock(rec);
      if (gSelectedPart == PART_SECOND_NAME && letteringBlocks == 2) return ChooseBlock(rec);
    }
    if (type == OBJ_BLOCK && gSelectedPart == PART_MOTIF && !letter) return ChooseBlock(rec);
  }
  return LIST_END;
}

void PickAndDragObject(HWND window, LPARAM lParam) {
  gSelectionFirst = gSelectionLast = gSelectedBlock = 0;
  const POINT press{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (!InDesignArea(press.x, press.y)) return;
  ToolSession s;
  OpenToolSession(&s, window);
  const uint32_t first = ChooseDraggedRange();
  // A range whose last number lies past the end of the list is not dragged.
  if (first != LIST_END && gSelectionFirst >= 1 && gSelectionLast < NewObjectNumber()) DragRange(&s, first);
  gSelectionFirst = gSelectionLast = 0;
  if (!s.quit) {
    if (gStitchView == 1 || gStitchView == -1 || gInsertMode > 0) {
      if (gClickDragCheck != nullptr) SendMessage(gClickDragCheck, BM_SETCHECK, 1, 0);
      gClickDragMode = 1;
    } else {
      SelectInOutlineView(&s, press);
    }
  }
  ReleaseDC(window, s.dc);
  // The session took the quit message from the queue, so it is posted again for the main loop.
  if (s.quit) PostQuitMessage(s.quitCode);
}

// gSelectionFirst is left as it is, because the search continues after the object it names.
void SelectAtLastClickPoint(HWND window) {
  gSelectionLast = 0;
  SelectNextObjectAtPoint(gLastClickPoint);
  InvalidateRect(window, nullptr, TRUE);
  if (gSelectionFirst >= 1) {
    UpdateMenuState(MENU_SELECTION_BY_POINT);
  } else {
    gSelectionFirst = 0;
    UpdateMenuState(MENU_NO_SELECTION);
  }
}
