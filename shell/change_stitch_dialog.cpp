// The conversion dialog: its radios by type, the table of allowed conversions and the
// conversion of a range with the new type's parameters.
#include "shell/change_stitch_dialog.h"

#include <algorithm>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/edit_dialog_ids.h"

namespace {

// Converts the objects of one type within the selected range to another type. OnInit stores the
// first selected object's type twice: in gAlertNumber, as the type to look for, and in the
// gNewObject template, whose type word then follows the accepted "To" radios. On OK, ConvertRange
// walks the object list from gSelectionFirst and passes each match to ConvertObjectType, so both
// stores must stay untouched while the dialog is open.
struct TypeRadio {
  uint16_t type;
  int from, to;
};
// OBJ_LIQUID_FILL has no row, so a liquid fill checks no "From" radio, though StitchTypeMayBecome
// still lets it become satin or radial.
constexpr TypeRadio kRadios[] = {
    {OBJ_WALK, IDC_FROM_WALK, IDC_TO_WALK},
    {OBJ_SATIN, IDC_FROM_SATIN, IDC_TO_SATIN},
    {OBJ_STIEL, IDC_FROM_STIEL, IDC_TO_STIEL},
    {OBJ_FILL, IDC_FROM_FILL, IDC_TO_FILL},
    {OBJ_COMPLEX_FILL, IDC_FROM_COMPLEX_FILL, IDC_TO_COMPLEX_FILL},
    {OBJ_RADIAL, IDC_FROM_RADIAL, IDC_TO_RADIAL},
    {OBJ_BEAN, IDC_FROM_BEAN, IDC_TO_BEAN},
    {OBJ_JUMP, IDC_FROM_JUMP, IDC_TO_JUMP},
    {OBJ_JUMP_TRIM, IDC_FROM_JUMP_TRIM, IDC_TO_JUMP_TRIM},
    {OBJ_LACE, IDC_FROM_LACE, IDC_TO_LACE},
};

bool OneOf(uint16_t t, std::initializer_list<uint16_t> set) { return std::find(set.begin(), set.end(), t) != set.end(); }

// Sets every radio of one group explicitly, so a "To" radio whose type was refused is never
// checked from here.
void CheckOnly(HWND dialog, int checked, bool fromGroup) {
  for (const TypeRadio& r : kRadios) {
    const int id = fromGroup ? r.from : r.to;
    CheckDlgButton(dialog, id, id == checked ? BST_CHECKED : BST_UNCHECKED);
  }
}

// Until a "To" radio is accepted this is still the starting type, and OK then rewrites the
// matching objects with their own type's parameters.
uint16_t ChosenType() { return RecUWord(gNewObject, 0, REC_TYPE); }

void OnInit(HWND dialog) {
  // Without a selection the type is 0, and ConvertRange later returns before it touches any
  // object.
  const uint32_t rec = gSelectionFirst >= 1 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  const uint16_t type = rec == LIST_END ? 0 : RecType(gDesign, rec);
  SetRecWord(gNewObject, 0, REC_TYPE, type);
  gAlertNumber = static_cast<int16_t>(type);
  for (const TypeRadio& r : kRadios)
    if (r.type == type) CheckOnly(dialog, r.from, true);
}

void OnToRadio(HWND dialog, const TypeRadio& r) {
  // The test runs against the current choice, not the starting type. From a fill, walk is
  // accepted; complex fill is then refused, because a walk may not become one.
  if (!StitchTypeMayBecome(ChosenType(), r.type)) return;
  SetRecWord(gNewObject, 0, REC_TYPE, r.type);
  // Kept in the template because ConvertObjectType reads the lace pattern from there.
  if (r.type == OBJ_LACE) SetRecWord(gNewObject, 0, REC_PATTERN, gLacePattern);
  CheckOnly(dialog, r.to, false);
}

// Every object of the starting type from gSelectionFirst up to gSelectionLast.
void ConvertRange() {
  MarkDesignModified();
  if (gSelectionFirst < 1 || gSelectionFirst > gSelectionLast) return;
  // OnInit narrowed the type to a signed 16-bit value; the cast back restores it for the
  // comparison with RecType.
  const uint16_t from = static_cast<uint16_t>(gAlertNumber), to = ChosenType();
  uint32_t rec = FindObjectByNumber(gSelectionFirst);
  // Bounds the walk, so a chain of links that loops back on itself still ends.
  const uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; ++steps) {
    // Relies on numbers rising along the list: the first one past the range ends the work, and
    // gSelectionLast is kept.
    if (RecNumber(gDesign, rec) > gSelectionLast) return;
    if (RecType(gDesign, rec) == from) ConvertObjectType(rec, to);
    rec = ListNext(gDesign, gDesignSize, rec);
  }
  gSelectionLast = 0;  // the range ran to the end of the list
}

}  // namespace

// Walk, bean, jump, jump trim, stiel and lace convert freely among themselves; satin and radial
// swap, as do fill and complex fill. Two routes are one-way: fill to walk, and liquid fill to
// satin or radial. No type is listed as its own source.
bool StitchTypeMayBecome(uint16_t from, uint16_t to) {
  switch (to) {
    case OBJ_WALK: return OneOf(from, {OBJ_BEAN, OBJ_JUMP, OBJ_JUMP_TRIM, OBJ_STIEL, OBJ_FILL, OBJ_LACE});
    case OBJ_SATIN: return OneOf(from, {OBJ_RADIAL, OBJ_LIQUID_FILL});
    case OBJ_STIEL: return OneOf(from, {OBJ_WALK, OBJ_BEAN, OBJ_JUMP, OBJ_JUMP_TRIM, OBJ_LACE});
    case OBJ_FILL: return from == OBJ_COMPLEX_FILL;
    case OBJ_COMPLEX_FILL: return from == OBJ_FILL;
    case OBJ_RADIAL: return OneOf(from, {OBJ_SATIN, OBJ_LIQUID_FILL});
    case OBJ_BEAN: return OneOf(from, {OBJ_STIEL, OBJ_WALK, OBJ_JUMP, OBJ_JUMP_TRIM, OBJ_LACE});
    case OBJ_JUMP: return OneOf(from, {OBJ_BEAN, OBJ_STIEL, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_LACE});
    case OBJ_JUMP_TRIM: return OneOf(from, {OBJ_JUMP, OBJ_BEAN, OBJ_STIEL, OBJ_WALK, OBJ_LACE});
    case OBJ_LACE: return OneOf(from, {OBJ_BEAN, OBJ_JUMP, OBJ_JUMP_TRIM, OBJ_STIEL, OBJ_WALK});
    default: return false;
  }
}

// Rewrites only the type and parameter words and leaves the points alone. Types without a case,
// such as fill and jump trim, get the new type and keep the other words they had.
void ConvertObjectType(uint32_t rec, uint16_t type) {
  const StitchParams& p = gStitchParams;
  SetRecWord(gDesign, rec, REC_TYPE, type);
  switch (type) {
    case OBJ_SATIN: SetRecWord(gDesign, rec, REC_DENSITY, std::max<int>(p.satinDensity, 10)); break;
    case OBJ_LACE:
      SetRecWord(gDesign, rec, REC_PATTERN, RecUWord(gNewObject, 0, REC_PATTERN));
      SetRecWord(gDesign, rec, REC_STITCH_LENGTH, 250);
      break;
    // Out-of-range settings are pulled to the nearest limit rather than refused: a walk length of
    // 600 is stored as 480, and 10 as 25.
    case OBJ_WALK: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, std::clamp<int>(p.walkLength, 25, 480)); break;
    case OBJ_STIEL:
      SetRecWord(gDesign, rec, REC_DENSITY, std::max<int>(p.columnDensity, 10));
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, std::clamp<int>(p.columnWidth, 30, 470));
      break;
    case OBJ_BEAN: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, std::clamp<int>(p.beanLength, 100, 470)); break;
    case OBJ_JUMP: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, std::clamp<int>(p.jumpLength, 100, 185)); break;
    case OBJ_COMPLEX_FILL:
      SetRecWord(gDesign, rec, REC_PARAM38, 100);
      SetRecWord(gDesign, rec, REC_PARAM40, 5);
      break;
    case OBJ_RADIAL:
      SetRecWord(gDesign, rec, REC_FILL_ANGLE, p.fillAngle);
      SetRecWord(gDesign, rec, REC_STITCH_LENGTH, p.fillStitchLength);
      SetRecWord(gDesign, rec, REC_PATTERN, p.fillPattern);
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, 1);
      SetRecWord(gDesign, rec, REC_DENSITY, DesignIsMetric() ? 36 : 72);
      break;
    default: break;
  }
}

INT_PTR ChangeStitchDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_INITDIALOG) {
    OnInit(dialog);
    return TRUE;
  }
  if (message != WM_COMMAND) return FALSE;
  const int id = LOWORD(wParam);
  if (id == IDOK) {
    ConvertRange();
    EndDialog(dialog, 1);
    return TRUE;
  }
  if (id == IDCANCEL) {
    EndDialog(dialog, 0);
    return TRUE;
  }
  for (const TypeRadio& r : kRadios)
    if (id == r.to) OnToRadio(dialog, r);
  return TRUE;
}
