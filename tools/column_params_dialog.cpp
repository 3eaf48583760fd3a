// The column (stiel) parameter dialog: density, width, curve and colour change, apply to
// later stiels; without a stiel selected the stiel defaults.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// Edits the density and width of one column object, or the defaults when there is none.
// ColumnParamsDialogProc fills both fields on opening and offers each click to
// ParamDialogCommonClick with kControls before it looks for its own buttons. Ok reads the two
// fields from the dialog, but takes colour change, curve mode and apply-to-end from globals, so
// these must be up to date before it runs.
const ParamDialogControls kControls{IDC_COLUMN_COLOUR_CHANGE, IDC_COLUMN_APPLY_TO_END, IDC_COLUMN_CURVE,
                                    IDC_COLUMN_STRAIGHT, true};

void Ok(HWND dialog) {
  const uint32_t rec = ParamDialogObject();
  const int density = ReadParamDensity(dialog, IDC_COLUMN_DENSITY, 10);
  const int width = ReadParamLength(dialog, IDC_COLUMN_WIDTH, 0.0001, gStitchParams.columnWidth);
  // Without an object only the two numbers are stored; the curve mode needs no copy here, since it
  // already lives in gStitchParams.
  if (rec == LIST_END) {
    gStitchParams.columnDensity = static_cast<uint16_t>(density);
    gStitchParams.columnWidth = static_cast<uint16_t>(width);
  } else {
    MarkDesignModified();
    SetRecWord(gDesign, rec, REC_DENSITY, density);
    SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, width);
    SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
    SetRecWord(gDesign, rec, REC_CURVED, gStitchParams.curveMode);
    if (gDlgApplyToEnd == 1)
      ApplyToLaterObjects(rec, OBJ_STIEL, 0,
                          LaterObjectWords{{REC_DENSITY, REC_COLUMN_WIDTH}, {density, width}, 2, false, 0});
  }
  EndParamDialog(dialog, 1);
}

}  // namespace

INT_PTR ColumnParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const uint32_t rec = OpenParamDialog(dialog, kControls, OBJ_STIEL);
      const bool has = rec != LIST_END;
      ShowNumberField(dialog, IDC_COLUMN_DENSITY, has ? RecWord(gDesign, rec, REC_DENSITY) : gStitchParams.columnDensity);
      ShowLengthField(dialog, IDC_COLUMN_WIDTH, has ? RecWord(gDesign, rec, REC_COLUMN_WIDTH) : gStitchParams.columnWidth);
      return TRUE;
    }
    case WM_COMMAND:
      // Other notifications, such as those an edit field sends while its text changes, stop here
      // before their control id is compared.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (ParamDialogCommonClick(dialog, kControls, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        case IDC_COLUMN_OK: Ok(dialog); return TRUE;
        case IDC_COLUMN_CANCEL: EndParamDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
