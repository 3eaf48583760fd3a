// Design-view geometry: design area, conversions, zoom levels, grid spacing and shading.
#include <algorithm>
#include <cmath>

#include "lettering/lettering_globals.h"
#include "shell/view_geometry.h"
#include "tests/shell/shell_fixture.h"

namespace {

// Checks the arithmetic between design units and window pixels, and the shades derived from thread
// colours, without starting the program. The tests set fields of the shared gView, or the colour
// and letter size globals, and compare results with values worked out by hand. SetUp gives each
// test the same 1008 x 642 drawing area, from which the panel unit and the design area follow.
class ViewGeometryTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    gView.drawingArea = {0, 0, 1008, 642};
  }
};

// Half the sum of the largest and smallest channel, scaled to 0..1, with red in the lowest byte.
// For 0xF0F0F0 that is 240 / 255, about 0.94.
float Lightness(ColorRef c) {
  int r = c & 0xFF, g = (c >> 8) & 0xFF, b = (c >> 16) & 0xFF;
  return (std::max({r, g, b}) + std::min({r, g, b})) / 2.0f / 255.0f;
}

TEST_F(ViewGeometryTest, DesignAreaLeavesThePanelFreeAndCentresOnWhatRemains) {
  DesignArea a = GetDesignArea();
  EXPECT_EQ(PanelUnit(), 6);
  // The left edge is 44 panel units and the bottom is the height less 21 units: 44 * 6 = 264 and
  // 642 - 126 = 516. With a unit of 5 below, they are 220 and 542 - 105 = 437.
  EXPECT_EQ(a.left, 264);
  EXPECT_EQ(a.top, 25);
  EXPECT_EQ(a.right, 1008);
  EXPECT_EQ(a.bottom, 516);
  EXPECT_EQ(a.centreX, 264 + 744 / 2);
  EXPECT_EQ(a.centreY, 25 + 491 / 2);

  gView.drawingArea = {0, 0, 900, 542};  // u = 5
  a = GetDesignArea();
  EXPECT_EQ(PanelUnit(), 5);
  EXPECT_EQ(a.left, 220);
  EXPECT_EQ(a.bottom, 437);
  gView.drawingArea = {0, 0, 2000, 1400};  // u is capped at 6
  EXPECT_EQ(PanelUnit(), 6);
}

TEST_F(ViewGeometryTest, ConversionsFollowZoomAndScroll) {
  struct Case {
    int divisor, multiplier, scrollX, scrollY, designX, designY, clientX, clientY;
  };
  const Case cases[] = {
      {4, 1, 0, 0, 1000, 400, 250, 100},   // 100 %
      {8, 1, 0, 0, 1000, 400, 125, 50},    // 50 %
      {1, 4, 10, 20, 100, 50, 390, 180},   // 1600 % scrolled
      {4, 1, 0, 0, -7, -9, -1, -2},        // truncation toward zero
  };
  // A client position is design * multiplier / divisor - scroll, so the third case gives 100 * 4 -
  // 10 = 390. In the last case -7 / 4 must give -1; rounding down would give -2.
  for (const Case& c : cases) {
    gView.zoomDivisor = static_cast<int16_t>(c.divisor);
    gView.zoomMultiplier = static_cast<int16_t>(c.multiplier);
    gView.scrollX = static_cast<int16_t>(c.scrollX);
    gView.scrollY = static_cast<int16_t>(c.scrollY);
    int ox, oy;
    CentringOffset(&ox, &oy);  // the 50 % view is shifted to keep its centre
    EXPECT_EQ(DesignToClientX(c.designX), c.clientX + ox) << c.divisor;
    EXPECT_EQ(DesignToClientY(c.designY), c.clientY + oy) << c.divisor;
    // Division drops the remainder, so the way back is exact only to one divisor step; both sides
    // are compared in such steps.
    EXPECT_EQ(ClientToDesignX(DesignToClientX(c.designX)) / c.divisor, c.designX / c.divisor) << c.divisor;
  }
  gView.zoomDivisor = 2;
  gView.zoomMultiplier = 1;
  gView.scrollX = 30;
  gView.scrollY = 5;
  // The scroll is added before scaling: (70 + 30) * 2 = 200, and below (45 + 5) * 2 = 100.
  EXPECT_EQ(ClientToDesignX(70), 200);
  EXPECT_EQ(ClientToDesignY(45), 100);
  EXPECT_EQ(DesignToClientX(ClientToDesignX(70)), 70);
}

TEST_F(ViewGeometryTest, CentringOffsetOnlyAtHalfSize) {
  // Starting at -1 shows that the function writes zeros instead of leaving its outputs alone.
  int ox = -1, oy = -1;
  CentringOffset(&ox, &oy);
  EXPECT_EQ(ox, 0);
  EXPECT_EQ(oy, 0);
  gView.zoomDivisor = 8;
  CentringOffset(&ox, &oy);
  DesignArea a = GetDesignArea();
  // Half the centre of the design area: 636 / 2 = 318 across and 270 / 2 = 135 down.
  EXPECT_EQ(ox, a.centreX / 2);
  EXPECT_EQ(oy, a.centreY / 2);
}

TEST_F(ViewGeometryTest, ZoomLevelsAndGridSpacing) {
  EXPECT_EQ(ZoomLevel(32, 1), 1);
  EXPECT_EQ(ZoomLevel(8, 1), 3);
  EXPECT_EQ(ZoomLevel(4, 1), 4);
  EXPECT_EQ(ZoomLevel(1, 1), 6);
  EXPECT_EQ(ZoomLevel(1, 4), 8);
  // A ratio that is not a zoom step gives 0.
  EXPECT_EQ(ZoomLevel(3, 1), 0);

  EXPECT_EQ(GridSpacing(), 32);  // 0.5 in at 100 %
  gView.zoomDivisor = 8;
  // Doubling the divisor halves the pixels between grid lines, from 32 to 16.
  EXPECT_EQ(GridSpacing(), 16);
  gView.gridSize = 0;
  EXPECT_EQ(GridSpacing(), 0);
  gView.gridSize = -500;  // a negative grid draws nothing instead of looping
  EXPECT_EQ(GridSpacing(), 0);
  gView.gridSize = 60;
  gView.zoomDivisor = 32;  // below one pixel
  EXPECT_EQ(GridSpacing(), 0);
}

TEST_F(ViewGeometryTest, ShadesMoveTheLightnessByElevenHundredthsClamped) {
  gThreadColours[5] = 0xF0F0F0;  // lightness about 0.94
  ColorRef shades[2];
  ShadeThreadColour(5, shades);
  EXPECT_NEAR(Lightness(shades[0]), 0.83, 0.01);
  // 0.94 + 0.11 would pass 1, so the light shade stops at white.
  EXPECT_NEAR(Lightness(shades[1]), 1.0, 0.001);

  gLetterSize = 400;  // pale colours at the largest size keep closer shades
  ShadeThreadColour(5, shades);
  // The step shrinks to 0.03 here: 0.94 - 0.03 = 0.91 and 0.94 + 0.03 = 0.97.
  EXPECT_NEAR(Lightness(shades[0]), 0.91, 0.01);
  EXPECT_NEAR(Lightness(shades[1]), 0.97, 0.01);

  // Back to a size with the full step of 0.11, which the black case below relies on.
  gLetterSize = 100;
  gThreadColours[6] = 0x000000;
  ShadeThreadColour(6, shades);
  EXPECT_EQ(shades[0], 0x000000u);  // clamped at black
  EXPECT_NEAR(Lightness(shades[1]), 0.11, 0.01);
}

TEST_F(ViewGeometryTest, ShadesKeepTheHueOfASaturatedColour) {
  gThreadColours[4] = 0x0000EC;  // pure red
  ColorRef shades[2];
  ShadeThreadColour(4, shades);
  EXPECT_EQ(shades[0] & 0xFFFF00, 0u);
  // With green and blue at 0, lightness is half of red, so lowering it by 0.11 takes 0.22 from
  // red: 236 - 56.1 = 179.9, cut to 179.
  EXPECT_EQ(shades[0] & 0xFF, static_cast<ColorRef>((236 / 255.0f - 0.11f * 2) * 255.0f));
  // The light shade of pure red adds equal green and blue.
  EXPECT_EQ(shades[1] & 0xFF, 0xFFu);
  // Lightness passes one half, about 0.46 + 0.11 = 0.57, so red is already full and the rest is
  // made up by green and blue in equal parts.
  EXPECT_EQ((shades[1] >> 8) & 0xFF, (shades[1] >> 16) & 0xFF);
  EXPECT_GT((shades[1] >> 8) & 0xFF, 0u);

  gThreadColours[1] = 0xFF750F;  // a blue with the hue of the palette's second entry
  ShadeThreadColour(1, shades);
  int b = (shades[0] >> 16) & 0xFF, g = (shades[0] >> 8) & 0xFF, r = shades[0] & 0xFF;
  EXPECT_GT(b, g);
  EXPECT_GT(g, r);
}

TEST_F(ViewGeometryTest, ColourIndicesWrapIntoTheThreadTable) {
  EXPECT_EQ(PaletteIndex(0), 0);
  EXPECT_EQ(PaletteIndex(34), 34);
  // Indices repeat every 35 entries: 35 gives 0 and 71 = 2 * 35 + 1 gives 1.
  EXPECT_EQ(PaletteIndex(35), 0);
  EXPECT_EQ(PaletteIndex(71), 1);
  ColorRef a[2], b[2];
  ShadeThreadColour(2, a);
  ShadeThreadColour(2 + THREAD_TABLE_SIZE, b);
  EXPECT_EQ(a[0], b[0]);
  EXPECT_EQ(a[1], b[1]);
}

}  // namespace
