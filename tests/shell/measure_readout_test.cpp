// The two-point readout: length in inches or millimetres through the zoom, angle from the
// vertical.
#include <cmath>

#include "lettering/lettering_globals.h"
#include "shell/measure_readout.h"
#include "shell/shell_globals.h"
#include "tests/shell/shell_fixture.h"
#include "tools/tool_loop.h"

namespace {

class MeasureReadoutTest : public ShellTest {};

TEST_F(MeasureReadoutTest, LengthFollowsZoomAndUnitsAndTheAngleIsFromTheVertical) {
  struct Case {
    POINT a, b;
    int16_t divisor, multiplier;
    uint16_t units;
    float length, angle;
  };
  const Case cases[] = {
      {{0, 0}, {64, 0}, 4, 1, UNITS_INCH, 256.0f / 254.0f, 90.0f},
      {{0, 0}, {64, 0}, 4, 1, UNITS_METRIC, 25.6f, 90.0f},
      {{0, 0}, {0, 50}, 4, 1, UNITS_INCH, 200.0f / 254.0f, 0.0f},
      {{10, 10}, {10, 10}, 4, 1, UNITS_INCH, 0.0f, 0.0f},
      {{30, 40}, {0, 0}, 8, 1, UNITS_INCH, 400.0f / 254.0f, 36.869896f},  // 50 %: 8 units a pixel
      {{-20, 0}, {0, 0}, 1, 2, UNITS_METRIC, 1.0f, 90.0f},              // 10 units: 1 mm
  };
  gRotationAngle = 12.5f;  // the lettering's angle, saved with slots and styles
  for (const Case& c : cases) {
    gView.zoomDivisor = c.divisor;
    gView.zoomMultiplier = c.multiplier;
    gUnits = c.units;
    EXPECT_EQ(MeasureSegment(PackClientPoint(c.a), PackClientPoint(c.b), nullptr), 0);
    EXPECT_NEAR(gMeasuredLength, c.length, 1e-4) << c.b.x << " " << c.b.y;
    EXPECT_NEAR(gMeasuredAngle, c.angle, 1e-3) << c.b.x << " " << c.b.y;
  }
  EXPECT_EQ(gRotationAngle, 12.5f);  // a measurement never touches it
}

}  // namespace
