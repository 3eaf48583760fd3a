// Absolute-record stitch files: 9-byte records of 24-bit positions, the point count in the
// header; control 3 is a colour change.
#include "files/further_readers.h"

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/stitch_import.h"

constexpr uint32_t ABS_RECORD_COUNT_OFFSET = 68;
constexpr uint32_t ABS_RECORD_FIRST = 70;
constexpr uint32_t ABS_RECORD_BYTES = 9;
constexpr uint8_t ABS_RECORD_COLOUR_CHANGE = 3;

static uint32_t Get24(const uint8_t* b, uint32_t off) {
  return static_cast<uint32_t>(b[off]) | (static_cast<uint32_t>(b[off + 1]) << 8) |
         (static_cast<uint32_t>(b[off + 2]) << 16);
}

bool ReadAbsoluteRecordFile() {
  const uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(0, 0);
  if (b == nullptr || length < ABS_RECORD_FIRST) return FinishStitchImport(list, false, 0);
  const int count = GetI16(b, ABS_RECORD_COUNT_OFFSET);
  // A first record that is a colour change is passed over without a marker.
  uint32_t off = length > 78 && b[78] == ABS_RECORD_COLOUR_CHANGE ? ABS_RECORD_FIRST + ABS_RECORD_BYTES
                                                                    : ABS_RECORD_FIRST;
  int points = 0;
  for (; points < count && list.result == IMPORT_DONE; off += ABS_RECORD_BYTES) {
    if (off + ABS_RECORD_BYTES > length) return FinishStitchImport(list, false, 0);
    if (b[off + 8] == ABS_RECORD_COLOUR_CHANGE) {
      if (points > 0) AppendImportedMarker(list, MARK_COLOUR_CHANGE);
      continue;
    }
    const int32_t x = static_cast<int32_t>(Get24(b, off + 1) * 1.6667);
    const int32_t y = static_cast<int32_t>(Get24(b, off + 5) * -1.6667);
    if (points == 0) {
      // The first point is the list's own entry 0.
      if (!IsDesignCoordinate(x, y)) {
        list.result = IMPORT_DAMAGED;
        break;
      }
      list = StartImportedList(x, y);
    } else {
      AppendImportedPoint(list, x, y);
    }
    ++points;
  }
  return FinishStitchImport(list, true, 0);
}
