// The style identification dialog and the panel's style list: the dialog offers the loaded
// styles, saves the arrangement of every layer under a name or deletes a style; the list shows
// the styles in the order the core keeps them.
#include "shell/style_dialog.h"

#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/style_files.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"

namespace {

void ReadStyleNameField(HWND dialog, char* name) {
  GetDlgItemText(dialog, IDC_STYLE_NAME, name, STYLE_NAME_CHARS);
}

}  // namespace

INT_PTR StyleIdDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      gStyleDialogResult = STYLE_DIALOG_NONE;
      for (int i = 1; i < gStyleCount && i < STYLE_LIST_CAPACITY; ++i)
        SendDlgItemMessage(dialog, IDC_STYLE_LIST, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(gStyleNames[i]));
      // A style name is a file name of at most STYLE_NAME_CHARS - 1 characters.
      SendDlgItemMessage(dialog, IDC_STYLE_NAME, EM_LIMITTEXT, STYLE_NAME_CHARS - 1, 0);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_STYLE_LIST: {
          if (HIWORD(wParam) != CBN_SELCHANGE) return FALSE;
          LRESULT i = SendDlgItemMessage(dialog, IDC_STYLE_LIST, CB_GETCURSEL, 0, 0);
          if (i < 0 || i + 1 >= gStyleCount) return TRUE;
          gStyleDialogResult = static_cast<uint16_t>(i);
          CopyBoundedText(gStyleName, sizeof gStyleName, gStyleNames[i + 1], STYLE_NAME_CHARS - 1);
          SetDlgItemText(dialog, IDC_STYLE_NAME, gStyleName);
          return TRUE;
        }
        case IDOK: {
          char name[STYLE_NAME_CHARS];
          ReadStyleNameField(dialog, name);
          if (SaveStyleNamed(gMainWindow, name)) EndDialog(dialog, IDOK);  // a refused name keeps the dialog
          return TRUE;
        }
        case IDC_STYLE_DELETE: {
          char name[STYLE_NAME_CHARS];
          ReadStyleNameField(dialog, name);
          int removed = DeleteStyle(gMainWindow, name);
          if (removed == STYLE_NAME_REFUSED) return TRUE;
          if (removed > 0 && gStyleCombo != nullptr) SendMessage(gStyleCombo, CB_DELETESTRING, static_cast<WPARAM>(removed), 0);
          EndDialog(dialog, IDC_STYLE_DELETE);
          return TRUE;
        }
        case IDCANCEL:
          gStyleDialogResult = STYLE_DIALOG_NONE;
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}

void RunStyleDialog(HWND hwnd) {
  // The dialog saves every layer; nothing else is saved afterwards, whichever entry was picked.
  DialogBoxParamA(gInstance, "IDD_STYLE_ID", hwnd, StyleIdDialogProc, 0);
}

void FillStyleList() {
  if (gStyleCombo == nullptr) return;
  SendMessage(gStyleCombo, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < gStyleCount && i < STYLE_LIST_CAPACITY; ++i)
    SendMessage(gStyleCombo, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(gStyleNames[i]));
  SendMessage(gStyleCombo, CB_SETCURSEL, 0, 0);
}
