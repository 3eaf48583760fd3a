// The stitch sink and the flat stitch list: appends, markers, flags, kinds and capacity.
#include <gtest/gtest.h>

#include "design/stitch_sink.h"
#include "tests/support/stitch_fixture.h"

namespace {

class StitchSinkTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    CommitStartJump();  // a list with objects: moves reach the stitch list
    gOutputFormat = FMT_NONE;
    gStitchList[0] = {100, 200};
    gStitchCount = 2;
  }
  // The entries written so far (the count is one past the next free index while appending).
  std::vector<Entry> Written() {
    std::vector<Entry> e;
    for (uint32_t i = 0; i + 1 < gStitchCount; ++i) e.emplace_back(gStitchList[i].x, gStitchList[i].y);
    return e;
  }
};

struct Move {
  int dx, dy, kind, flag;
};

struct SinkCase {
  const char* name;
  std::vector<Move> moves;
  std::vector<Entry> expected;  // after entry 0 = (100, 200)
};

TEST_F(StitchSinkTest, MovesBecomeAbsoluteEntriesWithYDownwards) {
  const SinkCase cases[] = {
      {"normal stitches add up, dy upwards", {{10, 5, 3, 0}, {-3, -7, 3, 0}}, {{110, 195}, {107, 202}}},
      {"a zero jump is a marker and a copy of the last point", {{0, 0, 3, 128}}, {kJumpMark, {100, 200}}},
      {"a colour change is one marker and no point", {{0, 0, 3, 192}}, {kColourMark}},
      {"a move after markers adds to the last real point",
       {{5, 0, 3, 0}, {0, 0, 3, 192}, {10, 10, 3, 128}, {1, 1, 3, 0}},
       {{105, 200}, kColourMark, kJumpMark, {115, 190}, {116, 189}}},
      {"trim, sew end and end never reach the list", {{4, 4, 3, 222}, {4, 4, 3, 10}, {4, 4, 3, 240}}, {}},
      {"a kind of 0 or less appends nothing", {{4, 4, 0, 0}, {4, 4, -1, 128}}, {}},
      {"a filler record is a stitch", {{0, 0, 1, 0}}, {{100, 200}}},
      {"sums leave the 16-bit range by wrapping", {{32700, 0, 3, 0}}, {{-32736, 200}}},
  };
  for (const SinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    gStitchCount = 2;
    for (const Move& m : c.moves)
      EmitStitch(static_cast<int16_t>(m.dx), static_cast<int16_t>(m.dy), static_cast<int16_t>(m.kind),
                 static_cast<uint16_t>(m.flag));
    std::vector<Entry> expected = {{100, 200}};
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(Written(), expected);
    EXPECT_EQ(gGenerationStatus, GEN_OK);
  }
}

TEST_F(StitchSinkTest, NothingIsAppendedWhileTheListHoldsNoObjects) {
  gFreeOffset = 0;
  EmitStitch(5, 5, REC_STITCH, STITCH_NORMAL);
  EmitStitch(5, 5, REC_STITCH, STITCH_JUMP);
  EXPECT_EQ(gStitchCount, 2u);
}

TEST_F(StitchSinkTest, TheListNeverPassesItsCapacity) {
  // The last free entry takes one stitch; the next stitch, and a jump that needs two
  // entries when one is left, are refused and mark the generation as overflowing.
  gStitchList[STITCH_LIST_CAPACITY - 3] = {7, 7};
  gStitchCount = STITCH_LIST_CAPACITY - 1;  // entries up to capacity - 3 written
  EmitStitch(0, 0, REC_STITCH, STITCH_JUMP);
  EXPECT_EQ(gStitchCount, STITCH_LIST_CAPACITY + 1);
  EXPECT_EQ(gGenerationStatus, GEN_OK);
  EXPECT_EQ(gStitchList[STITCH_LIST_CAPACITY - 2].x, MARK_JUMP);
  EXPECT_EQ(gStitchList[STITCH_LIST_CAPACITY - 1].x, 7);

  EmitStitch(1, 1, REC_STITCH, STITCH_NORMAL);
  EXPECT_EQ(gStitchCount, STITCH_LIST_CAPACITY + 1);
  EXPECT_EQ(gGenerationStatus, GEN_STITCH_LIST_FULL);

  gGenerationStatus = GEN_OK;
  gStitchCount = STITCH_LIST_CAPACITY;  // one entry left
  EmitStitch(1, 1, REC_STITCH, STITCH_JUMP);
  EXPECT_EQ(gStitchCount, STITCH_LIST_CAPACITY);
  EXPECT_EQ(gGenerationStatus, GEN_STITCH_LIST_FULL);
}

TEST_F(StitchSinkTest, AnUnresetCountAppendsNothing) {
  gStitchCount = 0;  // a count of 0 or 1 has no entry 0 to add to
  EmitStitch(1, 1, REC_STITCH, STITCH_NORMAL);
  EXPECT_EQ(gStitchCount, 0u);
}

}  // namespace
