// Geometry of the design view: the design area the panel leaves free, the conversions
// between design units and client pixels, the 50 % centring offset, and thread shading.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// The panel unit of the current drawing area: client height / 100, at most 6.
int PanelUnit();

// The part of the client area where the design is drawn, and its centre.
struct DesignArea {
  int left, top, right, bottom;
  int centreX, centreY;
};
DesignArea GetDesignArea();

// Design point to client pixel (integer division, truncating toward zero) and back, with the
// centring offset of the 50 % view: the one conversion of the paint and of the tools.
int DesignToClientX(int x);
int DesignToClientY(int y);
int ClientToDesignX(int x);
int ClientToDesignY(int y);
// The offset that keeps the design's centre in place at 50 % (zero at other zooms).
void CentringOffset(int* ox, int* oy);

// The zoom level of a divisor and multiplier pair: 32 -> 1 ... 4 -> 4, 2 -> 5, divisor 1 with
// multiplier 1, 2, 4 -> 6, 7, 8; 0 for any other pair.
int ZoomLevel(int divisor, int multiplier);
// Grid spacing in pixels at the current zoom; 0 when the grid is off.
int GridSpacing();

// out[0] := the dark and out[1] := the light shade of gThreadColours[index] (the index is
// wrapped into the palette).
void ShadeThreadColour(int index, ColorRef out[2]);
// The palette entry that a running colour index draws with.
int PaletteIndex(int colourIndex);
