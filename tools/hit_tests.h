// Hit tests: points of the edited object, stitches of the flat stitch list, the object under
// a click (with Alt+F stepping through stacked objects), and objects inside a rectangle.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// The object at gEditObjectOffset against the mouse of gPick (converted into gPick's design
// position), with squares of half-side zoomDivisor x hitFactor. Index >= 1 tests only that
// point (1-based) and returns it when hit; 0 scans from the first point and returns the first
// hit; 0 for a miss, a negative index or a point the object does not have. The last square
// tested stays in gPick.hitBox.
int16_t HitTestObjectPoint(int16_t index);
// The scan of HitTestObjectPoint(0), gPick.hitBox left alone.
int16_t FindObjectPointAtCursor();
// The first point hit (half-side zoomDivisor) when it is neither of the first two nor of the
// last two points, else 0.
int16_t FindInnerPairPointAtCursor();
// The flat stitch list against the mouse of gStitchPick: index + 1 of the first entry hit,
// else 0.
int32_t FindStitchAtCursor();

// The click (client point packed as x low, y high) selects the first object, from the shown
// colour group on, that has a point under it (a block member selects its marker); returns
// the 1-based number of the point hit, 0 when nothing is.
int16_t HitTestObject(uint32_t point);
// Selects the next object after the selected one that has a point under the click; with
// nothing selected (or a number the list does not hold) the search starts at the start jump.
void SelectNextObjectAtPoint(uint32_t point);
// Selects the first run of consecutive objects lying wholly inside the rectangle (client
// pixels); the start jump is never the first of the selection.
void HitTestObjectRange(RECT rect);
