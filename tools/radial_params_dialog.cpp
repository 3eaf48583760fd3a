// The radial parameter dialog: density, feathering with its percentages, curve and colour
// change, apply to later radials; without a radial selected the radial defaults. Only the
// feathering bits of the object's options change.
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

// Edits the stitch settings of the selected radial, or the defaults when there is none. Opening
// copies the object's values into the shared dialog globals and the number fields; clicks change
// the globals, and OK reads the fields and writes everything back. LIST_END as the object offset
// selects the defaults path in both directions.
const ParamDialogControls kControls{IDC_RADIAL_COLOUR_CHANGE, IDC_RADIAL_APPLY_TO_END, IDC_RADIAL_CURVE,
                                    IDC_RADIAL_STRAIGHT, true};
constexpr uint16_t kFeatherBits = OBJF_FEATHER_BOTH | OBJF_FEATHER_TO;

void Open(HWND dialog) {
  gDlgOptionToggled = -1;
  const uint32_t rec = OpenParamDialog(dialog, kControls, OBJ_RADIAL);
  const bool has = rec != LIST_END;
  const uint16_t flags = has ? RecFlags(gDesign, rec) : 0;
  // The two feathering modes exclude each other here; if a record carries both flags,
  // OBJF_FEATHER_TO wins.
  gDlgFeather = (flags & OBJF_FEATHER_TO) ? OBJF_FEATHER_TO : (flags & OBJF_FEATHER_BOTH);
  // The record's percentages are loaded only while feathering is on; otherwise the fields show the
  // values last held in the globals.
  if (has && gDlgFeather != 0) {
    gFeatherInside = RecUWord(gDesign, rec, REC_PARAM38);
    gFeatherOutside = RecUWord(gDesign, rec, REC_PARAM40);
  }
  MarkButton(dialog, IDC_RADIAL_FEATHER_TO, gDlgFeather == OBJF_FEATHER_TO);
  MarkButton(dialog, IDC_RADIAL_FEATHER_BOTH, gDlgFeather == OBJF_FEATHER_BOTH);
  ShowNumberField(dialog, IDC_RADIAL_DENSITY, has ? RecWord(gDesign, rec, REC_DENSITY) : gStitchParams.radialDensity);
  ShowNumberField(dialog, IDC_RADIAL_INSIDE, gFeatherInside);
  ShowNumberField(dialog, IDC_RADIAL_OUTSIDE, gFeatherOutside);
}

void Ok(HWND dialog) {
  const uint32_t rec = ParamDialogObject();
  const int density = ReadParamDensity(dialog, IDC_RADIAL_DENSITY, 10);
  const int inside = ReadParamPercent(dialog, IDC_RADIAL_INSIDE, 25, 100, 40);
  const int outside = ReadParamPercent(dialog, IDC_RADIAL_OUTSIDE, 100, 200, 160);
  // The defaults path takes the density, and the percentages only with feathering on. It returns
  // before MarkDesignModified, since no object changes.
  if (rec == LIST_END) {
    gStitchParams.radialDensity = static_cast<uint16_t>(density);
    if (gDlgFeather != 0) gFeatherInside = static_cast<uint16_t>(inside), gFeatherOutside = static_cast<uint16_t>(outside);
    EndParamDialog(dialog, 1);
    return;
  }
  MarkDesignModified();
  SetRecWord(gDesign, rec, REC_DENSITY, density);
  // Both feathering bits are cleared before the chosen one is set, so switching modes cannot leave
  // the old bit behind, and a gDlgFeather of 0 turns feathering off. The other option bits
  // survive.
  SetRecWord(gDesign, rec, REC_FLAGS, (RecFlags(gDesign, rec) & ~kFeatherBits) | gDlgFeather);
  SetRecWord(gDesign, rec, REC_CURVED, gStitchParams.curveMode);
  SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
  // With feathering off the stored percentages stay as they were in the record.
  if (gDlgFeather != 0) {
    SetRecWord(gDesign, rec, REC_PARAM38, inside);
    SetRecWord(gDesign, rec, REC_PARAM40, outside);
  }
  // The word list for later radials holds one entry, the density; the percentages, curve and
  // colour change are not in it.
  if (gDlgApplyToEnd == 1) ApplyToLaterObjects(rec, OBJ_RADIAL, 0, LaterObjectWords{{REC_DENSITY}, {density}, 1, false, 0});
  EndParamDialog(dialog, 1);
}

}  // namespace

INT_PTR RadialParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND:
      // Edit fields send WM_COMMAND too, for example on each change of text; only clicks go
      // further, first to the handler shared by the parameter dialogs, then to the radial's own
      // buttons.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (ParamDialogCommonClick(dialog, kControls, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        case IDC_RADIAL_FEATHER_TO:
          ClickFeatherOption(dialog, OBJF_FEATHER_TO, IDC_RADIAL_FEATHER_TO, IDC_RADIAL_FEATHER_BOTH);
          return TRUE;
        case IDC_RADIAL_FEATHER_BOTH:
          ClickFeatherOption(dialog, OBJF_FEATHER_BOTH, IDC_RADIAL_FEATHER_TO, IDC_RADIAL_FEATHER_BOTH);
          return TRUE;
        case IDC_RADIAL_OK: Ok(dialog); return TRUE;
        case IDC_RADIAL_CANCEL: EndParamDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
