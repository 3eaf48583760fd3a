// The automatic-bordering dialog: a walk, double walk, bean or column border, with the column's
// density and width.
#include "design/design_globals.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/resource_ids.h"
#include "tools/param_dialog_common.h"
#include "tools/param_dialogs.h"
#include "tools/param_fields.h"

namespace {

// The border codes BuildAutoBorder reads from gAlertNumber: negative for the walks and the bean,
// zero or more for a column. The 1 only marks a column until Ok puts the width in its place.
int16_t ChoiceOf(int id) {
  switch (id) {
    case IDC_BORDER_SINGLE_WALK: return -1;
    case IDC_BORDER_DOUBLE_WALK: return -2;
    case IDC_BORDER_BEAN: return -3;
    default: return 1;
  }
}

// Fills the fields from the current stitch parameters and sets gAlertNumber, which carries the
// choice from here through the clicks to Ok.
void Open(HWND dialog) {
  ShowNumberField(dialog, IDC_BORDER_DENSITY, gStitchParams.columnDensity);
  ShowNumberField(dialog, IDC_BORDER_WIDTH, gStitchParams.columnWidth);
  CheckRadioButton(dialog, IDC_BORDER_COLUMN_FIRST, IDC_BORDER_COLUMN_LAST, IDC_BORDER_COLUMN_FIRST);
  // The choice OK takes when no radio is clicked: the first border radio, or a column in the
  // template that has only the column.
  const bool columnOnly = GetDlgItem(dialog, IDC_BORDER_SINGLE_WALK) == nullptr;
  gAlertNumber = columnOnly ? 1 : -1;
  if (!columnOnly) CheckRadioButton(dialog, IDC_BORDER_SINGLE_WALK, IDC_BORDER_COLUMN, IDC_BORDER_SINGLE_WALK);
}

// A negative choice passes through unchanged and the fields are not read. For a column,
// gAlertDetail receives the density and gAlertNumber the width: a width of 40 leaves 40 there,
// which BuildAutoBorder takes as a column 40 wide.
void Ok(HWND dialog) {
  if (gAlertNumber >= 0) {
    gAlertDetail = static_cast<int16_t>(ReadParamDensity(dialog, IDC_BORDER_DENSITY, gStitchParams.columnDensity));
    int width;
    // A field that cannot be read, or a width PositiveWord rejects, falls back to the current
    // column width.
    if (!ReadNumberField(dialog, IDC_BORDER_WIDTH, &width) || !PositiveWord(width)) width = gStitchParams.columnWidth;
    gAlertNumber = static_cast<int16_t>(width);
  }
  EndDialog(dialog, 1);
}

}  // namespace

INT_PTR AutoBorderDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      switch (id) {
        case IDC_BORDER_SINGLE_WALK:
        case IDC_BORDER_DOUBLE_WALK:
        case IDC_BORDER_BEAN:
        case IDC_BORDER_COLUMN:
          gAlertNumber = ChoiceOf(id);
          // Checks the clicked radio and clears the others in the id range, so the mark and
          // gAlertNumber change together.
          CheckRadioButton(dialog, IDC_BORDER_SINGLE_WALK, IDC_BORDER_COLUMN, id);
          return TRUE;
        case IDC_BORDER_COLUMN_FIRST:
        case IDC_BORDER_COLUMN_FIRST + 1:
        case IDC_BORDER_COLUMN_FIRST + 2:
        case IDC_BORDER_COLUMN_LAST:
          CheckRadioButton(dialog, IDC_BORDER_COLUMN_FIRST, IDC_BORDER_COLUMN_LAST, id);
          return TRUE;
        case IDC_BORDER_OK: Ok(dialog); return TRUE;
        case IDC_BORDER_CANCEL:
          // With gSelectionFirst at 0, BuildAutoBorder finds no object and returns before it looks
          // at gAlertNumber, which still holds the last choice.
          gSelectionFirst = gSelectionLast = 0;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    }
    default: return FALSE;
  }
}
