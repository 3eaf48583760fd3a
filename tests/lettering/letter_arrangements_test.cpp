// Monogram arrangements on box letters: which letter goes where, at what size, for every
// arranging style; and every monogram and letter style on the bundled alphabets, laid out
// into a sound block that regenerates.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/regenerate.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "tests/support/style_fixture.h"

namespace {

// Letters of different widths and heights: the first, second and third initial.
const std::map<char, BoxLetter> kThree = {{'A', {40, 100}}, {'B', {60, 60}}, {'C', {80, 120}}};

void ExpectNear(int actual, int expected, int tolerance, const std::string& what) {
  EXPECT_LE(std::abs(actual - expected), tolerance) << what << ": " << actual << " for " << expected;
}

}  // namespace

using ArrangementTest = StyleTest;

TEST_F(ArrangementTest, LargeMiddleLetterStylesPutTheSmallInitialsBesideTheThirdAlignedByStyle) {
  struct Case {
    uint16_t style;
    int kerning;
  } cases[] = {{STYLE_MONO_M, 0}, {STYLE_MONO_N, 0}, {STYLE_MONO_O, 0},
               {STYLE_MONO_M, 4}, {STYLE_MONO_N, 4}, {STYLE_MONO_O, -4}};
  for (const Case& c : cases) {
    Fresh(kThree);
    gKerning = static_cast<int16_t>(c.kerning);
    LayOut("ABC", c.style);
    std::string what = "style " + std::to_string(c.style) + " kerning " + std::to_string(c.kerning);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::map<int, PointsBox> b = LetterBoxes();
    ASSERT_EQ(b.size(), 3u) << what;
    const PointsBox &first = b[1], &second = b[2], &large = b[3];
    EXPECT_EQ(large.Width(), 80) << what << ": the third initial keeps its size";
    EXPECT_EQ(large.Height(), 120) << what;
    ExpectNear(first.Width(), 26, 1, what + " first at 0.65");
    ExpectNear(first.Height(), 65, 1, what);
    ExpectNear(second.Width(), 39, 1, what + " second at 0.65");
    ExpectNear(second.Height(), 39, 1, what);
    // Edge to edge at kerning 0; a positive kerning overlaps by kerning / 20 of the small
    // letter's own width, a negative one leaves that gap.
    ExpectNear(first.maxX - large.minX, first.Width() * c.kerning / 20, 1, what + " first's right edge");
    ExpectNear(large.maxX - second.minX, second.Width() * c.kerning / 20, 1, what + " second's left edge");
    for (const PointsBox* small : {&first, &second}) {
      int offset = c.style == STYLE_MONO_M   ? small->CentreY() - large.CentreY()
                   : c.style == STYLE_MONO_N ? small->minY - large.minY
                                             : small->maxY - large.maxY;
      EXPECT_EQ(offset, 0) << what << ": centred, top or bottom aligned";
    }
  }
}

TEST_F(ArrangementTest, StaircaseStylesMoveTheFirstAndThirdLetterByHalfTheLineHeight) {
  struct Case {
    uint16_t style;
    const char* text;
    int firstDrop, thirdDrop;  // baseline moves against the second letter (down positive)
  } cases[] = {
      {STYLE_MONO_Q, "ABC", 60, -60},  // rising: the first letter low, the third high
      {STYLE_MONO_P, "ABC", -60, 60},  // falling
      {STYLE_MONO_Q, "AB", 50, 0},     // with two letters only the first moves
      {STYLE_MONO_P, "AB", -50, 0},
  };
  for (const Case& c : cases) {
    Fresh(kThree);
    LayOut(c.text, c.style);
    std::string what = std::string(c.text) + " style " + std::to_string(c.style);
    std::map<int, PointsBox> b = LetterBoxes();
    ASSERT_EQ(b.size(), std::strlen(c.text)) << what;
    ExpectNear(b[1].maxY - b[2].maxY, c.firstDrop, 1, what);
    if (b.count(3)) ExpectNear(b[3].maxY - b[2].maxY, c.thirdDrop, 1, what);
    EXPECT_EQ(b[1].maxX, b[2].minX) << what << ": the letters keep their places across";
    EXPECT_EQ(b[1].Height(), 100) << what << ": and their sizes";
  }
}

TEST_F(ArrangementTest, StackedStyleCentresEveryCharacterOnOneLineWithTheGapLessTheKerning) {
  struct Case {
    const char* text;
    uint16_t mode;
    int kerning;
    std::vector<int> gaps;  // top of each letter - bottom of the one above it
  } cases[] = {
      {"ABC", LETTERING_INITIALS, 0, {12, 12}},  // a tenth of the line's height (120)
      {"ABC", LETTERING_INITIALS, 5, {6, 6}},    // kerning 5 takes half of it away
      {"A BC", LETTERING_NAMES, 0, {24, 12}},    // the blank is a group of no height
  };
  for (const Case& c : cases) {
    Fresh(kThree);
    gKerning = static_cast<int16_t>(c.kerning);
    LayOut(c.text, STYLE_MONO_R, EFFECT_NONE, c.mode);
    std::string what = std::string(c.text) + " kerning " + std::to_string(c.kerning);
    ASSERT_TRUE(ScriptedUi::alerts.empty()) << what;
    std::vector<PointsBox> letters;
    for (auto& [group, box] : LetterBoxes()) letters.push_back(box);
    ASSERT_EQ(letters.size(), 3u) << what;
    for (size_t k = 0; k < letters.size(); ++k) {
      EXPECT_EQ(letters[k].CentreX(), letters[0].CentreX()) << what << " letter " << k;
      if (k > 0) {
        EXPECT_EQ(letters[k].minY - letters[k - 1].maxY, c.gaps[k - 1]) << what << " letter " << k;
      }
    }
    EXPECT_EQ(letters[2].Width(), 80) << what;
  }
}

TEST_F(ArrangementTest, Style821PutsTheFirstUpLeftTheSecondDownRightAndTheThirdOnTheCentre) {
  Fresh(kThree);
  LayOut("ABC1", STYLE_PLAIN);
  std::map<int, PointsBox> plain = LetterBoxes();
  LayOut("ABC1", STYLE_MONO_821);  // the digit is not an initial: a fourth group
  ASSERT_TRUE(ScriptedUi::alerts.empty());
  std::map<int, PointsBox> b = LetterBoxes();
  ASSERT_EQ(b.size(), 4u);
  int c = b[3].CentreX();
  ExpectNear(b[1].maxX, c - 4, 1, "first: a tenth of its width left of the centre");
  ExpectNear(b[2].minX, c + 6, 1, "second: a tenth of its width right of the centre");
  ExpectNear(b[3].maxY - b[1].maxY, 50, 1, "first: up by half its height");
  ExpectNear(b[2].maxY - b[3].maxY, 30, 1, "second: down by half its height");
  // A group after the third takes the third's move.
  EXPECT_EQ(b[4].minX - plain[4].minX, b[3].minX - plain[3].minX);
  EXPECT_EQ(b[4].minY - plain[4].minY, b[3].minY - plain[3].minY);
}

TEST_F(ArrangementTest, StyleSHalvesTheOuterInitialsIntoAColumnBesideTheLargeOne) {
  // Monogram order: the second group is the large initial.
  Fresh({{'A', {40, 100}}, {'B', {60, 140}}, {'C', {80, 120}}});
  LayOut("ABC", STYLE_MONO_S);
  ASSERT_TRUE(ScriptedUi::alerts.empty());
  std::map<int, PointsBox> b = LetterBoxes();
  ASSERT_EQ(b.size(), 3u);
  const PointsBox &top = b[1], &large = b[2], &bottom = b[3];
  EXPECT_EQ(large.Width(), 60);
  EXPECT_EQ(large.Height(), 140);
  ExpectNear(top.Width(), 20, 1, "top at half size");
  ExpectNear(top.Height(), 50, 1, "top at half size");
  ExpectNear(bottom.Width(), 40, 1, "bottom at half size");
  ExpectNear(bottom.Height(), 60, 1, "bottom at half size");
  // Halved about the line's top (the large initial's, 140 high): the first initial's top,
  // 40 below it, comes to 20 below it; the third's bottom stays on the line's bottom.
  ExpectNear(top.minY - large.minY, 20, 1, "the first shrinks towards the line's top");
  ExpectNear(top.maxY - large.minY, 70, 1, "the first shrinks towards the line's top");
  ExpectNear(bottom.maxY, large.maxY, 1, "the third towards its bottom");
  EXPECT_LE(top.maxY, bottom.minY) << "one above the other";
  EXPECT_EQ(top.CentreX(), bottom.CentreX()) << "on one vertical line";
  ExpectNear(std::max(top.maxX, bottom.maxX), large.minX, 1, "beside the large initial");
}

TEST_F(ArrangementTest, PerspectiveStylesLeanEachLetterByAThirdOfItsHeightKeepingItsWidth) {
  struct Case {
    uint16_t style;
    int lift;  // the right side's move per third of the height (down positive)
  } cases[] = {{STYLE_MONO_T, -1}, {STYLE_MONO_U, 1}};
  for (const Case& c : cases) {
    Fresh(kThree);
    LayOut("ABC", STYLE_PLAIN);
    std::map<int, std::vector<LetterPoint>> plain = LetterWalks();
    LayOut("ABC", c.style);
    std::map<int, std::vector<LetterPoint>> walks = LetterWalks();
    ASSERT_EQ(walks.size(), 3u);
    for (auto& [group, w] : walks) {
      std::string what = "style " + std::to_string(c.style) + " letter " + std::to_string(group);
      ASSERT_EQ(w.size(), 4u) << what;
      int height = plain[group][0].y - plain[group][1].y;
      for (int i = 0; i < 4; ++i) EXPECT_EQ(w[i].x, plain[group][i].x) << what << " point " << i;
      EXPECT_EQ(w[0].y - w[1].y, height) << what << ": the left side stays";
      EXPECT_EQ(w[3].y - w[0].y, c.lift * (height / 3)) << what;
      EXPECT_EQ(w[2].y - w[1].y, c.lift * (height / 3)) << what;
    }
  }
}

TEST_F(ArrangementTest, ArrangementsLeaveTheLettersAsPlacedWhenALetterHasNoStitches) {
  // Three initials pass the letter count, but the third's glyph has no points.
  GlyphTable table = BoxLetterTable(kThree);
  for (int k = 0; k <= 5; ++k) table[{'C', k}] = {GlyphRecordShape{}};
  for (uint16_t style : {STYLE_MONO_M, STYLE_MONO_S}) {
    Fresh(table);
    LayOut("ABC", STYLE_PLAIN);
    std::vector<LetterPoint> plain = MemberPoints();
    LayOut("ABC", style);
    EXPECT_TRUE(ScriptedUi::alerts.empty()) << "style " << style;
    EXPECT_EQ(gStyleId, style) << "the letter count passed";
    std::vector<LetterPoint> arranged = MemberPoints();
    ASSERT_EQ(arranged.size(), plain.size());
    for (size_t i = 0; i < plain.size(); ++i) {
      EXPECT_EQ(arranged[i].x, plain[i].x) << "style " << style;
      EXPECT_EQ(arranged[i].y, plain[i].y) << "style " << style;
    }
  }
}

// ---- Every style on the bundled alphabets ------------------------------------------------

using BundledStyleTest = StyleTest;

TEST_F(BundledStyleTest, EveryMonogramAndLetterStyleMakesASoundBlockThatRegenerates) {
  // The values each style button sets.
  struct Button {
    int button;
    uint16_t style, effect;
    int16_t angle, slant;
  } buttons[] = {
      {16, STYLE_PLAIN, EFFECT_NONE, 0, 0},        {17, STYLE_SLANT_UP, EFFECT_RISE, 0, 0},
      {18, STYLE_TOP_ARC, EFFECT_FALL, 0, 0},      {19, STYLE_MONO_M, EFFECT_NONE, 0, 0},
      {20, STYLE_MONO_T, EFFECT_NONE, 0, 0},       {21, STYLE_MONO_Q, EFFECT_NONE, 0, 0},
      {22, STYLE_MONO_P, EFFECT_NONE, 0, 0},       {23, STYLE_MONO_U, EFFECT_NONE, 0, 0},
      {24, STYLE_MONO_821, EFFECT_NONE, 0, 0},     {25, STYLE_MONO_R, EFFECT_NONE, 0, 0},
      {26, STYLE_MONO_O, EFFECT_NONE, 0, 0},       {27, STYLE_MONO_N, EFFECT_NONE, 0, 0},
      {28, STYLE_MONO_S, EFFECT_NONE, 0, 0},       {29, STYLE_MONO_W, EFFECT_NONE, 0, 0},
      {30, STYLE_MONO_V, EFFECT_NONE, 0, 0},       {31, STYLE_MONO_Y, EFFECT_NONE, 0, 0},
      {32, STYLE_MONO_X, EFFECT_NONE, 0, 0},       {33, STYLE_MONO_Z, EFFECT_NONE, 0, 0},
      {56, STYLE_ARC_BEND, EFFECT_NONE, 0, 0},     {57, STYLE_ARC_PLACE, EFFECT_NONE, 0, 0},
      {58, STYLE_TOP_ARC_SHIFTED, EFFECT_NONE, 0, 0}, {59, STYLE_TOP_ARC, EFFECT_NONE, 0, 0},
      {60, STYLE_BOTTOM_ARC, EFFECT_NONE, 0, 0},   {61, STYLE_BOTTOM_ARC_SHIFTED, EFFECT_NONE, 0, 0},
      {62, STYLE_DOUBLE_ARC, EFFECT_NONE, 0, 0},   {63, STYLE_PLAIN, EFFECT_NONE, 0, 10},
      {64, STYLE_PLAIN, EFFECT_NARROW_LEFT, 20, 0}, {65, STYLE_PLAIN, EFFECT_NARROW_RIGHT, 20, 0},
      {66, STYLE_PLAIN, EFFECT_NARROW_TOP, 20, 0}, {67, STYLE_PLAIN, EFFECT_NARROW_BOTTOM, 20, 0},
  };
  const char* alphabets[] = {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"};
  LoadBundled(alphabets[0]);
  for (const char* alphabet : alphabets) {
    ChooseAlphabet(alphabet);
    gLetterSize = 100;
    for (const Button& b : buttons) {
      // A text line of initials for the monogram buttons, a name for the letter buttons
      // (the monogram alphabet takes initials only).
      bool name = b.button >= 56 && std::string(alphabet) != "Triad Monogram";
      std::string what = std::string(alphabet) + " button " + std::to_string(b.button);
      std::vector<PointsBox> shapes;
      for (bool styled : {false, true}) {
        // Each layout replaces the block of the one before.
        ScriptedUi::alerts.clear();
        uint16_t style = styled ? b.style : static_cast<uint16_t>(STYLE_PLAIN);
        gEffectAngle = styled ? b.angle : 0;
        gLetterStyleParam = styled ? b.slant : 0;
        LayOut(name ? "Anna Lee" : "ABC", style, styled ? b.effect : static_cast<uint16_t>(EFFECT_NONE),
               name ? LETTERING_NAMES : LETTERING_INITIALS);
        EXPECT_TRUE(ScriptedUi::alerts.empty()) << what;
        ASSERT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 1u) << what;
        uint32_t marker = FindPartMarker(PART_MONO_NAME);
        EXPECT_EQ(RecWord(gDesign, marker, REC_FILL_ANGLE), style) << what;
        PointsBox box = MemberBox();
        EXPECT_EQ(RecPointX(gDesign, marker, 0), box.minX) << what << ": the frame is the members' box";
        EXPECT_EQ(RecPointY(gDesign, marker, 0), box.minY) << what;
        EXPECT_EQ(RecPointX(gDesign, marker, 2), box.maxX) << what;
        EXPECT_EQ(RecPointY(gDesign, marker, 2), box.maxY) << what;
        EXPECT_EQ(box.CentreX(), kCentreX) << what;
        EXPECT_EQ(box.CentreY(), kCentreY) << what;
        for (uint32_t rec : BlockMembers(marker)) EXPECT_TRUE(RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER) << what;
        EXPECT_EQ(RegenerateStitchList(), GEN_OK) << what;
        EXPECT_GT(gStitchCount, 20u) << what;
        shapes.push_back(box);
      }
      if (b.button != 16) {
        bool differs = shapes[0].Width() != shapes[1].Width() || shapes[0].Height() != shapes[1].Height();
        EXPECT_TRUE(differs) << what << ": the style changes the block's shape";
      }
    }
  }
}

TEST_F(BundledStyleTest, TwoLinesInEveryArcStyleRegenerateEvenWhereTheInnerRadiusIsZero) {
  LoadBundled("Serif Block");
  gLetterSize = 100;
  // The bend of the upper of two lines takes the size off the radius: 1 inch - 1 inch.
  for (int radius : {100, 300}) {
    for (uint16_t style : {STYLE_ARC_BEND, STYLE_ARC_PLACE, STYLE_TOP_ARC, STYLE_TOP_ARC_SHIFTED, STYLE_BOTTOM_ARC,
                           STYLE_BOTTOM_ARC_SHIFTED, STYLE_DOUBLE_ARC}) {
      std::string what = "style " + std::to_string(style) + " radius " + std::to_string(radius);
      gArcRadius = gTopArcRadius = gBottomArcRadius = static_cast<uint16_t>(radius);
      ScriptedUi::alerts.clear();
      LayOut("Anna\r\nLee", style, EFFECT_NONE, LETTERING_NAMES);
      EXPECT_TRUE(ScriptedUi::alerts.empty()) << what;
      EXPECT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 2u) << what;
      EXPECT_EQ(RegenerateStitchList(), GEN_OK) << what;
      EXPECT_GT(gStitchCount, 20u) << what;
    }
  }
  // Without a circle to bend onto, that line keeps the plain shape.
  auto lowerLine = [&](uint16_t style) {
    gArcRadius = 100;
    LayOut("Anna\r\nLee", style, EFFECT_NONE, LETTERING_NAMES);
    std::vector<LetterPoint> points;
    for (uint32_t rec : BlockMembers(FindPartMarker(PART_SECOND_NAME)))
      for (int i = 0; i < RecPointCount(gDesign, rec); ++i)
        points.push_back({RecPointX(gDesign, rec, i) - RecPointX(gDesign, rec, 0),
                          RecPointY(gDesign, rec, i) - RecPointY(gDesign, rec, 0)});
    return points;
  };
  std::vector<LetterPoint> plain = lowerLine(STYLE_PLAIN), bent = lowerLine(STYLE_ARC_BEND);
  ASSERT_EQ(bent.size(), plain.size());
  for (size_t i = 0; i < plain.size(); ++i) {
    EXPECT_EQ(bent[i].x, plain[i].x) << i;
    EXPECT_EQ(bent[i].y, plain[i].y) << i;
  }
}
