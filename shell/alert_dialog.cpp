// The numbered alert dialog and the two fixed dialogs of the shell, and the hooks that bring
// the core's alerts, message boxes, panel texts and file dialogs to the window layer.
#include "shell/alert_dialog.h"

#include "platform/panel_hooks.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/resource_ids.h"
#include "shell/alert_texts.h"
#include "shell/shell_globals.h"

// Answers the core's requests for dialogs and panel changes with Win32 calls. InstallWindowHooks
// registers the hooks; an alert then runs through AlertHook and RaiseAlert into a modal dialog,
// whose WM_INITDIALOG asks FillAlertLines for the texts, so gAlertNumber must be set before the
// alert is raised. The panel hooks find their control in gControls by number and pass over empty
// slots. The dialogs here end with result 0, so the save question reports through gSaveQueryAnswer
// instead.
INT_PTR AlertDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: {
      AlertLines lines;
      if (!FillAlertLines(&lines)) {  // the silent alerts end at once
        EndDialog(dialog, 0);
        return TRUE;
      }
      // The line controls need consecutive ids from IDC_ALERT_LINE_FIRST, so index 4 lands on the
      // first id plus 4. A line with written 0 keeps the text of the dialog template.
      for (int i = 0; i < ALERT_LINE_COUNT; ++i)
        if (lines.written[i]) SetDlgItemText(dialog, IDC_ALERT_LINE_FIRST + i, lines.text[i]);
      return TRUE;
    }
    case WM_COMMAND:
    case WM_DESTROY:
      if (wParam == IDOK || wParam == IDCANCEL) {
        EndDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    default: return FALSE;
  }
}

INT_PTR MemoryWarningDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND && wParam == IDOK) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  return FALSE;
}

INT_PTR SaveQueryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND:
      // A button click carries BN_CLICKED, which is 0, in the high word, so wParam equals the bare
      // control id.
      switch (wParam) {
        case IDC_SAVE_FILE: gSaveQueryAnswer = 1; break;
        case IDC_DO_NOT_SAVE: gSaveQueryAnswer = 0; break;
        case IDC_SAVE_CANCEL: gSaveQueryAnswer = -1; break;
        default: return FALSE;  // Escape and the close box do nothing
      }
      EndDialog(dialog, 0);
      return TRUE;
    default: return FALSE;
  }
}

void RaiseAlert(HWND owner) { DialogBoxParamA(gInstance, "IDD_ERRMESSAGE_DIALOG", owner, AlertDialogProc, 0); }

namespace {

void AlertHook(WindowHandle owner) { RaiseAlert(static_cast<HWND>(owner)); }

// Returns null for a number outside 0 to CONTROL_SLOTS - 1 as well as for an empty slot, so the
// hooks need only one test.
HWND PanelControl(int id) { return id >= 0 && id < CONTROL_SLOTS ? gControls[id] : nullptr; }

int PanelFieldHook(int controlId, char* buffer, int size) {
  HWND control = PanelControl(controlId);
  return control != nullptr ? GetWindowText(control, buffer, size) : 0;
}

void PanelTextHook(int controlId, const char* text) {
  if (HWND control = PanelControl(controlId)) SetWindowText(control, text);
}

void PanelCheckHook(int controlId, int checked) {
  if (HWND control = PanelControl(controlId)) SendMessage(control, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void PanelListClearHook(int controlId) {
  if (HWND control = PanelControl(controlId)) SendMessage(control, CB_RESETCONTENT, 0, 0);
}

int PanelListAddHook(int controlId, const char* text) {
  HWND control = PanelControl(controlId);
  if (control == nullptr) return -1;
  LRESULT index = SendMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
  // CB_ERR (-1) and CB_ERRSPACE (-2) both become -1, the same answer as for a missing control.
  return index < 0 ? -1 : static_cast<int>(index);
}

// An index of -1 clears the combo box selection.
void PanelListSelectHook(int controlId, int index) {
  if (HWND control = PanelControl(controlId)) SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

}  // namespace

void InstallWindowHooks() {
  SetAlertHook(AlertHook);
  InstallCoreDialogHooks();  // message boxes and the open and save dialogs
  SetPanelFieldHook(PanelFieldHook);
  SetPanelTextHook(PanelTextHook);
  SetPanelCheckHook(PanelCheckHook);
  SetPanelListHooks(PanelListClearHook, PanelListAddHook, PanelListSelectHook);
}

void RemoveWindowHooks() {
  SetAlertHook(nullptr);
  SetMessageBoxHook(nullptr);
  SetPanelFieldHook(nullptr);
  SetPanelTextHook(nullptr);
  SetPanelCheckHook(nullptr);
  SetPanelListHooks(nullptr, nullptr, nullptr);
  SetFileDialogHook(nullptr);
}
