// Block rotation at 100 % (a pixel is 4 units): the angle between the handle's and the mouse's
// lines through the pivot without a division, the frame and members turned on the release,
// and selections that are no block.
#include <cmath>

#include "design/object_list.h"
#include "tests/support/core_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/block_rotate_tool.h"

namespace {

class BlockRotateTest : public ToolTest {};

TEST_F(BlockRotateTest, TheAngleLiesWithinAQuarterTurnEvenWhereASlopeIsInfinite) {
  constexpr double kDegree = 3.14159265358979323846 / 180;
  struct Case {
    int hx, hy, mx, my;
    double degrees;
  };
  const Case cases[] = {
      {100, 0, 0, 100, -90},    // the mouse straight below the pivot: m2 would be infinite
      {0, 100, 100, 100, 45},   // the handle straight below: m1 would be infinite
      {100, 0, 0, -100, 90},    // perpendicular lines (m1 x m2 = -1 for other slopes)
      {100, 100, -100, 100, 90},
      {100, 0, -100, 0, 0},     // the same line on the other side of the pivot
      {100, 0, 100, -100, 45},  // the mouse above: counter-clockwise on the screen
      {100, 0, 0, 0, 0},        // the mouse on the pivot
  };
  for (const Case& c : cases) {
    const double a = BlockRotationAngle(0, 0, c.hx, c.hy, c.mx, c.my);
    EXPECT_TRUE(std::isfinite(a));
    EXPECT_NEAR(std::fabs(a) / kDegree, std::fabs(c.degrees), 1e-9) << c.hx << "," << c.hy << " " << c.mx << "," << c.my;
    if (std::fabs(c.degrees) != 90) {  // a quarter turn either way is the same line
      EXPECT_NEAR(a / kDegree, c.degrees, 1e-9) << c.hx << "," << c.hy << " " << c.mx << "," << c.my;
    }
  }
}

TEST_F(BlockRotateTest, DraggingACornerTurnsTheFrameAboutItsNeighbourAndTheMembersWithIt) {
  CommitRecord(OBJ_LETTERING_BLOCK, {{400, 400}, {800, 400}, {800, 800}, {400, 800}, {400, 400}, {65, 1}},
               {{REC_DENSITY, 3}});
  CommitRecord(OBJ_WALK, {{400, 400}, {800, 800}}, {});
  CommitRecord(OBJ_WALK, {{0, 0}, {40, 40}}, {});  // after the block: stays
  gSelectionFirst = 2;
  gSelectionLast = 0;
  Move(100, 100);                     // catches corner 0: the pivot is corner 1 at (800, 400)
  Drag({{100, 100}, {125, 25}});      // to (500, 100): 45 degrees up from the handle's line
  RightClick();
  RunBlockRotateTool(window_);
  const uint32_t marker = FindObjectByNumber(2);
  EXPECT_EQ(RecType(gDesign, marker), OBJ_BLOCK);
  EXPECT_EQ(RecordPoints(marker),
            (Points{{518, 118}, {800, 400}, {518, 682}, {235, 400}, {518, 118}, {65, 1}}));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(3)), (Points{{518, 118}, {518, 682}}));
  EXPECT_EQ(RecordPoints(FindObjectByNumber(4)), (Points{{0, 0}, {40, 40}}));
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gDesignModified, 1.0f);
}

TEST_F(BlockRotateTest, ASelectionThatIsNoBlockIsNotReadAsAFrame) {
  CommitRecord(OBJ_WALK, {{400, 400}, {800, 400}, {800, 800}, {400, 800}, {400, 400}}, {});
  gSelectionFirst = 2;
  const Points before = RecordPoints(FindObjectByNumber(2));
  Move(100, 100);
  Drag({{100, 100}, {125, 25}});
  RightClick();
  RunBlockRotateTool(window_);
  EXPECT_EQ(RecordPoints(FindObjectByNumber(2)), before);
  EXPECT_EQ(RecType(gDesign, FindObjectByNumber(2)), OBJ_WALK);
  EXPECT_EQ(gSelectionFirst, 0);
  PumpUntilIdle();
}

}  // namespace
