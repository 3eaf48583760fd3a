// The main window's panel: fonts, bitmaps and every child control, created once in Tab order
// at the positions of the layout rule. Radio buttons are not automatic: the main window
// procedure sets their checks, so one radio never clears another across the panel.
#include "shell/panel.h"

#include <cstdio>

#include "design/design_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"
#include "shell/startup.h"

namespace {

// Creates the child windows of the main window and owns the fonts and bitmaps they show.
// CreatePanel packs the window, the instance and the computed layout into a PanelContext and hands
// it to the Add functions in turn; these create their windows through AddControl, which records
// the handle in gControls under its id and sets the font. Many handles also go into globals that
// other code uses. The fonts must exist before CreatePanel runs, and the bitmaps before the first
// bitmap button. Creation order matters twice: it gives the Tab order, and where two controls
// share an id the later one keeps the slot.
enum PanelFont : int { FONT_SYSTEM = 0, FONT_F1 = 1, FONT_F2 = 2, FONT_F3 = 3, FONT_F4 = 4 };

// CBS_DROPDOWN gives the list an edit field of its own, and CBS_AUTOHSCROLL lets text longer than
// that field scroll in it.
constexpr DWORD kComboStyle = CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL;
// BS_BITMAP makes the button draw the image set with BM_SETIMAGE; its window text is not drawn.
constexpr DWORD kBitmapButton = BS_PUSHBUTTON | BS_BITMAP;
// A value field is multiline and takes Enter as a line break, so its text can contain line ends
// that a reader has to allow for.
constexpr DWORD kValueEditStyle = WS_BORDER | ES_MULTILINE | ES_WANTRETURN;

// The bitmaps the panel loads once; every button that shows a bitmap shares its handle.
HBITMAP gPanelBitmaps[IDB_NUDGE_RIGHT - IDB_MONOGRAM_STYLE_FIRST + 1];

// The array spans the ids from the first monogram bitmap to the right nudge arrow, so the index is
// the id less the first id. An id outside that span gives null, and so does one inside it that was
// not loaded, since the static array starts as zeros.
HBITMAP PanelBitmap(int id) {
  int k = id - IDB_MONOGRAM_STYLE_FIRST;
  return k >= 0 && k < static_cast<int>(sizeof gPanelBitmaps / sizeof gPanelBitmaps[0]) ? gPanelBitmaps[k] : nullptr;
}

// Two runs of consecutive ids are loaded; ids between the runs stay null. A failed load stores
// null and its button then has no picture. The handles belong to this array until
// DeletePanelBitmaps, so a second load without that call would lose the first set.
void LoadPanelBitmaps(HINSTANCE instance) {
  for (int id = IDB_MONOGRAM_STYLE_FIRST; id <= IDB_PART_LEFT; ++id)
    gPanelBitmaps[id - IDB_MONOGRAM_STYLE_FIRST] = LoadBitmap(instance, MAKEINTRESOURCE(id));
  for (int id = IDB_NUDGE_ALL; id <= IDB_NUDGE_RIGHT; ++id)
    gPanelBitmaps[id - IDB_MONOGRAM_STYLE_FIRST] = LoadBitmap(instance, MAKEINTRESOURCE(id));
}

// The layout is computed once and carried by value, so that all Add functions place their controls
// from the same numbers.
struct PanelContext {
  HWND window;
  HINSTANCE instance;
  PanelLayout p;
};

// Position and size are pixels in the client area of c.window. The handle is returned even when it
// is null, so callers that store it must expect null after a failed creation.
HWND AddControl(const PanelContext& c, int id, const char* className, DWORD style, const char* text, int x, int y,
                int width, int height, int font) {
  // For a child window the menu parameter carries the control id; the cast through intptr_t widens
  // the int to pointer size first.
  HWND control = CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, c.window,
                                reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), c.instance, nullptr);
  // The slot is simply overwritten, so of two controls with one id the later is the one found by
  // id. Ids outside 0..374 are created but not recorded.
  if (id >= 0 && id < CONTROL_SLOTS) gControls[id] = control;
  // FONT_SYSTEM sends no message, which leaves the control its default system font; that slot of
  // gPanelFonts is null. Other font numbers need CreatePanelFonts to have run.
  if (control != nullptr && font != FONT_SYSTEM)
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(gPanelFonts[font]), FALSE);
  return control;
}

// The text is only stored as the window text, because the button shows its bitmap instead.
HWND AddBitmapButton(const PanelContext& c, int id, int bitmap, int x, int y, int width, int height,
                     const char* text = "") {
  HWND button = AddControl(c, id, "BUTTON", kBitmapButton, text, x, y, width, height, FONT_SYSTEM);
  // BM_SETIMAGE does not hand over ownership: the button never frees the bitmap, which is why
  // several buttons may use one handle.
  if (button != nullptr)
    SendMessage(button, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(PanelBitmap(bitmap)));
  return button;
}

// The format must take exactly one double. Text beyond 31 characters is cut, not overrun.
void SetText(HWND control, const char* format, double value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

// As SetText, but the format must take one int; mixing the two helpers' formats would be undefined
// behaviour.
void SetNumber(HWND control, const char* format, int value) {
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  SendMessage(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void AddGroupBoxes(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u;
  struct Group {
    int id;
    const char* text;
    int x, y, width, height;
  };
  // The left-column boxes all start at x = 2 and are 44u wide. In the bottom strip both adjustment
  // boxes have the same rectangle, whose width xF - xD makes it end exactly where the System
  // Functions box begins.
  const Group groups[] = {
      {CTL_GROUP_MONOGRAM_STYLES, "Monogramming Styles", 2, 2, 44 * u, 25 * u},
      {CTL_GROUP_ALPHABETS, "Alphabets", 2, p.yA, 44 * u, 8 * u},
      {CTL_GROUP_MOTIF_PACK, "Motif Pack", 2, p.yM, 44 * u, 8 * u},
      {CTL_GROUP_STYLE_CONTROL, "Style Control", 2, p.yS, 44 * u, 21 * u},
      {CTL_GROUP_LETTER_STYLES, "Letter Styles", 2, p.yL, 44 * u, 21 * u},
      {CTL_GROUP_INITIALS_NAMES, "Initials or Names", 2, p.yI, 44 * u, 20 * u},
      {CTL_GROUP_SYSTEM, "System Functions", p.xF, p.yB, 25 * u, 20 * u},
      {CTL_GROUP_ADJUSTMENTS, "Adjustments with Extended Functions", p.xD, p.yB, p.xF - p.xD, 20 * u},
      {CTL_GROUP_ADJUSTMENTS_2, "Adjustments with Extended Functions", p.xD, p.yB, p.xF - p.xD, 20 * u},
      {CTL_GROUP_INFORMATION, "Monogram Information", p.xN, p.yB, 31 * u, 20 * u},
      {CTL_GROUP_COLOURS, "Color Sequence", p.xC, p.yB, 25 * u + 2, 20 * u},
  };
  for (const Group& g : groups) AddControl(c, g.id, "BUTTON", BS_GROUPBOX, g.text, g.x, g.y, g.width, g.height, FONT_F2);
  SetWindowText(gControls[CTL_GROUP_MONOGRAM_STYLES], "Monogramming Styles");
}

void AddCombos(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u;
  // The height of 200 includes the dropped list. HandleAlphabetList uses the selected index
  // directly on the alphabet arrays, so the sorted order of this list and the order of those
  // arrays must agree.
  AddControl(c, CTL_ALPHABET_COMBO, "COMBOBOX", kComboStyle | CBS_SORT, "", 2 * u, p.yA + 3 * u, 42 * u, 200, FONT_SYSTEM);
  // The same rule holds here: ChooseMotifPack uses the index of the sorted entry as the pack
  // number.
  AddControl(c, CTL_MOTIF_COMBO, "COMBOBOX", kComboStyle | CBS_SORT, "", 2 * u, p.yM + 3 * u, 28 * u, 200, FONT_SYSTEM);
  // Not sorted, because the position carries meaning: entry 0 is " None" and entry v stands for
  // the picture letter '@' + v.
  AddControl(c, CTL_MOTIF_VARIANT_COMBO, "COMBOBOX", kComboStyle, "", 30 * u, p.yM + 3 * u, 13 * u, 200, FONT_SYSTEM);
  gStyleCombo = AddControl(c, CTL_STYLE_COMBO, "COMBOBOX", kComboStyle | CBS_SORT, "", 2 * u, p.yS + 2 * u + 3,
                           42 * u, 200, FONT_SYSTEM);
  // HandleStyleList treats entry 0 as the blank one that resets, so in this sorted list the blank
  // text has to sort before the style names.
  SendMessage(gStyleCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kStyleListBlank));
  SendMessage(gStyleCombo, CB_SETCURSEL, 0, 0);
}

void AddUnitsAndValueFields(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u;
  // Unsorted, so Metric stays entry 0 and English entry 1; HandleUnitsList tests these two
  // numbers.
  HWND units = AddControl(c, CTL_UNITS_COMBO, "COMBOBOX", kComboStyle, "", p.xN + 2 * u, p.yB + 15 * u, 15 * u, 150,
                          FONT_SYSTEM);
  SendMessage(units, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Metric"));
  SendMessage(units, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("English"));
  // Selecting by message sends no CBN_SELCHANGE, so no unit conversion runs here.
  SendMessage(units, CB_SETCURSEL, 1, 0);

  // Labels and handles are parallel and follow the order of the control ids; moving an entry in
  // one array means moving it in the other and in the ids.
  const char* const labels[8] = {"Letter Size", "Grid Size",  "Boldness",   "Letter Width",
                                 "Kerning",     "Dens Pct",   "Motif Size", "Motif Width"};
  HWND* const handles[8] = {&gLetterSizeEdit, &gGridSizeEdit,       &gBoldnessEdit,  &gLetterWidthEdit,
                            &gKerningEdit,    &gDensityPercentEdit, &gMotifSizeEdit, &gMotifWidthEdit};
  // An edit has id 39 + 2k and its label the id after it: k = 5 gives 49 and 50, the density field
  // and its label.
  for (int k = 0; k < 8; ++k) {
    // Four fields to a row: k = 5 falls in column 1 of row 1, at x = 2u + s and y = yS + 16u.
    // AddChecksAndSpins repeats this formula to place the spins, so both must change together.
    int x = 2 * u + p.s * (k % 4), y = p.yS + 10 * u + 6 * u * (k / 4);
    *handles[k] = AddControl(c, CTL_LETTER_SIZE_EDIT + 2 * k, "EDIT", kValueEditStyle, "", x, y, 6 * u, 4 * u, FONT_F4);
    AddControl(c, CTL_LETTER_SIZE_EDIT + 2 * k + 1, "STATIC", SS_LEFT, labels[k], x, y - 13, 10 * u, 2 * u, FONT_F3);
  }
  // Set after RunMidPanelStartup has run in CreatePanel, so values it leaves in these four
  // variables do not survive.
  gLetterSize = 50;
  gKerning = 0;
  gBoldness = gLetterWidth = 100;
  // "%#3i" of the original texts: the '#' flag changes nothing for integers.
  SetText(gGridSizeEdit, "%#1.2f", gView.gridSize / 1000.0);
  // Letter sizes are hundredths of an inch, so 50 shows as 0.50, while the grid size is in
  // thousandths. The two motif fields stay empty until a pack is chosen, and HandleUnitsList
  // relies on that emptiness.
  SetText(gLetterSizeEdit, "%#1.2f", gLetterSize / 100.0);
  SetNumber(gBoldnessEdit, "%3i", gBoldness);
  SetNumber(gKerningEdit, "%1i", gKerning);
  SetNumber(gLetterWidthEdit, "%3i", gLetterWidth);
  SetNumber(gDensityPercentEdit, "%3i", gDensityPercent);
}

void AddLetterControls(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u;
  // Three buttons to a row with ids and bitmaps running in step, so the bitmap ids must be
  // consecutive: k = 7 is id 63, in column 1 of row 2.
  for (int k = 0; k < 12; ++k)
    AddBitmapButton(c, CTL_LETTER_STYLE_FIRST + k, IDB_LETTER_STYLE_FIRST + k, 2 * u + 15 * u * (k % 3),
                    p.yL + 3 * u + (4 * u + 2) * (k / 3), 8 * u, 4 * u);

  HWND* const letters[3] = {&gLetter1Edit, &gLetter2Edit, &gLetter3Edit};
  const char* const labels[3] = {"Letter1", "Letter2", "Letter3"};
  // The edits have ids 69, 71 and 73 with labels between; LetterOfEdit turns these odd ids back
  // into letters 1 to 3.
  for (int k = 0; k < 3; ++k) {
    int x = 2 * u + p.t * k;
    *letters[k] = AddControl(c, CTL_LETTER1_EDIT + 2 * k, "EDIT", WS_BORDER | WS_GROUP | WS_TABSTOP, "", x, 91 * u,
                             4 * u, 3 * u, FONT_SYSTEM);
    // Limits typing to two characters per letter; text set by the program is not held to this
    // limit.
    SendMessage(*letters[k], EM_LIMITTEXT, 2, 0);
    AddControl(c, CTL_LETTER1_EDIT + 2 * k + 1, "STATIC", SS_LEFT, labels[k], x, 91 * u - 13, 6 * u, 2 * u, FONT_F3);
  }
  gDrawRadio = AddControl(c, CTL_DRAW_RADIO, "BUTTON", BS_RADIOBUTTON, "", u + 3 * p.t, 91 * u, 2 * u, 2 * u, FONT_SYSTEM);
  AddControl(c, CTL_DRAW_RADIO + 1, "STATIC", SS_LEFT, "Draw", u + 3 * p.t - 4, 91 * u - 13, 7 * u, 2 * u, FONT_F3);

  // Nudge arrows per letter: left, down, up, right.
  for (int k = 0; k < 3; ++k) {
    // Four ids per letter: k = 2 starts at id 85 and x0 = 30u + 4. PressNudge recovers letter and
    // direction from the quotient and remainder by 4, so the order of the four calls below must
    // stay.
    int x0 = 6 * u + (12 * u + 2) * k, id = CTL_LETTER_NUDGE_FIRST + 4 * k;
    AddBitmapButton(c, id, IDB_NUDGE_LEFT, x0, 92 * u, 2 * u, 2 * u);
    AddBitmapButton(c, id + 1, IDB_NUDGE_DOWN, x0 + 2 * u, 93 * u, 2 * u, 2 * u);
    AddBitmapButton(c, id + 2, IDB_NUDGE_UP, x0 + 2 * u, 91 * u, 2 * u, 2 * u);
    AddBitmapButton(c, id + 3, IDB_NUDGE_RIGHT, x0 + 4 * u, 92 * u, 2 * u, 2 * u);
  }

  gInitialsRadio = AddControl(c, CTL_INITIALS_RADIO, "BUTTON", BS_RADIOBUTTON, "", 41 * u, 91 * u, 2 * u, 2 * u,
                              FONT_SYSTEM);
  gNamesEdit = AddControl(c, CTL_NAMES_EDIT, "EDIT", WS_BORDER | ES_MULTILINE | ES_CENTER | ES_WANTRETURN, "", 2 * u,
                          97 * u, 38 * u, 8 * u, FONT_SYSTEM);
  gNamesRadio = AddControl(c, CTL_NAMES_RADIO, "BUTTON", BS_RADIOBUTTON, "", 41 * u, 97 * u + 3, 2 * u, 2 * u,
                           FONT_SYSTEM);
  // The two checks and gLetteringMode must agree, since the checks are only a display and the
  // commands test the mode.
  SendMessage(gNamesRadio, BM_SETCHECK, BST_UNCHECKED, 0);
  SendMessage(gInitialsRadio, BM_SETCHECK, BST_CHECKED, 0);
  gLetteringMode = LETTERING_INITIALS;
  AddControl(c, CTL_NAMES_RADIO + 1, "STATIC", SS_LEFT, "Names", 3 * u, 95 * u, 7 * u, 2 * u, FONT_F3);
}

void AddChecksAndSpins(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u;
  // The colour-sort box has no global of its own; it is reached through gControls by its id.
  HWND* const checks[5] = {&gClickDragCheck, &gFlipHorizCheck, &gFlipVertCheck, &gRotateCheck, nullptr};
  const char* const labels[5] = {"Click+Drag", "Flip Horiz", "Flip Vert", "Rotate", "Color Sort"};
  for (int k = 0; k < 5; ++k) {
    int y = p.yB + 3 * u + 3 * u * k;
    // BS_CHECKBOX does not toggle itself: the mark changes only when a command sends BM_SETCHECK.
    HWND check = AddControl(c, CTL_CLICK_DRAG_CHECK + 2 * k, "BUTTON", BS_CHECKBOX | BS_BITMAP, "", p.xD + 30 * u, y,
                            3 * u, 3 * u, FONT_SYSTEM);
    if (checks[k] != nullptr) *checks[k] = check;
    AddControl(c, CTL_CLICK_DRAG_CHECK + 2 * k + 1, "STATIC", SS_LEFT, labels[k], p.xD + 33 * u, y + p.h, 8 * u, 2 * u,
               FONT_F3);
  }
  SendMessage(gClickDragCheck, BM_SETCHECK, BST_UNCHECKED, 0);
  gClickDragMode = 0;

  // Value spins: up and down per value edit, in edit order.
  for (int k = 0; k < 8; ++k) {
    // Starts one pixel right of the 6u wide edit placed by AddUnitsAndValueFields; the two halves
    // of 2u together match its height of 4u.
    int x = 2 * u + p.s * (k % 4) + 6 * u + 1, y = p.yS + 10 * u + 6 * u * (k / 4);
    AddBitmapButton(c, CTL_VALUE_SPIN_FIRST + 2 * k, IDB_SPIN_UP, x, y, 3 * u, 2 * u);
    AddBitmapButton(c, CTL_VALUE_SPIN_FIRST + 2 * k + 1, IDB_SPIN_DOWN, x, y + 2 * u, 3 * u, 2 * u);
  }
  // Letter-style spins: up and down per letter-style button, in button order.
  for (int k = 0; k < 12; ++k) {
    // Repeats the grid of AddLetterControls with 8u added, the button's width, so each pair
    // touches the right edge of its button.
    int x = 2 * u + 15 * u * (k % 3) + 8 * u, y = p.yL + 3 * u + (4 * u + 2) * (k / 3);
    // Button k has spins 121 + 2k and 122 + 2k; PressLetterStyle divides the offset by 2 to find
    // the button and takes an even offset as up.
    AddBitmapButton(c, CTL_STYLE_SPIN_FIRST + 2 * k, IDB_SPIN_UP, x, y, 3 * u, 2 * u);
    AddBitmapButton(c, CTL_STYLE_SPIN_FIRST + 2 * k + 1, IDB_SPIN_DOWN, x, y + 2 * u, 3 * u, 2 * u);
  }
}

void AddPartControls(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u, d = p.d, xD = p.xD, yB = p.yB;
  AddBitmapButton(c, CTL_PART_UP, IDB_PART_UP, xD + 2 * u + d, yB + 3 * u, d, d, "NULL");
  AddBitmapButton(c, CTL_PART_LEFT, IDB_PART_LEFT, xD + u, yB + 4 * u + d, d, d, "NULL");
  // The product comes before the division: with u = 7 the width is 49 / 3 = 16, where 7 * (u / 3)
  // would give 14.
  HWND step = AddControl(c, CTL_STEP_EDIT, "EDIT", WS_BORDER | ES_MULTILINE | ES_CENTER, "", xD + 2 * u + d,
                         yB + 4 * u + d, 7 * u / 3, d, FONT_F4);
  // Starts at the lowest step that ClampedStep returns.
  SendMessage(step, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("1"));
  AddBitmapButton(c, CTL_STEP_UP, IDB_SPIN_UP, xD + 2 * d + u, yB + 4 * u + d, 2 * u, 2 * u);
  AddBitmapButton(c, CTL_STEP_DOWN, IDB_SPIN_DOWN, xD + 2 * d + u, yB + 6 * u + d, 2 * u, 2 * u);
  AddBitmapButton(c, CTL_PART_RIGHT, IDB_PART_RIGHT, xD + 11 * u, yB + 4 * u + d, d, d, "NULL");
  AddBitmapButton(c, CTL_PART_DOWN, IDB_PART_DOWN, xD + 2 * u + d, yB + 12 * u, d, d, "NULL");

  HWND* const radios[3] = {&gMotifPartRadio, &gMonoNamePartRadio, &gSecondNamePartRadio};
  const char* const labels[3] = {"Motif", "Mono/Name", "2nd Name"};
  // Radio ids are 153, 155 and 157, each followed by its label's id.
  for (int k = 0; k < 3; ++k) {
    int y = yB + 3 * u + 4 * u * k;
    *radios[k] = AddControl(c, CTL_PART_MOTIF_RADIO + 2 * k, "BUTTON", BS_RADIOBUTTON, "", xD + 16 * u, y, 3 * u,
                            3 * u, FONT_SYSTEM);
    AddControl(c, CTL_PART_MOTIF_RADIO + 2 * k + 1, "STATIC", SS_LEFT, labels[k], xD + 19 * u, y, 11 * u, 2 * u, FONT_F3);
  }
  SendMessage(gMonoNamePartRadio, BM_SETCHECK, BST_CHECKED, 0);
}

void AddSystemControls(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u, d = p.d, xF = p.xF, yB = p.yB;
  const int arrowWidth = 7 * u / 2;  // 3.5u truncated
  struct Button {
    int id;
    const char* text;
    int x, y, width;
  };
  // The left arrow, the "Swap Layer" label and the right arrow meet without a gap for odd u too:
  // with u = 7 the label ends at xF + 14 + 24 + 98 = xF + 136, and the right arrow starts at xF +
  // 14 + 122, the same place.
  const Button buttons[] = {
      {CTL_SAVE_BUTTON, "Save", xF + 2 * u, yB + 4 * u, 7 * u},
      {CTL_EXIT_BUTTON, "Exit", xF + 9 * u, yB + 4 * u, 7 * u},
      {CTL_RESET_BUTTON, "Reset", xF + 16 * u, yB + 4 * u, 7 * u},
      {CTL_PRINT_BUTTON, "Print", xF + 2 * u, yB + 8 * u, 7 * u},
      {CTL_STYLE_BUTTON, "Style", xF + 9 * u, yB + 8 * u, 7 * u},
      {CTL_ALL_LAYERS_BUTTON, "All", xF + 16 * u, yB + 8 * u, 7 * u},
      {CTL_LAYER_LEFT_BUTTON, "<--", xF + 2 * u, yB + 12 * u, arrowWidth},
      {CTL_LAYER_RIGHT_BUTTON, "-->", xF + 2 * u + 35 * u / 2, yB + 12 * u, arrowWidth},
  };
  for (const Button& b : buttons) AddControl(c, b.id, "BUTTON", BS_PUSHBUTTON, b.text, b.x, b.y, b.width, d, FONT_F2);
  // The loop drops the returned handles, so this one is fetched back from its slot.
  gAllLayersButton = gControls[CTL_ALL_LAYERS_BUTTON];
  // "Swap Layer" has the Satin radio's id; gControls keeps the radio, created after it.
  AddControl(c, CTL_SATIN_RADIO, "STATIC", SS_LEFT, "Swap Layer", xF + 2 * u + arrowWidth, yB + 12 * u, 14 * u, d, FONT_F2);

  gSatinRadio = AddControl(c, CTL_SATIN_RADIO, "BUTTON", BS_RADIOBUTTON, "Satin", xF + 2 * u, yB + 16 * u, 7 * u, d, FONT_F3);
  gFillRadio = AddControl(c, CTL_FILL_RADIO, "BUTTON", BS_RADIOBUTTON, "Fill", xF + 9 * u, yB + 16 * u, 7 * u, d, FONT_F3);
  gUnderlayRadio = AddControl(c, CTL_UNDERLAY_RADIO, "BUTTON", BS_RADIOBUTTON, "UnderL", xF + 16 * u, yB + 16 * u,
                              8 * u, d, FONT_F3);
  // The user sees "Hi Res" on this button; its click posts the command that prints all layers.
  SetWindowText(gControls[CTL_PRINT_BUTTON], "Hi Res");
}

void AddInformationAndColours(const PanelContext& c) {
  const PanelLayout& p = c.p;
  const int u = p.u, q = p.q, v = p.v;
  const char* const labels[4] = {"Length", "Height", "Stitch Count", "Scaling"};
  HWND* const values[4] = {&gLengthValue, &gHeightValue, &gStitchCountValue, &gScalingValue};
  // Here the label comes before its value in id order: k = 3 gives label 178 and value 179. Value
  // and label sit in two columns of two rows.
  for (int k = 0; k < 4; ++k) {
    int x = p.xN + 2 * u + (v + u) * (k % 2), y = p.yB + 3 * u + 6 * u * (k / 2);
    AddControl(c, CTL_LENGTH_VALUE - 1 + 2 * k, "STATIC", SS_LEFT, labels[k], x, y, v, 2 * u, FONT_F3);
    *values[k] = AddControl(c, CTL_LENGTH_VALUE + 2 * k, "STATIC", WS_BORDER | SS_CENTER, "", x, y + 2 * u, v, 3 * u, FONT_F2);
  }
  // Eight swatches to a row, so k = 13 is column 5 of row 1. They are owner-drawn: the parent
  // window has to paint them when it gets WM_DRAWITEM.
  for (int k = 0; k < COLOUR_SWATCH_COUNT; ++k)
    gColourSwatches[k] = AddControl(c, CTL_COLOUR_SWATCH_FIRST + k, "BUTTON", BS_OWNERDRAW | WS_BORDER, "",
                                    p.xC + 2 * u + q * (k % 8), p.yB + 3 * u + 3 * u * (k / 8), q, q, FONT_SYSTEM);
  // Its slot in gControls is later taken by layer tab 1, so commands recognise this swatch by the
  // stored handle, not by id.
  gBackgroundSwatch = AddControl(c, CTL_BACKGROUND_SWATCH, "BUTTON", BS_OWNERDRAW | WS_BORDER, "", p.xC + 2 * u,
                                 p.yB + 15 * u, 2 * q, q, FONT_SYSTEM);
  // The label has the swatch's id; gControls keeps layer tab 1, which has it too.
  AddControl(c, CTL_BACKGROUND_SWATCH, "STATIC", SS_LEFT, "Background", p.xC + 2 * u + 2 * q, p.yB + 16 * u, v, 2 * u,
             FONT_F3);
  // Layers count from 1 and index 0 stays unused. Tab n has id 211 + n, so 15 tabs end at 226; the
  // second test keeps a larger tab count inside gLayerTabs.
  for (int layer = 1; layer <= gLayerTabCount && layer < LAYER_TAB_SLOTS; ++layer)
    gLayerTabs[layer] = AddControl(c, CTL_LAYER_TAB_FIRST + layer - 1, "BUTTON", BS_OWNERDRAW, "",
                                   44 * u + 40 + p.tabWidth * (layer - 1), 0, p.tabWidth, 29, FONT_SYSTEM);
}

}  // namespace

// Overwrites the handles in gPanelFonts, so an earlier set must be deleted first.
void CreatePanelFonts() {
  auto font = [](int height, int weight) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                      DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "MS Serif");
  };
  // Null stands for the system font; AddControl skips WM_SETFONT for this slot.
  gPanelFonts[FONT_SYSTEM] = nullptr;
  gPanelFonts[FONT_F1] = font(14, 500);
  gPanelFonts[FONT_F2] = font(14, 700);
  gPanelFonts[FONT_F3] = font(12, 500);
  gPanelFonts[FONT_F4] = font(14, 500);
}

// WM_SETFONT leaves ownership with this code, so the fonts are freed here, once no control draws
// with them. Clearing each slot makes a repeated call do nothing.
void DeletePanelFonts() {
  for (HFONT& f : gPanelFonts) {
    if (f != nullptr) DeleteObject(f);
    f = nullptr;
  }
}

void CreatePanel(HWND window, HINSTANCE instance) {
  // The layout is taken from the drawing area as it is now, so gView must be filled before the
  // call; nothing here moves the controls afterwards.
  PanelContext c{window, instance, ComputePanelLayout(gView.drawingArea.right, gView.drawingArea.bottom)};
  const int u = c.p.u;
  AddGroupBoxes(c);
  // Has to precede the monogram buttons, since AddBitmapButton hands over the handle it finds at
  // that moment.
  LoadPanelBitmaps(instance);
  // Six buttons to a row: k = 8 is id 24, in column 2 of row 1.
  for (int k = 0; k < 18; ++k)
    AddBitmapButton(c, CTL_MONOGRAM_STYLE_FIRST + k, IDB_MONOGRAM_STYLE_FIRST + k, u + 7 * u * (k % 6),
                    3 * u + 2 + 7 * u * (k / 6), 7 * u, 7 * u);
  AddCombos(c);
  // At this point the group boxes, monogram buttons and lists exist, but no value field does. The
  // grid size and density are read for display only after this call.
  RunMidPanelStartup(window, instance);
  AddUnitsAndValueFields(c);
  AddLetterControls(c);
  AddChecksAndSpins(c);
  AddPartControls(c);
  AddSystemControls(c);
  AddInformationAndColours(c);
}

// The buttons still refer to these handles, so they must be finished with them. Cleared slots make
// a second call harmless and let the bitmaps be loaded again.
void DeletePanelBitmaps() {
  for (HBITMAP& b : gPanelBitmaps) {
    if (b != nullptr) DeleteObject(b);
    b = nullptr;
  }
}
