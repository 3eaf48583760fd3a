// The dialog templates of the file layer: the stitch-file type of an import and the JEF+
// advisory, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Describes the import-type chooser and the JEF+ advisory as constant item lists, which
// kFileDialogs joins to their frames and RegisterFileDialogs registers by address. In the import
// list the order carries meaning: WS_GROUP on the first radio button opens the group and WS_GROUP
// on Cancel closes it, so a new format must go between them to be exclusive with the rest. No
// button starts checked, so code reading the choice must allow for none.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Automatic radio buttons in one group (none checked at first): the five machine formats,
// then a second column of the further stitch layouts and the outline file; Cancel and OK.
const DialogItemTemplate kImportItems[] = {
    {"BUTTON", "Marvek (JEF)", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 44, 18, 70, 10, IDC_IMPORT_JEF},
    {"BUTTON", "Marvek (SEW)", BS_AUTORADIOBUTTON, 0, 44, 33, 70, 10, IDC_IMPORT_SEW},
    {"BUTTON", "Tajima (DST)", BS_AUTORADIOBUTTON, 0, 44, 48, 70, 10, IDC_IMPORT_DST},
    {"BUTTON", "Melco (EXP)", BS_AUTORADIOBUTTON, 0, 44, 63, 70, 10, IDC_IMPORT_EXP},
    {"BUTTON", "Brother (PES)", BS_AUTORADIOBUTTON, 0, 44, 78, 70, 10, IDC_IMPORT_PES},
    {"BUTTON", "Pfaff (KSM)", BS_AUTORADIOBUTTON, 0, 150, 18, 80, 10, IDC_IMPORT_KSM},
    {"BUTTON", "PCS Files", BS_AUTORADIOBUTTON, 0, 150, 30, 80, 10, IDC_IMPORT_PCS},
    {"BUTTON", "Proel (PUM)", BS_AUTORADIOBUTTON, 0, 150, 42, 80, 10, IDC_IMPORT_PUM},
    {"BUTTON", "Barudan (DAT, U08)", BS_AUTORADIOBUTTON, 0, 150, 54, 80, 10, IDC_IMPORT_DAT},
    {"BUTTON", "Singer (XXX)", BS_AUTORADIOBUTTON, 0, 150, 66, 80, 10, IDC_IMPORT_XXX},
    {"BUTTON", "Melco outline (CND)", BS_AUTORADIOBUTTON, 0, 150, 78, 80, 10, IDC_IMPORT_CND},
    {"BUTTON", "Flag byte stitches", BS_AUTORADIOBUTTON, 0, 150, 90, 80, 10, IDC_IMPORT_FLAG_BYTE},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 0, 15, 102, 50, 14, IDCANCEL},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 86, 102, 50, 14, IDOK},
};

// The buttons come first, so Tab starts at JEF+, which is also the default for Enter, although
// Return stands to its left. The two black frames are outlines only and leave the text inside
// visible: the larger spans y = 36 to 107, round the five message lines and just above the
// buttons.
const DialogItemTemplate kJefPlusItems[] = {
    {"BUTTON", "JEF+", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 146, 110, 50, 14, IDC_JEF_PLUS_CHOOSE},
    {"BUTTON", "Return", BS_PUSHBUTTON | WS_TABSTOP, 0, 58, 111, 50, 14, IDC_JEF_PLUS_RETURN},
    {"STATIC", "I M P O R T A N T    M E S S A G E ", SS_CENTER, 0, 58, 16, 132, 8, -1},
    {"STATIC", "The size of this monogram requires the Marvek 4800", SS_LEFT, 0, 38, 46, 190, 8, -1},
    {"STATIC", "and the special JEF+ format or the Marvek OrvixHoop", SS_LEFT, 0, 37, 57, 190, 8, -1},
    {"STATIC", "If you machine will handle this format click the JEF+ button.", SS_LEFT, 0, 31, 68, 200, 8, -1},
    {"STATIC", "Otherwise click the Return button to choose another option", SS_LEFT, 0, 31, 79, 200, 8, -1},
    {"STATIC", "such as resizing, rotating or selecting the OrvixHoop.", SS_LEFT, 0, 41, 91, 190, 8, -1},
    {"STATIC", "", SS_BLACKFRAME, 0, 13, 36, 222, 71, -1},
    {"STATIC", "", SS_BLACKFRAME, 0, 47, 7, 154, 24, -1},
};

// The length comes from the array type at compile time, so adding an item above needs no count to
// be changed.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

// Without DS_CENTER both dialogs open at the x and y given here, in dialog units measured from the
// owner window's client area.
const DialogTemplate kFileDialogs[] = {
    {"IDD_IMPORT", 0, kDialogStyle, 0, 200, 100, 249, 129, "Stitch File Types", "MS Sans Serif", 8, kImportItems,
     Count(kImportItems)},
    {"IDD_JEF+_ADVISORY", 0, kDialogStyle, 0, 250, 250, 264, 142, "JEF+ Advisory Message", "MS Sans Serif", 8,
     kJefPlusItems, Count(kJefPlusItems)},
};

}  // namespace

void RegisterFileDialogs() {
  // The loop variable must be a reference: the address of a copy would be invalid after its pass.
  for (const DialogTemplate& dialog : kFileDialogs) RegisterDialogTemplate(&dialog);
}
