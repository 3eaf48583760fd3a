// The two-point readout: a rubber line's length in the current unit and its angle.
#include "shell/measure_readout.h"

#include <cmath>

#include "design/design_globals.h"
#include "lettering/lettering_globals.h"
#include "shell/shell_globals.h"
#include "tools/tool_loop.h"

// Converts a line between two client points into a length and an angle, leaves both in these
// globals and then calls UpdateToolStatus, so they are current when it runs.
float gMeasuredLength;
float gMeasuredAngle;

int MeasureSegment(uint32_t a, uint32_t b, HWND window) {
  const int dx = static_cast<int16_t>(a & 0xFFFF) - static_cast<int16_t>(b & 0xFFFF);
  const int dy = static_cast<int16_t>(a >> 16) - static_cast<int16_t>(b >> 16);
  const float d = std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy);
  const int multiplier = gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1;
  const float units = gView.zoomDivisor * d / multiplier;
  // With divisor 2 and multiplier 1, 127 pixels make 254 units: 1 inch, or 25.4 mm.
  gMeasuredLength = units / 254.0f;
  if (gUnits == UNITS_METRIC) gMeasuredLength *= 25.4f;
  gMeasuredAngle = d == 0.0f ? 0.0f : std::asin(std::fabs(static_cast<float>(dx)) / d) * 57.295776f;
  UpdateToolStatus(window);
  return 0;
}
