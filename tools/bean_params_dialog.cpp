// The bean parameter dialog: stitch length, colour change, apply to later beans; its curve
// radios set only the curve mode of the next object.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"

INT_PTR BeanParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  const LengthDialogFields fields{{IDC_BEAN_COLOUR_CHANGE, IDC_BEAN_APPLY_TO_END, IDC_BEAN_CURVE, IDC_BEAN_STRAIGHT, false},
                              IDC_BEAN_LENGTH, IDC_BEAN_OK, IDC_BEAN_CANCEL, OBJ_BEAN, 0, false,
                              &gStitchParams.beanLength, 0, &gStitchParams.beanLength};
  return RunLengthDialogMessage(dialog, message, wParam, fields);
}
