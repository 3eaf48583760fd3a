// The two flip dialogs and the panel boxes that open them.
#include "shell/flip_dialogs.h"

#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/edit_dialog_ids.h"
#include "shell/panel.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"

namespace {

// Lets two modal dialogs toggle the flips of the text parts and the motif, held as bits of
// gPartTransformFlags. One table per dialog ties each check box to its bit, and the shared
// FlipDialog uses it both to set the boxes on opening and to handle clicks. A click lays the
// design out again at once; when the dialog closes, the panel's own check box is set from the
// flags.
struct FlipBox {
  int id;
  uint16_t bit;
  bool motif;
};
// Horizontal flips use bits 0 to 3 and vertical ones bits 4 to 7, so both tables can share one
// flag word without overlap.
constexpr FlipBox kHorizontal[] = {{IDC_FLIPH_INITIALS, 0x0001, false},
                                   {IDC_FLIPH_FIRST_LINE, 0x0002, false},
                                   {IDC_FLIPH_SECOND_LINE, 0x0004, false},
                                   {IDC_FLIPH_MOTIF, 0x0008, true}};
constexpr FlipBox kVertical[] = {{IDC_FLIPV_INITIALS, 0x0010, false},
                                 {IDC_FLIPV_FIRST_LINE, 0x0020, false},
                                 {IDC_FLIPV_SECOND_LINE, 0x0040, false},
                                 {IDC_FLIPV_MOTIF, 0x0080, true}};

void ToggleBox(HWND dialog, const FlipBox& box) {
  // XOR flips just this box's bit: 0x0001 with 0x0002 gives 0x0003, and a second click gives
  // 0x0001 again. The check mark is then set from the flag, so the two stay in step.
  gPartTransformFlags ^= box.bit;
  CheckDlgButton(dialog, box.id, (gPartTransformFlags & box.bit) ? BST_CHECKED : BST_UNCHECKED);
  // Set before BuildLettering so that the rebuild applies to the part whose box was clicked.
  gLayoutTarget = !box.motif ? LAYOUT_TEXT : gImportedMotif == 1 ? LAYOUT_IMPORTED : LAYOUT_MOTIF;
  BuildLettering(gMainWindow, gInstance);  // the change shows while the dialog is open
  if (gMainWindow != nullptr) InvalidateRect(gMainWindow, nullptr, TRUE);
}

template <size_t N>
INT_PTR FlipDialog(HWND dialog, UINT message, WPARAM wParam, const FlipBox (&boxes)[N], int ok, int cancel) {
  if (message == WM_INITDIALOG) {
    for (const FlipBox& box : boxes)
      CheckDlgButton(dialog, box.id, (gPartTransformFlags & box.bit) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  if (id == ok || id == cancel) {
    // Both buttons end the dialog with 0, so the choice is left in gAlertNumber: 1 for OK, 2 for
    // cancel.
    gAlertNumber = static_cast<int16_t>(id == ok ? 1 : 2);
    EndDialog(dialog, 0);
    return TRUE;
  }
  for (const FlipBox& box : boxes)
    if (id == box.id) ToggleBox(dialog, box);
  return TRUE;
}

void SetPanelCheck(HWND box, bool on) {
  // A panel control that does not exist is skipped.
  if (box != nullptr) SendMessage(box, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
}

}  // namespace

INT_PTR FlipHorizontalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return FlipDialog(dialog, message, wParam, kHorizontal, IDC_FLIPH_OK, IDC_FLIPH_CANCEL);
}

INT_PTR FlipVerticalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  return FlipDialog(dialog, message, wParam, kVertical, IDC_FLIPV_OK, IDC_FLIPV_CANCEL);
}

void RunFlipHorizontalBox(HWND hwnd) {
  DialogBoxParamA(gInstance, "IDD_FLIP_HORIZ", hwnd, FlipHorizontalDialogProc, 0);
  // One remaining bit of the mask is enough to keep the panel box checked.
  const bool on = (gPartTransformFlags & XFORM_FLIP_H) != 0;
  SetPanelCheck(gControls[CTL_FLIP_HORIZ_CHECK], on);
  InvalidateRect(hwnd, nullptr, TRUE);
  // The extra layout pass runs only when no horizontal flip is left.
  if (!on) LayOutAgain(hwnd);
}

void RunFlipVerticalBox(HWND hwnd) {
  DialogBoxParamA(gInstance, "IDD_FLIP_VERTICAL", hwnd, FlipVerticalDialogProc, 0);
  SetPanelCheck(gControls[CTL_FLIP_VERT_CHECK], (gPartTransformFlags & XFORM_FLIP_V) != 0);
  InvalidateRect(hwnd, nullptr, TRUE);
}
