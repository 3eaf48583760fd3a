// The dialog templates of the tools: the parameter dialogs of each object type, the circle,
// automatic bordering and lace dialogs, and the editing dialogs, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Holds the layouts of the tool and editing dialogs as constant item arrays, joins each array to a
// name, size and caption in kToolDialogs, and registers the table in one loop. Order inside an
// array matters: it sets the Tab order, and an item with WS_GROUP starts a group that lasts until
// the next such item, which bounds the arrow keys among radios. Numbers are dialog units, so the
// layouts scale with the font named in the table.
constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
// Used for the number boxes of every dialog here. It has no WS_GROUP, so a box that follows a set
// of radios adds that bit itself to end their group.
constexpr DWORD kValueStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
// BS_CHECKBOX does not toggle by itself: a click just notifies the dialog, whose code has to set
// or clear the mark. This lets it refuse a change or alter other checks at the same time.
constexpr DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
// Plain radios, so the dialog's code has to mark the chosen one and clear the others. WS_TABSTOP
// is on each of them, and Tab therefore visits every radio instead of one per group.
constexpr DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
// The default button, which the Enter key presses. Its WS_GROUP ends the group of radios, checks
// or boxes listed before it, so OK has to stay behind them in the arrays.
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
// Has no WS_GROUP: a Cancel button listed after OK stays in OK's group, and the arrow keys move
// between the two.
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

// The basic pattern for a one-number tool. Curve opens the radio group and Color Change ends it,
// so the arrow keys stay within Curve and Straight; without the second WS_GROUP they would run on
// into the checks. The label has the id -1, while the controls that the dialog's code must read or
// set have ids of their own.
const DialogItemTemplate kWalkItems[] = {
    {"STATIC", "Walk Length", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_WALK_LENGTH},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 8, 28, 50, 10, IDC_WALK_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 28, 54, 10, IDC_WALK_STRAIGHT},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 42, 80, 10, IDC_WALK_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 54, 80, 10, IDC_WALK_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 72, 50, 14, IDC_WALK_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 72, 50, 14, IDC_WALK_CANCEL},
};

// Same positions as kWalkItems under a separate set of ids. A control added to one of these
// look-alike dialogs does not appear in the others, so a shared change of layout has to be made in
// each array.
const DialogItemTemplate kBeanItems[] = {
    {"STATIC", "Bean Length", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_BEAN_LENGTH},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 8, 28, 50, 10, IDC_BEAN_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 28, 54, 10, IDC_BEAN_STRAIGHT},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 42, 80, 10, IDC_BEAN_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 54, 80, 10, IDC_BEAN_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 72, 50, 14, IDC_BEAN_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 72, 50, 14, IDC_BEAN_CANCEL},
};

// Also on the walk layout: the label column starts at 8 and the box at 72, and the box ends at 72
// + 48 = 120, level with the right edge of Cancel at 70 + 50.
const DialogItemTemplate kJumpItems[] = {
    {"STATIC", "Jump Length", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_JUMP_LENGTH},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 8, 28, 50, 10, IDC_JUMP_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 28, 54, 10, IDC_JUMP_STRAIGHT},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 42, 80, 10, IDC_JUMP_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 54, 80, 10, IDC_JUMP_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 72, 50, 14, IDC_JUMP_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 72, 50, 14, IDC_JUMP_CANCEL},
};

// The parameters of lace sewn by the tool, not the choice of a lace design, which is
// kLaceObjectItems. The two use different ids for their closing buttons, IDC_LACE_OK here and
// IDC_LACE_DESIGNS_OK there, so a handler for one does not answer the other.
const DialogItemTemplate kLaceItems[] = {
    {"STATIC", "Lace Lenght", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_LACE_LENGTH},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 8, 28, 50, 10, IDC_LACE_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 28, 54, 10, IDC_LACE_STRAIGHT},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 42, 80, 10, IDC_LACE_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 54, 80, 10, IDC_LACE_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 72, 50, 14, IDC_LACE_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 72, 50, 14, IDC_LACE_CANCEL},
};

// Has no Curve and Straight pair. A second number box takes that space, 16 units below the first,
// so the checks and buttons keep their places and the dialog stays at 130 by 92. The WS_GROUP on
// Color Change here separates the checks from the boxes.
const DialogItemTemplate kLiquidItems[] = {
    {"STATIC", "Density", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_LIQUID_DENSITY},
    {"STATIC", "Stitch Length", SS_LEFT, 0, 8, 26, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 24, 48, 12, IDC_LIQUID_LENGTH},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 42, 80, 10, IDC_LIQUID_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 54, 80, 10, IDC_LIQUID_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 72, 50, 14, IDC_LIQUID_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 72, 50, 14, IDC_LIQUID_CANCEL},
};

// Needs both a second box and the Curve and Straight pair, so everything from the radios down sits
// 14 units lower than in kWalkItems: the radios move from 28 to 42 and the buttons from 72 to 86.
// The dialog's height grows by the same 14, from 92 to 106.
const DialogItemTemplate kColumnItems[] = {
    {"STATIC", "Density", SS_LEFT, 0, 8, 10, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 8, 48, 12, IDC_COLUMN_DENSITY},
    {"STATIC", "Width", SS_LEFT, 0, 8, 26, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 24, 48, 12, IDC_COLUMN_WIDTH},
    {"BUTTON", "Curve", kRadio | WS_GROUP, 0, 8, 42, 50, 10, IDC_COLUMN_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 42, 54, 10, IDC_COLUMN_STRAIGHT},
    {"BUTTON", "Color Change", kCheck | WS_GROUP, 0, 8, 56, 80, 10, IDC_COLUMN_COLOUR_CHANGE},
    {"BUTTON", "Apply To End", kCheck, 0, 8, 68, 80, 10, IDC_COLUMN_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 86, 50, 14, IDC_COLUMN_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 86, 50, 14, IDC_COLUMN_CANCEL},
};

// The longer labels are 64 wide, so the boxes start at 76 and shrink to 44, which still ends them
// at 120. Feather To opens a group of four checks. Nothing in the template makes Feather To and
// Feather Both exclude each other; as checks they can both be marked unless the dialog's code
// prevents it.
const DialogItemTemplate kRadialItems[] = {
    {"STATIC", "Radial Density", SS_LEFT, 0, 8, 10, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 8, 44, 12, IDC_RADIAL_DENSITY},
    {"STATIC", "Inside Percentage", SS_LEFT, 0, 8, 26, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 24, 44, 12, IDC_RADIAL_INSIDE},
    {"STATIC", "Outside Percentage", SS_LEFT, 0, 8, 42, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 40, 44, 12, IDC_RADIAL_OUTSIDE},
    {"BUTTON", "Curved", kRadio | WS_GROUP, 0, 8, 58, 50, 10, IDC_RADIAL_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 58, 54, 10, IDC_RADIAL_STRAIGHT},
    {"BUTTON", "Feather To", kCheck | WS_GROUP, 0, 8, 72, 56, 10, IDC_RADIAL_FEATHER_TO},
    {"BUTTON", "Feather Both", kCheck, 0, 66, 72, 58, 10, IDC_RADIAL_FEATHER_BOTH},
    {"BUTTON", "Color Change", kCheck, 0, 8, 86, 80, 10, IDC_RADIAL_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 98, 80, 10, IDC_RADIAL_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 116, 50, 14, IDC_RADIAL_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 116, 50, 14, IDC_RADIAL_CANCEL},
};

// Extends the radial layout by a fourth box and two more checks. Underlayment reaches 76 + 60 =
// 136, beyond the 130 units of the radial dialog, which is why this one is 140 wide. Six checks
// share the group that begins at Feather To.
const DialogItemTemplate kSatinItems[] = {
    {"STATIC", "Satin Density", SS_LEFT, 0, 8, 10, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 8, 44, 12, IDC_SATIN_DENSITY},
    {"STATIC", "Underlay Density", SS_LEFT, 0, 8, 26, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 24, 44, 12, IDC_SATIN_UNDERLAY_DENSITY},
    {"STATIC", "Inside Percentage", SS_LEFT, 0, 8, 42, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 40, 44, 12, IDC_SATIN_INSIDE},
    {"STATIC", "Outside Percentage", SS_LEFT, 0, 8, 58, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 56, 44, 12, IDC_SATIN_OUTSIDE},
    {"BUTTON", "Curved", kRadio | WS_GROUP, 0, 8, 74, 50, 10, IDC_SATIN_CURVE},
    {"BUTTON", "Straight", kRadio, 0, 66, 74, 54, 10, IDC_SATIN_STRAIGHT},
    {"BUTTON", "Feather To", kCheck | WS_GROUP, 0, 8, 88, 56, 10, IDC_SATIN_FEATHER_TO},
    {"BUTTON", "Feather Both", kCheck, 0, 66, 88, 58, 10, IDC_SATIN_FEATHER_BOTH},
    {"BUTTON", "Extended Satin", kCheck, 0, 8, 100, 64, 10, IDC_SATIN_EXTENDED},
    {"BUTTON", "Underlayment", kCheck, 0, 76, 100, 60, 10, IDC_SATIN_UNDERLAYMENT},
    {"BUTTON", "Color Change", kCheck, 0, 8, 112, 80, 10, IDC_SATIN_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 124, 80, 10, IDC_SATIN_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 142, 50, 14, IDC_SATIN_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 142, 50, 14, IDC_SATIN_CANCEL},
};

// Unlike the dialogs built on kRadio, these radios are automatic: the system moves the mark within
// the group, and the first one alone carries WS_TABSTOP. The closing buttons use the standard IDOK
// and IDCANCEL. Under the Win32 dialog rules the Escape key also arrives as IDCANCEL, so the key
// and the button can share one case.
const DialogItemTemplate kCircleItems[] = {
    {"BUTTON", "Fill Stitch", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 10, 10, 80, 10, IDC_CIRCLE_FILL},
    {"BUTTON", "Walking stitch", BS_AUTORADIOBUTTON, 0, 10, 24, 80, 10, IDC_CIRCLE_WALK},
    {"BUTTON", "Column stitch", BS_AUTORADIOBUTTON, 0, 10, 38, 80, 10, IDC_CIRCLE_COLUMN},
    {"BUTTON", "OK", kOk, 0, 10, 58, 40, 14, IDOK},
    {"BUTTON", "Cancel", kPush, 0, 56, 58, 40, 14, IDCANCEL},
};

// Four border kinds form one radio group. The label after them does not end it, so the density box
// carries WS_GROUP. The density and width boxes serve the column border, by their labels, but stay
// in place for all four choices.
const DialogItemTemplate kAutoBorderItems[] = {
    {"BUTTON", "Single Walk Border", kRadio | WS_GROUP, 0, 8, 8, 90, 10, IDC_BORDER_SINGLE_WALK},
    {"BUTTON", "Double Walk Border", kRadio, 0, 8, 20, 90, 10, IDC_BORDER_DOUBLE_WALK},
    {"BUTTON", "Bean Border", kRadio, 0, 8, 32, 90, 10, IDC_BORDER_BEAN},
    {"BUTTON", "Column Border", kRadio, 0, 8, 44, 90, 10, IDC_BORDER_COLUMN},
    {"STATIC", "Column Density", SS_LEFT, 0, 8, 62, 56, 8, -1},
    {"EDIT", "", kValueStyle | WS_GROUP, 0, 68, 60, 40, 12, IDC_BORDER_DENSITY},
    {"STATIC", "Column Width", SS_LEFT, 0, 8, 78, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 68, 76, 40, 12, IDC_BORDER_WIDTH},
    {"BUTTON", "OK", kOk, 0, 8, 96, 46, 14, IDC_BORDER_OK},
    {"BUTTON", "Cancel", kPush, 0, 62, 96, 46, 14, IDC_BORDER_CANCEL},
};

// Four radios without text stand between the captions 99% and 60/40, so their position alone tells
// the user what they mean. Their ids follow the order from left to right, with
// IDC_BORDER_COLUMN_LAST in the fourth place; moving one on the screen without its id would swap
// the choices. The boxes and buttons reuse the ids of kAutoBorderItems, which works because an id
// has to be unique just within its own dialog.
const DialogItemTemplate kAutoColumnItems[] = {
    {"STATIC", "99%", SS_LEFT, 0, 8, 8, 20, 8, -1},
    {"BUTTON", "", kRadio | WS_GROUP, 0, 30, 8, 12, 10, IDC_BORDER_COLUMN_FIRST},
    {"BUTTON", "", kRadio, 0, 46, 8, 12, 10, IDC_BORDER_COLUMN_FIRST + 1},
    {"BUTTON", "", kRadio, 0, 62, 8, 12, 10, IDC_BORDER_COLUMN_FIRST + 2},
    {"BUTTON", "", kRadio, 0, 78, 8, 12, 10, IDC_BORDER_COLUMN_LAST},
    {"STATIC", "60/40", SS_LEFT, 0, 92, 8, 24, 8, -1},
    {"STATIC", "Column Density", SS_LEFT, 0, 8, 26, 56, 8, -1},
    {"EDIT", "", kValueStyle | WS_GROUP, 0, 68, 24, 40, 12, IDC_BORDER_DENSITY},
    {"STATIC", "Column Width", SS_LEFT, 0, 8, 42, 56, 8, -1},
    {"EDIT", "", kValueStyle, 0, 68, 40, 40, 12, IDC_BORDER_WIDTH},
    {"BUTTON", "OK", kOk, 0, 8, 60, 46, 14, IDC_BORDER_OK},
    {"BUTTON", "Cancel", kPush, 0, 62, 60, 46, 14, IDC_BORDER_CANCEL},
};

// The preview frame runs from (12, 100) to (250, 215) pixels of the client area, below the
// controls.
const DialogItemTemplate kLaceObjectItems[] = {
    {"STATIC", "Design", SS_LEFT, 0, 8, 10, 30, 8, -1},
    {"EDIT", "", kValueStyle, 0, 40, 8, 30, 12, IDC_LACE_NUMBER},
    {"BUTTON", "Go", kPush, 0, 74, 8, 20, 12, IDC_LACE_SHOW},
    {"BUTTON", "Prior", kPush, 0, 100, 8, 34, 12, IDC_LACE_PRIOR},
    {"BUTTON", "Next", kPush, 0, 138, 8, 34, 12, IDC_LACE_NEXT},
    {"STATIC", "", SS_LEFT, 0, 8, 26, 164, 8, IDC_LACE_MESSAGE},
    {"BUTTON", "OK", kOk, 0, 8, 140, 46, 14, IDC_LACE_DESIGNS_OK},
    {"BUTTON", "Cancel", kPush, 0, 62, 140, 46, 14, IDC_LACE_DESIGNS_CANCEL},
};


// The label beside Pattern has an id instead of -1 because its text is empty here and can be
// filled in only through that id. The density box carries WS_GROUP to end the Complex and Normal
// pair. Color Change has none, so the checks belong to the same group as the boxes above them.
const DialogItemTemplate kFillParamsItems[] = {
    {"BUTTON", "Complex", kRadio | WS_GROUP, 0, 8, 8, 50, 10, IDC_FILLPARAMS_COMPLEX},
    {"BUTTON", "Normal", kRadio, 0, 62, 8, 50, 10, IDC_FILLPARAMS_NORMAL},
    {"STATIC", "Fill Density", SS_LEFT, 0, 8, 26, 60, 8, -1},
    {"EDIT", "", kValueStyle | WS_GROUP, 0, 72, 24, 44, 12, IDC_FILLPARAMS_DENSITY},
    {"STATIC", "Fill Comp", SS_LEFT, 0, 8, 42, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 40, 44, 12, IDC_FILLPARAMS_OFFSET},
    {"STATIC", "Gradient Start", SS_LEFT, 0, 8, 58, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 56, 44, 12, IDC_FILLPARAMS_GRADIENT_START},
    {"STATIC", "Gradient", SS_LEFT, 0, 8, 74, 60, 8, -1},
    {"EDIT", "", kValueStyle, 0, 72, 72, 44, 12, IDC_FILLPARAMS_GRADIENT},
    {"STATIC", "Pattern", SS_LEFT, 0, 8, 90, 60, 8, -1},
    {"STATIC", "", SS_LEFT, 0, 72, 90, 60, 8, IDC_FILLPARAMS_PATTERN_NAME},
    {"BUTTON", "Color Change", kCheck, 0, 8, 104, 80, 10, IDC_FILLPARAMS_COLOUR_CHANGE},
    {"BUTTON", "Apply to end", kCheck, 0, 8, 116, 80, 10, IDC_FILLPARAMS_APPLY_TO_END},
    {"BUTTON", "OK", kOk, 0, 8, 134, 50, 14, IDC_FILLPARAMS_OK},
    {"BUTTON", "Cancel", kPush, 0, 70, 134, 50, 14, IDC_FILLPARAMS_CANCEL},
};

// One percentage serves six choices: densities, satin widths and column widths, each for the
// entire design or for the selected objects. WS_GROUP stands on the first radio alone, so all six
// form one group, not three pairs, and the arrow keys walk through the whole list.
const DialogItemTemplate kGroupEditItems[] = {
    {"STATIC", "Scale percentage", SS_LEFT, 0, 8, 10, 64, 8, -1},
    {"EDIT", "", kValueStyle, 0, 76, 8, 40, 12, IDC_GROUP_PERCENT},
    {"BUTTON", "Scale densities in entire design", kRadio | WS_GROUP, 0, 8, 28, 170, 10, IDC_GROUP_DENSITY_ALL},
    {"BUTTON", "Scale densitiy in selected objects", kRadio, 0, 8, 40, 170, 10, IDC_GROUP_DENSITY_SELECTED},
    {"BUTTON", "Scale satin widths in entire design", kRadio, 0, 8, 52, 170, 10, IDC_GROUP_SATIN_ALL},
    {"BUTTON", "Scale satin widths in selected objects", kRadio, 0, 8, 64, 170, 10, IDC_GROUP_SATIN_SELECTED},
    {"BUTTON", "Scale column widths in entire design", kRadio, 0, 8, 76, 170, 10, IDC_GROUP_COLUMN_ALL},
    {"BUTTON", "Scale column widths in selected objects", kRadio, 0, 8, 88, 170, 10, IDC_GROUP_COLUMN_SELECTED},
    {"BUTTON", "OK", kOk, 0, 8, 106, 50, 14, IDOK},
    {"BUTTON", "Cancel", kPush, 0, 70, 106, 50, 14, IDCANCEL},
};

// Offers two separate pairs of radios, which have to stay in different groups. The size box ends
// the first pair with its WS_GROUP, and Horizontal size starts the second with another. Were the
// first of these bits dropped, the box would join the group of the direction radios; were the
// second dropped, the size radios would join the box's group.
const DialogItemTemplate kScaleItems[] = {
    {"STATIC", "Scaling percentage", SS_LEFT, 0, 8, 10, 70, 8, -1},
    {"EDIT", "", kValueStyle, 0, 82, 8, 40, 12, IDC_SCALE_PERCENT},
    {"STATIC", "Desired size", SS_LEFT, 0, 8, 26, 70, 8, -1},
    {"EDIT", "", kValueStyle, 0, 82, 24, 40, 12, IDC_SCALE_DESIRED},
    {"STATIC", "Actual size", SS_LEFT, 0, 8, 42, 70, 8, -1},
    {"EDIT", "", kValueStyle, 0, 82, 40, 40, 12, IDC_SCALE_ACTUAL},
    {"BUTTON", "Scale horizontal direction only", kRadio | WS_GROUP, 0, 8, 58, 150, 10, IDC_SCALE_HORIZONTAL_ONLY},
    {"BUTTON", "Scale vertical direction only", kRadio, 0, 8, 70, 150, 10, IDC_SCALE_VERTICAL_ONLY},
    {"STATIC", "Size", SS_LEFT, 0, 8, 88, 70, 8, -1},
    {"EDIT", "", kValueStyle | WS_GROUP, 0, 82, 86, 40, 12, IDC_SCALE_SIZE},
    {"BUTTON", "Horizontal size", kRadio | WS_GROUP, 0, 8, 104, 74, 10, IDC_SCALE_HORIZONTAL_SIZE},
    {"BUTTON", "Vertical size", kRadio, 0, 86, 104, 74, 10, IDC_SCALE_VERTICAL_SIZE},
    {"BUTTON", "OK", kOk, 0, 8, 122, 50, 14, IDOK},
    {"BUTTON", "Cancel", kPush, 0, 70, 122, 50, 14, IDCANCEL},
};

// The preview frame runs from (12, 100) to (250, 215) pixels, below the radios.
const DialogItemTemplate kFillPatternItems[] = {
    {"BUTTON", "Diagonal", kRadio | WS_GROUP, 0, 4, 2, 44, 9, IDC_PATTERN_FIRST},
    {"BUTTON", "Vertical", kRadio, 0, 50, 2, 44, 9, IDC_PATTERN_FIRST + 1},
    {"BUTTON", "Diamonds", kRadio, 0, 96, 2, 44, 9, IDC_PATTERN_FIRST + 2},
    {"BUTTON", "Square", kRadio, 0, 142, 2, 44, 9, IDC_PATTERN_FIRST + 3},
    {"BUTTON", "Rectangle", kRadio, 0, 4, 12, 44, 9, IDC_PATTERN_FIRST + 4},
    {"BUTTON", "Taffeta", kRadio, 0, 50, 12, 44, 9, IDC_PATTERN_FIRST + 5},
    {"BUTTON", "Spades", kRadio, 0, 96, 12, 44, 9, IDC_PATTERN_FIRST + 6},
    {"BUTTON", "Furrow", kRadio, 0, 142, 12, 44, 9, IDC_PATTERN_FIRST + 7},
    {"BUTTON", "Oval", kRadio, 0, 4, 22, 44, 9, IDC_PATTERN_FIRST + 8},
    {"BUTTON", "Tight", kRadio, 0, 50, 22, 44, 9, IDC_PATTERN_FIRST + 9},
    {"BUTTON", "Shells", kRadio, 0, 96, 22, 44, 9, IDC_PATTERN_FIRST + 10},
    {"BUTTON", "Cresents", kRadio, 0, 142, 22, 44, 9, IDC_PATTERN_FIRST + 11},
    {"BUTTON", "Moons", kRadio, 0, 4, 32, 44, 9, IDC_PATTERN_FIRST + 12},
    {"BUTTON", "Swirls", kRadio, 0, 50, 32, 44, 9, IDC_PATTERN_FIRST + 13},
    {"BUTTON", "Herringbone", kRadio, 0, 96, 32, 44, 9, IDC_PATTERN_FIRST + 14},
    {"BUTTON", "Cross stitch", kRadio, 0, 142, 32, 44, 9, IDC_PATTERN_CROSS_STITCH},
    {"BUTTON", "Arrowheads", kRadio, 0, 4, 42, 44, 9, IDC_PATTERN_FIRST + 16},
    {"BUTTON", "Hearts", kRadio, 0, 50, 42, 44, 9, IDC_PATTERN_FIRST + 17},
    {"BUTTON", "Linen", kRadio, 0, 96, 42, 44, 9, IDC_PATTERN_FIRST + 18},
    {"BUTTON", "Smooth", kRadio, 0, 142, 42, 44, 9, IDC_PATTERN_LAST},
    {"BUTTON", "Custom Fill Pattern", kRadio, 0, 4, 52, 90, 9, IDC_PATTERN_CUSTOM},
    {"STATIC", "Stitch Length", SS_LEFT, 0, 176, 64, 40, 8, -1},
    {"EDIT", "", kValueStyle | WS_GROUP, 0, 218, 62, 30, 12, IDC_PATTERN_STITCH_LENGTH},
    {"STATIC", "Offset", SS_LEFT, 0, 176, 78, 40, 8, -1},
    {"EDIT", "", kValueStyle, 0, 218, 76, 30, 12, IDC_PATTERN_OFFSET},
    {"STATIC", "Repeat", SS_LEFT, 0, 176, 92, 40, 8, -1},
    {"EDIT", "", kValueStyle, 0, 218, 90, 30, 12, IDC_PATTERN_REPEAT},
    {"STATIC", "Quads", SS_LEFT, 0, 176, 106, 40, 8, -1},
    {"EDIT", "", kValueStyle, 0, 218, 104, 30, 12, IDC_PATTERN_QUADS},
    {"STATIC", "Coef", SS_LEFT, 0, 176, 120, 40, 8, -1},
    {"EDIT", "", kValueStyle, 0, 218, 118, 30, 12, IDC_PATTERN_COEF},
    {"STATIC", "K", SS_LEFT, 0, 176, 134, 40, 8, -1},
    {"EDIT", "", kValueStyle, 0, 218, 132, 30, 12, IDC_PATTERN_K},
    {"BUTTON", "OK", kOk, 0, 176, 150, 34, 14, IDOK},
    {"BUTTON", "Cancel", kPush, 0, 214, 150, 34, 14, IDCANCEL},
};

// Deduces the length from the array's type at compile time, so adding or removing an item needs no
// change elsewhere. An argument that has already become a pointer is rejected by the compiler.
template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

// Uses items twice, as the pointer and as the argument of Count, so the two cannot disagree. The
// argument must therefore be the array's own name. The four zeros that are written out are the
// same for all the tools' dialogs, and DS_CENTER in kDialogStyle takes care of the position.
#define QV_DIALOG(name, cx, cy, caption, items) \
  {name, 0, kDialogStyle, 0, 0, 0, cx, cy, caption, "MS Sans Serif", 8, items, Count(items)}

// Each height is the lower edge of the OK and Cancel row plus 6 units: for the walk dialog 72 + 14
// + 6 = 92, for the satin dialog 142 + 14 + 6 = 162. When a row of controls is added to an array,
// the buttons and the height here have to move together, or the buttons end up outside the dialog.
const DialogTemplate kToolDialogs[] = {
    QV_DIALOG("IDD_WALKPARAM", 130, 92, "Walk Parameters", kWalkItems),
    QV_DIALOG("IDD_BEANPARAM", 130, 92, "Bean Parameters", kBeanItems),
    QV_DIALOG("IDD_JUMPPARAM", 130, 92, "Jump Parameters", kJumpItems),
    QV_DIALOG("IDD_LACEPARAM", 130, 92, "Lace Parameters", kLaceItems),
    QV_DIALOG("IDD_LIQUIDPARAMS", 130, 92, "Liquid Fill Parameters", kLiquidItems),
    QV_DIALOG("IDD_COLUMNPARAM", 130, 106, "Column Parameters", kColumnItems),
    QV_DIALOG("IDD_RADIALPARAM", 130, 136, "Radial Parameters", kRadialItems),
    QV_DIALOG("IDD_SATINPARAM", 140, 162, "Satin Parameters", kSatinItems),
    QV_DIALOG("IDD_CIRCLESTITCH", 104, 78, "Circle", kCircleItems),
    QV_DIALOG("IDD_AUTOSTIEL", 116, 116, "Automatic Bordering", kAutoBorderItems),
    QV_DIALOG("IDD_AUTOSTIEL1", 122, 80, "Automatic Column", kAutoColumnItems),
    QV_DIALOG("IDD_LACEOBJECTS", 180, 160, "Lace Designs", kLaceObjectItems),
    QV_DIALOG("IDD_FILLPARAMS", 130, 154, "Fill Stitch Params", kFillParamsItems),
    QV_DIALOG("IDD_GROUPEDIT", 186, 126, "Group Edit", kGroupEditItems),
    QV_DIALOG("IDD_SCALE", 166, 142, "Scale Design", kScaleItems),
    QV_DIALOG("IDD_FILLPATS", 254, 170, "Fill Patterns     ", kFillPatternItems),
};

}  // namespace

void RegisterToolDialogs() {
  // Covers the whole table, so a new dialog needs just its item array and one row above. The
  // reference matters: the address handed over must be that of the static entry, which lasts as
  // long as the program, and not of a copy that ends with the turn of the loop.
  for (const DialogTemplate& dialog : kToolDialogs) RegisterDialogTemplate(&dialog);
}
