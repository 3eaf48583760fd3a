// Object list: commit, insertion, compaction, deletion, renumbering, swaps, thinning, walks.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/thread_colours.h"
#include "tests/support/core_fixture.h"

using ObjectListTest = CoreTest;

// The start jump sits at offset 0 and is both first and last, so its two links are 0. A record
// takes 44 bytes and 4 for each point, hence 52 for its two points.
TEST_F(ObjectListTest, FirstCommitMakesTheStartJump) {
  ASSERT_EQ(CommitStartJump(), COMMIT_OK);
  EXPECT_EQ(RecNumber(gDesign, 0), 1);
  EXPECT_EQ(RecPrev(gDesign, 0), 0u);
  EXPECT_EQ(RecNext(gDesign, 0), 0u);
  EXPECT_EQ(RecType(gDesign, 0), OBJ_JUMP);
  EXPECT_EQ(RecPointCount(gDesign, 0), 2);
  EXPECT_EQ(gFreeOffset, 52u);
  EXPECT_EQ(gLastObjectOffset, 0u);
  EXPECT_EQ(NewObjectNumber(), 2);
}

// Committing object 2 also writes to object 1: the jump's second point becomes (30, 40), so that
// it ends where the design begins. The third object, which starts at (70, 80), must not move it
// again.
TEST_F(ObjectListTest, FirstObjectMovesTheStartJumpOntoItsFirstPoint) {
  CommitStartJump();
  ASSERT_EQ(AddObject(OBJ_WALK, {{30, 40}, {90, 40}}), COMMIT_OK);
  EXPECT_EQ(RecPointX(gDesign, 0, 1), 30);
  EXPECT_EQ(RecPointY(gDesign, 0, 1), 40);
  EXPECT_EQ(RecPrev(gDesign, 52), 0u);
  EXPECT_EQ(RecNext(gDesign, 0), 52u);

  // Later objects, and objects committed while a stitch list exists, leave it alone.
  AddObject(OBJ_WALK, {{70, 80}, {90, 90}});
  EXPECT_EQ(RecPointX(gDesign, 0, 1), 30);
}

// Options set in the template belong to one object. The committed record keeps them, while the
// template's flags, colour change and curve mode go back to 0, so the next object does not inherit
// them.
TEST_F(ObjectListTest, CommitClearsTheTemplateOptionsAndAdvances) {
  CommitStartJump();
  SetNewObjectDefaults(OBJ_SATIN);
  SetNewObjectWord(REC_FLAGS, OBJF_UNDERLAY);
  SetNewObjectWord(REC_COLOUR_CHANGE, 1);
  gStitchParams.curveMode = 1;
  SetRecPoint(gNewObject, 0, 0, 1, 2);
  SetRecPoint(gNewObject, 0, 1, 3, 4);
  ASSERT_EQ(CommitNewObject(2), COMMIT_OK);
  EXPECT_EQ(RecFlags(gDesign, 52), OBJF_UNDERLAY);
  EXPECT_EQ(RecUWord(gDesign, 52, REC_COLOUR_CHANGE), 1);
  EXPECT_EQ(NewObjectWord(REC_FLAGS), 0);
  EXPECT_EQ(NewObjectWord(REC_COLOUR_CHANGE), 0);
  EXPECT_EQ(gStitchParams.curveMode, 0);
  EXPECT_EQ(gLastObjectOffset, 52u);
  EXPECT_EQ(gFreeOffset, 52u + 52u);
}

TEST_F(ObjectListTest, CommitsThatCannotBeMadeLeaveTheListAsItWas) {
  // A small buffer stands in for a nearly full design buffer.
  static uint8_t small[200];
  // The buffer is static and keeps its bytes if the test is repeated in one process, so it is
  // cleared before SetCurrentDesign derives the list state from it.
  std::memset(small, 0, sizeof small);
  SetCurrentDesign(small, sizeof small);
  CommitStartJump();
  uint32_t freeBefore = gFreeOffset;

  struct Case {
    int points;
    int result;
  } cases[] = {
      {1, COMMIT_TOO_FEW_POINTS},
      {30, COMMIT_NO_ROOM},                       // 164 bytes past offset 52 of 200
      {NEW_OBJECT_MAX_POINTS + 1, COMMIT_NO_ROOM},  // more than the template holds
  };
  // A refused commit must leave no trace: the free offset, the next number and the start jump's
  // forward link are all compared. 30 points need 44 + 120 = 164 bytes, and 52 + 164 = 216 exceeds
  // 200.
  for (const Case& c : cases) {
    SetNewObjectDefaults(OBJ_WALK);
    EXPECT_EQ(CommitNewObject(c.points), c.result) << c.points;
    EXPECT_EQ(gFreeOffset, freeBefore);
    EXPECT_EQ(NewObjectNumber(), 2);
    EXPECT_EQ(RecNext(small, 0), 0u);
  }
  SetNewObjectDefaults(OBJ_WALK);
  EXPECT_EQ(CommitNewObject(20), COMMIT_OK);  // 124 bytes fit exactly: 52 + 124 <= 200
}

// The caller sets the insert offsets, the mode and the first number, commits, then renumbers the
// tail. With objects 1 to 4 and an insertion after 2, the beans become 3 and 4 and the old 3 and 4
// become 5 and 6.
TEST_F(ObjectListTest, InsertionProtocolPutsObjectsInTheMiddle) {
  BuildWalkList(3);  // objects 1..4
  uint32_t after = FindObjectByNumber(2);
  gInsertAfterOffset = gInsertAnchorOffset = after;
  gInsertNextOffset = RecNext(gDesign, after);
  gInsertMode = 1;
  SetNewObjectNumber(3);
  AddObject(OBJ_BEAN, {{1, 1}, {2, 2}});
  AddObject(OBJ_BEAN, {{3, 3}, {4, 4}});
  // After two commits NewObjectNumber() is 5, the number due to the first object behind the
  // insertion. This has to precede CompactObjectList, which moves records and would leave
  // gInsertNextOffset pointing at the wrong place.
  RenumberObjectsFrom(gInsertNextOffset, NewObjectNumber());
  gInsertMode = 0;
  CompactObjectList();

  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  std::vector<int> types;
  for (int n = 1; n <= 6; ++n) types.push_back(RecType(gDesign, FindObjectByNumber(n)));
  EXPECT_EQ(types, (std::vector<int>{OBJ_JUMP, OBJ_WALK, OBJ_BEAN, OBJ_BEAN, OBJ_WALK, OBJ_WALK}));
  EXPECT_EQ(NewObjectNumber(), 7);
  EXPECT_EQ(gFreeOffset, 52u * 6);
}

TEST_F(ObjectListTest, ThinningDropsClosePointsButKeepsTheLast) {
  CommitStartJump();
  gOutlineThinning = 1;
  // A gap of 20 survives thinning and one of 15 does not: 20 stays after 0, but 40 is too close to
  // the final 55.
  AddObject(OBJ_FILL, {{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {55, 0}});
  uint32_t fill = FindObjectByNumber(2);
  std::vector<int> xs;
  for (int i = 0; i < RecPointCount(gDesign, fill); ++i) xs.push_back(RecPointX(gDesign, fill, i));
  EXPECT_EQ(xs, (std::vector<int>{0, 20, 55}));  // 40 goes: the last point survives its close neighbour

  gOutlineThinning = 0;
  AddObject(OBJ_FILL, {{0, 0}, {10, 0}, {20, 0}});
  EXPECT_EQ(RecPointCount(gDesign, FindObjectByNumber(3)), 3);
  // Thinning is on again here, so the walk keeps its three points because of its type and not
  // because of the switch.
  gOutlineThinning = 1;
  AddObject(OBJ_WALK, {{0, 0}, {10, 0}, {20, 0}});  // walks are never thinned
  EXPECT_EQ(RecPointCount(gDesign, FindObjectByNumber(4)), 3);
}

TEST_F(ObjectListTest, DeletingTheLastObjectTruncatesAtOnce) {
  BuildWalkList(3);
  // The offset is read before the deletion, since number 4 can no longer be found afterwards. No
  // compaction is needed here: the free offset drops straight back to the start of the deleted
  // record.
  uint32_t last = FindObjectByNumber(4);
  gSelectionFirst = 4;
  gSelectionLast = 4;
  DeleteObjectRange();
  EXPECT_EQ(gFreeOffset, last);
  EXPECT_EQ(NewObjectNumber(), 4);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(gDesignModified, 1.0f);
}

// Walk k is object k + 1, so numbers and remaining walks differ by one. Deleting 3 to 4 removes
// walks 2 and 3, which leaves walks 1, 4 and 5 as objects 2 to 4 and makes 5 the next number.
TEST_F(ObjectListTest, DeletingRanges) {
  struct Case {
    int first, last;
    std::vector<int> remainingX10;  // the x of each remaining walk's first point / 10
    int nextNumber;
  } cases[] = {
      {3, 4, {1, 4, 5}, 5},     // a middle range
      {3, 0, {1, 3, 4, 5}, 6},  // last = 0 is the one object first
      {4, 6, {1, 2}, 4},        // a range that ends at the last object
      {1, 2, {2, 3, 4, 5}, 6},  // the start jump is never part of a range
      {5, 99, {1, 2, 3}, 5},    // a missing last number runs to the end
  };
  for (const Case& c : cases) {
    ResetCoreState();
    BuildWalkList(5);
    gSelectionFirst = static_cast<int16_t>(c.first);
    gSelectionLast = static_cast<int16_t>(c.last);
    DeleteObjectRange();
    // The next number is checked before compaction because DeleteObjectRange itself must already
    // have brought it up to date.
    EXPECT_EQ(NewObjectNumber(), c.nextNumber) << c.first << ".." << c.last;
    CompactObjectList();
    std::vector<int> remaining;
    for (uint32_t rec = ListNext(gDesign, gDesignSize, 0); rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
      remaining.push_back(RecPointX(gDesign, rec, 0) / 10);
    EXPECT_EQ(remaining, c.remainingX10) << c.first << ".." << c.last;
    std::vector<int> expectedNumbers;
    // The loop runs to size() inclusive because the start jump, left out of remaining, has a
    // number as well.
    for (size_t k = 0; k <= remaining.size(); ++k) expectedNumbers.push_back(static_cast<int>(k) + 1);
    EXPECT_EQ(ListNumbers(), expectedNumbers);
    EXPECT_EQ(RecType(gDesign, 0), OBJ_JUMP);
  }
}

// Block links are object numbers, not offsets: the marker's REC_DENSITY names its last member and
// each member's REC_PARAM38 names the marker. Renumbering must rewrite both. Deleting 2 and 3
// turns marker 4 into 2 and members 5 and 6 into 3 and 4.
TEST_F(ObjectListTest, RenumberingKeepsBlockMarkersNamingTheirLastMember) {
  BuildWalkList(2);  // 1 start, 2 and 3 walks
  AddObject(OBJ_BLOCK, {{0, 0}, {9, 0}, {9, 9}, {0, 9}, {0, 0}});  // 4
  uint32_t marker = FindObjectByNumber(4);
  SetRecWord(gDesign, marker, REC_DENSITY, 6);
  for (int k = 0; k < 2; ++k) {  // 5 and 6, members of block 4
    AddObject(OBJ_WALK, {{100 + k, 0}, {110 + k, 0}});
    uint32_t member = FindObjectByNumber(5 + k);
    SetRecWord(gDesign, member, REC_FLAGS, OBJF_BLOCK_MEMBER);
    SetRecWord(gDesign, member, REC_PARAM38, 4);
  }
  gSelectionFirst = 2;
  gSelectionLast = 3;
  DeleteObjectRange();
  CompactObjectList();
  // Compaction has moved the marker, so the offset found earlier is stale and it is looked up
  // again by its new number.
  marker = FindObjectByNumber(2);
  ASSERT_EQ(RecType(gDesign, marker), OBJ_BLOCK);
  EXPECT_EQ(RecWord(gDesign, marker, REC_DENSITY), 4);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_PARAM38), 2);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(4), REC_PARAM38), 2);
  EXPECT_EQ(gSelectedBlock, 2);
}

// The fill is committed with four points, 60 bytes, and thinned to two, 52 bytes. Once the gap is
// closed, five records of 52 bytes lie end to end: the last starts at 208 and the free space at
// 260.
TEST_F(ObjectListTest, CompactionClosesGapsInListOrder) {
  BuildWalkList(2);
  gOutlineThinning = 1;
  AddObject(OBJ_FILL, {{0, 0}, {5, 0}, {10, 0}, {200, 0}});  // thinned, leaving a gap
  AddObject(OBJ_WALK, {{7, 7}, {8, 8}});
  CompactObjectList();
  EXPECT_EQ(RecNext(gDesign, 0), 52u);
  EXPECT_EQ(RecPrev(gDesign, 0), 0u);
  uint32_t fill = FindObjectByNumber(4);
  EXPECT_EQ(RecPointCount(gDesign, fill), 2);
  EXPECT_EQ(RecNext(gDesign, fill), fill + RecordBytes(2));
  EXPECT_EQ(gFreeOffset, 52u * 5);
  EXPECT_EQ(gLastObjectOffset, 52u * 4);
  EXPECT_EQ(gSelectionFirst, 0);
}

// Points 0 and 1, then 2 and 3, trade places; the fifth has no partner and stays. Selecting a walk
// changes nothing, as its points do not form column sides.
TEST_F(ObjectListTest, SwappingColumnSidesExchangesEveryPair) {
  CommitStartJump();
  AddObject(OBJ_SATIN, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  AddObject(OBJ_WALK, {{1, 1}, {2, 2}});
  gSelectionFirst = 2;
  SwapColumnSides();
  uint32_t satin = FindObjectByNumber(2);
  std::vector<int> xs;
  for (int i = 0; i < 5; ++i) xs.push_back(RecPointX(gDesign, satin, i));
  EXPECT_EQ(xs, (std::vector<int>{2, 1, 4, 3, 5}));

  gSelectionFirst = 3;
  SwapColumnSides();
  EXPECT_EQ(RecPointX(gDesign, FindObjectByNumber(3), 0), 1);
}

TEST_F(ObjectListTest, WalksStopAtBrokenLinksAndLoops) {
  BuildWalkList(3);
  struct Case {
    uint32_t nextOfObject3;
  } cases[] = {{52}, {0xFFFFFF00u}, {gDesignSize - 8}, {53}};  // loop, outside, past the end, unaligned
  for (const Case& c : cases) {
    // Object 3 lies at 104, so a link to 52 leads back to object 2. Looking for the absent number
    // 77 forces a full walk, which would not return if the loop went unnoticed.
    SetRecNext(gDesign, FindObjectByNumber(3), c.nextOfObject3);
    EXPECT_NE(FindLastObject(), LIST_END);
    EXPECT_EQ(FindObjectByNumber(77), LIST_END);
    DeriveListState();
    CompactObjectList();
    EXPECT_LE(ListNumbers().size(), 4u);
    // The calls above may have altered the damaged list, so the next bad link is planted in a
    // fresh one.
    ResetCoreState();
    BuildWalkList(3);
  }
}

TEST_F(ObjectListTest, DerivingTheStateOfAnotherBuffer) {
  SetCurrentDesign(gLayerBuffers[4], DESIGN_BUFFER_SIZE);
  EXPECT_EQ(gFreeOffset, 0u);
  EXPECT_EQ(NewObjectNumber(), 1);
  BuildWalkList(2);
  // Switching to layer 0 and back replaces the list globals, so the values below must be recovered
  // from the records: three of 52 bytes, the last at 104, free space from 156, next number 4.
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  SetCurrentDesign(gLayerBuffers[4], DESIGN_BUFFER_SIZE);
  EXPECT_EQ(gLastObjectOffset, 104u);
  EXPECT_EQ(gFreeOffset, 156u);
  EXPECT_EQ(NewObjectNumber(), 4);
}

TEST_F(ObjectListTest, LaceLibraryCopyIsBoundedByItsBlock) {
  BuildWalkList(2);
  ASSERT_EQ(CopyDesignToLaceLibrary(), 0);
  EXPECT_EQ(std::memcmp(gLaceLibrary, gDesign, gFreeOffset), 0);

  ResetCoreState();
  CommitStartJump();
  for (int k = 0; k < 40; ++k) {  // 40 records of 1,000 points: far more than 30,000 bytes
    SetNewObjectDefaults(OBJ_WALK);
    for (int i = 0; i < 1000; ++i) SetRecPoint(gNewObject, 0, i, i, k);
    ASSERT_EQ(CommitNewObject(1000), COMMIT_OK);
  }
  // The result is -1, yet the library must still hold a usable list of whole records. The last one
  // copied needs a next link of 0, or it would lead to a record that was left behind.
  EXPECT_EQ(CopyDesignToLaceLibrary(), -1);
  uint32_t last = 0, steps = 0;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, rec), ++steps) last = rec;
  EXPECT_EQ(RecNext(gLaceLibrary, last), 0u);
  // A 1,000-point record takes 4,044 bytes: 52 + 7 * 4,044 = 28,360 fits into 30,000, while an
  // eighth would reach 32,404.
  EXPECT_EQ(steps, 8u);  // the start jump and seven whole records fit
}

TEST_F(ObjectListTest, LayerThreadColoursFollowTheirNumbers) {
  gSlotColourGroup[0] = 2;
  gSlotThreadNumbers[0][0] = 19;
  gSlotThreadNumbers[0][1] = 60;  // past the table: the colour stays
  gSlotThreadColours[0][1] = 0x123456;
  gSlotColourGroup[1] = 1;
  gSlotThreadNumbers[1][0] = 4;
  ApplyLayerThreadColours();
  EXPECT_EQ(gSlotThreadColours[0][0], 0x000000u);
  EXPECT_EQ(gSlotThreadColours[0][1], 0x123456u);
  EXPECT_EQ(gSlotThreadColours[1][0], 0x0000ECu);
  // Slot 0's first colour also reaches gThreadColours, replacing the default 0xEBBF65. The number
  // past the table changes neither array, and the slot's 0x123456 is not carried over.
  EXPECT_EQ(gThreadColours[0], 0x000000u);
  EXPECT_EQ(gThreadColours[1], 0xFF750Fu);  // unchanged default entry
}

TEST_F(ObjectListTest, DefaultPalette) {
  EXPECT_EQ(gThreadColours[0], 0xEBBF65u);
  EXPECT_EQ(gThreadColours[31], 0x940A1Au);
  EXPECT_EQ(gThreadColours[33], 0u);
  // Chart numbers are not simply their indexes: entry 8 holds 57 and entry 17 holds 4, although
  // entry 40 holds 40.
  EXPECT_EQ(gThreadChartNumbers[8], 57);
  EXPECT_EQ(gThreadChartNumbers[17], 4);
  EXPECT_EQ(gThreadChartNumbers[32], 29);
  EXPECT_EQ(gThreadChartNumbers[40], 40);
  EXPECT_EQ(gThreadNumbers[29], 30);
  EXPECT_EQ(std::memcmp(gThreadColours, gThreadColourCopy, sizeof gThreadColours), 0);
}
