// The further stitch readers: small files of each layout into the flat stitch list, files cut
// short or with offsets past their end refused, and a DAT file the encoder wrote read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "design/bytes.h"
#include "files/dat.h"
#include "files/files_globals.h"
#include "files/further_readers.h"
#include "files/stitch_import.h"
#include "tests/files/export_helpers.h"
#include "tests/support/glyph_fixture.h"

namespace {

using Entries = std::vector<std::pair<int, int>>;
// A marker takes up an entry of its own in the stitch list: the code stands in x, and y is 0.
const std::pair<int, int> kJ{MARK_JUMP, 0}, kC{MARK_COLOUR_CHANGE, 0};

// ScriptedUi collects the message boxes, so tests can count the complaints of a reader.
class FurtherReadersTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
  }
  void TearDown() override {
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
};

// Leaves the globals as opening a file would: the bytes in gStitchFileBuffer, their number in
// gStitchCount and the layout in gImportFormat. A reader then replaces gStitchCount with its
// number of entries. The copy is not checked against the buffer's size, so test files must stay
// small.
void Load(const Bytes& file, uint16_t format) {
  std::strcpy(gFilePath, "/designs/in.stitch");
  std::memcpy(gStitchFileBuffer, file.data(), file.size());
  gStitchCount = static_cast<uint32_t>(file.size());
  gImportFormat = format;
}

// Entry 0 is the starting position and is not counted, so the loop runs up to and including
// gStitchCount. An empty list still gives one pair.
Entries ReadEntries() {
  Entries e;
  for (uint32_t i = 0; i <= gStitchCount; ++i) e.push_back({gStitchList[i].x, gStitchList[i].y});
  return e;
}

Bytes WithHeader(size_t header, std::initializer_list<int> records, uint8_t fill = 0) {
  Bytes b(header, fill);
  for (int v : records) b.push_back(static_cast<uint8_t>(v));
  return b;
}

// 9-byte records: x and y at bytes 1..3 and 5..7, the control at 8.
void AddNineByteRecord(Bytes& b, uint32_t x, uint32_t y, uint8_t control) {
  // Values go in low byte first: 600 is 0x258 and becomes 0x58, 0x02, 0x00.
  uint8_t r[9] = {0, uint8_t(x), uint8_t(x >> 8), uint8_t(x >> 16), 0, uint8_t(y), uint8_t(y >> 8), uint8_t(y >> 16),
                  control};
  b.insert(b.end(), r, r + 9);
}

// The count goes in as given and need not match the records, so a test can claim too many. The
// first record is not part of it: a count of 2 reads the first and two more.
Bytes AbsoluteRecordFile(int count, std::initializer_list<std::tuple<uint32_t, uint32_t, uint8_t>> records) {
  Bytes b(70, 0);
  PutU16(b.data(), 68, static_cast<uint16_t>(count));
  for (auto [x, y, c] : records) AddNineByteRecord(b, x, y, c);
  return b;
}

Bytes AbsoluteWordFile(std::initializer_list<std::pair<int, int>> points) {
  Bytes b(79, 0);
  for (auto [x, y] : points) AddNineByteRecord(b, static_cast<uint16_t>(x), static_cast<uint16_t>(y), 0);
  return b;
}

// The end offset counts from the start of the file, and an item starting at or before it is still
// read. With 270, the pair at 269 is read and the one at 271 is not.
Bytes EscapeFile(std::initializer_list<int> records, int endOffset) {
  Bytes b = WithHeader(256, records);
  PutU16(b.data(), 252, static_cast<uint16_t>(endOffset));
  return b;
}

struct ReaderCase {
  const char* name;
  uint16_t format;
  Bytes file;
  Entries expected;
};

}  // namespace

TEST_F(FurtherReadersTest, EachLayoutReadsItsRecords) {
  // The numbers show each layout's rules. In IMP_PCS, positions are scaled by 5/3 with y turned
  // over, so 600, 60 becomes 1000, -100. In IMP_PUM the low byte is signed, so 0x00FF is -1.
  // IMP_DAT and IMP_FLAG_BYTE hold y before x: 0x81, 10, 20 moves x by 20 and y by -10. In
  // IMP_XXX, 0x7F followed by 3 is no escape but a plain move of 127 and 3.
  const ReaderCase cases[] = {
      {"sign codes: a jump moving x+5 y+3, a colour change, a stitch, an unknown code, the end", IMP_KSM,
       WithHeader(512, {5, 3, 0x61, 1, 0, 0x80, 2, 4, 0x02, 9, 9, 0x85, 3, 3, 0x10, 7, 0, 0x80, 1, 1, 0x00}),
       {{1500, 1500}, kJ, {1505, 1503}, kC, {1503, 1499}, {1506, 1496}}},
      {"sign codes: a first record 0xFF gives an empty list", IMP_KSM, WithHeader(512, {0, 0, 0xFF}), {{1500, 1500}}},
      {"absolute records: the first record is entry 0, control 3 a colour change", IMP_PCS,
       AbsoluteRecordFile(2, {{600, 60, 0}, {0, 0, 3}, {1200, 600, 0}, {9, 9, 0}}),
       {{1000, -100}, kC, {2000, -1000}}},
      {"absolute records: a first colour change at byte 78 is passed over", IMP_PCS,
       AbsoluteRecordFile(1, {{0, 0, 3}, {6, 0, 0}}), {{10, 0}}},
      {"absolute records: a count of 0 reads nothing", IMP_PCS, AbsoluteRecordFile(0, {{6, 6, 0}}), {{0, 0}}},
      {"absolute words: signed bytes, y upwards", IMP_PUM, AbsoluteWordFile({{0x0102, 0x0010}, {0x00FF, 0}}),
       {{800, 800}, {258, -16}, {-1, 0}}},
      {"flag bytes: a jump with a colour change, signs, the end", IMP_FLAG_BYTE,
       Bytes{0x11, 4, 3, 0x60, 2, 1, 0x00, 1, 1, 0x87, 9, 9, 0x00, 5, 5},
       {{800, 800}, kJ, kC, {803, 796}, {802, 798}, {803, 797}}},
      {"DAT: jump, colour change, the end control", IMP_DAT,
       WithHeader(126, {0x81, 10, 20, 0x88, 0, 0, 0xE0, 5, 5, 0xF8, 0, 0, 0x80, 1, 1}, ' '),
       {{1500, 1500}, kJ, {1520, 1490}, kC, {1520, 1490}, {1515, 1495}}},
      {"escape pairs: long move of 300 and -20, escapes, skipped pairs, the end offset", IMP_XXX,
       EscapeFile({0x7E, 0x2C, 0x01, 0xEC, 0xFF, 0x7F, 0x17, 0x7F, 0x08, 0x7F, 0x01, 0x05, 0xFB, 0x7F, 0x03, 0x01, 0x01},
                  270),
       {{1500, 1500}, {1800, 1520}, kC, kJ, {1805, 1525}, {1932, 1522}}},
      {"escape pairs: an end offset below the records gives an empty list", IMP_XXX, EscapeFile({1, 1}, 100),
       {{1500, 1500}}},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Without the reset, entries of the previous layout could stay in the list and hide a reader
    // that wrote too few.
    ResetCoreState();
    Load(c.file, c.format);
    ASSERT_TRUE(ReadImportedStitchFile());
    EXPECT_EQ(ReadEntries(), c.expected);
    EXPECT_EQ(gRecordCount, gStitchCount);
    EXPECT_EQ(std::memcmp(gStitchFileBuffer, c.file.data(), c.file.size()), 0) << "the buffer is left as it was";
  }
  EXPECT_TRUE(ScriptedUi::messages.empty());
}

TEST_F(FurtherReadersTest, DatHeadersAndTheU08Start) {
  // "LA:" makes the header 512 bytes; the U08 entry of the DAT list starts at 256 either way.
  Bytes file = WithHeader(512, {}, ' ');
  std::memcpy(file.data(), "LA:", 3);
  // Two short runs of records are planted, at 256 and at 512, each with its own end control. The
  // moves differ, so the position reached tells which start was used: 1502, 1499 for the first and
  // 1504, 1497 for the second.
  file[256] = 0x80, file[257] = 1, file[258] = 2, file[259] = 0xF8;
  file.insert(file.end(), {0x80, 3, 4, 0xF8, 0, 0});
  // A format other than FMT_DST is set so that the change made by the reader can be seen.
  gOutputFormat = FMT_PES;
  Load(file, IMP_DAT);
  ASSERT_TRUE(ReadDatFile());
  EXPECT_EQ(ReadEntries(), (Entries{{1500, 1500}, {1504, 1497}}));
  EXPECT_EQ(gOutputFormat, FMT_DST);
  Load(file, IMP_U08);
  ASSERT_TRUE(ReadDatFile());
  EXPECT_EQ(ReadEntries(), (Entries{{1500, 1500}, {1502, 1499}}));
}

TEST_F(FurtherReadersTest, DatFileOfTheEncoderReadsBack) {
  SetStitchList(MixedStitchList());
  // The list is copied because reading the file back overwrites it.
  std::vector<StitchPoint> original(gStitchList, gStitchList + gStitchCount);
  ASSERT_EQ(ExportAs(FMT_DAT), 0);
  // The 42 extra records of 3 bytes are the 126-byte header. The length must be taken before the
  // reader changes gRecordCount.
  const uint32_t length = 3 * (gRecordCount + 42);
  Bytes file(gStitchFileBuffer, gStitchFileBuffer + length);
  Load(file, IMP_DAT);
  ASSERT_TRUE(ReadDatFile());
  // Positions relative to the first: every stitch point of the list is reached.
  std::vector<std::pair<int, int>> read, wanted;
  for (uint32_t i = 1; i <= gStitchCount; ++i)
    if (!IsStitchMarker(gStitchList[i].x)) read.push_back({gStitchList[i].x - 1500, gStitchList[i].y - 1500});
  for (size_t i = 1; i < original.size(); ++i)
    if (!IsStitchMarker(original[i].x)) wanted.push_back({original[i].x - original[0].x, original[i].y - original[0].y});
  // The check runs in one direction only: the list read back may hold further points, and the
  // order is not compared.
  for (const auto& p : wanted) EXPECT_NE(std::find(read.begin(), read.end(), p), read.end()) << p.first << "," << p.second;
}

// A refused file gives exactly one message and an empty list. The cuts fall inside an item as well
// as between items: 13 bytes after the header of IMP_PUM are one record of 9 and 4 bytes of the
// next, and the long move has 3 of its 5 bytes.
TEST_F(FurtherReadersTest, CutShortOrCorruptFilesAreRefused) {
  const struct {
    const char* name;
    uint16_t format;
    Bytes file;
  } cases[] = {
      {"sign codes without the end", IMP_KSM, WithHeader(512, {1, 1, 0, 2, 2})},
      {"sign codes: a header cut short", IMP_KSM, Bytes(300, 0)},
      {"absolute records: fewer records than the count", IMP_PCS, AbsoluteRecordFile(3, {{6, 6, 0}, {7, 7, 0}})},
      {"absolute records: a header cut short", IMP_PCS, Bytes(60, 0)},
      {"absolute records: a position past the list's range", IMP_PCS, AbsoluteRecordFile(1, {{0xFFFFFF, 0, 0}})},
      {"absolute words: a record cut short", IMP_PUM, Bytes(79 + 13, 0)},
      {"absolute words: a header cut short", IMP_PUM, Bytes(40, 0)},
      {"flag bytes without the end", IMP_FLAG_BYTE, Bytes{0, 1, 1, 0, 2}},
      {"DAT: a header cut short", IMP_DAT, Bytes(100, ' ')},
      {"escape pairs: the end offset past the file", IMP_XXX, EscapeFile({1, 1, 2, 2}, 4000)},
      {"escape pairs: a long move cut short", IMP_XXX, EscapeFile({0x7E, 1, 0}, 256)},
      {"escape pairs: a header cut short", IMP_XXX, Bytes(200, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ResetCoreState();
    ScriptedUi::messages.clear();
    Load(c.file, c.format);
    EXPECT_FALSE(ReadImportedStitchFile());
    ASSERT_EQ(ScriptedUi::messages.size(), 1u);
    EXPECT_EQ(ScriptedUi::messages[0].second, "File Error");
    // Load put the length in bytes here, so a reader that merely gave up would leave it standing
    // as a number of entries.
    EXPECT_EQ(gStitchCount, 0u);
  }
}
