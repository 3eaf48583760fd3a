// Sign-code stitch files: a 512-byte header, then three-byte records (|dx|, |dy|, code) whose
// code carries the signs, the jump and the colour change.
#include "files/further_readers.h"

#include "design/design_globals.h"
#include "files/stitch_import.h"

constexpr uint32_t SIGN_CODE_HEADER_BYTES = 512;

// Codes 0x00..0x03 (stitch) and 0x20..0x23, 0x40..0x43, 0x60..0x63 (jump): the low two bits
// give the signs.
static bool IsSignedMoveCode(uint8_t code) { return (code & 0x9C) == 0; }

bool ReadSignCodeFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(IMPORT_PEN_START, IMPORT_PEN_START);
  bool ended = false;
  for (uint32_t off = SIGN_CODE_HEADER_BYTES; b != nullptr && off + 3 <= length && list.result == IMPORT_DONE;
       off += 3) {
    const int adx = b[off], ady = b[off + 1];
    const uint8_t code = b[off + 2];
    if (code == 0xFF || (code == 0x80 && adx == 7)) {
      ended = true;
      break;
    }
    if (code == 0x80) {
      if (adx == 1 || adx == 16) AppendImportedMarker(list, MARK_COLOUR_CHANGE);
      continue;
    }
    if (code > 0x80) continue;
    if (IsSignedMoveCode(code)) {
      if (code >= 0x20) AppendImportedMarker(list, MARK_JUMP);
      MoveImportedPen(list, (code & 2) ? -adx : adx, (code & 1) ? ady : -ady);
    } else {
      MoveImportedPen(list, adx, -ady);
    }
  }
  return FinishStitchImport(list, ended, 0);
}
