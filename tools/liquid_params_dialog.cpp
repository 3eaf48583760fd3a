// The liquid-fill parameter dialog: density, stitch length and colour change, apply to later
// liquid fills. Without a liquid fill selected it sets the satin density and walk length that
// new liquid fills are made with.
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

// Connects the liquid-fill fields to the shared parameter dialog code. OpenParamDialog settles at
// WM_INITDIALOG which object is edited, and clicks on colour change and apply-to-end only toggle
// gDlgColourChange and gDlgApplyToEnd. Neither the design nor gStitchParams changes until Ok reads
// the fields; Cancel just closes.
const ParamDialogControls kControls{IDC_LIQUID_COLOUR_CHANGE, IDC_LIQUID_APPLY_TO_END, 0, 0, false};

void Ok(HWND dialog) {
  const uint32_t rec = ParamDialogObject();
  // A density that can't be read or that PositiveWord rejects becomes 10. A rejected length
  // becomes the current walk length, also when an object is being edited.
  const int density = ReadParamDensity(dialog, IDC_LIQUID_DENSITY, 10);
  const int length = ReadParamLength(dialog, IDC_LIQUID_LENGTH, 0.0, gStitchParams.walkLength);
  // Without an object the colour change and apply-to-end choices have nothing to act on and are
  // dropped.
  if (rec == LIST_END) {
    gStitchParams.satinDensity = static_cast<uint16_t>(density);
    gStitchParams.walkLength = static_cast<uint16_t>(length);
  } else {
    MarkDesignModified();
    SetRecWord(gDesign, rec, REC_DENSITY, density);
    SetRecWord(gDesign, rec, REC_STITCH_LENGTH, length);
    SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
    // Later fills get density and length only, so 12 and 250 go out as the two words {12, 250};
    // the colour change stays with the selected object, and the flags are left alone.
    if (gDlgApplyToEnd == 1)
      ApplyToLaterObjects(rec, OBJ_LIQUID_FILL, 0,
                          LaterObjectWords{{REC_DENSITY, REC_STITCH_LENGTH}, {density, length}, 2, false, 0});
  }
  EndParamDialog(dialog, 1);
}

}  // namespace

INT_PTR LiquidFillParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      const uint32_t rec = OpenParamDialog(dialog, kControls, OBJ_LIQUID_FILL);
      const bool has = rec != LIST_END;
      ShowNumberField(dialog, IDC_LIQUID_DENSITY, has ? RecWord(gDesign, rec, REC_DENSITY) : gStitchParams.satinDensity);
      ShowLengthField(dialog, IDC_LIQUID_LENGTH,
                      has ? RecWord(gDesign, rec, REC_STITCH_LENGTH) : gStitchParams.walkLength);
      return TRUE;
    }
    case WM_COMMAND:
      // Edit fields send their notifications through WM_COMMAND too, with a nonzero high word;
      // they stop here.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (ParamDialogCommonClick(dialog, kControls, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        case IDC_LIQUID_OK: Ok(dialog); return TRUE;
        case IDC_LIQUID_CANCEL: EndParamDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
