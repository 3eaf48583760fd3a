// The zoom choice: 100 % while every layer fits the design area, 50 % otherwise and from
// then on, with every layer's start jump re-centred and gDesign back on the current layer.
#include "design/object_list.h"
#include "shell/design_view.h"
#include "tests/shell/shell_fixture.h"

namespace {

class ZoomFitTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    gView.drawingArea = {0, 0, 1008, 642};  // design area 264..1008 x 0..516 pixels at u = 6
    for (int layer = 15; layer >= 1; --layer) {
      SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
      CommitStartJump();
    }
  }
  // A walk in `layer` from (x0, y0) to (x1, y1); gDesign returns to layer 1.
  static void AddWalk(int layer, int x0, int y0, int x1, int y1) {
    SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
    AddObject(OBJ_WALK, {{x0, y0}, {x1, y1}});
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  }
};

TEST_F(ZoomFitTest, ChoosesHalfSizeWhenAnyLayerLeavesTheDesignAreaAndStaysThere) {
  struct Case {
    int layer, x0, y0, x1, y1;
    int16_t expected;
  };
  const Case cases[] = {
      {1, 1200, 100, 3000, 2000, 4},  // inside 1056..4032 x 0..2064 design units
      {1, 1200, 100, 4040, 2000, 8},  // past the right edge
      {1, 1200, 100, 3000, 2070, 8},  // below the top of the bottom strip
      {1, 1000, 100, 3000, 2000, 8},  // over the left column
      {3, 1200, 100, 4100, 2000, 8},  // a later layer decides as well
  };
  for (const Case& c : cases) {
    SetUp();
    AddWalk(c.layer, c.x0, c.y0, c.x1, c.y1);
    gView.zoomDivisor = 4;
    gView.zoomMultiplier = 1;
    EXPECT_EQ(ChooseZoomToFit(nullptr), c.expected) << c.x1 << "," << c.y1 << " layer " << c.layer;
    EXPECT_EQ(gView.zoomMultiplier, 1);
    EXPECT_EQ(gDesign, gLayerBuffers[0]);
  }
  // Once at 50 %, a design that fits stays at 50 % until a layout sets the divisor back.
  SetUp();
  AddWalk(1, 1200, 100, 3000, 2000);
  gView.zoomDivisor = 8;
  EXPECT_EQ(ChooseZoomToFit(nullptr), 8);
  gView.zoomDivisor = 4;
  EXPECT_EQ(ChooseZoomToFit(nullptr), 4);
}

TEST_F(ZoomFitTest, KeepsTheZoomTheUserChose) {
  // A design far too large for 100 %: every zoom but 100 % is kept as it is.
  AddWalk(1, 1200, 100, 9000, 6000);
  const int16_t zooms[][2] = {{2, 1}, {1, 1}, {1, 2}, {1, 4}, {8, 1}, {16, 1}, {32, 1}};
  for (const auto& z : zooms) {
    gView.zoomDivisor = z[0];
    gView.zoomMultiplier = z[1];
    EXPECT_EQ(ChooseZoomToFit(nullptr), z[0]) << z[0] << "/" << z[1];
    EXPECT_EQ(gView.zoomMultiplier, z[1]);
  }
  gView.zoomDivisor = 4;
  gView.zoomMultiplier = 1;
  EXPECT_EQ(ChooseZoomToFit(nullptr), 8);
}

TEST_F(ZoomFitTest, RecentresTheStartJumpOfEveryLayerAndRestoresTheCurrentList) {
  AddWalk(2, 1500, 300, 2500, 900);
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_WALK, {{1300, 200}, {1400, 250}});
  uint32_t freeOffset = gFreeOffset;
  int number = NewObjectNumber();
  gDesignModified = 0.0f;

  EXPECT_EQ(ChooseZoomToFit(nullptr), 4);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(gFreeOffset, freeOffset);
  EXPECT_EQ(NewObjectNumber(), number);
  // Layer 2's start jump now leads to its first walk's first point.
  EXPECT_EQ(RecPointX(gLayerBuffers[1], 0, 1), 1500);
  EXPECT_EQ(RecPointY(gLayerBuffers[1], 0, 1), 300);
  EXPECT_EQ(gDesignModified, 0.0f);  // showing the design is no edit of it
}

TEST_F(ZoomFitTest, EmptyListMinimisedWindowAndSave) {
  SetCurrentDesign(gLayerBuffers[4], DESIGN_BUFFER_SIZE);  // an empty buffer
  SetCurrentDesign(gLayerBuffers[20], DESIGN_BUFFER_SIZE);
  gView.zoomDivisor = 8;
  EXPECT_EQ(ChooseZoomToFit(nullptr), 4);  // nothing to fit
  EXPECT_EQ(gDesign, gLayerBuffers[20]);

  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddWalk(1, 0, 0, 9000, 9000);
  gView.drawingArea = {0, 0, 1008, 0};  // minimised
  EXPECT_EQ(ChooseZoomToFit(nullptr), 4);

  gView.drawingArea = {0, 0, 1008, 642};
  gSaveInProgress = 1;
  EXPECT_EQ(ChooseZoomToFit(nullptr), 8);
  EXPECT_EQ(gDesign, gMergedDesign);
}

TEST_F(ZoomFitTest, BlockMarkersDoNotCountTowardTheBox) {
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_LETTERING_BLOCK, {{9000, 9000}, {9000, 9000}});
  AddObject(OBJ_WALK, {{1300, 200}, {1400, 250}});
  ExtentRect box;
  ASSERT_TRUE(LayerPointBox(gDesign, gDesignSize, &box));
  EXPECT_EQ(box.maxX, 1400);
  EXPECT_EQ(box.maxY, 250);
  EXPECT_EQ(ChooseZoomToFit(nullptr), 4);
  EXPECT_FALSE(LayerPointBox(gLayerBuffers[7], DESIGN_BUFFER_SIZE, &box));  // only the start jump
}

}  // namespace
