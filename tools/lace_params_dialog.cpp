// The lace parameter dialog: stitch length, curve and colour change of a lace object, apply
// to later lace objects. New lace objects take a fixed length, so without a lace object
// selected only the curve mode is set.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"

namespace {
constexpr int kNewLaceLength = 250;  // the length new lace objects are made with
}

INT_PTR LaceParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const LengthDialogFields fields{{IDC_LACE_COLOUR_CHANGE, IDC_LACE_APPLY_TO_END, IDC_LACE_CURVE, IDC_LACE_STRAIGHT, true},
                              IDC_LACE_LENGTH, IDC_LACE_OK, IDC_LACE_CANCEL, OBJ_LACE, 0, true,
                              nullptr, kNewLaceLength, &gStitchParams.walkLength};
  return RunLengthDialogMessage(dialog, message, wParam, fields);
}
