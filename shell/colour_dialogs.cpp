// The colour dialogs: the thread chart, the chart and colour-sequence procedure, the custom
// colour through the system chooser, the colour-group stepper, and the swatch choices.
#include "shell/colour_dialogs.h"

#include <cstring>

#include "design/design_file.h"
#include "design/design_globals.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"

const COLORREF gThreadChart[THREAD_CHART_COLOURS] = {
    0x940A1A, 0xFF750F, 0x4C9300, 0xFEBDBA, 0x0000EC, 0x5A99E4, 0xAB48CC, 0xFAC4FD,  // 1..8
    0xCD84DD, 0x8AD36B, 0x45A9E4, 0x42BDFF, 0x00E6FF, 0x00D96C, 0x41A9CA, 0x97ADB5,  // 9..16
    0x5F9CBA, 0x9EF5FA, 0x808080, 0x000000, 0xDF1C00, 0xB800DF, 0x626262, 0x0D2669,  // 17..24
    0x6000FF, 0x0082BF, 0x7891F3, 0x0568FF, 0xF0F0F0, 0xCD32C8, 0x9BBFB0, 0xEBBF65,  // 25..32
    0x04BAFF, 0x6CF0FF, 0x15CAFE, 0x0181F3, 0x23A937, 0x5F4623, 0x95A6A6, 0xA6BFCE,  // 33..40
    0x02AA96, 0xC6E3FF, 0xD799FF, 0x047000, 0xFBCCED, 0xD889C0, 0xB4D9E7, 0x860EE9,  // 41..48
    0x2968CF, 0x158640, 0x9717DB, 0x04A7FF, 0xFFFFB9, 0x278922, 0xCD12B6, 0x00AA00,  // 49..56
    0xDCA9FE, 0x10D5FE, 0xDF9700, 0x84FFFF, 0x74E7CF, 0x64C8FF, 0xE87A00, 0xC8C8FF,  // 57..64
};
COLORREF gPickedColour;
int16_t gPickedThreadNumber;

void ResetColourDialogState() {
  gPickedColour = 0xFFFFFF;
  gPickedThreadNumber = 0;
}

namespace {

constexpr int kCustomColours = 16;
constexpr int kBackgroundEntry = 32;
constexpr int kSlotTablesWithSwatches = 5;  // slots 1..5 follow the panel's swatches

// The system colour chooser on `initial`, fully open, with a copy of the palette's first 16
// entries as its custom colours: what the user does to those never reaches the palette.
bool ChooseColourFromPalette(HWND owner, COLORREF initial, COLORREF* chosen) {
  COLORREF custom[kCustomColours];
  for (int i = 0; i < kCustomColours; ++i) custom[i] = gThreadColours[i];
  CHOOSECOLOR cc{};
  cc.lStructSize = sizeof cc;
  cc.hwndOwner = owner;
  cc.rgbResult = initial;
  cc.lpCustColors = custom;
  cc.Flags = CC_RGBINIT | CC_FULLOPEN;
  if (!ChooseColor(&cc)) return false;
  *chosen = cc.rgbResult;
  return true;
}

// Paints every chart button the dialog has, and the sample once a colour was picked.
void PaintChart(HWND dialog) {
  for (int k = 0; k < THREAD_CHART_COLOURS; ++k)
    if (HWND button = GetDlgItem(dialog, IDC_CHART_FIRST + k)) PaintChartSwatch(button, k);
  if (gPickedThreadNumber > 0)
    if (HWND sample = GetDlgItem(dialog, IDC_CHART_SAMPLE)) PaintChartSwatch(sample, CHART_SAMPLE_INDEX);
}

void EndChart(HWND dialog, bool ok) {
  if (!ok) gPickedThreadNumber = 0;
  gPaintEnabled = 1;
  EndDialog(dialog, ok ? 1 : 0);
}

void InvalidateMainWindow(HWND dialog) {
  HWND main = gMainWindow != nullptr ? gMainWindow : GetWindow(dialog, GW_OWNER);
  if (main != nullptr) InvalidateRect(main, nullptr, TRUE);
}

}  // namespace

void PaintChartSwatch(HWND control, int index) {
  if (control == nullptr || index < 0 || index > CHART_SAMPLE_INDEX) return;
  COLORREF colour = index == CHART_SAMPLE_INDEX ? gPickedColour : gThreadChart[index];
  RECT all;
  GetClientRect(control, &all);
  HDC hdc = GetDC(control);
  HBRUSH brush = CreateSolidBrush(colour);
  FillRect(hdc, &all, brush);
  DeleteObject(brush);
  ReleaseDC(control, hdc);
}

INT_PTR ColourChartDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    gPaintEnabled = 0;
    gPickedThreadNumber = 0;  // only a pick made in this dialog counts
  }
  if (gPaintEnabled == 0) PaintChart(dialog);
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      if (id >= IDC_CHART_FIRST && id <= IDC_CHART_LAST) {
        int k = id - IDC_CHART_FIRST;
        gPickedColour = gThreadChart[k];
        gPickedThreadNumber = static_cast<int16_t>(k + 1);
        PaintChartSwatch(GetDlgItem(dialog, IDC_CHART_SAMPLE), k);
        BuildDesignFileHeader();
        return FALSE;
      }
      switch (id) {
        case IDC_CHART_OK:
        case IDOK:  // the colour sequence's own OK
          EndChart(dialog, true);
          return TRUE;
        case IDC_CHART_CANCEL:
        case IDCANCEL:  // the colour sequence's Cancel, Escape and the close box
          EndChart(dialog, false);
          return TRUE;
        case IDC_CHART_CUSTOM: {
          COLORREF chosen;
          if (ChooseColourFromPalette(dialog, gThreadColours[0], &chosen)) {  // a cancel keeps the pick
            gPickedColour = chosen;
            gPickedThreadNumber = 1;
            PaintChartSwatch(GetDlgItem(dialog, IDC_CHART_SAMPLE), CHART_SAMPLE_INDEX);
          }
          return TRUE;
        }
        default: break;
      }
      break;
    }
    default: break;
  }
  BuildDesignFileHeader();
  return FALSE;
}

INT_PTR ColourGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      gColourCounter = 1;
      InvalidateMainWindow(dialog);
      return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_GROUP_NEXT:
          if (gColourCounter < INT16_MAX) ++gColourCounter;
          break;
        case IDC_GROUP_PREVIOUS:
          if (gColourCounter > 1) --gColourCounter;
          break;
        case IDC_GROUP_OK: EndDialog(dialog, 1); break;
        case IDC_GROUP_CANCEL:
        case IDCANCEL:
          gColourCounter = 0;
          EndDialog(dialog, 0);
          break;
        default: return FALSE;
      }
      InvalidateMainWindow(dialog);
      return TRUE;
    default: return FALSE;
  }
}

void ChooseSwatchColour(HWND owner, int swatch) {
  if (swatch < 0 || swatch >= COLOUR_SWATCH_COUNT) return;
  if (gColourCounter < swatch + 1) gColourCounter = static_cast<int16_t>(swatch + 1);
  gPickedColour = 0xFFFFFF;
  DialogBoxParamA(gInstance, "IDD_COLORSELECTION", owner, ColourChartDlgProc, 0);
  if (gPickedThreadNumber > 0) {
    gThreadColourCopy[swatch] = gThreadColours[swatch] = gPickedColour;
    gThreadChartNumbers[swatch] = gPickedThreadNumber;
    // The live thread numbers too: the next slot save copies them into every slot, and the
    // PES blocks name each colour by them.
    gThreadNumbers[swatch] = static_cast<uint16_t>(gPickedThreadNumber);
    for (int slot = 1; slot <= kSlotTablesWithSwatches; ++slot) {
      gSlotThreadColours[slot][swatch] = gPickedColour;
      gSlotThreadNumbers[slot][swatch] = static_cast<uint16_t>(gPickedThreadNumber);
    }
    if (gAllLayersView == 1) gSlotThreadColours[0][swatch] = gPickedColour;
    InvalidateRect(gColourSwatches[swatch], nullptr, TRUE);  // a child: the owner's paint misses it
  }
  InvalidateRect(owner, nullptr, TRUE);
}

void ChooseBackgroundColour(HWND owner) {
  COLORREF chosen;
  if (!ChooseColourFromPalette(owner, gThreadColours[kBackgroundEntry], &chosen)) return;
  gThreadColours[kBackgroundEntry] = chosen;
  HBRUSH old = reinterpret_cast<HBRUSH>(
      SetClassLongPtr(owner, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(CreateSolidBrush(chosen))));
  if (old != nullptr) DeleteObject(old);
  InvalidateRect(owner, nullptr, TRUE);
}
