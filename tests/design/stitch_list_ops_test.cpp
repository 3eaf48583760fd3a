// Stitch-list operations: entry deletion, clean-up of short stitches, and the conversion of
// an imported stitch list into walks and jump-trims.
#include <gtest/gtest.h>

#include "design/stitch_list_ops.h"
#include "lettering/lettering_globals.h"
#include "tests/support/stitch_fixture.h"

namespace {

using StitchListOpsTest = CoreTest;
const Entry J = kJumpMark;
const Entry C = kColourMark;

// The argument is the entry index times 4, so 4 * 1 removes {1, 1} and the later entries move down
// by one. Indexes refer to the list as it is after earlier deletions: {3, 3} is at index 2 by the
// second call.
TEST_F(StitchListOpsTest, DeleteStitchClosesTheGap) {
  SetStitchEntries({{0, 0}, {1, 1}, {2, 2}, {3, 3}});
  DeleteStitch(4 * 1);
  EXPECT_EQ(StitchEntries(), (std::vector<Entry>{{0, 0}, {2, 2}, {3, 3}}));
  DeleteStitch(4 * 2);  // the last entry: only the count goes down
  EXPECT_EQ(StitchEntries(), (std::vector<Entry>{{0, 0}, {2, 2}}));
  DeleteStitch(4 * 7);  // past the list: nothing
  EXPECT_EQ(gStitchCount, 2u);
}

struct CleanCase {
  const char* name;
  std::vector<Entry> list;
  std::vector<Entry> expected;
};

// Distances are between neighbouring points. In the first case 20 to 22 is 2 units and the stitch
// before it is 20, so the point 20 goes. In the second the stitch before it is 80, and removing
// its end would make it longer still, so 80 moves to (0 + 82) / 2 = 41. In the fourth 18 is
// dropped, then 19 moves to (20 + 100) / 2 = 60 because the next stitch is long.
TEST_F(StitchListOpsTest, CleanUpMergesStitchesShorterThanThreeUnits) {
  // The case across the whole range guards the arithmetic: its first stitch has dx = 61000 and dy
  // = 64000, beyond 16 bits, and the sum of their squares is about 7.8e9, beyond 32 bits. A
  // wrapped result could make a long stitch look short.
  const CleanCase cases[] = {
      {"a short stitch after a short one in the same direction loses its start",
       {{0, 0}, {20, 0}, {22, 0}, {42, 0}, {62, 0}}, {{0, 0}, {22, 0}, {42, 0}, {62, 0}}},
      {"after a stitch over 70 units its start moves halfway",
       {{0, 0}, {80, 0}, {82, 0}, {102, 0}, {122, 0}}, {{0, 0}, {41, 0}, {82, 0}, {102, 0}, {122, 0}}},
      {"a short stitch that doubles back loses the point after it",
       {{0, 0}, {20, 0}, {18, 0}, {28, 0}, {48, 0}, {68, 0}}, {{0, 0}, {20, 0}, {28, 0}, {48, 0}, {68, 0}}},
      {"repeatedly, then a long stitch after it has its start moved halfway",
       {{0, 0}, {20, 0}, {18, 0}, {19, 0}, {100, 0}, {120, 0}, {140, 0}},
       {{0, 0}, {20, 0}, {60, 0}, {100, 0}, {120, 0}, {140, 0}}},
      {"a marker after the stitch merges it even when it doubles back",
       {{0, 0}, {20, 0}, {18, 0}, J, {60, 0}, {70, 0}}, {{0, 0}, {18, 0}, J, {60, 0}, {70, 0}}},
      {"stitches after a jump landing are never the start of a run",
       {{0, 0}, {20, 0}, J, {40, 0}, {60, 0}, {61, 0}, {80, 0}, {100, 0}},
       {{0, 0}, {20, 0}, J, {40, 0}, {60, 0}, {61, 0}, {80, 0}, {100, 0}}},
      {"long stitches stay", {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}}, {{0, 0}, {3, 0}, {6, 0}, {9, 0}, {12, 0}}},
      {"stitches across the whole coordinate range stay",
       {{-32000, -32000}, {29000, 32000}, {-32000, 32000}, {29000, -32000}, {-32000, -32000}},
       {{-32000, -32000}, {29000, 32000}, {-32000, 32000}, {29000, -32000}, {-32000, -32000}}},
      {"a list without four stitches in a row ends the scan", {{0, 0}, J, {1, 0}, C, {2, 0}}, {{0, 0}, J, {1, 0}, C, {2, 0}}},
  };
  for (const CleanCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetStitchEntries(c.list);
    CleanUpStitchList();
    EXPECT_EQ(StitchEntries(), c.expected);
  }
}

TEST_F(StitchListOpsTest, CleanUpOfALongListWithManyShortStitches) {
  // Rows of stitches of 20 units, each followed by one of 1 unit: every short stitch is
  // merged away, the list keeps its order and its last point.
  std::vector<Entry> list = {{-20, 0}};
  // Two entries make a pair at x = 21 * m and 21 * m + 1, and 1400 pairs make a row. The largest x
  // is 1399 * 21 + 1 = 29380, which still fits a 16-bit coordinate.
  for (int i = 0; i < 200000; ++i) list.emplace_back(((i / 2) % 1400) * 21 + i % 2, (i / 2800) * 10);
  list.emplace_back(0, 1000);
  SetStitchEntries(list);
  CleanUpStitchList();
  std::vector<Entry> out = StitchEntries();
  // Of 200002 entries, each of the 100000 short stitches costs one point; the first and last
  // entries are counted apart.
  EXPECT_EQ(out.size(), 1 + 100000 + 1u);
  EXPECT_EQ(out.back(), list.back());
  for (size_t i = 1; i < out.size(); ++i) {
    double dx = out[i].first - out[i - 1].first, dy = out[i].second - out[i - 1].second;
    // Compares squared lengths, so 9 stands for the limit of 3 units.
    ASSERT_GE(dx * dx + dy * dy, 9.0) << "entry " << i;
  }
}

// ---- Conversion ------------------------------------------------------------------------
class ConvertTest : public CoreTest {
 protected:
  // The records of the current layer's imported design: type, point count, colour change.
  struct Rec {
    int type, points, colourChange;
    // Lets whole vectors of records be compared with EXPECT_EQ.
    bool operator==(const Rec&) const = default;
  };
  // Follows the links from offset 0, so the conversion must have written at least one record. The
  // step limit ends the walk if a broken link makes the list loop, and the comparison then fails
  // instead of hanging.
  std::vector<Rec> Imported() {
    std::vector<Rec> recs;
    const uint8_t* buf = gSlotMotifBuffers[gCurrentLayer];
    for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < 1000; rec = ListNext(buf, SLOT_MOTIF_BLOCK_SIZE, rec), ++steps)
      recs.push_back({RecType(buf, rec), RecPointCount(buf, rec), RecUWord(buf, rec, REC_COLOUR_CHANGE)});
    return recs;
  }
  const uint8_t* Block() { return gSlotMotifBuffers[gCurrentLayer]; }
  // A reader's list: entries 0 .. n with gStitchCount holding the last index.
  void SetReaderList(const std::vector<Entry>& entries) {
    // The count is set after the entries because SetStitchEntries leaves the number of entries
    // there, not the last index. The list must not be empty, or size() - 1 would wrap round.
    SetStitchEntries(entries);
    gStitchCount = static_cast<uint32_t>(entries.size() - 1);
  }
};

TEST_F(ConvertTest, StitchRunsBecomeChainedWalksOfAtMost200Points) {
  std::vector<Entry> list;
  // The y values run through 0 to 6, which gives the design the height of 6 units used for the
  // motif size below.
  for (int i = 0; i < 450; ++i) list.emplace_back(i, i % 7);
  CommitStartJump();
  SetReaderList(list);
  uint8_t* layer = gDesign;
  uint32_t free = gFreeOffset;
  ConvertStitchListToObjects();

  // The points add up to 453 for 450 entries: two are shared where walks join, and a walk from the
  // head of the list has one point more than its entries, just as {0, 0}, {10, 0} gives 3 points
  // in the next test.
  std::vector<Rec> expected = {{OBJ_WALK, 200, 0}, {OBJ_WALK, 200, 0}, {OBJ_WALK, 53, 0}, {OBJ_JUMP_TRIM, 2, 0}};
  EXPECT_EQ(Imported(), expected);
  uint32_t second = RecNext(Block(), 0), third = RecNext(Block(), second), trim = RecNext(Block(), third);
  // Each walk starts where the previous one ended; the last stitch of the file is kept.
  EXPECT_EQ(RecPointX(Block(), second, 0), RecPointX(Block(), 0, 199));
  EXPECT_EQ(RecPointX(Block(), third, 0), RecPointX(Block(), second, 199));
  EXPECT_EQ(RecPointX(Block(), third, 52), 449);
  EXPECT_EQ(RecPointX(Block(), trim, 0), 449);
  // The origin is the centre of every other object's points: x 0..449, y 0..6.
  EXPECT_EQ(RecPointX(Block(), 0, 0), 224);
  EXPECT_EQ(RecPointY(Block(), 0, 0), 3);

  EXPECT_EQ(gColourChangeCount, 1);
  // The last index moves here from gStitchCount, which is cleared.
  EXPECT_EQ(gRecordCount, 449u);
  EXPECT_EQ(gStitchCount, 0u);
  // The start jump is object 1 of the layer, so 2 means that the imported objects took no numbers
  // from it. The layer's list and free offset stay as they were too.
  EXPECT_EQ(NewObjectNumber(), 2);
  EXPECT_EQ(gDesign, layer);
  EXPECT_EQ(gFreeOffset, free);
  EXPECT_EQ(gMotifBaseSize, 2);  // 6 units high: 0.0236 inch
  EXPECT_EQ(gMotifSize, gMotifBaseSize);
}

TEST_F(ConvertTest, JumpsBecomeOneJumpTrimAndColourChangesRideOnTheNextObject) {
  // A colour mark waits for the next object made: in the first case the jump-trim to {50, 0} gets
  // it and the walk after that has 0. In the second case landing {20, 0} has no stitch of its own,
  // so both jumps merge and the one record still carries the change.
  const struct {
    const char* name;
    std::vector<Entry> list;
    std::vector<Rec> expected;
    Entry lastTarget;  // second point of the first jump-trim
  } cases[] = {
      {"a colour change then a jump: the jump-trim carries it",
       {{0, 0}, {10, 0}, C, J, {50, 0}, {60, 0}},
       {{OBJ_WALK, 3, 0}, {OBJ_JUMP_TRIM, 2, 1}, {OBJ_WALK, 2, 0}, {OBJ_JUMP_TRIM, 2, 0}}, {50, 0}},
      {"jump, landing A, jump, colour change, landing B: one jump-trim to B",
       {{0, 0}, J, {20, 0}, J, C, {40, 0}, {50, 0}},
       {{OBJ_JUMP_TRIM, 2, 1}, {OBJ_WALK, 2, 0}, {OBJ_JUMP_TRIM, 2, 0}}, {40, 0}},
      {"a list that ends on a jump needs no closing jump-trim",
       {{0, 0}, {10, 0}, J, {90, 0}}, {{OBJ_WALK, 3, 0}, {OBJ_JUMP_TRIM, 2, 0}}, {90, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh state, since a conversion changes the layer's block and the global
    // counts.
    ResetCoreState();
    CommitStartJump();
    SetReaderList(c.list);
    ConvertStitchListToObjects();
    EXPECT_EQ(Imported(), c.expected);
    // Each case must contain a jump-trim, as nothing else ends this search.
    uint32_t trim = 0;
    while (RecType(Block(), trim) != OBJ_JUMP_TRIM) trim = RecNext(Block(), trim);
    EXPECT_EQ(Entry(RecPointX(Block(), trim, 1), RecPointY(Block(), trim, 1)), c.lastTarget);
  }
}

TEST_F(ConvertTest, PositionsAreShiftedOntoTheGridCentre) {
  gView.gridCentreX = 100;
  gView.gridCentreY = 50;
  gView.scrollX = 20;
  SetReaderList({{10, 10}, J, {30, 40}, {35, 40}});
  ConvertStitchListToObjects();
  // The shift is 4 * centre - entry 0 - scroll: (370, 190).
  uint32_t walk = RecNext(Block(), 0);
  // Entry {30, 40} lands at 30 + 370 = 400 and 40 + 190 = 230. The record before this walk is the
  // jump-trim made from the J.
  EXPECT_EQ(RecPointX(Block(), walk, 0), 400);
  EXPECT_EQ(RecPointY(Block(), walk, 0), 230);
  EXPECT_EQ(RecPointX(Block(), walk, 1), 405);
}

TEST_F(ConvertTest, AHugeListStaysInsideTheSlotBlock) {
  std::vector<Entry> list = {{0, 0}};
  for (int i = 0; i < 100000; ++i) {
    list.emplace_back(i % 1000, i / 1000);
    // A jump after every 50 points breaks the run long before the limit of 200, so the list yields
    // many small records, each with its own header.
    if (i % 50 == 49) list.push_back(J);
  }
  SetReaderList(list);
  // The first byte of the next layer's block shows whether the conversion wrote beyond its own.
  uint8_t guard = gSlotMotifBuffers[gCurrentLayer + 1][0] = 0x5A;
  ConvertStitchListToObjects();
  std::vector<Rec> recs = Imported();
  ASSERT_GT(recs.size(), 100u);
  EXPECT_EQ(recs.back().type, OBJ_JUMP_TRIM);
  // The last record's offset plus its full size, header and points, gives the end of the used
  // space; its offset alone could be in range while its points were not.
  uint32_t last = 0, end = 0;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(Block(), SLOT_MOTIF_BLOCK_SIZE, rec)) last = rec;
  end = last + RecordBytes(RecPointCount(Block(), last));
  EXPECT_LE(end, SLOT_MOTIF_BLOCK_SIZE);
  EXPECT_EQ(gSlotMotifBuffers[gCurrentLayer + 1][0], guard);
}

}  // namespace
