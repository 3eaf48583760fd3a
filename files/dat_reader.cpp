// The DAT reader: three-byte records (control, |dy|, |dx|) after the text header, read up to
// the end control or the last whole record.
#include "files/further_readers.h"

#include <cstring>

#include "design/design_globals.h"
#include "files/dat.h"
#include "files/files_globals.h"
#include "files/stitch_import.h"

constexpr uint32_t DAT_LONG_HEADER_BYTES = 512;
constexpr uint32_t DAT_U08_FIRST = 256;
constexpr uint8_t DAT_END_CONTROL = 0xF8;

static uint32_t DatFirstRecord(const uint8_t* b, uint32_t length) {
  if (gImportFormat == IMP_U08) return DAT_U08_FIRST;
  return length >= 3 && std::memcmp(b, "LA:", 3) == 0 ? DAT_LONG_HEADER_BYTES : DAT_HEADER_BYTES;
}

bool ReadDatFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(IMPORT_PEN_START, IMPORT_PEN_START);
  gOutputFormat = FMT_DST;
  if (b == nullptr) return FinishStitchImport(list, false, 0);
  const uint32_t first = DatFirstRecord(b, length);
  if (length < first) return FinishStitchImport(list, false, 0);
  for (uint32_t off = first; off + DAT_RECORD_BYTES <= length && list.result == IMPORT_DONE;
       off += DAT_RECORD_BYTES) {
    const uint8_t control = b[off];
    if (control == DAT_END_CONTROL) break;
    if ((control & 0x81) == 0x81) AppendImportedMarker(list, MARK_JUMP);
    if (control & 0x08) AppendImportedMarker(list, MARK_COLOUR_CHANGE);
    const int ady = b[off + 1], adx = b[off + 2];
    MoveImportedPen(list, (control & 0x20) ? -adx : adx, (control & 0x40) ? ady : -ady);
  }
  // The records' count is the file's own length: a file without the end control ends there.
  return FinishStitchImport(list, true, 0);
}
