// The main window's menu bar, built from the command table and driven by the command states.
#include "shell/main_menu.h"

#include <cstring>

#include "platform/platform.h"
#include "shell/command_table.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "shell/tool_bar.h"

namespace {

// Builds the menu bar from the command table and later brings single items into line with the
// command-state record. A group becomes a popup, and an entry with a negative id opens the group
// of that number by recursion, so the table must not let a group contain itself. After that,
// control comes in through SyncCommandItem whenever a command's state changes.
HMENU BuildGroup(int group) {
  HMENU menu = CreatePopupMenu();
  for (int i = 0; i < gCommandTableCount; ++i) {
    const CommandEntry& e = gCommandTable[i];
    if (e.group != group) continue;
    if (e.id == 0)
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    else if (e.id < 0)
      AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(BuildGroup(-e.id)), e.label);
    else
      AppendMenuA(menu, MF_STRING | (e.built ? MF_ENABLED : MF_GRAYED), static_cast<UINT_PTR>(e.id), e.label);
  }
  return menu;
}

}  // namespace

void BuildMainMenu(HWND hwnd) {
  HMENU bar = CreateMenu();
  for (int group = 0; group < GROUP_COUNT; ++group) {
    if (group == GROUP_ZOOM) continue;  // a popup of View
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(BuildGroup(group)), gMenuTitles[group]);
  }
  SetMenu(hwnd, bar);
  // Must be set before the sync below, which leaves the menu untouched while gMenu is null.
  gMenu = bar;
  SyncAllCommandItems();
  DrawMenuBar(hwnd);
}

void SyncCommandItem(int id) {
  const CommandEntry* entry = FindCommandEntry(id);
  const CommandState* state = FindCommandState(id);
  if (entry == nullptr || state == nullptr) return;
  bool enabled = entry->built && state->enabled != 0;
  if (gMenu != nullptr) {
    if (state->label[0] != '\0') {
      // A longer caption is cut to 40 characters here, which still differs from the label, as that
      // holds at most 39.
      char shown[COMMAND_LABEL_CHARS + 1];
      GetMenuString(gMenu, static_cast<UINT>(id), shown, sizeof shown, MF_BYCOMMAND);
      if (std::strcmp(shown, state->label) != 0)
        ModifyMenuA(gMenu, static_cast<UINT>(id), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(id), state->label);
    }
    // Comes after the rename because ModifyMenuA without a grey flag leaves the item enabled.
    EnableMenuItem(gMenu, static_cast<UINT>(id), MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
  }
  SyncToolButtonsOf(id, enabled);
}

void SyncAllCommandItems() {
  for (int i = 0; i < gCommandTableCount; ++i)
    if (gCommandTable[i].id > 0) SyncCommandItem(gCommandTable[i].id);
}
