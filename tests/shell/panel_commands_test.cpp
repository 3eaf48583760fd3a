// The panel driven as a user drives it in the running program: value fields and their spins,
// the initials fields, the style buttons, lists, nudges and part pad, layers and tabs, the
// all-layers view, a pending rotation, missing controls, resizing and a cut-short paint.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "lettering/lettering_blocks.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "shell/command_handler.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

std::string Text(HWND control) {
  char text[256];
  GetWindowText(control, text, sizeof text);
  return text;
}

int DialogCount(const char* name) {
  int n = 0;
  for (const DialogRecord& r : DialogRecords()) n += r.name == name;
  return n;
}

void ExpectAlert() { ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)}); }

bool Checked(int id) { return SendMessage(gControls[id], BM_GETCHECK, 0, 0) == BST_CHECKED; }

// The height of the first lettering block's members in design units.
int TextBlockHeight() {
  uint32_t marker = FindPartMarker(PART_MONO_NAME);
  if (marker == LIST_END) return 0;
  int top = 32767, bottom = -32768;
  for (uint32_t rec = ListNext(gDesign, gDesignSize, marker); rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
      top = std::min(top, static_cast<int>(RecPointY(gDesign, rec, i)));
      bottom = std::max(bottom, static_cast<int>(RecPointY(gDesign, rec, i)));
    }
  return bottom - top;
}

class PanelCommandsTest : public ProgramTest {
 protected:
  void Command(int id) { SendMessage(gMainWindow, WM_COMMAND, 0x10000u | static_cast<unsigned>(id), 0); }
};

TEST_F(PanelCommandsTest, InitialsTypedIntoTheFieldsAreLaidOutAsTheyAreLeft) {
  StartWithInitials();
  EXPECT_STREQ(gLetteringText, "ABC");
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  EXPECT_GT(NewObjectNumber(), 3);
  EXPECT_EQ(gFocusedLetter, 1);  // Tab went round to the first field
  EXPECT_TRUE(Checked(CTL_PART_MONO_NAME_RADIO));
  EXPECT_TRUE(HarnessFailures().empty());
}

int HeldValueOf(int edit) {
  switch (edit) {
    case CTL_LETTER_SIZE_EDIT: return gLetterSize;
    case CTL_GRID_SIZE_EDIT: return gView.gridSize;
    case CTL_BOLDNESS_EDIT: return gBoldness;
    case CTL_LETTER_WIDTH_EDIT: return gLetterWidth;
    case CTL_KERNING_EDIT: return gKerning;
    case CTL_DENSITY_PERCENT_EDIT: return gDensityPercent;
    default: return -1;
  }
}

TEST_F(PanelCommandsTest, TypedValuesAreReadWholeAndTakenOnlyInsideTheirRanges) {
  StartWithInitials();
  gLetterSize = 50;  // above every bundled minimum: no size alert
  SendMessage(gLetterSizeEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("0.50"));
  struct Case {
    int edit;
    const char* typed;
    int held;          // the value the field keeps afterwards
    const char* shown; // what the field shows afterwards
    bool refused;      // the field refuses the text with a beep
  };
  const Case cases[] = {
      {CTL_GRID_SIZE_EDIT, "0.875", 875, "0.875", false},  // all of it, not its first four characters
      {CTL_GRID_SIZE_EDIT, "0.05", 875, "0.88", true},    // a grid finer than 0.06 in is refused, shown again
      {CTL_GRID_SIZE_EDIT, "40", 875, "0.88", true},      // beyond the grid's range
      {CTL_GRID_SIZE_EDIT, "0", 0, "0", false},            // no grid
      {CTL_LETTER_SIZE_EDIT, "0.58", 58, "0.58", false},   // 0.58 x 100 truncated is still 58
      {CTL_LETTER_SIZE_EDIT, "0.875", 87, "0.88", false},  // the typed number is shown again
      {CTL_LETTER_SIZE_EDIT, "12", 87, "0.87", true},     // larger than 10 inches
      {CTL_LETTER_SIZE_EDIT, "0.6in", 87, "0.87", true},  // not a number
      {CTL_LETTER_SIZE_EDIT, "", 87, "0.87", true},
      {CTL_BOLDNESS_EDIT, "350", 100, "100", true},       // refused, not set to 35
      {CTL_BOLDNESS_EDIT, "35", 35, "35", false},
      {CTL_LETTER_WIDTH_EDIT, "1000", 100, "100", true},  // four digits are read, not three
      {CTL_LETTER_WIDTH_EDIT, "250", 250, "250", false},
      {CTL_KERNING_EDIT, "-5", -5, "-5", false},
      {CTL_KERNING_EDIT, "2.5", -5, " -5", true},         // kerning is a whole number: shown again
      {CTL_DENSITY_PERCENT_EDIT, "5", 100, "100", true},
  };
  for (const Case& c : cases) {
    size_t beeps = BeepRecords().size();
    TypeIntoField(gControls[c.edit], c.typed);
    PressTab();
    EXPECT_EQ(BeepRecords().size() - beeps, c.refused ? 1u : 0u) << c.edit << " " << c.typed;
    if (c.refused && !BeepRecords().empty()) {
      EXPECT_TRUE(BeepRecords().back().messageBeep);
    }
    EXPECT_EQ(HeldValueOf(c.edit), c.held) << c.edit << " " << c.typed;
    EXPECT_EQ(Text(gControls[c.edit]), c.shown) << c.edit << " " << c.typed;
  }
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 0);
}

TEST_F(PanelCommandsTest, ATypedLetterSizeLaysTheLettersOutAtThatSize) {
  StartWithInitials();
  TypeIntoField(gLetterSizeEdit, "0.5");
  PressTab();
  int half = TextBlockHeight();
  TypeIntoField(gLetterSizeEdit, "1.0");
  PressTab();
  int whole = TextBlockHeight();
  ASSERT_GT(half, 0);
  EXPECT_NEAR(whole, 2 * half, 4);

  // Below the alphabet's minimum the size is taken after the alert.
  ExpectAlert();
  TypeIntoField(gLetterSizeEdit, "0.2");
  PressTab();
  EXPECT_EQ(gAlertNumber, ALERT_BELOW_MINIMUM_SIZE);
  EXPECT_EQ(gLetterSize, 20);
}

TEST_F(PanelCommandsTest, SpinsStepInsideTheFieldsRanges) {
  StartWithInitials();
  struct Case {
    int spin;
    int edit;
    int before;
    int after;
  };
  const Case cases[] = {
      {CTL_VALUE_SPIN_FIRST + 4, CTL_BOLDNESS_EDIT, 300, 300},   // + at the top stays
      {CTL_VALUE_SPIN_FIRST + 5, CTL_BOLDNESS_EDIT, 40, 35},
      {CTL_VALUE_SPIN_FIRST + 4, CTL_BOLDNESS_EDIT, 35, 40},     // 35 is no dead end
      {CTL_VALUE_SPIN_FIRST + 5, CTL_BOLDNESS_EDIT, 35, 35},
      {CTL_VALUE_SPIN_FIRST + 0, CTL_LETTER_SIZE_EDIT, 50, 55},
      {CTL_VALUE_SPIN_FIRST + 2, CTL_GRID_SIZE_EDIT, 500, 550},
      {CTL_VALUE_SPIN_FIRST + 3, CTL_GRID_SIZE_EDIT, 60, 60},    // no finer than 0.06 in
      {CTL_VALUE_SPIN_FIRST + 6, CTL_LETTER_WIDTH_EDIT, 250, 250},
      {CTL_VALUE_SPIN_FIRST + 8, CTL_KERNING_EDIT, 0, 1},
      {CTL_VALUE_SPIN_FIRST + 11, CTL_DENSITY_PERCENT_EDIT, 100, 95},
  };
  for (const Case& c : cases) {
    switch (c.edit) {
      case CTL_BOLDNESS_EDIT: gBoldness = static_cast<uint16_t>(c.before); break;
      case CTL_LETTER_SIZE_EDIT: gLetterSize = static_cast<uint16_t>(c.before); break;
      case CTL_GRID_SIZE_EDIT: gView.gridSize = static_cast<int16_t>(c.before); break;
      case CTL_LETTER_WIDTH_EDIT: gLetterWidth = static_cast<uint16_t>(c.before); break;
      case CTL_KERNING_EDIT: gKerning = static_cast<int16_t>(c.before); break;
      default: gDensityPercent = static_cast<uint16_t>(c.before); break;
    }
    ClickAndPump(gControls[c.spin]);
    EXPECT_EQ(HeldValueOf(c.edit), c.after) << c.spin << " from " << c.before;
  }
  EXPECT_EQ(Text(gBoldnessEdit), " 35");

  // The letter-size "-" warns below the minimum and still steps.
  gLetterSize = gMinLetterSize;
  ExpectAlert();
  ClickAndPump(gControls[CTL_VALUE_SPIN_FIRST + 1]);
  EXPECT_EQ(gAlertNumber, ALERT_BELOW_MINIMUM_SIZE);
  EXPECT_EQ(gLetterSize, gMinLetterSize - 5);

  // Without a text the lettering spins do nothing.
  SendMessage(gLetter1Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessage(gLetter2Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  SendMessage(gLetter3Edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
  ClickAndPump(gLetter1Edit);
  PressTab();
  ASSERT_STREQ(gLetteringText, "");
  uint16_t size = gLetterSize;
  ClickAndPump(gControls[CTL_VALUE_SPIN_FIRST]);
  EXPECT_EQ(gLetterSize, size);
}

TEST_F(PanelCommandsTest, StyleButtonsSetTheirStyleAndCheckTheNumberOfInitials) {
  struct Case {
    const char* initials[3];
    int button;
    uint16_t style;
    uint16_t effect;
    int alert;  // 0: none
  };
  const Case cases[] = {
      {{"A", "B", "C"}, 17, STYLE_SLANT_UP, EFFECT_RISE, 0},
      {{"A", "B", "C"}, 19, STYLE_MONO_M, EFFECT_NONE, 0},
      {{"A", "B", ""}, 19, STYLE_PLAIN, EFFECT_NONE, ALERT_NEED_THREE_INITIALS},  // three letters
      {{"A", "", ""}, 20, STYLE_PLAIN, EFFECT_NONE, ALERT_NEED_TWO_INITIALS},     // at least two
      {{"A", "B", ""}, 20, STYLE_MONO_T, EFFECT_NONE, 0},
      {{"A", "B", "C"}, 28, STYLE_MONO_S, EFFECT_NONE, 0},
      {{"A", "B", "C"}, 64, STYLE_PLAIN, EFFECT_NARROW_LEFT, 0},
  };
  ASSERT_TRUE(Start(1008, 642));
  for (const Case& c : cases) {
    gStyleId = STYLE_PLAIN;  // the layout itself checks the initials of a monogram style
    TypeIntoField(gLetter1Edit, c.initials[0]);
    TypeIntoField(gLetter2Edit, c.initials[1]);
    TypeIntoField(gLetter3Edit, c.initials[2]);
    PressTab();
    gAlertNumber = 0;
    if (c.alert != 0) ExpectAlert();
    ClickAndPump(gControls[c.button]);
    EXPECT_EQ(gStyleId, c.style) << c.button;
    EXPECT_EQ(gEnvelopeEffect, c.effect) << c.button;
    EXPECT_EQ(gAlertNumber, c.alert) << c.button;
    EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2) << "laid out after the check too";
  }
  // Button 28 reads the initials in monogram order.
  EXPECT_EQ(gLetterOrder, ORDER_MONOGRAM);
  EXPECT_STREQ(gLetteringText, "ACB");
}

TEST_F(PanelCommandsTest, AKerningMarkFirstIsRefusedWhenTheFieldIsLeftAndLaidOutByAStyleButton) {
  StartWithInitials();
  int objects = NewObjectNumber();
  ExpectAlert();
  TypeIntoField(gLetter1Edit, "<A");
  PressTab();
  EXPECT_EQ(gAlertNumber, ALERT_KERNING_IN_FIRST_POSITION);
  EXPECT_STREQ(gLetteringText, "ABC");  // nothing read, nothing laid out
  EXPECT_EQ(NewObjectNumber(), objects);

  ExpectAlert();
  gAlertNumber = 0;
  ClickAndPump(gControls[CTL_MONOGRAM_STYLE_FIRST]);
  EXPECT_EQ(gAlertNumber, ALERT_KERNING_IN_FIRST_POSITION);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
}

TEST_F(PanelCommandsTest, TheAllLayersViewRefusesLetteringControlsAndKeys) {
  StartWithInitials();
  ClickAndPump(gAllLayersButton);
  ASSERT_EQ(gAllLayersView, 1);
  EXPECT_EQ(Text(gAllLayersButton), "One");
  uint16_t size = gLetterSize;
  ClickAndPump(gControls[CTL_VALUE_SPIN_FIRST]);
  Command(CMD_MOVE_PART);
  EXPECT_EQ(gLetterSize, size);
  EXPECT_EQ(gClickDragMode, 0);
  // Layer buttons and check boxes are not lettering controls.
  ClickAndPump(gControls[CTL_CLICK_DRAG_CHECK]);
  EXPECT_EQ(gClickDragMode, 1);

  ClickAndPump(gAllLayersButton);
  EXPECT_EQ(gAllLayersView, 0);
  EXPECT_EQ(Text(gAllLayersButton), "All");
  Command(CMD_MOVE_PART);
  EXPECT_TRUE(Checked(CTL_CLICK_DRAG_CHECK));
  ClickAndPump(gControls[CTL_VALUE_SPIN_FIRST]);
  EXPECT_EQ(gLetterSize, size + 5);
}

TEST_F(PanelCommandsTest, APendingRotationIsCancelledByThePanelButNotDuringASave) {
  StartWithInitials();
  gDesignRotation = ROT_RIGHT;
  gSaveInProgress = 1;
  ClickAndPump(gDrawRadio);
  EXPECT_EQ(gDesignRotation, ROT_RIGHT);
  gSaveInProgress = 0;
  Command(CMD_MOVE_PART);  // a key cancels it too
  EXPECT_EQ(gDesignRotation, ROT_NONE);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
  gDesignRotation = ROT_LEFT;
  InjectRightClick(gMainWindow, 600, 300);
  PumpProgram();
  EXPECT_EQ(gDesignRotation, ROT_NONE);
}

TEST_F(PanelCommandsTest, TheBlankStyleEntryActsAsReset) {
  StartWithInitials();
  LetterNudgeX(1) = 12;
  PartNudgeY(PART_MONO_NAME) = 3;
  gStyleId = STYLE_MONO_M;
  gPartTransformFlags = XFORM_FLIP_H;
  // Pick the blank entry as the user does: away and back.
  SendMessage(gStyleCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("zz style"));
  PickListEntry(gStyleCombo, 1);
  PickListEntry(gStyleCombo, 0);
  EXPECT_EQ(LetterNudgeX(1), 0);
  EXPECT_EQ(PartNudgeY(PART_MONO_NAME), 0);
  EXPECT_EQ(gStyleId, STYLE_PLAIN);
  EXPECT_EQ(gPartTransformFlags, 0);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
}

TEST_F(PanelCommandsTest, TheUnitsListShowsTheSizesInTheOtherUnitAndPressesReset) {
  StartWithInitials();
  HWND units = gControls[CTL_UNITS_COMBO];
  LetterNudgeX(1) = 12;
  uint16_t size = gLetterSize;
  char inches[16];
  std::snprintf(inches, sizeof inches, "%1.2f", size / 100.0);
  PickListEntry(units, 0);  // "Metric"
  EXPECT_EQ(gUnits, UNITS_METRIC);
  EXPECT_EQ(Text(gGridSizeEdit), "12.70");
  char millimetres[16];
  std::snprintf(millimetres, sizeof millimetres, "%1.2f", size / 100.0 * 25.4);
  EXPECT_EQ(Text(gLetterSizeEdit), millimetres);
  EXPECT_EQ(gLetterSize, size);
  EXPECT_EQ(gView.gridSize, 500);
  EXPECT_EQ(LetterNudgeX(1), 0);  // Reset was pressed

  // Typed millimetres are read as millimetres.
  TypeIntoField(gGridSizeEdit, "6.35");
  PressTab();
  EXPECT_EQ(gView.gridSize, 250);

  PickListEntry(units, 1);  // "English"
  EXPECT_EQ(gUnits, UNITS_INCH);
  EXPECT_EQ(Text(gLetterSizeEdit), inches);
  EXPECT_EQ(Text(gGridSizeEdit), "0.25");
  SendMessage(gMainWindow, WM_COMMAND, MAKEWPARAM(CTL_UNITS_COMBO, CBN_SELCHANGE), reinterpret_cast<LPARAM>(units));
  EXPECT_EQ(Text(gGridSizeEdit), "0.25");  // "English" while in inches changes nothing
}

TEST_F(PanelCommandsTest, TheUnitsListChangesHowValuesAreShownNeverTheStitches) {
  SetFixedSecondsClock(1700000000);  // straight satins are short-stitched from the clock's seconds
  StartWithInitials();
  HWND units = gControls[CTL_UNITS_COMBO];
  auto stitches = [] {
    RegenerateStitchList();
    std::vector<std::pair<int, int>> list;
    for (uint32_t i = 0; i < gStitchCount; ++i) list.push_back({gStitchList[i].x, gStitchList[i].y});
    return list;
  };
  const auto inches = stitches();
  ASSERT_GT(inches.size(), 100u);
  PickListEntry(units, 0);  // "Metric"
  ASSERT_EQ(gUnits, UNITS_METRIC);
  EXPECT_EQ(stitches(), inches) << "after the switch to millimetres";
  PickListEntry(units, 1);  // "English"
  ASSERT_EQ(gUnits, UNITS_INCH);
  EXPECT_EQ(stitches(), inches) << "after the switch back";
  SetFixedSecondsClock(-1);
}

TEST_F(PanelCommandsTest, NudgeArrowsMoveTheLetterTheUserSeesByTheStep) {
  StartWithInitials();
  HWND step = gControls[CTL_STEP_EDIT];
  struct Case {
    const char* step;
    int arrow;  // 77 + 4 (letter - 1) + {left, down, up, right}
    uint16_t order;
    int letter;  // whose offset moves
    int dx, dy;  // in steps of the zoom divisor
  };
  const Case cases[] = {
      {"1", 77, ORDER_TYPED, 1, -1, 0},
      {"3", 78, ORDER_TYPED, 1, 0, 3},
      {"0", 79, ORDER_TYPED, 1, 0, -1},  // 0 counts as 1
      {"9", 80, ORDER_TYPED, 1, 5, 0},   // 9 counts as 5
      {"2", 84, ORDER_TYPED, 2, 2, 0},
      {"2", 84, ORDER_MONOGRAM, 3, 2, 0},  // in monogram order letter 2 stands third
      {"2", 88, ORDER_MONOGRAM, 2, 2, 0},
  };
  for (const Case& c : cases) {
    ClearLetterNudges();
    gLetterOrder = c.order;
    SendMessage(step, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(c.step));
    ClickAndPump(gControls[c.arrow]);
    EXPECT_EQ(LetterNudgeX(c.letter), c.dx * gView.zoomDivisor) << c.arrow << " " << c.step;
    EXPECT_EQ(LetterNudgeY(c.letter), c.dy * gView.zoomDivisor) << c.arrow << " " << c.step;
  }

  struct StepCase {
    const char* before;
    int button;
    const char* after;
  };
  const StepCase steps[] = {{"0", CTL_STEP_UP, "2"}, {"4", CTL_STEP_UP, "5"}, {"5", CTL_STEP_UP, "5"},
                            {"9", CTL_STEP_DOWN, "4"}, {"1", CTL_STEP_DOWN, "1"}, {"3", CTL_STEP_DOWN, "2"}};
  for (const StepCase& s : steps) {
    SendMessage(step, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(s.before));
    ClickAndPump(gControls[s.button]);
    EXPECT_EQ(Text(step), s.after) << s.before;
  }
}

TEST_F(PanelCommandsTest, ThePartPadMovesTheChosenPartInWholeSteps) {
  StartWithInitials();
  SendMessage(gControls[CTL_STEP_EDIT], WM_SETTEXT, 0, reinterpret_cast<LPARAM>("7"));
  ClickAndPump(gControls[CTL_PART_MONO_NAME_RADIO]);
  ASSERT_EQ(gSelectedPart, PART_MONO_NAME);
  ClickAndPump(gControls[CTL_PART_RIGHT]);
  ClickAndPump(gControls[CTL_PART_UP]);
  EXPECT_EQ(PartNudgeX(PART_MONO_NAME), 5);  // the step clamped to 5, not scaled by the zoom
  EXPECT_EQ(PartNudgeY(PART_MONO_NAME), -5);
  EXPECT_EQ(Text(gControls[CTL_STEP_EDIT]), "5");
  // Without a second line the "2nd Name" radio only clears that part's offsets.
  PartNudgeX(PART_SECOND_NAME) = 4;
  ClickAndPump(gControls[CTL_PART_SECOND_NAME_RADIO]);
  EXPECT_EQ(gSelectedPart, PART_MONO_NAME);
  EXPECT_EQ(PartNudgeX(PART_SECOND_NAME), 0);
}

TEST_F(PanelCommandsTest, LayerArrowsStopAtTheEndsAndTabsSwitchWithoutALayout) {
  StartWithInitials();
  ExpectAlert();
  ClickAndPump(gControls[CTL_LAYER_LEFT_BUTTON]);
  EXPECT_EQ(DialogRecords().back().name, "IDD_ERRMESSAGE_DIALOG");
  EXPECT_EQ(gAlertNumber, 0);
  EXPECT_EQ(gCurrentLayer, 1);

  // Moving layer 1 up takes its lettering along to layer 2.
  uint8_t* lettered = gLayerBuffers[0];
  ClickAndPump(gControls[CTL_LAYER_RIGHT_BUTTON]);
  EXPECT_EQ(gCurrentLayer, 2);
  EXPECT_EQ(gLayerBuffers[1], lettered);
  EXPECT_EQ(gDesign, lettered);
  EXPECT_STREQ(gLetteringText, "ABC");

  // The current tab does nothing; another tab shows its layer as it is.
  ClickAndPump(gLayerTabs[2]);
  EXPECT_EQ(gCurrentLayer, 2);
  uint8_t* first = gLayerBuffers[0];
  SetCurrentDesign(first, DESIGN_BUFFER_SIZE);
  std::vector<int> before = ListNumbers();
  ClickAndPump(gLayerTabs[1]);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, first);
  EXPECT_EQ(ListNumbers(), before);
  EXPECT_EQ(GetFocus(), gLetter1Edit);
  EXPECT_STREQ(gLetteringText, "");

  gCurrentLayer = static_cast<int16_t>(gLayerCount);
  ExpectAlert();
  ClickAndPump(gControls[CTL_LAYER_RIGHT_BUTTON]);
  EXPECT_EQ(gCurrentLayer, gLayerCount);
}

TEST_F(PanelCommandsTest, ControlsWithoutAHandleAreSkipped) {
  StartWithInitials();
  // Keys arrive with lParam 0: a missing control must not take them for its own.
  gControls[CTL_EXIT_BUTTON] = nullptr;
  gControls[CTL_RESET_BUTTON] = nullptr;
  gControls[CTL_ALL_LAYERS_BUTTON] = nullptr;
  LetterNudgeX(1) = 8;
  Command(40038);
  SendMessage(gMainWindow, WM_COMMAND, 0, 0);
  PumpProgram();
  int code = 0;
  EXPECT_FALSE(QuitRequested(&code));
  EXPECT_EQ(LetterNudgeX(1), 8);
  EXPECT_EQ(gAllLayersView, 0);
}

TEST_F(PanelCommandsTest, AMotifPickListsItsPicturesAndCopiesAtMostThreeCharactersOfItsName) {
  StartWithInitials();
  HWND motifs = gControls[CTL_MOTIF_COMBO];
  ASSERT_GE(gMotifCount, 2);
  // An entry far longer than the design name: only its first three characters are taken.
  std::string longName(3 * PATH_CAPACITY, 'M');
  SendMessage(motifs, CB_INSERTSTRING, 1, reinterpret_cast<LPARAM>(longName.c_str()));
  PickListEntry(motifs, 1);
  EXPECT_STREQ(gDesignName, "MMM");
  EXPECT_EQ(gMotifVariantLetter, '@');
  EXPECT_EQ(gMotifWidth, 100);
  EXPECT_EQ(Text(gMotifWidthEdit), "100");
  HWND variants = gControls[CTL_MOTIF_VARIANT_COMBO];
  int count = static_cast<int>(SendMessage(variants, CB_GETCOUNT, 0, 0));
  EXPECT_EQ(count, 1 + GetU16(gMotifHeaders[1], GH_VARIANT_COUNT));
  char first[64];
  SendMessage(variants, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(first));
  EXPECT_STREQ(first, "MMM  1");

  // Choosing a picture lays out the motif before the text.
  PickListEntry(variants, 1);
  EXPECT_EQ(gMotifVariantLetter, 'A');
  EXPECT_EQ(FindPartBlock(PART_MOTIF), 1);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
}

TEST_F(PanelCommandsTest, AnAlphabetPickIsCheckedAgainstThatAlphabet) {
  StartWithInitials();
  ASSERT_EQ(gAlphabetCount, 4);
  ASSERT_STREQ(gAlphabetNames[3], "Triad Monogram");
  gLetterSize = 35;
  PickListEntry(gControls[CTL_ALPHABET_COMBO], 3);
  // Its own minimum, 0.75 in, raises the size before the layout.
  EXPECT_EQ(gMinLetterSize, 75);
  EXPECT_EQ(gLetterSize, 75);
  EXPECT_EQ(Text(gLetterSizeEdit), "0.75");
  EXPECT_EQ(gAlphabetRecords, gAlphabetRecordBuffers[3]);
  EXPECT_EQ(FindPartBlock(PART_MONO_NAME), 2);
}

TEST_F(PanelCommandsTest, ResizingTheWindowLaysTheLetteringOutAgain) {
  StartWithInitials();
  int height = TextBlockHeight();
  gLetterSize = static_cast<uint16_t>(2 * gLetterSize);  // held, not yet laid out
  RECT r;
  GetWindowRect(gMainWindow, &r);
  MoveWindow(gMainWindow, r.left, r.top, r.right - r.left - 40, r.bottom - r.top, TRUE);
  PumpProgram();
  EXPECT_EQ(gView.drawingArea.right, 1008 - 40);
  EXPECT_NEAR(TextBlockHeight(), 2 * height, 4);
}

TEST_F(PanelCommandsTest, ACutShortPaintIsReportedOnceUntilTheDesignFitsAgain) {
  ASSERT_TRUE(Start(1008, 642));
  // A satin 30,000 units long at 32,767 lines per inch needs more points than can be generated.
  AddObject(OBJ_SATIN, {{0, 0}, {0, 30}, {30000, 0}, {30000, 30}});
  uint32_t satin = gLastObjectOffset;
  SetRecWord(gDesign, satin, REC_DENSITY, 32767);
  ExpectAlert();
  InvalidateRect(gMainWindow, nullptr, TRUE);
  PumpProgram();
  EXPECT_EQ(gAlertNumber, ALERT_STITCHES_CUT_SHORT);
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 1);
  InvalidateRect(gMainWindow, nullptr, TRUE);
  PumpProgram();
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 1);

  SetRecWord(gDesign, satin, REC_DENSITY, 60);
  InvalidateRect(gMainWindow, nullptr, TRUE);
  PumpProgram();
  SetRecWord(gDesign, satin, REC_DENSITY, 32767);
  ExpectAlert();
  InvalidateRect(gMainWindow, nullptr, TRUE);
  PumpProgram();
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 2);
}

}  // namespace
