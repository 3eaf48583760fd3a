// Stitch-file readers: hand-built DST, JEF, SEW, EXP and PES files into the flat stitch list,
// files cut short or damaged, files larger than the list, thread colours, and every encoder's
// file read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "design/bytes.h"
#include "design/stitch_list_ops.h"
#include "files/dst.h"
#include "files/exp.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "files/jef.h"
#include "files/pes.h"
#include "files/sew.h"
#include "files/stitch_import.h"
#include "lettering/lettering_globals.h"
#include "tests/files/export_helpers.h"
#include "tests/support/glyph_fixture.h"

class StitchImportTest : public CoreTest {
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

namespace {

using Entries = std::vector<std::pair<int, int>>;
const std::pair<int, int> kJ{MARK_JUMP, 0}, kC{MARK_COLOUR_CHANGE, 0};

// Puts the file into the machine-file buffer as the open dispatcher leaves it.
void LoadStitchFile(const Bytes& file, uint16_t format) {
  std::strcpy(gFilePath, "/designs/in.stitch");
  std::memcpy(gStitchFileBuffer, file.data(), file.size());
  gStitchCount = static_cast<uint32_t>(file.size());
  gImportFormat = format;
}

// Entries 0 .. gStitchCount (a reader leaves the index of its last entry).
Entries ReadEntries() {
  Entries e;
  for (uint32_t i = 0; i <= gStitchCount; ++i) e.push_back({gStitchList[i].x, gStitchList[i].y});
  return e;
}

void Append(Bytes& b, std::initializer_list<int> bytes) {
  for (int v : bytes) b.push_back(static_cast<uint8_t>(v));
}

Bytes DstFile(std::initializer_list<int> records) {
  Bytes b(DST_HEADER_BYTES, ' ');
  Append(b, records);
  return b;
}

// A JEF file with one header colour of code `code` and the given records.
Bytes JefFile(std::initializer_list<int> records, uint32_t code = 10) {
  Bytes b(JEF_HEADER_BYTES, 0);
  PutU32(b.data(), 0, JEF_HEADER_BYTES);
  PutU32(b.data(), 24, 1);
  PutU32(b.data(), 116, code);
  PutU32(b.data(), 120, 13);
  Append(b, records);
  return b;
}

Bytes SewFile(std::initializer_list<int> records) {
  Bytes b(SEW_HEADER_BYTES, 0);
  Append(b, records);
  return b;
}

// A PES file whose PEC section starts at `p`, `width` x `height`, with the codes given and
// colours (the last index at P + 48 and the palette indices after it).
Bytes PesFile(uint32_t p, int width, int height, std::initializer_list<int> codes, std::vector<int> colours = {0}) {
  Bytes b(p + PEC_CODES_START, ' ');
  std::memcpy(b.data(), "#PES0001", 8);
  PutU32(b.data(), 8, p);
  b[p + 48] = static_cast<uint8_t>(colours.size() - 1);
  for (size_t i = 0; i < colours.size(); ++i) b[p + 49 + i] = static_cast<uint8_t>(colours[i]);
  PutU16(b.data(), p + 520, static_cast<uint16_t>(width));
  PutU16(b.data(), p + 522, static_cast<uint16_t>(height));
  Append(b, codes);
  return b;
}

bool BufferCleared(size_t length) {
  for (size_t i = 0; i < length; ++i)
    if (gStitchFileBuffer[i] != 0) return false;
  return true;
}

// Reads `file` as `format` from a fresh core whose colour count and first colour are marked,
// and expects it refused: the message, nothing read, colours and counts as they were.
void ExpectFileRefused(uint16_t format, const Bytes& file, const char* reason) {
  ResetCoreState();
  gColourChangeCount = 7;
  gThreadColours[0] = 0x123456;
  LoadStitchFile(file, format);
  EXPECT_FALSE(ReadImportedStitchFile());
  ASSERT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_EQ(ScriptedUi::messages[0].first, std::string("/designs/in.stitch >>>  ") + reason + " and was not imported");
  EXPECT_EQ(ScriptedUi::messages[0].second, "File Error");
  EXPECT_EQ(gStitchCount, 0u);
  EXPECT_EQ(gColourChangeCount, 7);
  EXPECT_EQ(gThreadColours[0], 0x123456u);
  EXPECT_TRUE(BufferCleared(file.size()));
  ScriptedUi::messages.clear();
}

constexpr const char* DAMAGED = "is damaged or incomplete";
constexpr const char* TOO_LARGE = "holds more stitches than a design can take";

}  // namespace

TEST_F(StitchImportTest, DstRecordsIntoTheList) {
  Bytes file = DstFile({
      0x01, 0x00, 0xC3,  // a colour change that also moves x + 1
      0x00, 0x00, 0xC3,  // two colour changes without movement
      0x00, 0x00, 0xC3,
      0x20, 0x00, 0x83,  // a jump of y + 9 (the list's y grows downwards)
      0x55, 0x55, 0x17,  // (+121, -121)
      0x00, 0x00, 0xF3,  // the end
      0x01, 0x00, 0x03,  // after the end: not read
  });
  LoadStitchFile(file, IMP_DST);
  ASSERT_TRUE(ReadImportedStitchFile());
  Entries expected = {{1500, 1500}, kC, {1501, 1500}, kC, kC, kJ, {1501, 1491}, {1622, 1612}};
  EXPECT_EQ(ReadEntries(), expected);
  EXPECT_EQ(gColourChangeCount, 3);
  EXPECT_TRUE(BufferCleared(file.size()));
  EXPECT_TRUE(ScriptedUi::messages.empty());
}

TEST_F(StitchImportTest, BytePairRecordsIntoTheList) {
  // A colour change and its zero word, a stitch, a trim and a jump of (+5, -5) in each of the
  // three layouts; JEF and SEW end with the end code, EXP with its bytes.
  std::initializer_list<int> records = {0x80, 0x01, 0x00, 0x00, 0x05, 0x05, 0x80, 0x80, 0x07,
                                        0x00, 0x80, 0x02, 0x05, 0xFB, 0x80, 0x03, 0xFD, 0x81};
  Entries expected = {{1500, 1500}, kC, {1500, 1500}, {1505, 1495}, kJ, {1510, 1500}, kC, {1507, 1627}};
  struct Case {
    uint16_t format;
    Bytes file;
  } cases[] = {
      {IMP_JEF, JefFile(records)},
      {IMP_SEW, SewFile(records)},
      {IMP_EXP, {}},
  };
  cases[0].file.insert(cases[0].file.end(), {0x80, 0x10, 0x05, 0x05});
  cases[1].file.insert(cases[1].file.end(), {0x80, 0x10, 0x00, 0x00, 0x00, 0x00});
  Append(cases[2].file, records);
  for (const Case& c : cases) {
    ResetCoreState();
    LoadStitchFile(c.file, c.format);
    ASSERT_TRUE(ReadImportedStitchFile()) << c.format;
    EXPECT_EQ(ReadEntries(), expected) << c.format;
    EXPECT_EQ(gColourChangeCount, 2);
    EXPECT_TRUE(BufferCleared(c.file.size()));
  }
  EXPECT_TRUE(ScriptedUi::messages.empty());
}

TEST_F(StitchImportTest, JefThreadColoursFromTheHeader) {
  Bytes file = JefFile({0x05, 0x05, 0x80, 0x10});
  PutU32(file.data(), 24, 3);  // three colours: codes 2, 79 (past the palette) and 0
  file.insert(file.begin() + 124, 8, 0);
  PutU32(file.data(), 0, 132);
  PutU32(file.data(), 116, 2);
  PutU32(file.data(), 120, 79);
  PutU32(file.data(), 124, 0);
  gThreadColours[1] = gThreadColourCopy[1] = 0x111111;
  LoadStitchFile(file, IMP_JEF);
  ASSERT_TRUE(ReadImportedStitchFile());
  EXPECT_EQ(ReadEntries(), (Entries{{1500, 1500}, {1505, 1495}}));
  EXPECT_EQ(gThreadColours[0], 0xFFFFFFu);
  EXPECT_EQ(gThreadColourCopy[0], 0xFFFFFFu);
  EXPECT_EQ(gThreadColours[1], 0x111111u);
  EXPECT_EQ(gThreadColours[2], 0x000000u);

  // A count past 32 reads 32 codes and no further.
  ResetCoreState();
  Bytes many(JEF_HEADER_BYTES + 8 * 32, 0);
  PutU32(many.data(), 0, static_cast<uint32_t>(many.size()));
  PutU32(many.data(), 24, 40);
  for (uint32_t i = 0; i < 40 && 116 + 4 * i + 4 <= many.size(); ++i) PutU32(many.data(), 116 + 4 * i, 3);
  Append(many, {0x80, 0x10});
  gThreadColours[32] = 0x222222;
  LoadStitchFile(many, IMP_JEF);
  ASSERT_TRUE(ReadImportedStitchFile());
  EXPECT_EQ(ReadEntries(), (Entries{{1500, 1500}})) << "the end code as the first record: nothing but the origin";
  EXPECT_EQ(gThreadColours[31], gJefPalette[3]);
  EXPECT_EQ(gThreadColours[32], 0x222222u);
}

TEST_F(StitchImportTest, PecCodesIntoTheList) {
  // The PEC section beyond byte 65,535: its colour list is read at P + 48 of the full offset.
  const uint32_t p = 70000;
  Bytes file = PesFile(p, 200, 100,
                       {
                           0x3F, 0x40,              // short (63, -64)
                           0x80, 0x40, 0x05,        // long x 64, short y 5
                           0x05, 0x8F, 0x38,        // short x 5, long y -200
                           0x8F, 0x9C, 0x80, 0x64,  // long x -100, long y 100
                           0xFE, 0xB0, 0x02,        // colour change
                           0xA0, 0x0A, 0xA0, 0x14,  // jump (10, 20)
                           0x90, 0x00, 0x90, 0x00,  // a block mark reads as a jump of nothing
                           0xFF, 0x00,
                       },
                       {5, 70});
  gCurrentLayer = 2;
  gSlotAlphabetColours[1] = 2;
  gSlotColourChanges[1] = 1;
  gThreadColours[4] = 0x333333;
  LoadStitchFile(file, IMP_PES);
  ASSERT_TRUE(ReadImportedStitchFile());
  Entries expected = {{0, 0}, kJ, {100, 50}, {163, -14}, {227, -9}, {232, -209}, {132, -109}, kC, kJ, {142, -89}, kJ,
                      {142, -89}};
  // Entry 0 is the centre of the points: x 100..232, y -209..50.
  expected[0] = {100 + (232 - 100) / 2, -209 + (50 + 209) / 2};
  EXPECT_EQ(ReadEntries(), expected);
  EXPECT_EQ(gThreadChartNumbers[0], 5);
  EXPECT_EQ(gThreadChartNumbers[1], 70);
  EXPECT_EQ(gThreadColours[3], gPecColourTable[4]) << "the layer's colours start after those of layer 1";
  EXPECT_EQ(gThreadColours[4], 0x333333u) << "an index past the PEC palette leaves the colour";
  EXPECT_TRUE(BufferCleared(file.size()));
}

TEST_F(StitchImportTest, FilesCutShortOrDamagedAreNotRead) {
  Bytes jefPastEnd = JefFile({0x05, 0x05, 0x80, 0x10});
  PutU32(jefPastEnd.data(), 0, 5000);
  Bytes jefTable = JefFile({});
  jefTable.resize(120);
  PutU32(jefTable.data(), 24, 10);  // ten codes from byte 116 do not fit 120 bytes
  Bytes pesPastEnd = PesFile(100, 10, 10, {0xFF});
  PutU32(pesPastEnd.data(), 8, 1000);
  struct Case {
    const char* what;
    uint16_t format;
    Bytes file;
  } cases[] = {
      {"DST shorter than its header", IMP_DST, Bytes(100, ' ')},
      {"DST header only", IMP_DST, DstFile({})},
      {"DST without its end", IMP_DST, DstFile({0x01, 0x00, 0x03, 0x01, 0x00, 0x03})},
      {"DST cut inside a record", IMP_DST, DstFile({0x01, 0x00, 0x03, 0x00, 0x00})},
      {"JEF header cut short", IMP_JEF, Bytes(20, 0)},
      {"JEF stitch offset past the end", IMP_JEF, jefPastEnd},
      {"JEF colour table past the end", IMP_JEF, jefTable},
      {"JEF without its end code", IMP_JEF, JefFile({0x05, 0x05, 0x05, 0x05})},
      {"JEF jump without its move", IMP_JEF, JefFile({0x05, 0x05, 0x80, 0x02})},
      {"EXP of an odd length", IMP_EXP, {0x05, 0x05, 0x05}},
      {"EXP trim cut short", IMP_EXP, {0x05, 0x05, 0x80, 0x80, 0x07}},
      {"SEW shorter than its header", IMP_SEW, Bytes(7000, 0)},
      {"SEW without its end code", IMP_SEW, SewFile({0x05, 0x05})},
      {"PES without its PEC offset", IMP_PES, Bytes(11, 0)},
      {"PES section past the end", IMP_PES, pesPastEnd},
      {"PES codes cut short", IMP_PES, PesFile(100, 10, 10, {0x05, 0x05, 0x80, 0x40})},
      {"PES without its end code", IMP_PES, PesFile(100, 10, 10, {0x05, 0x05, 0x06, 0x06})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectFileRefused(c.format, c.file, DAMAGED);
  }
}

TEST_F(StitchImportTest, PointsOutsideTheListRangeAreRefused) {
  // 250 stitches of +121: x would pass 30000 and read as a marker.
  Bytes dst(DST_HEADER_BYTES, ' ');
  for (int i = 0; i < 250; ++i) Append(dst, {0x05, 0x05, 0x07});
  Append(dst, {0x00, 0x00, 0xF3});
  // 300 PEC stitches of -2048 on y wrap below -32768.
  Bytes pes = PesFile(20, 100, 100, {});
  for (int i = 0; i < 300; ++i) Append(pes, {0x00, 0x88, 0x00});
  Append(pes, {0xFF});
  ExpectFileRefused(IMP_DST, dst, DAMAGED);
  ExpectFileRefused(IMP_PES, pes, DAMAGED);
}

TEST_F(StitchImportTest, FilesLargerThanTheListAreNotRead) {
  // One entry per record, more records than the list has entries; the last index written
  // stays below the capacity.
  Bytes dst(DST_HEADER_BYTES, ' ');
  for (uint32_t i = 0; i <= STITCH_LIST_CAPACITY; ++i) Append(dst, {i % 2 ? 0x01 : 0x02, 0x00, 0x03});
  Append(dst, {0x00, 0x00, 0xF3});
  Bytes exp;
  for (uint32_t i = 0; i <= STITCH_LIST_CAPACITY; ++i) Append(exp, {i % 2 ? 0x01 : 0xFF, 0x00});
  for (const Bytes* file : {&dst, &exp}) {
    ExpectFileRefused(file == &dst ? IMP_DST : IMP_EXP, *file, TOO_LARGE);
    EXPECT_EQ(gStitchList[STITCH_LIST_CAPACITY - 1].x, 0) << "the last entry of the list is never written";
  }
}

namespace {

// What a reader gives for the list just exported: from the pen (1500, 1500), every real
// point moved by the origin, with the records each format adds: the leading jumps of DST, the
// zero word after a byte-pair colour change, the zero end record of EXP.
Entries ExpectedReadBack(uint16_t format, const std::vector<StitchPoint>& list) {
  std::pair<int, int> pen = {1500, 1500};
  Entries e = {pen};
  if (format == FMT_DST) e.insert(e.end(), {kJ, pen, kJ, pen});
  for (size_t i = 1; i < list.size(); ++i) {
    StitchPoint p = list[i];
    if (p.x == MARK_JUMP) {
      if (list[i - 1].x != MARK_JUMP) e.push_back(kJ);  // a run of jumps is one record
    } else if (p.x == MARK_COLOUR_CHANGE) {
      e.push_back(kC);
      if (format != FMT_DST) e.push_back(pen);
    } else {
      pen = {p.x - list[0].x + 1500, p.y - list[0].y + 1500};
      e.push_back(pen);
    }
  }
  if (format == FMT_EXP) e.push_back(pen);
  return e;
}

}  // namespace

TEST_F(StitchImportTest, EveryEncodersFileReadsBack) {
  // Moves within one record of every format, so that each point is one record.
  std::vector<StitchPoint> list = {{100, 100}, {J, 0},   {110, 110}, {120, 110}, {130, 115}, {C, 0},
                                   {J, 0},     {150, 150}, {160, 150}, {C, 0},  {170, 160}, {180, 170},
                                   {J, 0},     {J, 0},     {100, 100}};
  struct Case {
    uint16_t format, import;
  } cases[] = {{FMT_DST, IMP_DST}, {FMT_JEF, IMP_JEF}, {FMT_SEW, IMP_SEW}, {FMT_EXP, IMP_EXP}};
  for (const Case& c : cases) {
    ResetCoreState();
    SetStitchList(list);
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);
    LoadStitchFile(Bytes(gStitchFileBuffer, gStitchFileBuffer + StitchExportLength()), c.import);
    ASSERT_TRUE(ReadImportedStitchFile()) << c.format;
    EXPECT_EQ(ReadEntries(), ExpectedReadBack(c.format, list)) << "format " << c.format;
  }

  // PES: from the centre of the PEC size, the first landing reached from the corner, the
  // jump to the last entry left out.
  ResetCoreState();
  SetStitchList(list);
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  LoadStitchFile(Bytes(gStitchFileBuffer, gStitchFileBuffer + StitchExportLength()), IMP_PES);
  ASSERT_TRUE(ReadImportedStitchFile());
  // Extents x 100..180, y 100..170: w 80, h 70; points at (x - 100 + 40, y - 100 + 35).
  Entries pes = {{0, 0}, kJ, {40, 35}, kJ, {50, 45}, {60, 45}, {70, 50}, kC, kJ, {90, 85}, {100, 85}, kC,
                 {110, 95}, {120, 105}};
  pes[0] = {40 + (120 - 40) / 2, 35 + (105 - 35) / 2};
  EXPECT_EQ(ReadEntries(), pes);
}

TEST_F(StitchImportTest, RegeneratedDesignsReadBackThroughEveryFormat) {
  // Long stitches and jumps go as several records; every real point of the list is still
  // reached in order and every colour change is read.
  struct Case {
    uint16_t format, import;
  } cases[] = {{FMT_DST, IMP_DST}, {FMT_JEF, IMP_JEF}, {FMT_SEW, IMP_SEW}, {FMT_EXP, IMP_EXP}, {FMT_PES, IMP_PES}};
  for (const Case& c : cases) {
    ResetCoreState();
    RegenerateMixedDesign();
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);  // the list is cleaned up by the export
    std::vector<StitchPoint> list(gStitchList, gStitchList + gStitchCount);
    StitchExtents extents = gStitchExtents;
    LoadStitchFile(Bytes(gStitchFileBuffer, gStitchFileBuffer + StitchExportLength()), c.import);
    ASSERT_TRUE(ReadImportedStitchFile()) << c.format;
    int dx = 1500 - list[0].x, dy = 1500 - list[0].y;
    if (c.format == FMT_PES) {
      dx = (extents.maxX - extents.minX) / 2 - extents.minX;
      dy = (extents.maxY - extents.minY) / 2 - extents.minY;
    }
    uint32_t k = 1, colours = 0, readColours = 0;
    for (uint32_t i = 1; i <= gStitchCount; ++i) readColours += gStitchList[i].x == MARK_COLOUR_CHANGE;
    for (size_t i = 1; i < list.size(); ++i) {
      if (list[i].x == MARK_COLOUR_CHANGE) ++colours;
      if (IsStitchMarker(list[i].x)) continue;
      if (c.format == FMT_PES && i + 1 == list.size() && list[i - 1].x == MARK_JUMP) continue;  // left out
      while (k <= gStitchCount && !(gStitchList[k].x == list[i].x + dx && gStitchList[k].y == list[i].y + dy)) ++k;
      ASSERT_LE(k, gStitchCount) << "format " << c.format << ": entry " << i << " not read";
    }
    EXPECT_EQ(readColours, colours) << "format " << c.format;
  }
}

TEST_F(StitchImportTest, ReadDesignBecomesTheLayersImportedObjects) {
  SetStitchList({{100, 100}, {J, 0}, {110, 110}, {120, 110}, {130, 115}, {C, 0}, {J, 0}, {150, 150}, {160, 150}});
  ASSERT_EQ(ExportAs(FMT_JEF), EXPORT_DONE);
  LoadStitchFile(Bytes(gStitchFileBuffer, gStitchFileBuffer + StitchExportLength()), IMP_JEF);
  ASSERT_TRUE(ReadImportedStitchFile());
  ConvertStitchListToObjects();
  const uint8_t* block = gSlotMotifBuffers[gCurrentLayer];
  std::vector<int> types;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < 20; rec = ListNext(block, SLOT_MOTIF_BLOCK_SIZE, rec), ++steps)
    types.push_back(RecType(block, rec));
  // The zero word after the colour change reads as a point: a walk of no length of its own.
  EXPECT_EQ(types, (std::vector<int>{OBJ_JUMP_TRIM, OBJ_WALK, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_WALK, OBJ_JUMP_TRIM}));
  EXPECT_EQ(gColourChangeCount, 2);
}

TEST_F(StitchImportTest, PecColourListLongerThanTheChartStaysInsideIt) {
  // A last colour index of 100: 64 chart numbers are taken, the rest of the list is not.
  std::vector<int> colours(101, 3);
  Bytes file = PesFile(20, 10, 10, {0x05, 0x05, 0xFF}, colours);
  gThreadColours[63] = 0x444444;
  LoadStitchFile(file, IMP_PES);
  ASSERT_TRUE(ReadImportedStitchFile());
  EXPECT_EQ(gThreadChartNumbers[63], 3);
  EXPECT_EQ(gThreadColours[63], gPecColourTable[2]);
  EXPECT_EQ(gThreadColours[0], gPecColourTable[2]);
}

TEST_F(StitchImportTest, PecColourBytesAreThreadNumbersCountedFromOne) {
  // Thread 5 is red and thread 2 blue; 0 names no thread and 65 lies past the chart.
  Bytes file = PesFile(20, 10, 10, {0x05, 0x05, 0xFF}, {5, 2, 0, 65, 64, 1});
  gThreadColours[2] = gThreadColours[3] = 0x444444;
  LoadStitchFile(file, IMP_PES);
  ASSERT_TRUE(ReadImportedStitchFile());
  EXPECT_EQ(gThreadColours[0], 0x0000ECu);
  EXPECT_EQ(gThreadColours[1], 0xFF750Fu);
  EXPECT_EQ(gThreadColours[2], 0x444444u);
  EXPECT_EQ(gThreadColours[3], 0x444444u);
  EXPECT_EQ(gThreadColours[4], gPecColourTable[63]);
  EXPECT_EQ(gThreadColours[5], gPecColourTable[0]);
}
