// The satin parameter dialog: satin and underlay density, feathering with its percentages,
// extended satin, underlayment, curve and colour change, apply to later satins; without a
// satin selected the satin defaults. Only the satin's own option bits change.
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

// Edits a satin's parameters through shared gDlg variables: Open fills them and the controls from
// the selected record, or from the defaults when there is none. Clicks change the variables and
// the button marks, while the number fields stay in the dialog until Ok reads them. Ok then writes
// one record, and later satins if asked, or stores the densities as defaults when no satin is
// selected. Cancel ends the dialog without writing to a record.
const ParamDialogControls kControls{IDC_SATIN_COLOUR_CHANGE, IDC_SATIN_APPLY_TO_END, IDC_SATIN_CURVE,
                                    IDC_SATIN_STRAIGHT, true};
constexpr uint16_t kOwnBits =
    OBJF_EXTENDED_SATIN | OBJF_UNDERLAY | OBJF_UNDERLAY_ALT | OBJF_FEATHER_BOTH | OBJF_FEATHER_TO;

void Open(HWND dialog) {
  gDlgOptionToggled = -1;
  const uint32_t rec = OpenParamDialog(dialog, kControls, OBJ_SATIN);
  const bool has = rec != LIST_END;
  const uint16_t flags = has ? RecFlags(gDesign, rec) : 0;
  // If both feather bits are set, OBJF_FEATHER_TO wins, so the variable holds at most one bit and
  // the two buttons are not both marked.
  gDlgFeather = (flags & OBJF_FEATHER_TO) ? OBJF_FEATHER_TO : (flags & OBJF_FEATHER_BOTH);
  gDlgExtendedSatin = flags & OBJF_EXTENDED_SATIN;
  // OBJF_UNDERLAY_ALT survives an OK when the button is left alone; switching underlayment off and
  // on again replaces it with OBJF_UNDERLAY.
  gDlgUnderlayment = (flags & OBJF_UNDERLAY) ? OBJF_UNDERLAY : (flags & OBJF_UNDERLAY_ALT);
  // The percentage words are read only from a feathered record; otherwise the fields show the
  // values last held in the globals.
  if (has && gDlgFeather != 0) {
    gFeatherInside = RecUWord(gDesign, rec, REC_PARAM32);
    gFeatherOutside = RecUWord(gDesign, rec, REC_PARAM34);
  }
  MarkButton(dialog, IDC_SATIN_FEATHER_TO, gDlgFeather == OBJF_FEATHER_TO);
  MarkButton(dialog, IDC_SATIN_FEATHER_BOTH, gDlgFeather == OBJF_FEATHER_BOTH);
  MarkButton(dialog, IDC_SATIN_EXTENDED, gDlgExtendedSatin != 0);
  MarkButton(dialog, IDC_SATIN_UNDERLAYMENT, gDlgUnderlayment != 0);
  ShowNumberField(dialog, IDC_SATIN_DENSITY, has ? RecWord(gDesign, rec, REC_DENSITY) : gStitchParams.satinDensity);
  ShowNumberField(dialog, IDC_SATIN_UNDERLAY_DENSITY,
                  has ? RecWord(gDesign, rec, REC_UNDERLAY_DENSITY) : gStitchParams.underlayDensity);
  ShowNumberField(dialog, IDC_SATIN_INSIDE, gFeatherInside);
  ShowNumberField(dialog, IDC_SATIN_OUTSIDE, gFeatherOutside);
}

void Ok(HWND dialog) {
  const uint32_t rec = ParamDialogObject();
  const int density = ReadParamDensity(dialog, IDC_SATIN_DENSITY, 10);
  const int underlay = ReadParamDensity(dialog, IDC_SATIN_UNDERLAY_DENSITY, 10);
  const int inside = ReadParamPercent(dialog, IDC_SATIN_INSIDE, 25, 100, 40);
  const int outside = ReadParamPercent(dialog, IDC_SATIN_OUTSIDE, 100, 200, 160);
  if (rec == LIST_END) {
    gStitchParams.satinDensity = static_cast<uint16_t>(density);
    gStitchParams.underlayDensity = static_cast<uint16_t>(underlay);
    // The comma puts both assignments under the one if, so without feathering neither default
    // percentage changes.
    if (gDlgFeather != 0) gFeatherInside = static_cast<uint16_t>(inside), gFeatherOutside = static_cast<uint16_t>(outside);
    EndParamDialog(dialog, 1);
    return;
  }
  MarkDesignModified();
  SetRecWord(gDesign, rec, REC_DENSITY, density);
  SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, underlay);
  // The satin's own bits are cleared before the new ones are combined in; without that an option
  // switched off here would stay set. Bits outside kOwnBits, such as block membership, pass
  // through.
  SetRecWord(gDesign, rec, REC_FLAGS,
             (RecFlags(gDesign, rec) & ~kOwnBits) | gDlgExtendedSatin | gDlgUnderlayment | gDlgFeather);
  SetRecWord(gDesign, rec, REC_CURVED, gStitchParams.curveMode);
  SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
  if (gDlgFeather != 0) {
    SetRecWord(gDesign, rec, REC_PARAM32, inside);
    SetRecWord(gDesign, rec, REC_PARAM34, outside);
  }
  // Later satins are given the two densities and the underlayment, with no word for feathering or
  // extended satin.
  if (gDlgApplyToEnd == 1)
    ApplyToLaterObjects(rec, OBJ_SATIN, 0,
                        LaterObjectWords{{REC_UNDERLAY_DENSITY, REC_DENSITY}, {underlay, density}, 2,
                                         gDlgOptionToggled == 1, gDlgUnderlayment});
  EndParamDialog(dialog, 1);
}

void Toggle(HWND dialog, int id, uint16_t* word, uint16_t on) {
  *word = *word != 0 ? 0 : on;
  MarkButton(dialog, id, *word != 0);
}

}  // namespace

INT_PTR SatinParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND:
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (ParamDialogCommonClick(dialog, kControls, LOWORD(wParam))) return TRUE;
      switch (LOWORD(wParam)) {
        case IDC_SATIN_FEATHER_TO:
          ClickFeatherOption(dialog, OBJF_FEATHER_TO, IDC_SATIN_FEATHER_TO, IDC_SATIN_FEATHER_BOTH);
          return TRUE;
        case IDC_SATIN_FEATHER_BOTH:
          ClickFeatherOption(dialog, OBJF_FEATHER_BOTH, IDC_SATIN_FEATHER_TO, IDC_SATIN_FEATHER_BOTH);
          return TRUE;
        case IDC_SATIN_EXTENDED: Toggle(dialog, IDC_SATIN_EXTENDED, &gDlgExtendedSatin, OBJF_EXTENDED_SATIN); return TRUE;
        case IDC_SATIN_UNDERLAYMENT:
          // The sign starts at -1 and flips with each click: one click gives 1, two give -1 again.
          // Ok therefore reports a change to later satins only after an odd number of clicks.
          gDlgOptionToggled = static_cast<int16_t>(-gDlgOptionToggled);
          Toggle(dialog, IDC_SATIN_UNDERLAYMENT, &gDlgUnderlayment, OBJF_UNDERLAY);
          return TRUE;
        case IDC_SATIN_OK: Ok(dialog); return TRUE;
        case IDC_SATIN_CANCEL: EndParamDialog(dialog, 0); return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
