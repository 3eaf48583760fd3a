// SEW files: the header's colour count, thread codes and per-colour word counts for two,
// three and many colours, the end code, a header cleared whatever the buffer held.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/bytes.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "files/sew.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"

using SewTest = CoreTest;

namespace {

// A list of colour blocks of `stitches[k]` stitches of 10 units each.
void SetColourBlocks(const std::vector<int>& stitches) {
  std::vector<StitchPoint> list = {{0, 0}};
  int16_t x = 0;
  for (size_t k = 0; k < stitches.size(); ++k) {
    if (k > 0) list.push_back({C, 0});
    for (int s = 0; s < stitches[k]; ++s) list.push_back({x += 10, 0});
  }
  SetStitchList(list);
}

uint16_t CountOfColour(int k) { return GetU16(gStitchFileBuffer, 48 + 2 * k); }

}  // namespace

TEST_F(SewTest, HeaderOfTwoAndThreeColours) {
  // Each colour counts its words: its colour-change words, and for the last the end code.
  struct Case {
    std::vector<int> stitches;
    std::vector<uint16_t> counts;
  } cases[] = {
      {{10, 5}, {10, 2 + 5 + 1}},
      {{4, 6, 3}, {4, 2 + 6, 2 + 3 + 1}},
      {{7}, {7 + 1}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    std::memset(gStitchFileBuffer, 0xAA, SEW_HEADER_BYTES);
    SetColourBlocks(c.stitches);
    ASSERT_EQ(ExportAs(FMT_SEW), EXPORT_DONE);
    const uint8_t* b = gStitchFileBuffer;
    size_t colours = c.stitches.size();
    EXPECT_EQ(b[0], colours);
    std::vector<uint16_t> counts;
    for (size_t k = 1; k <= colours; ++k) {
      EXPECT_EQ(b[2 * k], k + 4) << "thread code of colour " << k;
      counts.push_back(CountOfColour(static_cast<int>(k)));
    }
    EXPECT_EQ(counts, c.counts);
    // Everything else of the header is zero.
    uint32_t nonZero = 0;
    for (uint32_t i = 50 + 2 * static_cast<uint32_t>(colours); i < SEW_HEADER_BYTES; ++i) nonZero += b[i] != 0;
    EXPECT_EQ(nonZero, 0u);
    // The records end with the SEW end code, its zero word and the end record.
    EXPECT_EQ(StitchExportLength(), SEW_HEADER_BYTES + 2 * gRecordCount);
    EXPECT_EQ(FileBytes(StitchExportLength() - 6, 6), (std::vector<uint8_t>{0x80, 0x10, 0, 0, 0, 0}));
  }
}

TEST_F(SewTest, ManyColoursKeepTheirCodesOutOfTheCountTable) {
  // Thirty colours of one stitch each: codes stop at colour 23, before the counts at byte 50.
  for (int c = 1; c <= 30; ++c) {
    gColourCounter = static_cast<int16_t>(c);
    if (c > 1) WriteSewRecord(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
    WriteSewRecord(10, 0, REC_STITCH, STITCH_NORMAL);
  }
  WriteSewRecord(0, 0, REC_STITCH, STITCH_SEW_END);
  const uint8_t* b = gStitchFileBuffer;
  EXPECT_EQ(b[0], 30);
  EXPECT_EQ(b[2 * 23], 27);
  EXPECT_EQ(b[48], 0);
  EXPECT_EQ(CountOfColour(1), 1);
  for (int k = 2; k < 30; ++k) EXPECT_EQ(CountOfColour(k), 3) << "colour " << k;
  EXPECT_EQ(CountOfColour(30), 4);

  // A colour number past what the header can count shares the last slot.
  gColourCounter = 300;
  WriteSewRecord(10, 0, REC_STITCH, STITCH_NORMAL);
  EXPECT_EQ(gColourStitchCounts[SEW_COLOUR_SLOTS - 1], 1u);
}

TEST_F(SewTest, JumpsAndLongMovesAsRecordsThatFit) {
  WriteSewRecord(300, 0, REC_STITCH, STITCH_JUMP);
  WriteSewRecord(-5, 7, REC_STITCH, STITCH_NORMAL);
  WriteSewRecord(0, 0, REC_STITCH, STITCH_TRIM);
  std::vector<FileMove> expected = {{100, 0, STITCH_JUMP}, {100, 0, STITCH_JUMP}, {100, 0, STITCH_JUMP},
                                    {-5, 7, STITCH_NORMAL}, {0, 0, STITCH_JUMP}};
  EXPECT_EQ(DecodeBytePairWords(SEW_HEADER_BYTES, SEW_HEADER_BYTES + 2 * gRecordCount), expected);
  EXPECT_EQ(gColourStitchCounts[1], 9u);
}
