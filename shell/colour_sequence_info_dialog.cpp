// The colour-sequence sheet: its fields shown from memory and read back on OK.
#include "shell/colour_sequence_info_dialog.h"

#include <cstdio>
#include <cstring>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "resources/edit_dialog_ids.h"

// Holds the sheet's contents between openings of the dialog, in fixed-size text buffers and 16-bit
// quantities. OnInit copies the struct to the controls and ReadFields copies them back on OK, both
// driven by ForEachTextField so that showing and reading use the same control for each buffer. The
// design and file names come from other globals and are only shown, never read back.
ColourSequenceInfo gColourSequenceInfo;

namespace {

// Each entry is the id of an order's first size; the other five follow it. The orders start 8, 7
// and 7 ids apart, so no single step could replace the table.
constexpr int kQuantityIds[INFO_ORDERS] = {1394, 1402, 1409, 1416};
constexpr int kPlacementIds[INFO_ORDERS] = {1401, 1408, 1415, 1422};
constexpr int kFileNameChars = 24;

// The colour controls lie in two separate runs of ids: row 5 is the sixth of the first run, row 6
// the first of the second.
int ColourId(int row) { return row < 6 ? IDC_INFO_COLOUR_FIRST + row : IDC_INFO_COLOUR_SECOND + row - 6; }

// Every text field of the sheet with its memory, in one table for showing and reading.
template <typename Visit>
void ForEachTextField(Visit visit) {
  // The visitor receives the control id, the buffer and its full size including the terminator. A
  // new text field added here is both shown and read.
  ColourSequenceInfo& s = gColourSequenceInfo;
  for (int k = 0; k < INFO_ROWS; ++k) {
    visit(IDC_INFO_OBJECT_FIRST + k, s.object[k], static_cast<int>(sizeof s.object[k]));
    visit(ColourId(k), s.colour[k], static_cast<int>(sizeof s.colour[k]));
    visit(IDC_INFO_THREAD_FIRST + 3 * k, s.thread[k], static_cast<int>(sizeof s.thread[k]));
  }
  for (int k = 0; k < INFO_ORDERS; ++k) {
    visit(IDC_INFO_APPAREL_FIRST + 2 * k, s.apparel[k], static_cast<int>(sizeof s.apparel[k]));
    visit(IDC_INFO_APPAREL_FIRST + 2 * k + 1, s.orderColour[k], static_cast<int>(sizeof s.orderColour[k]));
    visit(kPlacementIds[k], s.placement[k], static_cast<int>(sizeof s.placement[k]));
  }
}

// The file's name after its last separator, from a path of at most `size` bytes.
const char* BaseName(const char* path, size_t size) {
  // Without a separator the whole path is the name, and a path ending in one gives an empty name.
  // The size limit stops the scan even if no terminator is found.
  const char* name = path;
  for (const char* p = path; p < path + size && *p != '\0'; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  return name;
}

void OnInit(HWND dialog) {
  ForEachTextField([dialog](int id, char* text, int) { SetDlgItemText(dialog, id, text); });
  for (int k = 0; k < INFO_ORDERS; ++k)
    for (int j = 0; j < INFO_SIZES; ++j) {
      const int16_t q = gColourSequenceInfo.quantity[k][j];
      char text[8] = "";
      // Zero is shown as an empty field, which ReadFields turns back into 0. The longest value,
      // -32768, needs 7 of the 8 bytes.
      if (q != 0) std::snprintf(text, sizeof text, "%d", q);
      SetDlgItemText(dialog, kQuantityIds[k] + j, text);
    }
  char text[LETTERING_TEXT_SIZE + 1];
  std::snprintf(text, sizeof text, "%.*s", LETTERING_TEXT_SIZE - 1, gLetteringText);
  SetDlgItemText(dialog, IDC_INFO_DESIGN_NAME, text);
  char name[kFileNameChars + 1];
  const char* base = BaseName(gFilePath, sizeof gFilePath);
  // The precision is the number of bytes left in gFilePath after the base name, so the read stays
  // inside the array; snprintf then cuts the result to 24 characters.
  std::snprintf(name, sizeof name, "%.*s", static_cast<int>(gFilePath + sizeof gFilePath - base), base);
  SetDlgItemText(dialog, IDC_INFO_FILE_NAME, name);
}

void ReadFields(HWND dialog) {
  // GetDlgItemText counts the terminator in the size, so a 15-byte thread buffer keeps at most 14
  // characters.
  ForEachTextField([dialog](int id, char* text, int size) { GetDlgItemText(dialog, id, text, size); });
  for (int k = 0; k < INFO_ORDERS; ++k)
    for (int j = 0; j < INFO_SIZES; ++j) {
      BOOL read = FALSE;
      const int v = static_cast<int>(GetDlgItemInt(dialog, kQuantityIds[k] + j, &read, TRUE));
      gColourSequenceInfo.quantity[k][j] = static_cast<int16_t>(read ? v : 0);
    }
}

}  // namespace

void ResetColourSequenceInfo() { std::memset(&gColourSequenceInfo, 0, sizeof gColourSequenceInfo); }

INT_PTR ColourSequenceInfoDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnInit(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  if (LOWORD(wParam) == IDC_INFO_OK) {
    ReadFields(dialog);
    EndDialog(dialog, 1);
  } else if (LOWORD(wParam) == IDC_INFO_CANCEL) {
    gSelectionFirst = gSelectionLast = 0;
    EndDialog(dialog, 0);
  }
  return TRUE;
}
