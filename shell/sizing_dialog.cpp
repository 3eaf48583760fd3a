// The design sizing dialog: the eight size boxes, the four dimension choices with their
// proportions, the quarter turns, the scaling on OK and the refusal of sizes that cannot be.
#include "shell/sizing_dialog.h"

#include <cmath>
#include <cstdio>

#include "design/design_globals.h"
#include "design/whole_design.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"

namespace {

constexpr float kMillimetresPerInch = 25.4f;
constexpr int kBoxChars = 10;  // a typed box is read up to this many characters
constexpr char kCaption[] = "Design Sizing";

// The new size the four boxes show: the last one accepted.
struct NewSize {
  float heightInches, widthInches, heightMm, widthMm;
};
NewSize sShown;

void ShowInches(HWND dialog, int id, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#3.2f ", static_cast<double>(value));
  SetDlgItemText(dialog, id, text);
}

void ShowMm(HWND dialog, int id, float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%#3.1f ", static_cast<double>(value));
  SetDlgItemText(dialog, id, text);
}

void ShowNewSize(HWND dialog, const NewSize& size) {
  ShowInches(dialog, IDC_NEW_HEIGHT_INCH, size.heightInches);
  ShowInches(dialog, IDC_NEW_WIDTH_INCH, size.widthInches);
  ShowMm(dialog, IDC_NEW_HEIGHT_MM, size.heightMm);
  ShowMm(dialog, IDC_NEW_WIDTH_MM, size.widthMm);
}

// Both halves show the size of the design as it is now.
void ShowCurrentSize(HWND dialog) {
  float w = gDesignWidthInches, h = gDesignHeightInches;
  ShowInches(dialog, IDC_SIZE_HEIGHT_INCH, h);
  ShowInches(dialog, IDC_SIZE_WIDTH_INCH, w);
  ShowMm(dialog, IDC_SIZE_HEIGHT_MM, h * kMillimetresPerInch);
  ShowMm(dialog, IDC_SIZE_WIDTH_MM, w * kMillimetresPerInch);
  sShown = {h, w, h * kMillimetresPerInch, w * kMillimetresPerInch};
  ShowNewSize(dialog, sShown);
}

// A box read as a number (up to kBoxChars characters); false when it does not read as one.
bool ReadBox(HWND dialog, int id, float* value) {
  char text[kBoxChars + 1] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  float v;
  if (std::sscanf(text, "%f", &v) != 1 || !std::isfinite(v)) return false;
  *value = v;
  return true;
}

int ChoiceRadio(int choice) {
  switch (choice) {
    case 1: return IDC_CHOOSE_WIDTH_INCH;
    case 2: return IDC_CHOOSE_HEIGHT_INCH;
    case 3: return IDC_CHOOSE_WIDTH_MM;
    case 4: return IDC_CHOOSE_HEIGHT_MM;
    default: return 0;
  }
}

int ChoiceBox(int choice) {
  switch (choice) {
    case 1: return IDC_NEW_WIDTH_INCH;
    case 2: return IDC_NEW_HEIGHT_INCH;
    case 3: return IDC_NEW_WIDTH_MM;
    case 4: return IDC_NEW_HEIGHT_MM;
    default: return 0;
  }
}

void MarkChoice(HWND dialog, int choice) {
  int radio = ChoiceRadio(choice);
  if (radio != 0) {
    CheckRadioButton(dialog, IDC_CHOOSE_WIDTH_INCH, IDC_CHOOSE_WIDTH_MM, radio);
  } else {
    for (int c = 1; c <= 4; ++c) CheckDlgButton(dialog, ChoiceRadio(c), BST_UNCHECKED);
  }
}

// The factor OK scales by, from the new size as the boxes show it: the height's, or the
// width's for a design without height.
bool FactorFromBoxes(HWND dialog, float* factor) {
  float h, w;
  if (!ReadBox(dialog, IDC_NEW_HEIGHT_INCH, &h) || !ReadBox(dialog, IDC_NEW_WIDTH_INCH, &w)) return false;
  if (gDesignHeightInches > 0.0f) {
    *factor = h / gDesignHeightInches;
  } else if (gDesignWidthInches > 0.0f) {
    *factor = w / gDesignWidthInches;
  } else {
    return false;
  }
  return *factor > 0.0f && std::isfinite(*factor);
}

void Refuse(HWND dialog, const char* why) {
  MessageBox(dialog, why, kCaption, MB_OK);
  ShowNewSize(dialog, sShown);
  MarkChoice(dialog, gModeChoice);
}

// The choice's box read and the other three new values in proportion. On a size that cannot
// be, the user is told and the previous values and choice are shown again.
bool ApplyChoice(HWND dialog, int choice) {
  float v;
  if (!ReadBox(dialog, ChoiceBox(choice), &v) || !(v > 0.0f)) {
    Refuse(dialog, "Enter a size greater than 0.");
    return false;
  }
  float W = gDesignWidthInches, H = gDesignHeightInches;
  bool byWidth = choice == 1 || choice == 3;
  if (byWidth ? !(W > 0.0f) : !(H > 0.0f)) {
    Refuse(dialog, byWidth ? "This design has no width. Enter its height instead."
                           : "This design has no height. Enter its width instead.");
    return false;
  }
  NewSize size;
  switch (choice) {
    case 1:
      size.widthInches = v, size.heightInches = H * v / W;
      size.widthMm = size.widthInches * kMillimetresPerInch, size.heightMm = size.heightInches * kMillimetresPerInch;
      break;
    case 2:
      size.heightInches = v, size.widthInches = W * v / H;
      size.widthMm = size.widthInches * kMillimetresPerInch, size.heightMm = size.heightInches * kMillimetresPerInch;
      break;
    case 3:
      size.widthMm = v, size.heightMm = H * v / W;
      size.widthInches = size.widthMm / kMillimetresPerInch, size.heightInches = size.heightMm / kMillimetresPerInch;
      break;
    default:
      size.heightMm = v, size.widthMm = W * v / H;
      size.widthInches = size.widthMm / kMillimetresPerInch, size.heightInches = size.heightMm / kMillimetresPerInch;
      break;
  }
  NewSize kept = sShown;
  ShowNewSize(dialog, size);
  float factor;
  if (!FactorFromBoxes(dialog, &factor) || !DesignScaleFits(factor)) {
    sShown = kept;
    Refuse(dialog, "At that size the design would not fit the design area. Enter a smaller size.");
    return false;
  }
  sShown = size;
  gModeChoice = static_cast<uint16_t>(choice);
  MarkChoice(dialog, choice);
  return true;
}

void Rotate(HWND dialog, uint16_t rotation, int radio) {
  if (gDesignRotation != ROT_NONE) return;  // one quarter turn per dialog
  gDesignRotation = rotation;
  if (!RotateDesign90()) {
    gDesignRotation = ROT_NONE;
    MessageBox(dialog, "Turned, the design would not fit the design area.", kCaption, MB_OK);
    return;
  }
  CheckDlgButton(dialog, radio, BST_CHECKED);
  ComputeDesignSizeInches();
  ShowCurrentSize(dialog);
}

void Ok(HWND dialog) {
  if (gModeChoice != 0) {
    int choice = gModeChoice;
    float factor;
    if (!ApplyChoice(dialog, choice) || !FactorFromBoxes(dialog, &factor)) return;  // stays open
    if (!ScaleDesignAboutCentre(factor)) {
      Refuse(dialog, "At that size the design would not fit the design area. Enter a smaller size.");
      return;
    }
    gModeChoice = 0;
  }
  gAlertNumber = 99;
  EndDialog(dialog, 99);
}

}  // namespace

INT_PTR DesignSizingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      gModeChoice = 0;
      ComputeDesignSizeInches();
      ShowCurrentSize(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_CHOOSE_WIDTH_INCH: ApplyChoice(dialog, 1); return TRUE;
        case IDC_CHOOSE_HEIGHT_INCH: ApplyChoice(dialog, 2); return TRUE;
        case IDC_CHOOSE_WIDTH_MM: ApplyChoice(dialog, 3); return TRUE;
        case IDC_CHOOSE_HEIGHT_MM: ApplyChoice(dialog, 4); return TRUE;
        case IDC_ROTATE_RIGHT: Rotate(dialog, ROT_RIGHT, IDC_ROTATE_RIGHT); return TRUE;
        case IDC_ROTATE_LEFT: Rotate(dialog, ROT_LEFT, IDC_ROTATE_LEFT); return TRUE;
        case IDC_SIZE_OK: Ok(dialog); return TRUE;
        case IDC_SIZE_CANCEL:
        case IDCANCEL:  // Escape and the close box
          gAlertNumber = 10;
          EndDialog(dialog, 10);
          return TRUE;
        default: return FALSE;
      }
    default: return FALSE;
  }
}
