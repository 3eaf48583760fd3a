// Export driver: leading and end records per format, the replay of points and markers
// (checked by decoding the DST file it leaves), extents, JEF record start, a full buffer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "design/regenerate.h"
#include "platform/sys.h"
#include "files/dst.h"
#include "files/export.h"
#include "design/bytes.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "tests/files/dst_decode.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"
#include "tests/support/core_fixture.h"

using ExportTest = CoreTest;

namespace {

std::vector<uint16_t> Flags(const std::vector<DstMove>& moves) {
  std::vector<uint16_t> flags;
  for (const DstMove& m : moves) flags.push_back(m.flag);
  return flags;
}

// The records after the `lead` leading jumps reproduce gStitchList: every real point is
// reached from the previous one by records of its own flag, each within one record's reach,
// every colour change is one record, and the end record closes the file.
void ExpectRecordsReproduceList(const std::vector<DstMove>& moves, size_t lead) {
  ASSERT_GE(moves.size(), lead + 1);
  for (size_t r = 0; r < lead; ++r) EXPECT_EQ(moves[r], (DstMove{0, 0, STITCH_JUMP, true}));
  size_t r = lead;
  StitchPoint previous = gStitchList[0];
  uint16_t pending = STITCH_NORMAL;
  for (uint32_t i = 1; i < gStitchCount; ++i) {
    StitchPoint e = gStitchList[i];
    if (e.x == MARK_JUMP) {
      pending = STITCH_JUMP;
    } else if (e.x == MARK_COLOUR_CHANGE) {
      ASSERT_LT(r, moves.size());
      EXPECT_EQ(moves[r++], (DstMove{0, 0, STITCH_COLOUR_CHANGE, true})) << "entry " << i;
    } else if (!IsStitchMarker(e.x)) {
      int tx = static_cast<int16_t>(e.x - previous.x), ty = static_cast<int16_t>(previous.y - e.y);
      int x = 0, y = 0;
      do {
        ASSERT_LT(r, moves.size()) << "entry " << i;
        const DstMove& m = moves[r++];
        EXPECT_TRUE(m.valid);
        EXPECT_EQ(m.flag, pending) << "entry " << i;
        EXPECT_LE(std::abs(m.dx), DST_MAX_MOVE);
        EXPECT_LE(std::abs(m.dy), DST_MAX_MOVE);
        x += m.dx;
        y += m.dy;
      } while (x != tx || y != ty);
      previous = e;
      pending = STITCH_NORMAL;
    }
  }
  ASSERT_EQ(r + 1, moves.size());
  EXPECT_EQ(moves[r], (DstMove{0, 0, STITCH_END, true}));
}

}  // namespace

TEST_F(ExportTest, LeadingAndEndRecordsOfTheDstFormats) {
  const uint16_t jump = STITCH_JUMP, stitch = STITCH_NORMAL, end = STITCH_END;
  struct Case {
    uint16_t format;
    bool objects;
    std::vector<uint16_t> flags;
  } cases[] = {
      {FMT_DST, false, {jump, jump, stitch, end}},
      {FMT_DST, true, {jump, jump, jump, jump, stitch, end}},
      {FMT_DST_ALT, false, {stitch, end}},
      {FMT_DST_ALT, true, {jump, jump, stitch, end}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    if (c.objects) CommitStartJump();
    SetStitchList({{0, 0}, {10, 0}});
    gOutputFormat = c.format;
    ASSERT_EQ(ExportStitchFile(), EXPORT_DONE);
    EXPECT_EQ(Flags(DecodeDstFile()), c.flags) << c.format << " " << c.objects;
    EXPECT_EQ(gOutputFormat, c.format);
    // Nothing is appended to the list being replayed, with or without objects.
    EXPECT_EQ(gStitchCount, 2u);
    EXPECT_EQ(gStitchList[1].x, 10);
    EXPECT_EQ(gFreeOffset, c.objects ? 52u : 0u);
  }
}

TEST_F(ExportTest, EmptyDesignGivesAHeaderOfThreeRecords) {
  SetStitchList({{0, 0}});
  ASSERT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
  EXPECT_EQ(gRecordCount, 3u);
  EXPECT_EQ(DstHeaderText(0, 74),
            "LA:QV+v2.1r        \rST:      3\rC0:000\r+X:    0\r-X:    0\r+Y:    0\r-Y:    0\r");
  EXPECT_EQ(DstHeaderText(DST_HEADER_BYTES, 9), std::string("\x00\x00\x83\x00\x00\x83\x00\x00\xF3", 9));
  EXPECT_EQ(gStitchFileBuffer[DST_HEADER_BYTES + 9], 0);
}

TEST_F(ExportTest, MovesAreRelativeToThePreviousRealPointWithYUp) {
  SetStitchList({{100, 200}, {100, 210}, {J, 0}, {130, 190}, {C, 0}, {J, 0}, {120, 190}, {J, 0}, {125, 195}});
  ASSERT_EQ(ExportAs(FMT_DST_ALT), EXPORT_DONE);
  std::vector<DstMove> expected = {
      {0, -10, STITCH_NORMAL, true}, {30, 20, STITCH_JUMP, true}, {0, 0, STITCH_COLOUR_CHANGE, true},
      {-10, 0, STITCH_JUMP, true},   {5, -5, STITCH_JUMP, true},  {0, 0, STITCH_END, true},
  };
  EXPECT_EQ(DecodeDstFile(), expected);
  EXPECT_EQ(gColourCounter, 2);
}

TEST_F(ExportTest, LongMovesAndMarkersRoundTrip) {
  SetStitchList({{0, 0},     {50, 0},   {50, 121},  {-72, 121}, {J, 0},     {900, -400}, {C, 0},
                 {J, 0},     {J, 0},    {-900, 400}, {-900, 30}, {C, 0},     {C, 0},      {-500, 30},
                 {31000, 0}, {-497, 33}, {J, 0},    {-497, 33}, {32000, 5}, {30000, 9},  {-30000, 29000}});
  ASSERT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
  ExpectRecordsReproduceList(DecodeDstFile(), 2);
  EXPECT_EQ(DstHeaderText(34, 3), "003");
  EXPECT_EQ(DstHeaderText(38, 9), "+X:15450\r");   // (900 - -30000) / 2
  EXPECT_EQ(DstHeaderText(56, 9), "+Y:14700\r");   // (29000 - -400) / 2
}

TEST_F(ExportTest, RegeneratedDesignsRoundTrip) {
  AddMixedObjects();
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  ASSERT_GT(gStitchCount, 20u);
  ASSERT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
  ExpectRecordsReproduceList(DecodeDstFile(), 2);
  EXPECT_EQ(DstHeaderText(34, 3), "001");
}

TEST_F(ExportTest, RegeneratedSatinsRoundTrip) {
  // Columns 300 units wide make stitches whose halves are still longer than one record holds.
  struct Case {
    int curved;
    int flags;
  } cases[] = {{0, 0}, {0, OBJF_UNDERLAY}, {0, OBJF_EXTENDED_SATIN}, {1, 0}, {1, OBJF_UNDERLAY | OBJF_FEATHER_BOTH}};
  SetFixedSecondsClock(1000000);
  for (const Case& c : cases) {
    ResetCoreState();
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 0}, {-100, 0}});
    SetNewObjectDefaults(OBJ_SATIN);
    SetNewObjectWord(REC_CURVED, c.curved);
    SetNewObjectWord(REC_FLAGS, c.flags);
    const int rails[][2] = {{0, 0}, {0, 300}, {400, 40}, {380, 340}, {900, -200}, {700, 60}};
    for (int i = 0; i < 6; ++i) SetRecPoint(gNewObject, 0, i, rails[i][0], rails[i][1]);
    ASSERT_EQ(CommitNewObject(6), COMMIT_OK);
    ASSERT_EQ(RegenerateStitchList(), GEN_OK);
    ASSERT_GT(gStitchCount, 20u);
    ASSERT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
    std::vector<DstMove> moves = DecodeDstFile();
    ExpectRecordsReproduceList(moves, 2);
    uint32_t points = 0;
    for (uint32_t i = 1; i < gStitchCount; ++i) points += IsStitchMarker(gStitchList[i].x) ? 0 : 1;
    EXPECT_GT(moves.size(), points + 3) << "some stitches went as more than one record";
  }
  SetFixedSecondsClock(-1);
}

TEST_F(ExportTest, ExtentsCoverRealPointsOnly) {
  struct Case {
    std::vector<StitchPoint> list;
    StitchExtents extents;
    uint16_t colourChanges;
  } cases[] = {
      {{{500, 500}}, {0, 0, 0, 0}, 0},
      {{{500, 500}, {J, 0}, {C, 0}, {C, 0}}, {0, 0, 0, 0}, 2},
      {{{500, 500}, {10, 20}, {C, 0}, {J, 0}, {-30, 5}, {31000, 0}, {29999, -7}}, {-30, 20, 29999, -7}, 1},
      {{{0, 0}, {-300, -200}, {-100, -50}}, {-300, 0, 0, -200}, 0},  // maxima start at 0
  };
  for (const Case& c : cases) {
    for (size_t i = 0; i < c.list.size(); ++i) gStitchList[i] = c.list[i];
    gStitchCount = static_cast<uint32_t>(c.list.size());
    EXPECT_EQ(ComputeStitchExtents(), c.colourChanges);
    EXPECT_EQ(gStitchExtents.minX, c.extents.minX);
    EXPECT_EQ(gStitchExtents.maxY, c.extents.maxY);
    EXPECT_EQ(gStitchExtents.maxX, c.extents.maxX);
    EXPECT_EQ(gStitchExtents.minY, c.extents.minY);
  }
}

TEST_F(ExportTest, JefRecordsStartAfterTheHeaderRoom) {
  // Three colour blocks: two colour changes, so the records start at byte 8 * 2 + 124.
  struct Case {
    uint16_t format;
    uint32_t firstByte;
  } cases[] = {{FMT_JEF, 140}, {FMT_JEF_PLUS, 164}};
  for (const Case& c : cases) {
    SetStitchList({{0, 0}, {10, 0}, {C, 0}, {20, 0}, {C, 0}, {30, 0}});
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);
    EXPECT_EQ(GetU32(gStitchFileBuffer, 0), c.firstByte);
    const uint8_t* first = gStitchFileBuffer + c.firstByte;
    EXPECT_EQ(first[0], 10);  // the first stitch, (10, 0)
    EXPECT_EQ(first[1], 0);
    EXPECT_EQ(first[2], 0x80);  // then the first colour change
    EXPECT_EQ(first[3], 0x01);
    // Stitch, colour change, stitch, colour change, stitch, end: 1 + 2 + 1 + 2 + 1 + 1 words.
    EXPECT_EQ(gRecordCount, c.firstByte / 2 + 8);
  }
}

TEST_F(ExportTest, FileThatWouldNotFitStopsWithAStatus) {
  // Moves of 1,000 units take nine records each: far more than the buffer holds.
  gStitchList[0] = {0, 0};
  for (uint32_t i = 1; i < STITCH_LIST_CAPACITY; ++i) gStitchList[i] = {static_cast<int16_t>(i % 2 ? 1000 : 0), 0};
  gStitchCount = STITCH_LIST_CAPACITY;
  EXPECT_EQ(ExportAs(FMT_DST), EXPORT_FILE_FULL);
  EXPECT_EQ(gStitchFileFull, 1);
  EXPECT_EQ(gRecordCount, (STITCH_FILE_BUFFER_SIZE - DST_HEADER_BYTES) / DST_RECORD_BYTES);
  EXPECT_EQ(DstHeaderText(20, 11), "ST:1333162\r");
  const uint8_t* last = gStitchFileBuffer + STITCH_FILE_BUFFER_SIZE - 3;
  EXPECT_NE(DecodeDstRecord(last).flag, STITCH_END);

  // The next export starts clean.
  SetStitchList({{0, 0}, {10, 10}});
  EXPECT_EQ(ExportAs(FMT_DST), EXPORT_DONE);
  EXPECT_EQ(gStitchFileFull, 0);
  EXPECT_EQ(gRecordCount, 4u);
}

TEST_F(ExportTest, EveryFormatStopsWhenTheFileWouldNotFit) {
  // Moves of 1,000 units take several records each: far more than the buffer holds. The PES
  // lists overflow in its blocks (all entries) and in its PEC codes (600,000 entries).
  struct Case {
    uint16_t format;
    uint32_t entries;
  } cases[] = {{FMT_DAT, STITCH_LIST_CAPACITY}, {FMT_DAT_ALT, STITCH_LIST_CAPACITY}, {FMT_EXP, STITCH_LIST_CAPACITY},
               {FMT_EXP_DECO, STITCH_LIST_CAPACITY}, {FMT_SEW, STITCH_LIST_CAPACITY}, {FMT_JEF, STITCH_LIST_CAPACITY},
               {FMT_JEF_PLUS, STITCH_LIST_CAPACITY}, {FMT_PES, STITCH_LIST_CAPACITY}, {FMT_PES, 600000}};
  for (const Case& c : cases) {
    ResetCoreState();
    gStitchList[0] = {0, 0};
    for (uint32_t i = 1; i < c.entries; ++i) gStitchList[i] = {static_cast<int16_t>(i % 2 ? 1000 : 0), 0};
    gStitchCount = c.entries;
    EXPECT_EQ(ExportAs(c.format), EXPORT_FILE_FULL) << c.format << " " << c.entries;
    EXPECT_EQ(gStitchFileFull, 1);
    EXPECT_LE(StitchExportLength(), STITCH_FILE_BUFFER_SIZE) << c.format;

    SetStitchList({{0, 0}, {10, 10}});
    EXPECT_EQ(ExportAs(c.format), EXPORT_DONE) << c.format;
    EXPECT_EQ(gStitchFileFull, 0);
  }
}

TEST_F(ExportTest, EmptyDesignInEveryOtherFormat) {
  // A list holding only its origin: each format's leading and end records around nothing.
  struct Case {
    uint16_t format;
    uint32_t length;
    uint32_t tailAt;  // where the bytes below start
    std::vector<uint8_t> tail;
  } cases[] = {
      {FMT_EXP, 2, 0, {0x00, 0x00}},
      {FMT_EXP_DECO, 2, 0, {0x00, 0x00}},
      {FMT_JEF, 126, 124, {0x80, 0x10}},
      {FMT_JEF_PLUS, 150, 148, {0x80, 0x10}},
      {FMT_SEW, 7544 + 6, 7544, {0x80, 0x10, 0x00, 0x00, 0x00, 0x00}},
      {FMT_DAT, 135, 126, {0xE0, 0, 0, 0xE0, 0, 0, 0xF8, 0, 0}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    SetStitchList({{500, 500}});
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE) << c.format;
    EXPECT_EQ(StitchExportLength(), c.length) << c.format;
    EXPECT_EQ(std::vector<uint8_t>(gStitchFileBuffer + c.tailAt, gStitchFileBuffer + c.tailAt + c.tail.size()), c.tail)
        << c.format;
  }
  // PES: no blocks, one colour, a PEC section of one move and the end, two pictures.
  ResetCoreState();
  SetStitchList({{500, 500}});
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t p = GetU32(gStitchFileBuffer, 8);
  EXPECT_EQ(p, 104u + 10u);
  EXPECT_EQ(GetU16(gStitchFileBuffer, 104), 1u);
  std::vector<uint8_t> codes(gStitchFileBuffer + p + 528, gStitchFileBuffer + p + 534);
  EXPECT_EQ(codes, (std::vector<uint8_t>{0xA1, 0xF4, 0xA1, 0xF4, 0xFF, 0x00}));  // to the origin
  EXPECT_EQ(gRecordCount, p + 535 + 4 + 2 * 228);
}

TEST_F(ExportTest, MovesBeyondSixteenBitsArriveWhole) {
  // From x -20,000 to +20,000 and back down: moves of 40,000 units on one axis or both.
  const std::vector<StitchPoint> list = {{0, 0}, {-20000, 0}, {20000, -20000}, {J, 0}, {-20000, 20000}, {-19990, 20000}};
  struct Case {
    uint16_t format;
    uint32_t wordsFrom;  // first byte of the two-byte words; DST is decoded as records
  } cases[] = {{FMT_DST, 0}, {FMT_EXP, 0}, {FMT_EXP_DECO, 0}, {FMT_SEW, 7544}, {FMT_JEF, 1}, {FMT_JEF_PLUS, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    SetStitchList(list);
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);
    int x = 0, y = 0, jumps = 0;
    if (c.format == FMT_DST) {
      for (const DstMove& m : DecodeDstFile()) {
        x += m.dx, y += m.dy;
        jumps += m.flag == STITCH_JUMP && m.dx != 0;
      }
    } else {
      uint32_t from = c.wordsFrom == 1 ? GetU32(gStitchFileBuffer, 0) : c.wordsFrom;
      uint32_t end = (c.format == FMT_SEW ? 7544 : 0) + 2 * gRecordCount;
      for (const FileMove& m : DecodeBytePairWords(from, end)) {
        x += m.dx, y += m.dy;
        jumps += m.flag == STITCH_JUMP;
      }
    }
    EXPECT_EQ(x, -19990);
    EXPECT_EQ(y, -20000);
    EXPECT_GE(jumps, 40000 / 127) << "the long jump stays a run of jumps";
  }
}
