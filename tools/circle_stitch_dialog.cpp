// The circle dialog: the kind of object the circle tool makes.
#include "design/object_list.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "tools/param_dialogs.h"

// Each radio click writes the chosen kind straight into the type word of the new-object template,
// and the circle tool reads it back from there when the dialog has ended with 1.
INT_PTR CircleStitchDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      // The template and the checked radio must start out alike: OK without a click then yields a
      // walk.
      SetNewObjectWord(REC_TYPE, OBJ_WALK);
      CheckRadioButton(dialog, IDC_CIRCLE_FILL, IDC_CIRCLE_COLUMN, IDC_CIRCLE_WALK);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CIRCLE_FILL: SetNewObjectWord(REC_TYPE, OBJ_FILL); return TRUE;
        case IDC_CIRCLE_WALK: SetNewObjectWord(REC_TYPE, OBJ_WALK); return TRUE;
        case IDC_CIRCLE_COLUMN: SetNewObjectWord(REC_TYPE, OBJ_STIEL); return TRUE;
        case IDOK: EndDialog(dialog, 1); return TRUE;
        case IDCANCEL:
          gSelectionFirst = gSelectionLast = 0;
          EndDialog(dialog, 0);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
