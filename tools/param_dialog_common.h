// What the parameter dialogs of the object types share: the object they edit, the opening of
// the colour-change and curve controls, the common clicks, validated fields and apply-to-end.
#pragma once
#include <cstdint>

#include "design/object_record.h"
#include "platform/win_types.h"

// Controls every parameter dialog has; 0 for one it lacks.
struct ParamDialogControls {
  int colourChange;
  int applyToEnd;
  int curve;
  int straight;
  bool showsCurve;  // the curve radios are checked from the object on open
};

// The record the open dialog edits: the selected object when it is of `type` (or of `type2`
// when that is not 0), else LIST_END: the dialog then sets the defaults of the next object.
uint32_t ParamDialogObject();
// WM_INITDIALOG: clears gDlgApplyToEnd, finds the object, checks Color Change from it (and
// sets gDlgColourChange), checks one curve radio by its `curved` and sets the curve mode.
uint32_t OpenParamDialog(HWND dialog, const ParamDialogControls& c, uint16_t type, uint16_t type2 = 0);
// Color Change, Apply to end, Curve and Straight; true when `id` was one of them.
bool ParamDialogCommonClick(HWND dialog, const ParamDialogControls& c, int id);
// A density field: its value when it reads as one of 1..32767, else `replacement`.
int ReadParamDensity(HWND dialog, int id, int replacement);
// A length field (read up to 10 characters, `bias` added before scaling): its value in design
// units when that is 1..32767, else `replacement`.
int ReadParamLength(HWND dialog, int id, double bias, int replacement);
// A percentage: its value when it lies in low..high, else `replacement`.
int ReadParamPercent(HWND dialog, int id, int low, int high, int replacement);
// The words apply-to-end copies: up to three fields with their values, and the underlay bits.
struct LaterObjectWords {
  RecordField field[3];
  int value[3];
  int count;
  bool underlayBits;     // flags' underlay bits := `underlay` (the other bits kept)
  uint16_t underlay;
};
// Every object after `rec` of `type` (or `type2`) takes the words.
void ApplyToLaterObjects(uint32_t rec, uint16_t type, uint16_t type2, const LaterObjectWords& words);
// Feather To or Feather Both clicked: gDlgFeather moves to `bit` or back to 0; both checks follow.
void ClickFeatherOption(HWND dialog, uint16_t bit, int featherTo, int featherBoth);
// Ends the dialog with OK's result; the view is redrawn when the dialog closes.
void EndParamDialog(HWND dialog, int result);

// A dialog of one length field (walk, bean, jump, lace): its controls, the types it edits,
// whether OK writes the curve mode, and the default length it shows and sets without an object
// (null: it sets none and shows `shownDefault`).
struct LengthDialogFields {
  ParamDialogControls controls;
  int lengthId, okId, cancelId;
  uint16_t type, type2;
  bool writesCurve;
  uint16_t* defaultLength;
  int shownDefault;
  uint16_t* replacement;  // the length an invalid entry becomes
};
INT_PTR RunLengthDialogMessage(HWND dialog, UINT message, WPARAM wParam, const LengthDialogFields& fields);
