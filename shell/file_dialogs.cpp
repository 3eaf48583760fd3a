// The stitch-file type dialog, the JEF+ advisory and the import command of the main window.
#include "shell/file_dialogs.h"

#include "design/design_globals.h"
#include "design/stitch_list_ops.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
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

// The formats the dialog offers, each with a reader.
static bool ImportFormatHasReader(uint16_t format) {
  return format == IMP_DST || format == IMP_EXP || format == IMP_SEW || format == IMP_JEF || format == IMP_PES;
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
    if (gLoadResult >= 0 && ReadImportedStitchFile()) {
      gLayoutTarget = LAYOUT_IMPORTED;
      gImportedMotif = 1;
      EmptyCatalogueHook();
      ConvertStitchListToObjects();
      BuildLettering(hwnd, instance);
      InvalidateRect(hwnd, nullptr, TRUE);
    }
  }
  gPaintState = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
}
