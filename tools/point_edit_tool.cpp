// The point editor's loop: hover, press, drag, keys, and the closing rules at its end.
#include "tools/point_edit_tool.h"

#include "design/object_list.h"
#include "design/undo.h"
#include "shell/measure_readout.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tools/edit_tool_common.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Moves single points of the selected object directly in gDesign and keeps the screen in step with
// inverted drawing. The entry function looks the object up, fills one PointEditor and runs a
// message loop whose handlers for presses, releases and keys share that struct. Hovering proposes
// a point, a press selects it, and the selection outlives the release so that the arrows can nudge
// it. The closing rules and the start jump follow after the loop, so they work on the final
// coordinates.
constexpr UINT kNextPointKey = 112;      // F1
constexpr UINT kPreviousPointKey = 113;  // F2

struct PointEditor {
  ToolSession s;
  uint32_t rec;
  bool paired;
  // Counts from 1, with 0 for no point caught; OnPress subtracts 1 to get the index kept in
  // selected.
  int16_t hover;
  int selected;  // -1: none
  bool dragging;
};

int Count(const PointEditor& e) { return RecPointCount(gDesign, e.rec); }

// The points point i is joined to on the screen.
int Neighbours(const PointEditor& e, int i, int out[3]) {
  const int n = Count(e);
  int k = 0;
  // Paired points alternate between two rails, so i - 2 and i + 2 lie on the same rail and the
  // partner on the other: of six points, point 3 joins 1, 5 and 2. With an odd count the last
  // point has no partner, hence the check against n.
  if (e.paired) {
    if (i >= 2) out[k++] = i - 2;
    if (i + 2 <= n - 1) out[k++] = i + 2;
    const int partner = i % 2 == 0 ? i + 1 : i - 1;
    if (partner < n) out[k++] = partner;
  } else {
    if (i >= 1) out[k++] = i - 1;
    if (i <= n - 2) out[k++] = i + 1;
  }
  return k;
}

void DrawNeighbourLines(PointEditor& e, int i) {
  int others[3];
  const int k = Neighbours(e, i, others);
  for (int j = 0; j < k; ++j) DrawInvertedLine(e.s.dc, ObjectPointPixel(e.rec, i), ObjectPointPixel(e.rec, others[j]));
}

// The readout between the point and its partner (paired) or its neighbour.
void ReadPoint(PointEditor& e, int i) {
  const int n = Count(e);
  int other = e.paired ? (i % 2 == 0 ? i + 1 : i - 1) : (i >= 1 ? i - 1 : i + 1);
  // A point without partner or neighbour is measured against itself, which gives a segment of no
  // length.
  if (other < 0 || other >= n) other = i;
  MeasureSegment(PackClientPoint(ObjectPointPixel(e.rec, i)), PackClientPoint(ObjectPointPixel(e.rec, other)), e.s.window);
}

// Moves the selected point to design point (x, y) with its marker and lines redrawn.
void MoveSelected(PointEditor& e, int x, int y) {
  const int i = e.selected;
  // Marker and lines are drawn at the old place before the record changes, because both take the
  // coordinates from it; a second inverted drawing removes the first.
  DrawMarkerSquare(e.s.dc, ObjectPointPixel(e.rec, i));
  DrawNeighbourLines(e, i);
  SetRecPoint(gDesign, e.rec, i, x, y);
  DrawMarkerSquare(e.s.dc, ObjectPointPixel(e.rec, i));
  DrawNeighbourLines(e, i);
  ReadPoint(e, i);
}

void Select(PointEditor& e, int i) {
  if (e.selected >= 0) DrawMarkerSquare(e.s.dc, ObjectPointPixel(e.rec, e.selected));
  e.selected = i;
  DrawMarkerSquare(e.s.dc, ObjectPointPixel(e.rec, i));
}

void OnPress(PointEditor& e, const MSG& m) {
  const POINT p = MessagePoint(m);
  gPick.mouseX = static_cast<int16_t>(p.x);
  gPick.mouseY = static_cast<int16_t>(p.y);
  if (e.hover < 1 || e.hover > Count(e)) return;
  SetEditCrossCursor(!e.paired);
  ShowCursor(TRUE);
  e.dragging = true;
  if (m.wParam & MOD_CTRL_HELD) {
    e.s.crossShown = true;
    e.s.cross = p;
    ToggleCrossHair(&e.s);
  }
  Select(e, e.hover - 1);
}

// Without a selection F1 starts at point 0, while F2 and the arrows do nothing. Stepping stops at
// either end instead of wrapping round.
void OnKey(PointEditor& e, WPARAM key) {
  const int n = Count(e);
  if (key == kNextPointKey) {
    if (e.selected < 0) Select(e, 0);
    else if (e.selected < n - 1) Select(e, e.selected + 1);
    return;
  }
  if (e.selected < 0) return;
  if (key == kPreviousPointKey) {
    if (e.selected > 0) Select(e, e.selected - 1);
    return;
  }
  int dx, dy;
  if (!ArrowDirection(key, &dx, &dy)) return;
  // The step is in design units: with a divisor of 4, a dx of 1 takes x from 100 to 104.
  const int step = gView.zoomDivisor;
  MoveSelected(e, RecPointX(gDesign, e.rec, e.selected) + dx * step, RecPointY(gDesign, e.rec, e.selected) + dy * step);
}

void OnRelease(PointEditor& e) {
  e.dragging = false;
  e.hover = 0;
  gPick.hitFactor = 1;
  ToggleCrossHair(&e.s);
  e.s.crossShown = false;
  if (!e.paired) SetArrowViewCursor();
}

// Runs the loop; returns the right button's message.
MSG EditLoop(PointEditor& e) {
  MSG m{};
  while (NextToolMessage(&e.s, &m) && m.message != WM_RBUTTONDOWN) {
    switch (m.message) {
      case WM_MOUSEMOVE:
        if (e.dragging && e.selected >= 0) {
          const POINT p = MessagePoint(m);
          MoveSelected(e, ClientToDesignX(p.x), ClientToDesignY(p.y));
        } else {
          e.hover = HoverOnObjectPoint(MessagePoint(m), e.hover);
        }
        if (e.s.crossShown) FollowCrossHair(&e.s, m, false);
        break;
      case WM_LBUTTONDOWN: OnPress(e, m); break;
      case WM_LBUTTONUP: OnRelease(e); break;
      case WM_KEYDOWN: OnKey(e, m.wParam); break;
      default: PassToDefault(&e.s, m); break;
    }
  }
  return m;
}

// The closing rules of the single-line objects.
void CloseOutline(uint32_t rec, const MSG& last) {
  const int n = RecPointCount(gDesign, rec);
  if (n < 2) return;
  const uint16_t type = RecType(gDesign, rec);
  // The loop can also end without a right click, so the message is checked before its Shift bit is
  // read.
  if (type == OBJ_STIEL && last.message == WM_RBUTTONDOWN && (last.wParam & MOD_SHIFT_HELD))
    SetRecPoint(gDesign, rec, n - 1, RecPointX(gDesign, rec, 0), RecPointY(gDesign, rec, 0));
  // Fills close the other way round from a stiel: with five points, point 0 takes the coordinates
  // of point 4, so the last point decides where the outline closes.
  if (type == OBJ_FILL || type == OBJ_COMPLEX_FILL || type == OBJ_HOLE)
    SetRecPoint(gDesign, rec, 0, RecPointX(gDesign, rec, n - 1), RecPointY(gDesign, rec, n - 1));
}

bool EditableType(uint16_t type) { return type != OBJ_BLOCK && type != OBJ_LETTERING_BLOCK && type >= 1 && type <= 14; }

}  // namespace

void RunPointEditTool(HWND window) {
  MarkDesignModified();
  PointEditor e{};
  OpenToolSession(&e.s, window);
  const int16_t remembered = gSelectionFirst;
  e.selected = -1;
  gPick.hitFactor = 1;  // the hover starts with the small square
  const bool found = LookUpSelectedObject();
  e.rec = gEditObjectOffset;
  const bool works = found && gSelectionFirst >= 1 && gSelectionFirst < NewObjectNumber();
  const uint16_t type = works ? RecType(gDesign, e.rec) : 0;
  if (works && EditableType(type)) {
    e.paired = IsPairedType(type);
    const MSG last = EditLoop(e);
    if (!e.paired) CloseOutline(e.rec, last);
  }
  ReleaseDC(window, e.s.dc);
  // Must come after CloseOutline, which may move point 0: the jump in the first record ends where
  // object 2 now starts.
  if (works && RecNumber(gDesign, e.rec) == 2 && RecType(gDesign, 0) == OBJ_JUMP && RecPointCount(gDesign, e.rec) > 0)
    SetRecPoint(gDesign, 0, 1, RecPointX(gDesign, e.rec, 0), RecPointY(gDesign, e.rec, 0));
  InvalidateRect(window, nullptr, TRUE);
  ShowCursor(FALSE);
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  ShowCursor(TRUE);
  SetCursor(gViewCursor);
  gSelectionFirst = remembered;
  // The loop has consumed the quit request, so it is posted again for the outer message loop once
  // the cursor and selection are restored.
  if (e.s.quit) PostQuitMessage(e.s.quitCode);
}
