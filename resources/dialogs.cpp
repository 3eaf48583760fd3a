// The dialog templates of the shell: the numbered alert, the insufficient-memory warning, the
// save question and the style identification, in dialog units.
#include "resources/program_resources.h"

#include "platform/platform.h"
#include "resources/resource_ids.h"

namespace {

// Describes four message and question dialogs as constant tables: an item list for each, gathered
// with its frame, title and font in kShellDialogs. RegisterShellDialogs hands over the address of
// each entry, so the tables must stay in static storage. Items with id -1 are fixed text that code
// does not address.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Line k has the id IDC_ALERT_LINE_FIRST + k and sits 17 units below the one before, so code can
// fill the five lines in a loop.
const DialogItemTemplate kAlertItems[] = {
    {"STATIC", "", SS_CENTER, 0, 7, 7, 222, 8, IDC_ALERT_LINE_FIRST},
    {"STATIC", "", SS_CENTER, 0, 7, 24, 222, 8, IDC_ALERT_LINE_FIRST + 1},
    {"STATIC", "", SS_CENTER, 0, 7, 41, 222, 8, IDC_ALERT_LINE_FIRST + 2},
    {"STATIC", "", SS_CENTER, 0, 7, 58, 222, 8, IDC_ALERT_LINE_FIRST + 3},
    {"STATIC", "", SS_CENTER, 0, 7, 75, 222, 8, IDC_ALERT_LINE_FIRST + 4},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 92, 89, 50, 14, IDOK},
};

const DialogItemTemplate kMemoryItems[] = {
    {"STATIC", "W A R N I N G", SS_LEFT, 0, 59, 11, 60, 10, -1},
    {"STATIC", "There is insufficient memory at this time.", SS_CENTER, 0, 4, 26, 158, 10, -1},
    {"STATIC", "Quit VESKA now", SS_CENTER, 0, 4, 37, 158, 10, -1},
    {"STATIC", "Then quit all other applications.", SS_CENTER, 0, 4, 48, 158, 10, -1},
    {"STATIC", "Or restart windows", SS_CENTER, 0, 4, 59, 158, 10, -1},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 61, 76, 44, 14, IDOK},
};

// Tab order follows the list, not the screen: Save File comes first although it stands rightmost.
// Windows reports Escape as IDCANCEL, whatever id the Cancel button carries.
const DialogItemTemplate kSaveQueryItems[] = {
    {"STATIC", "Do you wish to save this file ?", SS_CENTER, 0, 5, 8, 167, 10, -1},
    {"BUTTON", "Save File", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 125, 25, 50, 14, IDC_SAVE_FILE},
    {"BUTTON", "Do Not Save", BS_PUSHBUTTON | WS_TABSTOP, 0, 5, 25, 50, 14, IDC_DO_NOT_SAVE},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 65, 25, 50, 14, IDC_SAVE_CANCEL},
};

// The height of 77 given to the combo box includes its dropped list, so it may reach over the
// controls below. The 30-character maximum is only a caption here, as a template cannot carry a
// text limit. Save answers as IDOK.
const DialogItemTemplate kStyleIdItems[] = {
    {"STATIC", "Select the Existing Style that you wish to change", SS_CENTER, 0, 7, 8, 260, 8, -1},
    {"STATIC", "Then click Save", SS_CENTER, 0, 7, 20, 260, 8, -1},
    {"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, 55, 39, 162, 77, IDC_STYLE_LIST},
    {"STATIC", "-- OR --", SS_CENTER, 0, 7, 58, 260, 8, -1},
    {"STATIC", "Enter a new Style Name below and click Save", SS_CENTER, 0, 7, 70, 260, 8, -1},
    {"STATIC", "( Maximum of 30 characters)", SS_CENTER, 0, 7, 81, 260, 8, -1},
    {"EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 62, 95, 148, 14, IDC_STYLE_NAME},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 14, 116, 50, 14, IDCANCEL},
    {"BUTTON", "Delete", BS_PUSHBUTTON | WS_TABSTOP, 0, 79, 116, 50, 14, IDC_STYLE_DELETE},
    {"BUTTON", "Save", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 209, 116, 50, 14, IDOK},
};

// Takes the array by reference so that N is deduced; a plain pointer does not compile instead of
// giving a wrong count.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

// Dialog units scale with the font, so IDD_MESG, at 10 points, comes out larger on screen than its
// 166 x 93 would at 8.
const DialogTemplate kShellDialogs[] = {
    {"IDD_ERRMESSAGE_DIALOG", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 236, 115, "Important Message", "MS Sans Serif", 8,
     kAlertItems, Count(kAlertItems)},
    {"IDD_MESG", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 166, 93, "Error Message", "MS Sans Serif", 10, kMemoryItems,
     Count(kMemoryItems)},
    {"IDD_SAVEQUERRY", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 177, 55, "Save Box", "MS Sans Serif", 8, kSaveQueryItems,
     Count(kSaveQueryItems)},
    {"IDD_STYLE_ID", 0, kDialogStyle, 0, 150, 75, 274, 146, "Style Identification", "MS Sans Serif", 8, kStyleIdItems,
     Count(kStyleIdItems)},
};

}  // namespace

void RegisterShellDialogs() {
  for (const DialogTemplate& dialog : kShellDialogs) RegisterDialogTemplate(&dialog);
}
