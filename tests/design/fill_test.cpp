// Fills: rows of the plain fill, the pattern functions, the patterned and cross-stitch
// emitters as exact stitch lists, the border travel, units and the letter-width correction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "design/cross_stitch.h"
#include "design/fill_patterns.h"
#include "design/fill_rows.h"
#include "design/regenerate.h"
#include "lettering/lettering_globals.h"
#include "tests/support/fill_check.h"
#include "tests/support/stitch_fixture.h"

namespace {

using Flat = std::vector<int>;

struct FillSpec {
  FillPolygon outline;  // y down, closed
  int density = 20;
  int angle = 0;
  int pattern = 10;
  uint16_t type = OBJ_FILL;
  bool metric = false;
};

class FillTest : public CoreTest {
 protected:
  // Appends the fill to the list in gDesign (the start jump first when the list is empty).
  static uint32_t AddFill(const FillSpec& f) {
    if (ListIsEmpty(gDesign, gDesignSize)) CommitStartJump();
    if (f.metric) MarkDesignMetric();
    uint32_t rec = CommitRecord(f.type, f.outline, {{REC_DENSITY, f.density}, {REC_FILL_ANGLE, f.angle}, {REC_PATTERN, f.pattern}});
    EXPECT_NE(rec, LIST_END);
    gSelectionFirst = RecNumber(gDesign, rec);
    return rec;
  }
  static Flat Sew(const FillSpec& f) {
    ResetCoreState();
    AddFill(f);
    EXPECT_EQ(RegenerateStitchList(), GEN_OK);
    return StitchesAfterStartJump();
  }
};

const FillPolygon kSquare40 = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {0, 0}};

TEST_F(FillTest, PatternFunctions) {
  struct Case {
    int pattern, row, phase;
    float length, offset;
  };
  const Case cases[] = {
      {PAT_TIGHT, 1, 0, 19.2f, 12.8f},        // 150 / 500 * 64; 50 / 500 * 64 * 2
      {PAT_DIAGONAL, 7, 1, 16.0f, 2.56f},
      {PAT_VERTICAL, 3, 0, 16.0f, 0.0f},
      {PAT_SQUARE, 27, 0, 7.936f, 48.0f},     // |sin| * 46.5 rounded up to 12, 24, 36, 48
      {PAT_SQUARE, 0, 0, 7.936f, 12.0f},
      {PAT_TAFFETA, 48, 0, 16.0f, -93.75f},   // signed
      {PAT_HERRINGBONE, 10, 0, 16.0f, 64.0f},
      {PAT_HERRINGBONE, 30, 0, 16.0f, 38.4f},  // folded at 18: 36 - 30
      {PAT_SPADES, 16, 0, -5.5f, 25.0f},     // w = |1 + 0.5| * 25: phase 0 L - w
      {PAT_SPADES, 16, 1, 37.5f, 25.0f},
      {PAT_OVAL, 25, 1, 7.0f, 25.0f},        // w = |1| * 25: phase 1 L - w
      {PAT_OVAL, 25, 0, 25.0f, 25.0f},
      {PAT_ARROWHEADS, 16, 0, 37.5f, 25.0f},
      {PAT_HEARTS, 32, 1, 12.5f, 0.0f},      // cosine: |-1 + 0.5| * 25
      {PAT_MOONS, 9, 0, 16.0f, 6.25f},
      {PAT_CRESENTS, 27, 0, 16.0f, 93.75f},
      {PAT_SWIRLS, 9, 0, 16.0f, 31.25f},
  };
  for (const Case& c : cases) {
    FillPatternParams p = {};
    GetFillPatternParams(&p, static_cast<uint16_t>(c.pattern));
    EXPECT_NEAR(ComputePatternStitchLength(c.pattern + 2, c.row, p, c.phase), c.length, 0.01) << c.pattern << " " << c.row;
    EXPECT_NEAR(ComputePatternRowOffset(c.pattern + 2, c.row, p), c.offset, 0.01) << c.pattern << " " << c.row;
  }
}

TEST_F(FillTest, RowsOfAConvexOutline) {
  // A 100-unit square at density 144: 57 rows 1.76 apart, each 16 units longer than the square.
  ResetCoreState();
  AddFill({{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}}, 144});
  GenerateFill();
  EXPECT_EQ(gFillOffset, 8.0f);
  ASSERT_EQ(gGenPointCount, 114);
  for (int k = 0; k < 57; ++k) {
    EXPECT_EQ(gGenPointX[2 * k], static_cast<int>(100 - k * (254.0f / 144))) << k;
    EXPECT_EQ(gGenPointY[2 * k], -108) << k;
    EXPECT_EQ(gGenPointY[2 * k + 1], 8) << k;
  }
  // A pointed vertex starts with a row of twice the lengthening; 90 degrees turns the rows.
  ResetCoreState();
  AddFill({{{0, 0}, {100, 50}, {0, 100}, {0, 0}}, 20});
  GenerateFill();
  EXPECT_EQ(Flat(gGenPointX, gGenPointX + 4), (Flat{100, 100, 87, 87}));
  EXPECT_EQ(Flat(gGenPointY, gGenPointY + 4), (Flat{-58, -42, -64, -35}));
  ResetCoreState();
  AddFill({kSquare40, 20, 90});
  GenerateFill();
  EXPECT_EQ(Flat(gGenPointY, gGenPointY + gGenPointCount), (Flat{0, 0, -12, -12, -25, -25, -38, -38}));
}

TEST_F(FillTest, ConcaveOutlinesAreScannedInPieces) {
  const FillPolygon u = {{0, 0}, {200, 0}, {200, 40}, {60, 40}, {60, 80}, {200, 80}, {200, 120}, {0, 120}, {0, 0}};
  for (int angle : {0, 180, 30}) {
    ResetCoreState();
    AddFill({u, 144, angle});
    GenerateFill();
    FillRows rows = ReadGeneratedRows();
    EXPECT_FALSE(rows.runs.empty()) << angle;
    for (const std::string& problem : CheckFillRows(rows, u, {}, angle, 254.0 / 144, 8.0, 2.5))
      ADD_FAILURE() << angle << ": " << problem;
  }
}

TEST_F(FillTest, LetterWidthTurnsSlantedFills) {
  ResetCoreState();
  uint32_t rec = AddFill({kSquare40});
  struct Case {
    int degrees, width;
    double radians;
  };
  const double k = 0.01745329277777778, pi = 3.14159265358979323846;
  const Case cases[] = {
      {90, 80, 90 * k}, {45, 100, 45 * k}, {45, 80, std::atan(0.8 * std::tan(45 * k))},
      {225, 80, std::atan(0.8 * std::tan(225 * k - pi)) + pi}, {0, 50, 0.0},
  };
  for (const Case& c : cases) {
    gLetterWidth = static_cast<uint16_t>(c.width);
    SetRecWord(gDesign, rec, REC_FILL_ANGLE, c.degrees);
    EXPECT_NEAR(FillRowAngle(rec), c.radians, 1e-9) << c.degrees << " " << c.width;
  }
}

// Density 20 spaces the rows 12.7 apart; pattern 10 steps 38.4 along them.
TEST_F(FillTest, PatternedFillsSewExactLists) {
  struct Case {
    const char* name;
    FillSpec fill;
    Flat stitches;
  };
  const Case cases[] = {
      // Border travel to the first row in quarter steps, rows up and down, penetrations offset
      // from row to row, and back along the border to the first point.
      {"square, pattern 10", {kSquare40},
       {9, 0, 19, 0, 28, 0, 38, 0, 39, 0, 39, 9, 39, 19, 39, 28, 39, 38, 39, 39, 40, 48, 40, 48, 40, 9, 40, -8,
        27, 21, 27, 48, 14, 33, 14, -4, 14, -8, 1, 8, 1, 47, 1, 48, 0, 39, 0, 29, 0, 19, 0, 10, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Sew(c.fill), c.stitches) << c.name;
}

TEST_F(FillTest, PatternsOutsideTheTableSewAsPatternTen) {
  Flat ten = Sew({kSquare40, 20, 0, PAT_TIGHT});
  for (int pattern : {0, 25}) EXPECT_EQ(Sew({kSquare40, 20, 0, pattern}), ten) << pattern;
  ResetCoreState();
  AddFill({kSquare40, 20, 0, PAT_DIAGONAL});
  SetRecWord(gDesign, gLastObjectOffset, REC_PARAM32, 0);
  RegenerateStitchList();
  EXPECT_EQ(StitchesAfterStartJump(), ten);
  EXPECT_NE(Sew({kSquare40, 20, 0, PAT_DIAGONAL}), ten);
}

// Penetrations of each row, by row: the stitch entries on the row's line (angle 0: its x).
static std::map<int, std::vector<int>> PenetrationsByRow() {
  std::map<int, std::vector<int>> rows;
  for (uint32_t i = 3; i < gStitchCount; ++i) rows[gStitchList[i].x].push_back(gStitchList[i].y);
  return rows;
}

TEST_F(FillTest, DiagonalPatternMovesItsPenetrationsFromRowToRow) {
  // Rows 400 long: pattern 1 steps 32 along them and moves by 2.56 from one row to the next.
  Sew({{{0, 0}, {130, 0}, {130, 400}, {0, 400}, {0, 0}}, 20, 0, PAT_DIAGONAL});
  std::map<int, std::vector<int>> rows = PenetrationsByRow();
  std::vector<double> phases;
  for (int k = 1; k < 10; ++k) {  // the inner rows, away from the border travel
    const std::vector<int>& ys = rows[static_cast<int>(130 - k * (254.0f / 20))];
    ASSERT_GE(ys.size(), 10u) << k;
    // Every penetration of a row has the same phase along it; the first inner one stands for all.
    for (size_t j = 3; j + 2 < ys.size(); ++j) {
      double d = std::fabs(std::fmod(ys[j] - ys[2] + 32000.0, 32.0));
      EXPECT_LE(std::fmin(d, 32 - d), 1.0) << k << " " << j;
    }
    phases.push_back(std::fmod(ys[2] + 32000.0, 32.0));
  }
  ASSERT_GE(phases.size(), 4u);
  for (size_t k = 1; k < phases.size(); ++k) {
    double d = std::fabs(phases[k] - phases[k - 1]);
    EXPECT_NEAR(std::fmin(d, 32 - d), 2.56, 1.5) << k;
  }
}

TEST_F(FillTest, ShortRowsAreSewnInOneOrTwoStitches) {
  // A complex fill of traced pictures lengthens its rows by 4: the row at the triangle's tip is
  // 8 long and sewn as one stitch; 16 long (the plain fill's 8) as 3/4 and the rest.
  for (float offset : {4.0f, 8.0f}) {
    ResetCoreState();
    AddFill({{{0, 0}, {200, 100}, {0, 200}, {0, 0}}, 20, 0, PAT_TIGHT, OBJ_COMPLEX_FILL});
    gFillOffset = offset;
    RegenerateStitchList();
    Flat list = StitchesAfterStartJump();
    size_t row = 0;  // the first row begins where the travel from the fill's first point ends
    while (row < list.size() && list[row] != 200) row += 2;
    ASSERT_LT(row + 6, list.size());
    Flat first(list.begin() + row, list.begin() + row + 6);
    if (offset == 4.0f)
      EXPECT_EQ(Flat(first.begin(), first.begin() + 4), (Flat{200, 104, 200, 96}));
    else
      EXPECT_EQ(first, (Flat{200, 108, 200, 96, 200, 92}));
  }
}

TEST_F(FillTest, WavePatternsAlwaysAdvance) {
  // Spades, Oval, Arrowheads and Hearts make one of their two steps L - w, below zero for some
  // rows: every step is at least 2 units, so every row ends.
  for (int pattern : {PAT_SPADES, PAT_OVAL, PAT_ARROWHEADS, PAT_HEARTS}) {
    Flat list = Sew({{{0, 0}, {80, 0}, {80, 300}, {0, 300}, {0, 0}}, 20, 0, pattern});
    EXPECT_GT(list.size(), 40u) << pattern;
    EXPECT_LT(list.size(), 2000u) << pattern;
  }
}

TEST_F(FillTest, CrossStitchFillsSewCrossesOnTheGrid) {
  // Density 15: a 16-unit grid; the zigzags run one grid step below each row and back.
  Flat list = Sew({{{0, 0}, {64, 0}, {64, 40}, {0, 40}, {0, 0}}, 15, 90, PAT_CROSS_STITCH});
  ASSERT_GT(list.size(), 40u);
  int crosses = 0;
  for (size_t k = 2; k + 1 < list.size(); k += 2) {
    int dx = std::abs(list[k] - list[k - 2]), dy = std::abs(list[k + 1] - list[k - 1]);
    if (dx == 16 && dy == 16) ++crosses;  // a diagonal of one grid cell
  }
  EXPECT_GE(crosses, 20);
  EXPECT_EQ(Flat(list.begin(), list.begin() + 6), (Flat{15, 0, 30, 0, 46, 0}));  // travel by 15
  // The fill's first point is where the border travel ends.
  EXPECT_EQ(Flat(list.end() - 2, list.end()), (Flat{0, 0}));
  // The rows run from their right ends: each later row starts inside the fill, on the grid of
  // the first, so no cross lies right of the first row's lengthened end.
  for (size_t k = 0; k < list.size(); k += 2) EXPECT_LE(list[k], 72) << k;
}

TEST_F(FillTest, FillsTravelBackUnlessAConnectorFollows) {
  for (uint16_t next : {OBJ_JUMP, OBJ_WALK}) {
    ResetCoreState();
    AddFill({kSquare40});
    AddObjectWithLength(next, {{200, 200}, {300, 200}}, 125);
    RegenerateStitchList();
    // The last row ends at (1, 48); then the fill travels back or the next object begins.
    uint32_t end = 3;
    while (end < gStitchCount && !(gStitchList[end].x == 1 && gStitchList[end].y == 48)) ++end;
    ASSERT_LT(end, gStitchCount) << next;
    if (next == OBJ_JUMP) {
      EXPECT_EQ(gStitchList[end + 1].x, MARK_JUMP) << "ends on its last row";
    } else {
      EXPECT_EQ(gStitchList[end + 1].x, 0) << "travels along its left border";
      EXPECT_EQ(gStitchList[end + 1].y, 39);
    }
  }
}

TEST_F(FillTest, RegenerationsAreRepeatable) {
  // The row direction carries from one fill to the next within a regeneration, and every
  // regeneration starts afresh, so the screen and the export sew the same.
  ResetCoreState();
  AddFill({kSquare40});
  AddFill({{{100, 0}, {140, 0}, {140, 40}, {100, 40}, {100, 0}}, 20, 0, PAT_DIAGONAL});
  RegenerateStitchList();
  Flat first = StitchesAfterStartJump();
  RegenerateStitchList();
  EXPECT_EQ(StitchesAfterStartJump(), first);
  // The second fill's first row continues the direction of the first fill's rows.
  Flat alone = Sew({{{100, 0}, {140, 0}, {140, 40}, {100, 40}, {100, 0}}, 20, 0, PAT_DIAGONAL});
  EXPECT_NE(Flat(first.end() - alone.size(), first.end()), alone);
}

TEST_F(FillTest, ComplexFillsTravelInsideTheirArea) {
  // The rows of each piece, the travel runs between pieces along the inset outline: no stitch
  // is longer than a pattern step and a row apart, so none crosses the opening.
  const FillPolygon u = {{0, 0}, {200, 0}, {200, 40}, {60, 40}, {60, 80}, {200, 80}, {200, 120}, {0, 120}, {0, 0}};
  Flat list = Sew({u, 60, 0, PAT_TIGHT, OBJ_COMPLEX_FILL});
  for (size_t k = 2; k + 1 < list.size(); k += 2) {
    ASSERT_LT(list[k], MARK_FIRST);
    EXPECT_LE(std::hypot(list[k] - list[k - 2], list[k + 1] - list[k - 1]), 45.0) << k;
  }
}

TEST_F(FillTest, DensitiesFollowTheDesignsUnitMark) {
  // Metric 18 (0.18 mm) is 2540 / 18 = 141 lines per inch; width 0 takes 144 or 0.17 mm.
  Flat inch = Sew({kSquare40, 141});
  EXPECT_EQ(Sew({kSquare40, 18, 0, PAT_TIGHT, OBJ_FILL, true}), inch);
  gUnits = UNITS_METRIC;
  RegenerateStitchList();
  EXPECT_EQ(StitchesAfterStartJump(), inch);  // the display unit changes nothing
  for (bool metric : {false, true}) {
    ResetCoreState();
    AddFill({kSquare40, 40, 0, PAT_TIGHT, OBJ_FILL, metric});
    SetRecWord(gDesign, gLastObjectOffset, REC_COLUMN_WIDTH, 0);
    RegenerateStitchList();
    EXPECT_EQ(RecWord(gDesign, gLastObjectOffset, REC_DENSITY), metric ? 17 : 144);
  }
  EXPECT_EQ(Sew({kSquare40, 0}), Sew({kSquare40, 144}));
}

TEST_F(FillTest, CapacityStopsCleanly) {
  ResetCoreState();
  AddFill({{{0, 0}, {30000, 0}, {30000, 100}, {0, 100}, {0, 0}}, 5000});
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125);
  EXPECT_EQ(RegenerateStitchList(), GEN_POINTS_FULL);
  EXPECT_EQ(gStitchCount, 3u);  // nothing after the start jump
}

}  // namespace
