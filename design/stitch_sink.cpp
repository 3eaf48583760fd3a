// The stitch sink: format routing of every move and the append to the flat stitch list.
#include "design/stitch_sink.h"

#include "files/dat.h"
#include "files/dst.h"
#include "files/exp.h"
#include "files/jef.h"
#include "files/sew.h"

// True when `entries` more entries fit after the current end of the list; otherwise the
// generation is marked as overflowing.
static bool StitchListHasRoom(uint32_t entries) {
  if (gStitchList != nullptr && gStitchCount >= 2 && gStitchCount - 1 + entries <= STITCH_LIST_CAPACITY)
    return true;
  gGenerationStatus = GEN_STITCH_LIST_FULL;
  return false;
}

void AppendMarkedMoveToStitchList(int16_t dx, int16_t dy, int16_t kind, uint16_t flag) {
  if (kind <= 0) return;
  switch (flag) {
    case STITCH_COLOUR_CHANGE:
      if (!StitchListHasRoom(1)) return;
      gStitchList[gStitchCount - 1] = {MARK_COLOUR_CHANGE, 0};
      ++gStitchCount;
      return;
    case STITCH_JUMP:
      // A jump is its marker and the point reached: both go in, or neither.
      if (!StitchListHasRoom(2)) return;
      gStitchList[gStitchCount - 1] = {MARK_JUMP, 0};
      ++gStitchCount;
      break;
    case STITCH_NORMAL:
      if (!StitchListHasRoom(1)) return;
      break;
    default:
      return;  // trims and end records never reach the list
  }
  const StitchPoint& last = gStitchList[LastRealPointIndex(gStitchCount - 2)];
  gStitchList[gStitchCount - 1] = {static_cast<int16_t>(last.x + dx), static_cast<int16_t>(last.y - dy)};
  ++gStitchCount;
}

int16_t EncodeStitchRecord(int16_t dx, int16_t dy, int16_t kind, uint16_t flag) {
  if ((gOutputFormat == FMT_DST || gOutputFormat == FMT_DST_ALT) && kind == REC_FILLER) kind = REC_STITCH;
  switch (gOutputFormat) {
    case FMT_DST:
    case FMT_DST_ALT:
      WriteDstRecord(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    case FMT_DAT:
      WriteDatRecord(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    case FMT_DAT_ALT:
      WriteDatRecordAlt(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    case FMT_EXP:
    case FMT_EXP_DECO:
      WriteExpRecord(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    case FMT_SEW:
      WriteSewRecord(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    case FMT_JEF:
    case FMT_JEF_PLUS:
      WriteJefRecord(dx, dy, static_cast<uint16_t>(kind), flag);
      break;
    default:
      break;  // no encoder: the move only reaches the stitch list
  }
  return kind;
}
