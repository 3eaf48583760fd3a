// Stitch parameters: new-object defaults per type, fill patterns, unit switches.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/core_fixture.h"

using StitchParamsTest = CoreTest;

// Reads the new-object template in the same order as the words columns of the tables below, so the
// two orders must be changed together.
static std::vector<int> TemplateWords() {
  std::vector<int> words;
  for (RecordField f : {REC_DENSITY, REC_STITCH_LENGTH, REC_COLUMN_WIDTH, REC_PATTERN, REC_FLAGS, REC_PARAM32,
                        REC_PARAM34, REC_PARAM36, REC_PARAM38, REC_PARAM40})
    words.push_back(NewObjectWord(f));
  return words;
}

TEST_F(StitchParamsTest, NewObjectDefaultsByType) {
  struct Case {
    uint16_t type;
    std::vector<int> words;  // density, length, width, pattern, flags, param32..param40
  } cases[] = {
      {OBJ_SATIN, {60, 185, 0, 0, 0, 40, 160, 0, 0, 0}},
      {OBJ_STIEL, {52, 0, 80, 0, 0, 0, 0, 0, 0, 0}},
      {OBJ_JUMP, {0, 185, 0, 0, 0, 0, 0, 0, 0, 0}},
      {OBJ_BEAN, {0, 80, 0, 0, 0, 0, 0, 0, 0, 0}},
      {OBJ_WALK, {0, 125, 0, 0, 0, 0, 0, 0, 0, 0}},
      {OBJ_FILL, {144, 180, 1, 10, 0, 150, 50, 0, 0, 0}},
      {OBJ_RADIAL, {72, 180, 1, 10, 0, 125, 65, 0, 40, 160}},
      {OBJ_COMPLEX_FILL, {144, 180, 1, 10, 0, 150, 50, 0, 100, 5}},
      {OBJ_LACE, {0, 250, 0, 1, 0, 0, 0, 0, 0, 0}},
      {OBJ_LIQUID_FILL, {60, 125, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Clears the header words before each type, because SetNewObjectDefaults does not write every
    // word for every type and values from the previous case would otherwise show through.
    std::fill(gNewObject, gNewObject + REC_POINTS, 0);
    // The underlay flag is set on purpose: the expected flags word is still 0 for these types.
    gStitchParams.flags = OBJF_UNDERLAY;
    SetNewObjectDefaults(c.type);
    EXPECT_EQ(TemplateWords(), c.words) << "type " << c.type;
    EXPECT_EQ(NewObjectWord(REC_TYPE), c.type);
    EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 20);
  }
}

// The fill's words stay in the template because a jump-trim has no defaults of its own. Only the
// flags and the curve mode are taken over from gStitchParams.
TEST_F(StitchParamsTest, UntypedObjectsKeepTheTemplateWords) {
  SetNewObjectDefaults(OBJ_FILL);
  gStitchParams.flags = OBJF_EXTENDED_SATIN;
  gStitchParams.curveMode = 1;
  SetNewObjectDefaults(OBJ_JUMP_TRIM);
  EXPECT_EQ(TemplateWords(), (std::vector<int>{144, 180, 1, 10, OBJF_EXTENDED_SATIN, 150, 50, 0, 0, 0}));
  EXPECT_EQ(NewObjectWord(REC_CURVED), 1);
}

TEST_F(StitchParamsTest, GlyphRecordsCarryTheirCharacterKey) {
  gIndexCode = 65;
  gIndexVariant = 2;
  SetNewObjectDefaults(OBJ_SATIN);
  // The key is 10 * code + variant, 10 * 65 + 2 = 652, and takes the place of the usual underlay
  // density of 20.
  EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 652);
}

TEST_F(StitchParamsTest, FillPatternTable) {
  // Distinct starting values make any write by the out-of-range call visible.
  FillPatternParams p = {1, 2, 3, 4, 5, 6};
  GetFillPatternParams(&p, 21);
  EXPECT_EQ(p.stitchLength, 1.0f);  // outside 1..20: left as it was
  GetFillPatternParams(&p, PAT_TAFFETA);
  EXPECT_EQ(p.stitchLength, 125.0f);
  EXPECT_EQ(p.offset, 10.0f);
  EXPECT_EQ(p.repeat, 64.0f);
  EXPECT_EQ(p.quads, 4.0f);
  EXPECT_EQ(p.coef, 0.0f);
  EXPECT_STREQ(FillPatternLabel(PAT_CROSS_STITCH), "Cross stitch");
  EXPECT_STREQ(FillPatternLabel(PAT_CRESENTS), "Cresents");
}

// Lengths and widths scale by 0.254, while the fill's density is inverted through 2540. Both are
// rounded to whole numbers, so going to metric and back does not restore every value. The start
// jump is object 1, so the objects added here are 2 to 6.
TEST_F(StitchParamsTest, UnitSwitchesConvertTheList) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {10, 0}});
  AddObject(OBJ_STIEL, {{0, 0}, {10, 0}});
  AddObject(OBJ_SATIN, {{0, 0}, {10, 0}});
  SetNewObjectDefaults(OBJ_FILL);
  // These words are set after the defaults, which would overwrite them, and before the commit that
  // stores the object.
  SetNewObjectWord(REC_DENSITY, 144);
  SetNewObjectWord(REC_UNDERLAY_DENSITY, 0);  // a zero density stays zero
  SetRecPoint(gNewObject, 0, 0, 0, 0);
  SetRecPoint(gNewObject, 0, 1, 100, 0);
  CommitNewObject(2);
  AddObject(OBJ_LACE, {{0, 0}, {10, 0}});

  SwitchToMetricUnits();
  EXPECT_EQ(gUnits, UNITS_METRIC);
  // The first record carries the unit mark for the whole list: 0xFFFF for metric, 0 for inch.
  EXPECT_EQ(RecUWord(gDesign, 0, REC_CURVED), 0xFFFF);
  EXPECT_EQ(gView.gridSize, 1270);
  EXPECT_EQ(gStitchParams.satinDensity, 42);
  // 125 * 0.254 = 31.75, rounded to 32; on the way back 32 / 0.254 = 125.98 gives 126.
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(2), REC_STITCH_LENGTH), 32);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_COLUMN_WIDTH), 20);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_DENSITY), 48);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(4), REC_DENSITY), 42);
  // 2540 / 20 = 127. The same division has no result for a density of 0, which is why the fill's
  // zero is kept.
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(4), REC_UNDERLAY_DENSITY), 127);
  // 2540 / 144 = 17.6 gives 18, and later 2540 / 18 = 141.1 gives 141 instead of 144.
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(5), REC_DENSITY), 18);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(5), REC_UNDERLAY_DENSITY), 0);
  // A lace keeps its stitch length in both systems.
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(6), REC_STITCH_LENGTH), 250);

  SwitchToInchUnits();
  EXPECT_EQ(gUnits, UNITS_INCH);
  EXPECT_EQ(RecUWord(gDesign, 0, REC_CURVED), 0);
  EXPECT_EQ(gView.gridSize, 500);
  EXPECT_EQ(gStitchParams.beanLength, 185);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(2), REC_STITCH_LENGTH), 126);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_COLUMN_WIDTH), 79);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(4), REC_DENSITY), 60);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(5), REC_DENSITY), 141);
}

TEST_F(StitchParamsTest, SwitchOnAListOfOnlyTheStartJumpMarksItOnly) {
  CommitStartJump();
  SetRecWord(gDesign, 0, REC_STITCH_LENGTH, 185);
  SwitchToMetricUnits();
  EXPECT_EQ(RecUWord(gDesign, 0, REC_CURVED), 0xFFFF);
  // A converted length would be 47 (185 * 0.254), so 185 shows that the start jump gets the unit
  // mark but no conversion.
  EXPECT_EQ(RecWord(gDesign, 0, REC_STITCH_LENGTH), 185);
}
