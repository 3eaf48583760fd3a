// The point editor: single points of the selected object dragged or nudged with the keys.
#pragma once
#include "platform/win_types.h"

// Runs the point editor on `window` until the right button: a caught point is dragged with the
// mouse, moved one zoom step by the arrows, F1 and F2 step to the next and previous point. On
// the way out a stiel closes when Shift is held, a fill, complex fill or hole closes always,
// and object 2 takes the start jump's end along. The selection is kept.
void RunPointEditTool(HWND window);
