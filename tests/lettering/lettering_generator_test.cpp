// The lettering generator on built glyph sets: letter frames from the connection points,
// kerning, the factors and their clamps, the adjustments of each record type, the class-5
// remap, the block it makes and replaces, the motif and the imported design, nudges, slant,
// and the layouts it refuses without touching the layer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "platform/sys.h"
#include "tests/support/lettering_fixture.h"

// Fixture for tests that lay text out and read the resulting records back from the layer. Records
// are handled as byte offsets into gDesign, and a layout replaces the lettering block, so offsets
// taken before a layout must be fetched again after it.
class GeneratorTest : public LetteringTest {
 protected:
  // A clean core with layer 1's start jump and the built set as the chosen alphabet.
  void Fresh(const GlyphTable& table = {}, const GlyphSetOptions& options = {}) {
    // The reset comes first because it would undo the settings below. The start jump committed
    // next becomes the record at offset 0, which tests use to set the unit mark and to read the
    // start position.
    ResetCoreState();
    CommitStartJump();
    // Grid coordinates are a quarter of design units here: the centre 800,600 is stored as
    // 200,150, and the trace test expects exactly these figures.
    gView.gridCentreX = kCentreX / 4;
    gView.gridCentreY = kCentreY / 4;
    // With the default base size of 100 this makes one glyph unit one design unit, so the
    // distances expected in the tests can be read straight off the glyph shapes.
    gLetterSize = 100;
    InstallGlyphSet(table, options);
    // Alerts raised while setting up must not count, since tests compare the whole alert list with
    // what a layout raised.
    ScriptedUi::alerts.clear();
  }
  // The members of the first (part 2) or second (part 3) lettering block.
  std::vector<uint32_t> Members(int part = PART_MONO_NAME) { return BlockMembers(FindPartMarker(part)); }
  // Types come in list order, so comparing the result checks the sequence of records as well as
  // their number.
  std::vector<int> MemberTypes() {
    std::vector<int> types;
    for (uint32_t rec : Members()) types.push_back(RecType(gDesign, rec));
    return types;
  }
  std::vector<int> Slots(uint32_t marker) { return MarkerSlots(marker); }
  int X(uint32_t rec, int i) { return RecPointX(gDesign, rec, i); }
  int Y(uint32_t rec, int i) { return RecPointY(gDesign, rec, i); }
  // Takes the used part of the layer, up to gFreeOffset. Two snapshots therefore differ if a
  // record changed and also if the layer merely grew or shrank.
  std::vector<uint8_t> LayerBytes() { return std::vector<uint8_t>(gDesign, gDesign + gFreeOffset); }
};

// A glyph of one walk and its exit jump, ending at connection point `connection`.
static std::vector<GlyphRecordShape> Body(std::vector<std::pair<int, int>> walk, int connection = 1) {
  // The exit runs from the end of the walk to (40, 0), so at kerning 0 and full size the next
  // letter's origin lies 40 units to the right of this one's.
  GlyphRecordShape stroke, exit;
  stroke.points = walk;
  exit.type = OBJ_JUMP;
  exit.points = {walk.back(), {40, 0}};
  exit.connection = connection;
  return {stroke, exit};
}

TEST_F(GeneratorTest, EachLetterStartsAtTheConnectionPointThePreviousBodyEndedAt) {
  // For connection 5 the lead-in starts 200 above the baseline. Putting that start on A's exit
  // point, which is on the baseline, pushes B down by 50 * 4 = 200.
  for (int connection : {1, 2, 3, 5}) {
    Fresh({{{'A', 0}, Body({{10, 0}, {30, -100}}, connection)}});
    LayOutText("AB");
    std::vector<uint32_t> m = Members();
    // A: lead-in 1, walk, exit (joined onto B's lead-in end); B: walk.
    ASSERT_EQ(m.size(), 4u) << connection;
    EXPECT_EQ(X(m[1], 0) - X(m[0], 0), 10) << "the first letter starts with lead-in 1";
    EXPECT_EQ(Y(m[1], 0) - Y(m[0], 0), 0);
    // B's lead-in k starts at (0, -50 (k - 1)) and is placed on A's exit point, so B's walk
    // starts 40 right of A's and 50 (k - 1) lower.
    EXPECT_EQ(X(m[3], 0) - X(m[1], 0), 40) << connection;
    EXPECT_EQ(Y(m[3], 0) - Y(m[1], 0), 50 * (connection - 1)) << connection;
    // A's exit now runs to where B's lead-in ended.
    EXPECT_EQ(X(m[2], 1), X(m[3], 0));
    EXPECT_EQ(Y(m[2], 1), Y(m[3], 0));
    // The exit between two letters comes out as a jump with trim under the reset settings. With
    // gKeepGlyphTrims at 0 it would be a walk, as the "Ai" case further down shows.
    EXPECT_EQ(RecType(gDesign, m[2]), OBJ_JUMP_TRIM);
  }
}

// The exit gives a gap of 40. A '<' takes 20 off and a '>' adds 20, so "A><B" is back at 40.
// Kerning 20 takes 100 off, giving 40 - 100 = -60. A mark grows with width and with size: at 200
// percent the advance is 80 and the mark 40, which leaves 40.
TEST_F(GeneratorTest, KerningAndKerningMarksSetTheGapBetweenLetters) {
  struct Case {
    const char* text;
    int kerning, width, size, gap;  // gap: B's walk start - A's walk start, design units
  } cases[] = {
      {"AB", 0, 100, 100, 40},   {"A<B", 0, 100, 100, 20}, {"A<<B", 0, 100, 100, 0}, {"A>B", 0, 100, 100, 60},
      {"AB", 20, 100, 100, -60}, {"A>B", 20, 100, 100, -40}, {"A<B", 0, 200, 100, 40}, {"A<B", 0, 100, 200, 40},
      {"A><B", 0, 100, 100, 40},
  };
  for (const Case& c : cases) {
    Fresh();
    gKerning = static_cast<int16_t>(c.kerning);
    gLetterWidth = static_cast<uint16_t>(c.width);
    gLetterSize = static_cast<uint16_t>(c.size);
    LayOutText(c.text);
    std::vector<uint32_t> m = Members();
    // Four members are the lead-in, A's walk, A's exit and B's walk. Kerning marks add no records,
    // and the last letter's exit is not kept as a member.
    ASSERT_EQ(m.size(), 4u) << c.text;
    EXPECT_EQ(X(m[3], 0) - X(m[1], 0), c.gap) << c.text << " kerning " << c.kerning << " width " << c.width;
    // Marks use up slots although they draw nothing, so a slot index is an index into the typed
    // text and not into the drawn letters.
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)).size(), std::strlen(c.text)) << "every character has a slot";
  }
}

// Width acts on x alone and is held between 30 and 250 percent: 500 gives 20 * 2.5 = 50 and 10
// gives 20 * 0.3 = 6. Size divided by base size scales both axes with a floor of 0.18, so size 10
// on base 100 is 18 high, not 10. A base size of 0 leaves the glyph unscaled.
TEST_F(GeneratorTest, WidthAndSizeScaleTheGlyphsWithinTheirLimits) {
  struct Case {
    int width, size, base;
    int dx, dy;  // the walk of 'A', from (10, 0) to (30, -100) in glyph units
  } cases[] = {
      {100, 100, 100, 20, -100}, {500, 100, 100, 50, -100}, {10, 100, 100, 6, -100},
      {100, 10, 100, 4, -18},    {100, 100, 50, 40, -200},  {100, 50, 0, 20, -100},
  };
  for (const Case& c : cases) {
    GlyphSetOptions options;
    options.baseSize = static_cast<uint16_t>(c.base);
    Fresh({}, options);
    gLetterWidth = static_cast<uint16_t>(c.width);
    gLetterSize = static_cast<uint16_t>(c.size);
    LayOutText("AB");
    std::vector<uint32_t> m = Members();
    ASSERT_GE(m.size(), 2u);
    EXPECT_EQ(X(m[1], 1) - X(m[1], 0), c.dx) << c.width << "% " << c.size << " base " << c.base;
    EXPECT_EQ(Y(m[1], 1) - Y(m[1], 0), c.dy) << c.width << "% " << c.size << " base " << c.base;
    uint32_t marker = FindPartMarker(PART_MONO_NAME);
    // The marker holds the size as entered, even where the scale was limited: size 10 is stored as
    // 10 although the letters are drawn at 18 percent.
    EXPECT_EQ(RecWord(gDesign, marker, REC_COLUMN_WIDTH), c.size) << "the marker keeps the letter size";
  }
}

// The rung is 20 wide at 100 percent and follows the percentage up to 500, where it is 100 wide. A
// boldness of 1000 gives the same 100.
TEST_F(GeneratorTest, BoldnessWidensOrNarrowsSatinRungsAboutTheirMiddle) {
  GlyphRecordShape satin, exit;
  satin.type = OBJ_SATIN;
  satin.points = {{10, 0}, {30, 0}, {10, -100}, {30, -100}};
  exit.type = OBJ_JUMP;
  exit.points = {{30, -100}, {40, 0}};
  struct Case {
    int boldness, width;
  } cases[] = {{100, 20}, {50, 10}, {200, 40}, {500, 100}, {1000, 100}};
  for (const Case& c : cases) {
    Fresh({{{'A', 0}, {satin, exit}}});
    gBoldness = static_cast<uint16_t>(c.boldness);
    LayOutText("AB");
    uint32_t rec = Members()[1];
    // Satin points come in pairs, one rung per pair, so the rungs of this shape start at points 0
    // and 2.
    for (int rung : {0, 2}) {
      int p = X(rec, rung), q = X(rec, rung + 1);
      EXPECT_EQ(q - p, c.width) << "boldness " << c.boldness;
      // The rung runs from 10 to 30, so its ends add up to 40 plus twice the letter's origin,
      // which is the first point of the lead-in. Comparing the sum avoids halving an odd number.
      EXPECT_EQ(p + q, 2 * X(Members()[0], 0) + 40) << "the middle stays, boldness " << c.boldness;
    }
  }
}

// Size and boldness widen the column by less than their own ratio: from 100, doubling the size
// gives 140 and doubling the boldness 150. The result is then held between 50 and 250.
TEST_F(GeneratorTest, StielColumnsFollowSizeAndBoldnessBetween50And250) {
  struct Case {
    int width, size, boldness, expected;
  } cases[] = {{100, 100, 100, 100}, {30, 100, 100, 50}, {300, 100, 100, 250}, {100, 200, 100, 140},
               {100, 100, 200, 150}, {100, 100, 1000, 250}};
  for (const Case& c : cases) {
    GlyphRecordShape stiel;
    stiel.type = OBJ_STIEL;
    stiel.points = {{10, 0}, {30, -100}};
    stiel.columnWidth = c.width;
    std::vector<GlyphRecordShape> body = Body({{30, -100}, {30, -90}});
    // The column goes in front of the walk so that it is member 1, right after the lead-in. The
    // walk begins at (30, -100), where the column ends.
    body.insert(body.begin(), stiel);
    Fresh({{{'A', 0}, body}});
    gLetterSize = static_cast<uint16_t>(c.size);
    gBoldness = static_cast<uint16_t>(c.boldness);
    LayOutText("AB");
    EXPECT_EQ(RecWord(gDesign, Members()[1], REC_COLUMN_WIDTH), c.expected)
        << c.width << " at size " << c.size << ", boldness " << c.boldness;
  }
}

// A fill does not follow the percentage in proportion: 60 becomes 144 at 150 percent and 1 at 40
// percent, while a liquid fill at 50 percent is simply halved to 30. A radial fill ignores its own
// 90 and comes out at 72. Metric layers store 2540 divided by the lines per inch, so 60 becomes
// 42, and the minimum of one line shows as the largest value, 2540.
TEST_F(GeneratorTest, DensityPercentSetsFillLiquidAndRadialDensitiesNeverBelowOneLine) {
  struct Case {
    uint16_t type;
    int density, percent;
    uint16_t units;
    int expected;
  } cases[] = {
      {OBJ_FILL, 60, 100, UNITS_INCH, 60},     {OBJ_FILL, 60, 150, UNITS_INCH, 144},
      {OBJ_FILL, 60, 40, UNITS_INCH, 1},       {OBJ_FILL, 60, 0, UNITS_INCH, 1},  // 0 is taken as 60
      {OBJ_FILL, 60, 100, UNITS_METRIC, 42},   {OBJ_FILL, 60, 40, UNITS_METRIC, 2540},
      {OBJ_LIQUID_FILL, 60, 50, UNITS_INCH, 30}, {OBJ_LIQUID_FILL, 60, 1, UNITS_INCH, 1},
      {OBJ_LIQUID_FILL, 60, 1, UNITS_METRIC, 2540}, {OBJ_RADIAL, 90, 100, UNITS_INCH, 72},
      {OBJ_RADIAL, 90, 100, UNITS_METRIC, 35},
  };
  for (const Case& c : cases) {
    GlyphRecordShape g;
    g.type = c.type;
    g.points = {{10, 0}, {30, 0}, {30, -100}, {10, -100}};
    g.density = c.density;
    g.pattern = 10;
    std::vector<GlyphRecordShape> body = Body({{10, -100}, {20, -100}});
    body.insert(body.begin(), g);
    Fresh({{{'A', 0}, body}});
    // The mark sits in the start jump at offset 0. It has to be set after Fresh(), which builds a
    // new start jump, and before the layout that reads it.
    SetRecWord(gDesign, 0, REC_CURVED, c.units == UNITS_METRIC ? 0xFFFF : 0);  // the layer's unit mark
    gDensityPercent = static_cast<uint16_t>(c.percent);
    LayOutText("AB");
    uint32_t rec = Members()[1];
    ASSERT_EQ(RecType(gDesign, rec), c.type);
    EXPECT_EQ(RecWord(gDesign, rec, REC_DENSITY), c.expected) << "type " << c.type << " at " << c.percent << "%";
  }
  // The last case ran at 100, so this checks that a layout leaves a percentage other than 0 as it
  // was set.
  EXPECT_EQ(gDensityPercent, 100);
  // A fill gets its pattern's first five parameters (pattern 10: 150, 50, 0, 0, 0).
  Fresh({{{'A', 0}, {[] {
            GlyphRecordShape f;
            f.type = OBJ_FILL;
            f.points = {{10, 0}, {30, 0}, {30, -100}};
            f.density = 60;
            f.pattern = 10;
            // A value the pattern does not use, so that the 150 expected below must have come from
            // the pattern and not from the glyph.
            f.params[0] = 999;
            return f;
          }()}}});
  gDensityPercent = 0;
  LayOutText("AB");
  EXPECT_EQ(gDensityPercent, 60) << "a percent of 0 is taken as 60 and kept";
  uint32_t fill = Members()[1];
  EXPECT_EQ(RecWord(gDesign, fill, REC_PARAM32), 150);
  EXPECT_EQ(RecWord(gDesign, fill, REC_PARAM34), 50);
}

// A complex fill takes the same density path as a plain fill, 60 at 150 percent giving 144, but it
// must not be turned into one, because the hole record behind it belongs to it.
TEST_F(GeneratorTest, AComplexFillKeepsItsTypeAndItsHoles) {
  GlyphRecordShape outline, hole;
  outline.type = OBJ_COMPLEX_FILL;
  outline.points = {{10, 0}, {60, 0}, {60, -100}, {10, -100}};
  outline.density = 60;
  outline.pattern = 1;
  outline.params[3] = 100;  // gradient start percent
  outline.params[4] = 5;    // gradient step
  hole.type = OBJ_HOLE;
  hole.points = {{20, -20}, {40, -20}, {40, -40}, {20, -40}};
  std::vector<GlyphRecordShape> body = Body({{10, -100}, {20, -100}});
  // The order matters: a hole is tied to its fill by coming directly after it in the list.
  body.insert(body.begin(), {outline, hole});
  Fresh({{{'A', 0}, body}});
  gDensityPercent = 150;
  LayOutText("AB");
  std::vector<uint32_t> m = Members();
  ASSERT_GE(m.size(), 3u);
  EXPECT_EQ(RecType(gDesign, m[1]), OBJ_COMPLEX_FILL);
  EXPECT_EQ(RecWord(gDesign, m[1], REC_DENSITY), 144);
  // Sewn like a fill of its pattern (1: 125, 10, 0), without a gradient.
  EXPECT_EQ(RecWord(gDesign, m[1], REC_PARAM32), 125);
  EXPECT_EQ(RecWord(gDesign, m[1], REC_PARAM34), 10);
  EXPECT_EQ(RecWord(gDesign, m[1], REC_PARAM40), 0);
  EXPECT_EQ(RecType(gDesign, m[2]), OBJ_HOLE) << "the hole follows its fill";
  EXPECT_EQ(RecPointCount(gDesign, m[2]), 4);
  // The hole's first point is 10 right of and 20 above the outline's in the glyph. The same
  // distance in the layout shows that both were placed by the same shift.
  EXPECT_EQ(X(m[2], 0) - X(m[1], 0), 10);
  EXPECT_EQ(Y(m[2], 0) - Y(m[1], 0), -20);
}

// With trims kept, glyph jumps come out as trims, apart from the opening lead-in, which is a plain
// jump. With trims off they turn into walks, except where thread would show: the jumps into and
// across a blank, and the one from the stem of an 'i' to its dot.
TEST_F(GeneratorTest, GlyphJumpsBecomeWalksUnlessTheyCrossABlankOrReachTheDotOfAnI) {
  GlyphRecordShape blank;
  blank.type = OBJ_JUMP;
  blank.points = {{10, 0}, {40, 0}};
  GlyphRecordShape stem, toDot, dot, exit;
  stem.points = {{10, 0}, {10, -60}};
  toDot.type = OBJ_JUMP;
  toDot.points = {{10, -60}, {10, -90}};
  dot.points = {{10, -90}, {10, -100}};
  exit.type = OBJ_JUMP;
  exit.points = {{10, -100}, {20, 0}};
  GlyphTable table = {{{' ', 0}, {blank}}, {{'i', 0}, {stem, toDot, dot, exit}}};
  struct Case {
    const char* text;
    int keep;
    // Expected members in list order. In "A B" these are the lead-in, A's walk, A's exit, the
    // blank's own jump and B's walk.
    std::vector<int> types;
  } cases[] = {
      {"A B", 1, {OBJ_JUMP, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_JUMP_TRIM, OBJ_WALK}},
      {"A B", 0, {OBJ_WALK, OBJ_WALK, OBJ_JUMP, OBJ_JUMP, OBJ_WALK}},
      {"Ai", 0, {OBJ_WALK, OBJ_WALK, OBJ_WALK, OBJ_WALK, OBJ_JUMP, OBJ_WALK}},
  };
  for (const Case& c : cases) {
    Fresh(table);
    gKeepGlyphTrims = static_cast<uint16_t>(c.keep);
    LayOutText(c.text);
    EXPECT_EQ(MemberTypes(), c.types) << c.text << " keeping trims " << c.keep;
  }
}

// In a set of three the first initial is taken 32 codes lower, the last typed one goes to the
// middle unchanged and the second goes to the right 32 codes higher: "ABD" becomes 33, 68, 98. Two
// initials use just the outer forms, while one letter or four are laid out as typed.
TEST_F(GeneratorTest, AMonogramAlphabetMapsTheInitialsOntoItsThreeGlyphSets) {
  // Each body's walk is as high as its code, so the glyph used shows in the layout.
  GlyphTable table;
  // The range covers the shifted codes too, since 'A' - 32 is 33 and 'Z' + 32 is 122.
  for (int code = 32; code <= 127; ++code) table[{code, 0}] = Body({{10, 0}, {30, -code}});
  GlyphSetOptions options;
  options.alphabetClass = CLASS_MONOGRAM;
  options.colourCount = 2;
  struct Case {
    const char* text;
    std::vector<int> codes;
  } cases[] = {{"ABD", {33, 68, 98}}, {"A", {65}}, {"AB", {33, 98}}, {"A^B", {33, '^', 98}}, {"ABCD", {65, 66, 67, 68}}};
  for (const Case& c : cases) {
    Fresh(table, options);
    LayOutText(c.text);
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), c.codes) << c.text;
    std::vector<int> heights;
    for (uint32_t rec : Members())
      if (RecType(gDesign, rec) == OBJ_WALK) heights.push_back(Y(rec, 0) - Y(rec, 1));
    std::vector<int> letters;
    // The colour change mark keeps its slot but has no walk, so it is left out before the heights
    // are compared.
    for (int code : c.codes)
      if (code != '^') letters.push_back(code);
    EXPECT_EQ(heights, letters) << c.text;
  }
  // The colour change before B is carried by A's exit, which now leads to B.
  Fresh(table, options);
  LayOutText("A^B");
  std::vector<uint32_t> m = Members();
  ASSERT_EQ(m.size(), 4u);
  // Members 0 to 3 are the lead-in, A's walk, A's exit and B's walk. The mark adds no record of
  // its own, so the change has to ride on the exit.
  EXPECT_EQ(RecWord(gDesign, m[2], REC_COLOUR_CHANGE), 1);
  EXPECT_EQ(gColourCounter, gColourChangeCount + 2);
}

// Runs one line, then two, then one again, with two foreign objects behind the lettering. Going
// back to one line matters as much as adding one, since the second block must disappear without
// taking the objects with it.
TEST_F(GeneratorTest, ALaterLayoutReplacesTheTextBlocksAndKeepsWhatWasDigitizedAfterThem) {
  Fresh();
  LayOutText("AB");
  AddObject(OBJ_WALK, {{0, 0}, {50, 50}});  // digitized after the lettering
  AddObject(OBJ_SATIN, {{0, 0}, {0, 9}, {9, 0}, {9, 9}});
  // The two objects, once each, last in the list and in their order.
  auto expectKeptLast = [&](const char* when) {
    std::vector<uint32_t> all = Records();
    ASSERT_GE(all.size(), 3u) << when;
    int walks = 0;
    // The lettering stands around x 800, so a walk from x 0 to x 50 can only be the added object.
    // Counting it catches a lost copy as well as a doubled one.
    for (uint32_t rec : all) walks += RecType(gDesign, rec) == OBJ_WALK && X(rec, 0) == 0 && X(rec, 1) == 50;
    EXPECT_EQ(walks, 1) << when;
    uint32_t walk = all[all.size() - 2], satin = all.back();
    EXPECT_EQ(RecType(gDesign, walk), OBJ_WALK) << when;
    EXPECT_EQ(std::vector<int>({X(walk, 0), Y(walk, 0), X(walk, 1), Y(walk, 1)}), (std::vector<int>{0, 0, 50, 50})) << when;
    EXPECT_EQ(RecType(gDesign, satin), OBJ_SATIN) << when;
    // The layout changes how many objects come first, so the kept ones are renumbered without a
    // gap, and the next number and gLastObjectOffset have to follow them.
    EXPECT_EQ(RecNumber(gDesign, satin), RecNumber(gDesign, walk) + 1) << when;
    EXPECT_EQ(NewObjectNumber(), RecNumber(gDesign, satin) + 1) << when;
    EXPECT_EQ(gLastObjectOffset, satin) << when;
  };
  LayOutText("AB\r\nCDE");
  ASSERT_NE(FindPartMarker(PART_SECOND_NAME), LIST_END);
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'}));
  EXPECT_EQ(Slots(FindPartMarker(PART_SECOND_NAME)), (std::vector<int>{'C', 'D', 'E'}));
  EXPECT_EQ(gLetteringLineCount, 2);
  EXPECT_EQ(TraceText(), "Start 800,600   Center 200,150  Graf 0,0\nStart 800,600   Center 200,150  Graf 0,0\n"
                         "Start 800,600   Center 200,150  Graf 0,0\n")
      << "one trace line per line laid out";
  expectKeptLast("two lines");

  LayOutText("XY");
  expectKeptLast("one line again");
  EXPECT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 1u);
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'X', 'Y'}));
  // The block's marker carries the lettering parameters.
  uint32_t marker = FindPartMarker(PART_MONO_NAME);
  EXPECT_EQ(RecNumber(gDesign, marker), 2);
  EXPECT_EQ(gSelectedBlock, 2);
  EXPECT_EQ(gEffectBlockNumber, 2);
  // On a lettering marker these words hold lettering parameters. The 100 in the colour change
  // word, for example, is not a colour change, so code walking the list has to check the record
  // type before reading them.
  EXPECT_EQ(RecWord(gDesign, marker, REC_STITCH_LENGTH), 1);
  EXPECT_EQ(RecWord(gDesign, marker, REC_PATTERN), 100);
  EXPECT_EQ(RecWord(gDesign, marker, REC_COLOUR_CHANGE), 100);
  EXPECT_EQ(RecWord(gDesign, marker, REC_PARAM32), 300);
  EXPECT_EQ(RecWord(gDesign, marker, REC_PARAM38), 2);
  for (uint32_t rec : Members()) {
    EXPECT_TRUE(RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER);
    // Members are tied to their block by this word, which repeats the marker's number. Renumbering
    // a marker without its members would break the link.
    EXPECT_EQ(RecWord(gDesign, rec, REC_PARAM38), 2);
  }
  // The start jump is on the grid centre; the lettering ends in a jump to the objects that
  // follow it.
  EXPECT_EQ(X(0, 0), kCentreX);
  EXPECT_EQ(Y(0, 0), kCentreY);
  std::vector<uint32_t> all = Records();
  // The two kept objects are the last records, so the third from the end is the jump leading to
  // them. It ends on the walk's first point, (0, 0).
  uint32_t connector = all[all.size() - 3];
  EXPECT_EQ(RecType(gDesign, connector), OBJ_JUMP_TRIM);
  EXPECT_EQ(X(connector, 1), 0);
  EXPECT_EQ(Y(connector, 1), 0);
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gInsertMode, 0);
}

TEST_F(GeneratorTest, LetterNudgesMoveOneInitialAndPartNudgesMoveTheBlock) {
  Fresh();
  // The nudges below are set per letter, and this test exercises them in the initials mode.
  gLetteringMode = LETTERING_INITIALS;
  LayOutText("ABC");
  std::vector<uint32_t> before = Members();
  std::vector<std::pair<int, int>> plain;
  for (uint32_t rec : before) plain.push_back({X(rec, 0), Y(rec, 0)});

  // Letters count from 1, and the call yields a reference, so the nudge is set by assigning to it.
  LetterNudgeX(2) = 30;
  LetterNudgeY(2) = -10;
  LayOutText("ABC");
  std::vector<uint32_t> m = Members();
  ASSERT_EQ(m.size(), plain.size());
  // Letter 2 is B: its walk (member 3) moves; A's records and C's walk keep their place.
  // The block as a whole is centred again, so compare against A's walk.
  int ax = X(m[1], 0) - plain[1].first, ay = Y(m[1], 0) - plain[1].second;
  // Moving B alters the extent of the block, and centring then shifts all letters. Subtracting A's
  // shift leaves B's own nudge.
  EXPECT_EQ(X(m[3], 0) - plain[3].first - ax, 30);
  EXPECT_EQ(Y(m[3], 0) - plain[3].second - ay, -10);
  EXPECT_EQ(X(m[5], 0) - plain[5].first - ax, 0);

  // Cleared so that the second half measures the part nudge alone against the same plain
  // positions.
  ClearLetterNudges();
  PartNudgeX(PART_MONO_NAME) = 2;
  PartNudgeY(PART_MONO_NAME) = -1;
  gSelectedPart = PART_MOTIF;
  LayOutText("ABC");
  m = Members();
  // Compared without removing A's shift, unlike above: a part nudge is not cancelled by the
  // centring and moves the block by 3 * 2 * 4 = 24.
  EXPECT_EQ(X(m[1], 0) - plain[1].first, 24) << "3 x 2 steps x zoom 4";
  EXPECT_EQ(Y(m[1], 0) - plain[1].second, -12);
  EXPECT_EQ(gSelectedPart, PART_MOTIF) << "the part choice is kept";
  EXPECT_EQ(gClickDragMode, 1);
}

// The walk already leans 20 to the right by itself and is 100 high. Angles are divided by 57.3 and
// the shift is cut to whole units, so 45 degrees adds 99 rather than 100: the lean is 119, and at
// -45 it is -79.
TEST_F(GeneratorTest, SlantLeansTheTopEdgeAndStopsShortOfARightAngle) {
  auto lean = [&](int angle) {
    Fresh();
    gLetterStyleParam = static_cast<int16_t>(angle);
    LayOutText("AB");
    uint32_t walk = Members()[1];  // from the bottom (y 600) to the top (y 500)
    return X(walk, 1) - X(walk, 0);
  };
  EXPECT_EQ(lean(0), 20);
  EXPECT_EQ(lean(45), 20 + static_cast<int>(100 * std::tan(45 / 57.3f)));
  EXPECT_EQ(lean(-45), 20 - static_cast<int>(100 * std::tan(45 / 57.3f)));
  int steepest = lean(89);
  EXPECT_GT(steepest, 5000);
  // The tangent grows without bound towards 90 degrees and changes sign past it, so steeper angles
  // are held at the same lean as 89.
  EXPECT_EQ(lean(90), steepest);
  EXPECT_EQ(lean(400), steepest);
}

TEST_F(GeneratorTest, AThreeLetterStyleWithTwoLettersFallsBackToThePlainStyle) {
  Fresh();
  gStyleId = STYLE_MONO_M;
  // Radius and centring are set away from their plain values so that the fallback has something
  // visible to put back.
  gArcRadius = 500;
  gCentreLettering = 0;
  LayOutText("AB");
  EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{ALERT_NEED_THREE_INITIALS}));
  EXPECT_EQ(gStyleId, STYLE_PLAIN);
  EXPECT_EQ(gArcRadius, 300);
  EXPECT_EQ(gCentreLettering, 1);
  EXPECT_EQ(Members().size(), 4u) << "the layout goes on";
}

// Texts are refused for their characters, for a third line or for more than 50 letters in either
// line. The second-line case matters most: the refusal has to come before the first line has
// replaced the old block.
TEST_F(GeneratorTest, RefusedTextsAndLinesLeaveTheLayerAsItWas) {
  struct Case {
    uint16_t alphabetClass;
    std::string text;
    int alert;
  } cases[] = {
      {CLASS_UPPER, "ab", ALERT_ALPHABET_CAPITALS_ONLY},      // the class check
      {CLASS_ANY, "A\tB", ALERT_ALPHABET_NO_SPECIAL},         // a control code
      {CLASS_ANY, "A\xe9", ALERT_ALPHABET_NO_SPECIAL},        // an 8-bit code
      {CLASS_UPPER_DIGITS, "A\nB", ALERT_ALPHABET_NO_LOWERCASE},  // a line break inside a line
      {CLASS_FULL, "AB\r\nC\r\nD", ALERT_ALPHABET_NO_SPECIAL},  // a third line
      {CLASS_MONOGRAM, ",A", ALERT_ALPHABET_CAPITALS_ONLY},   // ',' - 32 has no glyph
      {CLASS_FULL, std::string(51, 'A') + "\r\nB", ALERT_LINE_TOO_LONG},
      {CLASS_FULL, "B\r\n" + std::string(51, 'A'), ALERT_LINE_TOO_LONG},
  };
  for (const Case& c : cases) {
    GlyphSetOptions options;
    options.alphabetClass = c.alphabetClass;
    Fresh({}, options);
    // Gives the layer a block to lose. A lone capital is accepted by all of the alphabet classes
    // in the table.
    LayOutText("A");
    std::vector<uint8_t> before = LayerBytes();
    ScriptedUi::alerts.clear();
    LayOutText(c.text.c_str());
    EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{c.alert})) << c.text;
    EXPECT_EQ(LayerBytes(), before) << c.text;
  }
  // Fifty letters fit the letter-end table, and kerning marks do not count.
  Fresh();
  std::string fifty;
  // Builds one "A" followed by 49 times "<A": 50 letters but 1 + 98 = 99 characters, hence the 99
  // slots expected below.
  for (int i = 0; i < 50; ++i) fifty += i ? "<A" : "A";
  LayOutText((fifty + "\r\nB").c_str());
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)).size(), 99u);
}

// The three shortages are a layer with too little free space, a work buffer that cannot be had,
// and one that is too small for the text. All must end in the same alert with the old block in
// place.
TEST_F(GeneratorTest, ALayoutThatDoesNotFitIsRefusedAndLeavesTheLayerAsItWas) {
  // 'W' has a record of 20,000 points: a line of them overflows the work buffer.
  GlyphRecordShape big;
  big.points.assign(20000, {10, 0});
  big.points.back() = {30, -100};
  std::vector<GlyphRecordShape> heavy = Body({{30, -100}, {30, -90}});
  heavy.insert(heavy.begin(), big);
  enum Shortage { LAYER_FULL, NO_WORK_BUFFER, WORK_BUFFER_FULL };
  for (Shortage shortage : {LAYER_FULL, NO_WORK_BUFFER, WORK_BUFFER_FULL}) {
    Fresh({{{'W', 0}, heavy}});
    LayOutText("AB");
    std::vector<uint8_t> before = LayerBytes();
    uint32_t free = gFreeOffset;
    uint32_t size = gDesignSize;
    // Leaves 300 free bytes behind the existing block, too few for ten letters.
    if (shortage == LAYER_FULL) gDesignSize = gFreeOffset + 300;
    if (shortage == NO_WORK_BUFFER) SetFixedBlockFailureSize(LETTERING_WORK_SIZE);
    ScriptedUi::alerts.clear();
    // The temporary string lives until the end of this full expression, so its characters stay
    // valid for the whole call.
    LayOutText(shortage == WORK_BUFFER_FULL ? std::string(27, 'W').c_str() : "ABCDEFGHIJ");
    // The failure setting and the layer size are put back before the checks, which read the list
    // again and must see the full layer. A setting left behind would also reach later cases.
    SetFixedBlockFailureSize(0);
    gDesignSize = size;
    EXPECT_EQ(ScriptedUi::alerts, (std::vector<int>{ALERT_LETTERING_NO_ROOM})) << shortage;
    EXPECT_EQ(gFreeOffset, free) << shortage;
    EXPECT_EQ(LayerBytes(), before) << shortage;
    EXPECT_EQ(gLetteringWork, nullptr) << shortage;
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'})) << shortage;
  }
}

// Empty text is not an error: there is no alert, the old block goes and the start jump is the
// single record left.
TEST_F(GeneratorTest, AnEmptyLineEndsTheLayoutWithTheOldBlockRemoved) {
  Fresh();
  LayOutText("AB");
  LayOutText("");
  EXPECT_TRUE(RecordsOfType(OBJ_LETTERING_BLOCK).empty());
  EXPECT_EQ(ListNumbers().size(), 1u);
  EXPECT_TRUE(ScriptedUi::alerts.empty());
}

// ---- Motif and imported design -------------------------------------------------------

class MotifLayoutTest : public GeneratorTest {
 protected:
  void SetUpMotif() {
    Fresh();
    GlyphSetOptions motif;
    motif.name = "Frames";
    motif.colourCount = 3;
    motif.variantCount = 2;
    // 'B' is 200 units high against 100 for the standard letter, so the equal heights expected for
    // both pictures show that the motif is scaled by its measured height.
    InstallGlyphSet({{{'B', 0}, Body({{10, 0}, {30, -200}})}}, motif, true);
    gMotifSize = 50;
    gMotifWidth = 100;
  }
  void LayOutMotif(char letter) {
    gMotifVariantLetter = letter;
    // The target stays set after the call. The loop over the imported design puts it back to text
    // before it lays out text again.
    gLayoutTarget = LAYOUT_MOTIF;
    BuildLettering(nullptr, nullptr);
  }
  uint32_t MotifMarker() {
    // A motif block counts only directly behind the start jump. The LIST_END check comes first so
    // that no type is read when the layer holds nothing else.
    uint32_t first = ListNext(gDesign, gDesignSize, 0);
    return first != LIST_END && RecType(gDesign, first) == OBJ_BLOCK ? first : LIST_END;
  }
};

TEST_F(MotifLayoutTest, TheMotifSitsInItsBlockAfterTheStartJumpAndIsReplacedThere) {
  SetUpMotif();
  LayOutText("AB");
  LayOutMotif('A');
  uint32_t marker = MotifMarker();
  ASSERT_NE(marker, LIST_END);
  EXPECT_EQ(RecNumber(gDesign, marker), 2);
  // The five points are the frame. The word after them, where a sixth point would start, holds the
  // picture letter, so the point count must stay 5 for it to be found.
  EXPECT_EQ(RecPointCount(gDesign, marker), 5);
  EXPECT_EQ(RecWord(gDesign, marker, REC_COLUMN_WIDTH), 50);
  EXPECT_EQ(RecWord(gDesign, marker, REC_STITCH_LENGTH), 1);
  EXPECT_EQ(GetU16(gDesign, RecPointOffset(marker, 5)), 'A') << "the picture letter after the frame";
  // Scaled to the motif size: 0.50 in = 127 units high (each end truncated).
  EXPECT_NEAR(RecPointY(gDesign, marker, 2) - RecPointY(gDesign, marker, 0), 127, 1);
  EXPECT_EQ(gColourChangeCount, 1) << "the motif's colour changes are counted";
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'})) << "the text stays";

  LayOutMotif('B');
  marker = MotifMarker();
  ASSERT_NE(marker, LIST_END);
  EXPECT_EQ(RecordsOfType(OBJ_BLOCK).size(), 1u);
  EXPECT_EQ(GetU16(gDesign, RecPointOffset(marker, 5)), 'B');
  EXPECT_NEAR(RecPointY(gDesign, marker, 2) - RecPointY(gDesign, marker, 0), 127, 1);
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'}));
  uint32_t letteringFirst = ListNext(gDesign, gDesignSize, FindPartMarker(PART_MONO_NAME));
  EXPECT_EQ(RecWord(gDesign, letteringFirst, REC_COLOUR_CHANGE), 1) << "the lettering starts a new colour";

  // No picture: the motif block goes and nothing takes its place.
  for (char none : {'\0', '@'}) {
    // A picture is laid out anew before each removal, since otherwise the second empty choice
    // would find nothing to remove.
    LayOutMotif('A');
    LayOutMotif(none);
    EXPECT_EQ(MotifMarker(), LIST_END);
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'}));
  }
}

// Scaling to the motif size divides by the height, which is 0 here. The factor then comes from the
// base size, 50 / 100, and the 50 units from lead-in start to walk end become 25. The exit to 60
// does not count.
TEST_F(MotifLayoutTest, AFlatMotifIsNotScaledByItsZeroHeight) {
  Fresh();
  GlyphRecordShape flat, exit;
  flat.points = {{10, 0}, {50, 0}};
  exit.type = OBJ_JUMP;
  exit.points = {{50, 0}, {60, 0}};
  GlyphRecordShape lead;
  lead.type = OBJ_JUMP;
  lead.points = {{0, 0}, {10, 0}};
  InstallGlyphSet({{{'A', 0}, {flat, exit}}, {{'A', 1}, {lead}}}, {}, true);
  gMotifSize = 50;
  gMotifWidth = 100;
  LayOutMotif('A');
  uint32_t marker = MotifMarker();
  ASSERT_NE(marker, LIST_END);
  EXPECT_EQ(RecPointX(gDesign, marker, 1) - RecPointX(gDesign, marker, 0), 25) << "50 units at half the base size";
  EXPECT_EQ(RecPointY(gDesign, marker, 2), RecPointY(gDesign, marker, 0));
}

TEST_F(MotifLayoutTest, TheImportedDesignIsScaledToTheMotifSizeAndKeepsTheTextAfterIt) {
  SetUpMotif();
  // The layer's imported design: a start jump and a walk 100 units wide.
  uint8_t* design = gSlotMotifBuffers[gCurrentLayer];
  uint8_t* layer = gDesign;
  uint32_t layerSize = gDesignSize;
  // New objects go into the current design, so the import buffer takes the layer's place while it
  // is filled. The saved pointer and size must be restored, or the layouts below would work on the
  // buffer.
  SetCurrentDesign(design, SLOT_MOTIF_BLOCK_SIZE);
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {100, 50}});
  SetCurrentDesign(layer, layerSize);

  struct Case {
    uint16_t motifSize, baseSize;
    int width;
  } cases[] = {{100, 50, 200}, {50, 50, 100}, {80, 0, 100}};
  // The factor is motif size over base size: 100 / 50 makes the 100-unit walk 200 wide. A base
  // size of 0 leaves the design at its own size.
  for (const Case& c : cases) {
    LayOutText("AB");
    gImportedMotif = 1;
    gMotifSize = c.motifSize;
    gMotifBaseSize = c.baseSize;
    LayOutMotif('A');
    EXPECT_EQ(gLayoutTarget, LAYOUT_IMPORTED);
    uint32_t marker = MotifMarker();
    ASSERT_NE(marker, LIST_END);
    EXPECT_EQ(RecWord(gDesign, marker, REC_STITCH_LENGTH), 0) << "no lettering parameters";
    EXPECT_EQ(RecPointX(gDesign, marker, 1) - RecPointX(gDesign, marker, 0), c.width) << c.motifSize << "/" << c.baseSize;
    // The block of the previous round is still in the layer here, so a count of one shows that it
    // was replaced and not added to.
    EXPECT_EQ(RecordsOfType(OBJ_BLOCK).size(), 1u);
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'}));
    gImportedMotif = 0;
    gLayoutTarget = LAYOUT_TEXT;
  }
  // Laying the imported design out again replaces it, and the text block survives.
  gImportedMotif = 1;
  LayOutMotif('A');
  LayOutMotif('A');
  EXPECT_EQ(RecordsOfType(OBJ_BLOCK).size(), 1u);
  EXPECT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 1u);
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'A', 'B'}));
}

// ---- Satin densities over the layer ---------------------------------------------------

class SatinDensityTest : public GeneratorTest {
 protected:
  // A satin whose rungs have the given widths, in order.
  uint32_t Satin(std::vector<int> widths) {
    SetNewObjectDefaults(OBJ_SATIN);
    int n = 0;
    for (int w : widths) {
      SetRecPoint(gNewObject, 0, n, 100, 10 * n);
      SetRecPoint(gNewObject, 0, n + 1, 100 + w, 10 * n);
      n += 2;
    }
    CommitNewObject(n);
    return gLastObjectOffset;
  }
};

// Density rises in steps with the widest rung: 46 up to 10 units, 58 at 25, 66 at 95, then 68 with
// underlay from 96. {25, 10} and {10, 25} both give 58, so order does not matter. The percentage
// applies next, 58 at 50 percent being 29, with a minimum of 1, and a metric layer stores 2540 /
// 58 = 43.
TEST_F(SatinDensityTest, TheWidestRungChoosesTheDensityAndTheUnderlay) {
  struct Case {
    std::vector<int> widths;
    int percent;
    uint16_t units;
    int density;
    bool underlay;
  } cases[] = {
      {{25}, 100, UNITS_INCH, 58, false},    {{5}, 100, UNITS_INCH, 46, false},   {{10}, 100, UNITS_INCH, 46, false},
      {{11}, 100, UNITS_INCH, 48, false},    {{80}, 100, UNITS_INCH, 66, false},  {{95}, 100, UNITS_INCH, 66, false},
      {{96}, 100, UNITS_INCH, 68, true},     {{151}, 100, UNITS_INCH, 70, true},  {{300}, 100, UNITS_INCH, 70, true},
      {{25}, 50, UNITS_INCH, 29, false},     {{25}, 100, UNITS_METRIC, 43, false}, {{25, 10}, 100, UNITS_INCH, 58, false},
      {{10, 25}, 100, UNITS_INCH, 58, false}, {{96, 25}, 100, UNITS_INCH, 68, true}, {{25}, 1, UNITS_INCH, 1, false},
  };
  for (const Case& c : cases) {
    Fresh();
    // Without this the wide satins in the table would be turned into radial fills before their
    // density could be checked.
    gStitchSelector = 1;  // keep the satins
    SetRecWord(gDesign, 0, REC_CURVED, c.units == UNITS_METRIC ? 0xFFFF : 0);  // the layer's unit mark
    gDensityPercent = static_cast<uint16_t>(c.percent);
    uint32_t satin = Satin(c.widths);
    // The underlay flag is set beforehand so that narrow satins show it being cleared. The feather
    // flag has to survive, which shows that the other flags are not overwritten.
    SetRecWord(gDesign, satin, REC_FLAGS, OBJF_UNDERLAY_ALT | OBJF_FEATHER_TO);
    AdjustLayerSatins();
    EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), c.density) << c.widths[0] << " at " << c.percent << "%";
    EXPECT_EQ((RecFlags(gDesign, satin) & OBJF_UNDERLAY_ALT) != 0, c.underlay) << c.widths[0];
    EXPECT_TRUE(RecFlags(gDesign, satin) & OBJF_FEATHER_TO);
    if (c.underlay) {
      EXPECT_EQ(RecWord(gDesign, satin, REC_UNDERLAY_DENSITY), 20);
    }
  }
  // Underlay on gives every satin the underlay; a class-61 alphabet keeps its satins as they are.
  Fresh();
  gStitchSelector = 1;
  gUnderlayOn = 1;
  uint32_t satin = Satin({25});
  AdjustLayerSatins();
  EXPECT_TRUE(RecFlags(gDesign, satin) & OBJF_UNDERLAY_ALT);
  EXPECT_EQ(RecWord(gDesign, satin, REC_UNDERLAY_DENSITY), 20);
  gAlphabetClass = CLASS_ANY_SATIN;
  // A 25-unit satin would otherwise be given 58, so the 120 staying in place shows that this
  // alphabet class is passed over.
  SetRecWord(gDesign, satin, REC_DENSITY, 120);
  AdjustLayerSatins();
  EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 120);
}

// Selector 0 decides by the average width: 90 and 110 are converted, 90 and 95 are not. Selector 2
// converts even a 10-unit satin, and selector 1 keeps one of 200.
TEST_F(SatinDensityTest, WideOrFillSelectedSatinsBecomeRadialFills) {
  struct Case {
    uint16_t selector;
    std::vector<int> widths;
    bool radial;
  } cases[] = {{0, {90, 110}, true}, {0, {90, 95}, false}, {2, {10}, true}, {1, {200}, false}, {0, {}, false}};
  for (const Case& c : cases) {
    Fresh();
    gStitchSelector = c.selector;
    gDensityPercent = 50;
    uint32_t satin = c.widths.empty() ? LIST_END : Satin(c.widths);
    AddObject(OBJ_WALK, {{0, 0}, {10, 10}});
    // The case without widths has no result to compare. It passes if the call returns, since the
    // average would otherwise divide by a count of zero.
    AdjustLayerSatins();  // a layer without satin rungs has no average to divide
    if (satin == LIST_END) continue;
    EXPECT_EQ(RecType(gDesign, satin), c.radial ? OBJ_RADIAL : OBJ_SATIN) << "selector " << c.selector;
    if (c.radial) {
      EXPECT_EQ(RecWord(gDesign, satin, REC_DENSITY), 50 * gStitchParams.radialDensity / 100);
    }
  }
}

TEST_F(GeneratorTest, ALayoutGoesOnWhenItsTraceCannotBeWritten) {
  Fresh();
  std::string blocked = cacheHome + "/not-a-folder";
  WriteBytes(blocked, Bytes{1, 2, 3});
  // The cache path now names an ordinary file, so no folder or trace can be created under it.
  setenv("XDG_CACHE_HOME", blocked.c_str(), 1);
  LayOutText("AB");
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  EXPECT_EQ(Members().size(), 4u);
  setenv("XDG_CACHE_HOME", cacheHome.c_str(), 1);
  gView.scrollX = 8;
  gView.scrollY = -4;
  LayOutText("AB");
  // The start is the centre less the scroll: 800 - 8 = 792 and 600 + 4 = 604. A single line is
  // expected because the layout with the blocked path left none.
  EXPECT_EQ(TraceText(), "Start 792,604   Center 200,150  Graf 8,-4\n");
}
