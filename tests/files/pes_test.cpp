// PES and PEC files: the PES header and its blocks, the colour list, the PEC codes of every
// move and marker, the PEC header, the thumbnails and the label; lists without a start jump,
// long moves and designs without size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/bytes.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "files/pes.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"
#include "tests/support/glyph_fixture.h"

using PesTest = CoreTest;

namespace {

struct PesBlock {
  uint16_t type, colour;
  std::vector<std::pair<int, int>> points;  // as written
  bool operator==(const PesBlock&) const = default;
};

std::ostream& operator<<(std::ostream& os, const PesBlock& b) {
  os << "{type " << b.type << " colour " << b.colour << ":";
  for (auto [x, y] : b.points) os << " (" << x << "," << y << ")";
  return os << "}";
}

// The blocks from byte 104, separated by 0x8003; leaves the offset of the colour list.
std::vector<PesBlock> DecodePesBlocks(uint32_t* colourList) {
  std::vector<PesBlock> blocks;
  const uint8_t* b = gStitchFileBuffer;
  uint32_t at = PES_BLOCKS_START;
  uint32_t end = GetU32(b, 8);
  while (at + 6 <= end) {
    PesBlock block{GetU16(b, at), GetU16(b, at + 2), {}};
    uint16_t count = GetU16(b, at + 4);
    at += 6;
    for (uint16_t i = 0; i < count; ++i, at += 4) block.points.push_back({GetI16(b, at), GetI16(b, at + 2)});
    blocks.push_back(block);
    if (GetU16(b, at) != 0x8003) break;
    at += 2;
  }
  *colourList = at;
  return blocks;
}

uint32_t PecStart() { return GetU32(gStitchFileBuffer, 8); }

// Pixel (column, row) of thumbnail k.
bool ThumbnailPixel(uint32_t thumbnails, int k, int column, int row) {
  const uint8_t* t = gStitchFileBuffer + thumbnails + PEC_THUMBNAIL_BYTES * k;
  return (t[row * 6 + column / 8] >> (column % 8)) & 1;
}

// Pixels set inside the frame (columns 2..45, rows 1..34 without the frame's own pixels).
int InnerPixels(uint32_t thumbnails, int k) {
  int n = 0;
  for (int row = 3; row <= 32; ++row)
    for (int column = 2; column <= 45; ++column) n += ThumbnailPixel(thumbnails, k, column, row);
  return n;
}

// Where the codes end and the pictures begin, from the PEC header.
uint32_t ThumbnailsStart() {
  uint32_t endAt = 0;
  DecodePecCodes(PecStart() + PEC_CODES_START, gRecordCount, &endAt);
  return endAt + PEC_THUMBNAILS_AFTER;
}

// Three colours with jumps between them, the last entry reached by a jump.
std::vector<StitchPoint> ThreeColourList() {
  return {{0, 0},   {J, 0},   {10, 10}, {20, 10}, {30, 10}, {C, 0},  {J, 0},
          {50, 50}, {60, 50}, {C, 0},   {70, 60}, {J, 0},   {0, 0}};
}

}  // namespace

TEST_F(PesTest, HeaderBlocksAndColourList) {
  SetStitchList(ThreeColourList());
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  const uint8_t* b = gStitchFileBuffer;
  EXPECT_EQ(FileText(0, 8), "#PES0001");
  EXPECT_EQ(GetU16(b, 12), 0u);
  EXPECT_EQ(FileBytes(14, 10), (std::vector<uint8_t>{1, 0, 1, 0, 0xFF, 0xFF, 0, 0, 7, 0}));
  EXPECT_EQ(FileText(24, 7), "CEmbOne");
  // w 70, h 60: centre (35, 60 - 29), so left, top, right, bottom = 965, 969, 1035, 1029.
  for (uint32_t off : {31u, 39u}) {
    EXPECT_EQ(GetI16(b, off), 965);
    EXPECT_EQ(GetI16(b, off + 2), 969);
    EXPECT_EQ(GetI16(b, off + 4), 1035);
    EXPECT_EQ(GetI16(b, off + 6), 1029);
  }
  EXPECT_EQ(GetU32(b, 47), 0x3F800000u);
  EXPECT_EQ(GetU32(b, 51) | GetU32(b, 55), 0u);
  EXPECT_EQ(GetU32(b, 59), 0x3F800000u);
  EXPECT_EQ(GetU32(b, 63) | GetU32(b, 67), 0u);
  EXPECT_EQ(GetU16(b, 71), 0u);
  EXPECT_EQ(GetI16(b, 73), 965);
  EXPECT_EQ(GetI16(b, 75), 1029);
  EXPECT_EQ(GetU16(b, 77), 70u);
  EXPECT_EQ(GetU16(b, 79), 60u);
  EXPECT_EQ(FileBytes(81, 8), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(GetU16(b, 89), 8u);  // three jumps and two colour changes
  EXPECT_EQ(FileBytes(91, 6), (std::vector<uint8_t>{0xFF, 0xFF, 0, 0, 7, 0}));
  EXPECT_EQ(FileText(97, 7), "CSewSeg");

  // Points are written at (x + 964, y + 969).
  uint32_t colourList;
  std::vector<PesBlock> blocks = DecodePesBlocks(&colourList);
  std::vector<PesBlock> expected = {
      {1, 1, {{964, 969}, {974, 979}}},
      {0, 1, {{974, 979}, {984, 979}, {994, 979}}},
      {0, 2, {{994, 979}}},
      {1, 2, {{994, 979}, {1014, 1019}}},
      {0, 2, {{1014, 1019}, {1024, 1019}}},
      {0, 3, {{1024, 1019}, {1034, 1029}}},
      {1, 3, {{1034, 1029}, {964, 969}}},
  };
  EXPECT_EQ(blocks, expected);
  // Colours, 0, then each colour's thread and first stitch block, 0; the PEC part follows.
  std::vector<uint16_t> list;
  for (uint32_t i = 0; i < 9; ++i) list.push_back(GetU16(b, colourList + 2 * i));
  EXPECT_EQ(list, (std::vector<uint16_t>{3, 0, 1, 2, 2, 3, 3, 6, 0}));
  EXPECT_EQ(PecStart(), colourList + 18);
}

TEST_F(PesTest, PecSectionOfThreeColours) {
  SetStitchList(ThreeColourList());
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t p = PecStart();
  EXPECT_EQ(FileText(p, 3), "LA:");
  EXPECT_EQ(FileText(p + 3, 16), std::string(16, ' '));
  EXPECT_EQ(FileBytes(p + 19, 1), (std::vector<uint8_t>{0x0D}));
  EXPECT_EQ(FileText(p + 20, 12), std::string(12, ' '));
  EXPECT_EQ(FileBytes(p + 32, 4), (std::vector<uint8_t>{0xFF, 0x00, 6, 38}));
  EXPECT_EQ(FileText(p + 36, 12), std::string(12, ' '));
  EXPECT_EQ(FileBytes(p + 48, 4), (std::vector<uint8_t>{2, static_cast<uint8_t>(gThreadChartNumbers[0]),
                                                       static_cast<uint8_t>(gThreadChartNumbers[1]),
                                                       static_cast<uint8_t>(gThreadChartNumbers[2])}));
  EXPECT_EQ(FileText(p + 52, 460), std::string(460, ' '));
  // The codes: the move from the corner to the first landing, stitches, a colour change, a
  // jump, a stitch, a colour change, a stitch; the jump to the last entry is left out.
  std::vector<uint8_t> codes = {0xA0, 0x0A, 0xA0, 0x0A, 0x0A, 0x00, 0x0A, 0x00, 0xFE, 0xB0, 0x02, 0xA0, 0x14,
                                0xA0, 0x28, 0x0A, 0x00, 0xFE, 0xB0, 0x01, 0x0A, 0x0A, 0xFF, 0x00};
  uint32_t n = static_cast<uint32_t>(codes.size()) - 2;
  EXPECT_EQ(FileBytes(p + PEC_CODES_START, n + 2), codes);
  EXPECT_EQ(FileBytes(p + 512, 16), (std::vector<uint8_t>{0, 0, static_cast<uint8_t>(n + 17), 0, 0, 0x31, 0xFF, 0xF0,
                                                         70, 0, 60, 0, 0xE0, 0x01, 0xB0, 0x01}));
  EXPECT_EQ(FileBytes(p + PEC_CODES_START + n + 2, 5), std::vector<uint8_t>(5, 0));
  // The whole design and one picture per colour.
  EXPECT_EQ(gRecordCount, p + 535 + n + 4 * PEC_THUMBNAIL_BYTES);
  EXPECT_EQ(StitchExportLength(), gRecordCount);
}

TEST_F(PesTest, PecCodesOfEveryMoveKind) {
  SetStitchList({{0, 0}, {J, 0}, {100, 100}, {163, 36}, {227, 36}, {227, 136}, {127, -64}, {J, 0},
                 {137, -44}, {C, 0}, {C, 0}, {C, 0}, {140, -41}});
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  std::vector<uint8_t> codes = {
      0xA0, 0x00, 0xA0, 0xA4,        // from the corner (100, -64) to (100, 100)
      0x3F, 0x40,                    // (63, -64): short
      0x80, 0x40, 0x00,              // (64, 0): long x
      0x00, 0x80, 0x64,              // (0, 100): long y
      0x8F, 0x9C, 0x8F, 0x38,        // (-100, -200): both long
      0xA0, 0x0A, 0xA0, 0x14,        // jump (10, 20)
      0xFE, 0xB0, 2, 0xFE, 0xB0, 1, 0xFE, 0xB0, 2,
      0x03, 0x03, 0xFF, 0x00,
  };
  EXPECT_EQ(FileBytes(PecStart() + PEC_CODES_START, static_cast<uint32_t>(codes.size())), codes);
  EXPECT_EQ(gStitchFileBuffer[PecStart() + 48], 3);  // four colours
}

TEST_F(PesTest, BlocksBreakAfter999Stitches) {
  std::vector<StitchPoint> list = {{0, 0}, {J, 0}, {10, 0}};
  for (int s = 1; s <= 999 + 5; ++s) list.push_back({static_cast<int16_t>(s % 2 ? 20 : 10), 0});
  SetStitchList(list);
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t colourList;
  std::vector<PesBlock> blocks = DecodePesBlocks(&colourList);
  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(blocks[1].points.size(), 1000u);
  EXPECT_EQ(blocks[2].points.size(), 6u);
  EXPECT_EQ(blocks[2].points.front(), blocks[1].points.back());
  EXPECT_EQ(GetU16(gStitchFileBuffer, 89), 3u);
  std::vector<FileMove> moves = DecodePecCodes(PecStart() + PEC_CODES_START, gRecordCount);
  ASSERT_EQ(moves.size(), 1u + 999 + 1 + 5 + 1);
  EXPECT_EQ(moves[999].flag, STITCH_NORMAL);
  EXPECT_EQ(moves[1000], (FileMove{0, 0, DECODED_BLOCK_MARK}));
  EXPECT_EQ(moves[1001].flag, STITCH_NORMAL);
}

TEST_F(PesTest, HoopFlagByExtents) {
  struct Case {
    int16_t width, height;
    uint16_t hoop;
  } cases[] = {{999, 999, 0}, {1000, 10, 1}, {10, 1000, 1}};
  for (const Case& c : cases) {
    ResetCoreState();
    SetStitchList({{0, 0}, {J, 0}, {0, 0}, {c.width, 0}, {c.width, c.height}});
    ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
    EXPECT_EQ(GetU16(gStitchFileBuffer, 12), c.hoop) << c.width << " x " << c.height;
    EXPECT_EQ(GetU16(gStitchFileBuffer, 71), c.hoop);
  }
}

TEST_F(PesTest, ThumbnailsShowEachColourAndNoJumps) {
  // Colour 1 a line along the top, colour 2 a line down the middle, colour 3 a line along
  // the bottom; jumps lead from each to the next.
  SetStitchList({{0, 0},   {J, 0},   {0, 0},   {300, 0},   {C, 0},  {J, 0},  {150, 20}, {150, 280},
                 {C, 0},   {J, 0},   {0, 300}, {300, 300}, {J, 0},  {0, 0}});
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t t = ThumbnailsStart();
  EXPECT_EQ(gRecordCount, t + 4 * PEC_THUMBNAIL_BYTES);
  // Scale 30 / 300: x 0..300 to columns 9..39, y 0..300 to rows 4..34.
  EXPECT_TRUE(ThumbnailPixel(t, 0, 20, 4));   // the top line
  EXPECT_TRUE(ThumbnailPixel(t, 0, 24, 19));  // the middle line
  EXPECT_TRUE(ThumbnailPixel(t, 0, 20, 34));  // the bottom line
  // A jump draws nothing: neither its own line nor one from before it to the stitch after it.
  EXPECT_FALSE(ThumbnailPixel(t, 0, 31, 5)) << "the jump from the top line's end to the middle line";
  EXPECT_FALSE(ThumbnailPixel(t, 0, 31, 18)) << "from the top line's end to the middle line's end";
  EXPECT_FALSE(ThumbnailPixel(t, 0, 16, 11)) << "the jump back to the start";
  EXPECT_EQ(InnerPixels(t, 2), 26) << "colour 2: only the middle line";
  for (int row = 6; row <= 31; ++row) EXPECT_TRUE(ThumbnailPixel(t, 2, 24, row)) << row;
  EXPECT_FALSE(ThumbnailPixel(t, 1, 24, 19));
  EXPECT_TRUE(ThumbnailPixel(t, 1, 20, 4));
  EXPECT_TRUE(ThumbnailPixel(t, 3, 20, 34));
  EXPECT_FALSE(ThumbnailPixel(t, 3, 20, 4));
  // The frame: rows 0 and 35 pixels 4 to 43 only, the rounded corners, the sides.
  for (int k = 0; k < 4; ++k) {
    for (int column = 0; column < 48; ++column) {
      EXPECT_EQ(ThumbnailPixel(t, k, column, 0), column >= 4 && column <= 43);
      EXPECT_EQ(ThumbnailPixel(t, k, column, 35), column >= 4 && column <= 43);
      EXPECT_FALSE(ThumbnailPixel(t, k, column, 37));
    }
    EXPECT_TRUE(ThumbnailPixel(t, k, 3, 1) && ThumbnailPixel(t, k, 44, 34));
    EXPECT_TRUE(ThumbnailPixel(t, k, 2, 2) && ThumbnailPixel(t, k, 45, 33));
    EXPECT_TRUE(ThumbnailPixel(t, k, 1, 17) && ThumbnailPixel(t, k, 46, 17));
    EXPECT_FALSE(ThumbnailPixel(t, k, 1, 1));
  }
}

TEST_F(PesTest, DesignWithoutSizeAndListWithoutStartJump) {
  // Every point in one place: the thumbnail scale has nothing to divide by.
  SetStitchList({{40, 40}, {40, 40}, {40, 40}, {40, 40}});
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  EXPECT_TRUE(ThumbnailPixel(ThumbnailsStart(), 0, 24, 19));

  // Without a start jump the first block is a stitch block from the origin.
  ResetCoreState();
  SetStitchList({{0, 0}, {10, 0}, {20, 0}, {30, 0}});
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t colourList;
  std::vector<PesBlock> blocks = DecodePesBlocks(&colourList);
  // Extents of the points after the origin: x 10..30, y 0, so points are written at (x + 979, y + 999).
  std::vector<PesBlock> expected = {{0, 1, {{979, 999}, {989, 999}, {999, 999}, {1009, 999}}}};
  EXPECT_EQ(blocks, expected);
  EXPECT_EQ(GetU16(gStitchFileBuffer, colourList + 6), 1u) << "colour 1 starts in block 1";
  std::vector<FileMove> moves = DecodePecCodes(PecStart() + PEC_CODES_START, gRecordCount);
  std::vector<FileMove> pec = {{-10, 0, STITCH_JUMP}, {10, 0, STITCH_NORMAL}, {10, 0, STITCH_NORMAL},
                               {10, 0, STITCH_NORMAL}, {0, 0, STITCH_END}};
  EXPECT_EQ(moves, pec);
}

TEST_F(PesTest, PecCodesReproduceListsWithLongMoves) {
  for (int design = 0; design < 2; ++design) {
    ResetCoreState();
    if (design == 0) SetStitchList(MixedStitchList());
    else RegenerateMixedDesign();
    // Moves longer than a PEC value holds as well.
    gStitchList[gStitchCount++] = {J, 0};
    gStitchList[gStitchCount++] = {-4000, 3000};
    gStitchList[gStitchCount++] = {-1000, 3000};
    gStitchList[gStitchCount++] = {-900, 3000};
    ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
    std::vector<FileMove> moves = DecodePecCodes(PecStart() + PEC_CODES_START, gRecordCount);
    std::erase_if(moves, [](const FileMove& m) { return m.flag == DECODED_BLOCK_MARK; });
    // The codes start at the first landing point (the origin without a leading jump), reached
    // by jumps from the corner of the extents.
    uint32_t first = 1;
    while (gStitchList[first].x == J) ++first;
    if (first == 1) first = 0;
    int cornerX = gStitchList[first].x - gStitchExtents.minX, cornerY = gStitchExtents.minY - gStitchList[first].y;
    size_t r = 0;
    for (int x = 0, y = 0; r < moves.size() && (x != cornerX || y != cornerY); ++r) {
      ASSERT_EQ(moves[r].flag, STITCH_JUMP);
      x += moves[r].dx;
      y += moves[r].dy;
    }
    std::vector<StitchPoint> tail(gStitchList + first, gStitchList + gStitchCount);
    SetStitchList(tail);
    ExpectMovesReproduceList(moves, r, PEC_MAX_MOVE, false, gStitchCount);
    ASSERT_EQ(r + 1, moves.size()) << "design " << design;
    EXPECT_EQ(moves[r].flag, STITCH_END);
  }
}

TEST_F(PesTest, LabelFromTheSavedName) {
  struct Case {
    const char* path;
    std::string label;
  } cases[] = {
      {"C:\\Designs\\My Design.pes", "My Design       "},
      {"/home/someone/a-very-long-design-name.pes", "a-very-long-desi"},
      {"plain", "plain           "},
  };
  for (const Case& c : cases) {
    SetStitchList(ThreeColourList());
    ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
    WritePecLabel("previous-name-that-is-long");
    WritePecLabel(c.path);
    uint32_t p = PecStart();
    EXPECT_EQ(FileText(p, 19), "LA:" + c.label) << c.path;
    EXPECT_EQ(gStitchFileBuffer[p + 19], 0x0D);
  }

  // The save dispatcher labels the file it writes.
  std::string folder = MakeTempFolder("pes");
  ScriptedUi::Install();
  SetStitchList(ThreeColourList());
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  ScriptedUi::dialogAnswers = {folder + "/Rose.pes"};
  SaveFileOfKind(KIND_STITCH_EXPORT, nullptr);
  Bytes file = ReadBytes(folder + "/Rose.pes");
  ASSERT_EQ(file.size(), gRecordCount);
  uint32_t p = GetU32(file.data(), 8);
  EXPECT_EQ(std::string(file.begin() + p, file.begin() + p + 20), "LA:Rose            \r");
  ScriptedUi::Remove();
  RemoveTree(folder);
}

TEST_F(PesTest, ColourListNamesEachColoursFirstBlockWhateverItsThread) {
  // Colours 1 and 2 share a thread number: the list still names block 3 for colour 2.
  gThreadNumbers[0] = gThreadNumbers[1] = 7;
  SetStitchList(ThreeColourList());
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  uint32_t colourList;
  DecodePesBlocks(&colourList);
  std::vector<uint16_t> list;
  for (uint32_t i = 0; i < 9; ++i) list.push_back(GetU16(gStitchFileBuffer, colourList + 2 * i));
  EXPECT_EQ(list, (std::vector<uint16_t>{3, 0, 7, 2, 7, 3, 3, 6, 0}));

  // Seventy colours: thread numbers past their 32-entry table and PEC palette indices past
  // the 64-entry chart wrap into them.
  ResetCoreState();
  std::vector<StitchPoint> many = {{0, 0}, {J, 0}, {10, 0}};
  for (int k = 1; k < 70; ++k) many.insert(many.end(), {{C, 0}, {static_cast<int16_t>(10 + 10 * k), 0}});
  SetStitchList(many);
  gThreadChartNumbers[0] = 40;
  ASSERT_EQ(ExportAs(FMT_PES), EXPORT_DONE);
  std::vector<PesBlock> blocks = DecodePesBlocks(&colourList);
  ASSERT_EQ(blocks.size(), 71u);
  EXPECT_EQ(blocks[33].colour, gThreadNumbers[0]) << "colour 33";
  EXPECT_EQ(GetU16(gStitchFileBuffer, colourList + 4 + 4 * 32), gThreadNumbers[0]);
  uint32_t p = PecStart();
  EXPECT_EQ(gStitchFileBuffer[p + 48], 69);
  EXPECT_EQ(gStitchFileBuffer[p + 49 + 64], 40);
  EXPECT_EQ(gRecordCount, ThumbnailsStart() + 71 * PEC_THUMBNAIL_BYTES);
}

TEST_F(PesTest, MoreColoursThanTheColourByteHoldsAreRefused) {
  struct Case {
    int colours;
    int result;
  } cases[] = {{256, EXPORT_DONE}, {257, EXPORT_TOO_MANY_COLOURS}, {300, EXPORT_TOO_MANY_COLOURS}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colours);
    ResetCoreState();
    std::vector<StitchPoint> list = {{0, 0}, {J, 0}, {10, 0}};
    for (int k = 1; k < c.colours; ++k) list.insert(list.end(), {{C, 0}, {static_cast<int16_t>(10 + 10 * k), 0}});
    SetStitchList(list);
    ASSERT_EQ(ExportAs(FMT_PES), c.result);
    if (c.result == EXPORT_DONE) {
      EXPECT_EQ(gStitchFileBuffer[PecStart() + 48], c.colours - 1);
    } else {
      EXPECT_EQ(gRecordCount, 0u) << "no file is built";
      EXPECT_EQ(gStitchFileBuffer[0], 0);
    }
  }
}
