// The dialog templates of the stitch parameters and of the alphabet skeleton, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Describes two dialogs as constant tables and hands them to the program's template registry. Each
// item row gives a control's class, text, style, place, size and id; a dialog row adds the frame,
// title and font and points to its items with their number. RegisterParamsDialogs passes on the
// addresses of the dialog rows, which lie in static storage and so stay valid for the whole run.
// The tables hold layout only: the edit boxes start empty, and no button is checked here.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU;
// ES_AUTOHSCROLL lets a value run on past the right edge of its narrow box; without it typing
// stops when the box is full.
constexpr DWORD kValueStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// BS_CHECKBOX is not the automatic kind: a click only notifies the dialog, and the mark changes
// when the dialog's code sets it.
constexpr DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
// Radio buttons are not automatic either, so the dialog's code must both set the chosen one and
// clear its neighbours. WS_GROUP on the first button of a set opens a group that runs up to the
// next control with WS_GROUP. The machine formats, for instance, run from "Tajima (dst)" to
// "Format 8" and are closed by the WS_GROUP on OK.
constexpr DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;

// Left: the densities and lengths; middle: fill values, feathering and the options; right:
// the fill direction, the units and the machine format.
const DialogItemTemplate kParamsItems[] = {
    {"STATIC", "Satin Density", SS_LEFT, 0, 6, 9, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 7, 44, 12, IDC_PARAMS_SATIN_DENSITY},
    {"STATIC", "Column Density", SS_LEFT, 0, 6, 23, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 21, 44, 12, IDC_PARAMS_COLUMN_DENSITY},
    {"STATIC", "Column Width", SS_LEFT, 0, 6, 37, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 35, 44, 12, IDC_PARAMS_COLUMN_WIDTH},
    {"STATIC", "Bean Length", SS_LEFT, 0, 6, 51, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 49, 44, 12, IDC_PARAMS_BEAN_LENGTH},
    {"STATIC", "Walk Length", SS_LEFT, 0, 6, 65, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 63, 44, 12, IDC_PARAMS_WALK_LENGTH},
    {"STATIC", "Jump Length", SS_LEFT, 0, 6, 79, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 77, 44, 12, IDC_PARAMS_JUMP_LENGTH},
    {"BUTTON", "Un'lay Dnsty", kCheck, 0, 6, 92, 62, 10, IDC_PARAMS_UNDERLAY},
    {"EDIT", "", kValueStyle, 0, 70, 91, 44, 12, IDC_PARAMS_UNDERLAY_DENSITY},
    {"STATIC", "Fil Density", SS_LEFT, 0, 6, 107, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 105, 44, 12, IDC_PARAMS_FILL_DENSITY},
    {"STATIC", "Radial Density", SS_LEFT, 0, 6, 121, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 119, 44, 12, IDC_PARAMS_RADIAL_DENSITY},
    {"STATIC", "Outline Thinning", SS_LEFT, 0, 6, 135, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 133, 44, 12, IDC_PARAMS_OUTLINE_THINNING},
    {"STATIC", "Fill Comp", SS_LEFT, 0, 6, 149, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 147, 44, 12, IDC_PARAMS_FILL_OFFSET},
    {"STATIC", "Grid (in)", SS_LEFT, 0, 6, 163, 62, 8, -1},
    {"EDIT", "", kValueStyle, 0, 70, 161, 44, 12, IDC_PARAMS_GRID},

    {"STATIC", "Inside %", SS_LEFT, 0, 124, 9, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 182, 7, 40, 12, IDC_PARAMS_FEATHER_INSIDE},
    {"STATIC", "Outside %", SS_LEFT, 0, 124, 23, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 182, 21, 40, 12, IDC_PARAMS_FEATHER_OUTSIDE},
    {"STATIC", "Gradient Start", SS_LEFT, 0, 124, 37, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 182, 35, 40, 12, IDC_PARAMS_GRADIENT_START},
    {"STATIC", "Gradient", SS_LEFT, 0, 124, 51, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 182, 49, 40, 12, IDC_PARAMS_GRADIENT},
    {"BUTTON", "Feather To", kCheck, 0, 124, 66, 98, 10, IDC_PARAMS_FEATHER_TO},
    {"BUTTON", "Feather Both", kCheck, 0, 124, 78, 98, 10, IDC_PARAMS_FEATHER_BOTH},
    {"BUTTON", "Extended Satin", kCheck, 0, 124, 90, 98, 10, IDC_PARAMS_EXTENDED_SATIN},
    {"BUTTON", "No End Pair", kCheck, 0, 124, 102, 98, 10, IDC_PARAMS_NO_END_PAIR},
    {"BUTTON", "Color Change", kCheck, 0, 124, 114, 98, 10, IDC_PARAMS_COLOUR_CHANGE},
    {"BUTTON", "Default Flag", kCheck, 0, 124, 126, 98, 10, IDC_PARAMS_DEFAULT_FLAG},
    {"BUTTON", "Tie In", kCheck, 0, 124, 138, 98, 10, IDC_PARAMS_TIE_IN},
    {"BUTTON", "Trace Offset", kCheck, 0, 124, 150, 98, 10, IDC_PARAMS_TRACE_OFFSET},
    {"BUTTON", "Apply to end", kCheck, 0, 124, 162, 98, 10, IDC_PARAMS_APPLY_TO_END},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 124, 176, 44, 10, IDC_PARAMS_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 172, 176, 50, 10, IDC_PARAMS_STRAIGHT},

    {"STATIC", "Fill Orientation", SS_LEFT, 0, 232, 7, 100, 8, -1},
    {"EDIT", "", kValueStyle, 0, 334, 5, 30, 12, IDC_PARAMS_SLANT},
    {"BUTTON", "TopBtm(RL)", kRadio | WS_GROUP, 0, 232, 20, 64, 10, IDC_PARAMS_TOP_BOTTOM},
    {"BUTTON", "BtmTop(LR)", kRadio, 0, 300, 20, 64, 10, IDC_PARAMS_BOTTOM_TOP},
    {"BUTTON", "R-L(BtmTop)", kRadio | WS_GROUP, 0, 232, 32, 64, 10, IDC_PARAMS_RIGHT_LEFT},
    {"BUTTON", "L-R(TopBtm)", kRadio, 0, 300, 32, 64, 10, IDC_PARAMS_LEFT_RIGHT},
    {"BUTTON", "Horizontal", kRadio | WS_GROUP, 0, 232, 44, 64, 10, IDC_PARAMS_HORIZONTAL},
    {"BUTTON", "Vertical", kRadio, 0, 300, 44, 64, 10, IDC_PARAMS_VERTICAL},
    {"BUTTON", "Slant Left", kRadio | WS_GROUP, 0, 232, 56, 64, 10, IDC_PARAMS_SLANT_LEFT},
    {"BUTTON", "Slant Right", kRadio, 0, 300, 56, 64, 10, IDC_PARAMS_SLANT_RIGHT},
    {"STATIC", "Fill Patterns", SS_LEFT, 0, 232, 72, 60, 8, -1},
    {"COMBOBOX", "", CBS_DROPDOWNLIST | WS_TABSTOP, 0, 294, 70, 70, 60, IDC_PARAMS_FILL_PATTERNS},
    {"STATIC", "Units", SS_LEFT, 0, 232, 88, 60, 8, -1},
    {"BUTTON", "Inch", kRadio | WS_GROUP, 0, 232, 99, 60, 10, IDC_PARAMS_INCH},
    {"BUTTON", "Metric", kRadio, 0, 300, 99, 60, 10, IDC_PARAMS_METRIC},
    {"STATIC", "Machine Format", SS_LEFT, 0, 232, 114, 80, 8, -1},
    {"BUTTON", "Tajima (dst)", kRadio | WS_GROUP, 0, 232, 125, 64, 10, IDC_PARAMS_FORMAT_FIRST},
    {"BUTTON", "DAT", kRadio, 0, 300, 125, 64, 10, IDC_PARAMS_FORMAT_FIRST + 1},
    {"BUTTON", "DST (alt)", kRadio, 0, 232, 137, 64, 10, IDC_PARAMS_FORMAT_FIRST + 2},
    {"BUTTON", "DAT (alt)", kRadio, 0, 300, 137, 64, 10, IDC_PARAMS_FORMAT_FIRST + 3},
    {"BUTTON", "Melco(exp)", kRadio, 0, 232, 149, 64, 10, IDC_PARAMS_FORMAT_FIRST + 4},
    {"BUTTON", "Format 1", kRadio, 0, 300, 149, 64, 10, IDC_PARAMS_FORMAT_FIRST + 5},
    {"BUTTON", "Format 2", kRadio, 0, 232, 161, 64, 10, IDC_PARAMS_FORMAT_FIRST + 6},
    {"BUTTON", "Format 8", kRadio, 0, 300, 161, 64, 10, IDC_PARAMS_FORMAT_LAST},

    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 0, 250, 180, 50, 14, IDOK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 310, 180, 50, 14, IDCANCEL},
};

// OK and Cancel have ids of their own here, while Windows reports Escape and the close box as
// IDCANCEL, so the dialog's code has to handle that id too. A label is set 2 units below the top
// of its box to share its middle line: 12 + 8 / 2 = 16 and 10 + 12 / 2 = 16.
const DialogItemTemplate kAlphabetItems[] = {
    {"STATIC", "Alphabet Size", SS_LEFT, 0, 10, 12, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 74, 10, 40, 12, IDC_ALPHABET_SIZE},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 10, 34, 50, 14, IDC_ALPHABET_OK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 70, 34, 50, 14, IDC_ALPHABET_CANCEL},
};

// Takes the array by reference so that N is deduced from its type: kAlphabetItems, with four rows,
// gives 4. A plain pointer does not compile, so a wrong length cannot slip through.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

// Sizes are in dialog units, which scale with the font named in the row, so another font or point
// size resizes the whole dialog. DS_CENTER places the window, which is why both positions are 0,
// 0. Items must fit inside the stated size: in the first dialog the lowest buttons end at 180 + 14
// = 194 of 200. Rows added to an item table are counted by themselves, but the height has to be
// raised by hand.
const DialogTemplate kParamsDialogs[] = {
    {"IDD_PARAMS", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 372, 200, "Stitch Parameters", "MS Sans Serif", 8,
     kParamsItems, Count(kParamsItems)},
    {"IDD_ALPHABETDIALOG", 0, kDialogStyle | DS_CENTER, 0, 0, 0, 130, 56, "Alphabet Creation Sizing", "MS Sans Serif",
     8, kAlphabetItems, Count(kAlphabetItems)},
};

}  // namespace

void RegisterParamsDialogs() {
  // The loop variable must stay a reference: a copy would hand over the address of a local that
  // ends with each pass.
  for (const DialogTemplate& dialog : kParamsDialogs) RegisterDialogTemplate(&dialog);
}
