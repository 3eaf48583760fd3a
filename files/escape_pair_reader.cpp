// Escape-pair stitch files: a 256-byte header holding the end offset, then signed byte pairs,
// 0x7F escapes for colour changes and jumps, and five-byte long moves.
#include "files/further_readers.h"

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/stitch_import.h"

constexpr uint32_t ESCAPE_HEADER_BYTES = 256;
constexpr uint32_t ESCAPE_END_OFFSET_AT = 252;
constexpr uint8_t ESCAPE = 0x7F;

// The pairs the writer puts after a record, which carry nothing.
static bool IsSkippedPair(const uint8_t* b, uint32_t off, uint32_t length) {
  return off + 2 <= length && b[off] == ESCAPE && (b[off + 1] == 0x17 || b[off + 1] == 0x46 || b[off + 1] == 0x6F);
}

// Reads the record at `off` into the list; the offset after it, or 0 when it runs past the file.
static uint32_t ReadEscapeRecord(ImportedList& list, const uint8_t* b, uint32_t off, uint32_t length) {
  const uint8_t a = b[off];
  if (a == 0x7D || a == 0x7E) {
    if (off + 5 > length) return 0;
    MoveImportedPen(list, GetI16(b, off + 1), -GetI16(b, off + 3));
    return off + 5;
  }
  if (off + 2 > length) return 0;
  const int8_t second = static_cast<int8_t>(b[off + 1]);
  if (a == ESCAPE && second == 8)
    AppendImportedMarker(list, MARK_COLOUR_CHANGE);
  else if (a == ESCAPE && second == 1)
    AppendImportedMarker(list, MARK_JUMP);
  else
    MoveImportedPen(list, a == ESCAPE ? 127 : static_cast<int8_t>(a), -second);
  return off + 2;
}

bool ReadEscapePairFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(IMPORT_PEN_START, IMPORT_PEN_START);
  if (b == nullptr || length < ESCAPE_HEADER_BYTES) return FinishStitchImport(list, false, 0);
  const int32_t end = GetI16(b, ESCAPE_END_OFFSET_AT);
  if (end < static_cast<int32_t>(ESCAPE_HEADER_BYTES)) return FinishStitchImport(list, true, 0);
  if (static_cast<uint32_t>(end) >= length) return FinishStitchImport(list, false, 0);
  uint32_t off = ESCAPE_HEADER_BYTES;
  while (off <= static_cast<uint32_t>(end) && list.result == IMPORT_DONE) {
    off = ReadEscapeRecord(list, b, off, length);
    if (off == 0) return FinishStitchImport(list, false, 0);
    if (IsSkippedPair(b, off, length)) off += 2;
  }
  return FinishStitchImport(list, true, 0);
}
