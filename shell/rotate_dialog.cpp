// The rotation dialog: its boxes over the rotation bits, the two angle fields, and the layouts
// of OK and Apply.
#include "shell/rotate_dialog.h"

#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/edit_dialog_ids.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"

namespace {

// Lets the user tick which lettering parts turn and type an angle for each side, then lays the
// lettering out again. OnInit fills the controls from gPartTransformFlags and gRotationAngle, and
// OnBox changes those two globals as soon as a box is clicked. OK and Apply both run
// LayOutRotatedParts, which hands each layout its angle and target through gRotationAngle and
// gLayoutTarget, so both must be set before BuildLettering runs. One gRotationAngle serves both
// sides, which is why the parts are laid out one after another.
constexpr uint16_t kClockwise = XFORM_ROTATE_RIGHT, kCounterClockwise = XFORM_ROTATE_LEFT;

// Each box: its bits, the boxes it clears, the bits it clears and the angle field it zeroes.
struct RotateBox {
  int id;
  uint16_t bits;
  // A 0 entry is skipped: the motif rows name just the three boxes of the other side, so a motif
  // can stay ticked beside its own side's initials or names.
  int clears[4];
  uint16_t clearedBits;
  int zeroedEdit;
};
constexpr RotateBox kBoxes[] = {
    {IDC_LEFT_INITIALS, 0x1000, {IDC_RIGHT_NAMES, IDC_RIGHT_INITIALS, IDC_RIGHT_MOTIF, IDC_LEFT_NAMES},
     kClockwise | 0x6000, IDC_ROTATE_RIGHT_ANGLE},
    {IDC_LEFT_NAMES, 0x6000, {IDC_LEFT_INITIALS, IDC_RIGHT_NAMES, IDC_RIGHT_INITIALS, IDC_RIGHT_MOTIF}, kClockwise,
     IDC_ROTATE_RIGHT_ANGLE},
    {IDC_LEFT_MOTIF, 0x8000, {IDC_RIGHT_NAMES, IDC_RIGHT_INITIALS, IDC_RIGHT_MOTIF, 0}, kClockwise,
     IDC_ROTATE_RIGHT_ANGLE},
    {IDC_RIGHT_INITIALS, 0x0100, {IDC_LEFT_NAMES, IDC_LEFT_INITIALS, IDC_LEFT_MOTIF, IDC_RIGHT_NAMES},
     kCounterClockwise | 0x0600, IDC_ROTATE_LEFT_ANGLE},
    {IDC_RIGHT_NAMES, 0x0600, {IDC_RIGHT_INITIALS, IDC_LEFT_NAMES, IDC_LEFT_INITIALS, IDC_LEFT_MOTIF},
     kCounterClockwise, IDC_ROTATE_LEFT_ANGLE},
    {IDC_RIGHT_MOTIF, 0x0800, {IDC_LEFT_NAMES, IDC_LEFT_INITIALS, IDC_LEFT_MOTIF, 0}, kCounterClockwise,
     IDC_ROTATE_LEFT_ANGLE},
};

// The box of each rotation bit as the dialog opens, in this order; the initials and the names
// of one side show one at a time.
struct OpeningBit {
  uint16_t bits;
  int box, unchecked, edit;
};
// Initials come before names on each side, so names win when both are set: with 0x7000 the 0x1000
// row ticks the initials, then the 0x6000 row ticks the names and unticks the initials.
constexpr OpeningBit kOpening[] = {
    {0x0100, IDC_RIGHT_INITIALS, IDC_RIGHT_NAMES, IDC_ROTATE_RIGHT_ANGLE},
    {0x0600, IDC_RIGHT_NAMES, IDC_RIGHT_INITIALS, IDC_ROTATE_RIGHT_ANGLE},
    {0x0800, IDC_RIGHT_MOTIF, 0, IDC_ROTATE_RIGHT_ANGLE},
    {0x1000, IDC_LEFT_INITIALS, IDC_LEFT_NAMES, IDC_ROTATE_LEFT_ANGLE},
    {0x6000, IDC_LEFT_NAMES, IDC_LEFT_INITIALS, IDC_ROTATE_LEFT_ANGLE},
    {0x8000, IDC_LEFT_MOTIF, 0, IDC_ROTATE_LEFT_ANGLE},
};

void OnInit(HWND dialog) {
  // The fields hold whole degrees, so the cast drops any fraction: 12.7 shows as 12.
  const int angle = static_cast<int>(gRotationAngle);
  for (const OpeningBit& b : kOpening) {
    if ((gPartTransformFlags & b.bits) == 0) continue;
    CheckDlgButton(dialog, b.box, BST_CHECKED);
    if (b.unchecked != 0) CheckDlgButton(dialog, b.unchecked, BST_UNCHECKED);
    SetDlgItemInt(dialog, b.edit, static_cast<UINT>(angle), TRUE);
  }
}

void OnBox(HWND dialog, const RotateBox& box) {
  for (int id : box.clears)
    if (id != 0) CheckDlgButton(dialog, id, BST_UNCHECKED);
  // Must come before the toggle below, which then works on flags already free of the other side's
  // bits.
  gPartTransformFlags &= static_cast<uint16_t>(~box.clearedBits);
  SetDlgItemInt(dialog, box.zeroedEdit, 0, TRUE);
  gRotationAngle = 0.0f;
  // XOR makes a second click on the same box take its bits out again: 0x8000 is set by the first
  // click and gone after the second.
  gPartTransformFlags ^= box.bits;
  CheckDlgButton(dialog, box.id, IsDlgButtonChecked(dialog, box.id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
}

int ReadAngle(HWND dialog, int id) {
  BOOL read = FALSE;
  const int v = static_cast<int>(GetDlgItemInt(dialog, id, &read, TRUE));
  // An empty field, or one that is not a number or does not fit an int, counts as 0 degrees;
  // negative angles are accepted.
  return read ? v : 0;
}

void LayOut(uint16_t target) {
  gLayoutTarget = target;
  BuildLettering(gMainWindow, gInstance);
}

uint16_t MotifTarget() { return gImportedMotif == 1 ? LAYOUT_IMPORTED : LAYOUT_MOTIF; }

void Repaint() {
  // InvalidateRect with a null window would invalidate every window on the screen.
  if (gMainWindow == nullptr) return;
  InvalidateRect(gMainWindow, nullptr, TRUE);
  UpdateWindow(gMainWindow);
}

// Steps 1 to 4 of OK and Apply: each rotated part laid out at its group's angle.
void LayOutRotatedParts(HWND dialog, bool repaintEach) {
  // Both angles are read before the first layout, so a repaint between steps cannot affect them.
  const int left = ReadAngle(dialog, IDC_ROTATE_LEFT_ANGLE), right = ReadAngle(dialog, IDC_ROTATE_RIGHT_ANGLE);
  struct Step {
    uint16_t bits;
    int angle;
    bool motif;
  };
  // One bit in common is enough to run a step: names (0x6000) meet 0x3000 in 0x2000, and initials
  // (0x1000) meet it too, so either gives a single text layout.
  const Step steps[] = {{0x8000, left, true}, {0x0800, right, true}, {0x3000, left, false}, {0x0300, right, false}};
  for (const Step& s : steps) {
    if ((gPartTransformFlags & s.bits) == 0) continue;
    gRotationAngle = static_cast<float>(s.angle);
    LayOut(s.motif ? MotifTarget() : static_cast<uint16_t>(LAYOUT_TEXT));
    if (repaintEach) Repaint();
  }
}

void LayOutMotifAndText() {
  LayOut(MotifTarget());
  LayOut(LAYOUT_TEXT);
}

void OnOk(HWND dialog) {
  LayOutRotatedParts(dialog, false);
  const bool noAngle = ReadAngle(dialog, IDC_ROTATE_LEFT_ANGLE) == 0 && ReadAngle(dialog, IDC_ROTATE_RIGHT_ANGLE) == 0;
  // 0xBB00 is the four step masks joined (0x8000, 0x0800, 0x3000, 0x0300), so a zero result means
  // no step above ran and the lettering still needs its layout.
  if (noAngle || (gPartTransformFlags & 0xBB00) == 0) {
    gPartTransformFlags &= static_cast<uint16_t>(~(kClockwise | kCounterClockwise));
    gRotationAngle = 0.0f;
    LayOutMotifAndText();
  }
  Repaint();
}

void OnApply(HWND dialog) {
  LayOutRotatedParts(dialog, true);
  // Unlike OK, the rotation bits are kept here, so they go on matching the ticked boxes of the
  // dialog that stays open.
  if (ReadAngle(dialog, IDC_ROTATE_LEFT_ANGLE) == 0 && ReadAngle(dialog, IDC_ROTATE_RIGHT_ANGLE) == 0) {
    gRotationAngle = 0.0f;
    LayOutMotifAndText();
  }
}

}  // namespace

INT_PTR RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnInit(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  switch (LOWORD(wParam)) {
    case IDC_ROTATE_OK:
      // Has to run before EndDialog, because it reads the angles from the dialog's own fields.
      OnOk(dialog);
      gAlertNumber = 1;
      EndDialog(dialog, 1);
      return TRUE;
    case IDC_ROTATE_APPLY: OnApply(dialog); return TRUE;
    case IDC_ROTATE_CANCEL:
      gAlertNumber = 2;
      EndDialog(dialog, 2);
      return TRUE;
    default: break;
  }
  for (const RotateBox& box : kBoxes)
    if (LOWORD(wParam) == box.id) OnBox(dialog, box);
  return TRUE;
}

void RunRotateBox(HWND hwnd) {
  DialogBoxParamA(gInstance, "IDD_ROTATED", hwnd, RotateDialogProc, 0);
  // Set from the flags and not from the dialog's result, so the tick follows the bits whichever
  // button closed it.
  if (HWND box = gControls[CTL_ROTATE_CHECK])
    SendMessage(box, BM_SETCHECK, (gPartTransformFlags & 0xFF00) ? BST_CHECKED : BST_UNCHECKED, 0);
}
