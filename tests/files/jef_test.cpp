// JEF and JEF+ headers: every field of one- and three-colour files, hoop codes by extents,
// thread codes from the tables, the date of the local time, fields left out stay zero.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <vector>

#include "design/bytes.h"
#include "files/exp.h"
#include "files/files_globals.h"
#include "files/jef.h"
#include "lettering/lettering_globals.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"

using JefTest = CoreTest;

namespace {

// Seconds of the local time given, for the fixed clock.
int64_t LocalSeconds(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 2025 and July go in as 125 and 6.
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // A negative tm_isdst makes mktime work out whether summer time applies on that date; a fixed 0
  // or 1 could shift the hour the header prints by one.
  t.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&t));
}

// The values are read as signed, so header words left at 0xFFFFFFFF compare as -1.
std::vector<int32_t> I32s(uint32_t off, int count) {
  std::vector<int32_t> v;
  for (int i = 0; i < count; ++i) v.push_back(GetI32(gStitchFileBuffer, off + 4 * i));
  return v;
}

// A one-colour design `width` x `height` units with its corner at (100, 200).
void SetRectangleList(int width, int height) {
  // The stitches come to +width, +height, then a diagonal back to the corner. The int16_t casts
  // hold only while 100 + width and 200 + height stay within 32,767.
  SetStitchList({{100, 200}, {J, 0}, {100, 200}, {static_cast<int16_t>(100 + width), 200},
                 {static_cast<int16_t>(100 + width), static_cast<int16_t>(200 + height)}, {100, 200}});
}

}  // namespace

TEST_F(JefTest, OneColourHeader) {
  SetFixedSecondsClock(LocalSeconds(2025, 7, 4, 13, 5, 9));
  SetRectangleList(600, 400);
  ASSERT_EQ(ExportAs(FMT_JEF), EXPORT_DONE);
  SetFixedSecondsClock(-1);
  const uint8_t* b = gStitchFileBuffer;
  // The stitch data starts after 116 fixed bytes and 8 bytes per colour, so one colour gives 116 +
  // 8 = 124.
  EXPECT_EQ(GetU32(b, 0), 124u);
  EXPECT_EQ(GetU32(b, 4), 0u);
  EXPECT_EQ(FileText(8, 14), "20250704130509");
  EXPECT_EQ(GetU16(b, 22), 0u);
  EXPECT_EQ(GetU32(b, 24), 1u);
  // The point count is that of the words written: each 600-unit move went as five records.
  EXPECT_EQ(GetU32(b, 28), (2 * gRecordCount - 124) / 2);
  EXPECT_GT(GetU32(b, 28), gStitchCount + 8);
  EXPECT_EQ(GetU32(b, 32), 3u);
  // Half extents: 600 / 2 = 300 and 400 / 2 = 200, written twice.
  EXPECT_EQ(I32s(36, 4), (std::vector<int32_t>{300, 200, 300, 200}));
  // Room left on each side in hoop 3, whose half size is 630 by 550: 630 - 300 = 330 and 550 - 200
  // = 350.
  EXPECT_EQ(I32s(52, 4), (std::vector<int32_t>{330, 350, 330, 350}));
  EXPECT_EQ(I32s(68, 4), (std::vector<int32_t>{-1, -1, -1, -1}));
  // The same distances against half sizes of 700 and 1000: 700 - 300 = 400 and 1000 - 200 = 800.
  EXPECT_EQ(I32s(84, 8), (std::vector<int32_t>{400, 800, 400, 800, 400, 800, 400, 800}));
  EXPECT_EQ(GetU32(b, 116), JefThreadCode(gThreadColourCopy[0], gJefDefaultColours));
  EXPECT_EQ(GetU32(b, 120), 13u);
  // Jump, three stitches, then the end code where the end record was.
  std::vector<FileMove> moves = DecodeBytePairWords(124, 2 * gRecordCount);
  // Y changes sign in the file: the list's +400 decodes as -400. Only the first and last moves are
  // compared, since the long ones in between are split over several records and do not match this
  // list one for one.
  std::vector<FileMove> expected = {{0, 0, STITCH_JUMP},   {600, 0, STITCH_NORMAL}, {0, -400, STITCH_NORMAL},
                                    {-600, 400, STITCH_NORMAL}, {0, 0, STITCH_END}};
  ASSERT_GE(moves.size(), 2u);
  EXPECT_EQ(moves.front(), expected.front());
  EXPECT_EQ(moves.back(), expected.back());
  // gRecordCount counts two-byte words, so twice that is the file length and the end code fills
  // the last two bytes.
  EXPECT_EQ(FileBytes(2 * gRecordCount - 2, 2), (std::vector<uint8_t>{0x80, 0x10}));
}

TEST_F(JefTest, HoopCodeAndOffsetsByExtents) {
  struct Case {
    int width, height;
    uint32_t hoop;
    std::vector<int32_t> offsets;  // bytes 52 to 67
  } cases[] = {
      {1259, 1099, 3, {630 - 629, 550 - 549, 630 - 629, 550 - 549}},
      {1260, 1099, 2, {-1, -1, -1, -1}},
      {1259, 1100, 2, {-1, -1, -1, -1}},
      {0, 0, 3, {630, 550, 630, 550}},
  };
  // Hoop 3 needs a width below 1260 and a height below 1100; reaching either limit gives hoop 2
  // and four offsets of -1. Odd extents are halved downwards: 1259 / 2 = 629 leaves 630 - 629 = 1.
  for (const Case& c : cases) {
    ResetCoreState();
    SetRectangleList(c.width, c.height);
    ASSERT_EQ(ExportAs(FMT_JEF), EXPORT_DONE);
    EXPECT_EQ(GetU32(gStitchFileBuffer, 32), c.hoop) << c.width << " x " << c.height;
    EXPECT_EQ(I32s(52, 4), c.offsets) << c.width << " x " << c.height;
    // These two distances do not depend on the hoop code: 1259 x 1099 gives 700 - 629 = 71 and
    // 1000 - 549 = 451 even though the -1 offsets of hoop 2 replace the others.
    EXPECT_EQ(I32s(84, 2), (std::vector<int32_t>{700 - c.width / 2, 1000 - c.height / 2}));
  }
}

TEST_F(JefTest, ThreadCodesFromTheTables) {
  struct Case {
    ColorRef colour;
    const ColorRef* table;
    uint32_t code;
  } cases[] = {
      {0x0568FF, gJefDefaultColours, 4},  {0x7891F3, gJefDefaultColours, 78}, {0x000000, gJefDefaultColours, 1},
      {0x123456, gJefDefaultColours, 1},  // absent
      {0x7B7B7B, gJefDefaultColours, 1},  // the placeholder itself
      {0x0066FF, gJefPalette, 4},         {0x81ACE3, gJefPalette, 78},        {0x0568FF, gJefPalette, 1},
  };
  // Code 1 is also the answer for a colour the table lacks, so it does not prove a match. 0x0568FF
  // shows that the table matters: 4 in gJefDefaultColours, but 1 in gJefPalette.
  for (const Case& c : cases) EXPECT_EQ(JefThreadCode(c.colour, c.table), c.code) << std::hex << c.colour;
}

TEST_F(JefTest, ThreeColourHeadersTakeTheirColoursFromTheRightTable) {
  // JEF reads gThreadColourCopy (the published palette while an imported design stands in
  // the motif position), JEF+ reads gThreadColours with the program's table.
  struct Case {
    uint16_t format;
    uint16_t imported;
    uint32_t offset;
    std::vector<uint32_t> codes;
  } cases[] = {
      {FMT_JEF, 0, 140, {10, 61, 4}},
      {FMT_JEF, 1, 140, {1, 1, 4}},
      {FMT_JEF_PLUS, 1, 164, {75, 73, 1}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    gImportedMotif = c.imported;
    // The two colour arrays hold different colours, so the codes reveal which array and table were
    // used. In the imported JEF case the first two colours are absent from gJefPalette and fall
    // back to 1, while 0x0066FF gives 4.
    gThreadColourCopy[0] = 0x0000EC, gThreadColourCopy[1] = 0xFF750F;
    gThreadColourCopy[2] = c.imported ? 0x0066FF : 0x0568FF;
    gThreadColours[0] = 0x4C9300, gThreadColours[1] = 0x00E6FF, gThreadColours[2] = 0x999999;
    SetStitchList({{0, 0}, {10, 0}, {C, 0}, {20, 0}, {C, 0}, {30, 0}});
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);
    // Three colours give 116 + 3 * 8 = 140; JEF+ adds 24 bytes, giving 164.
    EXPECT_EQ(GetU32(gStitchFileBuffer, 0), c.offset);
    EXPECT_EQ(GetU32(gStitchFileBuffer, 24), 3u);
    // Three stitches take one word each, two colour changes two each and the end code one: 3 + 4 +
    // 1 = 8, which is the six list entries plus 2.
    EXPECT_EQ(GetU32(gStitchFileBuffer, 28), gStitchCount + 2);
    std::vector<uint32_t> codes = {GetU32(gStitchFileBuffer, 116), GetU32(gStitchFileBuffer, 120),
                                   GetU32(gStitchFileBuffer, 124)};
    EXPECT_EQ(codes, c.codes) << c.format << " imported " << c.imported;
    // The thread codes end at 116 + 3 * 4 = 128, where a second array begins with one 13 per
    // colour.
    for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(GetU32(gStitchFileBuffer, 128 + 4 * i), 13u);
  }
}

TEST_F(JefTest, JefPlusHeader) {
  SetFixedSecondsClock(LocalSeconds(2009, 12, 31, 23, 59, 58));
  SetRectangleList(600, 400);
  ASSERT_EQ(ExportAs(FMT_JEF_PLUS), EXPORT_DONE);
  SetFixedSecondsClock(-1);
  EXPECT_EQ(GetU32(gStitchFileBuffer, 0), 148u);
  EXPECT_EQ(FileText(8, 14), "20091231235958");
  EXPECT_EQ(GetU32(gStitchFileBuffer, 32), 4u);
  EXPECT_EQ(I32s(36, 4), (std::vector<int32_t>{300, 200, 300, 200}));
  // JEF+ leaves all four sets of distances, bytes 52 to 115, at -1, where JEF fills in those its
  // hoop allows.
  EXPECT_EQ(I32s(52, 16), std::vector<int32_t>(16, -1));
  EXPECT_EQ(FileBytes(124, 24), (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 0, 'M', 'A', 'R', 'V', 'E', 'K', 0, 0,
                                                     0, 0, 0, 0, 0, 0, 0, 0}));
  // A jump takes two words, a marker and its move, so the four bytes from 148 decode to one move.
  EXPECT_EQ(DecodeBytePairWords(148, 152).front(), (FileMove{0, 0, STITCH_JUMP}));
}

TEST_F(JefTest, BytesTheHeaderLeavesOutAreZeroWhateverTheBufferHeld) {
  // The 0xAA fill makes stale bytes visible: a header field the exporter merely skipped would read
  // as 0xAA instead of 0.
  std::memset(gStitchFileBuffer, 0xAA, 4096);
  SetRectangleList(100, 100);
  ASSERT_EQ(ExportAs(FMT_JEF_PLUS), EXPORT_DONE);
  EXPECT_EQ(GetU32(gStitchFileBuffer, 4), 0u);
  EXPECT_EQ(GetU16(gStitchFileBuffer, 22), 0u);
  EXPECT_EQ(FileBytes(124, 8), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(FileBytes(142, 6), std::vector<uint8_t>(6, 0));
}

TEST_F(JefTest, ColoursPastTheThreadTableWrapIntoIt) {
  // 70 colours: the thread table holds 64, so colour 65 takes the code of colour 1.
  std::vector<StitchPoint> list = {{0, 0}, {10, 0}};
  // Each further colour adds a colour change and one 10-unit stitch, short enough for a single
  // record; the last ends at x = 700.
  for (int k = 1; k < 70; ++k) list.insert(list.end(), {{C, 0}, {static_cast<int16_t>(10 + 10 * k), 0}});
  SetStitchList(list);
  gThreadColourCopy[0] = 0x0000EC;
  gThreadColourCopy[1] = 0xFF750F;
  ASSERT_EQ(ExportAs(FMT_JEF), EXPORT_DONE);
  EXPECT_EQ(GetU32(gStitchFileBuffer, 0), 8u * 69 + 124);
  EXPECT_EQ(GetU32(gStitchFileBuffer, 24), 70u);
  // Indexes 64 and 65 wrap to 0 and 1, so they repeat the codes 10 and 61 of the two colours set
  // above.
  EXPECT_EQ(GetU32(gStitchFileBuffer, 116 + 4 * 64), 10u);
  EXPECT_EQ(GetU32(gStitchFileBuffer, 116 + 4 * 65), 61u);
  // The last 13 sits at 116 + 280 + 276 = 672, directly before the stitch data at 676.
  EXPECT_EQ(GetU32(gStitchFileBuffer, 116 + 4 * 70 + 4 * 69), 13u);
  EXPECT_EQ(DecodeBytePairWords(8 * 69 + 124, 8 * 69 + 126).front(), (FileMove{10, 0, STITCH_NORMAL}));
}
