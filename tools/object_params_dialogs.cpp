// Opens the parameter dialog of an object type.
#include "design/object_record.h"
#include "platform/platform.h"
#include "shell/shell_globals.h"
#include "tools/param_dialogs.h"

// Picks the dialog template and procedure for an object type and runs them modally, so the call
// returns only once the dialog has closed. Jumps and jump-trims share one dialog. A type the
// switch doesn't list opens nothing and repaints nothing; otherwise the owner is repainted even
// after Cancel.
void RunObjectParamsDialog(HWND owner, uint16_t type) {
  const char* name = nullptr;
  DLGPROC proc = nullptr;
  switch (type) {
    case OBJ_WALK: name = "IDD_WALKPARAM", proc = WalkParamsDialogProc; break;
    case OBJ_BEAN: name = "IDD_BEANPARAM", proc = BeanParamsDialogProc; break;
    case OBJ_JUMP:
    case OBJ_JUMP_TRIM: name = "IDD_JUMPPARAM", proc = JumpParamsDialogProc; break;
    case OBJ_LACE: name = "IDD_LACEPARAM", proc = LaceParamsDialogProc; break;
    case OBJ_LIQUID_FILL: name = "IDD_LIQUIDPARAMS", proc = LiquidFillParamsDialogProc; break;
    case OBJ_STIEL: name = "IDD_COLUMNPARAM", proc = ColumnParamsDialogProc; break;
    case OBJ_RADIAL: name = "IDD_RADIALPARAM", proc = RadialParamsDialogProc; break;
    case OBJ_SATIN: name = "IDD_SATINPARAM", proc = SatinParamsDialogProc; break;
    default: return;
  }
  DialogBoxParamA(gInstance, name, owner, proc, 0);
  InvalidateRect(owner, nullptr, TRUE);
}
