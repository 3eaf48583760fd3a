// The panel of the started program: every control's place at two client sizes, the ids that
// are given twice, creation order as Tab order, classes, styles, texts, fonts and bitmaps.
#include <map>
#include <string>
#include <vector>

#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

// Starts the real program at a chosen client size and compares its panel with fixed tables. Each
// test calls Start first, because the controls are reached through the program's own globals:
// gControls, indexed by control id, and separate handles such as gSatinRadio. Places, looks and
// bitmaps are read back from the live windows by Win32 calls, so a test sees what was really
// created and not what the layout code intended. Two tables drive most checks: rows of Place go
// through ExpectPlace, rows of Look through one loop over class, style, text and font.
class MainPanelTest : public ProgramTest {};

// One control's expected left, top and size in pixels. A negative height means that the height is
// not compared; the combo rows use -1, since Windows sets the closed height of a drop-down combo
// from its font and not from the height asked for.
struct Place {
  int id, x, y, width, height;
};

// A missing control ends only this call, because ASSERT_NE returns from the function it stands in;
// the caller's loop goes on to the next row. The id is printed with each failure, as the rows
// share these lines.
void ExpectPlace(const Place& p) {
  HWND control = gControls[p.id];
  ASSERT_NE(control, nullptr) << p.id;
  RECT r = ChildRect(control);
  EXPECT_EQ(r.left, p.x) << "control " << p.id;
  EXPECT_EQ(r.top, p.y) << "control " << p.id;
  EXPECT_EQ(r.right - r.left, p.width) << "control " << p.id;
  if (p.height >= 0) {
    EXPECT_EQ(r.bottom - r.top, p.height) << "control " << p.id;
  }
}

// At this size the unit u is 6 pixels, and the expected numbers are multiples of it counted from
// the origins listed below. Save, for example, stands at 520 + 2 * 6 = 532 and 522 + 4 * 6 = 546,
// and is 7 * 6 = 42 wide.
TEST_F(MainPanelTest, FullSizePanelAtAClientAreaOf1008By642) {
  ASSERT_TRUE(Start(1008, 642));
  // u = 6: yA 155, yM 209, yS 260, yL 389, yI 518, yB 522, xC 856, xN 670, xF 520, xD 278.
  const Place places[] = {
      {CTL_GROUP_MONOGRAM_STYLES, 2, 2, 264, 150},
      {CTL_GROUP_ALPHABETS, 2, 155, 264, 48},
      {CTL_GROUP_LETTER_STYLES, 2, 389, 264, 126},
      {CTL_GROUP_SYSTEM, 520, 522, 150, 120},
      {CTL_GROUP_ADJUSTMENTS_2, 278, 522, 242, 120},
      {CTL_GROUP_COLOURS, 856, 522, 152, 120},
      {CTL_MONOGRAM_STYLE_FIRST, 6, 20, 42, 42},
      {CTL_MONOGRAM_STYLE_LAST, 216, 104, 42, 42},
      {CTL_ALPHABET_COMBO, 12, 173, 252, -1},
      {CTL_MOTIF_VARIANT_COMBO, 180, 227, 78, -1},
      {CTL_STYLE_COMBO, 12, 275, 252, -1},
      {CTL_UNITS_COMBO, 682, 612, 90, -1},
      {CTL_LETTER_SIZE_EDIT, 12, 320, 36, 24},
      {CTL_MOTIF_WIDTH_EDIT, 201, 356, 36, 24},
      {CTL_LETTER_SIZE_EDIT + 1, 12, 307, 60, 12},
      {CTL_LETTER_STYLE_FIRST, 12, 407, 48, 24},
      {CTL_LETTER_STYLE_LAST, 192, 485, 48, 24},
      {CTL_LETTER1_EDIT, 12, 546, 24, 18},
      {CTL_LETTER3_EDIT, 158, 546, 24, 18},
      {CTL_DRAW_RADIO, 225, 546, 12, 12},
      {CTL_LETTER_NUDGE_FIRST, 36, 552, 12, 12},
      {CTL_LETTER_NUDGE_LAST, 208, 552, 12, 12},
      {CTL_NAMES_EDIT, 12, 582, 228, 48},
      {CTL_NAMES_RADIO, 246, 585, 12, 12},
      {CTL_COLOUR_SORT_CHECK, 458, 612, 18, 18},
      {CTL_COLOUR_SORT_CHECK + 1, 476, 615, 48, 12},
      {CTL_VALUE_SPIN_FIRST, 49, 320, 18, 12},
      {CTL_VALUE_SPIN_LAST, 238, 368, 18, 12},
      {CTL_STYLE_SPIN_LAST, 240, 497, 18, 12},
      {CTL_PART_UP, 311, 540, 21, 21},
      {CTL_STEP_EDIT, 311, 567, 14, 21},
      {CTL_STEP_DOWN, 326, 579, 12, 12},
      {CTL_PART_DOWN, 311, 594, 21, 21},
      {CTL_PART_SECOND_NAME_RADIO, 374, 588, 18, 18},
      {CTL_SAVE_BUTTON, 532, 546, 42, 21},
      {CTL_LAYER_RIGHT_BUTTON, 637, 594, 21, 21},
      {CTL_SATIN_RADIO, 532, 618, 42, 21},
      {CTL_UNDERLAY_RADIO, 616, 618, 48, 21},
      {CTL_STITCH_COUNT_VALUE, 682, 588, 75, 18},
      {CTL_SCALING_VALUE, 763, 588, 75, 18},
      {CTL_COLOUR_SWATCH_FIRST, 868, 540, 16, 16},
      {CTL_COLOUR_SWATCH_LAST, 980, 594, 16, 16},
      {CTL_LAYER_TAB_FIRST, 304, 0, 60, 29},
      {CTL_LAYER_TAB_LAST, 304 + 14 * 60, 0, 60, 29},
  };
  // Checking the first and last control of a grid pins its pitch as well: the style buttons run
  // from 6 to 6 + 5 * 42 = 216 across and from 20 to 20 + 2 * 42 = 104 down. The last layer tab
  // starts at 304 + 14 * 60 = 1144, beyond the client width of 1008, and is expected to exist
  // there all the same.
  for (const Place& p : places) ExpectPlace(p);
  // The swatch is found by its own handle and so needs no row in the table. It lines up with the
  // first colour swatch at 868, lies 15 units below the group's top (522 + 90 = 612) and is two
  // swatches of 16 wide.
  RECT background = ChildRect(gBackgroundSwatch);
  EXPECT_EQ(background.left, 868);
  EXPECT_EQ(background.top, 612);
  EXPECT_EQ(background.right - background.left, 32);
}

// The same multiples with u = 5: a style button is 7 * 5 = 35 square and starts at 3 * 5 + 2 = 17.
// Save is 17 high because three and a half units, 17.5, are cut to a whole pixel.
TEST_F(MainPanelTest, AtAClientHeightOf542TheUnitIsFive) {
  ASSERT_TRUE(Start(1008, 542));
  ExpectPlace({CTL_MONOGRAM_STYLE_FIRST, 5, 17, 35, 35});
  ExpectPlace({CTL_GROUP_LETTER_STYLES, 2, 323, 220, 105});
  ExpectPlace({CTL_SAVE_BUTTON, 611, 462, 35, 17});
}

// Where several controls are given one id, gControls keeps a single handle for it, and this test
// fixes which one: the Satin radio for 168 and a layer tab for 212. Code that looks up either id
// depends on that choice.
TEST_F(MainPanelTest, LaterControlsKeepTheSharedIdsAndCreationOrderIsTabOrder) {
  ASSERT_TRUE(Start(1008, 642));
  char name[32];
  GetClassName(gControls[168], name, sizeof name);
  EXPECT_STREQ(name, "BUTTON");
  EXPECT_EQ(gControls[168], gSatinRadio);
  EXPECT_EQ(gControls[212], gLayerTabs[1]);

  // The whole vector is compared, order included, so a missing child, an extra one or two swapped
  // ones all fail. Numbers left out of the ranges, such as 6, 8 or 55, must belong to no child
  // window. A control added to the panel needs its id here at its place in the creation order.
  std::vector<int> expected = {0, 1, 2, 3, 4, 5, 7, 9, 10, 12, 14};
  for (int id = 16; id <= 37; ++id) expected.push_back(id);
  for (int id = 38; id <= 54; ++id) expected.push_back(id);
  for (int id = 56; id <= 67; ++id) expected.push_back(id);
  for (int id = 69; id <= 102; ++id) expected.push_back(id);
  for (int id = 104; id <= 119; ++id) expected.push_back(id);
  for (int id = 121; id <= 144; ++id) expected.push_back(id);
  for (int id = 146; id <= 158; ++id) expected.push_back(id);
  for (int id = 160; id <= 170; ++id) expected.push_back(id == 168 ? 168 : id);
  // The list ends in 168, 169, 170 at this moment, so end() - 2 points at 169 and the second 168
  // lands beside the first. The insertion must therefore stay ahead of the loop that appends 172
  // onwards.
  expected.insert(expected.end() - 2, 168);  // "Swap Layer" before the Satin radio
  for (int id = 172; id <= 212; ++id) expected.push_back(id);
  expected.push_back(212);  // the "Background" label
  for (int id = 212; id <= 226; ++id) expected.push_back(id);
  EXPECT_EQ(ChildIds(gMainWindow), expected);

  // Tab visits the three initials edits, the only tab stops of the panel, in that order.
  SetFocus(gLetter1Edit);
  // FALSE asks for the following tab stop, not the previous one. The search passes over controls
  // without WS_TABSTOP, so one gaining that style between these edits would be returned instead.
  EXPECT_EQ(GetNextDlgTabItem(gMainWindow, gLetter1Edit, FALSE), gLetter2Edit);
  EXPECT_EQ(GetNextDlgTabItem(gMainWindow, gLetter2Edit, FALSE), gLetter3Edit);
}

// Expected appearance of one control. A null text leaves the caption unchecked, for contents that
// this table does not fix; an empty string, in contrast, demands an empty caption.
struct Look {
  int id;
  const char* className;
  DWORD style;  // bits that must be set
  const char* text;
  int fontHeight, fontWeight;  // 0: the system font
};

TEST_F(MainPanelTest, ClassesStylesTextsAndFonts) {
  ASSERT_TRUE(Start(1008, 642));
  const Look looks[] = {
      {CTL_GROUP_MONOGRAM_STYLES, "BUTTON", BS_GROUPBOX, "Monogramming Styles", 14, 700},
      {CTL_GROUP_ADJUSTMENTS, "BUTTON", BS_GROUPBOX, "Adjustments with Extended Functions", 14, 700},
      {CTL_MONOGRAM_STYLE_FIRST, "BUTTON", BS_BITMAP, "", 0, 0},
      {CTL_ALPHABET_COMBO, "COMBOBOX", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL, nullptr, 0, 0},
      {CTL_MOTIF_VARIANT_COMBO, "COMBOBOX", CBS_DROPDOWN | WS_VSCROLL, nullptr, 0, 0},
      {CTL_LETTER_SIZE_EDIT, "EDIT", WS_BORDER | ES_MULTILINE | ES_WANTRETURN, nullptr, 14, 500},
      {CTL_BOLDNESS_EDIT, "EDIT", WS_BORDER | ES_MULTILINE, "100", 14, 500},
      {CTL_KERNING_EDIT, "EDIT", WS_BORDER, "0", 14, 500},
      {CTL_MOTIF_SIZE_EDIT, "EDIT", WS_BORDER, nullptr, 14, 500},  // the shown pack's size
      {CTL_KERNING_EDIT + 1, "STATIC", 0, "Kerning", 12, 500},
      {CTL_DENSITY_PERCENT_EDIT + 1, "STATIC", 0, "Dens Pct", 12, 500},
      {CTL_LETTER2_EDIT, "EDIT", WS_BORDER | WS_GROUP | WS_TABSTOP, "", 0, 0},
      {CTL_LETTER2_EDIT + 1, "STATIC", 0, "Letter2", 12, 500},
      {CTL_NAMES_EDIT, "EDIT", WS_BORDER | ES_MULTILINE | ES_CENTER | ES_WANTRETURN, "", 0, 0},
      {CTL_FLIP_VERT_CHECK, "BUTTON", BS_CHECKBOX | BS_BITMAP, "", 0, 0},
      {CTL_FLIP_VERT_CHECK + 1, "STATIC", 0, "Flip Vert", 12, 500},
      {CTL_PART_LEFT, "BUTTON", BS_BITMAP, "NULL", 0, 0},
      {CTL_STEP_EDIT, "EDIT", ES_CENTER | ES_MULTILINE, "1", 14, 500},
      {CTL_PART_MONO_NAME_RADIO + 1, "STATIC", 0, "Mono/Name", 12, 500},
      {CTL_PRINT_BUTTON, "BUTTON", 0, "Hi Res", 14, 700},
      {CTL_LAYER_LEFT_BUTTON, "BUTTON", 0, "<--", 14, 700},
      {CTL_UNDERLAY_RADIO, "BUTTON", 0, "UnderL", 12, 500},
      {CTL_HEIGHT_VALUE - 1, "STATIC", 0, "Height", 12, 500},
      {CTL_SCALING_VALUE, "STATIC", WS_BORDER | SS_CENTER, "100%", 14, 700},
      {CTL_HEIGHT_VALUE, "STATIC", WS_BORDER | SS_CENTER, nullptr, 14, 500},  // every paint sets 14/500
      {CTL_COLOUR_SWATCH_FIRST + 5, "BUTTON", BS_OWNERDRAW | WS_BORDER, "", 0, 0},
      {CTL_LAYER_TAB_FIRST + 3, "BUTTON", BS_OWNERDRAW, "", 0, 0},
  };
  for (const Look& l : looks) {
    HWND c = gControls[l.id];
    // Standing in the test body itself, this assertion ends the whole test at the first missing
    // control, unlike the one in ExpectPlace.
    ASSERT_NE(c, nullptr) << l.id;
    char name[32];
    GetClassName(c, name, sizeof name);
    EXPECT_STREQ(name, l.className) << l.id;
    DWORD style = static_cast<DWORD>(GetWindowLongPtr(c, GWL_STYLE));
    // Only the listed bits must be present and further ones are allowed, so a row with style 0
    // accepts whatever style the control has.
    EXPECT_EQ(style & l.style, l.style) << l.id;
    if (l.text != nullptr) {
      char text[64];
      GetWindowText(c, text, sizeof text);
      EXPECT_STREQ(text, l.text) << l.id;
    }
    // WM_GETFONT answers null for a control that was never given a font and draws with the system
    // font, which is what a fontHeight of 0 expects.
    HFONT font = reinterpret_cast<HFONT>(SendMessage(c, WM_GETFONT, 0, 0));
    if (l.fontHeight == 0) {
      EXPECT_EQ(font, nullptr) << l.id;
    } else {
      LOGFONT lf{};
      ASSERT_NE(font, nullptr) << l.id;
      GetObject(font, sizeof lf, &lf);
      // A positive lfHeight asks for a cell height and a negative one for a character height, so
      // the sign matters in this comparison too.
      EXPECT_EQ(lf.lfHeight, l.fontHeight) << l.id;
      EXPECT_EQ(lf.lfWeight, l.fontWeight) << l.id;
      EXPECT_STREQ(lf.lfFaceName, "MS Serif") << l.id;
    }
  }
  // The units list and the style list's blank entry, the radios and checks as created.
  EXPECT_EQ(SendMessage(gControls[CTL_UNITS_COMBO], CB_GETCURSEL, 0, 0), 1);
  // CB_GETLBTEXT takes no buffer length, so this array must be large enough for the entry and its
  // terminating zero.
  char item[32];
  SendMessage(gControls[CTL_UNITS_COMBO], CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "Metric");
  SendMessage(gStyleCombo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "               ");
  EXPECT_EQ(SendMessage(gInitialsRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(gNamesRadio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(gMonoNamePartRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(gClickDragCheck, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(gLetter1Edit, EM_GETLIMITTEXT, 0, 0), 2);
}

// Windows clears the other automatic radio buttons of a group when one is clicked, and WS_GROUP
// marks where a group begins. Initials and Mono/Name are checked at the start, so finding them
// still checked shows that neither click reached into their state.
TEST_F(MainPanelTest, ClickingARadioClearsNoRadioOfAnotherGroup) {
  ASSERT_TRUE(Start(1008, 642));
  InjectClickCentre(gSatinRadio);
  InjectClickCentre(gMotifPartRadio);
  Pump();
  EXPECT_EQ(SendMessage(gInitialsRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(gMonoNamePartRadio, BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(MainPanelTest, BitmapButtonsShareTheirLoadedBitmaps) {
  ASSERT_TRUE(Start(1008, 642));
  // Returns the bitmap handle a button holds. Equal handles mean one shared bitmap, not merely two
  // that look alike.
  auto image = [](int id) { return SendMessage(gControls[id], BM_GETIMAGE, IMAGE_BITMAP, 0); };
  EXPECT_NE(image(CTL_MONOGRAM_STYLE_FIRST), 0);
  EXPECT_NE(image(CTL_MONOGRAM_STYLE_FIRST), image(CTL_MONOGRAM_STYLE_FIRST + 1));
  EXPECT_EQ(image(CTL_VALUE_SPIN_FIRST), image(CTL_STYLE_SPIN_FIRST));  // spin up everywhere
  EXPECT_EQ(image(CTL_VALUE_SPIN_FIRST + 1), image(CTL_STEP_DOWN));
  EXPECT_EQ(image(CTL_LETTER_NUDGE_FIRST), image(CTL_LETTER_NUDGE_FIRST + 4));  // left arrows
  EXPECT_NE(image(CTL_PART_UP), image(CTL_PART_DOWN));
}

}  // namespace

// Every text of the panel fits its control at full size: labels, radios and check boxes with
// their mark, push buttons with their frame.
TEST_F(MainPanelTest, EveryLabelFitsItsControlAtFullSize) {
  ASSERT_TRUE(Start(1008, 642));
  // Collects every label that is too wide, with its measured and available widths, so that one run
  // reports them all.
  std::string cut;
  for (HWND child = GetWindow(gMainWindow, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    char cls[32] = {}, text[128] = {};
    GetClassName(child, cls, sizeof cls);
    GetWindowText(child, text, sizeof text);
    UINT type = static_cast<DWORD>(GetWindowLongPtr(child, GWL_STYLE)) & BS_TYPEMASK;
    bool button = std::string(cls) == "BUTTON";
    if (text[0] == '\0' || (!button && std::string(cls) != "STATIC")) continue;
    // Left out are group boxes, owner-drawn buttons, and buttons whose caption is the placeholder
    // "NULL", such as the bitmap button CTL_PART_LEFT.
    if (button && (type == BS_GROUPBOX || type == BS_OWNERDRAW || std::string(text) == "NULL")) continue;
    bool mark = button && type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON;  // a radio or check box
    HDC dc = GetDC(nullptr);  // measuring only: a context of the control would draw over it
    // For a control without a font this passes null, which selects nothing, and the context's
    // default system font does the measuring.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(child, WM_GETFONT, 0, 0)));
    SIZE size{};
    GetTextExtentPoint32(dc, text, static_cast<int>(std::strlen(text)), &size);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    RECT r;
    GetClientRect(child, &r);
    // A control 48 pixels wide offers 48 to a static text, 32 to a radio or check box and 42 to a
    // push button. A text exactly as wide as its room still fits.
    int room = r.right - (mark ? 16 : 0) - (button && !mark ? 6 : 0);
    if (size.cx > room) cut += std::string(text) + " " + std::to_string(size.cx) + " > " + std::to_string(room) + "; ";
  }
  EXPECT_EQ(cut, "");
  // Saves a picture of the panel only when QV_CAPTURE_DIR is set. The check above does not end the
  // test, so the picture is also written when labels are cut.
  if (const char* keep = std::getenv("QV_CAPTURE_DIR")) SavePng(CaptureClient(gMainWindow), (std::string(keep) + "/panel_full.png").c_str());
}
