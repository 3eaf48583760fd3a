// Complex-fill geometry: rows of convex and concave outlines and of outlines with holes checked
// against the area they fill, travel runs between pieces, spacing, gradient, angle, the
// cross-stitch grid, default densities, and the fixed tables' limits.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "design/complex_fill.h"
#include "design/regenerate.h"
#include "design/stitch_params.h"
#include "tests/support/fill_check.h"
#include "tests/support/stitch_fixture.h"

namespace {

struct ComplexFillCase {
  FillPolygon outline;  // y down, as stored; closed
  std::vector<FillPolygon> holes = {};
  int density = 144;
  int angle = 0;
  int pattern = 10;
  int columnWidth = 1;
  int gradientStart = 100;
  int gradientStep = 5;
  bool metric = false;
};

class ComplexFillTest : public CoreTest {
 protected:
  // Commits the start jump, the complex fill and its holes, and generates its rows.
  static uint32_t Generate(const ComplexFillCase& c, float offset = 0.0f) {
    ResetCoreState();
    CommitStartJump();
    if (c.metric) MarkDesignMetric();
    gFillOffset = offset;
    uint32_t rec = CommitRecord(OBJ_COMPLEX_FILL, c.outline,
                                {{REC_DENSITY, c.density}, {REC_FILL_ANGLE, c.angle}, {REC_PATTERN, c.pattern},
                                 {REC_COLUMN_WIDTH, c.columnWidth}, {REC_PARAM38, c.gradientStart},
                                 {REC_PARAM40, c.gradientStep}});
    EXPECT_NE(rec, LIST_END);
    int number = RecNumber(gDesign, rec);
    for (const FillPolygon& hole : c.holes) EXPECT_NE(CommitRecord(OBJ_HOLE, hole, {}), LIST_END);
    gSelectionFirst = static_cast<int16_t>(number);
    GenerateComplexFill();
    return rec;
  }
  static double Spacing(int density) { return 254.0f / static_cast<float>(density); }
  // Generates and checks that the rows fill the area and nothing else.
  static FillRows Check(const char* name, const ComplexFillCase& c) {
    Generate(c, 8.0f);
    FillRows rows = ReadGeneratedRows();
    EXPECT_EQ(gGenerationStatus, GEN_OK) << name;
    EXPECT_TRUE(rows.wellFormed) << name;
    double s = Spacing(c.density);
    for (const std::string& problem :
         CheckFillRows(rows, c.outline, c.holes, c.angle, s, 8.0, std::trunc(s) + 1.5))
      ADD_FAILURE() << name << ": " << problem;
    return rows;
  }
};

const FillPolygon kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
// Open towards the start of the scan (the right): its arms are two pieces.
const FillPolygon kOpenRight = {{0, 0}, {200, 0}, {200, 40}, {60, 40}, {60, 80}, {200, 80}, {200, 120}, {0, 120}, {0, 0}};
// Open away from it: the scan splits at the bottom of the notch.
const FillPolygon kOpenLeft = {{0, 0}, {200, 0}, {200, 120}, {0, 120}, {0, 80}, {140, 80}, {140, 40}, {0, 40}, {0, 0}};
const FillPolygon kComb = {{0, 0},    {200, 0},  {200, 30},  {60, 30}, {60, 50},  {200, 50},  {200, 80},
                           {60, 80},  {60, 100}, {200, 100}, {200, 130}, {0, 130}, {0, 0}};
const FillPolygon kStar = {{130, 10}, {150, 70}, {250, 70}, {170, 110}, {200, 130}, {130, 100},
                           {60, 130}, {90, 110}, {10, 70},  {110, 70},  {130, 10}};
const FillPolygon kRectangle = {{0, 0}, {200, 0}, {200, 120}, {0, 120}, {0, 0}};
const FillPolygon kSquareHole = {{60, 40}, {140, 40}, {140, 80}, {60, 80}, {60, 40}};

TEST_F(ComplexFillTest, ConvexOutlineIsOnePieceOfLengthenedRows) {
  Generate({kSquare}, 8.0f);
  // Spacing 254 / 144 = 1.76: rows at x = 100, 98.2, ... while inside the 100 units, 57 rows.
  ASSERT_EQ(gGenPointCount, 114);
  FillRows rows = ReadGeneratedRows();
  EXPECT_TRUE(rows.runs.empty());
  for (size_t k = 0; k < rows.rows.size(); ++k) {
    const FillRow& r = rows.rows[k];
    EXPECT_EQ(r.x0, std::trunc(100 - k * Spacing(144))) << k;
    EXPECT_EQ(r.x1, r.x0) << k;
    EXPECT_EQ(r.y0, -108) << k;  // the lower end first, 8 units past the outline
    EXPECT_EQ(r.y1, 8) << k;
  }
}

TEST_F(ComplexFillTest, RowsFillTheAreaAndLeaveHolesOut) {
  struct Case {
    const char* name;
    ComplexFillCase fill;
    size_t runs;  // travel runs between pieces
  };
  const Case cases[] = {
      {"open towards the scan: two pieces", {kOpenRight}, 1},
      {"open away from it: a split", {kOpenLeft}, 2},
      {"three teeth", {kComb}, 3},
      {"three teeth scanned from the other side", {kComb, {}, 144, 180}, 4},
      {"teeth along the rows", {kComb, {}, 144, 90}, 0},
      {"star", {kStar}, 3},
      {"star at 37 degrees", {kStar, {}, 144, 37}, 4},
      {"a hole", {kRectangle, {kSquareHole}}, 2},
      {"a hole at 90 degrees", {kRectangle, {kSquareHole}, 144, 90}, 2},
      {"two holes at 45 degrees, density 100",
       {{{0, 0}, {260, 0}, {260, 130}, {0, 130}, {0, 0}},
        {{{30, 30}, {90, 30}, {90, 90}, {30, 90}, {30, 30}}, {{150, 40}, {220, 40}, {190, 100}, {150, 40}}},
        100, 45},
       4},
  };
  for (const Case& c : cases) {
    FillRows rows = Check(c.name, c.fill);
    EXPECT_EQ(rows.runs.size(), c.runs) << c.name;
    for (const auto& run : rows.runs) EXPECT_GE(run.size(), 2u) << c.name;  // from the last row end on
  }
}

// Star-shaped outlines of random radii with small holes around the middle, at random angles
// and densities: every one is filled without a row outside the area.
TEST_F(ComplexFillTest, RandomOutlinesAreFilledExactly) {
  std::mt19937 rng(20240611);
  auto starPolygon = [&](double cx, double cy, double rmin, double rmax, int n) {
    std::uniform_real_distribution<double> radius(rmin, rmax);
    FillPolygon p;
    for (int i = 0; i < n; ++i) {
      double a = 2 * M_PI * i / n, r = radius(rng);
      p.push_back({static_cast<int>(cx + r * std::cos(a)), static_cast<int>(cy + r * std::sin(a))});
    }
    p.push_back(p[0]);
    return p;
  };
  const int densities[] = {144, 100, 200, 254};
  for (int k = 0; k < 40; ++k) {
    ComplexFillCase c;
    c.outline = starPolygon(300, 300, 60, 250, 5 + static_cast<int>(rng() % 30));
    for (int h = 0, holes = static_cast<int>(rng() % 3); h < holes; ++h)
      c.holes.push_back(starPolygon(300 + 35 * std::cos(2 * M_PI * h / 3 + 0.3), 300 + 35 * std::sin(2 * M_PI * h / 3 + 0.3),
                                    8, 22, 3 + static_cast<int>(rng() % 6)));
    c.density = densities[rng() % 4];
    c.angle = static_cast<int>(rng() % 360);
    Check(("random outline " + std::to_string(k)).c_str(), c);
  }
}

TEST_F(ComplexFillTest, FillAngleTurnsTheRows) {
  Generate({kRectangle, {}, 144, 90});
  FillRows rows = ReadGeneratedRows();
  ASSERT_FALSE(rows.rows.empty());
  for (const FillRow& r : rows.rows) EXPECT_EQ(r.y0, r.y1);  // along the design's x axis
  Generate({kRectangle, {}, 144, 0});
  for (const FillRow& r : ReadGeneratedRows().rows) EXPECT_EQ(r.x0, r.x1);
}

// Positions across the rows of successive rows (x for angle 0).
static std::vector<double> RowPositions() {
  std::vector<double> x;
  for (const FillRow& r : ReadGeneratedRows().rows) x.push_back(r.x0);
  return x;
}

TEST_F(ComplexFillTest, GradientWidensTheSpacingOverTheSecondHalf) {
  const FillPolygon wide = {{0, 0}, {1000, 0}, {1000, 50}, {0, 50}, {0, 0}};
  Generate({wide, {}, 25, 0, 10, 1, 100, 5});  // spacing 10.16, no growth from 100 %
  std::vector<double> even = RowPositions();
  ASSERT_EQ(even.size(), 99u);
  for (size_t k = 1; k < even.size(); ++k) EXPECT_NEAR(even[k - 1] - even[k], 10.16, 1.0) << k;

  Generate({wide, {}, 25, 0, 10, 1, 50, 5});
  std::vector<double> graded = RowPositions();
  // The first half as before; then each step 5 % longer than the one before.
  double step = Spacing(25);
  size_t k = 1;
  for (double progress = step; progress / 1000 <= 0.5; progress += step, ++k)
    EXPECT_NEAR(graded[k - 1] - graded[k], step, 1.0) << k;
  for (; k + 1 < graded.size(); ++k) {
    step *= 1.05;
    EXPECT_NEAR(graded[k - 1] - graded[k], step, 1.0) << k;
  }
  EXPECT_LT(graded.size(), even.size());
}

TEST_F(ComplexFillTest, CrossStitchRowsLieOnAnIntegralGrid) {
  // Density 15: 254 / 15 = 16.93 rounded to 17; the outline's corners move onto that grid.
  Generate({{{3, 0}, {110, 5}, {95, 90}, {10, 70}, {3, 0}}, {}, 15, 0, PAT_CROSS_STITCH});
  std::vector<double> x = RowPositions();
  ASSERT_GE(x.size(), 5u);
  for (size_t k = 1; k < x.size(); ++k) EXPECT_EQ(std::fmod(x[0] - x[k], 17.0), 0.0) << k;
}

TEST_F(ComplexFillTest, RecordsWithoutAWidthTakeTheDefaultDensity) {
  struct Case {
    const char* name;
    bool metric;
    int density;  // stored afterwards
    double spacing;
  };
  const Case cases[] = {{"inch: 144 lines per inch", false, 144, 254.0 / 144}, {"metric: 0.17 mm", true, 17, 254.0 / 149}};
  for (const Case& c : cases) {
    uint32_t rec = Generate({kSquare, {}, 40, 0, 10, 0, 100, 5, c.metric});
    EXPECT_EQ(RecWord(gDesign, rec, REC_DENSITY), c.density) << c.name;
    EXPECT_EQ(gDesignModified, 1.0f) << c.name;
    std::vector<double> x = RowPositions();
    ASSERT_GE(x.size(), 3u) << c.name;
    EXPECT_EQ(x[2], std::trunc(100 - 2 * static_cast<float>(c.spacing))) << c.name;
  }
  // A record that keeps its density is not marked modified by generating it.
  Generate({kSquare});
  EXPECT_EQ(gDesignModified, 0.0f);
  // Densities that are no spacing take the default without storing it.
  for (int density : {0, -5}) {
    uint32_t rec = Generate({kSquare, {}, density});
    EXPECT_EQ(RecWord(gDesign, rec, REC_DENSITY), density);
    EXPECT_EQ(ReadGeneratedRows().rows.size(), 57u) << density;
  }
  Generate({kSquare, {}, 3000, 0, 10, 1, 100, 5, true});  // more than an inch apart: one inch
  EXPECT_EQ(ReadGeneratedRows().rows.size(), 1u);
}

TEST_F(ComplexFillTest, OutlinesWithoutAnInsideGiveNoRows) {
  for (const FillPolygon& outline :
       {FillPolygon{{5, 5}, {5, 5}, {5, 5}}, FillPolygon{{0, 0}, {50, 0}, {0, 0}}, FillPolygon{{0, 0}, {50, 50}, {100, 100}, {0, 0}}}) {
    Generate({outline});
    EXPECT_EQ(gGenerationStatus, GEN_OK);
    EXPECT_EQ(gGenPointCount, 0);
  }
}

TEST_F(ComplexFillTest, FixedTablesStopCleanly) {
  // 26 holes: one more than the table holds.
  ComplexFillCase many = {{{0, 0}, {2700, 0}, {2700, 100}, {0, 100}, {0, 0}}};
  for (int k = 0; k < COMPLEX_FILL_MAX_HOLES + 1; ++k)
    many.holes.push_back({{100 * k + 20, 20}, {100 * k + 60, 20}, {100 * k + 60, 60}, {100 * k + 20, 60}, {100 * k + 20, 20}});
  Generate(many);
  EXPECT_EQ(gGenerationStatus, GEN_POINTS_FULL);
  many.holes.pop_back();
  Check("25 holes", many);

  // A comb of 40 teeth scanned from its back: every tooth waits on the stack of 32 pieces.
  FillPolygon comb = {{0, 0}, {100, 0}};
  for (int k = 0; k < 40; ++k) comb.insert(comb.end(), {{100, 20 * k + 10}, {10, 20 * k + 10}, {10, 20 * k + 20}, {100, 20 * k + 20}});
  comb.insert(comb.end(), {{100, 810}, {0, 810}, {0, 0}});
  Generate({comb, {}, 144, 180});
  EXPECT_EQ(gGenerationStatus, GEN_POINTS_FULL);

  // More rows than the generated arrays hold.
  Generate({{{0, 0}, {30000, 0}, {30000, 100}, {0, 100}, {0, 0}}, {}, 5000});
  EXPECT_EQ(gGenerationStatus, GEN_POINTS_FULL);
  EXPECT_LE(gGenPointCount, GEN_POINT_CAPACITY);
}

// Rows that computation carries beyond the design's range (outlines at its edges, a row
// lengthening as large as a design file's word allows, a slanted angle) end at its edge:
// every row end stays inside the range and on its own side of the row.
TEST_F(ComplexFillTest, RowsComputedBeyondTheDesignRangeEndAtItsEdge) {
  struct Case {
    const char* name;
    FillPolygon outline;
    int angle;
    float offset;
  } cases[] = {
      {"square at the edges", {{-32000, -32000}, {29000, -32000}, {29000, 32000}, {-32000, 32000}, {-32000, -32000}}, 0,
       32767.0f},
      {"slanted sliver", {{-32768, 32767}, {-32760, -32768}, {29999, -32768}, {29990, 32767}, {-32768, 32767}}, 37,
       -32768.0f},
      {"diamond at 45", {{0, -32000}, {29000, 0}, {0, 32000}, {-32000, 0}, {0, -32000}}, 45, 20000.0f},
  };
  for (const Case& c : cases) {
    ComplexFillCase fill{c.outline};
    fill.density = 20;
    fill.angle = c.angle;
    Generate(fill, c.offset);
    FillRows rows = ReadGeneratedRows();
    EXPECT_GT(rows.rows.size(), 0u) << c.name;
    for (int32_t i = 0; i < gGenPointCount; ++i) {
      int x = gGenPointX[i], y = gGenPointY[i];
      if (x >= MARK_FIRST) continue;
      ASSERT_TRUE(IsDesignCoordinate(x, y)) << c.name << " point " << i;
    }
    if (c.angle == 0) {  // vertical rows: the low end below the high end
      for (const FillRow& r : rows.rows) EXPECT_LE(r.y0, r.y1) << c.name;
    }
  }
}

}  // namespace
