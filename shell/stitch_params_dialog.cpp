// The stitch-parameters dialog: opening from the parameters or the selected object, the
// fill-direction radios, the option checks, the unit switches and OK with its bounds and
// apply-to-end.
#include "shell/stitch_params_dialog.h"

#include <cmath>
#include <cstdio>

#include "design/design_file.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"
#include "tools/param_fields.h"
#include "tools/tools_globals.h"

namespace {

// ReadFloat adds one to this for the terminator of its own buffer, while ReadLength passes it on
// as the limit for ReadLengthField.
constexpr int kTypedChars = 9;  // length fields are read up to this many characters

// What the dialog keeps while it is open.
struct ParamsDialogState {
  // The half turn that the direction radios work from. A top/bottom or right/left click sets it, a
  // slant or plain horizontal/vertical click reads it, and Open starts it at 0.
  int fillBase;       // 0 or 180
  // Held apart from the other options because it has no global of its own; WriteSelectedRecord ORs
  // it into the record's flags.
  uint16_t bit4;      // the OBJF_NO_END_PAIR choice: 0 or 4
  // An offset into gDesign. Open looks it up afresh, and each way of closing puts it back to
  // LIST_END so that no stale offset outlives the dialog.
  uint32_t record;    // the selected record, or LIST_END
};
// One static state is enough because the dialog is modal: a second one cannot open from the same
// owner while the first runs.
ParamsDialogState sState{0, 0, LIST_END};

// Entry i belongs to the radio IDC_PARAMS_FORMAT_FIRST + i, so the order here must match the
// control ids. ShowChecks and Command both index by that difference.
const uint16_t kFormatCodes[8] = {FMT_DST, FMT_DAT, FMT_DST_ALT, FMT_DAT_ALT, FMT_EXP, 1, 2, 8};

bool Selected() { return sState.record != LIST_END; }
// Callers may ask without a selection. The 0 returned then keeps RecType from being called with
// LIST_END as an offset.
uint16_t SelectedType() { return Selected() ? RecType(gDesign, sState.record) : 0; }
bool IsFillKind(uint16_t t) { return t == OBJ_FILL || t == OBJ_RADIAL || t == OBJ_COMPLEX_FILL; }
// Needs a selection, since it does not test for one. ShowValues calls it after a type match or
// inside its Selected() branch.
int RecordWord(RecordField f) { return RecWord(gDesign, sState.record, f); }

// The radio pairs of the fill direction: each pair shows one of its two, or neither.
void MarkPair(HWND dialog, int marked, int partner) {
  MarkButton(dialog, marked, true);
  MarkButton(dialog, partner, false);
}
// Takes the lower id of the pair, because the partner is assumed to be the next id.
void ClearPair(HWND dialog, int a) {
  MarkButton(dialog, a, false);
  MarkButton(dialog, a + 1, false);
}
// The direction radios are numbered in pairs from IDC_PARAMS_TOP_BOTTOM. An even distance from it
// means the partner is the next id, an odd one the id before: distance 3 gives distance 2.
// Renumbering the controls breaks this and ClearPair.
int PartnerOf(int id) { return (id - IDC_PARAMS_TOP_BOTTOM) % 2 == 0 ? id + 1 : id - 1; }
void Mark(HWND dialog, int id) { MarkPair(dialog, id, PartnerOf(id)); }

// The remainder of a negative number is negative in C++, hence the second step: -45 stays -45
// after the first remainder, becomes 315 with the added turn, and the last remainder keeps 315.
// 405 becomes 45.
int NormalisedAngle(int f) { return ((f % 360) + 360) % 360; }

// Marks the direction radios for angle f and shows the slant folded into 0..90.
void ShowFillDirection(HWND dialog, int f) {
  // The two marks that follow are a first guess from the half turn; the branches below then
  // correct or clear pairs, so they must come later. For 135 the guess is right-left and
  // top-bottom, and the slant branch changes right-left to left-right and marks slant left.
  f = NormalisedAngle(f);
  Mark(dialog, f < 180 ? IDC_PARAMS_RIGHT_LEFT : IDC_PARAMS_LEFT_RIGHT);
  Mark(dialog, f < 180 ? IDC_PARAMS_TOP_BOTTOM : IDC_PARAMS_BOTTOM_TOP);
  // Straight angles keep just one of the two guessed pairs. At 0 right-left stays marked beside
  // vertical, at 180 left-right does, and the top/bottom pair goes blank.
  if (f == 0 || f == 180) {
    Mark(dialog, IDC_PARAMS_VERTICAL);
    ClearPair(dialog, IDC_PARAMS_TOP_BOTTOM);
    ClearPair(dialog, IDC_PARAMS_SLANT_LEFT);
  } else if (f == 90 || f == 270) {
    // The mirror case: at 90 top-bottom stays marked beside horizontal, at 270 bottom-top does,
    // and the right/left pair goes blank.
    Mark(dialog, IDC_PARAMS_HORIZONTAL);
    ClearPair(dialog, IDC_PARAMS_RIGHT_LEFT);
    ClearPair(dialog, IDC_PARAMS_SLANT_LEFT);
  } else {
    if (f < 90) {
      Mark(dialog, IDC_PARAMS_RIGHT_LEFT), Mark(dialog, IDC_PARAMS_SLANT_RIGHT);
    } else if (f > 180 && f < 270) {
      Mark(dialog, IDC_PARAMS_LEFT_RIGHT), Mark(dialog, IDC_PARAMS_SLANT_RIGHT);
    } else if (f < 180) {
      Mark(dialog, IDC_PARAMS_LEFT_RIGHT), Mark(dialog, IDC_PARAMS_SLANT_LEFT);
    } else {
      // Reached for angles above 270. At 300 top-bottom replaces the guessed bottom-top, and the
      // right/left pair is cleared rather than corrected.
      Mark(dialog, IDC_PARAMS_TOP_BOTTOM), Mark(dialog, IDC_PARAMS_SLANT_LEFT);
      ClearPair(dialog, IDC_PARAMS_RIGHT_LEFT);
    }
    ClearPair(dialog, IDC_PARAMS_HORIZONTAL);
  }
  // Showing an angle also puts it in force, so opening the dialog on a record carries that
  // record's angle into the parameters before OK.
  gStitchParams.fillAngle = static_cast<int16_t>(f);
  // The half turn comes off first, then obtuse angles are mirrored: 225 shows 45, while 300
  // becomes 120 and shows 60. The radios tell the angles sharing a slant apart.
  int shown = f > 180 ? f - 180 : f;
  if (shown >= 91 && shown <= 179) shown = 180 - shown;
  ShowNumberField(dialog, IDC_PARAMS_SLANT, shown);
}

// Marks are drawn from the stored words, so these must be loaded first; Open calls
// LoadSelectedRecord before this.
void ShowChecks(HWND dialog) {
  MarkButton(dialog, IDC_PARAMS_UNDERLAY, gDlgUnderlayment != 0);
  MarkButton(dialog, IDC_PARAMS_APPLY_TO_END, gDlgApplyToEnd != 0);
  MarkButton(dialog, IDC_PARAMS_CURVE, gStitchParams.curveMode == 1);
  // Any mode other than 1 counts as straight, which keeps exactly one of the two radios marked.
  MarkButton(dialog, IDC_PARAMS_STRAIGHT, gStitchParams.curveMode != 1);
  MarkButton(dialog, IDC_PARAMS_TRACE_OFFSET, gTraceOffset != 0);
  MarkButton(dialog, IDC_PARAMS_DEFAULT_FLAG, gStitchParams.flags != 0);
  MarkButton(dialog, IDC_PARAMS_NO_END_PAIR, sState.bit4 != 0);
  MarkButton(dialog, IDC_PARAMS_EXTENDED_SATIN, gDlgExtendedSatin != 0);
  MarkButton(dialog, IDC_PARAMS_COLOUR_CHANGE, gDlgColourChange != 0);
  MarkButton(dialog, IDC_PARAMS_FEATHER_TO, gDlgFeather == OBJF_FEATHER_TO);
  MarkButton(dialog, IDC_PARAMS_FEATHER_BOTH, gDlgFeather == OBJF_FEATHER_BOTH);
  MarkButton(dialog, IDC_PARAMS_TIE_IN, gTieIn != 0);
  MarkButton(dialog, IDC_PARAMS_INCH, gUnits == UNITS_INCH);
  MarkButton(dialog, IDC_PARAMS_METRIC, gUnits == UNITS_METRIC);
  for (int i = 0; i < 8; ++i) MarkButton(dialog, IDC_PARAMS_FORMAT_FIRST + i, gOutputFormat == kFormatCodes[i]);
}

// Every edit from the parameters in force, or from the selected record where it has them.
void ShowValues(HWND dialog) {
  // Also used by a refused OK, where it overwrites the typed text with the values in force and
  // leaves the checks and radios alone.
  const StitchParams& p = gStitchParams;
  const uint16_t t = SelectedType();
  ShowNumberField(dialog, IDC_PARAMS_SATIN_DENSITY, t == OBJ_SATIN ? RecordWord(REC_DENSITY) : p.satinDensity);
  ShowNumberField(dialog, IDC_PARAMS_COLUMN_DENSITY, t == OBJ_STIEL ? RecordWord(REC_DENSITY) : p.columnDensity);
  // A selected radial shows its one density word both here and in the radial field below, as
  // IsFillKind includes radials.
  ShowNumberField(dialog, IDC_PARAMS_FILL_DENSITY, IsFillKind(t) ? RecordWord(REC_DENSITY) : p.fillDensity);
  ShowNumberField(dialog, IDC_PARAMS_RADIAL_DENSITY, t == OBJ_RADIAL ? RecordWord(REC_DENSITY) : p.radialDensity);
  if (Selected()) {
    ShowNumberField(dialog, IDC_PARAMS_UNDERLAY_DENSITY, RecordWord(REC_UNDERLAY_DENSITY));
    // A record has a single stitch length, so walk, bean and jump show the same number. Needed
    // decides which of the three OK must be able to use for the record's type.
    for (int id : {IDC_PARAMS_WALK_LENGTH, IDC_PARAMS_BEAN_LENGTH, IDC_PARAMS_JUMP_LENGTH})
      ShowLengthField(dialog, id, RecordWord(REC_STITCH_LENGTH));
    ShowLengthField(dialog, IDC_PARAMS_COLUMN_WIDTH, RecordWord(REC_COLUMN_WIDTH));
  } else {
    ShowNumberField(dialog, IDC_PARAMS_UNDERLAY_DENSITY, p.underlayDensity);
    ShowLengthField(dialog, IDC_PARAMS_WALK_LENGTH, p.walkLength);
    ShowLengthField(dialog, IDC_PARAMS_BEAN_LENGTH, p.beanLength);
    ShowLengthField(dialog, IDC_PARAMS_JUMP_LENGTH, p.jumpLength);
    ShowLengthField(dialog, IDC_PARAMS_COLUMN_WIDTH, p.columnWidth);
  }
  ShowLengthField(dialog, IDC_PARAMS_OUTLINE_THINNING, gOutlineThinning);
  char text[32];
  std::snprintf(text, sizeof text, "%#3.3f ", static_cast<double>(gFillOffset));
  SetDlgItemText(dialog, IDC_PARAMS_FILL_OFFSET, text);
  // The grid is kept in thousandths: 500 shows as 0.500, and ReadTyped multiplies by 1000 on the
  // way back.
  std::snprintf(text, sizeof text, "%#3.3f ", gView.gridSize / 1000.0);
  SetDlgItemText(dialog, IDC_PARAMS_GRID, text);
  ShowNumberField(dialog, IDC_PARAMS_FEATHER_INSIDE, gFeatherInside);
  ShowNumberField(dialog, IDC_PARAMS_FEATHER_OUTSIDE, gFeatherOutside);
  ShowNumberField(dialog, IDC_PARAMS_GRADIENT_START, gFillGradientStart);
  ShowNumberField(dialog, IDC_PARAMS_GRADIENT, gFillGradient);
}

// Fills, radials and complex fills of an older encoding are rewritten as they open.
void RewriteOlderFillEncoding(uint32_t rec) {
  // Runs before ShowValues, so the density and pattern words the dialog goes on to use are the
  // rewritten ones. The stitch length is read once and steers the pattern tests, but the record's
  // own length word is not changed here.
  const int length = RecWord(gDesign, rec, REC_STITCH_LENGTH);
  int pattern = RecUWord(gDesign, rec, REC_PATTERN);
  // A record with length 180 and pattern 60 gets PAT_FURROW, while pattern 50 is left as it is
  // because the test is strict. The two tests for length 125 cannot also apply to such a record.
  if (length == 180 && pattern > 50) pattern = PAT_FURROW;
  if (length == 125 && pattern == 50) pattern = PAT_TIGHT;
  if (length == 125 && pattern == 87) pattern = PAT_SMOOTH;
  SetRecWord(gDesign, rec, REC_PATTERN, pattern);
  // The cap goes to the parameters alone: a record length of 450 sets the parameter to 400, and a
  // length of 400 or less leaves the parameter untouched.
  if (length > 400) gStitchParams.fillStitchLength = 400;
  if (pattern < 50) gStitchParams.fillPattern = static_cast<uint16_t>(pattern);
  // A column width of 1 marks a fill as already in the present form; WriteSelectedRecord stores it
  // for the three fill kinds. Without that mark the density would go back to 144 at each opening
  // and a typed density would be lost.
  if (RecWord(gDesign, rec, REC_COLUMN_WIDTH) != 1) {
    SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, 1);
    SetRecWord(gDesign, rec, REC_DENSITY, 144);
  }
}

// The options and values of the selected record; the fill angle it gives the radios.
int LoadSelectedRecord() {
  // Needs a selection. It spreads the record over the shared option words, which ShowChecks, the
  // click handlers and WriteSelectedRecord then work on.
  const uint32_t rec = sState.record;
  const uint16_t t = RecType(gDesign, rec), flags = RecFlags(gDesign, rec);
  gStitchParams.curveMode = RecUWord(gDesign, rec, REC_CURVED) == 1 ? 1 : 0;
  gDlgColourChange = RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1 ? 1 : 0;
  sState.bit4 = flags & OBJF_NO_END_PAIR;
  gDlgExtendedSatin = flags & OBJF_EXTENDED_SATIN;
  // Reduces the two underlay bits to one. When both are set OBJF_UNDERLAY wins, and the
  // alternative bit is kept if it stands alone, so an OK without a click writes it back.
  gDlgUnderlayment = (flags & OBJF_UNDERLAY) ? OBJF_UNDERLAY : (flags & OBJF_UNDERLAY_ALT);
  // The same reduction for the feather bits, with OBJF_FEATHER_TO first. ClickFeather relies on
  // the word holding at most one of them.
  gDlgFeather = (flags & OBJF_FEATHER_TO) ? OBJF_FEATHER_TO : (flags & OBJF_FEATHER_BOTH);
  // The meaning of these two words depends on the type: a gradient in a complex fill, feather
  // percentages in a radial. The type test must therefore come before reading them.
  if (t == OBJ_COMPLEX_FILL) {
    gFillGradientStart = RecUWord(gDesign, rec, REC_PARAM38);
    gFillGradient = RecUWord(gDesign, rec, REC_PARAM40);
  }
  if (IsFillKind(t)) RewriteOlderFillEncoding(rec);
  if (gDlgFeather != 0 && t == OBJ_SATIN) {
    gFeatherInside = RecUWord(gDesign, rec, REC_PARAM32);
    gFeatherOutside = RecUWord(gDesign, rec, REC_PARAM34);
  } else if (gDlgFeather != 0 && t == OBJ_RADIAL) {
    // A radial keeps its feather here and not in REC_PARAM32 and REC_PARAM34, where
    // WriteSelectedRecord stores its pattern values.
    gFeatherInside = RecUWord(gDesign, rec, REC_PARAM38);
    gFeatherOutside = RecUWord(gDesign, rec, REC_PARAM40);
  }
  // May be any word value; ShowFillDirection brings it into 0..359.
  return RecWord(gDesign, rec, REC_FILL_ANGLE);
}

// The order matters: the record is looked up and loaded into the option words, feather limits are
// applied, and then the controls are filled from the result.
void Open(HWND dialog) {
  gMagnifierDone = gMagnifierDone2 = 0;
  gDlgApplyToEnd = 0;
  // A number the list does not hold is no selection.
  sState.record = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  // The angle in force serves when nothing is selected; a selected record replaces it.
  int angle = gStitchParams.fillAngle;
  if (Selected()) {
    angle = LoadSelectedRecord();
  } else {
    sState.bit4 = 0;
  }
  // The limits apply to record values and leftover values alike, and come before ShowValues so
  // that the edits show the limited numbers: an inside of 4 shows 10, an outside of 300 shows 220.
  if (gDlgFeather == OBJF_FEATHER_BOTH || gDlgFeather == OBJF_FEATHER_TO) {
    if (gFeatherInside < 10) gFeatherInside = 10;
    if (gFeatherOutside > 220) gFeatherOutside = 220;
  }
  ShowValues(dialog);
  ShowChecks(dialog);
  // StoreParameters takes none of these six options, so they show unmarked without a selection.
  // This must follow ShowChecks, which marks them from their words.
  if (!Selected()) {
    for (int id : {IDC_PARAMS_UNDERLAY, IDC_PARAMS_NO_END_PAIR, IDC_PARAMS_EXTENDED_SATIN, IDC_PARAMS_COLOUR_CHANGE,
                   IDC_PARAMS_FEATHER_TO, IDC_PARAMS_FEATHER_BOTH})
      MarkButton(dialog, id, false);
  }
  ShowFillDirection(dialog, angle);
  sState.fillBase = 0;
  // From here on the flag tells whether the underlay check was clicked in this opening. ApplyToEnd
  // leaves the underlay flags of the records alone unless it was.
  gDlgOptionToggled = 0;
}

// The slant typed in 1044: 0 when it does not read, lies above 90 or below 0.
int TypedSlant(HWND dialog) {
  int a;
  if (!ReadNumberField(dialog, IDC_PARAMS_SLANT, &a) || a > 90 || a < 0) return 0;
  return a;
}

// The sums in ClickDirection can reach a full turn: base 180 with slant left 0 gives 360, stored
// as 0.
void SetFillAngle(int a) { gStitchParams.fillAngle = static_cast<int16_t>(NormalisedAngle(a)); }

// Writes the angle at once from the base and, for slants, the typed number. The slant clicks leave
// the base alone, so clicking twice gives the same angle instead of adding up.
void ClickDirection(HWND dialog, int id) {
  const int b = sState.fillBase;
  switch (id) {
    case IDC_PARAMS_TOP_BOTTOM:
    case IDC_PARAMS_BOTTOM_TOP:
    case IDC_PARAMS_HORIZONTAL: {
      // Bottom-top makes the base 180 and the angle 270. A click on horizontal keeps the base
      // chosen earlier, so it gives 90 or 270.
      if (id != IDC_PARAMS_HORIZONTAL) sState.fillBase = id == IDC_PARAMS_TOP_BOTTOM ? 0 : 180;
      SetFillAngle(sState.fillBase + 90);
      Mark(dialog, id == IDC_PARAMS_HORIZONTAL ? IDC_PARAMS_TOP_BOTTOM : id);
      Mark(dialog, IDC_PARAMS_HORIZONTAL);
      ClearPair(dialog, IDC_PARAMS_RIGHT_LEFT);
      ClearPair(dialog, IDC_PARAMS_SLANT_LEFT);
      break;
    }
    case IDC_PARAMS_RIGHT_LEFT:
    case IDC_PARAMS_LEFT_RIGHT:
    case IDC_PARAMS_VERTICAL: {
      // The same rule without the quarter turn: right-left gives 0, left-right gives 180, and
      // vertical takes whichever base is in force.
      if (id != IDC_PARAMS_VERTICAL) sState.fillBase = id == IDC_PARAMS_RIGHT_LEFT ? 0 : 180;
      SetFillAngle(sState.fillBase);
      Mark(dialog, id == IDC_PARAMS_VERTICAL ? IDC_PARAMS_RIGHT_LEFT : id);
      Mark(dialog, IDC_PARAMS_VERTICAL);
      ClearPair(dialog, IDC_PARAMS_TOP_BOTTOM);
      ClearPair(dialog, IDC_PARAMS_SLANT_LEFT);
      break;
    }
    case IDC_PARAMS_SLANT_LEFT:
    case IDC_PARAMS_SLANT_RIGHT: {
      // The slant edit is read at this click and not by OK, so a number typed afterwards needs
      // another click on a slant radio to count.
      const int a = TypedSlant(dialog);
      // Left mirrors right within the half turn. With slant 30, base 0 gives 150 for left and 30
      // for right; base 180 gives 330 and 210. ShowFillDirection folds all four back to 30.
      SetFillAngle(id == IDC_PARAMS_SLANT_LEFT ? b - a + 180 : b + a);
      Mark(dialog, id);
      ClearPair(dialog, IDC_PARAMS_HORIZONTAL);
      break;
    }
    default: break;
  }
}

// Works through a pointer to the option's own word, so the change is in force at the click and
// does not wait for OK. The caller supplies the value meaning on, such as a flag bit that is later
// ORed into a record.
void Toggle(HWND dialog, int id, uint16_t* word, uint16_t on) {
  *word = *word != 0 ? 0 : on;
  MarkButton(dialog, id, *word != 0);
}

// The two feather kinds exclude each other. While one is on, a click on the other changes nothing,
// and the user must first switch off the one that is set.
void ClickFeather(HWND dialog, uint16_t bit) {
  if (gDlgFeather == 0) {
    gDlgFeather = bit;
  } else if (gDlgFeather == bit) {
    gDlgFeather = 0;
  }
  // Both buttons are redrawn from the word, so a click that was ignored leaves no mark behind.
  MarkButton(dialog, IDC_PARAMS_FEATHER_TO, gDlgFeather == OBJF_FEATHER_TO);
  MarkButton(dialog, IDC_PARAMS_FEATHER_BOTH, gDlgFeather == OBJF_FEATHER_BOTH);
}

// The edits as read on OK.
struct ParamsTyped {
  // Plain ints, wider than the words they end up in, so a value that is too large can be seen and
  // refused before the casts cut it down.
  int satin, column, radial, fill, underlay;
  int featherInside, featherOutside, gradientStart, gradient;
  // The grid is in thousandths here, already multiplied by ReadTyped.
  int columnWidth, bean, walk, jump, thinning, grid;
  float fillOffset;
};

// Whether a density or length field is used by OK: every one without a selection, else
// those written into a record of the selected object's type.
bool Needed(int id) {
  // Keep this in step with the switch in WriteSelectedRecord: a field named here is refused when
  // its value is unusable, while one left out passes Acceptable unchecked.
  if (!Selected()) return true;
  switch (SelectedType()) {
    case OBJ_SATIN: return id == IDC_PARAMS_SATIN_DENSITY || id == IDC_PARAMS_UNDERLAY_DENSITY;
    case OBJ_WALK:
    case OBJ_LACE: return id == IDC_PARAMS_WALK_LENGTH;
    case OBJ_STIEL: return id == IDC_PARAMS_COLUMN_DENSITY || id == IDC_PARAMS_COLUMN_WIDTH;
    case OBJ_BEAN: return id == IDC_PARAMS_BEAN_LENGTH;
    case OBJ_JUMP:
    case OBJ_JUMP_TRIM: return id == IDC_PARAMS_JUMP_LENGTH;
    case OBJ_FILL:
    case OBJ_COMPLEX_FILL: return id == IDC_PARAMS_FILL_DENSITY;
    case OBJ_RADIAL: return id == IDC_PARAMS_RADIAL_DENSITY;
    default: return false;
  }
}

// A field in use must hold a value a record word can take: positive for the densities and
// lengths, at least 0 for the others. A field not in use counts as 0 when it does not read.
bool Acceptable(int id, bool read, bool positive, int v) {
  // The underlay density also counts as used once the underlay check was clicked, because
  // ApplyToEnd then writes it to records of any type. Other fields not in use pass with whatever
  // number they hold, even one out of range.
  if (!Needed(id) && !(id == IDC_PARAMS_UNDERLAY_DENSITY && gDlgOptionToggled == 1)) return true;
  return read && (positive ? PositiveWord(v) : (v >= 0 && v <= PARAM_WORD_MAX));
}

bool ReadInt(HWND dialog, int id, const char* name, bool positive, int* out) {
  const bool read = ReadNumberField(dialog, id, out);
  // Gives the member a defined value when the text does not read; Acceptable still decides whether
  // that 0 may stand.
  if (!read) *out = 0;
  if (Acceptable(id, read, positive, *out)) return true;
  RefuseFieldValue(dialog, name);
  return false;
}

// Same rules as ReadInt, with ReadLengthField turning the typed length into the stored number and
// taking the bias the caller gives.
bool ReadLength(HWND dialog, int id, const char* name, double bias, bool positive, int* out) {
  const bool read = ReadLengthField(dialog, id, kTypedChars, bias, out);
  if (!read) *out = 0;
  if (Acceptable(id, read, positive, *out)) return true;
  RefuseFieldValue(dialog, name);
  return false;
}

// Values that every OK stores, selection or not: never negative, within a word.
bool ReadStoredInt(HWND dialog, int id, const char* name, int* out) {
  if (ReadNumberField(dialog, id, out) && *out >= 0 && *out <= PARAM_WORD_MAX) return true;
  RefuseFieldValue(dialog, name);
  return false;
}

bool ReadFloat(HWND dialog, int id, const char* name, float* out) {
  char text[kTypedChars + 1] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  // The %f format also reads words such as inf and nan, which the finite and range tests turn
  // away. Text after the number is ignored, so the trailing space ShowValues writes does no harm.
  if (std::sscanf(text, "%f", out) == 1 && std::isfinite(*out) && *out >= 0.0f && *out <= PARAM_WORD_MAX) return true;
  RefuseFieldValue(dialog, name);
  return false;
}

// Reads every edit; false (after telling the user) at the first that cannot be used.
bool ReadTyped(HWND dialog, ParamsTyped* v) {
  float grid;
  int thinning;
  // The && chain stops at the first refusal, so the user sees one message. Members after that
  // point stay unset, and the caller must not use the struct when this returns false.
  const bool ok = ReadInt(dialog, IDC_PARAMS_SATIN_DENSITY, "Satin Density", true, &v->satin) &&
                  ReadInt(dialog, IDC_PARAMS_COLUMN_DENSITY, "Column Density", true, &v->column) &&
                  ReadInt(dialog, IDC_PARAMS_RADIAL_DENSITY, "Radial Density", true, &v->radial) &&
                  ReadStoredInt(dialog, IDC_PARAMS_FEATHER_INSIDE, "Inside %", &v->featherInside) &&
                  ReadStoredInt(dialog, IDC_PARAMS_FEATHER_OUTSIDE, "Outside %", &v->featherOutside) &&
                  ReadStoredInt(dialog, IDC_PARAMS_GRADIENT_START, "Gradient Start", &v->gradientStart) &&
                  ReadStoredInt(dialog, IDC_PARAMS_GRADIENT, "Gradient", &v->gradient) &&
                  ReadLength(dialog, IDC_PARAMS_COLUMN_WIDTH, "Column Width", 0.0001, true, &v->columnWidth) &&
                  ReadLength(dialog, IDC_PARAMS_BEAN_LENGTH, "Bean Length", 0.0, true, &v->bean) &&
                  ReadLength(dialog, IDC_PARAMS_WALK_LENGTH, "Walk Length", 0.0, true, &v->walk) &&
                  ReadLength(dialog, IDC_PARAMS_JUMP_LENGTH, "Jump Length", 0.0, true, &v->jump) &&
                  ReadFloat(dialog, IDC_PARAMS_FILL_OFFSET, "Fill Comp", &v->fillOffset) &&
                  ReadFloat(dialog, IDC_PARAMS_GRID, "Grid", &grid) &&
                  ReadInt(dialog, IDC_PARAMS_UNDERLAY_DENSITY, "Un'lay Dnsty", true, &v->underlay) &&
                  ReadInt(dialog, IDC_PARAMS_FILL_DENSITY, "Fil Density", true, &v->fill);
  if (!ok) return false;
  // Tested here and not through ReadLength, because Ok stores the thinning with or without a
  // selection and Acceptable would let an unreadable one through for a selected record.
  if (!ReadLengthField(dialog, IDC_PARAMS_OUTLINE_THINNING, kTypedChars, 0.0, &thinning) || thinning < 0 ||
      thinning > PARAM_WORD_MAX) {
    RefuseFieldValue(dialog, "Outline Thinning");
    return false;
  }
  v->thinning = thinning;
  // ReadFloat checked the number before scaling, so the product needs its own check: a typed 100
  // passes there but becomes 100000, more than a 16-bit word holds.
  v->grid = static_cast<int>(grid * 1000.0f);
  if (v->grid > PARAM_WORD_MAX) {
    RefuseFieldValue(dialog, "Grid");
    return false;
  }
  return true;
}

// A value that is too low need not become the lower bound. Bounded(5, 10, 60, 90) gives 60, a
// usual value instead of the minimum, while 95 gives 90 and 10 stays 10.
int Bounded(int v, int low, int belowLow, int high) { return v < low ? belowLow : v > high ? high : v; }

// Called when no record is selected. Needed is true for each field in that case, so the densities
// and lengths arriving here are positive and fit a word.
void StoreParameters(const ParamsTyped& v) {
  StitchParams& p = gStitchParams;
  const bool inch = gUnits == UNITS_INCH;
  p.radialDensity = static_cast<uint16_t>(v.radial);
  p.fillDensity = static_cast<uint16_t>(Bounded(v.fill, 10, 10, 160));
  p.columnDensity = static_cast<uint16_t>(Bounded(v.column, 10, 60, 90));
  p.satinDensity = static_cast<uint16_t>(Bounded(v.satin, 10, 60, 120));
  // The length limits are in inch units and so apply under inches: a walk of 30 becomes 50 and one
  // of 500 becomes 470. Under metric the checked number is stored as read.
  p.walkLength = static_cast<uint16_t>(inch ? Bounded(v.walk, 50, 50, 470) : v.walk);
  // Too narrow a column goes to 80, not to the bound of 30: 20 becomes 80, but 40 stays 40.
  p.columnWidth = static_cast<uint16_t>(inch ? Bounded(v.columnWidth, 30, 80, 470) : v.columnWidth);
  p.beanLength = static_cast<uint16_t>(inch ? Bounded(v.bean, 80, 80, 470) : v.bean);
  p.jumpLength = static_cast<uint16_t>(inch ? Bounded(v.jump, 50, 50, 470) : v.jump);
  p.underlayDensity = static_cast<uint16_t>(inch ? Bounded(v.underlay, 5, 5, 60) : v.underlay);
  gFeatherInside = static_cast<uint16_t>(v.featherInside);
  gFeatherOutside = static_cast<uint16_t>(v.featherOutside);
}

// The selected record takes the values as read; its block-member bit is kept.
void WriteSelectedRecord(const ParamsTyped& v) {
  // Needs a selection and, for a complex fill, the gradient globals that Ok has set just before.
  const uint32_t rec = sState.record;
  const uint16_t t = RecType(gDesign, rec);
  SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, v.underlay);
  // The flags word is built anew from the option words. A further flag that must survive OK has to
  // be added to this mask or to the values ORed in below.
  const uint16_t kept = RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER;
  SetRecWord(gDesign, rec, REC_FLAGS,
             kept | gStitchParams.flags | sState.bit4 | gDlgExtendedSatin | gDlgUnderlayment | gDlgFeather);
  SetRecWord(gDesign, rec, REC_CURVED, gStitchParams.curveMode);
  SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, gDlgColourChange);
  // Uses the same words per type as LoadSelectedRecord, and writes them when a feather is chosen,
  // so switching it off leaves the old percentages in the record.
  if (gDlgFeather != 0 && t == OBJ_SATIN) {
    SetRecWord(gDesign, rec, REC_PARAM32, v.featherInside);
    SetRecWord(gDesign, rec, REC_PARAM34, v.featherOutside);
  } else if (gDlgFeather != 0 && t == OBJ_RADIAL) {
    SetRecWord(gDesign, rec, REC_PARAM38, v.featherInside);
    SetRecWord(gDesign, rec, REC_PARAM40, v.featherOutside);
  }
  switch (t) {
    case OBJ_SATIN: SetRecWord(gDesign, rec, REC_DENSITY, v.satin); break;
    case OBJ_WALK:
    case OBJ_LACE: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.walk); break;
    case OBJ_STIEL:
      SetRecWord(gDesign, rec, REC_DENSITY, v.column);
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, v.columnWidth);
      break;
    case OBJ_BEAN: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.bean); break;
    case OBJ_JUMP:
    case OBJ_JUMP_TRIM: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.jump); break;
    case OBJ_FILL:
      // The width of 1 tells RewriteOlderFillEncoding at the next opening that the density below
      // is to be kept.
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, 1);
      SetRecWord(gDesign, rec, REC_DENSITY, v.fill);
      break;
    case OBJ_RADIAL: {
      SetRecWord(gDesign, rec, REC_FILL_ANGLE, gStitchParams.fillAngle);
      // Comes from the parameters in force and not from the walk edit, which Needed does not ask
      // for on a radial.
      SetRecWord(gDesign, rec, REC_STITCH_LENGTH, gStitchParams.walkLength);
      SetRecWord(gDesign, rec, REC_PATTERN, PAT_DIAGONAL);
      // The pattern's values are copied into the record as whole numbers, any fraction being cut
      // off by the casts.
      FillPatternParams pattern{};
      GetFillPatternParams(&pattern, PAT_DIAGONAL);
      SetRecWord(gDesign, rec, REC_PARAM32, static_cast<int>(pattern.stitchLength));
      SetRecWord(gDesign, rec, REC_PARAM34, static_cast<int>(pattern.offset));
      SetRecWord(gDesign, rec, REC_PARAM36, static_cast<int>(pattern.repeat));
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, 1);
      SetRecWord(gDesign, rec, REC_DENSITY, v.radial);
      break;
    }
    case OBJ_COMPLEX_FILL:
      SetRecWord(gDesign, rec, REC_PARAM38, gFillGradientStart);
      SetRecWord(gDesign, rec, REC_PARAM40, gFillGradient);
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, 1);
      SetRecWord(gDesign, rec, REC_DENSITY, v.fill);
      break;
    default: break;
  }
}

// Every record of the first one's type from it to the end of the list takes the values.
void ApplyToEnd(const ParamsTyped& v) {
  // Without a selection the walk starts at offset 0 and takes its type from the record there, so
  // the list must not be empty; Ok checks that before calling.
  const uint32_t first = Selected() ? sState.record : 0;
  const uint16_t t = RecType(gDesign, first);
  // Bounds the walk by a step count, so links that form a loop cannot keep it running forever.
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = first; rec != LIST_END && steps++ < limit; rec = ListNext(gDesign, gDesignSize, rec)) {
    if (RecType(gDesign, rec) != t) continue;
    if (gDlgOptionToggled == 1) {
      SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, v.underlay);
      // Both underlay bits go before the new choice is ORed in; otherwise a record with the
      // alternative bit would keep it after underlay was switched off.
      const uint16_t others = RecFlags(gDesign, rec) & ~(OBJF_UNDERLAY | OBJF_UNDERLAY_ALT);
      SetRecWord(gDesign, rec, REC_FLAGS, others | gDlgUnderlayment);
    }
    switch (t) {
      case OBJ_STIEL:
        SetRecWord(gDesign, rec, REC_DENSITY, v.column);
        SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, v.columnWidth);
        break;
      case OBJ_SATIN:
        SetRecWord(gDesign, rec, REC_DENSITY, v.satin);
        // Satins take the typed underlay density even when the underlay check was not clicked.
        SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, v.underlay);
        break;
      case OBJ_FILL:
      case OBJ_COMPLEX_FILL:
      case OBJ_RADIAL: SetRecWord(gDesign, rec, REC_DENSITY, v.fill); break;
      case OBJ_WALK: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.walk); break;
      case OBJ_BEAN: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.bean); break;
      case OBJ_JUMP:
      case OBJ_JUMP_TRIM: SetRecWord(gDesign, rec, REC_STITCH_LENGTH, v.jump); break;
      default: break;
    }
  }
}

// Everything is read and checked before the first store, so a refused field leaves the parameters
// and the records as they were.
void Ok(HWND dialog) {
  ParamsTyped v;
  if (!ReadTyped(dialog, &v)) {
    ShowValues(dialog);  // the values in force, the dialog stays open
    return;
  }
  // The gradients are stored ahead of WriteSelectedRecord, which reads them back from these
  // globals for a complex fill.
  gFillGradientStart = static_cast<uint16_t>(v.gradientStart);
  gFillGradient = static_cast<uint16_t>(v.gradient);
  gFillOffset = v.fillOffset;
  // The smallest grid depends on the units. Under inches a typed 0.05 becomes 50 and is raised to
  // 60; under metric the floor is 180.
  gView.gridSize = static_cast<int16_t>(v.grid < (gUnits == UNITS_INCH ? 60 : 180) ? (gUnits == UNITS_INCH ? 60 : 180)
                                                                                    : v.grid);
  gOutlineThinning = static_cast<uint16_t>(v.thinning);
  // Worked out once, because both the modified mark and ApplyToEnd depend on it. The two list
  // tests keep ApplyToEnd from reading a first record that does not exist.
  const bool applying = gDlgApplyToEnd == 1 && gFreeOffset != 0 && !ListIsEmpty(gDesign, gDesignSize);
  // Changing the parameters alone does not touch the design, so it is marked when a record is
  // about to be written.
  if (Selected() || applying) MarkDesignModified();
  if (Selected()) {
    WriteSelectedRecord(v);
  } else {
    StoreParameters(v);
  }
  if (applying) ApplyToEnd(v);
  // Comes after the stores above, so that the header is built with the new values in force.
  BuildDesignFileHeader();
  gDlgApplyToEnd = 0;
  sState.record = LIST_END;
  EndDialog(dialog, 0);
}

void Cancel(HWND dialog) {
  // Cancel also drops the selection, which OK leaves in place.
  gSelectionFirst = gSelectionLast = 0;
  sState.record = LIST_END;
  // EndDialog just marks the dialog for closing and returns, so the line after it still runs.
  EndDialog(dialog, 0);
  gDlgApplyToEnd = 0;
}

void SwitchUnits(HWND dialog, uint16_t units) {
  // Clicking the unit already in force leaves the dialog open and the typed edits untouched.
  if (gUnits == units) return;
  if (units == UNITS_INCH) {
    SwitchToInchUnits();
  } else {
    SwitchToMetricUnits();
  }
  // The dialog closes without reading its edits, whose numbers were typed in the old unit. Opening
  // it again shows the values in the new one.
  sState.record = LIST_END;
  EndDialog(dialog, 0);
}

// Returns whether the click was handled. The two id ranges are tested ahead of the switch and need
// the direction and format radios to be numbered without other controls in between.
bool Command(HWND dialog, int id) {
  if (id >= IDC_PARAMS_TOP_BOTTOM && id <= IDC_PARAMS_SLANT_RIGHT) {
    ClickDirection(dialog, id);
    return true;
  }
  if (id >= IDC_PARAMS_FORMAT_FIRST && id <= IDC_PARAMS_FORMAT_LAST) {
    // The index has no other guard than the range test above, so IDC_PARAMS_FORMAT_LAST must stay
    // seven above the first id, or kFormatCodes must grow with it.
    gOutputFormat = kFormatCodes[id - IDC_PARAMS_FORMAT_FIRST];
    for (int i = 0; i < 8; ++i) MarkButton(dialog, IDC_PARAMS_FORMAT_FIRST + i, IDC_PARAMS_FORMAT_FIRST + i == id);
    return true;
  }
  switch (id) {
    case IDC_PARAMS_UNDERLAY:
      // Stays set even when a second click restores the old state; ApplyToEnd then writes the
      // underlay choice to the records all the same.
      gDlgOptionToggled = 1;
      // Switching off clears either kind of underlay, and switching on gives OBJF_UNDERLAY. The
      // alternative bit can thus come from a loaded record but not from a click.
      gDlgUnderlayment = gDlgUnderlayment != 0 ? 0 : OBJF_UNDERLAY;
      MarkButton(dialog, id, gDlgUnderlayment != 0);
      return true;
    case IDC_PARAMS_APPLY_TO_END: Toggle(dialog, id, &gDlgApplyToEnd, 1); return true;
    case IDC_PARAMS_TRACE_OFFSET: Toggle(dialog, id, &gTraceOffset, 72); return true;
    case IDC_PARAMS_DEFAULT_FLAG: Toggle(dialog, id, &gStitchParams.flags, 1); return true;
    case IDC_PARAMS_NO_END_PAIR: Toggle(dialog, id, &sState.bit4, OBJF_NO_END_PAIR); return true;
    case IDC_PARAMS_EXTENDED_SATIN: Toggle(dialog, id, &gDlgExtendedSatin, OBJF_EXTENDED_SATIN); return true;
    case IDC_PARAMS_COLOUR_CHANGE: Toggle(dialog, id, &gDlgColourChange, 1); return true;
    case IDC_PARAMS_TIE_IN: Toggle(dialog, id, &gTieIn, 1); return true;
    case IDC_PARAMS_CURVE:
    case IDC_PARAMS_STRAIGHT:
      gStitchParams.curveMode = id == IDC_PARAMS_CURVE ? 1 : 0;
      MarkButton(dialog, IDC_PARAMS_CURVE, id == IDC_PARAMS_CURVE);
      MarkButton(dialog, IDC_PARAMS_STRAIGHT, id == IDC_PARAMS_STRAIGHT);
      return true;
    case IDC_PARAMS_FEATHER_TO: ClickFeather(dialog, OBJF_FEATHER_TO); return true;
    case IDC_PARAMS_FEATHER_BOTH: ClickFeather(dialog, OBJF_FEATHER_BOTH); return true;
    case IDC_PARAMS_INCH: SwitchUnits(dialog, UNITS_INCH); return true;
    case IDC_PARAMS_METRIC: SwitchUnits(dialog, UNITS_METRIC); return true;
    case IDOK: Ok(dialog); return true;
    case IDCANCEL: Cancel(dialog); return true;
    default: return false;
  }
}

}  // namespace

// Control goes from Open at WM_INITDIALOG through Command for each click until OK, Cancel or a
// unit switch ends the dialog.
INT_PTR StitchParamsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: Open(dialog); return TRUE;
    case WM_COMMAND:
      // Drops other notifications, such as those an edit sends while ShowValues fills it. Enter
      // and Escape still work, as they arrive as IDOK and IDCANCEL with this same code.
      if (HIWORD(wParam) != BN_CLICKED) return FALSE;
      return Command(dialog, LOWORD(wParam)) ? TRUE : FALSE;
    default: return FALSE;
  }
}

void RunStitchParamsDialog(HWND owner) {
  // Returns after EndDialog. The result is not looked at, and the owner is repainted however the
  // dialog was closed, since a click may have changed settings without an OK.
  DialogBoxParamA(gInstance, "IDD_PARAMS", owner, StitchParamsDlgProc, 0);
  InvalidateRect(owner, nullptr, TRUE);
}
