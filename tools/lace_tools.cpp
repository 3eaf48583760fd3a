// The lace tools: lace objects entered as the stiel tools enter their centre line.
#include "design/object_record.h"
#include "tools/area_tools.h"
#include "tools/line_tool.h"
#include "tools/tools_globals.h"

void RunLaceTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_LACE, TOOL_LACE, false, FIRST_SHIFT_OR_PRESS, false, RIGHT_CLOSES,
                                    CROSS_CTRL_SHIFT, false, true, true, false});
}

void RunCurvedLaceTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_LACE, TOOL_LACE, true, FIRST_SHIFT_OR_PRESS, false, RIGHT_CLOSES,
                                    CROSS_CTRL_SHIFT, false, true, true, true});
}
