// Test helper: decodes DST records back into moves, independently of the encoder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "files/dst.h"

struct DstMove {
  int dx;
  int dy;
  uint16_t flag;  // STITCH_NORMAL, STITCH_JUMP, STITCH_COLOUR_CHANGE or STITCH_END
  bool valid;     // false when a weight has both signs set or the kind bits are missing
  bool operator==(const DstMove&) const = default;
};

inline DstMove DecodeDstRecord(const uint8_t* r) {
  struct Digit {
    int byte, bit, value;
  };
  static const Digit kX[] = {{0, 0x01, 1}, {0, 0x02, -1}, {0, 0x04, 9},  {0, 0x08, -9},  {1, 0x01, 3},
                             {1, 0x02, -3}, {1, 0x04, 27}, {1, 0x08, -27}, {2, 0x04, 81}, {2, 0x08, -81}};
  static const Digit kY[] = {{0, 0x80, 1}, {0, 0x40, -1}, {0, 0x20, 9},  {0, 0x10, -9},  {1, 0x80, 3},
                             {1, 0x40, -3}, {1, 0x20, 27}, {1, 0x10, -27}, {2, 0x20, 81}, {2, 0x10, -81}};
  DstMove m{0, 0, STITCH_NORMAL, (r[2] & 0x03) == 0x03};
  if ((r[2] & 0xF0) == 0xF0) m.flag = STITCH_END;
  else if ((r[2] & 0xC0) == 0xC0) m.flag = STITCH_COLOUR_CHANGE;
  else if (r[2] & 0x80) m.flag = STITCH_JUMP;
  bool controlUsesY81 = m.flag == STITCH_END;
  for (int i = 0; i < 10; i += 2) {
    for (int axis = 0; axis < 2; ++axis) {
      const Digit* d = axis == 0 ? kX : kY;
      if (axis == 1 && d[i].byte == 2 && controlUsesY81) continue;
      bool plus = r[d[i].byte] & d[i].bit, minus = r[d[i + 1].byte] & d[i + 1].bit;
      if (plus && minus) m.valid = false;
      int v = (plus ? d[i].value : 0) + (minus ? d[i + 1].value : 0);
      (axis == 0 ? m.dx : m.dy) += v;
    }
  }
  return m;
}

// Every record of the DST file in gStitchFileBuffer (gRecordCount of them).
inline std::vector<DstMove> DecodeDstFile() {
  std::vector<DstMove> moves;
  for (uint32_t n = 0; n < gRecordCount; ++n)
    moves.push_back(DecodeDstRecord(gStitchFileBuffer + DST_HEADER_BYTES + DST_RECORD_BYTES * n));
  return moves;
}

// Header bytes [off, off + len) as text.
inline std::string DstHeaderText(uint32_t off, uint32_t len) {
  return std::string(reinterpret_cast<const char*>(gStitchFileBuffer) + off, len);
}
