// The parameter dialogs' shared opening, clicks, fields and apply-to-end.
#include "tools/param_dialog_common.h"

#include <cstdio>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {
// Holds what a parameter dialog needs while it is open: the edited object in sObject and the
// button choices in globals. OpenParamDialog has to come first, as it picks the object and sets
// the starting choices; ParamDialogCommonClick changes them, the Read functions turn fields into
// usable values, and ApplyToLaterObjects copies words down the list. EndParamDialog forgets the
// object. RunLengthDialogMessage joins these steps into a whole procedure for dialogs with a
// single length field. There is one sObject, so one such dialog at a time.
uint32_t sObject = LIST_END;
constexpr int kTypedChars = 10;
}  // namespace

uint32_t ParamDialogObject() { return sObject; }

// The selected object counts only if its type is `type` or a nonzero `type2`. With OBJ_JUMP and
// OBJ_JUMP_TRIM a selected jump-trim is accepted, while a walk gives LIST_END, and the dialog then
// works on the defaults.
uint32_t OpenParamDialog(HWND dialog, const ParamDialogControls& c, uint16_t type, uint16_t type2) {
  gDlgApplyToEnd = 0;
  sObject = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  if (sObject != LIST_END) {
    const uint16_t t = RecType(gDesign, sObject);
    if (t != type && (type2 == 0 || t != type2)) sObject = LIST_END;
  }
  gDlgColourChange = sObject != LIST_END && RecUWord(gDesign, sObject, REC_COLOUR_CHANGE) == 1 ? 1 : 0;
  if (c.colourChange != 0) MarkButton(dialog, c.colourChange, gDlgColourChange != 0);
  if (c.showsCurve && c.curve != 0) {
    // The object's mode replaces the global one, so it also holds for what is made next; without
    // an object the buttons show the mode already set.
    if (sObject != LIST_END) gStitchParams.curveMode = RecUWord(gDesign, sObject, REC_CURVED) == 1 ? 1 : 0;
    MarkButton(dialog, c.curve, gStitchParams.curveMode == 1);
    MarkButton(dialog, c.straight, gStitchParams.curveMode != 1);
  }
  return sObject;
}

bool ParamDialogCommonClick(HWND dialog, const ParamDialogControls& c, int id) {
  // Dialogs without curve buttons leave those ids at 0, so an id of 0 would otherwise pass for a
  // click on them and change the curve mode.
  if (id == 0) return false;
  if (id == c.colourChange) {
    gDlgColourChange = gDlgColourChange != 0 ? 0 : 1;
    MarkButton(dialog, id, gDlgColourChange != 0);
    return true;
  }
  if (id == c.applyToEnd) {
    gDlgApplyToEnd = gDlgApplyToEnd != 0 ? 0 : 1;
    MarkButton(dialog, id, gDlgApplyToEnd != 0);
    return true;
  }
  if (id == c.curve || id == c.straight) {
    // Takes effect at the click, not at OK, and Cancel does not put the old mode back.
    gStitchParams.curveMode = id == c.curve ? 1 : 0;
    MarkButton(dialog, c.curve, id == c.curve);
    MarkButton(dialog, c.straight, id == c.straight);
    return true;
  }
  return false;
}

int ReadParamDensity(HWND dialog, int id, int replacement) {
  int v;
  // v has a value only after a successful read, so the read must stay first in the condition.
  return ReadNumberField(dialog, id, &v) && PositiveWord(v) ? v : replacement;
}

int ReadParamLength(HWND dialog, int id, double bias, int replacement) {
  int v;
  return ReadLengthField(dialog, id, kTypedChars, bias, &v) && PositiveWord(v) ? v : replacement;
}

// Values outside the range are replaced, not clamped: with 10 to 90 and a replacement of 50, 95
// gives 50, while 90 is accepted.
int ReadParamPercent(HWND dialog, int id, int low, int high, int replacement) {
  int v;
  return ReadNumberField(dialog, id, &v) && v >= low && v <= high ? v : replacement;
}

void ApplyToLaterObjects(uint32_t rec, uint16_t type, uint16_t type2, const LaterObjectWords& words) {
  if (rec == LIST_END || gFreeOffset == 0) return;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  // Starts after rec, whose own words the caller writes; objects before it stay as they are. The
  // step limit ends the walk even if the links run in a circle.
  for (uint32_t r = ListNext(gDesign, gDesignSize, rec); r != LIST_END && steps++ < limit;
       r = ListNext(gDesign, gDesignSize, r)) {
    const uint16_t t = RecType(gDesign, r);
    if (t != type && (type2 == 0 || t != type2)) continue;
    for (int i = 0; i < words.count; ++i) SetRecWord(gDesign, r, words.field[i], words.value[i]);
    if (words.underlayBits) {
      // Only the two underlay bits are exchanged; the object's other flags survive.
      const uint16_t others = RecFlags(gDesign, r) & ~(OBJF_UNDERLAY | OBJF_UNDERLAY_ALT);
      SetRecWord(gDesign, r, REC_FLAGS, others | words.underlay);
    }
  }
}

// The two options exclude each other: gDlgFeather holds one bit or 0, so clicking the active
// option clears it and clicking the other replaces it.
void ClickFeatherOption(HWND dialog, uint16_t bit, int featherTo, int featherBoth) {
  gDlgFeather = gDlgFeather == bit ? 0 : bit;
  MarkButton(dialog, featherTo, gDlgFeather == OBJF_FEATHER_TO);
  MarkButton(dialog, featherBoth, gDlgFeather == OBJF_FEATHER_BOTH);
}

void EndParamDialog(HWND dialog, int result) {
  sObject = LIST_END;
  EndDialog(dialog, result);
}

// fields.replacement is read in every case and must point to a value, while defaultLength may be
// null; the typed length is then dropped when no object is selected.
static void OkLengthDialog(HWND dialog, const LengthDialogFields& fields) {
  const uint32_t rec = ParamDialogObject();
  const int length = ReadParamLength(dialog, fields.lengthId, 0.0, *fields.replacement);
  if (rec == LIST_END) {
    if (fields.defaultLength != nullptr) *fields.defaultLength = static_cast<uint16_t>(length);
    EndParamDialog(dialog, 1);
    return;
  }
  MarkDesignModified();
  SetRecWord(gDesign, rec, REC_STITCH_LENGTH, length);
  SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
  if (fields.writesCurve) SetRecWord(gDesign, rec, REC_CURVED, gStitchParams.curveMode);
  if (gDlgApplyToEnd == 1) {
    // Only the length goes to later objects; colour change and curve stay with the selected one.
    LaterObjectWords words{{REC_STITCH_LENGTH}, {length}, 1, false, 0};
    ApplyToLaterObjects(rec, fields.type, fields.type2, words);
  }
  EndParamDialog(dialog, 1);
}

INT_PTR RunLengthDialogMessage(HWND dialog, UINT message, WPARAM wParam, const LengthDialogFields& fields) {
  switch (message) {
    case WM_INITDIALOG: {
      const uint32_t rec = OpenParamDialog(dialog, fields.controls, fields.type, fields.type2);
      // The object's length comes first, then the default, then the fixed number: the lace dialog
      // passes no default, so without a lace object it shows 250.
      const int shown = rec != LIST_END              ? RecWord(gDesign, rec, REC_STITCH_LENGTH)
                        : fields.defaultLength != nullptr ? *fields.defaultLength
                                                        : fields.shownDefault;
      ShowLengthField(dialog, fields.lengthId, shown);
      return TRUE;
    }
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      if (ParamDialogCommonClick(dialog, fields.controls, id)) return TRUE;
      if (id == fields.okId) {
        OkLengthDialog(dialog, fields);
        return TRUE;
      }
      if (id == fields.cancelId) {
        EndParamDialog(dialog, 0);
        return TRUE;
      }
      return FALSE;
    }
    default: return FALSE;
  }
}
