// The walk parameter dialog: stitch length, curve, colour change, apply to later walks.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"

INT_PTR WalkParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const LengthDialogFields fields{{IDC_WALK_COLOUR_CHANGE, IDC_WALK_APPLY_TO_END, IDC_WALK_CURVE, IDC_WALK_STRAIGHT, true},
                              IDC_WALK_LENGTH, IDC_WALK_OK, IDC_WALK_CANCEL, OBJ_WALK, 0, true,
                              &gStitchParams.walkLength, 0, &gStitchParams.walkLength};
  return RunLengthDialogMessage(dialog, message, wParam, fields);
}
