// Satin columns: exact stitch lists of straight and curved satins (underlay, short stitches,
// feathering), long-stitch splits and slow speed, units, degenerate columns and capacity.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "design/regenerate.h"
#include "design/satin.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"

using Points = std::vector<std::pair<int, int>>;
using Flat = std::vector<int>;  // stitch-list entries as x, y, x, y, ...

constexpr int MJ = MARK_JUMP;
constexpr int64_t kClock = 1000000;

struct SatinSpec {
  Points points;  // pairs: rail B point, rail A point (y down, as stored)
  int curved = 0;
  int flags = 0;
  int density = 10;
  int underlay = 10;
  bool metric = false;
  int featherInside = 40;
  int featherOutside = 160;
};

class SatinTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    SetFixedSecondsClock(kClock);
    SeedRandom(1);
  }
  void TearDown() override {
    SetFixedSecondsClock(-1);
    CoreTest::TearDown();
  }

  // A list of the start jump and the satin; returns the satin's record offset.
  static uint32_t BuildSatin(const SatinSpec& s) {
    CommitStartJump();
    if (s.metric) SetRecWord(gDesign, 0, REC_CURVED, 0xFFFF);
    SetNewObjectDefaults(OBJ_SATIN);
    SetNewObjectWord(REC_CURVED, s.curved);
    SetNewObjectWord(REC_FLAGS, s.flags);
    SetNewObjectWord(REC_DENSITY, s.density);
    SetNewObjectWord(REC_UNDERLAY_DENSITY, s.underlay);
    SetNewObjectWord(REC_PARAM32, s.featherInside);
    SetNewObjectWord(REC_PARAM34, s.featherOutside);
    int i = 0;
    for (auto [x, y] : s.points) SetRecPoint(gNewObject, 0, i++, x, y);
    EXPECT_EQ(CommitNewObject(i), COMMIT_OK);
    return gLastObjectOffset;
  }

  // Entries after the origin and the start jump (marker and point), which every list here has.
  static Flat SatinStitches() {
    Flat flat;
    for (uint32_t i = 3; i < gStitchCount; ++i) {
      flat.push_back(gStitchList[i].x);
      flat.push_back(gStitchList[i].y);
    }
    return flat;
  }

  static Flat Sew(const SatinSpec& s) {
    ResetCoreState();
    SeedRandom(1);
    BuildSatin(s);
    EXPECT_EQ(RegenerateStitchList(), GEN_OK);
    return SatinStitches();
  }
};

const Points kStraight = {{0, 0}, {0, 30}, {101, 0}, {101, 30}};
const Points kBend = {{0, 0}, {0, 40}, {100, 0}, {25, 40}, {150, 0}, {75, 40}};   // inner rail 1/4
const Points kMildBend = {{0, 0}, {0, 40}, {100, 0}, {60, 40}};                     // inner rail 3/5
const Points kCurve = {{0, 0}, {3, 41}, {57, 19}, {61, 58}, {123, 3}, {118, 44}};
const Points kCurvedBend = {{0, 0}, {0, 43}, {100, 0}, {25, 43}, {150, 0}, {75, 43}};

struct StitchListCase {
  const char* name;
  SatinSpec satin;
  Flat expected;
};

// Density 10 lines per inch: passes 25.4 units apart, so 101 units take 4 steps of 25.25.
TEST_F(SatinTest, SewsExactStitchLists) {
  const StitchListCase cases[] = {
      {"straight: zigzag ending on the last pair", {kStraight},
       {0, 30, 25, 0, 25, 30, 50, 0, 50, 30, 75, 0, 75, 30, 101, 0, 101, 30}},
      {"straight without the end pair", {kStraight, 0, OBJF_NO_END_PAIR},
       {0, 30, 25, 0, 25, 30, 50, 0, 50, 30, 75, 0, 75, 30}},
      // Underlay rails pulled in by 1.5 units, out and back, ending on point 0.
      {"straight with underlay", {kStraight, 0, OBJF_UNDERLAY},
       {0, 1,  0, 28,  25, 1, 25, 28, 50, 1, 50, 28, 75, 1,  75, 28, 101, 1, 101, 30, 101, 1, 101, 28,
        75, 1, 75, 28, 50, 1, 50, 28, 25, 1, 25, 28, 0, 1, 0,  0,  0, 0,  0,  30,  25, 0, 25,  30,
        50, 0, 50, 30, 75, 0, 75, 30, 101, 0, 101, 30}},
      // Metric: top density 254 (0.01 mm) is the same 25.4 spacing, underlay 127 is 12.7.
      {"metric design with underlay", {kStraight, 0, OBJF_UNDERLAY_ALT, 254, 127, true},
       {0,  1,  0,  28, 12, 1,  12, 28, 25, 1,  25, 28, 37, 1,  37, 28, 50, 1,  50, 28, 63, 1,  63,
        28, 75, 1,  75, 28, 88, 1,  88, 28, 101, 1, 101, 30, 101, 1, 101, 28, 88, 1, 88, 28, 75, 1,
        75, 28, 63, 1,  63, 28, 50, 1,  50, 28, 37, 1, 37, 28, 25, 1, 25, 28, 12, 1, 12, 28, 0,  1,
        0,  0,  0,  0,  0,  30, 25, 0,  25, 30, 50, 0, 50, 30, 75, 0, 75, 30, 101, 0, 101, 30}},
      // Spacing 12.7: the first segment's inner rail is pulled towards the outer one; the
      // second segment has rails of equal length and none.
      {"straight bend with short stitches", {kBend, 0, 0, 20},
       {0,  40, 12, 0, 5,  27, 25, 0, 9,  32, 37,  0, 10, 38,  50, 0, 12, 40,  62, 0, 25, 30, 75, 0, 24,
        35, 87, 0,  27, 36, 100, 0, 25, 40, 112, 0, 37, 40, 125, 0, 50, 40, 137, 0, 62, 40, 150, 0, 75, 40}},
      {"mild bend without short stitches", {kMildBend, 0, 0, 20},
       {0, 40, 12, 0, 7, 40, 25, 0, 15, 40, 37, 0, 22, 40, 50, 0, 30, 40, 62, 0, 37, 40, 75, 0, 45, 40, 87, 0,
        52, 40, 100, 0, 60, 40}},
      {"straight feathered on both rails", {kStraight, 0, OBJF_FEATHER_BOTH},
       {0, 12, 18, 2, 29, 46, 43, 13, 51, 32, 77, -3, 75, 17, 96, 3, 101, 30}},
      {"straight feathered on rail A", {kStraight, 0, OBJF_FEATHER_TO},
       {0, 12, 25, 0, 25, 22, 50, 0, 50, 47, 75, 0, 75, 21, 101, 0, 101, 34}},
      {"curved", {kCurve, 1},
       {3, 41, 18, 8, 22, 49, 37, 15, 41, 55, 57, 19, 61, 58, 78, 17, 79, 56, 100, 11, 98, 50, 123, 3, 118, 44}},
      {"curved with underlay", {kCurve, 1, OBJF_UNDERLAY},
       {0,  2,  2,  38, 19, 10, 22, 47, 38, 17, 41, 53, 57, 20, 60, 56, 78, 19,  79, 54, 100, 13, 99, 48,
        122, 5, 118, 44, 122, 5, 118, 41, 100, 13, 99, 48, 78, 19, 79, 54, 57, 20, 60, 56, 38, 17, 41, 53,
        19, 10, 22, 47, 0,  2,  0,  0,  0,  0,  3,  41, 18, 8,  22, 49, 37, 15, 41, 55, 57, 19, 61, 58,
        78, 17, 79, 56, 100, 11, 98, 50, 123, 3, 118, 44}},
      {"curved feathered", {kCurve, 1, OBJF_FEATHER_BOTH},
       {1, 16, 13, 9, 27, 72, 34, 31, 42, 58, 58, 14, 59, 41, 74, 21, 79, 56, 91, 28, 101, 61, 134, -26, 124, 16}},
      {"curved bend with underlay and short stitches", {kCurvedBend, 1, OBJF_UNDERLAY, 20},
       {0,  2,  0,  40, 24,  2, 12, 28, 48,  2, 17, 36, 72,  2, 21, 40, 96,  2, 28, 40, 121, 2, 53, 40,
        146, 2, 75, 43, 146, 2, 78, 40, 121, 2, 53, 40, 96,  2, 28, 40, 72,  2, 33, 30, 48,  2, 17, 36,
        24, 2,  7,  40, 0,   2, 0,  0,  0,   0, 0,  43, 12,  0, 6,  27, 25,  0, 9,  36, 37,  0, 10, 41,
        50, 0,  12, 43, 62,  0, 28, 30, 75,  0, 25, 37, 87,  0, 27, 38, 100, 0, 25, 43, 112, 0, 37, 43,
        125, 0, 50, 43, 137, 0, 62, 43, 150, 0, 75, 43}},
  };
  for (const StitchListCase& c : cases) {
    EXPECT_EQ(Sew(c.satin), c.expected) << c.name;
    EXPECT_EQ(gStitchList[0].x, 0) << c.name;  // origin, then the start jump onto point 0
    EXPECT_EQ(gStitchList[1].x, MJ) << c.name;
    EXPECT_EQ(gStitchList[2].x, c.satin.points[0].first) << c.name;
    EXPECT_EQ(gRecordCount, gStitchCount) << c.name;
  }
}

struct LongStitchCase {
  const char* name;
  int width;  // of a 10-unit column sewn in one step: stitches across, diagonal, across
  int flags;
  int16_t longMode;
  Flat expected;
};

TEST_F(SatinTest, SplitsLongStitches) {
  const LongStitchCase cases[] = {
      {"120 is one stitch, the diagonal is split", 120, OBJF_EXTENDED_SATIN, 0,
       {0, 120, MJ, 0, 5, 60, 10, 0, 10, 120}},
      {"130 as two normal halves", 130, 0, 0, {0, 65, 0, 130, 5, 65, 10, 0, 10, 65, 10, 130}},
      {"extended: the first half jumps", 130, OBJF_EXTENDED_SATIN, 0,
       {MJ, 0, 0, 65, 0, 130, MJ, 0, 5, 65, 10, 0, MJ, 0, 10, 65, 10, 130}},
      {"long-stitch mode extends every satin", 130, 0, 2,
       {MJ, 0, 0, 65, 0, 130, MJ, 0, 5, 65, 10, 0, MJ, 0, 10, 65, 10, 130}},
      {"slow speed: 100 as 10, 80, 10", 100, 0, -1,
       {0, 10, 0, 90, 0, 100, 1, 89, 8, 10, 10, 0, 10, 10, 10, 90, 10, 100}},
      {"slow speed: 211 as 5.5, 60, 80, 60, 5.5", 211, 0, -1,
       {0, 5, 0, 65, 0, 145, 0, 205, 0, 211, 0, 205, 3, 145, 6, 65, 9, 5, 10, 0, 10, 5, 10, 65, 10, 145, 10, 205,
        10, 211}},
      {"slow speed: 88 is one stitch, no jumps", 88, OBJF_EXTENDED_SATIN, -1, {0, 88, 0, 83, 9, 4, 10, 0, 10, 88}},
  };
  for (const LongStitchCase& c : cases) {
    ResetCoreState();
    BuildSatin({{{0, 0}, {0, c.width}, {10, 0}, {10, c.width}}, 0, c.flags, 1});
    gLongStitchMode = c.longMode;
    ASSERT_EQ(RegenerateStitchList(), GEN_OK) << c.name;
    EXPECT_EQ(SatinStitches(), c.expected) << c.name;
  }
}

TEST_F(SatinTest, ColumnOfDensitySixty) {
  // 100 units at 254 / 60 = 4.23: trunc(100 / 4.23 + 1) = 24 steps of 4.17, then the end pair.
  BuildSatin({{{0, 0}, {0, 30}, {100, 0}, {100, 30}}, 0, 0, 60});
  gSelectionFirst = 2;
  GenerateStraightSatin();
  ASSERT_EQ(gGenPointCount, 49);
  EXPECT_EQ(gGenPointX[2], 4);
  EXPECT_EQ(gGenPointX[46], 95);
  EXPECT_EQ(gGenPointX[48], 100);
  EXPECT_EQ(gGenPointY[48], 0);
  EXPECT_EQ(gGenPointX[49], 100);
  EXPECT_EQ(gGenPointY[49], -30);
}

TEST_F(SatinTest, TieInAfterTheStartJump) {
  gTieIn = 1;
  BuildSatin({kStraight});
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  Flat stitches = SatinStitches();
  EXPECT_EQ(Flat(stitches.begin(), stitches.begin() + 10), (Flat{5, 0, 0, 0, 0, -5, 0, 0, 0, 30}));
}

// Densities are read by the design's own unit mark, never by the display unit, and
// densities of 0 or less take the default of the design's unit system.
TEST_F(SatinTest, DensitiesFollowTheDesignsUnitMark) {
  struct Equivalent {
    const char* name;
    SatinSpec satin, same;
  };
  const Equivalent cases[] = {
      {"metric 254 / 0.01 mm is inch 10 lines", {kStraight, 0, OBJF_UNDERLAY, 254, 254, true},
       {kStraight, 0, OBJF_UNDERLAY, 10, 10}},
      {"inch density 0 is 60", {kBend, 0, 0, 0}, {kBend, 0, 0, 60}},
      {"negative density is the default", {kBend, 0, 0, -7}, {kBend, 0, 0, 60}},
      {"metric density 0 is 42", {kBend, 0, 0, 0, 10, true}, {kBend, 0, 0, 42, 10, true}},
      {"inch underlay 0 is 20", {kBend, 0, OBJF_UNDERLAY, 60, 0}, {kBend, 0, OBJF_UNDERLAY, 60, 20}},
      {"metric underlay 0 is 127", {kBend, 0, OBJF_UNDERLAY, 42, 0, true}, {kBend, 0, OBJF_UNDERLAY, 42, 127, true}},
      {"curved density 0 is 60", {kCurve, 1, OBJF_UNDERLAY, 0, 0}, {kCurve, 1, OBJF_UNDERLAY, 60, 20}},
  };
  for (const Equivalent& c : cases) {
    Flat expected = Sew(c.same);
    EXPECT_EQ(Sew(c.satin), expected) << c.name;
  }

  for (bool metric : {false, true}) {
    SatinSpec satin = {kBend, 0, OBJF_UNDERLAY, metric ? 42 : 60, metric ? 127 : 20, metric};
    ResetCoreState();
    BuildSatin(satin);
    gUnits = UNITS_INCH;
    SeedRandom(1);
    RegenerateStitchList();
    Flat inInches = SatinStitches();
    gUnits = UNITS_METRIC;
    SeedRandom(1);
    RegenerateStitchList();
    EXPECT_EQ(SatinStitches(), inInches) << (metric ? "metric design" : "inch design");
  }
}

TEST_F(SatinTest, RandomnessFollowsTheClockAndTheRecord) {
  // Short stitches reseed from the clock: the same second sews the same bend.
  SatinSpec bend = {kBend, 0, 0, 20};
  Flat first = Sew(bend);
  EXPECT_EQ(Sew(bend), first);
  SetFixedSecondsClock(kClock + 1);
  EXPECT_NE(Sew(bend), first);

  // A curved bend sews the same short stitches whatever drew random numbers before.
  SatinSpec curved = {kCurvedBend, 1, 0, 20};
  Flat fresh = Sew(curved);
  for (uint32_t drawn : {1u, 7u, 1000u}) {
    ResetCoreState();
    BuildSatin(curved);
    for (uint32_t k = 0; k < drawn; ++k) NextRandom();
    EXPECT_EQ(RegenerateStitchList(), GEN_OK);
    EXPECT_EQ(SatinStitches(), fresh) << drawn << " numbers drawn before";
  }

  // Feathering reseeds from the record's offset: independent of the clock.
  SatinSpec feathered = {kStraight, 0, OBJF_FEATHER_BOTH};
  Flat at1 = Sew(feathered);
  SetFixedSecondsClock(kClock + 500);
  EXPECT_EQ(Sew(feathered), at1);
}

TEST_F(SatinTest, FeatherPercentagesAreClampedAndStoredBack) {
  SatinSpec outOfRange = {kStraight, 0, OBJF_FEATHER_BOTH, 10, 10, false, 5, 250};
  SatinSpec clamped = {kStraight, 0, OBJF_FEATHER_BOTH, 10, 10, false, 10, 220};
  Flat expected = Sew(clamped);
  EXPECT_EQ(Sew(outOfRange), expected);
  EXPECT_EQ(RecWord(gDesign, gLastObjectOffset, REC_PARAM32), 10);
  EXPECT_EQ(RecWord(gDesign, gLastObjectOffset, REC_PARAM34), 220);
}

// A bend of 300 units outside and 1 inside cycles through far more than the 20 fractions:
// the last fraction serves the rest, so every inner point stays inside the column.
TEST_F(SatinTest, SharpBendsStayInsideTheColumn) {
  BuildSatin({{{0, 0}, {0, 40}, {300, 0}, {1, 40}}, 0, 0, 60});
  gSelectionFirst = 2;
  GenerateStraightSatin();
  ASSERT_GT(gGenPointCount, 100);
  for (int32_t j = 1; j < gGenPointCount - 1; j += 2) {
    EXPECT_GE(gGenPointY[j], -40) << j;
    EXPECT_LE(gGenPointY[j], -4) << j;  // pulled at most 0.45 x 2 of the way
    EXPECT_GE(gGenPointX[j], 0) << j;
    EXPECT_LE(gGenPointX[j], 300) << j;
  }
}

struct DegenerateCase {
  const char* name;
  SatinSpec satin;
  int32_t genCount;
  Flat expected;
};

TEST_F(SatinTest, DegenerateColumns) {
  const DegenerateCase cases[] = {
      {"one pair has no segment", {{{0, 0}, {0, 30}}}, 0, {}},
      {"three points are one pair", {{{0, 0}, {0, 30}, {50, 0}}}, 0, {}},
      {"one pair with underlay", {{{0, 0}, {0, 30}}, 0, OBJF_UNDERLAY}, 0, {}},
      // Zero-length rails count 5 units: trunc(5 / 4.23 + 1) = 2 steps, then the end pair.
      {"every point the same", {{{7, 7}, {7, 7}, {7, 7}, {7, 7}}, 0, 0, 60}, 5, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
      // Rail B counts 5 units against rail A's 20: it is the inner rail, pulled towards A.
      {"rail B of zero length", {{{0, 0}, {0, 30}, {0, 0}, {20, 30}}, 0, 0, 60}, 11,
       {0, 30, 0, 9, 4, 30, 0, 5, 8, 30, 0, 1, 12, 30, 0, 0, 16, 30, 0, 0, 20, 30}},
      {"curved, every point the same", {{{7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}, {7, 7}}, 1, OBJF_UNDERLAY, 60}, -1,
       {}},
  };
  for (const DegenerateCase& c : cases) {
    ResetCoreState();
    BuildSatin(c.satin);
    ASSERT_EQ(RegenerateStitchList(), GEN_OK) << c.name;
    if (c.genCount >= 0) {
      EXPECT_EQ(gGenPointCount, c.genCount) << c.name;
      EXPECT_EQ(SatinStitches(), c.expected) << c.name;
    } else {
      for (int32_t j = 0; j <= gGenPointCount; ++j) {
        EXPECT_EQ(gGenPointX[j], 7) << c.name << " " << j;
        EXPECT_EQ(gGenPointY[j], -7) << c.name << " " << j;
      }
    }
  }
}

// Appends a record of `count` points (more than the template holds) to gDesign.
static uint32_t AppendLongRecord(uint16_t type, int curved, int density, int count, int (*x)(int), int (*y)(int)) {
  uint32_t rec = gFreeOffset;
  uint32_t prev = gLastObjectOffset;
  SetRecNext(gDesign, prev, rec);
  SetRecNext(gDesign, rec, 0);
  SetRecPrev(gDesign, rec, prev);
  SetRecWord(gDesign, rec, REC_NUMBER, RecNumber(gDesign, prev) + 1);
  SetRecWord(gDesign, rec, REC_POINT_COUNT, count);
  SetRecWord(gDesign, rec, REC_TYPE, type);
  SetRecWord(gDesign, rec, REC_CURVED, curved);
  SetRecWord(gDesign, rec, REC_DENSITY, density);
  for (int i = 0; i < count; ++i) SetRecPoint(gDesign, rec, i, x(i), y(i));
  gLastObjectOffset = rec;
  gFreeOffset = rec + RecordBytes(count);
  SetNewObjectNumber(RecNumber(gDesign, rec) + 1);
  return rec;
}

TEST_F(SatinTest, CapacityStopsCleanly) {
  // 30,000 units at 32,767 lines per inch would need millions of generated points.
  BuildSatin({{{0, 0}, {0, 30}, {30000, 0}, {30000, 30}}, 0, 0, 32767});
  AddObject(OBJ_WALK, {{0, 0}, {100, 0}});
  EXPECT_EQ(RegenerateStitchList(), GEN_POINTS_FULL);
  EXPECT_EQ(gGenerationStatus, GEN_POINTS_FULL);
  EXPECT_EQ(gGenPointCount, GEN_POINT_CAPACITY - 1);
  EXPECT_EQ(gStitchCount, 3u);  // nothing sewn after the start jump

  // A curved satin of 5,000 pairs is splined whole; one of 5,001 pairs is refused.
  auto x = [](int i) { return (i / 2) * 3; };
  auto y = [](int i) { return (i % 2) * 20 + ((i / 2) % 7); };
  for (int pairs : {SPLINE_MAX_KNOTS, SPLINE_MAX_KNOTS + 1}) {
    ResetCoreState();
    CommitStartJump();
    AppendLongRecord(OBJ_SATIN, 1, 10, 2 * pairs, x, y);
    int status = RegenerateStitchList();
    if (pairs == SPLINE_MAX_KNOTS) {
      ASSERT_EQ(status, GEN_OK);
      EXPECT_EQ(gGenPointX[gGenPointCount], x(2 * pairs - 1));
      EXPECT_EQ(gGenPointY[gGenPointCount], -y(2 * pairs - 1));
      EXPECT_GT(gStitchCount, static_cast<uint32_t>(2 * pairs));
    } else {
      EXPECT_EQ(status, GEN_POINTS_FULL);
      EXPECT_EQ(gStitchCount, 3u);
    }
  }
}
