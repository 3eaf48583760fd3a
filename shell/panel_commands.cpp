// The panel's commands: the guard of the lettering controls, the lists, the initials and names
// fields, the style buttons, nudges and part pad, Reset, the system and layer buttons, the
// stitch radios and check boxes, and the clicks on the colour swatches and layer tabs.
#include "shell/panel_commands.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/lettering_text.h"
#include "lettering/style_files.h"
#include "platform/platform.h"
#include "shell/alert_dialog.h"
#include "shell/colour_dialogs.h"
#include "shell/command_handler.h"
#include "shell/design_commands.h"
#include "shell/flip_dialogs.h"
#include "shell/menu_state.h"
#include "shell/panel.h"
#include "shell/rotate_dialog.h"
#include "shell/shell_globals.h"
#include "shell/style_dialog.h"

namespace {

// Carries out what the panel's controls ask for. MakePanelCommand turns a WM_COMMAND into a
// PanelCommand whose control is found by window handle, and the Handle functions each test it and
// ignore what is not theirs. Some rewrite the command instead of finishing it, so that a handler
// called later in the same pass takes it over; the calling order therefore matters. Most handlers
// change shared lettering state, set gLayoutTarget to say what is to be built, and rebuild through
// LayOutAgain. Layer commands save the current layer into its slot before they switch or swap.
constexpr int kVariantEntryLimit = 26;  // pictures a motif list shows: 'A'..'Z'
constexpr int kArcRadiusStep = 25;
constexpr int kArcRadiusLowest = 25;     // 1/100 inch; a smaller radius is no arc
constexpr int kArcRadiusHighest = 10000;
constexpr int kSlantLimit = 89;          // degrees, as the generator bounds the slant
constexpr int kEffectAngleLimit = 60;
// The largest int16_t, used on both sides so that the range is symmetric.
constexpr int kNudgeLimit = 32767;

// Null for an id out of range or a control that was not created; callers test for it. For an id
// used twice it gives the later control: 168 is the Satin radio and 212 is layer tab 1.
HWND Control(int id) { return id >= 0 && id < CONTROL_SLOTS ? gControls[id] : nullptr; }

void SetCheck(int id, bool checked) {
  if (HWND h = Control(id)) SendMessage(h, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool IsLetterEdit(int id) { return id == CTL_LETTER1_EDIT || id == CTL_LETTER2_EDIT || id == CTL_LETTER3_EDIT; }
// Maps 69, 71 and 73 to 1, 2 and 3; only meaningful after IsLetterEdit has said yes.
int LetterOfEdit(int id) { return (id - CTL_LETTER1_EDIT) / 2 + 1; }
bool InRange(int id, int first, int last) { return id >= first && id <= last; }
// The bound keeps the count inside the buffer even when the text fills it without a terminator.
int LetteringTextLength() { return static_cast<int>(strnlen(gLetteringText, LETTERING_TEXT_SIZE)); }

// Every control whose commands change the lettering and so are refused in the all-layers view.
bool IsLetteringControl(int id) {
  switch (id) {
    case CTL_ALPHABET_COMBO:
    case CTL_MOTIF_COMBO:
    case CTL_MOTIF_VARIANT_COMBO:
    case CTL_UNITS_COMBO:
    case CTL_INITIALS_RADIO:
    case CTL_NAMES_RADIO:
    case CTL_NAMES_EDIT:
    case CTL_LETTER1_EDIT:
    case CTL_LETTER2_EDIT:
    case CTL_LETTER3_EDIT:
    case CTL_DRAW_RADIO:
    case CTL_STEP_UP:
    case CTL_STEP_DOWN:
    case CTL_PART_UP:
    case CTL_PART_DOWN:
    case CTL_PART_LEFT:
    case CTL_PART_RIGHT:
    case CTL_PART_MOTIF_RADIO:
    case CTL_PART_MONO_NAME_RADIO:
    case CTL_PART_SECOND_NAME_RADIO:
    case CTL_RESET_BUTTON: return true;
    default: break;
  }
  // Edits lie at even offsets from 39 and their labels at odd ones: 41 is the grid field, 42 its
  // label, which is not counted.
  if (InRange(id, CTL_LETTER_SIZE_EDIT, CTL_MOTIF_WIDTH_EDIT) && (id - CTL_LETTER_SIZE_EDIT) % 2 == 0) return true;
  return InRange(id, CTL_VALUE_SPIN_FIRST, CTL_VALUE_SPIN_LAST) ||
         InRange(id, CTL_MONOGRAM_STYLE_FIRST, CTL_MONOGRAM_STYLE_LAST) ||
         InRange(id, CTL_LETTER_STYLE_FIRST, CTL_LETTER_STYLE_LAST) ||
         InRange(id, CTL_STYLE_SPIN_FIRST, CTL_STYLE_SPIN_LAST);
}

// The selected entry of a list, or -1.
int SelectedEntry(int id) {
  HWND list = Control(id);
  // CB_GETCURSEL itself answers -1 when nothing is selected, so both failures look alike to the
  // caller.
  return list != nullptr ? static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0)) : -1;
}

// Copies at most `maxChars` characters of list entry `index` into `out` of `size` bytes; the
// entry is read into a buffer of its own length first.
void ReadListEntry(int id, int index, char* out, size_t size, size_t maxChars) {
  // Set first, so that a missing list or a bad index leaves an empty string. The size must be at
  // least 1.
  out[0] = '\0';
  HWND list = Control(id);
  if (list == nullptr) return;
  // The length excludes the terminator, hence the extra byte below; it is negative for an index
  // that does not exist.
  LRESULT length = SendMessage(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length < 0) return;
  std::vector<char> entry(static_cast<size_t>(length) + 1, '\0');
  SendMessage(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
  size_t n = strnlen(entry.data(), entry.size());
  // Both limits apply and the smaller wins: with maxChars 3 an entry "ABCDE" is returned as "ABC".
  if (n > maxChars) n = maxChars;
  if (n > size - 1) n = size - 1;
  std::memcpy(out, entry.data(), n);
  out[n] = '\0';
}

// In a sorted list the entry goes to its sorted place, in the variant list to the end.
void AddListEntry(int id, const char* text) {
  if (HWND list = Control(id)) SendMessage(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void ShowNumberField(int id, int value) {
  HWND field = Control(id);
  if (field == nullptr) return;
  char text[16];
  std::snprintf(text, sizeof text, "%3d", value);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void ClearMotifPartNudge() { PartNudgeX(PART_MOTIF) = PartNudgeY(PART_MOTIF) = 0; }
void ClearSecondNamePartNudge() { PartNudgeX(PART_SECOND_NAME) = PartNudgeY(PART_SECOND_NAME) = 0; }
// True as soon as a pack has been chosen, even with " None" selected, because ChooseMotifPack
// stores '@'. Code that needs an actual picture must also rule out '@'.
bool MotifChosen() { return gMotifVariantLetter != 0; }

// The initials are read as a style button reads them: a field check that fails raises its
// alert, and the button goes on with the text as it was.
void ReadTextForStyleButton(HWND hwnd) {
  // Names are read without a check here; only the initials give a result that can raise an alert.
  if (gLetteringMode == LETTERING_NAMES) {
    ReadNameText();
    return;
  }
  int16_t r = ReadInitials();
  // The kerning code has an alert of its own. Other failures are negative and map to 25 - r, so -1
  // would raise alert 26.
  if (r == CHECK_KERNING_FIRST) RaiseNumberedAlert(hwnd, ALERT_KERNING_IN_FIRST_POSITION);
  else if (r < 0 && r >= CHECK_NOT_THREE_LETTERS) RaiseNumberedAlert(hwnd, 25 - r);
}

// Styles that need three initials, and those that need at least two.
void CheckThreeInitials(HWND hwnd) {
  // Only the result 1 passes. The style is reset before the alert, and the caller's LayOutText
  // then works with the style that the reset left.
  int16_t r = CheckThreeLetters(gLetteringText, LetteringTextLength());
  if (r != 1) {
    ResetToPlainStyle();
    RaiseNumberedAlert(hwnd, 25 - r);
  }
}

void CheckTwoInitials(HWND hwnd) {
  // Only a length of exactly 1 fails; empty text passes and raises nothing.
  if (LetteringTextLength() == 1) {
    ResetToPlainStyle();
    RaiseNumberedAlert(hwnd, ALERT_NEED_TWO_INITIALS);
  }
}

// ---- Monogram-style buttons -------------------------------------------------------------
enum StyleTextRead : uint8_t { READ_FOR_STYLE_BUTTON, READ_INITIALS, READ_MONOGRAM_ORDER };
enum StyleCheck : uint8_t { STYLE_CHECK_NONE, STYLE_CHECK_THREE, STYLE_CHECK_TWO };

// One row per button: the style and envelope to set, whether the button is ignored in names mode,
// how the text is read, and which length check follows.
struct MonogramStyleButton {
  uint16_t style;
  uint16_t effect;
  bool initialsOnly;
  StyleTextRead read;
  StyleCheck check;
};

// Buttons 16..33 in id order.
const MonogramStyleButton kMonogramStyles[] = {
    {STYLE_PLAIN, EFFECT_NONE, false, READ_FOR_STYLE_BUTTON, STYLE_CHECK_NONE},
    {STYLE_SLANT_UP, EFFECT_RISE, false, READ_FOR_STYLE_BUTTON, STYLE_CHECK_NONE},
    {STYLE_TOP_ARC, EFFECT_FALL, false, READ_FOR_STYLE_BUTTON, STYLE_CHECK_NONE},
    {STYLE_MONO_M, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_THREE},
    {STYLE_MONO_T, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_TWO},
    {STYLE_MONO_Q, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_TWO},
    {STYLE_MONO_P, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_TWO},
    {STYLE_MONO_U, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_TWO},
    {STYLE_MONO_821, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_THREE},
    {STYLE_MONO_R, EFFECT_NONE, false, READ_FOR_STYLE_BUTTON, STYLE_CHECK_NONE},
    {STYLE_MONO_O, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_THREE},
    {STYLE_MONO_N, EFFECT_NONE, true, READ_INITIALS, STYLE_CHECK_THREE},
    {STYLE_MONO_S, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_THREE},
    {STYLE_MONO_W, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_NONE},
    {STYLE_MONO_V, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_NONE},
    {STYLE_MONO_Y, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_NONE},
    {STYLE_MONO_X, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_NONE},
    {STYLE_MONO_Z, EFFECT_NONE, true, READ_MONOGRAM_ORDER, STYLE_CHECK_NONE},
};

void PressMonogramStyle(HWND hwnd, int id) {
  // The table is indexed without a check, so the caller must pass an id in 16..33 and the table
  // must keep one row per id. Button 19, for example, is row 3, STYLE_MONO_M with the three-letter
  // check.
  const MonogramStyleButton& b = kMonogramStyles[id - CTL_MONOGRAM_STYLE_FIRST];
  // Leaves before anything is changed, so a refused button keeps the nudges and the style.
  if (b.initialsOnly && gLetteringMode != LETTERING_INITIALS) return;
  ClearLetterNudges();
  // The reset comes before the two assignments below, so the row's style and effect have the last
  // word.
  if (id == CTL_MONOGRAM_STYLE_FIRST) ResetToPlainStyle();
  gStyleId = b.style;
  gEnvelopeEffect = b.effect;
  switch (b.read) {
    case READ_FOR_STYLE_BUTTON: ReadTextForStyleButton(hwnd); break;
    case READ_INITIALS: ReadInitials(); break;
    case READ_MONOGRAM_ORDER: ReadInitialsMonogramOrder(); break;
  }
  // The checks look at gLetteringText, so the text must have been read first; they may also
  // replace the style set above, which is why they come after it and before the layout.
  if (b.check == STYLE_CHECK_THREE) CheckThreeInitials(hwnd);
  if (b.check == STYLE_CHECK_TWO) CheckTwoInitials(hwnd);
  LayOutText(hwnd);
}

// ---- Letter-style buttons and their spins ------------------------------------------------
// What a letter-style button's spins step.
enum StyleSpinTarget : uint8_t { SPIN_ARC, SPIN_TOP_ARC, SPIN_BOTTOM_ARC, SPIN_BOTH_ARCS, SPIN_SLANT, SPIN_ANGLE };

struct LetterStyleButton {
  uint16_t style;   // STYLE_PLAIN for the buttons that keep gStyleId
  // False means that the style in the row is a filler and gStyleId is left as it is; such a button
  // changes only the slant or the envelope.
  bool setsStyle;
  uint16_t effect;  // EFFECT_NONE, or the envelope of the narrowing buttons
  int minChars;     // characters the text needs for the button and its spins
  StyleSpinTarget spin;
};

// Buttons 56..67 in id order; spins 121 + 2k and 122 + 2k belong to button 56 + k.
const LetterStyleButton kLetterStyles[] = {
    {STYLE_ARC_BEND, true, EFFECT_NONE, 2, SPIN_ARC},
    {STYLE_ARC_PLACE, true, EFFECT_NONE, 2, SPIN_ARC},
    {STYLE_TOP_ARC_SHIFTED, true, EFFECT_NONE, 0, SPIN_TOP_ARC},
    {STYLE_TOP_ARC, true, EFFECT_NONE, 0, SPIN_TOP_ARC},
    {STYLE_BOTTOM_ARC, true, EFFECT_NONE, 0, SPIN_BOTTOM_ARC},
    {STYLE_BOTTOM_ARC_SHIFTED, true, EFFECT_NONE, 0, SPIN_BOTTOM_ARC},
    {STYLE_DOUBLE_ARC, true, EFFECT_NONE, 0, SPIN_BOTH_ARCS},
    {STYLE_PLAIN, false, EFFECT_NONE, 0, SPIN_SLANT},
    {STYLE_PLAIN, false, EFFECT_NARROW_LEFT, 0, SPIN_ANGLE},
    {STYLE_PLAIN, false, EFFECT_NARROW_RIGHT, 0, SPIN_ANGLE},
    {STYLE_PLAIN, false, EFFECT_NARROW_TOP, 0, SPIN_ANGLE},
    {STYLE_PLAIN, false, EFFECT_NARROW_BOTTOM, 0, SPIN_ANGLE},
};

// Radii shorter than 0.55 times the design's width are raised to it.
void ApplyRadiusFloor() {
  // Radii are hundredths of an inch. For a design 10 inches wide the floor is 5.5, so a radius of
  // 400 becomes 550 and one of 600 stays. All three radii are raised, whichever arc button was
  // pressed.
  const float floor = 0.55f * gDesignWidthInches;
  for (uint16_t* r : {&gArcRadius, &gTopArcRadius, &gBottomArcRadius})
    if (*r / 100.0f < floor) *r = static_cast<uint16_t>(floor * 100);
}

// A radius step that would leave the radii's range is not taken.
void StepRadius(uint16_t* radius, int delta) {
  // Computed as int, so a step below zero is seen instead of wrapping round in the unsigned value:
  // 25 - 25 = 0 is refused and the radius stays 25.
  int next = *radius + delta;
  if (next >= kArcRadiusLowest && next <= kArcRadiusHighest) *radius = static_cast<uint16_t>(next);
}

void PressLetterStyle(HWND hwnd, int id) {
  // Serves both the buttons and their spins. Spin 136 has offset 15, which gives k = 7, the slant
  // button, and an odd remainder, the second spin.
  bool spin = InRange(id, CTL_STYLE_SPIN_FIRST, CTL_STYLE_SPIN_LAST);
  int k = spin ? (id - CTL_STYLE_SPIN_FIRST) / 2 : id - CTL_LETTER_STYLE_FIRST;
  bool firstSpin = spin && (id - CTL_STYLE_SPIN_FIRST) % 2 == 0;
  const LetterStyleButton& b = kLetterStyles[k];
  // Too short a text ends the press before any state changes; the two arc styles at the head of
  // the table need two characters.
  if (LetteringTextLength() < b.minChars) return;
  ClearLetterNudges();
  // Written for every row, so a button with EFFECT_NONE also removes an envelope chosen earlier.
  gEnvelopeEffect = b.effect;
  if (b.setsStyle) gStyleId = b.style;
  if (k == 0 && gLetteringMode == LETTERING_NAMES) ReadNameText();
  // The button itself starts from a fixed value: slant 10, angle 20, or radii raised to the floor.
  // The spins instead step from the present value, and no floor is applied after them.
  if (!spin) {
    if (b.spin == SPIN_SLANT) gLetterStyleParam = 10;
    else if (b.spin == SPIN_ANGLE) gEffectAngle = 20;
    else ApplyRadiusFloor();
    LayOutText(hwnd);
    return;
  }
  int sign = firstSpin ? 1 : -1;
  switch (b.spin) {
    case SPIN_ARC: StepRadius(&gArcRadius, sign * kArcRadiusStep); break;
    case SPIN_TOP_ARC: StepRadius(&gTopArcRadius, sign * kArcRadiusStep); break;
    case SPIN_BOTTOM_ARC: StepRadius(&gBottomArcRadius, sign * kArcRadiusStep); break;
    case SPIN_BOTH_ARCS:
      // The two radii are limited separately: one that has reached its limit stays while the other
      // still moves.
      StepRadius(&gTopArcRadius, sign * kArcRadiusStep);
      StepRadius(&gBottomArcRadius, sign * kArcRadiusStep);
      break;
    case SPIN_SLANT: {
      // Steps by one degree; at 89 a further step up is not taken.
      int next = gLetterStyleParam + sign;
      if (next >= -kSlantLimit && next <= kSlantLimit) gLetterStyleParam = static_cast<int16_t>(next);
      break;
    }
    case SPIN_ANGLE: {
      // The angle is signed; the first spin narrows less, the second more.
      int angle = static_cast<int16_t>(gEffectAngle);
      // A stored angle outside -60..60 counts as 0, so the step below starts from a value in
      // range.
      if (angle < -kEffectAngleLimit || angle > kEffectAngleLimit) angle = 0;
      // From 20 the first spin gives 15 and the second 25; from 60 the second would give 65, which
      // is refused, so 60 stays.
      int next = angle - sign * 5;
      if (next >= -kEffectAngleLimit && next <= kEffectAngleLimit) angle = next;
      gEffectAngle = static_cast<uint16_t>(static_cast<int16_t>(angle));
      break;
    }
  }
  LayOutText(hwnd);
}

// ---- Nudges, step field and part pad ------------------------------------------------------
// The step field's whole text as a number; a text that is not a number counts as 1.
int ReadStepField() {
  HWND field = Control(CTL_STEP_EDIT);
  if (field == nullptr) return 1;
  char text[32];
  // GetWindowText would cut a longer text, and its first digits would then pass for the whole
  // number; such a text counts as 1 instead.
  if (GetWindowTextLength(field) >= static_cast<int>(sizeof text)) return 1;
  GetWindowText(field, text, sizeof text);
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  // strtol leaves end at the start when it found no digits, as with an empty field.
  if (end == text) return 1;
  while (*end == ' ' || *end == '\r' || *end == '\n' || *end == '\t') ++end;
  // After the trailing blanks and line ends are skipped nothing may follow: "3 " gives 3, while
  // "3x" gives 1.
  if (*end != '\0') return 1;
  // The cut is made while the value is still long, so a huge number fits the int; callers narrow
  // the range further.
  return v < -1000 ? -1000 : v > 1000 ? 1000 : static_cast<int>(v);
}

int ClampedStep() {
  // Keeps nudges between 1 and 5: a field with 0 counts as 1 and one with 9 as 5.
  int v = ReadStepField();
  return v < 1 ? 1 : v > 5 ? 5 : v;
}

void ShowStepField(int v) {
  HWND field = Control(CTL_STEP_EDIT);
  if (field == nullptr) return;
  char text[16];
  std::snprintf(text, sizeof text, "%1d", v);  // "%#1d": the '#' changes nothing for integers
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void AddNudge(int16_t* value, int delta) {
  // Added as int and then limited, so the int16_t cannot wrap: 32760 + 10 gives 32767.
  int next = *value + delta;
  *value = static_cast<int16_t>(next < -kNudgeLimit ? -kNudgeLimit : next > kNudgeLimit ? kNudgeLimit : next);
}

// Arrows 77..88, per letter left, down, up, right.
void PressNudge(HWND hwnd, int id) {
  // Id 83 has offset 6: quotient 1 is the second letter, remainder 2 is up.
  int k = (id - CTL_LETTER_NUDGE_FIRST) / 4, direction = (id - CTL_LETTER_NUDGE_FIRST) % 4;
  int letter = k + 1;
  // Letters 2 and 3 change places when the initials were read in monogram order or the
  // alphabet is a monogram alphabet: the arrows move the letter the user sees there.
  bool typedOrder = gLetterOrder == ORDER_TYPED && gAlphabetClass != CLASS_MONOGRAM;
  // 5 - letter turns 2 into 3 and 3 into 2; letter 1 keeps its place.
  if (!typedOrder && letter != 1) letter = 5 - letter;
  // The step grows with the zoom divisor: a field step of 3 at divisor 2 moves the letter by 6.
  int step = ClampedStep() * gView.zoomDivisor;
  switch (direction) {
    case 0: AddNudge(&LetterNudgeX(letter), -step); break;
    // Y grows downwards, so down adds and up subtracts.
    case 1: AddNudge(&LetterNudgeY(letter), step); break;
    case 2: AddNudge(&LetterNudgeY(letter), -step); break;
    default: AddNudge(&LetterNudgeX(letter), step); break;
  }
  LayOutText(hwnd);
}

void PressPartArrow(HWND hwnd, int id) {
  // Unlike the letter arrows, the part arrows do not multiply the step by the zoom divisor.
  int step = ClampedStep();
  int part = gSelectedPart;
  // LayOutAgain builds whatever gLayoutTarget names, so the target has to follow the selected
  // part; an imported motif has a target of its own.
  if (part == PART_MOTIF) gLayoutTarget = gImportedMotif == 1 ? LAYOUT_IMPORTED : LAYOUT_MOTIF;
  else if (part == PART_MONO_NAME || part == PART_SECOND_NAME) gLayoutTarget = LAYOUT_TEXT;
  if (part == PART_MOTIF || part == PART_MONO_NAME || part == PART_SECOND_NAME) {
    switch (id) {
      case CTL_PART_UP: AddNudge(&PartNudgeY(part), -step); break;
      case CTL_PART_DOWN: AddNudge(&PartNudgeY(part), step); break;
      case CTL_PART_RIGHT: AddNudge(&PartNudgeX(part), step); break;
      default: AddNudge(&PartNudgeX(part), -step); break;
    }
  }
  // Writes the limited step back, so a field that held 9 now shows the 5 that was used.
  ShowStepField(step);
  LayOutAgain(hwnd);
  // Runs after the rebuild so that the connectors are linked to the new layout, and the redraw is
  // requested once more after that.
  LinkConnectorEndpoints();
  InvalidateRect(hwnd, nullptr, TRUE);
}

void PressStepButton(int id) {
  int v = ReadStepField();
  // Works on the unlimited field value, so text outside 1..5 is treated as the nearer end: from 9
  // down gives 4 and up gives 5, from 0 down gives 1 and up gives 2.
  if (id == CTL_STEP_DOWN) v = v <= 1 ? 1 : v <= 5 ? v - 1 : 4;
  else v = v < 1 ? 2 : v <= 4 ? v + 1 : 5;
  ShowStepField(v);
}

void SelectPartRadio(int part) {
  // The radios do not clear one another, so all three are set here; going through this function
  // keeps them in step with gSelectedPart.
  gSelectedPart = static_cast<uint16_t>(part);
  SetCheck(CTL_PART_MOTIF_RADIO, part == PART_MOTIF);
  SetCheck(CTL_PART_MONO_NAME_RADIO, part == PART_MONO_NAME);
  SetCheck(CTL_PART_SECOND_NAME_RADIO, part == PART_SECOND_NAME);
}

void LayOutTextMotifAndConnectors(HWND hwnd) {
  // Text first, then motif, and the connectors last, when both have been laid out. gLayoutTarget
  // is left at LAYOUT_MOTIF, which a later bare LayOutAgain would use.
  LayOutText(hwnd);
  LayOutMotif(hwnd);
  LinkConnectorEndpoints();
}

// ---- Swatches and layer tabs --------------------------------------------------------------
void DrawCurrentTabAtOnce(int n) {
  // Draws straight into the tab's window instead of waiting for its next owner-draw message. The
  // caller must pass a tab that exists.
  HWND tab = gLayerTabs[n];
  HDC hdc = GetDC(tab);
  RECT r;
  GetClientRect(tab, &r);
  HBRUSH fill = CreateSolidBrush(gThreadColours[27]);
  FillRect(hdc, &r, fill);
  DeleteObject(fill);
  HPEN frame = CreatePen(PS_SOLID, 6, 0x8C8C8C);
  // The pen found here is kept until both new pens have been used; it is put back before they are
  // deleted, because a pen still selected into a device context cannot be deleted.
  HGDIOBJ oldPen = SelectObject(hdc, frame);
  // The pen is 6 pixels wide, so an offset of 3 keeps the whole stroke inside the tab on the left,
  // top and right.
  MoveToEx(hdc, r.left + 3, r.bottom, nullptr);
  LineTo(hdc, r.left + 3, r.top + 3);
  LineTo(hdc, r.right - 3, r.top + 3);
  LineTo(hdc, r.right - 3, r.bottom - 3);
  // A dotted pen needs width 1; a wider one would draw a solid line.
  HPEN dotted = CreatePen(PS_DOT, 1, 0x8C8C8C);
  SelectObject(hdc, dotted);
  MoveToEx(hdc, r.right, r.bottom - 1, nullptr);
  LineTo(hdc, r.left, r.bottom - 1);
  SelectObject(hdc, oldPen);
  DeleteObject(frame);
  DeleteObject(dotted);
  HFONT font = CreateFont(9, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                          DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "MS Serif");
  HGDIOBJ oldFont = SelectObject(hdc, font);
  char text[16];
  int length = std::snprintf(text, sizeof text, "Layer %1d", n);
  TextOut(hdc, 26, 6, text, length);
  // As with the pens, the old font goes back first so that the new one can be deleted.
  SelectObject(hdc, oldFont);
  DeleteObject(font);
  ReleaseDC(tab, hdc);
}

void PressLayerTab(HWND hwnd, int n) {
  // A click on the current tab does nothing, so there is neither a save nor a reload.
  if (n == gCurrentLayer) return;
  int previous = gCurrentLayer;
  // Must come before gCurrentLayer and the design buffer change, while the panel state still
  // belongs to the layer being left.
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  gCurrentLayer = static_cast<int16_t>(n);
  // Layers count from 1 and buffers from 0, so layer 3 uses gLayerBuffers[2].
  SetCurrentDesign(gLayerBuffers[n - 1], DESIGN_BUFFER_SIZE);
  ShowSlotInPanel(hwnd, n);
  DrawCurrentTabAtOnce(n);
  // The tab that was current loses its frame.
  if (previous >= 1 && previous < LAYER_TAB_SLOTS && gLayerTabs[previous] != nullptr)
    InvalidateRect(gLayerTabs[previous], nullptr, TRUE);
  // The focus change brings an EN_SETFOCUS, on which TrackLetterFocus selects the Mono/Name part
  // and the text target.
  if (HWND letter1 = Control(CTL_LETTER1_EDIT)) SetFocus(letter1);
  InvalidateRect(hwnd, nullptr, TRUE);
}

}  // namespace

// ---- Shared -------------------------------------------------------------------------------

int PanelControlOf(HWND control) {
  // Without this test a null handle would match the first empty slot and be taken for a real
  // control.
  if (control == nullptr) return -1;
  // Finds only controls that hold a slot: the background swatch and the "Swap Layer" label lost
  // theirs to later controls with the same id, so they give -1.
  for (int id = 0; id < CONTROL_SLOTS; ++id)
    if (gControls[id] == control) return id;
  return -1;
}

PanelCommand MakePanelCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // The control comes from the handle in lParam, not from the id in wParam. A menu command has
  // lParam 0 and so control -1, and no test for a panel control matches it.
  return PanelCommand{hwnd, wParam, lParam, PanelControlOf(reinterpret_cast<HWND>(lParam)), HIWORD(wParam)};
}

// Rewrites the command in place as if the other control had sent it; whichever tests follow then
// act on that control. If the target does not exist, control becomes -1 and those tests pass it
// by.
void RedirectPanelCommand(PanelCommand* c, int control, UINT code) {
  HWND target = Control(control);
  c->lParam = reinterpret_cast<LPARAM>(target);
  c->wParam = MAKEWPARAM(static_cast<WORD>(control), static_cast<WORD>(code));
  c->control = target != nullptr ? control : -1;
  c->code = code;
}

// Builds for the current gLayoutTarget, which the caller must have set. Callers that build several
// things in a row pass false and leave the redraw to a later step.
void LayOutAgain(HWND hwnd, bool invalidate) {
  BuildLettering(hwnd, gInstance);
  if (invalidate) InvalidateRect(hwnd, nullptr, TRUE);
}

void LayOutText(HWND hwnd) {
  gLayoutTarget = LAYOUT_TEXT;
  LayOutAgain(hwnd);
}

void LayOutMotif(HWND hwnd) {
  gLayoutTarget = LAYOUT_MOTIF;
  LayOutAgain(hwnd);
}

// The number travels through gAlertNumber and is not cleared here, so a caller that looks at it
// afterwards must set it to 0 beforehand.
void RaiseNumberedAlert(HWND hwnd, int number) {
  gAlertNumber = static_cast<int16_t>(number);
  RaiseAlert(hwnd);
}

void CancelDesignRotation(HWND hwnd) {
  if (gDesignRotation == ROT_NONE) return;
  // Cleared before the rebuilds, so that they already run with no rotation set. Text is rebuilt
  // only with an alphabet in place and the motif only with a pack chosen; the redraw is left to
  // the caller.
  gDesignRotation = ROT_NONE;
  if (gAlphabetRecords != nullptr) {
    gLayoutTarget = LAYOUT_TEXT;
    LayOutAgain(hwnd, false);
  }
  if (MotifChosen()) {
    gLayoutTarget = LAYOUT_MOTIF;
    LayOutAgain(hwnd, false);
  }
}

void ShowSizeField(HWND field, int hundredths) {
  if (field == nullptr) return;
  // The held size stays in hundredths of an inch and only the display is converted: 50 shows as
  // 0.50, or as 12.70 in metric.
  double value = hundredths / 100.0;
  if (gUnits == UNITS_METRIC) value *= 25.4;
  char text[32];
  std::snprintf(text, sizeof text, "%#1.2f", value);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void ShowGridField() {
  HWND field = Control(CTL_GRID_SIZE_EDIT);
  if (field == nullptr) return;
  // Grid sizes are thousandths of an inch, so 100 shows as 0.10, or as 2.54 in metric.
  double value = gView.gridSize / 1000.0;
  if (gUnits == UNITS_METRIC) value *= 25.4;
  char text[32];
  std::snprintf(text, sizeof text, "%#1.2f", value);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// ---- The tests ----------------------------------------------------------------------------

CommandFlow GuardLetteringPanel(const PanelCommand& c) {
  // Panel controls outside the lettering set go on at once. A command with lParam 0 has no control
  // to judge by and meets the same two tests as a lettering control.
  if (c.lParam != 0 && !IsLetteringControl(c.control)) return FLOW_NEXT;
  if (gAllLayersView == 1) return FLOW_DONE;
  // A rotation is undone before the lettering is changed, except while a save is in progress. Any
  // notification of such a control triggers this, not only a click.
  if (gDesignRotation != ROT_NONE && gSaveInProgress == 0) CancelDesignRotation(c.hwnd);
  return FLOW_NEXT;
}

void TrackLetterFocus(const PanelCommand& c) {
  if (!IsLetterEdit(c.control)) return;
  // 0 means that no letter field has the focus; the fields themselves count from 1.
  if (c.code == EN_KILLFOCUS) gFocusedLetter = 0;
  if (c.code != EN_SETFOCUS) return;
  SelectPartRadio(PART_MONO_NAME);
  gLayoutTarget = LAYOUT_TEXT;
  gFocusedLetter = static_cast<int16_t>(LetterOfEdit(c.control));
}

void HandleAlphabetList(PanelCommand* c) {
  if (c->control != CTL_ALPHABET_COMBO || c->code != CBN_SELCHANGE) return;
  gLetterStyleParam = 0;
  int i = SelectedEntry(CTL_ALPHABET_COMBO);
  // Bounds the list index before it is used on the alphabet arrays; a refused index leaves the
  // present alphabet in place.
  if (i < 0 || i >= gAlphabetCount) return;
  gAlphabetRecords = gAlphabetRecordBuffers[i];
  gAlphabetHeader = gAlphabetHeaders[i];
  gAlphabetSelection = static_cast<int16_t>(i);
  gLayoutTarget = LAYOUT_TEXT;
  // The command becomes a load command for the rest of the pass, and the cleared code stops later
  // tests from seeing a list selection. LoadChosenAlphabet works from the header and records set
  // just above.
  c->wParam = CMD_LOAD_ALPHABET;
  c->code = 0;
}

// Pack i of the motif list becomes the chosen pack: its blocks, no picture yet, its variant
// list with " None" chosen, the motif size and width fields. Nothing is laid out.
void ChooseMotifPack(int i) {
  if (i < 0 || i >= gMotifCount) return;
  gMotifHeader = gMotifHeaders[i];
  gMotifRecords = gMotifRecordBuffers[i];
  gMotifSelection = static_cast<int16_t>(i);
  gImportedMotif = 0;
  gColourChangeCount = 0;
  // '@' is the character before 'A': a pack is chosen but no picture yet.
  gMotifVariantLetter = '@';
  // The first three characters of the pack's entry become gDesignName, which then goes into the
  // variant entries built below.
  ReadListEntry(CTL_MOTIF_COMBO, i, gDesignName, sizeof gDesignName, 3);
  if (HWND variants = Control(CTL_MOTIF_VARIANT_COMBO)) SendMessage(variants, CB_RESETCONTENT, 0, 0);
  // Without the mark the variant list stays empty and the motif size and width keep their old
  // values.
  if (gMotifHeader != nullptr && GetU16(gMotifHeader, GH_CONVERTED_MARK) == GLYPH_CONVERTED_MARK) {
    AddListEntry(CTL_MOTIF_VARIANT_COMBO, " None");
    gVariantCount = GetU16(gMotifHeader, GH_VARIANT_COUNT);
    // A new pack starts at the present letter size, and that size is also kept as its base size.
    gMotifBaseSize = gMotifSize = gLetterSize;
    ShowSizeField(Control(CTL_MOTIF_SIZE_EDIT), gMotifSize);
    gMotifWidth = 100;
    ShowNumberField(CTL_MOTIF_WIDTH_EDIT, gMotifWidth);
    // Stops at 26 entries even if the pack has more, because a choice is held as one letter from
    // 'A' to 'Z'.
    for (int j = 0; j < gVariantCount && j < kVariantEntryLimit; ++j) {
      char entry[sizeof gDesignName + 16];
      FormatMotifVariantEntry(entry, sizeof entry, gDesignName, j);
      AddListEntry(CTL_MOTIF_VARIANT_COMBO, entry);
    }
    if (HWND variants = Control(CTL_MOTIF_VARIANT_COMBO)) SendMessage(variants, CB_SETCURSEL, 0, 0);
    gLayoutTarget = LAYOUT_TEXT;
    gColourChangeCount = 0;
    ClearMotifPartNudge();
  }
}

void HandleMotifLists(const PanelCommand& c) {
  if (c.code != CBN_SELCHANGE) return;
  if (c.control == CTL_MOTIF_COMBO) {
    int i = SelectedEntry(CTL_MOTIF_COMBO);
    if (i < 0) return;
    if (i >= gMotifCount) {  // the external-file entry, which sorts last
      // Posted rather than called, so the import starts only after this list command has been
      // finished.
      PostMessage(c.hwnd, WM_COMMAND, CMD_IMPORT_STITCH_FILE, 0);
      return;
    }
    ChooseMotifPack(i);
    // The motif is built first without a redraw; the text layout that follows redraws both and
    // leaves gLayoutTarget at the text.
    gLayoutTarget = LAYOUT_MOTIF;
    LayOutAgain(c.hwnd, false);
    LayOutText(c.hwnd);
    return;
  }
  if (c.control == CTL_MOTIF_VARIANT_COMBO) {
    int v = SelectedEntry(CTL_MOTIF_VARIANT_COMBO);
    if (v < 0 || v > kVariantEntryLimit) return;
    if (v == 0) {
      gColourChangeCount = 0;
      ClearMotifPartNudge();
    }
    // The list position gives the letter: 0 is '@' for " None", 1 is 'A' and 26 is 'Z'.
    gMotifVariantLetter = static_cast<char>('@' + v);
    if (gMotifVariantLetter == '^') gMotifVariantLetter = 'z';
    LayOutMotif(c.hwnd);
    // With " None" chosen the text is laid out again too, and the connectors linked afterwards,
    // since the motif they could join is gone.
    if (v == 0) {
      LayOutText(c.hwnd);
      LinkConnectorEndpoints();
      InvalidateRect(c.hwnd, nullptr, TRUE);
    }
  }
}

void HandleStyleList(PanelCommand* c) {
  if (c->control != CTL_STYLE_COMBO || c->code != CBN_SELCHANGE) return;
  if (HWND list = Control(CTL_STYLE_COMBO)) SendMessage(list, CB_SHOWDROPDOWN, FALSE, 0);
  gLetterStyleParam = 0;
  int s = SelectedEntry(CTL_STYLE_COMBO);
  HWND hwnd = c->hwnd;
  if (s == 0) {
    // Works only if HandleReset is called after this function in the same pass, because the
    // command is merely rewritten here.
    RedirectPanelCommand(c, CTL_RESET_BUTTON, BN_CLICKED);  // the blank entry acts as Reset in this pass
  } else if (s > 0 && ApplyStyle(hwnd, s) == 1) {
    // A style of every layer: each layer laid out from its slot, then layer 1 current again.
    // A layer without text, motif or objects is left alone; an alert is shown once.
    gQuietLayoutAlert = 0;
    for (int layer = 1; layer <= gLayerCount && layer < LETTERING_SLOT_COUNT; ++layer) {
      gCurrentLayer = static_cast<int16_t>(layer);
      // The layer's slot and its design buffer are both made current before the tests below, which
      // read the globals for this layer.
      ShowSlotInPanel(hwnd, layer);
      SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
      // The end of the list right after the record at 0 means that the design holds no objects.
      bool onlyStartJump = ListNext(gDesign, DESIGN_BUFFER_SIZE, 0) == LIST_END;
      bool picture = gMotifVariantLetter != 0 && gMotifVariantLetter != '@';
      if (gLetteringText[0] == '\0' && !picture && onlyStartJump) continue;
      // Cleared per layer, so that a nonzero number after the layout can only come from this
      // layer. The first such number is kept in gQuietLayoutAlert for the rest of the loop.
      gAlertNumber = 0;
      LayOutTextMotifAndConnectors(hwnd);
      if (gQuietLayoutAlert == 0) gQuietLayoutAlert = gAlertNumber;
    }
    // The loop leaves a later layer current, so layer 1's number, buffer and slot are brought back
    // together before it is laid out.
    gCurrentLayer = 1;
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
    ShowSlotInPanel(hwnd, 1);
    LayOutTextMotifAndConnectors(hwnd);
    // Ends the quiet phase; otherwise the kept alert would still be set for layouts outside this
    // command.
    gQuietLayoutAlert = 0;
  } else if (s > 0) {
    LayOutTextMotifAndConnectors(hwnd);
  }
  InvalidateRect(hwnd, nullptr, TRUE);
}

void HandleUnitsList(const PanelCommand& c) {
  if (c.control != CTL_UNITS_COMBO) return;
  int index = SelectedEntry(CTL_UNITS_COMBO);
  // The notification code is not tested. Instead, work is done only when the list and gUnits
  // disagree, so a repeated notification or the same choice changes nothing.
  bool toInches = index == 1 && gUnits == UNITS_METRIC;
  bool toMillimetres = index == 0 && gUnits == UNITS_INCH;
  if (!toInches && !toMillimetres) return;
  // The fields show the held sizes in the new unit; the sizes themselves do not change.
  gUnits = toInches ? UNITS_INCH : UNITS_METRIC;
  ShowGridField();
  ShowSizeField(Control(CTL_LETTER_SIZE_EDIT), gLetterSize);
  HWND motifSize = Control(CTL_MOTIF_SIZE_EDIT);
  // The motif size field is empty until a pack fills it; an empty field is left empty instead of
  // showing a size without a motif.
  if (motifSize != nullptr && GetWindowTextLength(motifSize) > 0) ShowSizeField(motifSize, gMotifSize);
  LayOutText(c.hwnd);
  if (MotifChosen()) LayOutMotif(c.hwnd);
  // Sent, not posted: the whole Reset command runs inside this call. The zero wParam gives code 0,
  // which is BN_CLICKED, and the handle in lParam identifies the button.
  if (HWND reset = Control(CTL_RESET_BUTTON)) SendMessage(c.hwnd, WM_COMMAND, 0, reinterpret_cast<LPARAM>(reset));
}

CommandFlow HandleLetteringText(PanelCommand* c) {
  HWND hwnd = c->hwnd;
  // A click on either radio sets the mode and then rewrites the command as its field losing the
  // focus, so the blocks further down in this function read the text and lay it out.
  if (c->control == CTL_NAMES_RADIO) {
    SetCheck(CTL_NAMES_RADIO, true);
    SetCheck(CTL_INITIALS_RADIO, false);
    gLetterOrder = ORDER_TYPED;
    gLetteringMode = LETTERING_NAMES;
    gLayoutTarget = LAYOUT_TEXT;
    RedirectPanelCommand(c, CTL_NAMES_EDIT, EN_KILLFOCUS);
  } else if (c->control == CTL_INITIALS_RADIO) {
    SetCheck(CTL_INITIALS_RADIO, true);
    SetCheck(CTL_NAMES_RADIO, false);
    gLetteringMode = LETTERING_INITIALS;
    gLayoutTarget = LAYOUT_TEXT;
    // Initials have no second name, so an offset left from names mode is dropped.
    ClearSecondNamePartNudge();
    RedirectPanelCommand(c, CTL_LETTER1_EDIT, EN_KILLFOCUS);
  }

  // The mode is tested as well, so leaving the names field while initials are in use changes
  // nothing.
  if (c->control == CTL_NAMES_EDIT && c->code == EN_KILLFOCUS && gLetteringMode == LETTERING_NAMES) {
    ReadNameText();
    int16_t r = ValidateLetteringText();
    // Text the alphabet cannot set raises an alert and is not laid out. With no alphabet loaded
    // there is nothing to check against, and the layout goes ahead.
    if (r > 0 && gAlphabetRecords != nullptr) {
      RaiseNumberedAlert(hwnd, ALERT_LETTERING_CLASS_BASE + r);
      return FLOW_NEXT;
    }
    gStyleId = STYLE_PLAIN;
    LayOutText(hwnd);
  }

  if (IsLetterEdit(c->control) && c->code == EN_KILLFOCUS && gLetteringMode == LETTERING_INITIALS) {
    if (gLetterOrder == ORDER_TYPED) {
      int16_t r = ReadInitials();
      // Only the first field reports this error, and it ends the command without a layout; the
      // other fields go on with the text as it is.
      if (r == CHECK_KERNING_FIRST && c->control == CTL_LETTER1_EDIT) {
        RaiseNumberedAlert(hwnd, ALERT_KERNING_IN_FIRST_POSITION);
        return FLOW_DEFAULT;
      }
      bool twoLetterStyle = gStyleId == STYLE_MONO_T || gStyleId == STYLE_MONO_Q || gStyleId == STYLE_MONO_P ||
                            gStyleId == STYLE_MONO_U || gStyleId == STYLE_MONO_821;
      if (twoLetterStyle) CheckTwoInitials(hwnd);
    } else {
      // In monogram order the fields are read by the other reader, which may arrange them
      // differently from the typing order; the style is then checked for three letters instead of
      // two.
      ReadInitialsMonogramOrder();
      bool threeLetterStyle = gStyleId == STYLE_MONO_M || gStyleId == STYLE_MONO_821 || gStyleId == STYLE_MONO_O ||
                              gStyleId == STYLE_MONO_N || gStyleId == STYLE_MONO_S;
      if (threeLetterStyle) CheckThreeInitials(hwnd);
    }
    LayOutText(hwnd);
  }

  if (c->control == CTL_DRAW_RADIO) {
    SetCheck(CTL_DRAW_RADIO, true);
    // Rebuilds whatever was the target last, since the Draw radio does not choose one.
    LayOutAgain(hwnd);
  }
  return FLOW_NEXT;
}

void HandleStyleButtons(const PanelCommand& c) {
  if (InRange(c.control, CTL_MONOGRAM_STYLE_FIRST, CTL_MONOGRAM_STYLE_LAST)) PressMonogramStyle(c.hwnd, c.control);
  // Buttons and spins share one function, which tells them apart by id. These range tests are also
  // what keeps the table lookups inside their tables.
  if (InRange(c.control, CTL_LETTER_STYLE_FIRST, CTL_LETTER_STYLE_LAST) ||
      InRange(c.control, CTL_STYLE_SPIN_FIRST, CTL_STYLE_SPIN_LAST))
    PressLetterStyle(c.hwnd, c.control);
}

void HandleNudgesAndParts(const PanelCommand& c) {
  int id = c.control;
  if (InRange(id, CTL_LETTER_NUDGE_FIRST, CTL_LETTER_NUDGE_LAST)) PressNudge(c.hwnd, id);
  if (id == CTL_STEP_UP || id == CTL_STEP_DOWN) PressStepButton(id);
  if (id == CTL_PART_UP || id == CTL_PART_DOWN || id == CTL_PART_LEFT || id == CTL_PART_RIGHT) PressPartArrow(c.hwnd, id);
  // FindPartBlock answers with the part's own number when the part is present: 1 motif, 2 mono or
  // name, 3 second name. A part that is not there cannot be selected, so the arrows keep their old
  // part.
  if (id == CTL_PART_MOTIF_RADIO && FindPartBlock(PART_MOTIF) == 1) SelectPartRadio(PART_MOTIF);
  if (id == CTL_PART_MONO_NAME_RADIO && FindPartBlock(PART_MONO_NAME) == 2) SelectPartRadio(PART_MONO_NAME);
  // If there is no second name, its offset is cleared so that a name added later does not start
  // displaced.
  if (id == CTL_PART_SECOND_NAME_RADIO) {
    if (FindPartBlock(PART_SECOND_NAME) == 3) SelectPartRadio(PART_SECOND_NAME);
    else ClearSecondNamePartNudge();
  }
}

void HandleReset(const PanelCommand& c) {
  // Also reached from the blank entry of the style list and at the end of a unit change, so what
  // is done here applies to those too.
  if (c.control != CTL_RESET_BUTTON) return;
  ClearLetterNudges();
  std::memset(gPartNudge, 0, sizeof gPartNudge);
  ResetToPlainStyle();
  gPartTransformFlags = 0;
  gRotationAngle = 0.0f;
  // The fields are read again after the style has been reset and before the layouts below, which
  // use the text.
  ReadTextForStyleButton(c.hwnd);
  SetCheck(CTL_FLIP_HORIZ_CHECK, false);
  SetCheck(CTL_FLIP_VERT_CHECK, false);
  SetCheck(CTL_ROTATE_CHECK, false);
  // Only parts present in the design are laid out again, so Reset on an empty design builds
  // nothing.
  if (FindPartBlock(PART_MONO_NAME) == 2 || FindPartBlock(PART_SECOND_NAME) == 3) LayOutText(c.hwnd);
  if (FindPartBlock(PART_MOTIF) == 1) LayOutMotif(c.hwnd);
  InvalidateRect(c.hwnd, nullptr, TRUE);
}

void HandleSaveButton(const PanelCommand& c) {
  if (c.control == CTL_SAVE_BUTTON) RunSaveSequence(c.hwnd);
}

void HandleSystemButtons(const PanelCommand& c) {
  // The question is asked only for the Exit button, and the message loop is told to end only if
  // the user agrees.
  if (c.control == CTL_EXIT_BUTTON && ConfirmDiscardDesign(c.hwnd)) PostQuitMessage(0);
  if (c.control == CTL_PRINT_BUTTON) PostMessage(c.hwnd, WM_COMMAND, CMD_PRINT_ALL_LAYERS, 0);
  if (c.control == CTL_STYLE_BUTTON) RunStyleDialog(c.hwnd);  // the dialog saves what it is told to
}

void HandleLayerButtons(const PanelCommand& c) {
  HWND hwnd = c.hwnd;
  if (c.control == CTL_ALL_LAYERS_BUTTON) {
    HWND button = Control(CTL_ALL_LAYERS_BUTTON);
    if (gAllLayersView != 1) {
      gAllLayersView = 1;
      // Done before the merge at the end of this branch, while the panel state still belongs to
      // the current layer.
      SaveCurrentIntoSlot(hwnd, gCurrentLayer);
      ShowSlotInPanel(hwnd, gCurrentLayer);
      // The caption names what the next click gives: "One" while all layers are shown, "All" while
      // one is.
      if (button != nullptr) SetWindowText(button, "One");
      MergeLayersIntoDesign(hwnd);
    } else {
      gAllLayersView = 0;
      // Going back always shows layer 1, whichever layer was current before; its buffer and slot
      // have to be made current with it.
      gCurrentLayer = 1;
      SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
      ShowSlotInPanel(hwnd, 1);
      if (button != nullptr) SetWindowText(button, "All");
    }
    InvalidateRect(hwnd, nullptr, TRUE);
  }
  if (c.control == CTL_LAYER_LEFT_BUTTON || c.control == CTL_LAYER_RIGHT_BUTTON) {
    bool left = c.control == CTL_LAYER_LEFT_BUTTON;
    // The first layer cannot move left nor the last one right; with a single layer both directions
    // raise an alert.
    bool atEnd = left ? gCurrentLayer <= 1 : gCurrentLayer >= gLayerCount;
    if (atEnd) {
      RaiseNumberedAlert(hwnd, left ? ALERT_LAYER_FIRST_CANNOT_MOVE : ALERT_LAYER_LAST_CANNOT_MOVE);
      // The number is cleared after the alert so that it does not linger into a later layout.
      gAlertNumber = 0;
      return;
    }
    int delta = left ? -1 : 1;
    // Saved first, because the swap works on the slots and would otherwise move an outdated copy
    // of this layer.
    SaveCurrentIntoSlot(hwnd, gCurrentLayer);
    SwapSlots(hwnd, gCurrentLayer, delta);
    // The current number follows the moved layer: layer 3 moved left becomes layer 2 and stays the
    // one being edited.
    gCurrentLayer = static_cast<int16_t>(gCurrentLayer + delta);
    ShowSlotInPanel(hwnd, gCurrentLayer);
    LayOutAgain(hwnd);
  }
}

void HandleStitchRadiosAndChecks(const PanelCommand& c) {
  HWND hwnd = c.hwnd;
  switch (c.control) {
    case CTL_SATIN_RADIO:
      // Satin and Fill share one selector: 1 is satin, 2 is fill and 0 neither. A second click on
      // the chosen radio goes back to 0, and choosing one clears the other's check.
      gStitchSelector = gStitchSelector == 1 ? 0 : 1;
      SetCheck(CTL_SATIN_RADIO, gStitchSelector == 1);
      SetCheck(CTL_FILL_RADIO, false);
      LayOutAgain(hwnd);
      break;
    case CTL_FILL_RADIO:
      gStitchSelector = gStitchSelector == 2 ? 0 : 2;
      SetCheck(CTL_FILL_RADIO, gStitchSelector == 2);
      SetCheck(CTL_SATIN_RADIO, false);
      LayOutAgain(hwnd);
      break;
    case CTL_UNDERLAY_RADIO:
      // Independent of the selector above, so underlay can be on with satin, fill or neither.
      gUnderlayOn = gUnderlayOn == 1 ? 0 : 1;
      SetCheck(CTL_UNDERLAY_RADIO, gUnderlayOn == 1);
      LayOutAgain(hwnd);
      break;
    case CTL_CLICK_DRAG_CHECK:
      // Only the mode and the check change; nothing is laid out again.
      gClickDragMode = gClickDragMode == 1 ? 0 : 1;
      SetCheck(CTL_CLICK_DRAG_CHECK, gClickDragMode == 1);
      break;
    case CTL_FLIP_HORIZ_CHECK: RunFlipHorizontalBox(hwnd); break;
    case CTL_FLIP_VERT_CHECK: RunFlipVerticalBox(hwnd); break;
    case CTL_ROTATE_CHECK: RunRotateBox(hwnd); break;
    case CTL_COLOUR_SORT_CHECK:
      // The value is read as signed: zero or less turns sorting on, anything above turns it off.
      // Only the text is laid out again.
      gColourSort = static_cast<int16_t>(gColourSort) <= 0 ? 1 : 0;
      SetCheck(CTL_COLOUR_SORT_CHECK, gColourSort == 1);
      LayOutText(hwnd);
      break;
    default: break;
  }
}

void HandleSwatchesAndTabs(const PanelCommand& c) {
  // Compared by handle and not by id, because the background swatch shares id 212 with layer tab 1
  // and is not in gControls.
  HWND control = reinterpret_cast<HWND>(c.lParam);
  if (control == nullptr) return;
  if (control == gBackgroundSwatch) {
    ChooseBackgroundColour(c.hwnd);  // on the main window, whose class brush it changes
    return;
  }
  for (int i = 0; i < COLOUR_SWATCH_COUNT; ++i)
    if (control == gColourSwatches[i]) {
      ChooseSwatchColour(c.hwnd, i);
      return;
    }
  // Tabs start at index 1, and the bounds match those used when the tabs were created.
  for (int n = 1; n < LAYER_TAB_SLOTS && n <= gLayerTabCount; ++n)
    if (control == gLayerTabs[n]) {
      PressLayerTab(c.hwnd, n);
      return;
    }
}

void LoadChosenAlphabet(HWND hwnd) {
  // The chosen alphabet is indexed, so that its own class and minimum size are checked.
  gGlyphHeader = gAlphabetHeader;
  gGlyphRecords = gAlphabetRecords;
  // On failure nothing is laid out, but the glyph pointers already refer to the rejected alphabet.
  if (IndexAlphabet() == -1) {
    MessageBoxA(hwnd, "The font you have choosen is corrupted \nplease reload this font.", "Corrupted Font", MB_OK);
    return;
  }
  EmptyCatalogueHook();
  // Compared after the indexing, so the minimum belongs to the new alphabet. The size is only ever
  // raised here, and the field is refreshed to show it.
  if (gLetterSize < gMinLetterSize) {
    gLetterSize = gMinLetterSize;
    ShowSizeField(Control(CTL_LETTER_SIZE_EDIT), gLetterSize);
  }
  UpdateMenuState(MENU_MARK_COMMANDS);
  gPaintState = 0;
  int16_t r = ValidateLetteringText();
  // Text that this alphabet cannot set raises an alert and the old layout stays; the alphabet
  // itself remains chosen.
  if (r > 0) {
    RaiseNumberedAlert(hwnd, ALERT_LETTERING_CLASS_BASE + r);
    return;
  }
  // Uses the target already set; HandleAlphabetList sets it to the text before it turns the
  // selection into a load command.
  LayOutAgain(hwnd);
}
