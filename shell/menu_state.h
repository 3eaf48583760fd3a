// Menu state: the command-state record (enabled, greyed, label per command id) and the
// menu-state codes that enable, grey and rename commands as the user's options change.
#pragma once
#include <cstdint>

constexpr int COMMAND_ID_FIRST = 40001;
constexpr int COMMAND_ID_LAST = 40159;
constexpr int COMMAND_ID_COUNT = COMMAND_ID_LAST - COMMAND_ID_FIRST + 1;
constexpr int COMMAND_LABEL_CHARS = 40;

enum MenuState : int {
  MENU_NO_SELECTION = 1,
  MENU_SELECTION = 2,
  MENU_INSERT_MODE = 3,
  MENU_TOGGLE_TEMPLATE = 4,
  MENU_STITCH_VIEW = 6,
  MENU_OUTLINE_VIEW = 7,
  MENU_GREY_LOCATION = 8,
  MENU_GREY_LOCATION_2 = 9,
  MENU_MARK_COMMANDS = 10,
  MENU_TOGGLE_GRID = 11,
  MENU_ENABLE_EDIT = 12,
  MENU_GREY_40012 = 13,
  MENU_ENABLE_MIRROR_LETTERING = 14,
  MENU_GREY_MIRROR_LETTERING = 15,
  MENU_SELECTION_BY_POINT = 16,
  MENU_STATE_17 = 17,
  MENU_ENABLE_SELECT_FROM_MARK = 18,
  MENU_GREY_SELECT_FROM_MARK = 19,
  MENU_COLOUR_GROUP_SHOWN = 20,
  MENU_ALL_COLOURS_SHOWN = 21,
  MENU_NORMAL_SPEED = 22,
  MENU_SLOW_SPEED = 23,
};

// What a menu item of a command shows: greyed items are also disabled; an empty label means
// the menu's own caption.
struct CommandState {
  uint8_t enabled;
  uint8_t greyed;
  char label[COMMAND_LABEL_CHARS];
};

extern CommandState gCommandStates[COMMAND_ID_COUNT];
extern uint16_t gTemplateShown;

// Every command enabled, no labels, the template hidden.
void ResetCommandStates();
// The state of command `id`, or null for an id outside 40001..40159.
const CommandState* FindCommandState(int id);
void UpdateMenuState(int state);
