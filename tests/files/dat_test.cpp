// DAT files of both variants: header, control bytes with their sign bits, the fillers and end
// of an export, long moves, and exports decoded back into the stitch list.
#include <gtest/gtest.h>

#include <vector>

#include "files/dat.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "tests/files/export_helpers.h"
#include "tests/files/stitch_file_decode.h"

using DatTest = CoreTest;

// The list holds its starting point and no move, so the file is the 126-byte header and three
// records of three bytes, 135 in all. The variants differ in the control byte of the end record.
TEST_F(DatTest, EmptyListIsTheHeaderTwoFillersAndTheEnd) {
  struct Case {
    uint16_t format;
    uint8_t end;
  } cases[] = {{FMT_DAT, 0xF8}, {FMT_DAT_ALT, 0x87}};
  for (const Case& c : cases) {
    SetStitchList({{500, 500}});
    ASSERT_EQ(ExportAs(c.format), EXPORT_DONE);
    EXPECT_EQ(StitchExportLength(), 135u);
    // The length 2 is given explicitly because the first of these bytes is 0 and would otherwise
    // end the string.
    std::string header = std::string(32, ' ') + "FMC 01" + std::string(40, ' ') + std::string("\x00\x10", 2) +
                         std::string(46, ' ');
    EXPECT_EQ(FileText(0, 126), header);
    EXPECT_EQ(FileBytes(126, 9), (std::vector<uint8_t>{0xE0, 0, 0, 0xE0, 0, 0, c.end, 0, 0}));
  }
}

// A record is control, y size, x size. A stitch starts from 0x80 and a jump adds 1; 0x20 marks a
// negative x and 0x40 a negative y. So (-5, 7) gives 0xA0, 7, 5 and the jump (3, -4) gives 0xC1,
// 4, 3. Fillers carry both sign bits even when x is positive.
TEST_F(DatTest, ControlBytesAndMagnitudes) {
  struct Case {
    int dx, dy;
    uint16_t kind, flag;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {-5, 7, REC_STITCH, STITCH_NORMAL, {0xA0, 0x07, 0x05}},
      {3, -4, REC_STITCH, STITCH_JUMP, {0xC1, 0x04, 0x03}},
      {-255, -255, REC_STITCH, STITCH_NORMAL, {0xE0, 0xFF, 0xFF}},
      {0, 0, REC_STITCH, STITCH_COLOUR_CHANGE, {0xE9, 0x00, 0x00}},
      {0, 0, REC_FILLER, STITCH_NORMAL, {0xE0, 0x00, 0x00}},
      {2, 0, REC_FILLER, STITCH_JUMP, {0xE1, 0x00, 0x02}},
      {0, 0, REC_STITCH, STITCH_END, {0xF8, 0x00, 0x00}},
      {1, 1, 0, STITCH_JUMP, {0x01, 0x01, 0x01}},  // another kind has base 0
  };
  for (const Case& c : cases) {
    ResetCoreState();
    WriteDatRecord(static_cast<int16_t>(c.dx), static_cast<int16_t>(c.dy), c.kind, c.flag);
    EXPECT_EQ(FileBytes(126, 3), c.bytes) << c.dx << ", " << c.dy << " flag " << c.flag;
  }
  // The colour change adds the low byte of the lettering's centring word; the variant only
  // changes the end.
  ResetCoreState();
  // With the centring word at 0 the colour change is 0xE8, against 0xE9 in the table above, where
  // the word has its reset value.
  gCentreLettering = 0;
  WriteDatRecordAlt(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
  WriteDatRecordAlt(-5, 7, REC_STITCH, STITCH_NORMAL);
  WriteDatRecordAlt(0, 0, REC_STITCH, STITCH_END);
  EXPECT_EQ(FileBytes(126, 9), (std::vector<uint8_t>{0xE8, 0, 0, 0xA0, 0x07, 0x05, 0x87, 0, 0}));
}

TEST_F(DatTest, ExportsReproduceTheList) {
  for (uint16_t format : {FMT_DAT, FMT_DAT_ALT}) {
    for (int design = 0; design < 2; ++design) {
      ResetCoreState();
      if (design == 0) SetStitchList(MixedStitchList());
      else RegenerateMixedDesign();
      ASSERT_EQ(ExportAs(format), EXPORT_DONE);
      std::vector<DatMove> records = DecodeDatRecords(gRecordCount);
      ASSERT_GE(records.size(), 3u);
      EXPECT_EQ(records[0], (DatMove{0, 0, 0xE0}));
      EXPECT_EQ(records[1], (DatMove{0, 0, 0xE0}));
      EXPECT_EQ(records.back(), (DatMove{0, 0, format == FMT_DAT ? 0xF8 : 0x87}));
      std::vector<FileMove> moves;
      // Leaves out the two fillers at the front and the end record, which stand for no entry of
      // the list.
      for (size_t i = 2; i + 1 < records.size(); ++i) {
        const DatMove& m = records[i];
        // Removing both sign bits leaves the kind of record: 0xA0 becomes 0x80 and 0xC1 becomes
        // 0x81. An unknown control byte gets 0xFFFF so that it does not pass for one of the three
        // flags.
        int base = m.control & ~0x60;
        uint16_t flag = base == 0x80 ? STITCH_NORMAL : base == 0x81 ? STITCH_JUMP
                        : base == 0x89 ? STITCH_COLOUR_CHANGE : 0xFFFF;
        moves.push_back({m.dx, m.dy, flag});
      }
      size_t r = 0;
      ExpectMovesReproduceList(moves, r, DAT_MAX_MOVE, false, gStitchCount);
      // The helper moves r past the records it has matched, so equality shows that the file holds
      // no surplus moves.
      EXPECT_EQ(r, moves.size()) << "format " << format << " design " << design;
    }
  }
}
