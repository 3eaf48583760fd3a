// Regeneration sews exactly the stitches it always has: a hash of the whole stitch list of
// bundled lettering, motifs and designs holding every object type, against recorded values.
// Any change to a generator or an emitter that moves one stitch shows here.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "tests/support/lettering_fixture.h"
#include "tests/support/stitch_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

// FNV-1a over every entry of the regenerated list.
uint64_t StitchListHash() {
  uint64_t h = 1469598103934665603ull;
  for (uint32_t i = 0; i < gStitchCount; ++i)
    for (int v : {gStitchList[i].x, gStitchList[i].y})
      for (int b = 0; b < 2; ++b) h = (h ^ ((static_cast<uint16_t>(v) >> (8 * b)) & 0xFF)) * 1099511628211ull;
  return h;
}

std::string Hex(uint64_t h) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
  return text;
}

struct Golden {
  const char* name;
  uint32_t stitches;
  const char* hash;
};

class RegenerationGoldenTest : public LetteringTest {
 protected:
  void SetUp() override {
    LetteringTest::SetUp();
    SetFixedSecondsClock(1000000);  // the straight satin seeds its short stitches from the clock
  }
  void TearDown() override {
    SetFixedSecondsClock(-1);
    LetteringTest::TearDown();
  }
  void Expect(const Golden& g) {
    ASSERT_EQ(RegenerateStitchList(), GEN_OK) << g.name;
    EXPECT_EQ(gStitchCount, g.stitches) << g.name;
    EXPECT_EQ(Hex(StitchListHash()), g.hash) << g.name;
  }
};

// The first two motifs, then lettering in every bundled alphabet at two sizes and two styles
// beside the second motif.
TEST_F(RegenerationGoldenTest, BundledLetteringAndMotifs) {
  LoadBundled("Serif Block");
  const Golden motifs[] = {
      {"motif 1, picture A at 2 in", 933, "e58381b9c01e3ca9"},
      {"motif 2, picture B at 4.5 in, 70 % wide", 2858, "0a534e35d2e9b392"},
  };
  for (int m = 0; m < 2; ++m) {
    ASSERT_LT(m, gMotifCount);
    std::memset(gDesign, 0, gFreeOffset + RECORD_MIN_BYTES);
    gFreeOffset = gLastObjectOffset = 0;
    CommitStartJump();
    gMotifHeader = gMotifHeaders[m];
    gMotifRecords = gMotifRecordBuffers[m];
    gMotifVariantLetter = static_cast<char>('A' + m);
    gMotifSize = m == 0 ? 200 : 450;
    gMotifWidth = m == 0 ? 100 : 70;
    gLayoutTarget = LAYOUT_MOTIF;
    BuildLettering(nullptr, nullptr);
    Expect(motifs[m]);
  }
  gMotifWidth = 100;
  const Golden lettering[] = {
      {"Serif Block 1 in plain", 13169, "82376e506ac7a290"},
      {"Serif Block 2 in arc", 24983, "3990153f43883f71"},
      {"Simple Sans 1 in plain", 12510, "9c7beb6f5e992f8b"},
      {"Simple Sans 2 in arc", 23604, "0d0e54563786b801"},
      {"Swash Script 1 in plain", 15533, "5e8aaed39c6a3041"},
      {"Swash Script 2 in arc", 28249, "ca1ebeaa3ad6ab43"},
      {"Triad Monogram 1 in plain", 7794, "1b1085d90517db11"},
      {"Triad Monogram 2 in arc", 13070, "9b3f445d8fb88311"},
  };
  int k = 0;
  for (const char* alphabet : {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"}) {
    LoadBundled(alphabet);
    bool monogram = gAlphabetClass == CLASS_MONOGRAM;
    for (int size : {100, 200}) {
      gLetterSize = static_cast<uint16_t>(size);
      gStyleId = size == 100 ? STYLE_PLAIN : STYLE_ARC_BEND;
      gLetteringMode = monogram ? LETTERING_INITIALS : LETTERING_NAMES;
      LayOutText(monogram ? "AMW" : "Anna Maria\r\nBerg 19");
      Expect(lettering[k++]);
    }
  }
  gStyleId = STYLE_PLAIN;
  gMotifWidth = 100;
}

// Commits an object of `type` with `points` and the given words.
void Add(uint16_t type, const Points& points, std::initializer_list<std::pair<RecordField, int>> words) {
  ASSERT_NE(CommitRecord(type, points, words), LIST_END);
}

// A lace library of two designs: a zigzag and a step.
void LoadLaceLibrary() {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {25, 12}, {50, 0}});
  AddObject(OBJ_JUMP_TRIM, {{50, 0}, {100, 0}});
  AddObject(OBJ_WALK, {{100, 0}, {110, -10}, {130, 0}});
  ASSERT_GE(CopyDesignToLaceLibrary(), 0);
  std::memset(gDesign, 0, gFreeOffset);
  gFreeOffset = gLastObjectOffset = 0;
}

// One list with every sewn object type and the variants of each, in inch and metric units
// and in each long-stitch mode.
void BuildEveryObjectType(bool metric) {
  ResetCoreState();
  LoadLaceLibrary();
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, 100, 100);
  SetRecPoint(gDesign, 0, 1, 300, 200);
  if (metric) MarkDesignMetric();
  gTieIn = 1;
  const Points rails = {{300, 200}, {300, 260}, {420, 180}, {400, 250}, {560, 230}, {500, 290}, {600, 360}, {530, 380}};
  const Points bend = {{300, 500}, {300, 560}, {420, 500}, {330, 580}, {540, 500}, {360, 600}};
  Add(OBJ_SATIN, rails, {{REC_DENSITY, metric ? 40 : 60}, {REC_FLAGS, OBJF_UNDERLAY}, {REC_UNDERLAY_DENSITY, metric ? 100 : 20}});
  Add(OBJ_SATIN, bend, {{REC_DENSITY, metric ? 50 : 45}, {REC_FLAGS, OBJF_FEATHER_BOTH}, {REC_PARAM32, 40}, {REC_PARAM34, 160}});
  Add(OBJ_SATIN, rails, {{REC_CURVED, 1}, {REC_DENSITY, metric ? 45 : 55}, {REC_FLAGS, OBJF_UNDERLAY_ALT | OBJF_EXTENDED_SATIN}});
  Add(OBJ_SATIN, bend, {{REC_CURVED, 1}, {REC_DENSITY, 70}, {REC_FLAGS, OBJF_FEATHER_TO | OBJF_NO_END_PAIR}, {REC_COLOUR_CHANGE, 1}});
  Add(OBJ_JUMP, {{530, 380}, {700, 700}}, {{REC_STITCH_LENGTH, 120}});
  const Points centre = {{700, 700}, {820, 640}, {900, 760}, {1000, 700}};
  Add(OBJ_STIEL, centre, {{REC_DENSITY, 40}, {REC_COLUMN_WIDTH, 90}});
  Add(OBJ_STIEL, centre, {{REC_CURVED, 1}, {REC_DENSITY, 40}, {REC_COLUMN_WIDTH, 60}, {REC_FLAGS, OBJF_SKIP_FIRST_ROW}});
  Add(OBJ_RADIAL, rails, {{REC_DENSITY, 50}, {REC_FLAGS, OBJF_RADIAL_MARK}});
  Add(OBJ_RADIAL, bend, {{REC_CURVED, 1}, {REC_DENSITY, 30}});
  Add(OBJ_JUMP_TRIM, {{1000, 700}, {1200, 300}}, {{REC_STITCH_LENGTH, 150}});
  const Points blob = {{1200, 300}, {1500, 260}, {1560, 520}, {1380, 460}, {1250, 600}, {1200, 300}};
  const Points square = {{1200, 800}, {1500, 800}, {1500, 1100}, {1200, 1100}, {1200, 800}};
  const Points hole = {{1300, 900}, {1400, 900}, {1350, 1000}, {1300, 900}};
  for (int pattern : {PAT_TIGHT, PAT_SQUARE, PAT_SPADES, PAT_HERRINGBONE, PAT_HEARTS})
    Add(OBJ_FILL, blob, {{REC_DENSITY, 80}, {REC_FILL_ANGLE, 30 * pattern}, {REC_PATTERN, pattern}, {REC_PARAM32, 1}});
  Add(OBJ_FILL, square, {{REC_DENSITY, 40}, {REC_PATTERN, PAT_CROSS_STITCH}, {REC_PARAM32, 1}});
  Add(OBJ_COMPLEX_FILL, square, {{REC_DENSITY, 100}, {REC_FILL_ANGLE, 45}, {REC_PATTERN, PAT_DIAGONAL}, {REC_PARAM32, 1}});
  Add(OBJ_HOLE, hole, {});
  Add(OBJ_COMPLEX_FILL, blob, {{REC_DENSITY, 60}, {REC_PATTERN, PAT_TIGHT}, {REC_COLUMN_WIDTH, 3}, {REC_PARAM38, 100}, {REC_PARAM40, 10}});
  const Points path = {{1500, 1100}, {1700, 1200}, {1650, 1400}, {1900, 1450}, {1900, 1450}, {2100, 1300}};
  Add(OBJ_WALK, path, {{REC_STITCH_LENGTH, 100}});
  Add(OBJ_WALK, path, {{REC_CURVED, 1}, {REC_STITCH_LENGTH, 80}});
  Add(OBJ_BEAN, path, {{REC_STITCH_LENGTH, 120}});
  Add(OBJ_LACE, path, {{REC_STITCH_LENGTH, 125}, {REC_PATTERN, 1}});
  Add(OBJ_LACE, path, {{REC_CURVED, 1}, {REC_STITCH_LENGTH, 125}, {REC_PATTERN, 2}});
  Add(OBJ_LIQUID_FILL, {{2100, 1300}, {2300, 1320}, {2250, 1500}, {2450, 1520}}, {{REC_DENSITY, 50}, {REC_STITCH_LENGTH, 100}});
  Add(OBJ_LIQUID_FILL, {{2100, 1600}, {2300, 1620}, {2250, 1800}, {2450, 1820}}, {{REC_CURVED, 1}, {REC_DENSITY, 50}});
}

TEST_F(RegenerationGoldenTest, EveryObjectTypeInEachUnitAndLongStitchMode) {
  const Golden cases[] = {
      {"inch, plain", 12351, "82762e1581c829c6"},
      {"inch, slow speed", 12560, "99c0dd81d99ac99d"},
      {"inch, long stitches", 12435, "e8c4c396947d6036"},
      {"metric, plain", 9317, "ae4b9aec9afa26d9"},
      {"metric, slow speed", 9485, "65fe10ab2396c5a7"},
      {"metric, long stitches", 9381, "0ed5f88577248fcd"},
  };
  int k = 0;
  for (bool metric : {false, true})
    for (int16_t mode : {0, -1, 2}) {
      BuildEveryObjectType(metric);
      gLongStitchMode = mode;
      Expect(cases[k++]);
    }
  gLongStitchMode = 0;
  gTieIn = 0;
}

}  // namespace
