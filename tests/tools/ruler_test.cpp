// The ruler's legs and the corner readout of the stiel tool.
#include <cmath>

#include "design/object_list.h"
#include "design/undo.h"
#include "lettering/lettering_globals.h"
#include "shell/shell_globals.h"
#include "tests/tools/tool_fixture.h"
#include "tools/ruler.h"
#include "tools/tool_loop.h"

namespace {

class RulerTest : public ToolTest {};

TEST_F(RulerTest, TheCornerReadoutMeasuresTheNewSegmentAndTheTurn) {
  struct Case {
    POINT a, b, c;
    float length, angle;
  };
  const Case cases[] = {
      {{0, 100}, {200, 100}, {100, 100}, 400.0f / 254.0f, 0.0f},  // straight on: 1.575 in
      {{0, 100}, {100, 200}, {100, 100}, 400.0f / 254.0f, 90.0f},
      {{0, 100}, {100, 0}, {100, 100}, 400.0f / 254.0f, 90.0f},
      // Otherwise the angle between the two segments at the corner.
      {{0, 100}, {200, 200}, {100, 100}, std::sqrt(2.0f) * 400.0f / 254.0f, 135.0f},
      {{0, 100}, {0, 200}, {100, 100}, std::sqrt(2.0f) * 400.0f / 254.0f, 45.0f},
      {{0, 100}, {0, 100}, {100, 100}, 400.0f / 254.0f, 0.0f},  // straight back
  };
  gUnits = UNITS_METRIC;  // the corner readout stays in inches
  for (const Case& c : cases) {
    MeasureDistanceAndAngle(PackClientPoint(c.a), PackClientPoint(c.b), PackClientPoint(c.c), window_);
    EXPECT_NEAR(gMeasuredLength, c.length, 1e-4) << c.b.x << " " << c.b.y;
    EXPECT_NEAR(gMeasuredAngle, c.angle, 1e-3) << c.b.x << " " << c.b.y;
  }
}

TEST_F(RulerTest, LegsRunFromReleaseToReleaseAndTheDesignIsLeftAlone) {
  Add(OBJ_WALK, {{0, 0}, {40, 40}});
  PaintBackground();
  const std::vector<uint32_t> before = CaptureSurface(window_).pixels;
  const float modified = gDesignModified = 0.0f;
  const uint32_t free = gFreeOffset;
  SetNewObjectWord(REC_TYPE, OBJ_BEAN);
  Drag({{100, 100}, {102, 101}, {100, 100}});  // A: the chain starts here
  Drag({{300, 100}, {280, 140}, {300, 100}});  // B: the leg A-B stays
  Drag({{300, 200}, {300, 200}});              // the third leg starts at B
  RightClick();
  SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_IBEAM)));
  RunRulerTool(window_);
  EXPECT_EQ(CurrentCursorId(), IDC_IBEAM);  // the cursor it found is back
  EXPECT_NEAR(gMeasuredLength, 100.0f * 4 / 254, 1e-4);  // the last leg, B to C
  EXPECT_NEAR(gMeasuredAngle, 0.0f, 1e-3);
  EXPECT_EQ(gDesignModified, modified);
  EXPECT_EQ(gFreeOffset, free);
  EXPECT_EQ(NewObjectWord(REC_TYPE), OBJ_BEAN);

  // Drawn inverted: the pixels of the legs A-B and B-C changed, no others.
  Capture after = CaptureSurface(window_);
  for (int x = 101; x < 300; x += 37) EXPECT_NE(after.At(x, 100), before[100 * after.width + x]) << x;
  for (int y = 101; y < 200; y += 23) EXPECT_NE(after.At(300, y), before[y * after.width + 300]) << y;
  int changed = 0;
  for (size_t i = 0; i < before.size(); ++i) changed += after.pixels[i] != before[i] ? 1 : 0;
  EXPECT_EQ(changed, 200 + 100);
}

}  // namespace
