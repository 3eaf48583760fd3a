// Export driver: leading records, replay of the flat stitch list, end records, extents.
#include "files/export.h"

#include <algorithm>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_list_ops.h"
#include "design/stitch_sink.h"
#include "files/files_globals.h"
#include "files/jef.h"
#include "files/move_split.h"
#include "files/pes.h"
#include "platform/sys.h"

namespace {

void EmitZeroMoves(int count, int16_t kind, uint16_t flag) {
  for (int i = 0; i < count; ++i) EmitStitch(0, 0, kind, flag);
}

// Entries of gStitchList that can be read: never more than the list holds.
uint32_t ReadableStitchCount() {
  if (gStitchList == nullptr) return 0;
  return std::min(gStitchCount, STITCH_LIST_CAPACITY);
}

// One move between two list points, computed in 32 bits: a move past the sink's 16-bit reach
// goes as pieces within it that add up to the move, each with the move's flag.
void EmitMove(int dx, int dy, uint16_t flag) {
  MoveSplit split = StartMoveSplit(dx, dy, INT16_MAX);
  int px, py;
  while (NextMovePiece(split, &px, &py))
    EmitStitch(static_cast<int16_t>(px), static_cast<int16_t>(py), REC_STITCH, MovePieceFlag(split, flag));
}

// Sends every point and marker after entry 0 to the sink; a point as the move from the
// previous real point, y turned upwards. Stops when the encoder has run out of room.
void ReplayStitchList(uint32_t count) {
  gColourCounter = 1;
  StitchPoint previous = gStitchList[0];
  uint16_t pending = STITCH_NORMAL;
  for (uint32_t i = 1; i < count && gStitchFileFull == 0; ++i) {
    StitchPoint entry = gStitchList[i];
    if (!IsStitchMarker(entry.x)) {
      EmitMove(entry.x - previous.x, previous.y - entry.y, pending);
      pending = STITCH_NORMAL;
      previous = entry;
    } else if (entry.x == MARK_COLOUR_CHANGE) {
      ++gColourCounter;
      EmitStitch(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
    } else if (entry.x == MARK_JUMP) {
      // EXP trims before the first jump of a run that follows stitches.
      if (gOutputFormat == FMT_EXP && i >= 2 && !IsStitchMarker(gStitchList[i - 2].x))
        EmitStitch(0, 0, REC_STITCH, STITCH_TRIM);
      pending = STITCH_JUMP;
    }
  }
}

// The leading records, the replay and the end records of gOutputFormat.
int BuildStitchFile(bool hasObjects) {
  if (hasObjects && gStitchList != nullptr && RecordInBuffer(gDesign, gDesignSize, 0))
    gStitchList[0] = {RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0)};

  switch (gOutputFormat) {
    case FMT_DST:
      EmitZeroMoves(hasObjects ? 4 : 2, REC_STITCH, STITCH_JUMP);
      break;
    case FMT_DST_ALT:
      EmitZeroMoves(hasObjects ? 2 : 0, REC_STITCH, STITCH_JUMP);
      break;
    case FMT_DAT:
    case FMT_DAT_ALT:
      EmitZeroMoves(2, REC_FILLER, STITCH_NORMAL);
      break;
    default:
      break;
  }

  ShowBusyCursor(CURSOR_WAIT);
  CleanUpStitchList();
  uint16_t colourChanges = ComputeStitchExtents();
  // The JEF formats count two-byte words; their records follow the room for the header.
  if (gOutputFormat == FMT_JEF || gOutputFormat == FMT_JEF_PLUS)
    gRecordCount = JefStitchDataOffset(colourChanges, gOutputFormat == FMT_JEF_PLUS) / 2u;

  if (gOutputFormat == FMT_PES) {
    if (colourChanges + 1u > PEC_MAX_COLOURS) return EXPORT_TOO_MANY_COLOURS;
    BuildPesFile();  // built from the list directly, not through the sink
    return gStitchFileFull != 0 ? EXPORT_FILE_FULL : EXPORT_DONE;
  }
  uint32_t count = ReadableStitchCount();
  if (count > 0) ReplayStitchList(count);
  if (gStitchFileFull != 0) return EXPORT_FILE_FULL;

  if (gOutputFormat == FMT_SEW) EmitStitch(0, 0, REC_STITCH, STITCH_SEW_END);
  EmitStitch(0, 0, REC_STITCH, STITCH_END);
  if (gStitchFileFull != 0) return EXPORT_FILE_FULL;
  // The JEF headers go last, once the records and the colours are known.
  if (gOutputFormat == FMT_JEF) WriteJefHeader(colourChanges);
  if (gOutputFormat == FMT_JEF_PLUS) WriteJefPlusHeader(colourChanges);
  if (gOutputFormat < 8) EmitZeroMoves(2, REC_FILLER, STITCH_NORMAL);
  return gStitchFileFull != 0 ? EXPORT_FILE_FULL : EXPORT_DONE;
}

}  // namespace

uint16_t ComputeStitchExtents() {
  StitchExtents e{32767, 0, 0, 32767};
  uint16_t colourChanges = 0;
  bool anyPoint = false;
  uint32_t count = ReadableStitchCount();
  for (uint32_t i = 1; i < count; ++i) {
    StitchPoint p = gStitchList[i];
    if (p.x == MARK_COLOUR_CHANGE) ++colourChanges;
    if (IsStitchMarker(p.x)) continue;
    anyPoint = true;
    e.minX = std::min<int32_t>(e.minX, p.x);
    e.maxX = std::max<int32_t>(e.maxX, p.x);
    e.minY = std::min<int32_t>(e.minY, p.y);
    e.maxY = std::max<int32_t>(e.maxY, p.y);
  }
  gStitchExtents = anyPoint ? e : StitchExtents{0, 0, 0, 0};
  return colourChanges;
}

int ExportStitchFile() {
  gRecordCount = 0;
  gStitchFileFull = 0;
  bool hasObjects = gFreeOffset != 0;
  // The sink appends while the free offset is set; the list being replayed must not grow.
  uint32_t freeOffset = gFreeOffset;
  gFreeOffset = 0;
  int result = BuildStitchFile(hasObjects);
  gFreeOffset = freeOffset;
  return result;
}
