// Flag-byte stitch files: no header, three-byte records (flags, |dy|, |dx|) whose flags carry
// the signs, the jump and the colour change; flags 0x87 ends the file.
#include "files/further_readers.h"

#include "design/design_globals.h"
#include "files/stitch_import.h"

constexpr int32_t FLAG_BYTE_ORIGIN = 800;
constexpr uint8_t FLAG_BYTE_END = 0x87;

bool ReadFlagByteFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(FLAG_BYTE_ORIGIN, FLAG_BYTE_ORIGIN);
  bool ended = false;
  for (uint32_t off = 0; b != nullptr && off + 3 <= length && list.result == IMPORT_DONE; off += 3) {
    const uint8_t flags = b[off];
    if (flags == FLAG_BYTE_END) {
      ended = true;
      break;
    }
    if (flags & 0x10) AppendImportedMarker(list, MARK_JUMP);
    if (flags & 0x01) AppendImportedMarker(list, MARK_COLOUR_CHANGE);
    const int ady = b[off + 1], adx = b[off + 2];
    MoveImportedPen(list, (flags & 0x20) ? -adx : adx, (flags & 0x40) ? ady : -ady);
  }
  return FinishStitchImport(list, ended, 0);
}
