// The command handler's cases of the editing operations: the point, split and delete tools,
// the mirrors, block rotation, the object-list dialogs, and copy and paste of objects.
#pragma once
#include "platform/win_types.h"

// Runs the editing command `id` and returns true; false for an id that is not one of them.
bool HandleEditingCommand(int id, HWND hwnd, HINSTANCE instance);
