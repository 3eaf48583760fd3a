// Absolute-word stitch files: 9-byte records of 16-bit positions from byte 79, as many as the
// file holds.
#include "files/further_readers.h"

#include "design/design_globals.h"
#include "files/stitch_import.h"

constexpr uint32_t ABS_WORD_FIRST = 79;
constexpr uint32_t ABS_WORD_RECORD_BYTES = 9;
constexpr int32_t ABS_WORD_ORIGIN = 800;

// 256 x high + low, both bytes taken as signed.
static int32_t SignedBytePair(const uint8_t* b, uint32_t low) {
  return 256 * static_cast<int8_t>(b[low + 1]) + static_cast<int8_t>(b[low]);
}

bool ReadAbsoluteWordFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(ABS_WORD_ORIGIN, ABS_WORD_ORIGIN);
  // A record cut short means the file is.
  if (b == nullptr || length < ABS_WORD_FIRST || (length - ABS_WORD_FIRST) % ABS_WORD_RECORD_BYTES != 0)
    return FinishStitchImport(list, false, 0);
  for (uint32_t off = ABS_WORD_FIRST; off < length && list.result == IMPORT_DONE; off += ABS_WORD_RECORD_BYTES)
    AppendImportedPoint(list, SignedBytePair(b, off + 1), -SignedBytePair(b, off + 5));
  return FinishStitchImport(list, true, 0);
}
