// The stitch-file type dialog, the JEF+ advisory and the import command of the main window.
#include "shell/file_dialogs.h"

#include "design/design_globals.h"
#include "design/stitch_list_ops.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "files/outline_import.h"
#include "files/stitch_import.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"

INT_PTR ImportTypeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_COMMAND: {
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      const int id = LOWORD(wParam);
      switch (id) {
        case IDC_IMPORT_JEF: gImportFormat = IMP_JEF; break;
        case IDC_IMPORT_SEW: gImportFormat = IMP_SEW; break;
        case IDC_IMPORT_DST: gImportFormat = IMP_DST; break;
        case IDC_IMPORT_EXP: gImportFormat = IMP_EXP; break;
        case IDC_IMPORT_PES: gImportFormat = IMP_PES; break;
        case IDC_IMPORT_KSM: gImportFormat = IMP_KSM; break;
        case IDC_IMPORT_PCS: gImportFormat = IMP_PCS; break;
        case IDC_IMPORT_PUM: gImportFormat = IMP_PUM; break;
        case IDC_IMPORT_DAT: gImportFormat = IMP_DAT; break;
        case IDC_IMPORT_XXX: gImportFormat = IMP_XXX; break;
        case IDC_IMPORT_CND: gImportFormat = IMP_CND; break;
        case IDC_IMPORT_FLAG_BYTE: gImportFormat = IMP_FLAG_BYTE; break;
        case IDOK: EndDialog(dialog, IDOK); return TRUE;
        case IDCANCEL:
          gImportFormat = IMP_NONE;
          EndDialog(dialog, IDCANCEL);
          return TRUE;
        default: return FALSE;
      }
      CheckRadioButton(dialog, IDC_IMPORT_GROUP_FIRST, IDC_IMPORT_GROUP_LAST, id);
      return TRUE;
    }
    default: return FALSE;
  }
}

INT_PTR JefPlusAdvisoryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: gStyleId = 0; return TRUE;
    case WM_COMMAND:
      switch (LOWORD(wParam)) {
        case IDC_JEF_PLUS_CHOOSE: gStyleId = 1; break;
        case IDC_JEF_PLUS_RETURN: gStyleId = 0; break;
        default: return FALSE;  // Escape and the close box do nothing
      }
      EndDialog(dialog, 0);
      return TRUE;
    default: return FALSE;
  }
}

// The formats the dialog offers, each with a reader (the DAT list's entries refine IMP_DAT).
static bool ImportFormatHasReader(uint16_t format) {
  switch (format) {
    case IMP_DST:
    case IMP_EXP:
    case IMP_SEW:
    case IMP_JEF:
    case IMP_PES:
    case IMP_KSM:
    case IMP_PCS:
    case IMP_PUM:
    case IMP_DAT:
    case IMP_XXX:
    case IMP_CND:
    case IMP_FLAG_BYTE: return true;
    default: return false;
  }
}

// The file just opened into the layer's imported design: an outline file builds objects,
// every other format is read into the stitch list and converted.
static bool ReadOpenedImport() {
  if (gImportFormat == IMP_CND) return ImportOutlineFileIntoLayer();
  if (!ReadImportedStitchFile()) return false;
  EmptyCatalogueHook();
  ConvertStitchListToObjects();
  return true;
}

void ImportStitchFileCommand(HWND hwnd, HINSTANCE instance) {
  gPaintState = 1;
  DialogBoxParamA(instance, "IDD_IMPORT", hwnd, ImportTypeDialogProc, 0);
  if (gImportFormat == IMP_NONE) {
    gPaintState = 0;
    return;
  }
  if (ImportFormatHasReader(gImportFormat)) {
    OpenFileOfKind(KIND_STITCH_IMPORT, hwnd);
    // A refused file has been reported by its reader; the layer keeps what it had.
    if (gLoadResult >= 0 && ReadOpenedImport()) {
      gLayoutTarget = LAYOUT_IMPORTED;
      gImportedMotif = 1;
      BuildLettering(hwnd, instance);
      InvalidateRect(hwnd, nullptr, TRUE);
    }
  }
  gPaintState = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
}
