// DAT machine files: header and three-byte records of both variants.
#include "files/dat.h"

#include <cstdlib>
#include <cstring>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/move_split.h"
#include "lettering/lettering_globals.h"

namespace {

// Cuts a move into pieces that fit one record each and appends them to gStitchFileBuffer at the
// slot given by gRecordCount. Both public writers share this path, differing only in the flag that
// selects the end control. The count carries over between calls, so it must be 0 when a new file
// starts: that alone triggers the header.
constexpr uint32_t DAT_MAX_RECORDS = (STITCH_FILE_BUFFER_SIZE - DAT_HEADER_BYTES) / DAT_RECORD_BYTES;

void StartDatHeader(uint8_t* b) {
  std::memset(b, ' ', DAT_HEADER_BYTES);
  std::memcpy(b + 32, "FMC 01", 6);  // then ten blanks to byte 47
  b[78] = 0x00;
  b[79] = 0x10;
}

// Control byte of a record before its sign bits.
uint8_t DatControlBase(uint16_t kind, uint16_t flag, bool alt) {
  unsigned base = kind == REC_STITCH ? 0x80u : kind == REC_FILLER ? 0xE0u : 0u;
  switch (flag) {
    case STITCH_JUMP: return static_cast<uint8_t>(base + 1);
    case STITCH_COLOUR_CHANGE: return static_cast<uint8_t>(base + 0x68 + (gCentreLettering & 0xFF));
    case STITCH_END: return static_cast<uint8_t>(alt ? base + 0x07 : base + 0x78);
    default: return static_cast<uint8_t>(base);
  }
}

bool StoreDatRecord(int dx, int dy, uint16_t kind, uint16_t flag, bool alt) {
  uint8_t* b = gStitchFileBuffer;
  if (b == nullptr || gRecordCount >= DAT_MAX_RECORDS) {
    gStitchFileFull = 1;
    return false;
  }
  if (gRecordCount == 0) StartDatHeader(b);
  uint8_t control = DatControlBase(kind, flag, alt);
  // The sign bits are added on top of kind and flag, as the bytes below hold magnitudes only. A
  // STITCH_JUMP stitch with dx -5, dy 3 gives 0x80 + 1 + 0x20 = 0xA1, then 3 and 5.
  if (dx < 0) control = static_cast<uint8_t>(control + 0x20);
  if (dy < 0) control = static_cast<uint8_t>(control + 0x40);
  uint8_t* r = b + DAT_HEADER_BYTES + DAT_RECORD_BYTES * gRecordCount;
  r[0] = control;
  r[1] = static_cast<uint8_t>(std::abs(dy));
  r[2] = static_cast<uint8_t>(std::abs(dx));
  ++gRecordCount;
  return true;
}

void WriteDatMove(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag, bool alt) {
  MoveSplit split = StartMoveSplit(dx, dy, DAT_MAX_MOVE);
  int px, py;
  // Stops at the first piece that finds no room; pieces already stored stay in the buffer and in
  // gRecordCount.
  while (NextMovePiece(split, &px, &py))
    if (!StoreDatRecord(px, py, kind, MovePieceFlag(split, flag), alt)) return;
}

}  // namespace

void WriteDatRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) { WriteDatMove(dx, dy, kind, flag, false); }
void WriteDatRecordAlt(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) { WriteDatMove(dx, dy, kind, flag, true); }
