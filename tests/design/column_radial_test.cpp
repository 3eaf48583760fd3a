// Stiel and radial columns: rails and mitres, exact zigzags straight and curved, short
// segments and short stitches, units, degenerate centre lines, and both emitters' cuts.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "design/column.h"
#include "design/radial.h"
#include "design/regenerate.h"
#include "platform/sys.h"
#include "tests/support/stitch_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;
using Flat = std::vector<int>;  // x, y, x, y, ...

struct ColumnSpec {
  uint16_t type;
  Points points;  // stiel: the centre line; radial: pairs of rail B and rail A points (y down)
  int curved = 0;
  int density = 10;
  int width = 80;  // stiel column width
  int flags = 0;
  bool metric = false;
};

class ColumnTest : public CoreTest {
 protected:
  // Regenerates a list of the start jump and the column; returns its record.
  static uint32_t Regenerate(const ColumnSpec& s) {
    ResetCoreState();
    SeedRandom(1);
    CommitStartJump();
    if (s.metric) MarkDesignMetric();
    int width = s.type == OBJ_STIEL ? s.width : 1;  // radials carry 1
    uint32_t rec = CommitRecord(s.type, s.points,
                                {{REC_CURVED, s.curved}, {REC_DENSITY, s.density}, {REC_COLUMN_WIDTH, width}, {REC_FLAGS, s.flags}});
    EXPECT_NE(rec, LIST_END);
    EXPECT_EQ(RegenerateStitchList(), GEN_OK);
    return rec;
  }
  static Flat Generated() {
    Flat flat;
    for (int32_t i = 0; i <= gGenPointCount; ++i) {
      flat.push_back(gGenPointX[i]);
      flat.push_back(gGenPointY[i]);
    }
    return flat;
  }
};

struct GeneratedCase {
  const char* name;
  ColumnSpec column;
  Flat generated;  // y up
};

// Width 80 is a half-width of 11.52; density 10 spaces the zigzag 25.4 units. Rail points are
// truncated, and a coordinate equal to the previous point's is raised by one.
TEST_F(ColumnTest, StielZigzags) {
  const GeneratedCase cases[] = {
      {"straight: centre point, then pairs ending on the rail ends", {OBJ_STIEL, {{0, 0}, {100, 0}}},
       {0, 0, 0, -11, 0, 11, 25, -10, 25, 11, 50, -10, 50, 11, 75, -10, 75, 11, 100, -10, 100, 12}},
      // The outer rail's corner lies 11.52 beyond the perpendicular offset; the inner rail of the
      // short second segment has every second point pulled 20 % towards the point before it.
      {"right-angle corner", {OBJ_STIEL, {{0, 0}, {100, 0}, {100, -60}}},
       {0,  0,  0,   -11, 0,  11, 22,  -10, 17,  11, 44, -10, 35, 11, 66, -10, 52, 11, 88, -10,
        70, 11, 111, -10, 88, 12, 111, 13,  92,  25, 111, 36, 88, 44, 112, 60, 89, 60}},
      {"closed: mitred at the start, the last pair repeats the first",
       {OBJ_STIEL, {{0, 0}, {60, 0}, {60, 60}, {0, 0}}},
       {0,  0,  27, -11, -27, 11,  20, -5,  -2, 11,  37, -10, 22,  11,  38, -5,  46, 11,  48, -10, 71,
        12, 52, -9,  71,  -12, 48, -21, 71, -37, 52, -28, 71,  -62, 49,  -32, 72, -87, 50, -39, 55, -70,
        41, -25, 39, -54, 38,  -27, 22, -38, 34, -18, 6,  -21, 25,  -15, -10, -5, 27, -11, -27, 11}},
      {"curved along the rail splines", {OBJ_STIEL, {{0, 0}, {50, -30}, {100, 0}}, 1},
       {0, 0, 5, -9, -5, 9, 20, 3, 13, 25, 35, 12, 31, 37, 50, 16, 58, 41, 62, 17, 76, 32, 79, 2, 95, 18, 94, -9, 105, 9}},
      // Metric: density 254 is a 0.254 mm spacing, width 20 is 2 mm (half-width 11.34).
      {"metric, the same column", {OBJ_STIEL, {{0, 0}, {100, 0}}, 0, 254, 20, 0, true},
       {0, 0, 0, -11, 0, 11, 25, -10, 25, 11, 50, -10, 50, 11, 75, -10, 75, 11, 100, -10, 100, 12}},
      {"repeated centre points are one point", {OBJ_STIEL, {{0, 0}, {0, 0}, {100, 0}, {100, 0}}},
       {0, 0, 0, -11, 0, 11, 25, -10, 25, 11, 50, -10, 50, 11, 75, -10, 75, 11, 100, -10, 100, 12}},
  };
  for (const GeneratedCase& c : cases) {
    Regenerate(c.column);
    EXPECT_EQ(Generated(), c.generated) << c.name;
  }
}

TEST_F(ColumnTest, StielOfDensityFiftyTwo) {
  // Spacing 254 / 52 = 4.88: trunc(100 / 4.88 + 1) = 21 steps, then the two rail end points.
  Regenerate({OBJ_STIEL, {{0, 0}, {100, 0}}, 0, 52});
  ASSERT_EQ(gGenPointCount, 44);
  EXPECT_EQ(gGenPointX[0], 0);
  EXPECT_EQ(gGenPointX[3], 4);
  EXPECT_EQ(gGenPointX[41], 95);
  Flat generated = Generated();
  EXPECT_EQ(Flat(generated.end() - 4, generated.end()), (Flat{100, -10, 100, 12}));
}

TEST_F(ColumnTest, StielsWithoutASegmentSewNothing) {
  for (const Points& points : {Points{{5, 5}, {5, 5}}, Points{{5, 5}, {5, 5}, {5, 5}}}) {
    for (int curved : {0, 1}) {
      Regenerate({OBJ_STIEL, points, curved});
      EXPECT_EQ(gGenPointCount, 0);
      EXPECT_EQ(gStitchCount, 3u);  // the origin and the start jump only
    }
  }
  // A centre line that turns straight back has no mitre to take: the pair stays square.
  Regenerate({OBJ_STIEL, {{0, 0}, {50, 0}, {20, 0}}});
  EXPECT_EQ(Generated(), (Flat{0, 0, 0, -11, 0, 11, 25, -10, 25, 11, 50, -10, 50, 12, 35, 0, 35, 0, 20, 11, 20, -11}));
}

// Densities and widths are read by the design's own unit mark, never by the display unit;
// a density of 0 or less takes the default of the design's unit system.
TEST_F(ColumnTest, MeasuresFollowTheDesignsUnitMark) {
  struct Equivalent {
    const char* name;
    ColumnSpec column, same;
  };
  const Points centre = {{0, 0}, {40, 10}, {90, 0}};
  const Points pairs = {{0, 0}, {0, 40}, {100, 0}, {25, 40}};
  const Equivalent cases[] = {
      {"inch stiel density 0 is 52", {OBJ_STIEL, centre, 0, 0}, {OBJ_STIEL, centre, 0, 52}},
      {"metric stiel density 0 is 48", {OBJ_STIEL, centre, 0, -3, 20, 0, true}, {OBJ_STIEL, centre, 0, 48, 20, 0, true}},
      {"inch radial density 0 is 72", {OBJ_RADIAL, pairs, 0, 0}, {OBJ_RADIAL, pairs, 0, 72}},
      {"metric radial density 0 is 35", {OBJ_RADIAL, pairs, 1, 0, 0, 0, true}, {OBJ_RADIAL, pairs, 1, 35, 0, 0, true}},
  };
  for (const Equivalent& c : cases) {
    Regenerate(c.same);
    Flat expected = Generated();
    Regenerate(c.column);
    EXPECT_EQ(Generated(), expected) << c.name;
  }
  for (const ColumnSpec& column : {ColumnSpec{OBJ_STIEL, centre, 1, 48, 20, 0, true}, ColumnSpec{OBJ_RADIAL, pairs, 1, 35, 0, 0, true}}) {
    Regenerate(column);
    Flat metric = Generated();
    gUnits = UNITS_INCH;
    SeedRandom(1);  // the curved radial's short stitches draw from the generator unseeded
    RegenerateStitchList();
    EXPECT_EQ(Generated(), metric) << column.type;
  }
  EXPECT_FLOAT_EQ(ColumnHalfWidth(Regenerate({OBJ_STIEL, centre, 0, 48, 20, 0, true})), 20 * 100 / 25.4f * 0.144f);
}

struct StitchCase {
  const char* name;
  ColumnSpec column;
  Flat stitches;  // the list after the start jump (y down)
};

TEST_F(ColumnTest, EmittersCutLongStitches) {
  const StitchCase cases[] = {
      // Rails 150 apart: a crossing of 150 is sewn as 0, 120 and 30.
      {"column: 0, 120, rest", {OBJ_STIEL, {{0, 0}, {10, 0}}, 0, 1, 521},
       {0, 75, 0, 75, 0, -45, 0, -75, 0, -75, 8, 44, 10, 74, 10, 74, 10, -46, 10, -76}},
      // 100 as 40, 40, 20; the next long stitch starts with 14 + 20 = 34, then 28 + 26.5 - 40.
      {"radial: staggered 40-unit pieces", {OBJ_RADIAL, {{0, 0}, {0, 100}, {10, 0}, {10, 100}}, 0, 1},
       {0, 40, 0, 80, 0, 100, 3, 66, 7, 26, 10, 0, 10, 14, 10, 54, 10, 94, 10, 100}},
  };
  for (const StitchCase& c : cases) {
    Regenerate(c.column);
    EXPECT_EQ(StitchesAfterStartJump(), c.stitches) << c.name;
  }
}

// Rail B 100 units against rail A 25 at density 20 (spacing 12.7): trunc(100 / 12.7) = 7
// steps, R = 7 / (25 / 12.7) = 3.56 above 3, so rail A is pulled and the record is marked.
TEST_F(ColumnTest, RadialZigzags) {
  const Points bend = {{0, 0}, {0, 40}, {100, 0}, {25, 40}};
  struct RadialCase {
    const char* name;
    ColumnSpec column;
    Flat generated;
    uint16_t flags;  // of the record afterwards
    int density;
  };
  const RadialCase cases[] = {
      {"short stitches on the inner rail", {OBJ_RADIAL, bend, 0, 20},
       {0, 0, 0, -40, 14, 0, 5, -31, 28, 0, 8, -37, 42, 0, 10, -40, 57, 0, 27, -27, 71, 0, 20, -37, 85, 0, 21, -40, 100,
        0, 25, -40},
       OBJF_RADIAL_MARK, 20},
      {"the first row skipped", {OBJ_RADIAL, bend, 0, 20, 0, OBJF_SKIP_FIRST_ROW},
       {14, 0, 3, -40, 28, 0, 11, -31, 42, 0, 11, -37, 56, 0, 14, -40, 71, 0, 33, -27, 85, 0, 24, -37, 100, 0, 25, -40},
       OBJF_RADIAL_MARK | OBJF_SKIP_FIRST_ROW, 20},
      {"equal rails: no short stitches, no mark", {OBJ_RADIAL, {{0, 0}, {0, 40}, {100, 0}, {100, 40}}},
       {0, 0, 0, -40, 33, 0, 33, -40, 66, 0, 66, -40, 100, 0, 100, -40}, 0, 10},
      {"without the end pair", {OBJ_RADIAL, {{0, 0}, {0, 40}, {100, 0}, {100, 40}}, 0, 10, 0, OBJF_NO_END_PAIR},
       {0, 0, 0, -40, 33, 0, 33, -40, 66, 0, 66, -40}, OBJF_NO_END_PAIR, 10},
      // Feather percentages 40 and 160 from the radial's own words 38 and 40.
      {"feathered", {OBJ_RADIAL, {{0, 0}, {0, 40}, {100, 0}, {100, 40}}, 0, 10, 0, OBJF_FEATHER_BOTH},
       {0, 0, 0, -16, 24, -3, 38, -62, 57, -17, 67, -43, 103, 4, 101, -23}, OBJF_FEATHER_BOTH, 10},
      {"metric: 0.127 mm is 20 lines per inch", {OBJ_RADIAL, bend, 0, 127, 0, 0, true},
       {0, 0, 0, -40, 14, 0, 5, -31, 28, 0, 8, -37, 42, 0, 10, -40, 57, 0, 27, -27, 71, 0, 20, -37, 85, 0, 21, -40, 100,
        0, 25, -40},
       OBJF_RADIAL_MARK, 127},
  };
  for (const RadialCase& c : cases) {
    uint32_t rec = Regenerate(c.column);
    EXPECT_EQ(Generated(), c.generated) << c.name;
    EXPECT_EQ(RecFlags(gDesign, rec), c.flags) << c.name;
    EXPECT_EQ(RecWord(gDesign, rec, REC_DENSITY), c.density) << c.name;
  }
}

TEST_F(ColumnTest, EmittersSewTheGeneratedPointsWhereTheyAre) {
  // A radial that skips its first row generates its first point one step in; the stitches reach
  // the generated points themselves, so the column ends on its last rail point.
  Regenerate({OBJ_RADIAL, {{0, 0}, {0, 40}, {100, 0}, {25, 40}}, 0, 20, 0, OBJF_SKIP_FIRST_ROW});
  Flat list = StitchesAfterStartJump();
  EXPECT_EQ(Flat(list.end() - 2, list.end()), (Flat{25, 40}));
  EXPECT_EQ(Flat(list.begin(), list.begin() + 2), (Flat{3, 38}));  // the first piece from the object's first point
}

TEST_F(ColumnTest, CurvedRadialOfDensitySixtyIsStoredAsSeventyTwo) {
  const Points curve = {{0, 0}, {3, 41}, {57, 19}, {61, 58}, {123, 3}, {118, 44}};
  uint32_t rec = Regenerate({OBJ_RADIAL, curve, 1, 60});
  EXPECT_EQ(RecWord(gDesign, rec, REC_DENSITY), 72);
  Flat sixty = Generated();
  Regenerate({OBJ_RADIAL, curve, 1, 72});
  EXPECT_EQ(Generated(), sixty);
  // Spacing 254 / 72 = 3.53 along the longer rail; the zigzag ends on the last pair.
  ASSERT_EQ(gGenPointCount, 73);
  EXPECT_EQ(Flat(sixty.end() - 4, sixty.end()), (Flat{123, -3, 118, -44}));
  // A straight radial keeps density 60.
  EXPECT_EQ(RecWord(gDesign, Regenerate({OBJ_RADIAL, curve, 0, 60}), REC_DENSITY), 60);
}

TEST_F(ColumnTest, RadialsWithoutASegmentSewNothing) {
  for (int curved : {0, 1}) {
    Regenerate({OBJ_RADIAL, {{0, 0}, {0, 40}, {50, 0}}, curved});
    EXPECT_EQ(gStitchCount, 3u);
  }
}

TEST_F(ColumnTest, CapacityStopsCleanly) {
  // 30,000 units at 32,767 lines per inch would need millions of generated points.
  for (uint16_t type : {OBJ_STIEL, OBJ_RADIAL}) {
    for (int curved : {0, 1}) {
      ResetCoreState();
      CommitStartJump();
      Points points = type == OBJ_STIEL ? Points{{0, 0}, {30000, 0}} : Points{{0, 0}, {0, 30}, {30000, 0}, {30000, 30}};
      uint32_t rec = CommitRecord(type, points, {{REC_CURVED, curved}, {REC_DENSITY, 32767}, {REC_FLAGS, OBJF_FEATHER_BOTH}});
      AddObject(OBJ_WALK, {{0, 0}, {100, 0}});
      EXPECT_EQ(RegenerateStitchList(), GEN_POINTS_FULL) << type << curved;
      EXPECT_EQ(gGenPointCount, GEN_POINT_CAPACITY - 1) << type << curved;
      EXPECT_EQ(gStitchCount, 3u) << type << curved;  // nothing sewn after the start jump
      EXPECT_EQ(RecFlags(gDesign, rec), OBJF_FEATHER_BOTH) << type << curved;  // not marked
    }
  }
}

}  // namespace
