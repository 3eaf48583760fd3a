// DST encoder: record bytes, long moves, header fields and counters, label, full buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/dst.h"
#include "files/files_globals.h"
#include "tests/files/dst_decode.h"
#include "tests/support/core_fixture.h"

using DstTest = CoreTest;

namespace {

// Reads the raw bytes without the decoder, so an error shared by encoder and decoder would still
// show. The index is not checked against gRecordCount, so callers must stay below it.
std::vector<uint8_t> RecordBytesAt(uint32_t n) {
  const uint8_t* r = gStitchFileBuffer + DST_HEADER_BYTES + DST_RECORD_BYTES * n;
  return {r[0], r[1], r[2]};
}

}  // namespace

// Weights 1, 3, 9, 27 and 81 each occur at most once per axis, as plus or minus, so every value
// has exactly one encoding. For y = 7, 0xA0 holds +1 and +9, 0x40 holds -3, and 0x83 is the jump
// bit over the two low bits that every record sets.
TEST_F(DstTest, RecordBytesFollowTheTajimaBitLayout) {
  struct Case {
    int dx, dy;
    uint16_t flag;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {121, -121, STITCH_NORMAL, {0x55, 0x55, 0x17}},  // every + digit of x, every - digit of y
      {-121, 121, STITCH_NORMAL, {0xAA, 0xAA, 0x2B}},
      {41, 0, STITCH_NORMAL, {0x0A, 0x0A, 0x07}},      // +81 -27 -9 -3 -1
      {7, 0, STITCH_NORMAL, {0x05, 0x02, 0x03}},       // +9 -3 +1
      {-2, 0, STITCH_NORMAL, {0x01, 0x02, 0x03}},      // -3 +1
      {0, 7, STITCH_JUMP, {0xA0, 0x40, 0x83}},
      {0, 0, STITCH_JUMP, {0x00, 0x00, 0x83}},
      {0, 0, STITCH_COLOUR_CHANGE, {0x00, 0x00, 0xC3}},
      {0, 0, STITCH_END, {0x00, 0x00, 0xF3}},
  };
  for (const Case& c : cases) WriteDstRecord(c.dx, c.dy, REC_STITCH, c.flag);
  // Each case must take exactly one record, or record n would no longer belong to case n.
  ASSERT_EQ(gRecordCount, std::size(cases));
  for (uint32_t n = 0; n < std::size(cases); ++n)
    EXPECT_EQ(RecordBytesAt(n), cases[n].bytes) << "move " << cases[n].dx << ", " << cases[n].dy;
}

TEST_F(DstTest, EveryValueInRangeRoundTripsOnBothAxes) {
  std::vector<DstMove> sent;
  for (int v = -DST_MAX_MOVE; v <= DST_MAX_MOVE; ++v) {
    WriteDstRecord(v, -v, REC_STITCH, STITCH_NORMAL);
    sent.push_back({v, -v, STITCH_NORMAL, true});
    // Halving x gives the axes different magnitudes, which the mirrored pair above cannot do; a
    // mix-up of the axes then shows.
    WriteDstRecord(v / 2, v, REC_STITCH, STITCH_JUMP);
    sent.push_back({v / 2, v, STITCH_JUMP, true});
  }
  EXPECT_EQ(DecodeDstFile(), sent);
}

// The longer axis sets the record count, rounded up: 1000 / 121 gives 9, and 32768 / 121 gives
// 271.
TEST_F(DstTest, LongMovesSplitIntoRecordsThatEachFit) {
  struct Case {
    int dx, dy;
    uint16_t flag;
    uint32_t records;
  } cases[] = {
      {122, 0, STITCH_NORMAL, 2},    {300, -50, STITCH_NORMAL, 3}, {-243, 243, STITCH_JUMP, 3},
      {0, -1000, STITCH_JUMP, 9},    {-32768, 32767, STITCH_JUMP, 271}, {121, -121, STITCH_NORMAL, 1},
      {500, 0, STITCH_COLOUR_CHANGE, 5},
  };
  for (const Case& c : cases) {
    // Records accumulate across calls, so without the reset the decoded list would still hold the
    // previous case.
    ResetCoreState();
    WriteDstRecord(c.dx, c.dy, REC_STITCH, c.flag);
    std::vector<DstMove> moves = DecodeDstFile();
    ASSERT_EQ(moves.size(), c.records) << c.dx << ", " << c.dy;
    int x = 0, y = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
      EXPECT_TRUE(moves[i].valid);
      EXPECT_LE(std::abs(moves[i].dx), DST_MAX_MOVE);
      EXPECT_LE(std::abs(moves[i].dy), DST_MAX_MOVE);
      bool last = i + 1 == moves.size();
      // Only the last piece of a moving colour change carries its flag. The 500 unit case is four
      // jumps and one colour change, so the header counts one change, not five.
      uint16_t expected = c.flag == STITCH_COLOUR_CHANGE && !last ? static_cast<uint16_t>(STITCH_JUMP) : c.flag;
      EXPECT_EQ(moves[i].flag, expected) << c.dx << ", " << c.dy << " piece " << i;
      x += moves[i].dx;
      y += moves[i].dy;
    }
    EXPECT_EQ(x, c.dx);
    EXPECT_EQ(y, c.dy);
    EXPECT_EQ(DstHeaderText(34, 3), c.flag == STITCH_COLOUR_CHANGE ? "001" : "000");
  }
}

TEST_F(DstTest, HeaderOfAnEmptyDesignHasEveryFixedField) {
  WriteDstRecord(0, 0, REC_STITCH, STITCH_JUMP);
  WriteDstRecord(0, 0, REC_STITCH, STITCH_JUMP);
  WriteDstRecord(0, 0, REC_STITCH, STITCH_END);
  std::string expected =
      "LA:QV+v2.1r        \r"
      "ST:      3\r"
      "C0:000\r"
      "+X:    0\r"
      "-X:    0\r"
      "+Y:    0\r"
      "-Y:    0\r"
      "AX:+    0\r"
      "AY:+    0\r"
      "MX:+    0\r"
      "MY:+    0\r"
      "PD:******\r";
  // The explicit length keeps the zero byte, where a plain literal would end before it. Spaces
  // then fill the rest of the header.
  expected += std::string("\x1A\0", 2);
  expected.resize(DST_HEADER_BYTES, ' ');
  EXPECT_EQ(DstHeaderText(0, DST_HEADER_BYTES), expected);
  EXPECT_EQ(RecordBytesAt(0), (std::vector<uint8_t>{0x00, 0x00, 0x83}));
  EXPECT_EQ(RecordBytesAt(2), (std::vector<uint8_t>{0x00, 0x00, 0xF3}));
}

TEST_F(DstTest, HeaderCountersDescribeTheRecordsWrittenSoFar) {
  // The order is minX, maxY, maxX, minY. Width 401 and height 300 are halved, dropping the
  // remainder, to 200 and 150.
  gStitchExtents = {-100, 250, 301, -50};
  WriteDstRecord(10, 0, REC_STITCH, STITCH_NORMAL);
  EXPECT_EQ(DstHeaderText(20, 11), "ST:      1\r");
  EXPECT_EQ(DstHeaderText(38, 36), "+X:  200\r-X:  200\r+Y:  150\r-Y:  150\r");
  for (int i = 0; i < 12; ++i) WriteDstRecord(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
  WriteDstRecord(300, 0, REC_STITCH, STITCH_NORMAL);  // three records
  // ST counts records rather than calls: 1 + 12 + 3 = 16.
  EXPECT_EQ(DstHeaderText(20, 18), "ST:     16\rC0:012\r");
}

// The widest extents span 65535, beyond a signed 16-bit value, though the half, 32767, fits. The
// colour field has three digits and stays at 999 while ST goes on to 1000.
TEST_F(DstTest, NumericFieldsKeepTheirWidth) {
  struct Case {
    StitchExtents extents;
    const char* halfWidth;
    const char* halfHeight;
  } cases[] = {
      {{0, 0, 0, 0}, "    0", "    0"},
      {{-1, 14, 14, 0}, "    7", "    7"},
      {{-9999, 9999, 9999, -9999}, " 9999", " 9999"},
      {{-12345, 20000, 12345, -20000}, "12345", "20000"},
      {{-32768, 32767, 32767, -32768}, "32767", "32767"},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    gStitchExtents = c.extents;
    WriteDstRecord(0, 0, REC_STITCH, STITCH_JUMP);
    std::string h = c.halfHeight, w = c.halfWidth;
    EXPECT_EQ(DstHeaderText(38, 36), "+X:" + w + "\r-X:" + w + "\r+Y:" + h + "\r-Y:" + h + "\r");
  }
  ResetCoreState();
  for (int i = 0; i < 1000; ++i) WriteDstRecord(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
  EXPECT_EQ(DstHeaderText(20, 18), "ST:   1000\rC0:999\r");
}

// The name starts after the last slash of either kind, so the dot in "dir.v2" does not cut it. It
// loses its extension, is held to eight characters, and has '-' and '_' turned into blanks.
TEST_F(DstTest, LabelTakesTheBaseNameInCapitals) {
  struct Case {
    const char* path;
    const char* label;
  } cases[] = {
      {"C:\\Documents\\Quorvane\\my design-1.dst", "LA:MY DESIG"},
      {"C:\\Documents\\Quorvane\\ab.dst", "LA:AB      "},
      {"/home/user/Quorvane/ab.dst", "LA:AB      "},
      {"dir.v2\\sub/Zz_9.dst", "LA:ZZ 9    "},
      {"NOEXTENSION", "LA:NOEXTENS"},
      {"folder\\", "LA:        "},
      {"", "LA:        "},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    // The first record lays down the header with its default label, which the label call then
    // replaces.
    WriteDstRecord(0, 0, REC_STITCH, STITCH_END);
    WriteDstLabel(c.path);
    EXPECT_EQ(DstHeaderText(0, 20), std::string(c.label) + "        \r") << c.path;
  }
}

TEST_F(DstTest, FullBufferRefusesRecordsWithoutOverrun) {
  const uint32_t capacity = (STITCH_FILE_BUFFER_SIZE - DST_HEADER_BYTES) / DST_RECORD_BYTES;
  WriteDstRecord(0, 0, REC_STITCH, STITCH_JUMP);  // header
  // Moving the count ahead avoids writing over a million records; the next write lands in the last
  // slot but one.
  gRecordCount = capacity - 2;
  WriteDstRecord(1, 1, REC_STITCH, STITCH_NORMAL);
  EXPECT_EQ(gStitchFileFull, 0);
  WriteDstRecord(200, 0, REC_STITCH, STITCH_NORMAL);  // needs two records, one fits
  EXPECT_EQ(gStitchFileFull, 1);
  // The half of the long move that fits is kept, and the later end record is refused without
  // changing the count.
  EXPECT_EQ(gRecordCount, capacity);
  WriteDstRecord(0, 0, REC_STITCH, STITCH_END);
  EXPECT_EQ(gRecordCount, capacity);
  EXPECT_EQ(DstHeaderText(20, 11), "ST:1333162\r");
}
