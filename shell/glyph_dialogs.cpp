// The glyph-editing and insertion dialogs.
#include "shell/glyph_dialogs.h"

#include <cstdlib>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/glyph_editing.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/menu_state.h"

// Collects the choices for editing a glyph and for inserting objects. In the glyph dialog each
// variant click goes straight into gIndexVariant, so OK only has to read the two text fields
// before it closes the dialog, sets the menu state and loads the glyph. The insertion dialog
// inserts nothing itself: it leaves an object number in gSelectionFirst for its caller.
INT_PTR EditCharacterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(dialog, IDC_GLYPH_SCP_FIRST, IDC_GLYPH_BODY, IDC_GLYPH_SCP_FIRST);
      gIndexVariant = 1;
      return TRUE;
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (id == IDC_GLYPH_BODY) {
        gIndexVariant = 0;
        return TRUE;
      }
      if (id >= IDC_GLYPH_SCP_FIRST && id <= IDC_GLYPH_SCP_LAST) {
        // The control ids must run in step with the variants: IDC_GLYPH_SCP_FIRST + 2 gives
        // variant 3.
        gIndexVariant = static_cast<int16_t>(id - IDC_GLYPH_SCP_FIRST + 1);
        return TRUE;
      }
      if (id == IDC_GLYPH_CANCEL || id == IDCANCEL) {
        gSelectionFirst = gSelectionLast = 0;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      if (id != IDC_GLYPH_OK && id != IDOK) return FALSE;
      char text[16] = {};
      GetDlgItemText(dialog, IDC_GLYPH_CHARACTER, text, sizeof text);
      // Through unsigned char a byte such as 0xE9 becomes 233, not a negative code; an empty field
      // gives 0.
      const int code = static_cast<unsigned char>(text[0]);
      GetDlgItemText(dialog, IDC_GLYPH_END_POINT, text, sizeof text);
      const int endPoint = std::atoi(text);
      const int variant = gIndexVariant;
      EndDialog(dialog, IDOK);
      UpdateMenuState(MENU_SELECTION_BY_POINT);
      LoadGlyphIntoLayer(code, variant, endPoint);
      return TRUE;
    }
    default: return FALSE;
  }
}

INT_PTR InsertAfterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: SetDlgItemText(dialog, IDC_INSERT_AFTER_NUMBER, "1"); return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK) {
        char text[16] = {};
        GetDlgItemText(dialog, IDC_INSERT_AFTER_NUMBER, text, sizeof text);
        const long number = std::strtol(text, nullptr, 10);
        // The range is tested on the long, before the narrowing cast. With NewObjectNumber() at 6,
        // typing 4 is kept, while 5 or more becomes 0.
        gSelectionFirst = number >= NewObjectNumber() - 1 || number < 0 ? 0 : static_cast<int16_t>(number);
        EndDialog(dialog, IDOK);
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        gSelectionFirst = -1;
        gSelectionLast = 0;
        EndDialog(dialog, IDCANCEL);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}
