// Command ids of the keys, the panel and the program's own posts, and the command handler
// that takes every id the main window does not handle itself.
#pragma once
#include "platform/win_types.h"

enum CommandId : int {
  CMD_IMPORT_STITCH_FILE = 40002,
  CMD_QUIT = 40014,
  CMD_COLOUR_SEQUENCE = 40039,
  CMD_MOVE_PART = 40040,
  CMD_LOAD_ALPHABET = 40076,
  CMD_SAVE_DESIGN = 40134,
  CMD_PRINT_ALL_LAYERS = 40145,
};

// The command of `id` (40001..40159); any other id, and every id whose command is not built
// yet, does nothing.
void HandleCommand(int id, HWND hwnd, UINT message, LPARAM lParam, HINSTANCE instance);
