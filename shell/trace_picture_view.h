// The picture opened for tracing, drawn under the design at the place the traced objects take.
#pragma once
#include "platform/gdi.h"

// Draws the picture (when one is open) at design (gTraceOffset, gTraceOffset), one pixel
// 254 / pixels-per-inch design units wide and high, at the view's zoom; the context's origin
// is the view's scroll.
void DrawTracePicture(HDC hdc);
