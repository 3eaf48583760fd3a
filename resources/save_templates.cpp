// The dialog templates of the Save road: the output format and the design sizing, in dialog
// units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Describes the two dialogs of saving as constant tables and hands them to the window layer. An
// item gives its class, text, styles, position, size and control id, and the order of the items is
// also the order of the Tab key. The format radios are automatic, so the system moves the mark
// among them, while the sizing radios are plain ones whose mark the dialog's own code has to set.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// ES_AUTOHSCROLL lets a number longer than the box scroll instead of stopping the typing at its
// edge.
constexpr DWORD kValueStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// For the current size: read-only, and without WS_TABSTOP so that the Tab key passes on to the
// boxes that can be changed.
constexpr DWORD kShownStyle = WS_BORDER | ES_AUTOHSCROLL | ES_READONLY;

// Seven automatic radio buttons in one group, then OK; the large-hoop choice comes last.
const DialogItemTemplate kFormatItems[] = {
    {"STATIC", "Design Format", SS_CENTER, 0, 10, 8, 83, 10, -1},
    {"BUTTON", "Tajima (dst)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 14, 26, 80, 12, IDC_FORMAT_DST},
    {"BUTTON", "Brother (pes)", BS_AUTORADIOBUTTON, 0, 14, 42, 80, 12, IDC_FORMAT_PES},
    {"BUTTON", "Marvek (sew)", BS_AUTORADIOBUTTON, 0, 14, 58, 80, 12, IDC_FORMAT_SEW},
    {"BUTTON", "Marvek (jef)", BS_AUTORADIOBUTTON, 0, 14, 74, 80, 12, IDC_FORMAT_JEF},
    {"BUTTON", "Melco(exp)", BS_AUTORADIOBUTTON, 0, 14, 90, 80, 12, IDC_FORMAT_EXP},
    {"BUTTON", "Bernina Deco (exp)", BS_AUTORADIOBUTTON, 0, 14, 106, 84, 12, IDC_FORMAT_EXP_DECO},
    {"BUTTON", "Marvek OrvixHoop", BS_AUTORADIOBUTTON, 0, 14, 122, 84, 12, IDC_FORMAT_LARGE_HOOP},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 26, 148, 50, 14, IDC_FORMAT_OK},
};

// Current size on the left, the new size with a choice radio beside each box on the right,
// the two quarter turns, the notice and OK and Cancel.
const DialogItemTemplate kSizingItems[] = {
    {"STATIC", "C U R R E N T     S I Z E ", SS_CENTER, 0, 8, 6, 110, 8, -1},
    {"STATIC", "Height (in)", SS_LEFT, 0, 10, 22, 50, 8, -1},
    {"EDIT", "", kShownStyle, 0, 62, 20, 50, 12, IDC_SIZE_HEIGHT_INCH},
    {"STATIC", "Width (in)", SS_LEFT, 0, 10, 38, 50, 8, -1},
    {"EDIT", "", kShownStyle, 0, 62, 36, 50, 12, IDC_SIZE_WIDTH_INCH},
    {"STATIC", "Height (mm)", SS_LEFT, 0, 10, 54, 50, 8, -1},
    {"EDIT", "", kShownStyle, 0, 62, 52, 50, 12, IDC_SIZE_HEIGHT_MM},
    {"STATIC", "Width (mm)", SS_LEFT, 0, 10, 70, 50, 8, -1},
    {"EDIT", "", kShownStyle, 0, 62, 68, 50, 12, IDC_SIZE_WIDTH_MM},
    {"STATIC", "N E W   S I Z E", SS_CENTER, 0, 128, 6, 120, 8, -1},
    {"EDIT", "", kValueStyle, 0, 132, 20, 50, 12, IDC_NEW_HEIGHT_INCH},
    {"BUTTON", "Height (in)", BS_RADIOBUTTON | WS_TABSTOP, 0, 188, 21, 60, 10, IDC_CHOOSE_HEIGHT_INCH},
    {"EDIT", "", kValueStyle, 0, 132, 36, 50, 12, IDC_NEW_WIDTH_INCH},
    {"BUTTON", "Width (in)", BS_RADIOBUTTON | WS_TABSTOP, 0, 188, 37, 60, 10, IDC_CHOOSE_WIDTH_INCH},
    {"EDIT", "", kValueStyle, 0, 132, 52, 50, 12, IDC_NEW_HEIGHT_MM},
    {"BUTTON", "Height (mm)", BS_RADIOBUTTON | WS_TABSTOP, 0, 188, 53, 60, 10, IDC_CHOOSE_HEIGHT_MM},
    {"EDIT", "", kValueStyle, 0, 132, 68, 50, 12, IDC_NEW_WIDTH_MM},
    {"BUTTON", "Width (mm)", BS_RADIOBUTTON | WS_TABSTOP, 0, 188, 69, 60, 10, IDC_CHOOSE_WIDTH_MM},
    {"BUTTON", "Rotate Right", BS_RADIOBUTTON | WS_TABSTOP, 0, 132, 88, 60, 10, IDC_ROTATE_RIGHT},
    {"BUTTON", "Rotate Left", BS_RADIOBUTTON | WS_TABSTOP, 0, 196, 88, 56, 10, IDC_ROTATE_LEFT},
    {"STATIC", "I  - M  - P  - O  - R  - T  - A  - N  - T ", SS_CENTER, 0, 8, 104, 244, 8, -1},
    {"STATIC",
     "To change the size enter the size in the dimension box you desire and click the adjacent button.  All changes "
     "are proportional.  Rotate Left or Right will rotate the design 90 degrees in that direction",
     SS_CENTER, 0, 8, 116, 244, 26, -1},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 60, 148, 50, 14, IDC_SIZE_OK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 150, 148, 50, 14, IDC_SIZE_CANCEL},
};

// Takes the array by reference so that N is deduced from it; kFormatItems gives 9. A plain pointer
// does not compile here, which keeps a wrong count out of the table.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

// DS_CENTER places the dialogs, so their position fields stay 0. DS_SETFONT in kDialogStyle goes
// with the font name and size given here, and dialog units scale with that font, so another font
// would resize the whole layout.
const DialogTemplate kSaveDialogs[] = {
    {"IDD_FORMATQUERRY", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 103, 171, "Design Format", "MS Sans Serif", 8,
     kFormatItems, Count(kFormatItems)},
    {"IDD_SIZINGDESIGN", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 260, 170, "Design Sizing", "MS Sans Serif", 8,
     kSizingItems, Count(kSizingItems)},
};

}  // namespace

void RegisterSaveDialogs() {
  // The loop variable is a reference, so the address passed on points into the static table; that
  // of a copy would be dead after its turn.
  for (const DialogTemplate& dialog : kSaveDialogs) RegisterDialogTemplate(&dialog);
}
