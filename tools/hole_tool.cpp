// The hole tool: a closed outline cut out of the complex fill before it.
#include "design/object_list.h"
#include "tools/area_tools.h"
#include "tools/polygon_entry.h"
#include "tools/tool_loop.h"

int CapturePolygonPoints(HWND window) {
  const uint32_t rec = gInsertMode == 1 ? gInsertAnchorOffset : gLastObjectOffset;
  if (ListIsEmpty(gDesign, gDesignSize) || !RecordInBuffer(gDesign, gDesignSize, rec)) return 0;
  const uint16_t type = RecType(gDesign, rec);
  if (type != OBJ_COMPLEX_FILL && type != OBJ_HOLE) return 0;
  RunPolygonEntry(window, PolygonRules{OBJ_HOLE, false, false, 0});
  return 0;
}
