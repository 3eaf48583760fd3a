// The commands of the area tools, the parameter dialogs and the further editing operations.
#pragma once
#include "platform/win_types.h"

// Runs command `id` of that group (CMD_FILL_TOOL, CMD_STITCH_PARAMS, CMD_SCALE_DESIGN ...).
void HandleDigitizingCommand(int id, HWND hwnd, HINSTANCE instance);
