// The design view: the zoom choice, the full paint of every layer with shaded thread, the
// grid, the magnifier, the XOR selection outline, the grid mover and scrolling.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "platform/ui_hooks.h"

// The bounding box of the points of every record after the start jump, block markers left
// out; false when there are none.
bool LayerPointBox(const uint8_t* buf, uint32_t size, ExtentRect* box);
// The zoom divisor of this paint, 4 or 8; re-centres the start jump of every layer it looks at.
int16_t ChooseZoomToFit(WindowHandle window);

// The start of the pixel rows of gPicture, a packed bitmap that begins with its info header:
// after the header and its colour table. Null when gPicture is missing or its header or
// colour table does not lie inside its gPictureSize bytes.
const uint8_t* GetBitmapBitsPointer();
