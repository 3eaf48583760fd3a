// The eight value fields of the panel and their spin buttons: each field's text is read whole
// and taken only when it is a number inside the field's range; the spins step inside it.
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "design/design_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/alert_numbers.h"
#include "platform/platform.h"
#include "shell/panel.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"

namespace {

enum ValueField : int {
  VF_LETTER_SIZE,
  VF_GRID_SIZE,
  VF_BOLDNESS,
  VF_LETTER_WIDTH,
  VF_KERNING,
  VF_DENSITY_PERCENT,
  VF_MOTIF_SIZE,
  VF_MOTIF_WIDTH,
  VF_COUNT
};

// What a field holds and how it is stepped. Sizes are shown in the current unit and held in
// 1/100 inch (1/1000 inch for the grid); the others are plain integers.
enum FieldKind : uint8_t { KIND_SIZE, KIND_GRID, KIND_NUMBER };
enum FieldLayout : uint8_t { LAYOUT_NONE_OF_FIELD, LAYOUT_TEXT_OF_FIELD, LAYOUT_MOTIF_OF_FIELD };

struct FieldRule {
  FieldKind kind;
  int step;
  int lowest, highest;
  FieldLayout layout;
};

// The ranges: the boldness the field takes; letter and motif width as far as the generator
// widens or narrows; sizes up to 10 inches, so that three letters at the widest width stay
// inside the design's 16-bit range; the grid as the stitch-parameter dialog bounds it.
const FieldRule kFieldRules[VF_COUNT] = {
    {KIND_SIZE, 5, 1, 1000, LAYOUT_TEXT_OF_FIELD},       // letter size, 1/100 inch
    {KIND_GRID, 50, 60, 32767, LAYOUT_NONE_OF_FIELD},    // grid, 1/1000 inch; 0 is no grid
    {KIND_NUMBER, 5, 35, 300, LAYOUT_TEXT_OF_FIELD},     // boldness, percent
    {KIND_NUMBER, 5, 30, 250, LAYOUT_TEXT_OF_FIELD},     // letter width, percent
    {KIND_NUMBER, 1, -100, 100, LAYOUT_TEXT_OF_FIELD},   // kerning
    {KIND_NUMBER, 5, 10, 300, LAYOUT_TEXT_OF_FIELD},     // density percent
    {KIND_SIZE, 5, 1, 1000, LAYOUT_MOTIF_OF_FIELD},      // motif size, 1/100 inch
    {KIND_NUMBER, 5, 30, 250, LAYOUT_MOTIF_OF_FIELD},    // motif width, percent
};

constexpr int kTypedFieldChars = 63;     // longer texts are no number a field takes

HWND FieldEdit(int f) { return gControls[CTL_LETTER_SIZE_EDIT + 2 * f]; }

int Lowest(int f) {
  if (f == VF_GRID_SIZE) return gUnits == UNITS_METRIC ? 180 : 60;
  return kFieldRules[f].lowest;
}

bool InFieldRange(int f, long v) {
  if (f == VF_GRID_SIZE && v == 0) return true;  // no grid
  return v >= Lowest(f) && v <= kFieldRules[f].highest;
}

int HeldValue(int f) {
  switch (f) {
    case VF_LETTER_SIZE: return gLetterSize;
    case VF_GRID_SIZE: return gView.gridSize;
    case VF_BOLDNESS: return gBoldness;
    case VF_LETTER_WIDTH: return gLetterWidth;
    case VF_KERNING: return gKerning;
    case VF_DENSITY_PERCENT: return gDensityPercent;
    case VF_MOTIF_SIZE: return gMotifSize;
    default: return gMotifWidth;
  }
}

void SetHeldValue(int f, int v) {
  switch (f) {
    case VF_LETTER_SIZE: gLetterSize = static_cast<uint16_t>(v); break;
    case VF_GRID_SIZE: gView.gridSize = static_cast<int16_t>(v); break;
    case VF_BOLDNESS: gBoldness = static_cast<uint16_t>(v); break;
    case VF_LETTER_WIDTH: gLetterWidth = static_cast<uint16_t>(v); break;
    case VF_KERNING: gKerning = static_cast<int16_t>(v); break;
    case VF_DENSITY_PERCENT: gDensityPercent = static_cast<uint16_t>(v); break;
    case VF_MOTIF_SIZE: gMotifSize = static_cast<uint16_t>(v); break;
    default: gMotifWidth = static_cast<uint16_t>(v); break;
  }
}

void ShowHeldValue(int f) {
  HWND edit = FieldEdit(f);
  switch (kFieldRules[f].kind) {
    case KIND_SIZE: ShowSizeField(edit, HeldValue(f)); break;
    case KIND_GRID: ShowGridField(); break;
    case KIND_NUMBER: {
      if (edit == nullptr) return;
      char text[16];
      std::snprintf(text, sizeof text, "%3d", HeldValue(f));
      SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
      break;
    }
  }
}

void ShowTypedSize(int f, double typed) {
  HWND edit = FieldEdit(f);
  if (edit == nullptr) return;
  char text[32];
  std::snprintf(text, sizeof text, "%#1.2f", typed);
  SendMessage(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

bool OnlyBlanksFrom(const char* p) {
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') ++p;
  return *p == '\0';
}

// The whole text of the field as a number: false when it is empty, too long, or anything
// but one number with blanks around it.
bool ReadFieldNumber(int f, double* typed) {
  HWND edit = FieldEdit(f);
  if (edit == nullptr || GetWindowTextLength(edit) > kTypedFieldChars) return false;
  char text[kTypedFieldChars + 1];
  GetWindowText(edit, text, sizeof text);
  char* end = nullptr;
  if (kFieldRules[f].kind == KIND_NUMBER) {
    long v = std::strtol(text, &end, 10);
    if (end == text || !OnlyBlanksFrom(end)) return false;
    *typed = static_cast<double>(v);
    return true;
  }
  double v = std::strtod(text, &end);
  if (end == text || !OnlyBlanksFrom(end) || !std::isfinite(v)) return false;
  *typed = v;
  return true;
}

// The held value of a typed number: sizes from the current unit into 1/100 inch (1/1000 inch
// for the grid), truncated. A hair is added first so that a typed 0.29 gives 29, not the 28
// that its binary value times 100 truncates to. False when it lies outside the range.
bool HeldFromTyped(int f, double typed, int* held) {
  double v = typed;
  if (kFieldRules[f].kind != KIND_NUMBER) {
    if (gUnits == UNITS_METRIC) v /= 25.4;
    v *= kFieldRules[f].kind == KIND_GRID ? 1000.0 : 100.0;
    v = v >= 0 ? std::floor(v + 1e-6) : std::ceil(v - 1e-6);
  }
  if (!(v >= INT_MIN && v <= INT_MAX)) return false;
  long n = static_cast<long>(v);
  if (!InFieldRange(f, n)) return false;
  *held = static_cast<int>(n);
  return true;
}

bool MotifChosen() { return gMotifVariantLetter != 0; }
bool LetteringTextEmpty() { return gLetteringText[0] == '\0'; }

bool SpinAllowed(int f) {
  switch (f) {
    case VF_GRID_SIZE: return true;
    case VF_BOLDNESS: return InFieldRange(f, gBoldness);
    case VF_MOTIF_SIZE: return MotifChosen() || gLayoutTarget == LAYOUT_IMPORTED;
    case VF_MOTIF_WIDTH: return MotifChosen();
    default: return !LetteringTextEmpty();
  }
}

bool EditAllowed(int f) {
  switch (f) {
    case VF_GRID_SIZE:
    case VF_KERNING:
    case VF_DENSITY_PERCENT: return true;
    case VF_MOTIF_SIZE: return MotifChosen() || gLayoutTarget == LAYOUT_IMPORTED;
    case VF_MOTIF_WIDTH: return MotifChosen();
    default: return !LetteringTextEmpty();
  }
}

void FinishChange(HWND hwnd, int f) {
  switch (kFieldRules[f].layout) {
    case LAYOUT_TEXT_OF_FIELD: LayOutText(hwnd); break;
    case LAYOUT_MOTIF_OF_FIELD: LayOutMotif(hwnd); break;
    case LAYOUT_NONE_OF_FIELD: InvalidateRect(hwnd, nullptr, TRUE); break;
  }
}

bool ImportedMotifTarget() { return gLayoutTarget == LAYOUT_IMPORTED; }

void PressSpin(HWND hwnd, int f, bool up) {
  if (!SpinAllowed(f)) return;
  int next = HeldValue(f) + (up ? kFieldRules[f].step : -kFieldRules[f].step);
  if (f == VF_LETTER_SIZE && !up && next < gMinLetterSize) RaiseNumberedAlert(hwnd, ALERT_BELOW_MINIMUM_SIZE);
  if (f == VF_MOTIF_SIZE && ImportedMotifTarget()) {
    bool far = up ? next > 1.2 * gMotifBaseSize : next < 0.8 * gMotifBaseSize;
    if (far) RaiseNumberedAlert(hwnd, ALERT_SCALING_NOT_RECOMMENDED);
  }
  // A step out of the field's range is not taken; the field shows the value it keeps.
  if (InFieldRange(f, next) && !(f == VF_GRID_SIZE && next == 0)) SetHeldValue(f, next);
  ShowHeldValue(f);
  FinishChange(hwnd, f);
}

void TypeIntoField(HWND hwnd, int f) {
  if (!EditAllowed(f)) return;
  double typed = 0;
  int held = 0;
  if (!ReadFieldNumber(f, &typed) || !HeldFromTyped(f, typed, &held)) {
    MessageBeep(MB_OK);  // refused, as other refused input is: the field shows the value it keeps
    ShowHeldValue(f);
    return;
  }
  if (held == HeldValue(f)) return;
  if (f == VF_GRID_SIZE) gLayoutTarget = LAYOUT_TEXT;
  if (f == VF_LETTER_SIZE && held < gMinLetterSize) RaiseNumberedAlert(hwnd, ALERT_BELOW_MINIMUM_SIZE);
  if (f == VF_MOTIF_SIZE) {
    if (ImportedMotifTarget()) {
      if (held < 0.8 * gMotifBaseSize || held > 1.2 * gMotifBaseSize)
        RaiseNumberedAlert(hwnd, ALERT_SCALING_NOT_RECOMMENDED);
    } else if (held < gMotifBaseSize) {
      RaiseNumberedAlert(hwnd, ALERT_BELOW_MINIMUM_SIZE);
    }
  }
  SetHeldValue(f, held);
  if (kFieldRules[f].kind == KIND_SIZE) ShowTypedSize(f, typed);
  FinishChange(hwnd, f);
}

}  // namespace

void HandleValueFields(const PanelCommand& c) {
  int id = c.control;
  if (id >= CTL_VALUE_SPIN_FIRST && id <= CTL_VALUE_SPIN_LAST) {
    PressSpin(c.hwnd, (id - CTL_VALUE_SPIN_FIRST) / 2, (id - CTL_VALUE_SPIN_FIRST) % 2 == 0);
    return;
  }
  bool edit = id >= CTL_LETTER_SIZE_EDIT && id <= CTL_MOTIF_WIDTH_EDIT && (id - CTL_LETTER_SIZE_EDIT) % 2 == 0;
  if (edit && (c.code == EN_KILLFOCUS || c.code == EN_MAXTEXT)) TypeIntoField(c.hwnd, (id - CTL_LETTER_SIZE_EDIT) / 2);
}
