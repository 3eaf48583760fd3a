// Regeneration: the pass over the list, colour changes, skipped types, the restored format,
// capacity, and the connector fix-ups.
#include <gtest/gtest.h>

#include "design/regenerate.h"
#include "design/undo.h"
#include "platform/sys.h"
#include "tests/support/stitch_fixture.h"

namespace {

using RegenerateTest = CoreTest;
const Entry J = kJumpMark;

TEST_F(RegenerateTest, AListOfOnlyTheStartJumpIsItsOwnJumps) {
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, 10, 20);
  SetRecPoint(gDesign, 0, 1, 110, 20);
  gOutputFormat = FMT_SEW;
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  std::vector<Entry> expected = {{10, 20}, J, {56, 20}, J, {103, 20}, J, {110, 20}};
  EXPECT_EQ(StitchEntries(), expected);
  EXPECT_EQ(gStitchCount, 7u);
  EXPECT_EQ(gRecordCount, 7u);
  EXPECT_EQ(gOutputFormat, FMT_SEW);
  EXPECT_EQ(gMagnifierDone, 10);
  EXPECT_EQ(gMagnifierDone2, 20);
  EXPECT_EQ(gSelectionFirst, 1);
  EXPECT_EQ(CurrentBusyCursor(), CURSOR_ARROW);
}

TEST_F(RegenerateTest, ColourChangesPrecedeFlaggedSewnObjectsOnly) {
  CommitStartJump();
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
  // Holes, block markers and unknown types sew nothing, flagged or not.
  for (uint16_t type : {OBJ_HOLE, OBJ_BLOCK, OBJ_LETTERING_BLOCK, static_cast<ObjectType>(15)}) {
    AddObject(type, {{500, 500}, {600, 600}});
    SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  }
  AddObjectWithLength(OBJ_WALK, {{10, 0}, {20, 0}}, 125);
  SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  RegenerateStitchList();
  std::vector<Entry> expected = {{0, 0}, J, {0, 0}, {10, 0}, kColourMark, {20, 0}};
  EXPECT_EQ(StitchEntries(), expected);
  EXPECT_EQ(gSelectionFirst, NewObjectNumber() - 1);
}

TEST_F(RegenerateTest, AnEmptyListLeavesTheStitchListAlone) {
  gStitchCount = 5;
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  EXPECT_EQ(gStitchCount, 5u);
}

TEST_F(RegenerateTest, EachRegenerationStartsWithAnUnplacedPen) {
  CommitStartJump();
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {100, 0}}, 125);
  RegenerateStitchList();
  std::vector<Entry> first = StitchEntries();
  RegenerateStitchList();
  EXPECT_EQ(StitchEntries(), first);
}

TEST_F(RegenerateTest, AnOverflowingDesignStopsAtTheListsEndWithAStatus) {
  // One walk of 1,000 segments across 30,000 units at the shortest stitch: about 2.4 million
  // stitches for a list of 1,000,000 entries.
  CommitStartJump();
  SetNewObjectDefaults(OBJ_WALK);
  for (int i = 0; i < 1000; ++i) SetRecPoint(gNewObject, 0, i, (i % 2) * 30000, i);
  CommitNewObject(1000);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, 50);
  AddObjectWithLength(OBJ_WALK, {{0, 999}, {10, 999}}, 125);
  gOutputFormat = FMT_DST;
  EXPECT_EQ(RegenerateStitchList(), GEN_STITCH_LIST_FULL);
  EXPECT_EQ(gGenerationStatus, GEN_STITCH_LIST_FULL);
  EXPECT_EQ(gStitchCount, STITCH_LIST_CAPACITY);
  EXPECT_EQ(gRecordCount, STITCH_LIST_CAPACITY);
  EXPECT_EQ(gOutputFormat, FMT_DST);
  // Every entry is a real point of the first walk; the last object was never reached.
  EXPECT_GE(gStitchList[STITCH_LIST_CAPACITY - 1].y, -999);
  EXPECT_LT(gStitchList[STITCH_LIST_CAPACITY - 1].x, MARK_FIRST);
  EXPECT_EQ(gSelectionFirst, 2);

  // The next regeneration of a design that fits is clean again.
  ResetCoreState();
  CommitStartJump();
  AddObjectWithLength(OBJ_WALK, {{0, 0}, {10, 0}}, 125);
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
}

TEST_F(RegenerateTest, GeneratedPointsStopAtTheirCapacity) {
  EXPECT_TRUE(PutGenPoint(GEN_POINT_CAPACITY - 1, 3, 4));
  EXPECT_EQ(gGenPointX[GEN_POINT_CAPACITY - 1], 3);
  EXPECT_EQ(gGenerationStatus, GEN_OK);
  EXPECT_FALSE(PutGenPoint(GEN_POINT_CAPACITY, 1, 1));
  EXPECT_FALSE(PutGenPoint(-1, 1, 1));
  EXPECT_EQ(gGenerationStatus, GEN_POINTS_FULL);
}

TEST_F(RegenerateTest, TheCurrentObjectIsFoundWithAndWithoutARegeneration) {
  BuildWalkList(3);
  gSelectionFirst = 3;
  EXPECT_EQ(FindCurrentObject(), FindObjectByNumber(3));
  gSelectionFirst = 9;
  EXPECT_EQ(FindCurrentObject(), LIST_END);
  EXPECT_TRUE(!DesignIsMetric());
  MarkDesignMetric();
  EXPECT_TRUE(DesignIsMetric());
}

// ---- Colour-change flags on connectors -------------------------------------------------
struct FlagCase {
  const char* name;
  std::vector<uint16_t> types;  // after the start jump
  std::vector<int> flagged;     // indexes into types flagged before
  std::vector<int> expected;    // colourChange of every record after the start jump
};

TEST_F(RegenerateTest, ConnectorFlagsMoveToTheNextSewnObject) {
  const FlagCase cases[] = {
      {"jump-trim, block marker, satin: the satin takes it",
       {OBJ_JUMP_TRIM, OBJ_BLOCK, OBJ_SATIN}, {0}, {0, 0, 1}},
      {"two flagged connectors in a row give one flag",
       {OBJ_JUMP, OBJ_JUMP_TRIM, OBJ_LETTERING_BLOCK, OBJ_WALK, OBJ_JUMP}, {0, 1}, {0, 0, 0, 1, 0}},
      {"a sewn object's own flag stays", {OBJ_WALK, OBJ_JUMP, OBJ_WALK}, {0}, {1, 0, 0}},
      {"nothing sewn after it: the connector keeps its flag",
       {OBJ_WALK, OBJ_JUMP_TRIM, OBJ_BLOCK, OBJ_JUMP}, {1}, {0, 1, 0, 0}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCoreState();
    CommitStartJump();
    std::vector<uint32_t> recs;
    for (uint16_t type : c.types) {
      AddObject(type, {{0, 0}, {0, 0}});
      recs.push_back(gLastObjectOffset);
    }
    for (int i : c.flagged) SetRecWord(gDesign, recs[i], REC_COLOUR_CHANGE, 1);
    MoveChangeFlagOffConnectors();
    std::vector<int> flags;
    for (uint32_t rec : recs) flags.push_back(RecUWord(gDesign, rec, REC_COLOUR_CHANGE));
    EXPECT_EQ(flags, c.expected);
  }
}

TEST_F(RegenerateTest, AListOfFlaggedConnectorsOnlyRegeneratesAndEnds) {
  CommitStartJump();
  SetRecWord(gDesign, 0, REC_COLOUR_CHANGE, 1);
  AddObjectWithLength(OBJ_JUMP_TRIM, {{0, 0}, {10, 0}}, 185);
  SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  EXPECT_EQ(RegenerateStitchList(), GEN_OK);
  EXPECT_EQ(RecUWord(gDesign, 0, REC_COLOUR_CHANGE), 1);
}

// ---- Connector end points ----------------------------------------------------------------
TEST_F(RegenerateTest, ConnectorsAreAimedAtTheirNeighbours) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 10}, {20, 20}});
  uint32_t jump = gLastObjectOffset;
  AddObject(OBJ_JUMP, {{0, 0}, {0, 0}});
  AddObject(OBJ_BLOCK, {{0, 0}, {0, 0}});
  AddObject(OBJ_COMPLEX_FILL, {{30, 30}, {40, 40}, {50, 50}});
  AddObject(OBJ_HOLE, {{35, 35}, {36, 36}});
  uint32_t walk = gLastObjectOffset;
  AddObject(OBJ_WALK, {{0, 0}, {60, 60}});
  AddObject(OBJ_JUMP_TRIM, {{0, 0}, {0, 0}});
  uint32_t trim = gLastObjectOffset;
  jump = RecNext(gDesign, jump);
  walk = RecNext(gDesign, walk);

  LinkConnectorEndpoints();
  // The jump runs from the walk's end to the complex fill after the block marker.
  EXPECT_EQ(RecPointX(gDesign, jump, 0), 20);
  EXPECT_EQ(RecPointX(gDesign, jump, 1), 30);
  // The walk after a complex fill and its hole starts at the fill's last point.
  EXPECT_EQ(RecPointX(gDesign, walk, 0), 50);
  // The last jump-trim starts at the last walk's end; with nothing after it its end stays.
  EXPECT_EQ(RecPointX(gDesign, trim, 0), 60);
  EXPECT_EQ(RecPointX(gDesign, trim, 1), 0);
  // The start jump leads to the first object; the first walk is not re-anchored.
  EXPECT_EQ(RecPointX(gDesign, 0, 1), 10);
  EXPECT_EQ(RecPointX(gDesign, RecNext(gDesign, 0), 0), 10);
  EXPECT_EQ(gDesignModified, 1.0f);
}

TEST_F(RegenerateTest, InsertModeLinksNothingButStillMarksTheDesign) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 10}, {20, 20}});
  AddObject(OBJ_JUMP, {{0, 0}, {0, 0}});
  AddObject(OBJ_WALK, {{30, 30}, {40, 40}});
  uint32_t jump = RecNext(gDesign, RecNext(gDesign, 0));
  gInsertMode = 1;
  LinkConnectorEndpoints();
  EXPECT_EQ(RecPointX(gDesign, jump, 0), 0);
  EXPECT_EQ(RecPointX(gDesign, jump, 1), 0);
  EXPECT_EQ(gDesignModified, 1.0f);
}

TEST_F(RegenerateTest, ConnectorsWithFewerPointsKeepTheirNeighboursIntact) {
  // A one-point jump has no second point: writing one would overwrite the next record's links.
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 10}, {20, 20}});
  AddObject(OBJ_JUMP, {{0, 0}, {0, 0}});
  uint32_t jump = gLastObjectOffset;
  AddObject(OBJ_WALK, {{30, 30}, {40, 40}});
  SetRecWord(gDesign, jump, REC_POINT_COUNT, 1);
  CompactObjectList();
  std::vector<int> before = ListNumbers();
  LinkConnectorEndpoints();
  EXPECT_EQ(ListNumbers(), before);
  EXPECT_EQ(RecPointX(gDesign, jump, 0), 20);
  uint32_t after = RecNext(gDesign, jump);
  EXPECT_EQ(RecPointX(gDesign, after, 0), 30);
  EXPECT_EQ(RecPointY(gDesign, after, 1), 40);
  EXPECT_EQ(RecNext(gDesign, after), 0u);
}

}  // namespace
