// Lettering envelopes on box letters: the arc envelopes of the letter styles against the
// circle they follow, their degenerate radii and bands, letters turned onto an arc, the frame
// warps of the monogram styles, the envelope command, and the layouts refused because their
// points would leave the design range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_envelopes.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "tests/support/style_fixture.h"

namespace {

// Five equal letters side by side: 200 units wide, 100 high, lead lines 100 apart.
const std::map<char, BoxLetter> kEqual = {{'A', {40, 100}}};
constexpr const char* kFive = "AAAAA";

// How far below a tangent the circle of radius r (units) lies at distance d from the
// tangent point; `beyond` past the circle's reach.
double Sag(double r, double d, double beyond) { return std::fabs(d) > r ? beyond : r - std::sqrt(r * r - d * d); }

}  // namespace

using EnvelopeTest = StyleTest;

TEST_F(EnvelopeTest, ArcEnvelopesMoveEachPointByTheArcAtItsColumn) {
  // Displacement of a point (down positive) at distance d from the line's centre, for a
  // point on the top line (top) or the baseline; x never changes. Envelopes are compared
  // with the plain layout up to one common shift.
  struct Case {
    uint16_t style;
    int top, bottom;  // radii, 1/100 inch
    double (*move)(double d, bool top, double rTop, double rBottom);
  } cases[] = {
      // Mode 0 of the top arc keeps the top line and bends the baseline down onto the arc
      // (a point beyond the circle's reach takes the lowest arc height, the radius).
      {STYLE_TOP_ARC, 300, 0, [](double d, bool top, double r, double) { return top ? 0 : Sag(r, d, r); }},
      {STYLE_TOP_ARC, 25, 0, [](double d, bool top, double r, double) { return top ? 0 : Sag(r, d, r); }},
      {STYLE_TOP_ARC, 65535, 0, [](double, bool, double, double) { return 0.0; }},  // almost straight
      // Mode 1 moves whole letters with the arc.
      {STYLE_TOP_ARC_SHIFTED, 300, 0, [](double d, bool, double r, double) { return Sag(r, d, r); }},
      // The bottom arc keeps the baseline and bends the top line up; beyond the circle's
      // reach the letters stand 2r high.
      {STYLE_BOTTOM_ARC, 0, 300, [](double d, bool top, double, double r) { return top ? -Sag(r, d, 0) : 0; }},
      {STYLE_BOTTOM_ARC, 0, 25, [](double d, bool top, double, double r) { return top ? -Sag(r, d, 2 * r - 100) : 0; }},
      {STYLE_BOTTOM_ARC_SHIFTED, 0, 300, [](double d, bool, double, double r) { return -Sag(r, d, 0); }},
      // The double arc bends the top line up by the bottom radius' arc and the baseline down
      // by the top radius' arc.
      {STYLE_DOUBLE_ARC, 300, 200,
       [](double d, bool top, double rt, double rb) { return top ? -Sag(rb, d, 0) : Sag(rt, d, 0); }},
  };
  for (const Case& c : cases) {
    Fresh(kEqual);
    gTopArcRadius = static_cast<uint16_t>(c.top);
    gBottomArcRadius = static_cast<uint16_t>(c.bottom);
    LayOut(kFive, STYLE_PLAIN);
    std::vector<LetterPoint> plain = MemberPoints();
    int centre = MemberBox().CentreX();
    LayOut(kFive, c.style);
    std::string what = "style " + std::to_string(c.style) + " radii " + std::to_string(c.top) + "/" +
                       std::to_string(c.bottom);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::vector<LetterPoint> bent = MemberPoints();
    ASSERT_EQ(bent.size(), plain.size()) << what;
    double rTop = c.top / 100.0 * 254, rBottom = c.bottom / 100.0 * 254;
    double shift = 0;
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(bent[i].x - centre, plain[i].x - centre) << what << " point " << i;
      double expected = c.move(plain[i].x - centre, plain[i].y < kCentreY, rTop, rBottom);
      double off = bent[i].y - plain[i].y - expected;
      if (i == 0) shift = off;
      EXPECT_NEAR(off, shift, 2.0) << what << " point " << i << " at " << plain[i].x - centre;
    }
  }
}

TEST_F(EnvelopeTest, ArcEnvelopesWithoutACircleOrABandLeaveTheLineAsLaidOut) {
  struct Case {
    uint16_t style;
    int radius;       // every radius
    int lead5Height;  // the band between the lead lines
    bool bends;
  } cases[] = {
      {STYLE_ARC_BEND, 0, 100, false},       {STYLE_ARC_PLACE, 0, 100, false},
      {STYLE_TOP_ARC, 0, 100, false},        {STYLE_TOP_ARC_SHIFTED, 0, 100, false},
      {STYLE_BOTTOM_ARC, 0, 100, false},     {STYLE_BOTTOM_ARC_SHIFTED, 0, 100, false},
      {STYLE_DOUBLE_ARC, 0, 100, false},     {STYLE_TOP_ARC, 300, 0, false},
      {STYLE_BOTTOM_ARC, 300, 0, false},     {STYLE_DOUBLE_ARC, 300, 1, false},
      {STYLE_TOP_ARC_SHIFTED, 300, 0, true}, {STYLE_BOTTOM_ARC_SHIFTED, 300, 0, true},
  };
  for (const Case& c : cases) {
    Fresh(kEqual, c.lead5Height);
    gArcRadius = gTopArcRadius = gBottomArcRadius = static_cast<uint16_t>(c.radius);
    LayOut(kFive, STYLE_PLAIN);
    std::vector<LetterPoint> plain = MemberPoints();
    LayOut(kFive, c.style);
    std::string what = "style " + std::to_string(c.style) + " radius " + std::to_string(c.radius) + " band " +
                       std::to_string(c.lead5Height);
    EXPECT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::vector<LetterPoint> shaped = MemberPoints();
    ASSERT_EQ(shaped.size(), plain.size()) << what;
    bool same = true;
    for (size_t i = 0; i < plain.size(); ++i) same = same && shaped[i].x == plain[i].x && shaped[i].y == plain[i].y;
    EXPECT_EQ(same, !c.bends) << what;
  }
}

TEST_F(EnvelopeTest, LettersTurnOntoTheArcEachByItsShareOfTheAngle) {
  // Three 40-unit letters on a one-inch circle, kerning 0: each takes the angle of 1.1 of its
  // width, so neighbours stand 2 atan(22 / 254) apart.
  double step = 2 * std::atan(40 * 1.1 * 0.5 / 254);
  struct Case {
    uint16_t style;
    int sign;  // lean of the first letter (its top to the right positive)
    int ends;  // the outer letters' baselines against the middle one (down positive)
  } cases[] = {{STYLE_ARC_PLACE, 1, -1}, {STYLE_ARC_BEND, -1, 1}};
  for (const Case& c : cases) {
    Fresh(kEqual);
    gArcRadius = 100;
    LayOut("AAA", c.style);
    std::string what = "style " + std::to_string(c.style);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::map<int, std::vector<LetterPoint>> walks = LetterWalks();
    ASSERT_EQ(walks.size(), 3u) << what;
    for (int k = 1; k <= 3; ++k) {
      const std::vector<LetterPoint>& w = walks[k];
      double lean = std::atan2(w[1].x - w[0].x, w[0].y - w[1].y);
      EXPECT_NEAR(lean, c.sign * (2 - k) * step, 0.02) << what << " letter " << k;
      EXPECT_NEAR(std::hypot(w[1].x - w[0].x, w[1].y - w[0].y), 100, 1.5) << what << ": the letter keeps its shape";
    }
    EXPECT_EQ((walks[1][0].y - walks[2][0].y > 0) - (walks[1][0].y - walks[2][0].y < 0), c.ends) << what;
    EXPECT_NEAR(walks[1][0].y, walks[3][3].y, 1) << what << ": the outer letters mirror each other";
  }
  // One letter only stands at the centre.
  Fresh(kEqual);
  LayOut("A", STYLE_PLAIN);
  std::vector<LetterPoint> plain = MemberPoints();
  LayOut("A", STYLE_ARC_PLACE);
  std::vector<LetterPoint> placed = MemberPoints();
  ASSERT_EQ(placed.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_NEAR(placed[i].x, plain[i].x, 1);
    EXPECT_NEAR(placed[i].y, plain[i].y, 1);
  }
}

// A letter traced along its top and bottom edges, with a point at the middle of each.
GlyphTable OutlineLetter(int width, int height) {
  GlyphTable table = BoxLetterTable({});
  GlyphRecordShape walk;
  walk.points = {{0, 0}, {width / 2, 0}, {width, 0}, {width, -height}, {width / 2, -height}, {0, -height}};
  GlyphRecordShape exit;
  exit.type = OBJ_JUMP;
  exit.points = {{0, -height}, {width, 0}};
  table[{'O', 0}] = {walk, exit};
  for (int k = 1; k <= 5; ++k) {
    GlyphRecordShape lead;
    lead.type = OBJ_JUMP;
    lead.points = {{0, 0}, {0, 0}};
    table[{'O', k}] = {lead};
  }
  return table;
}

TEST_F(EnvelopeTest, FrameWarpsFitTheBlockIntoACircleADiamondAPointedFrameOrAnEllipse) {
  // The corners and the middles of the outline's top and bottom edges, as heights above the
  // block's centre line after the warp (up positive), and the block's width.
  struct Case {
    uint16_t style;
    int letterWidth;
    double cornerTop, cornerBottom, width;
  } cases[] = {
      {STYLE_MONO_V, 100, 19.6, -19.6, 92},    // circle: 0.92 of the height wide
      {STYLE_MONO_W, 100, 16.7, -16.7, 100},   // diamond: corners a third in
      {STYLE_MONO_W, 200, 16.7, -16.7, 200},   // as wide as the letter width says
      {STYLE_MONO_X, 100, 16.7, -50, 100},     // pointed top, flat bottom
      {STYLE_MONO_Y, 100, 50, -16.7, 100},     // flat top, pointed bottom
      {STYLE_MONO_Z, 100, 35.4, -35.4, 100},   // ellipse through the box's corner circle
  };
  for (const Case& c : cases) {
    Fresh(OutlineLetter(100, 100));
    gLetterWidth = static_cast<uint16_t>(c.letterWidth);
    LayOut("O", c.style);
    std::string what = "style " + std::to_string(c.style) + " width " + std::to_string(c.letterWidth);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::vector<LetterPoint> w = LetterWalks()[1];
    ASSERT_EQ(w.size(), 6u) << what;
    PointsBox box = MemberBox();
    EXPECT_NEAR(box.Width(), c.width, 1) << what;
    EXPECT_NEAR(box.Height(), 100, 1) << what << ": the middles reach the top and bottom";
    double mid = (box.minY + box.maxY) / 2.0;
    auto up = [&](int i) { return mid - w[i].y; };
    EXPECT_NEAR(up(0), c.cornerBottom, 1.5) << what;
    EXPECT_NEAR(up(2), c.cornerBottom, 1.5) << what;
    EXPECT_NEAR(up(3), c.cornerTop, 1.5) << what;
    EXPECT_NEAR(up(5), c.cornerTop, 1.5) << what;
    EXPECT_NEAR(up(1), -50, 1.5) << what;
    EXPECT_NEAR(up(4), 50, 1.5) << what;
    uint32_t marker = FindPartMarker(PART_MONO_NAME);
    EXPECT_EQ(RecPointX(gDesign, marker, 0), box.minX) << what << ": the frame is the new box";
    EXPECT_EQ(RecPointY(gDesign, marker, 2), box.maxY) << what;
  }
}

TEST_F(EnvelopeTest, FrameWarpsOfANarrowBlockFarFromTheOriginStayInRange) {
  // Widening a 10-unit letter forty times about the origin would leave the range at x 8000;
  // the block is widened where it stands.
  Fresh(OutlineLetter(10, 100));
  gView.gridCentreX = 2000;
  gLetterWidth = 400;
  LayOut("O", STYLE_MONO_W);
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  PointsBox box = MemberBox();
  EXPECT_NEAR(box.Width(), 400, 1);
  EXPECT_EQ(box.CentreX(), 8000);
}

TEST_F(EnvelopeTest, FrameWarpsOfTwoLinesShapeEachLineOnce) {
  Fresh(OutlineLetter(100, 100));
  LayOut("OO\r\nO", STYLE_MONO_V);
  ASSERT_TRUE(ScriptedUi::alerts.empty());
  for (int part : {PART_MONO_NAME, PART_SECOND_NAME}) {
    uint32_t marker = FindPartMarker(part);
    ASSERT_NE(marker, LIST_END);
    PointsBox box;
    std::vector<LetterPoint> points;
    for (uint32_t rec : BlockMembers(marker))
      for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
        points.push_back({RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i)});
        box.Add(points.back().x, points.back().y);
      }
    EXPECT_NEAR(box.Width(), 92, 1) << "part " << part;
    for (const LetterPoint& p : points)
      EXPECT_LE(std::hypot(p.x - (box.minX + box.maxX) / 2.0, p.y - (box.minY + box.maxY) / 2.0), 51.5)
          << "part " << part << ": inside its circle";
  }
}

TEST_F(EnvelopeTest, TheEnvelopeCommandWarpsTheBlockOfObjectTwoIntoItsFrame) {
  Fresh(kEqual);
  LayOut("AA", STYLE_PLAIN);
  uint32_t marker = FindPartMarker(PART_MONO_NAME);
  ASSERT_EQ(RecNumber(gDesign, marker), 2);
  std::vector<LetterPoint> before = LetterWalks()[2];
  // The top-right corner of the frame raised by 30.
  SetRecPoint(gDesign, marker, 1, RecPointX(gDesign, marker, 1), RecPointY(gDesign, marker, 1) - 30);
  gSelectionFirst = 7;  // whatever was selected
  ApplyEnvelopeCommand(nullptr, 2);
  std::vector<LetterPoint> after = LetterWalks()[2];
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after[2].y - before[2].y, -30) << "the top-right corner follows the frame";
  EXPECT_EQ(after[3].y, before[3].y) << "the bottom edge stays";
  EXPECT_EQ(after[1].y - before[1].y, -15) << "the top edge is raised in proportion";
  for (uint32_t rec : BlockMembers(marker)) {
    EXPECT_EQ(RecWord(gDesign, rec, REC_PARAM38), 2) << "the members keep their marker's number";
    EXPECT_TRUE(RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER);
  }
  PointsBox box = MemberBox();
  EXPECT_EQ(RecPointY(gDesign, marker, 1), box.minY) << "the frame is a rectangle again";
  EXPECT_EQ(RecPointY(gDesign, marker, 0), box.minY);
  int32_t measured[4];
  MeasureListBox(measured, ListNext(gDesign, gDesignSize, marker));
  EXPECT_EQ(measured[0], box.minX);
  EXPECT_EQ(measured[1], box.minY);
  EXPECT_EQ(measured[2], box.maxX);
  EXPECT_EQ(measured[3], box.maxY);
}

TEST_F(EnvelopeTest, FrameWarpsAndEffectsOfABlockWithoutWidthOrHeightKeepItsPoints) {
  // A stroke straight up and one straight across: boxes of no width and of no height.
  struct Case {
    int width, height;
  } shapes[] = {{0, 100}, {100, 0}};
  struct Style {
    uint16_t style, effect;
  } styles[] = {{STYLE_MONO_V, EFFECT_NONE}, {STYLE_MONO_W, EFFECT_NONE}, {STYLE_MONO_X, EFFECT_NONE},
                {STYLE_MONO_Y, EFFECT_NONE}, {STYLE_MONO_Z, EFFECT_NONE}, {STYLE_SLANT_UP, EFFECT_RISE},
                {STYLE_PLAIN, EFFECT_NARROW_TOP},  {STYLE_PLAIN, EFFECT_NARROW_LEFT}};
  for (const Case& c : shapes)
    for (const Style& s : styles) {
      Fresh(OutlineLetter(c.width, c.height));
      gEffectAngle = 20;
      LayOut("O", s.style, s.effect);
      std::string what = std::to_string(c.width) + "x" + std::to_string(c.height) + " style " +
                         std::to_string(s.style) + " effect " + std::to_string(s.effect);
      EXPECT_TRUE(ScriptedUi::alerts.empty()) << what;
      PointsBox box = MemberBox();
      EXPECT_EQ(box.Width(), c.width) << what;
      EXPECT_LE(box.Height(), 100) << what;
      EXPECT_EQ(box.CentreX(), kCentreX) << what;
      EXPECT_EQ(RegenerateStitchList(), GEN_OK) << what;
    }
}
