// The move-stitch tool: single entries of the flat stitch list dragged with the mouse.
#pragma once
#include "platform/win_types.h"

// Runs until the right button: a stitch caught under the mouse follows it while the button is
// held, with its lines to the entries before and after redrawn. Only gStitchList changes; the
// next paint regenerates it. Ends with nothing selected and the window invalidated.
void RunMoveStitchTool(HWND window);
