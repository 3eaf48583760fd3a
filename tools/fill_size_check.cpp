// The warning after a fill, complex fill or hole whose outline is too small to be filled.
#include "design/object_list.h"
#include "platform/ui_hooks.h"
#include "tools/area_tools.h"

// Measures the bounding box of the last object in the list and raises an alert, with its own
// number for a hole, when the box is too small.
void WarnIfFillTooSmall(HWND window, HINSTANCE) {
  const uint32_t rec = gLastObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, rec)) return;
  const uint16_t type = RecType(gDesign, rec);
  const int n = RecPointCount(gDesign, rec);
  if ((type != OBJ_FILL && type != OBJ_COMPLEX_FILL && type != OBJ_HOLE) || n < 1) return;
  int minX = RecPointX(gDesign, rec, 0), maxX = minX, minY = RecPointY(gDesign, rec, 0), maxY = minY;
  for (int i = 1; i < n; ++i) {
    const int x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
    minX = x < minX ? x : minX, maxX = x > maxX ? x : maxX;
    minY = y < minY ? y : minY, maxY = y > maxY ? y : maxY;
  }
  // One side of 103 units is enough: 200 by 50 passes, while 102 by 102 brings the alert.
  if (maxX - minX >= 103 || maxY - minY >= 103) return;
  gAlertNumber = type == OBJ_HOLE ? ALERT_HOLE_TOO_SMALL : ALERT_AREA_TOO_SMALL_FOR_FILL;
  ShowAlert(window);
}
