// Menu states: which commands each state enables, greys and renames, and the flags it flips.
#include <string>
#include <vector>

#include "shell/menu_state.h"
#include "tests/shell/shell_fixture.h"

namespace {

class MenuStateTest : public ShellTest {};

// Both flags must agree, and an id outside the table counts as not enabled. Enabled and Greyed can
// therefore both be false for one id, so a failed check of one does not prove the other.
bool Enabled(int id) {
  const CommandState* s = FindCommandState(id);
  return s != nullptr && s->enabled == 1 && s->greyed == 0;
}
bool Greyed(int id) {
  const CommandState* s = FindCommandState(id);
  return s != nullptr && s->enabled == 0 && s->greyed == 1;
}
// Has no null check, unlike the two helpers above, so pass only ids that lie within the command
// table.
std::string Label(int id) { return FindCommandState(id)->label; }

TEST_F(MenuStateTest, NoSelectionGreysTheSelectionCommandsAndEndsWithTheLastSettingOfAnId) {
  UpdateMenuState(MENU_NO_SELECTION);
  for (int id : {40013, 40016, 40020, 40022, 40025, 40026, 40027, 40034, 40036, 40040, 40041, 40042, 40043,
                 40044, 40045, 40049, 40050, 40052, 40081, 40138, 40085, 40087, 40088, 40089, 40090, 40131, 40075,
                 40133})
    EXPECT_TRUE(Greyed(id)) << id;
  // 40046 is greyed and then enabled; 40024 is greyed twice; 40019 ends enabled outside insert mode.
  for (int id : {40046, 40008, 40005, 40018, 40142, 40086, 40019}) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_TRUE(Greyed(40024));
}

TEST_F(MenuStateTest, NoSelectionInInsertModeGreysTheLastCommandItEnabled) {
  // Set before the update, because the state reads the flag while it is applied. Only 40019 comes
  // out differently from the test above; 40018 stays enabled.
  gInsertMode = 1;
  UpdateMenuState(MENU_NO_SELECTION);
  EXPECT_TRUE(Greyed(40019));
  EXPECT_TRUE(Enabled(40018));
}

TEST_F(MenuStateTest, SelectionEnablesTheBlockCommandsOnlyForASelectedBlock) {
  UpdateMenuState(MENU_NO_SELECTION);
  UpdateMenuState(MENU_SELECTION);
  for (int id : {40020, 40016, 40022, 40025, 40026, 40027, 40033, 40034, 40036, 40040, 40041, 40042, 40043,
                 40044, 40045, 40049, 40050, 40046, 40081, 40138, 40086, 40019, 40133})
    EXPECT_TRUE(Enabled(id)) << id;
  // These were greyed by the first state, and the selection state leaves them so while no block is
  // selected.
  for (int id : {40085, 40087, 40088, 40089, 40090, 40131}) EXPECT_TRUE(Greyed(id)) << id;

  // The states are applied on top of each other without a reset: the block commands now go from
  // greyed to enabled, and 40019 goes the other way.
  gSelectedBlock = 3;
  UpdateMenuState(MENU_SELECTION);
  for (int id : {40085, 40087, 40088, 40089, 40090, 40131}) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_TRUE(Greyed(40019));  // enabled first, then greyed for the block
}

TEST_F(MenuStateTest, SelectionByPointAddsThePointCommandsToTheSelectionState) {
  UpdateMenuState(MENU_NO_SELECTION);
  // Applied first so that 40079 starts out greyed and the by-point state has to enable it.
  // Applying it again afterwards undoes that and leaves 40080 enabled.
  UpdateMenuState(MENU_STATE_17);
  UpdateMenuState(MENU_SELECTION_BY_POINT);
  for (int id : {40024, 40079, 40020, 40133}) EXPECT_TRUE(Enabled(id)) << id;
  UpdateMenuState(MENU_STATE_17);
  EXPECT_TRUE(Greyed(40079));
  EXPECT_TRUE(Enabled(40080));
}

TEST_F(MenuStateTest, InsertModeStateFollowsTheInsertFlag) {
  UpdateMenuState(MENU_INSERT_MODE);
  EXPECT_EQ(Label(40021), "Close insert");
  for (int id : {40002, 40001, 40003, 40006, 40007, 40004, 40074, 40014, 40085, 40019, 40018, 40142, 40022})
    EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_TRUE(Enabled(40086));

  // The same state has two outcomes. With the flag at 0 it greys the file commands and offers
  // "Close insert"; with 1 it enables them and offers "Insert".
  gInsertMode = 1;
  UpdateMenuState(MENU_INSERT_MODE);
  EXPECT_EQ(Label(40021), "Insert");
  for (int id : {40002, 40001, 40003, 40004, 40006, 40007, 40074, 40014}) EXPECT_TRUE(Enabled(id)) << id;
  // Greyed by the first update and not brought back by the second, so the two outcomes are not
  // exact opposites.
  for (int id : {40019, 40018, 40142, 40022}) EXPECT_TRUE(Greyed(id)) << id;
}

TEST_F(MenuStateTest, StitchAndOutlineViewsAreTheTwoSidesOfOneToggle) {
  // Set by hand because the stitch view state changes only the commands and leaves this flag
  // alone. The outline view state does write it, clearing it to 0.
  gStitchView = 1;
  UpdateMenuState(MENU_STITCH_VIEW);
  EXPECT_EQ(Label(40038), "Show outlines\tAlt+T");
  for (int id : {40001, 40134, 40015, 40047, 40086, 40085, 40019}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(gStitchView, 1);

  UpdateMenuState(MENU_OUTLINE_VIEW);
  EXPECT_EQ(Label(40038), "Show stitches\tAlt+T");
  for (int id : {40001, 40134, 40015, 40047, 40019}) EXPECT_TRUE(Enabled(id)) << id;
  EXPECT_TRUE(Greyed(40085));  // not among the commands the outline view enables
  EXPECT_EQ(gStitchView, 0);
}

TEST_F(MenuStateTest, TogglesFlipTheirFlagAndLabelTheNextAction) {
  // The starting values are asserted because each update flips whatever is there. Note the labels:
  // gTemplateShown at 1 goes with "Show template", while gGridShown at 1 goes with "Remove grid".
  ASSERT_EQ(gTemplateShown, 0);
  UpdateMenuState(MENU_TOGGLE_TEMPLATE);
  EXPECT_EQ(gTemplateShown, 1);
  EXPECT_EQ(Label(40035), "Show template");
  UpdateMenuState(MENU_TOGGLE_TEMPLATE);
  EXPECT_EQ(gTemplateShown, 0);
  EXPECT_EQ(Label(40035), "Hide template");

  ASSERT_EQ(gGridShown, 1);
  UpdateMenuState(MENU_TOGGLE_GRID);
  EXPECT_EQ(gGridShown, 0);
  EXPECT_EQ(Label(40037), "Show grid");
  UpdateMenuState(MENU_TOGGLE_GRID);
  EXPECT_EQ(gGridShown, 1);
  EXPECT_EQ(Label(40037), "Remove grid");
}

TEST_F(MenuStateTest, SingleActionStates) {
  // A renamed id of 0 means that the state changes no label, and the label field is then ignored.
  struct Case {
    int state;
    std::vector<int> enabled, greyed;
    int renamed;
    const char* label;
  };
  const Case cases[] = {
      {MENU_GREY_LOCATION, {}, {40006}, 0, ""},
      {MENU_GREY_LOCATION_2, {}, {40006}, 0, ""},
      {MENU_MARK_COMMANDS, {40074, 40077, 40130}, {}, 0, ""},
      {MENU_ENABLE_EDIT, {40020, 40012, 40013}, {}, 0, ""},
      {MENU_GREY_40012, {}, {40012}, 0, ""},
      {MENU_ENABLE_MIRROR_LETTERING, {40082}, {}, 0, ""},
      {MENU_GREY_MIRROR_LETTERING, {}, {40082}, 0, ""},
      {MENU_ENABLE_SELECT_FROM_MARK, {40075}, {}, 0, ""},
      {MENU_GREY_SELECT_FROM_MARK, {}, {40075}, 0, ""},
      {MENU_COLOUR_GROUP_SHOWN, {}, {}, 40047, "Show all colors"},
      {MENU_ALL_COLOURS_SHOWN, {}, {}, 40047, "Show color group"},
      {MENU_NORMAL_SPEED, {}, {}, 40150, "Set Slow Speed\tCtrl+D"},
      {MENU_SLOW_SPEED, {}, {}, 40150, "Set Normal Speed\tCtrl+D"},
  };
  for (const Case& c : cases) {
    ResetCommandStates();
    // The commands a state should enable are greyed first, so finding them enabled proves that the
    // state did it. The table is indexed by the id less COMMAND_ID_FIRST.
    for (int id : c.enabled) gCommandStates[id - COMMAND_ID_FIRST] = {0, 1, ""};
    UpdateMenuState(c.state);
    for (int id : c.enabled) EXPECT_TRUE(Enabled(id)) << c.state << " " << id;
    for (int id : c.greyed) EXPECT_TRUE(Greyed(id)) << c.state << " " << id;
    if (c.renamed != 0) {
      EXPECT_EQ(Label(c.renamed), c.label) << c.state;
    }
  }
}

TEST_F(MenuStateTest, OnlyTheTogglesAndTheOutlineViewChangeProgramState) {
  // -1 is neither of the values the views use, so a write of 0 or 1 by any of the states below
  // would show.
  gStitchView = -1;
  for (int state = 0; state <= 25; ++state) {
    // These three do write the flags, and the tests above cover them. The others run one after
    // another without a reset, so a stray change would fail from that state onward.
    if (state == MENU_TOGGLE_TEMPLATE || state == MENU_TOGGLE_GRID || state == MENU_OUTLINE_VIEW) continue;
    UpdateMenuState(state);
    EXPECT_EQ(gStitchView, -1) << state;
    EXPECT_EQ(gGridShown, 1) << state;
    EXPECT_EQ(gTemplateShown, 0) << state;
  }
  // One id below and one above the table must give null; Enabled and Greyed rely on that for ids
  // out of range.
  EXPECT_EQ(FindCommandState(COMMAND_ID_FIRST - 1), nullptr);
  EXPECT_EQ(FindCommandState(COMMAND_ID_LAST + 1), nullptr);
}

}  // namespace
