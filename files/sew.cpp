// SEW machine files: byte-pair records after the header, per-colour word counts, the header
// filled at the SEW end.
#include "files/sew.h"

#include <cstring>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/exp.h"
#include "files/files_globals.h"
#include "files/move_split.h"

uint32_t gColourStitchCounts[SEW_COLOUR_SLOTS];

namespace {

// The colour whose words are being counted; colours past the table share its last slot.
int CountedColour() {
  if (gColourCounter < 1) return 1;
  return gColourCounter < SEW_COLOUR_SLOTS ? gColourCounter : SEW_COLOUR_SLOTS - 1;
}

bool StoreSewWords(const uint8_t* bytes, int words) {
  if (!StoreBytePairWords(SEW_HEADER_BYTES, bytes, words)) return false;
  gColourStitchCounts[CountedColour()] += static_cast<uint32_t>(words);
  return true;
}

void FillSewHeader(uint8_t* b) {
  int colours = CountedColour();
  b[0] = static_cast<uint8_t>(colours);
  for (int k = 1; k <= colours; ++k) {
    if (k <= SEW_CODED_COLOURS) b[2 * k] = static_cast<uint8_t>(k + 4);
    PutU16(b, 48 + 2 * k, static_cast<uint16_t>(gColourStitchCounts[k]));
  }
}

}  // namespace

void WriteSewRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) {
  uint8_t* b = gStitchFileBuffer;
  if (b == nullptr) {
    gStitchFileFull = 1;
    return;
  }
  if (gRecordCount == 0) {
    std::memset(b, 0, SEW_HEADER_BYTES);
    std::memset(gColourStitchCounts, 0, sizeof gColourStitchCounts);
  }
  if (flag == STITCH_COLOUR_CHANGE || flag == STITCH_SEW_END) {
    // These records hold no move: one that moves is reached by a jump first.
    if (dx != 0 || dy != 0) {
      WriteSewRecord(dx, dy, kind, STITCH_JUMP);
      if (gStitchFileFull != 0) return;
    }
    if (flag == STITCH_COLOUR_CHANGE) {
      const uint8_t change[4] = {BYTE_PAIR_ESCAPE, 0x01, 0x00, 0x00};
      StoreSewWords(change, 2);
      return;
    }
    const uint8_t endCode[2] = {BYTE_PAIR_ESCAPE, 0x10}, zero[2] = {0x00, 0x00};
    if (!StoreSewWords(endCode, 1)) return;
    FillSewHeader(b);
    StoreSewWords(zero, 1);
    return;
  }
  MoveSplit split = StartMoveSplit(dx, dy, BYTE_PAIR_MAX_MOVE);
  int px, py;
  while (NextMovePiece(split, &px, &py)) {
    uint16_t pieceFlag = MovePieceFlag(split, flag);
    uint8_t x = static_cast<uint8_t>(px), y = static_cast<uint8_t>(py);
    bool stored;
    if (pieceFlag == STITCH_JUMP || pieceFlag == STITCH_TRIM) {
      const uint8_t jump[4] = {BYTE_PAIR_ESCAPE, 0x02, x, y};
      stored = StoreSewWords(jump, 2);
    } else {
      const uint8_t stitch[2] = {kind == REC_STITCH ? x : uint8_t{0}, kind == REC_STITCH ? y : uint8_t{0}};
      stored = StoreSewWords(stitch, 1);
    }
    if (!stored) return;
  }
}
