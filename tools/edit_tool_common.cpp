// Shared pieces of the point-editing tools: selected-object lookup, hover, inverted marks.
#include "tools/edit_tool_common.h"

#include "design/object_list.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tools/hit_tests.h"
#include "tools/tools_globals.h"

namespace {

// The record numbered `number`, walking at most `number` records; LIST_END when not there.
uint32_t FindWithin(int number) {
  if (ListIsEmpty(gDesign, gDesignSize)) return LIST_END;
  uint32_t rec = 0;
  // A number of 0 or less takes no step and yields LIST_END, which sends LookUpSelectedObject on
  // to object 2.
  for (int passed = 0; rec != LIST_END && passed < number; ++passed, rec = ListNext(gDesign, gDesignSize, rec))
    if (RecNumber(gDesign, rec) == number) return rec;
  return LIST_END;
}

}  // namespace

bool LookUpSelectedObject() {
  uint32_t rec = FindWithin(gSelectionFirst);
  if (rec == LIST_END) {
    gSelectionFirst = 2;
    rec = FindWithin(2);
  }
  if (rec == LIST_END) {  // not even object 2: nothing to edit
    gSelectionFirst = 0;
    return false;
  }
  gEditObjectOffset = rec;
  return true;
}

bool IsPairedType(uint16_t type) { return type == OBJ_SATIN || type == OBJ_RADIAL || type == OBJ_LIQUID_FILL; }

int16_t HoverOnObjectPoint(POINT p, int16_t previous) {
  gPick.mouseX = static_cast<int16_t>(p.x);
  gPick.mouseY = static_cast<int16_t>(p.y);
  // The test reads the pixels just stored in gPick and the hitFactor left by the previous move.
  // With a zoomDivisor of 4 the square's half-side is 4 units at factor 1 and 16 after a hit, so a
  // point once caught is not lost by a small movement.
  const int16_t k = HitTestObjectPoint(previous);
  if (k >= 1) {
    SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
    gPick.hitFactor = 4;
  } else {
    SetCursor(gViewCursor);
    gPick.hitFactor = 1;
  }
  return k;
}

POINT ObjectPointPixel(uint32_t rec, int i) {
  return POINT{DesignToClientX(RecPointX(gDesign, rec, i)), DesignToClientY(RecPointY(gDesign, rec, i))};
}

void DrawInvertedLine(HDC dc, POINT a, POINT b) {
  // Inverting makes a second identical call erase the line, so a mark is removed by drawing it
  // again with the same ends.
  SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, a.x, a.y, nullptr);
  LineTo(dc, b.x, b.y);
}

void DrawMarkerSquare(HDC dc, POINT p) {
  SetROP2(dc, R2_NOTXORPEN);
  // LineTo leaves out its end pixel, so the four sides invert each corner once instead of
  // cancelling it.
  MoveToEx(dc, p.x - 3, p.y - 3, nullptr);
  LineTo(dc, p.x + 3, p.y - 3);
  LineTo(dc, p.x + 3, p.y + 3);
  LineTo(dc, p.x - 3, p.y + 3);
  LineTo(dc, p.x - 3, p.y - 3);
}

void SetEditCrossCursor(bool keepReplaced) {
  HCURSOR replaced = SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
  // HoverOnObjectPoint puts this cursor back when the mouse is over no point.
  if (keepReplaced) gViewCursor = replaced;
}

void SetArrowViewCursor() {
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  SetCursor(gViewCursor);
}
