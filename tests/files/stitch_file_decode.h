// Test helpers: decoders of the byte-pair, DAT and PEC records written apart from the
// encoders, and the check that decoded moves reproduce the flat stitch list.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "design/design_globals.h"

// One decoded move: dx right, dy up, and what the record does.
struct FileMove {
  int dx;
  int dy;
  uint16_t flag;  // STITCH_NORMAL, STITCH_JUMP, STITCH_COLOUR_CHANGE, STITCH_TRIM, STITCH_END
  bool operator==(const FileMove&) const = default;
};
constexpr uint16_t DECODED_BLOCK_MARK = 1;  // the PEC mark after 999 stitches
constexpr uint16_t DECODED_SEW_END = STITCH_SEW_END;

inline std::ostream& operator<<(std::ostream& os, const FileMove& m) {
  return os << "(" << m.dx << ", " << m.dy << ", flag " << m.flag << ")";
}

inline int SignedByte(uint8_t b) { return b < 0x80 ? b : b - 256; }

// Two-byte words of gStitchFileBuffer in [begin, end): 0x80 0x02 dx dy jumps, 0x80 0x01 and a
// zero word colour changes, 0x80 0x80 0x07 0x00 trims, 0x80 0x10 the end code, any other word
// a stitch.
inline std::vector<FileMove> DecodeBytePairWords(uint32_t begin, uint32_t end) {
  std::vector<FileMove> moves;
  const uint8_t* b = gStitchFileBuffer;
  for (uint32_t at = begin; at + 1 < end;) {
    uint8_t a = b[at], c = b[at + 1];
    if (a != 0x80) {
      moves.push_back({SignedByte(a), SignedByte(c), STITCH_NORMAL});
      at += 2;
    } else if (c == 0x02) {
      moves.push_back({SignedByte(b[at + 2]), SignedByte(b[at + 3]), STITCH_JUMP});
      at += 4;
    } else if (c == 0x01) {
      EXPECT_EQ(b[at + 2] | b[at + 3], 0) << "colour change at " << at;
      moves.push_back({0, 0, STITCH_COLOUR_CHANGE});
      at += 4;
    } else if (c == 0x80) {
      EXPECT_EQ(b[at + 2], 0x07);
      EXPECT_EQ(b[at + 3], 0x00);
      moves.push_back({0, 0, STITCH_TRIM});
      at += 4;
    } else if (c == 0x10) {
      moves.push_back({0, 0, STITCH_END});
      at += 2;
    } else {
      ADD_FAILURE() << "unknown escape 0x80 " << int(c) << " at " << at;
      at += 2;
    }
  }
  return moves;
}

// DAT records from byte 126: control, |dy|, |dx|; the sign bits 0x20 (x) and 0x40 (y).
struct DatMove {
  int dx, dy;
  int control;  // the whole control byte, sign bits included
  bool operator==(const DatMove&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const DatMove& m) {
  return os << "(" << m.dx << ", " << m.dy << ", control " << m.control << ")";
}
inline std::vector<DatMove> DecodeDatRecords(uint32_t records) {
  std::vector<DatMove> moves;
  for (uint32_t n = 0; n < records; ++n) {
    const uint8_t* r = gStitchFileBuffer + 126 + 3 * n;
    int dx = (r[0] & 0x20) ? -r[2] : r[2], dy = (r[0] & 0x40) ? -r[1] : r[1];
    moves.push_back({dx, dy, r[0]});
  }
  return moves;
}

// PEC stitch codes from byte `begin` up to and including the end code 0xFF; moves are given
// with dy up like every other format, so one check serves all.
inline std::vector<FileMove> DecodePecCodes(uint32_t begin, uint32_t limit, uint32_t* endAt = nullptr) {
  std::vector<FileMove> moves;
  const uint8_t* b = gStitchFileBuffer;
  auto seven = [](uint8_t v) { return (v & 0x40) ? (v & 0x7F) - 128 : (v & 0x7F); };
  auto twelve = [](uint8_t hi, uint8_t lo) {
    int v = ((hi & 0x0F) << 8) | lo;
    return v >= 2048 ? v - 4096 : v;
  };
  uint32_t at = begin;
  while (at < limit) {
    uint8_t c = b[at];
    if (c == 0xFF) {
      moves.push_back({0, 0, STITCH_END});
      if (endAt) *endAt = at;
      break;
    }
    if (c == 0xFE) {
      EXPECT_EQ(b[at + 1], 0xB0);
      moves.push_back({0, 0, STITCH_COLOUR_CHANGE});
      at += 3;
      continue;
    }
    if (c == 0x90) {
      EXPECT_EQ(b[at + 1], 0x00);
      EXPECT_EQ(b[at + 2], 0x90);
      EXPECT_EQ(b[at + 3], 0x00);
      moves.push_back({0, 0, DECODED_BLOCK_MARK});
      at += 4;
      continue;
    }
    int x, y;
    bool jump = (c & 0xF0) == 0xA0;
    if (c & 0x80) {
      x = twelve(c, b[at + 1]);
      at += 2;
    } else {
      x = seven(c);
      at += 1;
    }
    uint8_t d = b[at];
    EXPECT_EQ(jump, (d & 0xF0) == 0xA0) << "both halves of a jump carry its flag, at " << at;
    if (d & 0x80) {
      y = twelve(d, b[at + 1]);
      at += 2;
    } else {
      y = seven(d);
      at += 1;
    }
    moves.push_back({x, -y, jump ? STITCH_JUMP : STITCH_NORMAL});
  }
  return moves;
}

// The moves from `r` on reproduce the stitch list: every real point is reached from the
// previous one by moves of its own flag within `maxMove` on each axis, every colour change is
// one move, a trim precedes the first jump of each run after stitches when `trims` is set.
// Leaves `r` after the last move that belongs to the list.
inline void ExpectMovesReproduceList(const std::vector<FileMove>& moves, size_t& r, int maxMove, bool trims,
                                     uint32_t count) {
  StitchPoint previous = gStitchList[0];
  uint16_t pending = STITCH_NORMAL;
  for (uint32_t i = 1; i < count; ++i) {
    StitchPoint e = gStitchList[i];
    if (e.x == MARK_JUMP) {
      if (trims && i >= 2 && !IsStitchMarker(gStitchList[i - 2].x)) {
        ASSERT_LT(r, moves.size());
        EXPECT_EQ(moves[r++], (FileMove{0, 0, STITCH_TRIM})) << "entry " << i;
      }
      pending = STITCH_JUMP;
    } else if (e.x == MARK_COLOUR_CHANGE) {
      ASSERT_LT(r, moves.size());
      EXPECT_EQ(moves[r++], (FileMove{0, 0, STITCH_COLOUR_CHANGE})) << "entry " << i;
    } else if (!IsStitchMarker(e.x)) {
      int tx = static_cast<int16_t>(e.x - previous.x), ty = static_cast<int16_t>(previous.y - e.y);
      int x = 0, y = 0, pieces = 0;
      do {
        ASSERT_LT(r, moves.size()) << "entry " << i;
        const FileMove& m = moves[r++];
        ASSERT_EQ(m.flag, pending) << "entry " << i << " piece " << pieces;
        EXPECT_LE(std::abs(m.dx), maxMove);
        EXPECT_LE(std::abs(m.dy), maxMove);
        x += m.dx;
        y += m.dy;
        ++pieces;
      } while ((x != tx || y != ty) && pieces < 1000);
      EXPECT_EQ(x, tx) << "entry " << i;
      EXPECT_EQ(y, ty) << "entry " << i;
      previous = e;
      pending = STITCH_NORMAL;
    }
  }
}

// Bytes of gStitchFileBuffer as text or as a vector.
inline std::string FileText(uint32_t off, uint32_t len) {
  return std::string(reinterpret_cast<const char*>(gStitchFileBuffer) + off, len);
}
inline std::vector<uint8_t> FileBytes(uint32_t off, uint32_t len) {
  return std::vector<uint8_t>(gStitchFileBuffer + off, gStitchFileBuffer + off + len);
}
