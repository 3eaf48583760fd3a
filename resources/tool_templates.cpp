// The dialog templates of the tools: the parameter dialogs of each object type, the circle,
// automatic bordering and lace dialogs, and the editing dialogs, in dialog units.
#include "platform/platform.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

constexpr DWORD kDialogStyle = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_CENTER;
constexpr DWORD kValueStyle = WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
constexpr DWORD kCheck = BS_CHECKBOX | WS_TABSTOP;
constexpr DWORD kRadio = BS_RADIOBUTTON | WS_TABSTOP;
constexpr DWORD kOk = BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP;
constexpr DWORD kPush = BS_PUSHBUTTON | WS_TABSTOP;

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

const DialogItemTemplate kCircleItems[] = {
    {"BUTTON", "Fill Stitch", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 0, 10, 10, 80, 10, IDC_CIRCLE_FILL},
    {"BUTTON", "Walking stitch", BS_AUTORADIOBUTTON, 0, 10, 24, 80, 10, IDC_CIRCLE_WALK},
    {"BUTTON", "Column stitch", BS_AUTORADIOBUTTON, 0, 10, 38, 80, 10, IDC_CIRCLE_COLUMN},
    {"BUTTON", "OK", kOk, 0, 10, 58, 40, 14, IDOK},
    {"BUTTON", "Cancel", kPush, 0, 56, 58, 40, 14, IDCANCEL},
};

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

template <size_t N>
constexpr int Count(const DialogItemTemplate (&)[N]) {
  return static_cast<int>(N);
}

#define QV_DIALOG(name, cx, cy, caption, items) \
  {name, 0, kDialogStyle, 0, 0, 0, cx, cy, caption, "MS Sans Serif", 8, items, Count(items)}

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
};

}  // namespace

void RegisterToolDialogs() {
  for (const DialogTemplate& dialog : kToolDialogs) RegisterDialogTemplate(&dialog);
}
