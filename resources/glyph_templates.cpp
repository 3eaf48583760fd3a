// The dialog templates of glyph editing ("Alphabet Creation Sizing") and of insertion after an
// object, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Describes two Windows dialogs as constant tables and registers them. Each table entry gives a
// control's class, text, style, position and size in dialog units, and id. The dialog table points
// at these item arrays and stores their lengths, and RegisterGlyphDialogs hands each entry on by
// address. A control is changed in its item array alone, since its count follows.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// WS_GROUP on "Character" opens a radio group that runs to the next WS_GROUP, on OK. All six radio
// buttons therefore exclude one another, and a new choice must stand between those two entries.
const DialogItemTemplate kEditCharacterItems[] = {
    {"STATIC", "Alphabet Character", SS_LEFT, 0, 12, 12, 70, 8, -1},
    {"EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 90, 10, 30, 12, IDC_GLYPH_CHARACTER},
    {"STATIC", "End Connect Point", SS_LEFT, 0, 12, 30, 70, 8, -1},
    {"EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 90, 28, 30, 12, IDC_GLYPH_END_POINT},
    {"BUTTON", "Character", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 12, 48, 60, 10, IDC_GLYPH_BODY},
    {"BUTTON", "SCP 1", BS_AUTORADIOBUTTON, 0, 12, 60, 40, 10, 1195},
    {"BUTTON", "SCP 2", BS_AUTORADIOBUTTON, 0, 12, 72, 40, 10, 1196},
    {"BUTTON", "SCP 3", BS_AUTORADIOBUTTON, 0, 12, 84, 40, 10, 1197},
    {"BUTTON", "SCP 4", BS_AUTORADIOBUTTON, 0, 90, 60, 40, 10, 1198},
    {"BUTTON", "SCP 5", BS_AUTORADIOBUTTON, 0, 90, 72, 40, 10, 1199},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 30, 104, 50, 14, IDC_GLYPH_OK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 105, 104, 50, 14, IDC_GLYPH_CANCEL},
};

const DialogItemTemplate kInsertBlockItems[] = {
    {"STATIC", "Insert after object", SS_LEFT, 0, 12, 14, 70, 8, -1},
    {"EDIT", "", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 0, 88, 12, 40, 12, IDC_INSERT_AFTER_NUMBER},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 18, 46, 50, 14, IDOK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 83, 46, 50, 14, IDCANCEL},
};

// Deduces the length from the array type, here 12 and 4, so an added control is counted without
// further edits.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

const DialogTemplate kGlyphDialogs[] = {
    {"IDD_EDITCHARACTER", 0, kDialogStyle, 0, 60, 40, 185, 128, "Alphabet Creation Sizing", "MS Sans Serif", 8,
     kEditCharacterItems, Count(kEditCharacterItems)},
    {"IDD_INSERTBLOCK", 0, kDialogStyle, 0, 60, 40, 151, 73, "Insertion", "MS Sans Serif", 8, kInsertBlockItems,
     Count(kInsertBlockItems)},
};

}  // namespace

// The addresses passed on stay valid, because the table has static storage.
void RegisterGlyphDialogs() {
  for (const DialogTemplate& dialog : kGlyphDialogs) RegisterDialogTemplate(&dialog);
}
