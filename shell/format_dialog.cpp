// The output-format dialog of Save: its choices, their formats and which of them are offered.
#include "shell/format_dialog.h"

#include "design/design_globals.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace {

// Turns a click in the dialog into the value of gOutputFormat. The clicked control id is looked up
// as a format code, checked for availability and stored at once, so OK only closes the dialog.
// Opening runs the same two lookups over this array to enable or disable each choice, which is why
// a new choice needs an entry here as well as a case in both functions.
constexpr int kChoices[] = {IDC_FORMAT_DST, IDC_FORMAT_PES, IDC_FORMAT_SEW,       IDC_FORMAT_JEF,
                            IDC_FORMAT_EXP, IDC_FORMAT_EXP_DECO, IDC_FORMAT_LARGE_HOOP};

}  // namespace

uint16_t FormatOfChoice(int controlId) {
  switch (controlId) {
    case IDC_FORMAT_DST: return FMT_DST;
    case IDC_FORMAT_PES: return FMT_PES;
    case IDC_FORMAT_SEW: return FMT_SEW;
    case IDC_FORMAT_JEF: return FMT_JEF;
    case IDC_FORMAT_EXP: return FMT_EXP;
    case IDC_FORMAT_EXP_DECO: return FMT_EXP_DECO;
    case IDC_FORMAT_LARGE_HOOP: return FMT_LARGE_HOOP;
    default: return FMT_NONE;
  }
}

bool FormatChoiceAvailable(uint16_t format) {
  switch (format) {
    case FMT_DST:
    case FMT_PES:
    case FMT_SEW:
    case FMT_JEF:
    case FMT_EXP:
    case FMT_EXP_DECO:
    case FMT_LARGE_HOOP: return true;
    default: return false;
  }
}

INT_PTR FormatQueryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      CheckRadioButton(dialog, IDC_FORMAT_DST, IDC_FORMAT_LARGE_HOOP, IDC_FORMAT_DST);
      ShowWindow(GetDlgItem(dialog, IDC_FORMAT_LARGE_HOOP), SW_SHOWNORMAL);
      for (int id : kChoices) EnableWindow(GetDlgItem(dialog, id), FormatChoiceAvailable(FormatOfChoice(id)));
      gOutputFormat = FMT_DST;  // the code always agrees with the mark
      return 1;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id == IDC_FORMAT_OK) {
        EndDialog(dialog, 0);
        return 1;
      }
      uint16_t format = FormatOfChoice(id);
      // Ids that stand for no choice, IDCANCEL among them, end here unhandled, so Escape leaves
      // the dialog open.
      if (format == FMT_NONE || !FormatChoiceAvailable(format)) return 0;
      CheckRadioButton(dialog, IDC_FORMAT_DST, IDC_FORMAT_LARGE_HOOP, id);
      gOutputFormat = format;
      return 1;
    }
    default: return 0;
  }
}
