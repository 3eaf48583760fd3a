// The commands of the area tools, the parameter dialogs and the further editing operations:
// each tool or dialog with what follows it.
#include "shell/digitize_commands.h"

#include "design/object_list.h"
#include "platform/platform.h"
#include "shell/alphabet_skeleton_dialog.h"
#include "shell/command_handler.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "shell/stitch_params_dialog.h"
#include "tools/area_tools.h"
#include "tools/editing_operations.h"
#include "tools/param_dialogs.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Maps each command id in one switch to a tool call or a modal dialog. Dialogs opened through the
// Dialog helper mark the view for repainting once they close, whatever their result. Commands that
// depend on the selection look up the type of object gSelectionFirst, with 0 standing for no
// usable selection, and choose their dialog or refuse from that. An id outside the switch has no
// effect.
void Invalidate(HWND hwnd) { InvalidateRect(hwnd, nullptr, TRUE); }

// The call is modal, so the view is invalidated only after the dialog has closed, after a cancel
// too. A null instance falls back to gInstance. The result is what the procedure gave EndDialog,
// or -1 when the dialog could not be created, so a caller should compare with the exact value it
// wants.
int Dialog(HWND hwnd, HINSTANCE instance, const char* name, DLGPROC proc) {
  const INT_PTR r = DialogBoxParamA(instance != nullptr ? instance : gInstance, name, hwnd, proc, 0);
  Invalidate(hwnd);
  return static_cast<int>(r);
}

// The type of the selected object, 0 without one.
uint16_t SelectedType() {
  if (!SelectionGuardHolds()) return 0;
  const uint32_t rec = FindObjectByNumber(gSelectionFirst);
  // LIST_END is not a record offset, so it becomes type 0 before RecType could read gDesign with
  // it.
  return rec == LIST_END ? 0 : RecType(gDesign, rec);
}

// Must cover the same ids as the grouped cases in HandleDigitizingCommand: an id added only there
// would reach RunObjectParamsDialog as type 0.
uint16_t ParamsCommandType(int id) {
  switch (id) {
    case CMD_WALK_PARAMS: return OBJ_WALK;
    case CMD_BEAN_PARAMS: return OBJ_BEAN;
    case CMD_JUMP_PARAMS: return OBJ_JUMP;
    case CMD_LACE_PARAMS: return OBJ_LACE;
    case CMD_LIQUID_PARAMS: return OBJ_LIQUID_FILL;
    case CMD_COLUMN_PARAMS: return OBJ_STIEL;
    case CMD_RADIAL_PARAMS: return OBJ_RADIAL;
    case CMD_SATIN_PARAMS: return OBJ_SATIN;
    default: return 0;
  }
}

// A selected satin object ends in the same call as CMD_SATIN_PARAMS, with OBJ_SATIN taken from the
// record instead of from the command id. Both kinds of fill share one dialog.
void ObjectParams(HWND hwnd, HINSTANCE instance) {
  const uint16_t type = SelectedType();
  if (type == OBJ_FILL || type == OBJ_COMPLEX_FILL) {
    Dialog(hwnd, instance, "IDD_FILLPARAMS", FillParamsDialogProc);
  } else if (type == 0 || type == OBJ_HOLE || type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) {
    RunStitchParamsDialog(hwnd);  // nothing of its own to edit: the parameters of the next object
  } else {
    RunObjectParamsDialog(hwnd, type);
  }
}

void AutoBorder(HWND hwnd, HINSTANCE instance) {
  const uint16_t type = SelectedType();
  // Type 0 fails this test as well, so a missing selection is refused in the same way as an object
  // that is not a fill.
  if (type != OBJ_FILL && type != OBJ_COMPLEX_FILL) {
    UpdateMenuState(MENU_NO_SELECTION);
    return;
  }
  // The border is built only on the exact result 1; a cancel or a failed dialog builds nothing.
  if (Dialog(hwnd, instance, "IDD_AUTOSTIEL", AutoBorderDialogProc) == 1) BuildAutoBorder();
}

// Waits for the next press in the view (the right button or Escape gives up) and selects from
// it by click or rectangle in any layer.
void SelectInAnyLayer(HWND hwnd) {
  SetCrossCursor();
  MSG m;
  // The null filter fetches messages for every window of the thread, hence the check of m.hwnd on
  // a click. Other queued messages go straight to DefWindowProcA and not to the window's own
  // procedure, so a queued command cannot start another tool during the wait.
  while (GetMessageA(&m, nullptr, 0, 0)) {
    if (m.message == WM_LBUTTONDOWN && (m.hwnd == hwnd || m.hwnd == nullptr)) {
      SelectByRubberBand(hwnd, static_cast<uint32_t>(m.lParam));
      return;
    }
    if (m.message == WM_RBUTTONDOWN || (m.message == WM_KEYDOWN && m.wParam == VK_ESCAPE)) return;
    DefWindowProcA(m.hwnd != nullptr ? m.hwnd : hwnd, m.message, m.wParam, m.lParam);
  }
  // Reached only when GetMessageA has taken WM_QUIT off the queue. It is posted again with its
  // exit code, otherwise the outer message loop would never see it and the program would keep
  // running.
  PostQuitMessage(static_cast<int>(m.wParam));
}

}  // namespace

void HandleDigitizingCommand(int id, HWND hwnd, HINSTANCE instance) {
  switch (id) {
    case CMD_FILL_TOOL: RunFillCommand(hwnd, instance); break;
    case CMD_COMPLEX_FILL_TOOL: RunComplexFillCommand(hwnd, instance); break;
    case CMD_CIRCLE_TOOL:
      // Cleared first so that a 1 left by an earlier magnifier click does not carry over into the
      // tool.
      gMagnifierDone = 0;
      RunCircleTool(hwnd, instance != nullptr ? instance : gInstance);
      UpdateMenuState(MENU_GREY_MIRROR_LETTERING);
      break;
    case CMD_LACE_TOOL:
      gMagnifierDone = 0;
      if (gStitchParams.curveMode == 1)
        RunCurvedLaceTool(hwnd);
      else
        RunLaceTool(hwnd);
      UpdateMenuState(MENU_GREY_MIRROR_LETTERING);
      break;
    case CMD_HOLE_TOOL: {
      // A changed offset is the sign that the capture added an object. Without the comparison, an
      // abandoned capture would run the size check on an older object.
      const uint32_t before = gLastObjectOffset;
      CapturePolygonPoints(hwnd);
      if (gLastObjectOffset != before) WarnIfFillTooSmall(hwnd, instance);
      break;
    }
    case CMD_STITCH_PARAMS: RunStitchParamsDialog(hwnd); break;
    case CMD_OBJECT_PARAMS: ObjectParams(hwnd, instance); break;
    case CMD_WALK_PARAMS:
    case CMD_BEAN_PARAMS:
    case CMD_JUMP_PARAMS:
    case CMD_LACE_PARAMS:
    case CMD_LIQUID_PARAMS:
    case CMD_COLUMN_PARAMS:
    case CMD_RADIAL_PARAMS:
    case CMD_SATIN_PARAMS: RunObjectParamsDialog(hwnd, ParamsCommandType(id)); break;
    case CMD_AUTO_BORDER: AutoBorder(hwnd, instance); break;
    case CMD_FILL_STITCH_PARAMS: Dialog(hwnd, instance, "IDD_FILLPARAMS", FillParamsDialogProc); break;
    case CMD_GROUP_EDIT: Dialog(hwnd, instance, "IDD_GROUPEDIT", GroupEditDialogProc); break;
    case CMD_SCALE_DESIGN: Dialog(hwnd, instance, "IDD_SCALE", ScaleDesignDialogProc); break;
    case CMD_FILL_PATTERNS: Dialog(hwnd, instance, "IDD_FILLPATS", FillPatternsDialogProc); break;
    case CMD_DUPLICATE_RANGE:
      // Only the duplication depends on the guard; the repaint and the menu reset follow either
      // way.
      if (SelectionGuardHolds()) DuplicateObjectRange();
      Invalidate(hwnd);
      UpdateMenuState(MENU_NO_SELECTION);
      break;
    case CMD_ALPHABET_SKELETON: Dialog(hwnd, instance, "IDD_ALPHABETDIALOG", AlphabetSkeletonDlgProc); break;
    case CMD_LACE_LIBRARY: Dialog(hwnd, instance, "IDD_LACEOBJECTS", LaceDesignsDialogProc); break;
    case CMD_SELECT_IN_ANY_LAYER: SelectInAnyLayer(hwnd); break;
    case CMD_SELECT_OUTLINE_AT_POINT:
      SelectObjectAtPoint(hwnd, gLastClickPoint);
      // The hit is read back from gSelectionFirst, where 0 means that nothing is selected.
      UpdateMenuState(gSelectionFirst > 0 ? MENU_SELECTION_BY_POINT : MENU_NO_SELECTION);
      break;
    default: break;
  }
}
