// Lettering effects on box letters: each envelope effect reshapes the frame of the block
// just laid out and warps its letters into it; an effect stays for later layouts; layouts
// whose points would leave the design range are refused with the layer kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "tests/support/style_fixture.h"

using EffectTest = StyleTest;

TEST_F(EffectTest, EachEffectMovesTheCornersOfTheLetterWithItsFrame) {
  // One box letter, 100 high: its corners bottom-left, top-left, top-right, bottom-right
  // against bottom-left (y down) after the effect.
  struct Case {
    uint16_t effect;
    int16_t angle;
    int width;
    std::vector<LetterPoint> corners;
  } cases[] = {
      // The edge is divided by 100 in integers first: 199 units move each end by 20.
      {EFFECT_NARROW_TOP, 20, 199, {{0, 0}, {20, -100}, {179, -100}, {199, 0}}},
      {EFFECT_NARROW_TOP, -20, 100, {{0, 0}, {-20, -100}, {120, -100}, {100, 0}}},  // lengthened
      {EFFECT_NARROW_BOTTOM, 20, 199, {{0, 0}, {-20, -100}, {179, -100}, {159, 0}}},
      {EFFECT_NARROW_RIGHT, 20, 100, {{0, 0}, {0, -100}, {100, -80}, {100, -20}}},
      {EFFECT_NARROW_LEFT, 30, 100, {{0, 0}, {0, -40}, {100, -70}, {100, 30}}},
      // The right edge raised or lowered by half the bottom edge.
      {EFFECT_RISE, 0, 100, {{0, 0}, {0, -100}, {100, -150}, {100, -50}}},
      {EFFECT_FALL, 0, 100, {{0, 0}, {0, -100}, {100, -50}, {100, 50}}},
  };
  for (const Case& c : cases) {
    Fresh({{'A', {c.width, 100}}});
    gEffectAngle = c.angle;
    LayOut("A", STYLE_PLAIN, c.effect);
    std::string what = "effect " + std::to_string(c.effect) + " angle " + std::to_string(c.angle);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::vector<LetterPoint> w = LetterWalks()[1];
    ASSERT_EQ(w.size(), 4u) << what;
    for (int i = 0; i < 4; ++i) {
      EXPECT_NEAR(w[i].x - w[0].x, c.corners[i].x - c.corners[0].x, 1) << what << " corner " << i;
      EXPECT_NEAR(w[i].y - w[0].y, c.corners[i].y - c.corners[0].y, 1) << what << " corner " << i;
    }
    PointsBox box = MemberBox();
    uint32_t marker = FindPartMarker(PART_MONO_NAME);
    EXPECT_EQ(RecPointY(gDesign, marker, 0), box.minY) << what << ": the frame is a rectangle again";
    EXPECT_EQ(RecPointY(gDesign, marker, 1), box.minY) << what;
    EXPECT_EQ(RecPointX(gDesign, marker, 2), box.maxX) << what;
    EXPECT_EQ(box.CentreX(), kCentreX) << what;
  }
}

TEST_F(EffectTest, RiseShearsEveryLetterWithTheLineAndStaysUntilTheStyleIsReset) {
  Fresh({{'A', {100, 100}}});
  auto bottoms = [&] {
    std::map<int, std::vector<LetterPoint>> w = LetterWalks();
    // Bottom right of the first letter and of the second against the first's bottom left.
    return std::vector<int>{w[1][3].y - w[1][0].y, w[2][3].y - w[1][0].y};
  };
  LayOut("AA", STYLE_SLANT_UP, EFFECT_RISE);
  EXPECT_EQ(bottoms(), (std::vector<int>{-50, -100})) << "the first letter is distorted, not only moved";
  LayOutText("AA");  // a later layout keeps the effect
  EXPECT_EQ(bottoms(), (std::vector<int>{-50, -100}));
  ResetToPlainStyle();
  LayOutText("AA");
  EXPECT_EQ(bottoms(), (std::vector<int>{0, 0}));
}

TEST_F(EffectTest, ALayoutThatWouldLeaveTheDesignRangeIsRefusedAndTheLayerKept) {
  struct Case {
    const char* what;
    uint16_t style, effect, mode;
    int16_t angle;
    uint16_t fittingSize, size;  // a size whose plain layout fits, and the one refused
    const char* text;
  } cases[] = {
      // Twelve letters of 30 inches stacked: 40,000 units high.
      {"stacked", STYLE_MONO_R, EFFECT_NONE, LETTERING_NAMES, 0, 3000, 3000, "AAAAAAAAAAAA"},
      // An angle no spin sets (a stored style's): each end of a 240-unit top edge moved
      // 64,000 units.
      {"tapered", STYLE_PLAIN, EFFECT_NARROW_TOP, LETTERING_NAMES, 32000, 100, 100, "AAAAAA"},
      // Letters placed side by side past the range before the line is centred.
      {"placed", STYLE_PLAIN, EFFECT_NONE, LETTERING_NAMES, 0, 3000, 10000, "AAAAAAAAAAAA"},
  };
  for (const Case& c : cases) {
    Fresh({{'A', {40, 100}}});
    gLetterSize = c.fittingSize;
    LayOut(c.text, STYLE_PLAIN, EFFECT_NONE, c.mode);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << c.what << ": the plain layout fits";
    std::vector<uint8_t> before = LayerBytes();
    gEffectAngle = c.angle;
    gLetterSize = c.size;
    LayOut(c.text, c.style, c.effect, c.mode);
    EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{ALERT_LETTERING_NO_ROOM})) << c.what;
    EXPECT_EQ(LayerBytes(), before) << c.what << ": the layer is as it was";
  }
}

TEST_F(EffectTest, TheCoreResetPutsTheStyleAndEffectBackToTheirStartUpValues) {
  gStyleId = STYLE_MONO_Z;
  gLetterStyleParam = 12;
  gArcRadius = gTopArcRadius = gBottomArcRadius = 25;
  gEnvelopeEffect = EFFECT_FALL;
  gEffectAngle = -35;
  gEffectBlockNumber = 9;
  gLayoutOutOfRange = 1;
  ResetCoreState();
  EXPECT_EQ(gStyleId, STYLE_PLAIN);
  EXPECT_EQ(gLetterStyleParam, 0);
  EXPECT_EQ(gArcRadius, 300);
  EXPECT_EQ(gTopArcRadius, 300);
  EXPECT_EQ(gBottomArcRadius, 300);
  EXPECT_EQ(gEnvelopeEffect, EFFECT_NONE);
  EXPECT_EQ(gEffectAngle, 0);
  EXPECT_EQ(gEffectBlockNumber, 0);
  EXPECT_EQ(gLayoutOutOfRange, 0);
}
