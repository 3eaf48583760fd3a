// The fill and complex-fill tools and the commands that run the follow-ups after them.
#include "design/object_list.h"
#include "shell/menu_state.h"
#include "tools/area_tools.h"
#include "tools/polygon_entry.h"

// Enters a fill or complex fill as a polygon and, when one was made, selects it, runs the
// stitch-angle tool on it and then checks its size. The menu state is updated whether or not an
// object was made.
bool RunFillTool(HWND window) { return RunPolygonEntry(window, PolygonRules{OBJ_FILL, true, true, 0}); }

bool RunComplexFillTool(HWND window) {
  return RunPolygonEntry(window, PolygonRules{OBJ_COMPLEX_FILL, true, true, 0});
}

static void FollowNewFill(HWND window, HINSTANCE instance) {
  // NewObjectNumber gives the next free number, so the object just made has the one before it.
  gSelectionFirst = static_cast<int16_t>(NewObjectNumber() - 1);
  RunStitchAngleTool(window, instance);
  WarnIfFillTooSmall(window, instance);
}

void RunFillCommand(HWND window, HINSTANCE instance) {
  gMagnifierDone = 0;
  const bool made = RunFillTool(window);
  UpdateMenuState(MENU_GREY_MIRROR_LETTERING);
  if (made) FollowNewFill(window, instance);
}

void RunComplexFillCommand(HWND window, HINSTANCE instance) {
  const bool made = RunComplexFillTool(window);
  UpdateMenuState(MENU_ENABLE_MIRROR_LETTERING);
  if (made) FollowNewFill(window, instance);
}
