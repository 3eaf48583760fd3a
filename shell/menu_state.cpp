// Menu state: the command-state record and the menu-state codes acting on it.
#include "shell/menu_state.h"

#include <cstdio>
#include <initializer_list>

#include "design/design_globals.h"
#include "shell/main_menu.h"
#include "shell/shell_globals.h"

// Holds what each command's menu item should show and changes it in answer to state codes.
// UpdateMenuState picks the lists for a code, and the helpers write each record and then call
// SyncCommandItem, which reads the record back to update the menu and tool bar. A code changes
// only the commands it names, so the outcome depends on the codes that came before. Until
// ResetCommandStates has run, the zeroed records count as disabled.
CommandState gCommandStates[COMMAND_ID_COUNT];
uint16_t gTemplateShown;

// Writes the records without syncing, so a menu that already exists keeps its old look until
// SyncAllCommandItems runs.
void ResetCommandStates() {
  for (CommandState& state : gCommandStates) state = {1, 0, ""};
  gTemplateShown = 0;
}

// The single place where an id becomes an index: 40001 gives slot 0 and 40159 the last, 158. The
// helpers skip an id that gets null.
static CommandState* CommandSlot(int id) {
  if (id < COMMAND_ID_FIRST || id > COMMAND_ID_LAST) return nullptr;
  return &gCommandStates[id - COMMAND_ID_FIRST];
}

const CommandState* FindCommandState(int id) { return CommandSlot(id); }

static void Grey(std::initializer_list<int> ids) {
  for (int id : ids)
    if (CommandState* state = CommandSlot(id)) {
      state->enabled = 0;
      state->greyed = 1;
      SyncCommandItem(id);
    }
}

static void Enable(std::initializer_list<int> ids) {
  for (int id : ids)
    if (CommandState* state = CommandSlot(id)) {
      state->enabled = 1;
      state->greyed = 0;
      SyncCommandItem(id);
    }
}

static void Rename(int id, const char* label) {
  if (CommandState* state = CommandSlot(id)) {
    // Cuts a label to 39 characters and its null. A tab inside it sets off the shortcut text in
    // the menu.
    std::snprintf(state->label, sizeof state->label, "%s", label);
    SyncCommandItem(id);
  }
}

static void ShowSelection() {
  Enable({40020, 40016, 40022, 40025, 40026, 40027, 40033, 40034, 40036, 40040, 40041, 40042, 40043, 40044,
          40045, 40049, 40050, 40046, 40081, 40138, 40086, 40019, 40133});
  // A selected block adds its own commands and takes back 40019, which the list above has just
  // enabled.
  if (gSelectedBlock > 0) {
    Enable({40085, 40087, 40088, 40089, 40090, 40131});
    Grey({40019});
  }
}

void UpdateMenuState(int state) {
  switch (state) {
    case MENU_NO_SELECTION:
      // The lists run in order and the last word counts: 40046 is greyed here but enabled by the
      // next call.
      Grey({40013, 40016, 40020, 40022, 40024, 40025, 40026, 40027, 40034, 40036, 40040, 40041, 40042, 40043,
            40044, 40045, 40046, 40049, 40050, 40052});
      Enable({40046, 40008, 40005});
      Grey({40081});
      Enable({40018, 40142, 40086});
      Grey({40138, 40085, 40087, 40088, 40089, 40090, 40131, 40075});
      Enable({40019});
      Grey({40024, 40133});
      // Has to follow the Enable of 40019 above, or that would undo it during insertion.
      if (gInsertMode >= 1) Grey({40019});
      break;
    case MENU_SELECTION: ShowSelection(); break;
    case MENU_INSERT_MODE:
      if (gInsertMode < 1) {
        Rename(40021, "Close insert");
        Grey({40002, 40001, 40003, 40006, 40007, 40004, 40074, 40014});
        Enable({40086});
        Grey({40085});
      } else {
        Rename(40021, "Insert");
        Enable({40002, 40001, 40003, 40004, 40006, 40007, 40074, 40014, 40019});
      }
      Grey({40019, 40018, 40142, 40022});
      break;
    case MENU_TOGGLE_TEMPLATE:
      if (gTemplateShown == 0) {
        Rename(40035, "Show template");
        gTemplateShown = 1;
      } else {
        Rename(40035, "Hide template");
        gTemplateShown = 0;
      }
      break;
    case MENU_STITCH_VIEW:
      Rename(40038, "Show outlines\tAlt+T");
      Grey({40001, 40002, 40008, 40003, 40005, 40134, 40006, 40007, 40004, 40014, 40015, 40018, 40021, 40023,
            40028, 40029, 40030, 40031, 40046, 40047, 40086, 40085, 40019});
      break;
    case MENU_OUTLINE_VIEW:
      Rename(40038, "Show stitches\tAlt+T");
      // Not a full reversal of the stitch view: 40085 and 40086 stay greyed until a selection
      // state, or for 40086 also another code, enables them.
      Enable({40001, 40002, 40008, 40003, 40005, 40134, 40006, 40007, 40004, 40014, 40015, 40018, 40021, 40023,
              40028, 40029, 40030, 40031, 40046, 40019, 40047});
      gStitchView = 0;
      break;
    case MENU_GREY_LOCATION:
    case MENU_GREY_LOCATION_2: Grey({40006}); break;
    case MENU_MARK_COMMANDS: Enable({40074, 40077, 40130}); break;
    case MENU_TOGGLE_GRID:
      // Each call flips the grid, so a repeated call is not harmless. The label names what the
      // next click will do.
      if (gGridShown == 0) {
        Rename(40037, "Remove grid");
        gGridShown = 1;
      } else {
        Rename(40037, "Show grid");
        gGridShown = 0;
      }
      break;
    case MENU_ENABLE_EDIT: Enable({40020, 40012, 40013}); break;
    case MENU_GREY_40012: Grey({40012}); break;
    case MENU_ENABLE_MIRROR_LETTERING: Enable({40082}); break;
    case MENU_GREY_MIRROR_LETTERING: Grey({40082}); break;
    case MENU_SELECTION_BY_POINT:
      // No other state enables 40024, and MENU_NO_SELECTION greys it again.
      Enable({40024});
      ShowSelection();
      Enable({40079});
      break;
    case MENU_STATE_17:
      Grey({40079});
      Enable({40080});
      break;
    case MENU_ENABLE_SELECT_FROM_MARK: Enable({40075}); break;
    case MENU_GREY_SELECT_FROM_MARK: Grey({40075}); break;
    // As with the grid, the label offers the opposite of what is shown now.
    case MENU_COLOUR_GROUP_SHOWN: Rename(40047, "Show all colors"); break;
    case MENU_ALL_COLOURS_SHOWN: Rename(40047, "Show color group"); break;
    case MENU_NORMAL_SPEED: Rename(40150, "Set Slow Speed\tCtrl+D"); break;
    case MENU_SLOW_SPEED: Rename(40150, "Set Normal Speed\tCtrl+D"); break;
    default: break;
  }
}
