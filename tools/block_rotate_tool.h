// Block rotation: the selected block marker's frame turned with the mouse about a corner, and
// its members with it.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// The angle in radians, within -90 and +90 degrees, that turns the line from the pivot through
// the handle onto the line from the pivot through the mouse (the angle of the rotation formula,
// counter-clockwise on the screen when positive). Points on the pivot count as angle 0.
double BlockRotationAngle(int pivotX, int pivotY, int handleX, int handleY, int mouseX, int mouseY);
// Turns the points of record `rec` of gDesign about (px, py) by `angle` radians (a lettering
// block's character slots stay).
void RotateRecordPoints(uint32_t rec, int px, int py, double angle);
// Runs until the right button on the selected block marker (type 11 or 12; any other
// selection does nothing): a corner caught and dragged turns the frame about the corner next to
// it, and the release turns the frame and the block's members; a lettering block becomes a
// plain block. Ends with nothing selected.
void RunBlockRotateTool(HWND window);
