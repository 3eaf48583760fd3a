// The fill-parameter dialog: density, colour change, fill compensation and the gradient of the
// selected fill or complex fill, or of the next fills without one.
#include <cmath>
#include <cstdio>

#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/editing_operations.h"
#include "tools/param_dialog_common.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// Edits the density, colour change, gradient and offset of the selected fill, or the values kept
// for the next fills when none is selected. Open resolves the selection once into sFill, and Ok
// writes through that offset, so records must not move while the dialog is up. The check boxes
// change their gDlg words at once, but the record itself is written on OK. The gradient and offset
// live in globals that outlast the dialog, and the fill-patterns dialog reads the gradient from
// there too. Both ways out reset sFill.
const char* const kPatternNames[21] = {
    "         ",     " Diagonal   ", " Vertical   ", " Diamonds    ", " Square    ", " Rectangle    ",
    " Taffeta    ",  " Spades  ",    " Furrow  ",    " Oval    ",     " Tight    ",  " Shells   ",
    " Cresents ",    " Moons",       " Swirls ",     " Herringbone ", " CrossStitch ", " Arrowheads ",
    " Hearts ",      " Linnen ",     " Smooth "};

// Offset in gDesign of the fill being edited; LIST_END means that the values for the next fills
// are edited instead.
uint32_t sFill = LIST_END;

void Open(HWND dialog) {
  gDlgApplyToEnd = 0;
  sFill = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  // A selected object of another type counts as no selection.
  if (sFill != LIST_END && RecType(gDesign, sFill) != OBJ_FILL && RecType(gDesign, sFill) != OBJ_COMPLEX_FILL)
    sFill = LIST_END;
  const bool has = sFill != LIST_END;
  const bool complex = has && RecType(gDesign, sFill) == OBJ_COMPLEX_FILL;
  gDlgColourChange = has && RecUWord(gDesign, sFill, REC_COLOUR_CHANGE) == 1 ? 1 : 0;
  MarkButton(dialog, IDC_FILLPARAMS_COLOUR_CHANGE, gDlgColourChange != 0);
  MarkButton(dialog, IDC_FILLPARAMS_COMPLEX, complex);
  MarkButton(dialog, IDC_FILLPARAMS_NORMAL, has && !complex);
  ShowNumberField(dialog, IDC_FILLPARAMS_DENSITY, has ? RecWord(gDesign, sFill, REC_DENSITY) : gStitchParams.fillDensity);
  // A complex fill loads its own gradient into the shared globals; otherwise the fields show
  // whatever these globals last held.
  if (complex) {
    gFillGradientStart = RecUWord(gDesign, sFill, REC_PARAM38);
    gFillGradient = RecUWord(gDesign, sFill, REC_PARAM40);
  }
  char text[32];
  std::snprintf(text, sizeof text, "%#3.3f ", static_cast<double>(gFillOffset));
  SetDlgItemText(dialog, IDC_FILLPARAMS_OFFSET, text);
  ShowNumberField(dialog, IDC_FILLPARAMS_GRADIENT_START, gFillGradientStart);
  ShowNumberField(dialog, IDC_FILLPARAMS_GRADIENT, gFillGradient);
  SetDlgItemText(dialog, IDC_FILLPARAMS_PATTERN_NAME,
                 FillParamsPatternName(has ? RecUWord(gDesign, sFill, REC_PATTERN) : gStitchParams.fillPattern));
}

void Ok(HWND dialog) {
  const int d = ReadParamDensity(dialog, IDC_FILLPARAMS_DENSITY, 10);
  gFillGradientStart = static_cast<uint16_t>(ReadParamPercent(dialog, IDC_FILLPARAMS_GRADIENT_START, 10, 100, 100));
  gFillGradient = static_cast<uint16_t>(ReadParamPercent(dialog, IDC_FILLPARAMS_GRADIENT, 1, 15, 5));
  char text[10] = {};
  GetDlgItemText(dialog, IDC_FILLPARAMS_OFFSET, text, sizeof text);
  float offset;
  // Text that is unreadable, not finite or outside 0 to 15 gives 0, not the nearest limit: 16
  // becomes 0. The sscanf result is tested first because offset is unset when it fails.
  if (std::sscanf(text, "%f", &offset) != 1 || !std::isfinite(offset) || offset < 0.0f || offset > 15.0f) offset = 0.0f;
  gFillOffset = offset;
  if (sFill == LIST_END) {
    gStitchParams.fillDensity = static_cast<uint16_t>(d);
  } else {
    MarkDesignModified();
    SetRecWord(gDesign, sFill, REC_DENSITY, d);
    SetRecWord(gDesign, sFill, REC_COLOUR_CHANGE, gDlgColourChange);
    // In a plain fill these two words hold pattern parameters, so the gradient must not be written
    // there.
    if (RecType(gDesign, sFill) == OBJ_COMPLEX_FILL) {
      SetRecWord(gDesign, sFill, REC_PARAM38, gFillGradientStart);
      SetRecWord(gDesign, sFill, REC_PARAM40, gFillGradient);
    }
    // Of the values set here, just the density is passed on to the later objects.
    if (gDlgApplyToEnd == 1)
      ApplyToLaterObjects(sFill, OBJ_FILL, OBJ_COMPLEX_FILL, LaterObjectWords{{REC_DENSITY}, {d}, 1, false, 0});
  }
  sFill = LIST_END;
  EndDialog(dialog, 1);
}

void Toggle(HWND dialog, int id, uint16_t* word) {
  *word = *word != 0 ? 0 : 1;
  MarkButton(dialog, id, *word != 0);
}

}  // namespace

const char* FillParamsPatternName(int pattern) {
  if (pattern == 0) pattern = PAT_TIGHT;
  // Numbers outside 1 to 20 show the blank name in slot 0.
  return pattern >= 1 && pattern <= 20 ? kPatternNames[pattern] : kPatternNames[0];
}

INT_PTR FillParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_FILLPARAMS_COLOUR_CHANGE: Toggle(dialog, IDC_FILLPARAMS_COLOUR_CHANGE, &gDlgColourChange); return TRUE;
        case IDC_FILLPARAMS_APPLY_TO_END: Toggle(dialog, IDC_FILLPARAMS_APPLY_TO_END, &gDlgApplyToEnd); return TRUE;
        case IDC_FILLPARAMS_COMPLEX:
        case IDC_FILLPARAMS_NORMAL: {
          // They show the object's type and do not change it.
          const bool complex = sFill != LIST_END && RecType(gDesign, sFill) == OBJ_COMPLEX_FILL;
          MarkButton(dialog, IDC_FILLPARAMS_COMPLEX, complex);
          MarkButton(dialog, IDC_FILLPARAMS_NORMAL, sFill != LIST_END && !complex);
          return TRUE;
        }
        case IDC_FILLPARAMS_OK: Ok(dialog); return TRUE;
        case IDC_FILLPARAMS_CANCEL:
          sFill = LIST_END;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
