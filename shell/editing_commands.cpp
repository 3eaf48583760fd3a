// The editing commands: each tool or dialog with its selection guard, repaint and menu state.
#include "shell/editing_commands.h"

#include "design/design_globals.h"
#include "design/object_clipboard.h"
#include "design/object_list.h"
#include "lettering/lettering_generator.h"
#include "lettering/part_transforms.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "shell/block_selection_dialog.h"
#include "shell/change_stitch_dialog.h"
#include "shell/colour_sequence_info_dialog.h"
#include "shell/command_handler.h"
#include "shell/design_view.h"
#include "shell/menu_state.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"
#include "tools/block_rotate_tool.h"
#include "tools/delete_point_tool.h"
#include "tools/move_stitch_tool.h"
#include "tools/point_edit_tool.h"
#include "tools/split_tools.h"
#include "tools/tool_loop.h"

namespace {

// Runs one editing command per id and tells the caller whether the id was known. The split,
// delete, vertical mirror and rotate commands pass Guard first; a refusal still returns true,
// because the id was recognised. The selection is shared through gSelectionFirst and
// gSelectionLast, and after a tool the menu state is either fixed or worked out again from
// gSelectionFirst.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// The selection guard of the editing tools; a failed guard clears the selection's menu state.
bool Guard(bool upperBound) {
  if (SelectionGuardHolds(upperBound)) return true;
  UpdateMenuState(MENU_NO_SELECTION);
  return false;
}

// The type of the first selected object picks the tool: satin, radial and liquid fill go to the
// paired one. Types with no split tool, and a number with no record, change nothing and skip the
// repaint.
void SplitObject(HWND hwnd) {
  if (!Guard(true)) return;
  const uint32_t rec = FindObjectByNumber(gSelectionFirst);
  const uint16_t type = rec == LIST_END ? 0 : RecType(gDesign, rec);
  bool ran = true;
  switch (type) {
    case OBJ_SATIN:
    case OBJ_RADIAL:
    case OBJ_LIQUID_FILL: RunSplitPairedTool(hwnd); break;
    case OBJ_STIEL:
    case OBJ_BEAN:
    case OBJ_WALK:
    case OBJ_LACE: RunSplitTool(hwnd); break;
    default: ran = false; break;
  }
  if (ran) Invalidate(hwnd);
  // Worked out after the tool, since the selection may have changed. With NewObjectNumber() at 6,
  // a first object of 4 counts as a selection, while 0, 5 and above count as none.
  const bool none = gSelectionFirst == 0 || gSelectionFirst >= NewObjectNumber() - 1;
  UpdateMenuState(none ? MENU_NO_SELECTION : MENU_SELECTION);
}

void PasteObjects(HWND hwnd) {
  if (PasteObjectClipboard() == PASTE_NO_ROOM) {
    // ShowAlert receives only the window, so the alert number has to be stored before the call.
    // Other paste results raise no alert here.
    gAlertNumber = ALERT_OBJECT_NO_ROOM;
    ShowAlert(hwnd);
  }
  UpdateMenuState(MENU_NO_SELECTION);
  Invalidate(hwnd);
}

void SelectByNumbers(HWND hwnd) {
  DialogBoxParamA(gInstance, "IDD_BLOCKSEL", hwnd, BlockSelectionDlgProc, 0);
  // The dialog's return value is not used; its choice arrives in gModeChoice. The grid mover runs
  // to its end before the menu state and repaint below.
  if (gModeChoice == 2) MoveGridCentre(hwnd);  // "Move Grid"
  UpdateMenuState(gSelectionFirst > 0 ? MENU_SELECTION : MENU_NO_SELECTION);
  Invalidate(hwnd);
}

}  // namespace

bool HandleEditingCommand(int id, HWND hwnd, HINSTANCE instance) {
  switch (id) {
    case CMD_EDIT_STITCHES:
      UpdateToolStatus(hwnd);
      // The count is compared as signed, so 0 and a value such as 0xFFFFFFFF, which reads as -1,
      // both lead to point editing; 1 and above lead to the stitch tool.
      if (static_cast<int32_t>(gStitchCount) < 1)
        RunPointEditTool(hwnd);
      else
        RunMoveStitchTool(hwnd);
      return true;
    case CMD_SPLIT_OBJECT: SplitObject(hwnd); return true;
    case CMD_DELETE_POINTS:
      if (!Guard(true)) return true;
      RunDeletePointTool(hwnd);
      Invalidate(hwnd);
      UpdateMenuState(MENU_SELECTION);
      return true;
    case CMD_MIRROR_VERTICAL:
      if (!Guard(true)) return true;
      MirrorSelectionVertically();
      Invalidate(hwnd);
      UpdateMenuState(MENU_NO_SELECTION);
      return true;
    case CMD_MIRROR_LETTERING:
      // Clearing both numbers makes the shared mirror function run without an object range, so no
      // guard is needed. BuildLettering comes after it so that the layout is made with the mirror
      // already applied.
      gSelectionFirst = gSelectionLast = 0;
      MirrorSelectionVertically();
      BuildLettering(hwnd, instance);
      Invalidate(hwnd);
      return true;
    case TOOL_BLOCK_ROTATE_COMMAND:
      // Passes false for upperBound, unlike the other guarded commands.
      if (!Guard(false)) return true;
      RunBlockRotateTool(hwnd);
      UpdateMenuState(MENU_NO_SELECTION);
      Invalidate(hwnd);
      return true;
    case CMD_CHANGE_STITCH_TYPE:
      DialogBoxParamA(gInstance, "IDD_CHANGESTITCH", hwnd, ChangeStitchDlgProc, 0);
      Invalidate(hwnd);
      return true;
    case CMD_SELECT_BY_NUMBERS: SelectByNumbers(hwnd); return true;
    case CMD_COLOUR_SEQUENCE_INFO:
      DialogBoxParamA(gInstance, "IDD_INFO", hwnd, ColourSequenceInfoDlgProc, 0);
      return true;
    case CMD_COPY_OBJECTS: CopySelectionToClipboard(); return true;
    case CMD_PASTE_OBJECTS: PasteObjects(hwnd); return true;
    default: return false;
  }
}
