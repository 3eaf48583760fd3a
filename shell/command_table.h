// The table of the commands the menu bar offers: the menu each sits in, its label with the key
// text, and whether its operation is built. An item whose operation is not built yet is
// greyed whatever the menu states say; building it means setting its `built` to true and
// giving the command handler its case.
#pragma once
#include <cstdint>

enum MenuGroup : uint8_t {
  GROUP_FILE,
  GROUP_EDIT,
  GROUP_VIEW,
  GROUP_ZOOM,  // a popup of the View menu
  GROUP_LETTERING,
  GROUP_DIGITIZE,
  GROUP_HELP,
  GROUP_COUNT,
};

// One line of a menu: a command (id > 0), a separator (id 0) or the popup of a group (id < 0:
// -group).
struct CommandEntry {
  int id;
  uint8_t group;
  const char* label;  // "\t" separates the key text
  bool built;
};

extern const CommandEntry gCommandTable[];
extern const int gCommandTableCount;
// The titles of the menus, by group.
extern const char* const gMenuTitles[GROUP_COUNT];

// The table's line of command `id`, or null.
const CommandEntry* FindCommandEntry(int id);
// True when the operation of `id` is built (false for ids the table does not hold).
bool CommandIsBuilt(int id);
