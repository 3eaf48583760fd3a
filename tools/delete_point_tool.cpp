// The delete-point tool and the removal of a point or rail pair from a record.
#include "tools/delete_point_tool.h"

#include <cstring>

#include "design/object_list.h"
#include "design/undo.h"
#include "shell/design_view.h"
#include "tools/edit_tool_common.h"
#include "tools/hit_tests.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

bool SingleLineType(uint16_t type) {
  switch (type) {
    case OBJ_STIEL:
    case OBJ_BEAN:
    case OBJ_FILL:
    case OBJ_WALK:
    case OBJ_COMPLEX_FILL:
    case OBJ_HOLE:
    case OBJ_LACE: return true;
    default: return false;
  }
}

void RemovePoints(uint32_t rec, int first, int count) {
  const int n = RecPointCount(gDesign, rec);
  std::memmove(gDesign + RecPointOffset(rec, first), gDesign + RecPointOffset(rec, first + count),
               4u * static_cast<uint32_t>(n - first - count));
  SetRecWord(gDesign, rec, REC_POINT_COUNT, n - count);
}

// The paint that shows a deletion at once regenerates every layer, which moves the generators'
// object (gSelectionFirst) and may clear gEditObjectOffset: both are kept across it.
void RepaintNow(HWND window) {
  const int16_t selected = gSelectionFirst;
  const uint32_t edited = gEditObjectOffset;
  InvalidateRect(window, nullptr, TRUE);
  PaintDesignWindow(window);
  gSelectionFirst = selected;
  gEditObjectOffset = edited;
}

}  // namespace

bool DeleteObjectPoint(uint32_t rec, int index) {
  const uint16_t type = RecType(gDesign, rec);
  const int n = RecPointCount(gDesign, rec);
  if (index < 0 || index >= n) return false;
  if (IsPairedType(type)) {
    if (n <= 4) return false;
    const int first = index % 2 == 0 ? index : index - 1;
    if (first + 2 > n) return false;  // an odd last point has no partner
    RemovePoints(rec, first, 2);
    return true;
  }
  if (!SingleLineType(type) || n < 3) return false;
  RemovePoints(rec, index, 1);
  return true;
}

void RunDeletePointTool(HWND window) {
  MarkDesignModified();
  const bool found = LookUpSelectedObject();
  ToolSession s;
  OpenToolSession(&s, window);
  int16_t hover = 0;
  gPick.hitFactor = 1;  // the hover starts with the small square
  int edited = 0;
  MSG m{};
  while (found && gSelectionFirst > 0 && NextToolMessage(&s, &m) && m.message != WM_RBUTTONDOWN) {
    if (m.message == WM_MOUSEMOVE) {
      hover = HoverOnObjectPoint(MessagePoint(m), hover);
    } else if (m.message == WM_LBUTTONDOWN) {
      const POINT p = MessagePoint(m);
      gPick.mouseX = static_cast<int16_t>(p.x);
      gPick.mouseY = static_cast<int16_t>(p.y);
      const int16_t h = FindObjectPointAtCursor();
      if (h >= 1 && DeleteObjectPoint(gEditObjectOffset, h - 1)) {
        gSelectStepMode = 0;
        RepaintNow(window);
        UpdateToolStatus(window);
        hover = 0;
        edited = RecNumber(gDesign, gEditObjectOffset);
      }
    } else {
      PassToDefault(&s, m);
    }
  }
  ReleaseDC(window, s.dc);
  gSelectionFirst = 0;
  if (edited > 0) gSelectionFirst = gSelectionLast = static_cast<int16_t>(edited);
  if (s.quit) PostQuitMessage(s.quitCode);
}
