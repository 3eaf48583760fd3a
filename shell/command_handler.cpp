// The command handler: one switch over the command ids of the keys and the program's posts.
#include "shell/command_handler.h"

#include "shell/menu_state.h"

void HandleCommand(int id, HWND, UINT, LPARAM, HINSTANCE) {
  if (id < COMMAND_ID_FIRST || id > COMMAND_ID_LAST) return;
  switch (id) {
    default: break;
  }
}
