// The ruler tool and the three-point readout of a corner.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Draws a chain of measuring legs over the view until the right button; each drag measures
// its leg with the two-point readout. Commits nothing and leaves the design unmarked.
void RunRulerTool(HWND window);
// The corner at c between the segment from a and the segment to b (client points packed as
// x in the low and y in the high signed 16 bits): the length c-b in inches into
// gMeasuredLength and the turning angle in degrees into gMeasuredAngle.
void MeasureDistanceAndAngle(uint32_t a, uint32_t b, uint32_t c, HWND window);
