// The two-point readout of the digitizing tools: length and angle of a rubber line.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// a and b are client points packed as x in the low and y in the high signed 16 bits. Leaves the
// length in gMeasuredLength (inches, or millimetres in metric units) and the angle from the
// vertical (0 to 90 degrees) in gMeasuredAngle, calls the tools' status hook; returns 0.
int MeasureSegment(uint32_t a, uint32_t b, HWND window);
