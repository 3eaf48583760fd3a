// Byte-pair records of EXP, JEF and SEW: record bytes, long moves, and exports of hand-made and
// regenerated lists decoded back into moves; the trims of EXP.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/bytes.h"
#include "files/exp.h"
#include "files/files_globals.h"
#include "files/jef.h"
#include "files/sew.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"

using BytePairTest = CoreTest;

namespace {

// Where the records of the file just exported lie: [begin, end).
struct RecordSpan {
  uint32_t begin, end;
};
RecordSpan RecordsOf(uint16_t format) {
  switch (format) {
    case FMT_SEW: return {SEW_HEADER_BYTES, SEW_HEADER_BYTES + 2 * gRecordCount};
    case FMT_JEF:
    case FMT_JEF_PLUS: return {GetU32(gStitchFileBuffer, 0), 2 * gRecordCount};
    default: return {0, 2 * gRecordCount};
  }
}

// The moves each format writes after the last point.
std::vector<FileMove> TrailingMoves(uint16_t format) {
  switch (format) {
    case FMT_SEW: return {{0, 0, STITCH_END}, {0, 0, STITCH_NORMAL}, {0, 0, STITCH_NORMAL}};  // SEW end, end
    case FMT_JEF:
    case FMT_JEF_PLUS: return {{0, 0, STITCH_END}};  // the end record became the end code
    default: return {{0, 0, STITCH_NORMAL}};         // the end record of EXP is a zero stitch
  }
}

void ExpectExportReproducesList(uint16_t format) {
  ASSERT_EQ(ExportAs(format), EXPORT_DONE) << format;
  RecordSpan span = RecordsOf(format);
  std::vector<FileMove> moves = DecodeBytePairWords(span.begin, span.end);
  size_t r = 0;
  ExpectMovesReproduceList(moves, r, BYTE_PAIR_MAX_MOVE, format == FMT_EXP, gStitchCount);
  std::vector<FileMove> rest(moves.begin() + static_cast<long>(r), moves.end());
  EXPECT_EQ(rest, TrailingMoves(format)) << "format " << format;
}

}  // namespace

TEST_F(BytePairTest, RecordBytesOfEveryFlag) {
  struct Case {
    int dx, dy;
    uint16_t kind, flag;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {5, -7, REC_STITCH, STITCH_NORMAL, {0x05, 0xF9}},
      {127, -127, REC_STITCH, STITCH_NORMAL, {0x7F, 0x81}},
      {3, -4, REC_STITCH, STITCH_JUMP, {0x80, 0x02, 0x03, 0xFC}},
      {0, 0, REC_STITCH, STITCH_COLOUR_CHANGE, {0x80, 0x01, 0x00, 0x00}},
      {0, 0, REC_STITCH, STITCH_TRIM, {0x80, 0x80, 0x07, 0x00}},
      {0, 0, REC_STITCH, STITCH_END, {0x00, 0x00}},
      {9, 9, REC_FILLER, STITCH_NORMAL, {0x00, 0x00}},  // a filler keeps its word, without a move
  };
  for (const Case& c : cases) {
    ResetCoreState();
    std::memset(gStitchFileBuffer, 0xAA, 16);
    WriteExpRecord(static_cast<int16_t>(c.dx), static_cast<int16_t>(c.dy), c.kind, c.flag);
    EXPECT_EQ(gRecordCount, c.bytes.size() / 2);
    EXPECT_EQ(FileBytes(0, static_cast<uint32_t>(c.bytes.size())), c.bytes) << c.dx << ", " << c.dy << " flag " << c.flag;
  }
}

TEST_F(BytePairTest, MovesBeyondOneRecordGoAsSeveral) {
  // -128 would be the escape byte; a colour change or trim that moves is reached by a jump.
  struct Case {
    int dx, dy;
    uint16_t flag;
    std::vector<FileMove> moves;
  } cases[] = {
      {-128, 0, STITCH_NORMAL, {{-64, 0, STITCH_NORMAL}, {-64, 0, STITCH_NORMAL}}},
      {300, -50, STITCH_NORMAL, {{100, -16, STITCH_NORMAL}, {100, -17, STITCH_NORMAL}, {100, -17, STITCH_NORMAL}}},
      {-400, 200, STITCH_JUMP,
       {{-100, 50, STITCH_JUMP}, {-100, 50, STITCH_JUMP}, {-100, 50, STITCH_JUMP}, {-100, 50, STITCH_JUMP}}},
      {200, 0, STITCH_COLOUR_CHANGE, {{100, 0, STITCH_JUMP}, {100, 0, STITCH_JUMP}, {0, 0, STITCH_COLOUR_CHANGE}}},
      {0, -20, STITCH_TRIM, {{0, -20, STITCH_JUMP}, {0, 0, STITCH_TRIM}}},
      {255, 0, STITCH_END, {{85, 0, STITCH_JUMP}, {85, 0, STITCH_JUMP}, {85, 0, STITCH_NORMAL}}},
  };
  for (const Case& c : cases) {
    ResetCoreState();
    WriteExpRecord(static_cast<int16_t>(c.dx), static_cast<int16_t>(c.dy), REC_STITCH, c.flag);
    EXPECT_EQ(DecodeBytePairWords(0, 2 * gRecordCount), c.moves) << c.dx << ", " << c.dy << " flag " << c.flag;
  }
}

TEST_F(BytePairTest, EveryFormatReproducesHandMadeAndRegeneratedLists) {
  for (uint16_t format : {FMT_EXP, FMT_EXP_DECO, FMT_JEF, FMT_JEF_PLUS, FMT_SEW}) {
    ResetCoreState();
    SetStitchList(MixedStitchList());
    ExpectExportReproducesList(format);
    ResetCoreState();
    RegenerateMixedDesign();
    ExpectExportReproducesList(format);
  }
}

TEST_F(BytePairTest, ExpTrimsBeforeTheFirstJumpAfterStitches) {
  // Stitches, then two jumps in a row (one trim); a colour change, one stitch and a jump whose
  // entry two before is the colour marker (no trim).
  SetStitchList({{0, 0}, {10, 0}, {20, 0}, {J, 0}, {25, 5}, {J, 0}, {30, 10}, {C, 0}, {40, 10}, {J, 0}, {50, 10}, {60, 10}});
  ASSERT_EQ(ExportAs(FMT_EXP), EXPORT_DONE);
  EXPECT_EQ(FileBytes(0, 16), (std::vector<uint8_t>{0x0A, 0x00, 0x0A, 0x00, 0x80, 0x80, 0x07, 0x00, 0x80, 0x02, 0x05,
                                                    0xFB, 0x80, 0x02, 0x05, 0xFB}));
  std::vector<FileMove> expected = {
      {10, 0, STITCH_NORMAL}, {10, 0, STITCH_NORMAL}, {0, 0, STITCH_TRIM},   {5, -5, STITCH_JUMP},
      {5, -5, STITCH_JUMP},   {0, 0, STITCH_COLOUR_CHANGE},                  {10, 0, STITCH_NORMAL},
      {10, 0, STITCH_JUMP},   {10, 0, STITCH_NORMAL},                        {0, 0, STITCH_NORMAL},
  };
  EXPECT_EQ(DecodeBytePairWords(0, 2 * gRecordCount), expected);

  ASSERT_EQ(ExportAs(FMT_EXP_DECO), EXPORT_DONE);
  expected.erase(expected.begin() + 2);
  EXPECT_EQ(DecodeBytePairWords(0, 2 * gRecordCount), expected) << "the Deco variant has no trims";
}
