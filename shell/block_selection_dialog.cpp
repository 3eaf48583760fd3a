// The range selection dialog by object numbers.
#include "shell/block_selection_dialog.h"

#include "design/design_globals.h"
#include "design/object_list.h"
#include "platform/platform.h"
#include "resources/edit_dialog_ids.h"
#include "shell/shell_globals.h"

namespace {

// Turns two typed object numbers into the global selection range, gSelectionFirst to
// gSelectionLast. The start field opens on the last object's number, which is one below the number
// waiting in the new-object template. OK goes through OnOk, which checks the numbers, and both it
// and "Select all" store them through SelectRange, where insert mode can still empty the range.
int LastObjectNumber() { return NewObjectNumber() - 1; }

int ReadNumber(HWND dialog, int id) {
  BOOL read = FALSE;
  const int v = static_cast<int>(GetDlgItemInt(dialog, id, &read, TRUE));
  return read ? v : 0;
}

void SelectRange(int first, int last) {
  const bool stands = gInsertMode < 2 && first >= 0 && last >= 0;
  gSelectionFirst = static_cast<int16_t>(stands ? first : 0);
  gSelectionLast = static_cast<int16_t>(stands ? last : 0);
}

void OnOk(HWND dialog) {
  int first = ReadNumber(dialog, IDC_BLOCK_START), last = ReadNumber(dialog, IDC_BLOCK_END);
  const int end = LastObjectNumber();
  // With 12 objects, 5 to 3 or 5 to 13 becomes 0 to 0, while 5 to 0 passes and the next line makes
  // it 5 to 5.
  if (first > end || last > end || (last > 0 && last < first)) first = last = 0;
  if (last == 0) last = first;
  SelectRange(first, last);
}

}  // namespace

INT_PTR BlockSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    SetDlgItemInt(dialog, IDC_BLOCK_START, static_cast<UINT>(LastObjectNumber()), TRUE);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDOK: OnOk(dialog); break;
    case IDC_BLOCK_SELECT_ALL: SelectRange(1, LastObjectNumber()); break;
    case IDC_BLOCK_MOVE_GRID:
      gModeChoice = 2;
      gSelectionFirst = 0;
      break;
    case IDCANCEL:
      gSelectionFirst = -1;
      gSelectionLast = 0;
      break;
    default: return TRUE;
  }
  EndDialog(dialog, LOWORD(wParam) == IDOK ? 1 : 0);
  return TRUE;
}
