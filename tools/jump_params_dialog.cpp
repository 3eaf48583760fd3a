// The jump parameter dialog: stitch length and colour change of a jump or jump-trim, apply to
// later jumps and jump-trims; its curve radios set only the curve mode of the next object.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"

INT_PTR JumpParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const LengthDialogFields fields{{IDC_JUMP_COLOUR_CHANGE, IDC_JUMP_APPLY_TO_END, IDC_JUMP_CURVE, IDC_JUMP_STRAIGHT, true},
                              IDC_JUMP_LENGTH, IDC_JUMP_OK, IDC_JUMP_CANCEL, OBJ_JUMP, OBJ_JUMP_TRIM, false,
                              &gStitchParams.jumpLength, 0, &gStitchParams.jumpLength};
  return RunLengthDialogMessage(dialog, message, wParam, fields);
}
