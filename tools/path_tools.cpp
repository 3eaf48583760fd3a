// The path tools as rules of the single-line entry.
#include "tools/path_tools.h"

#include "design/object_record.h"
#include "tools/line_tool.h"
#include "tools/tools_globals.h"

// Starts each path tool by handing RunLineTool a fixed set of rules; nothing is kept here between
// calls. The values are positional, so they must stay in the order in which LineToolRules declares
// its fields.
void RunWalkTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_WALK, TOOL_WALK, false, FIRST_FROM_END, false, RIGHT_RETURNS,
                                    CROSS_CTRL_SHIFT, false, true, false});
}

void RunCurvedWalkTool(HWND window) {
  // Differs from the straight walk in the third and fourth values: true instead of false, and
  // FIRST_AT_PRESS instead of FIRST_FROM_END.
  RunLineTool(window, LineToolRules{OBJ_WALK, TOOL_WALK, true, FIRST_AT_PRESS, false, RIGHT_RETURNS,
                                    CROSS_CTRL_SHIFT, false, true, false});
}

void RunBeanTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_BEAN, 0, false, FIRST_FROM_END, false, RIGHT_PLAIN, CROSS_CTRL_SHIFT, false,
                                    false, false});
}

void RunJumpTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_JUMP, 0, false, FIRST_FROM_END, true, RIGHT_PLAIN, CROSS_CTRL, false, false,
                                    false});
}

void RunTrimTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_JUMP_TRIM, 0, false, FIRST_FROM_END, true, RIGHT_PLAIN, CROSS_NONE, false,
                                    true, false});
}
