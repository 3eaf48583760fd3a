// The stitch-to-object recogniser: running stitches into chained walks, mark runs into jumps
// with their colour change, a zig-zag into one satin, rows into a fill, and a DST file the
// program wrote, imported and recognised, sewing like the original.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_list_ops.h"
#include "design/stitch_recogniser.h"
#include "files/dst.h"
#include "files/export.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"

namespace {

struct Obj {
  uint16_t type;
  int points;
  int colourChange;
};

std::vector<Obj> Objects() {
  std::vector<Obj> objects;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
    objects.push_back({RecType(gDesign, rec), RecPointCount(gDesign, rec), RecUWord(gDesign, rec, REC_COLOUR_CHANGE)});
  return objects;
}

// Sets entries 0 .. n - 1 and the last index in gRecordCount.
void SetEntries(const std::vector<StitchPoint>& entries) {
  for (size_t i = 0; i < entries.size(); ++i) gStitchList[i] = entries[i];
  gRecordCount = static_cast<uint32_t>(entries.size() - 1);
}

}  // namespace

using StitchRecogniserTest = CoreTest;

TEST_F(StitchRecogniserTest, RunningStitchesBecomeChainedWalks) {
  std::vector<StitchPoint> list = {{100, 100}};
  for (int k = 1; k <= 450; ++k) list.push_back({static_cast<int16_t>(100 + 3 * k), 100});
  SetEntries(list);
  RecogniseStitchObjects();
  std::vector<Obj> objects = Objects();
  ASSERT_GE(objects.size(), 4u);
  EXPECT_EQ(objects[0].type, OBJ_JUMP);
  int points = 0;
  uint32_t rec = ListNext(gDesign, gDesignSize, 0);
  int lastX = 100;
  for (; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
    EXPECT_EQ(RecType(gDesign, rec), OBJ_WALK);
    EXPECT_LE(RecPointCount(gDesign, rec), 200);
    EXPECT_EQ(RecPointX(gDesign, rec, 0), lastX) << "each walk starts where the last one ended";
    points += RecPointCount(gDesign, rec) - 1;
    lastX = RecPointX(gDesign, rec, RecPointCount(gDesign, rec) - 1);
  }
  EXPECT_EQ(points, 450);
  EXPECT_EQ(lastX, 100 + 3 * 450);
  EXPECT_EQ(gUnits, UNITS_INCH);
  EXPECT_EQ(gStitchCount, 0u);
}

TEST_F(StitchRecogniserTest, JumpWithColourChangeAndTheWalkAfterIt) {
  SetEntries({{0, 0}, {MARK_JUMP, 0}, {50, 50}, {60, 50}, {70, 50}, {MARK_JUMP, 0}, {MARK_COLOUR_CHANGE, 0},
              {400, 300}, {410, 300}, {420, 300}, {430, 300}});
  RecogniseStitchObjects();
  std::vector<Obj> objects = Objects();
  ASSERT_EQ(objects.size(), 4u);
  EXPECT_EQ(objects[0].type, OBJ_JUMP);  // the start jump to the first landing point
  EXPECT_EQ(objects[1].type, OBJ_WALK);
  EXPECT_EQ(objects[2].type, OBJ_JUMP);
  EXPECT_EQ(objects[2].colourChange, 1);
  EXPECT_EQ(objects[3].type, OBJ_WALK);
  uint32_t last = FindLastObject();
  EXPECT_EQ(RecPointX(gDesign, last, 0), 400);
  EXPECT_EQ(RecPointX(gDesign, last, objects[3].points - 1), 430) << "the last entry is kept";
}

TEST_F(StitchRecogniserTest, ZigzagBetweenStraightRailsIsOneSatin) {
  // Rails y = 0 and y = 40, stitches alternating with a slight slant.
  std::vector<StitchPoint> list = {{0, 0}, {MARK_JUMP, 0}};
  for (int k = 0; k < 60; ++k) list.push_back({static_cast<int16_t>(100 + 4 * k + (k % 2)), static_cast<int16_t>(k % 2 ? 40 : 0)});
  SetEntries(list);
  RecogniseStitchObjects();
  std::vector<Obj> objects = Objects();
  ASSERT_GE(objects.size(), 2u);
  uint32_t satin = ListNext(gDesign, gDesignSize, 0);
  ASSERT_EQ(RecType(gDesign, satin), OBJ_SATIN);
  EXPECT_EQ(RecPointCount(gDesign, satin), 4);
  // The first two zig-zag points after the landing point, and the last whole pair.
  EXPECT_EQ(RecPointX(gDesign, satin, 0), 105);
  EXPECT_EQ(RecPointX(gDesign, satin, 1), 108);
  EXPECT_EQ(RecPointX(gDesign, satin, 3), 332);
  // The stitch left after the last pair goes on as a walk.
  uint32_t last = FindLastObject();
  EXPECT_EQ(RecType(gDesign, last), OBJ_WALK);
  EXPECT_EQ(RecPointX(gDesign, last, RecPointCount(gDesign, last) - 1), list.back().x);
}

TEST_F(StitchRecogniserTest, RowsJoinedAtAlternateEndsBecomeAFill) {
  // Twelve rows 200 units long, 6 apart, each sewn in stitches of 40 along the row; each row
  // starts from the last point of the one before.
  std::vector<StitchPoint> list = {{0, 0}, {MARK_JUMP, 0}, {100, 100}};
  for (int row = 0; row < 12; ++row)
    for (int s = 1; s <= 5; ++s) {
      int x = row % 2 == 0 ? 100 + 40 * s : 300 - 40 * s;
      list.push_back({static_cast<int16_t>(x), static_cast<int16_t>(100 + 6 * row)});
    }
  SetEntries(list);
  RecogniseStitchObjects();
  bool fill = false;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
    if (RecType(gDesign, rec) != OBJ_FILL) continue;
    fill = true;
    const int n = RecPointCount(gDesign, rec);
    EXPECT_EQ(RecPointX(gDesign, rec, 0), RecPointX(gDesign, rec, n - 1)) << "a closed outline";
    EXPECT_EQ(RecPointY(gDesign, rec, 0), RecPointY(gDesign, rec, n - 1));
    const int angle = RecWord(gDesign, rec, REC_FILL_ANGLE);
    EXPECT_TRUE(angle % 180 == 89 || angle % 180 == 90) << "90 or 270 minus the rows' slope of 1.7: " << angle;
  }
  EXPECT_TRUE(fill);
}

namespace {

struct Point {
  int x, y;
};

// The sewn points of gStitchList after a regeneration (jump landings left out), moved so that
// their box starts at 0.
std::vector<Point> RegeneratedPoints() {
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  std::vector<Point> points;
  int minX = 1 << 30, minY = 1 << 30;
  for (uint32_t i = 1; i < gStitchCount; ++i) {
    if (IsStitchMarker(gStitchList[i].x) || gStitchList[i - 1].x == MARK_JUMP) continue;
    points.push_back({gStitchList[i].x, gStitchList[i].y});
    minX = std::min(minX, points.back().x);
    minY = std::min(minY, points.back().y);
  }
  for (Point& p : points) p.x -= minX, p.y -= minY;
  return points;
}

// The largest distance from a point of `a` to the nearest point of `b`.
double FarthestFrom(const std::vector<Point>& a, const std::vector<Point>& b) {
  double worst = 0;
  for (const Point& p : a) {
    double best = 1e9;
    for (const Point& q : b) best = std::min(best, std::hypot(p.x - q.x, p.y - q.y));
    worst = std::max(worst, best);
  }
  return worst;
}

}  // namespace

TEST_F(StitchRecogniserTest, ImportedDstOfTheProgramBecomesSatinsAndWalksThatSewAlike) {
  SetFixedSecondsClock(1000000);
  CommitStartJump();
  AddObject(OBJ_SATIN, {{0, 0}, {0, 60}, {300, 10}, {300, 70}, {600, 0}, {600, 60}});
  AddObject(OBJ_WALK, {{600, 60}, {700, 200}, {900, 200}, {900, 400}});
  AddObject(OBJ_JUMP, {{900, 400}, {200, 600}});
  AddObject(OBJ_SATIN, {{200, 600}, {240, 640}, {200, 1000}, {240, 1000}});
  const std::vector<Point> original = RegeneratedPoints();

  // Saved as DST and imported into layer 1's imported design.
  uint32_t freeOffset = gFreeOffset;
  gFreeOffset = 0;
  gOutputFormat = FMT_DST;
  ASSERT_EQ(ExportStitchFile(), 0);
  gFreeOffset = freeOffset;
  const uint32_t length = 3 * gRecordCount + 512;
  std::vector<uint8_t> file(gStitchFileBuffer, gStitchFileBuffer + length);
  gOutputFormat = FMT_DST;
  std::memcpy(gStitchFileBuffer, file.data(), file.size());
  gStitchCount = length;
  ASSERT_TRUE(ReadDstFile());
  ConvertStitchListToObjects();

  uint8_t* layer = gDesign;
  ASSERT_TRUE(RecogniseImportedDesign());
  EXPECT_EQ(gDesign, layer) << "the current list is kept";
  SetCurrentDesign(gSlotMotifBuffers[gCurrentLayer], SLOT_MOTIF_BLOCK_SIZE);
  int satins = 0, walks = 0;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
    satins += RecType(gDesign, rec) == OBJ_SATIN;
    walks += RecType(gDesign, rec) == OBJ_WALK;
  }
  EXPECT_GE(satins, 2);
  EXPECT_GE(walks, 1);
  const std::vector<Point> recognised = RegeneratedPoints();
  const double stitchLength = 40;  // 4 mm
  EXPECT_LE(FarthestFrom(recognised, original), stitchLength);
  EXPECT_LE(FarthestFrom(original, recognised), stitchLength);
  SetFixedSecondsClock(-1);
}

TEST_F(StitchRecogniserTest, ZigzagLongerThanTheRailsIsSplitIntoSatins) {
  // 10,000 zig-zag stitches: more pairs than the rails hold.
  std::vector<StitchPoint> list = {{0, 0}, {MARK_JUMP, 0}};
  for (int k = 0; k < 10000; ++k)
    list.push_back({static_cast<int16_t>(100 + 2 * k + (k % 2)), static_cast<int16_t>(k % 2 ? 40 : 0)});
  SetEntries(list);
  RecogniseStitchObjects();
  int satins = 0;
  for (const Obj& o : Objects()) {
    satins += o.type == OBJ_SATIN;
    EXPECT_LE(o.points, NEW_OBJECT_MAX_POINTS);
  }
  EXPECT_GE(satins, 2);
  const uint32_t last = FindLastObject();
  EXPECT_EQ(RecPointX(gDesign, last, RecPointCount(gDesign, last) - 1), list.back().x) << "nothing is lost at the end";
}
