// The design view: the zoom choice, the full paint of every layer with shaded thread, the
// grid, the magnifier, the XOR selection outline, the grid mover and scrolling.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "platform/ui_hooks.h"
#include "platform/win_types.h"

// The bounding box of the points of every record after the start jump, block markers left
// out; false when there are none.
bool LayerPointBox(const uint8_t* buf, uint32_t size, ExtentRect* box);
// The zoom divisor of this paint, 4 or 8; re-centres the start jump of every layer it looks at.
int16_t ChooseZoomToFit(WindowHandle window);

// The whole paint: panel backgrounds, zoom, grid, then every layer regenerated and drawn, the
// current one in its colours and the others grey; the stitch count and scaling fields.
void PaintDesignWindow(HWND window);
// Grid, centre cross and frame of the design area around its centre (nothing for no grid).
void DrawDesignGrid(HDC hdc);
// The cross, dotted grid and frame around the given centre, with the context's raster mode.
void DrawGridLines(HDC hdc, int centreX, int centreY);
// Draws gStitchList as shaded thread from colour index c; returns the next layer's index.
uint16_t DrawStitchesShaded(HDC hdc, int layer, int c);
// Waits for a left click and scrolls so that the clicked point comes to the centre at the new
// zoom; true (gMagnifierDone 1) once clicked. Escape or the right button abandons it, and a quit
// message ends it: false, with gMagnifierDone 0.
bool RunMagnifier(HWND window, int divisor, int multiplier);
// XOR outline of the objects from the record at `offset` up to object gSelectionLast.
void DrawSelectionOutlineXor(uint32_t offset, HWND window);
// Moves the grid centre with the mouse or the arrow keys until the right button.
void MoveGridCentre(HWND window);
// A scroll-bar message: lines of 18 and pages of 72 pixels, or to the thumb, never below 0.
void HandleViewScroll(HWND window, WPARAM codeAndThumb, LPARAM unused, int bar);

// The start of the pixel rows of gPicture, a packed bitmap that begins with its info header:
// after the header and its colour table. Null when gPicture is missing or its header or
// colour table does not lie inside its gPictureSize bytes.
const uint8_t* GetBitmapBitsPointer();
