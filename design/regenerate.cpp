// Stitch-list regeneration: one pass over the object list through each type's generator
// and emitter, the current-object lookup, and the connector fix-ups.
#include "design/regenerate.h"

#include "design/column.h"
#include "design/complex_fill.h"
#include "design/cross_stitch.h"
#include "design/fill_patterns.h"
#include "design/fill_rows.h"
#include "design/lace.h"
#include "design/liquid_fill.h"
#include "design/object_list.h"
#include "design/radial.h"
#include "design/running_stitch.h"
#include "design/satin.h"
#include "design/stitch_sink.h"
#include "design/undo.h"
#include "platform/sys.h"

// The record the regeneration pass is on, so that generators and emitters find the current
// object without walking the list; valid only for this buffer and this object number.
static const uint8_t* sPassDesign = nullptr;
static uint32_t sPassObject = LIST_END;
static int16_t sPassNumber = 0;

bool RegenerationInProgress() { return sPassDesign != nullptr; }

uint32_t FindCurrentObject() {
  if (sPassDesign != nullptr && sPassDesign == gDesign && sPassNumber == gSelectionFirst) return sPassObject;
  return FindObjectByNumber(gSelectionFirst);
}

uint16_t PreviousObjectType(uint32_t rec) {
  if (rec == 0 || rec == LIST_END) return 0;
  uint32_t prev = RecPrev(gDesign, rec);
  if (!RecordInBuffer(gDesign, gDesignSize, prev)) return 0;
  return RecType(gDesign, prev);
}

bool DesignIsMetric() {
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  return RecUWord(gDesign, 0, REC_CURVED) == 0xFFFF;
}

bool PutGenPoint(int32_t index, int x, int y) {
  if (index < 0 || index >= GEN_POINT_CAPACITY) {
    gGenerationStatus = GEN_POINTS_FULL;
    return false;
  }
  gGenPointX[index] = static_cast<int16_t>(x);
  gGenPointY[index] = static_cast<int16_t>(y);
  return true;
}

// Sews the rows of a fill or complex fill with its pattern's emitter.
static void EmitFillRows(uint32_t rec) {
  if (RecUWord(gDesign, rec, REC_PATTERN) == PAT_CROSS_STITCH)
    EmitCrossStitchFill();
  else
    EmitPatternedFill();
}

// Runs the generator and the emitter of the current object `rec`.
static void SewObject(uint32_t rec, uint16_t type) {
  bool curved = RecUWord(gDesign, rec, REC_CURVED) != 0;
  switch (type) {
    case OBJ_JUMP: EmitJump(); break;
    case OBJ_JUMP_TRIM: EmitJumpTrim(); break;
    case OBJ_WALK:
      if (curved)
        EmitCurvedWalk();
      else
        EmitStraightWalk();
      break;
    case OBJ_BEAN: EmitBeanStitches(); break;
    case OBJ_SATIN:
      if (curved)
        GenerateCurvedSatin();
      else
        GenerateStraightSatin();
      EmitSatinStitches((RecFlags(gDesign, rec) & OBJF_EXTENDED_SATIN) ? 1 : 0);
      break;
    case OBJ_STIEL:
      if (curved)
        GenerateCurvedColumn();
      else
        GenerateStraightColumn();
      EmitColumnStitches();
      break;
    case OBJ_RADIAL:
      if (curved)
        GenerateCurvedRadial();
      else
        GenerateStraightRadial();
      EmitRadialStitches();
      break;
    case OBJ_FILL:
      GenerateFill();
      EmitFillRows(rec);
      break;
    case OBJ_COMPLEX_FILL:
      GenerateComplexFill();
      EmitFillRows(rec);
      break;
    case OBJ_LACE:
      if (LaceLibraryLoaded() && curved)
        EmitCurvedLace();
      else if (LaceLibraryLoaded())
        EmitStraightLace();
      else if (curved)
        EmitCurvedWalk();
      else
        EmitStraightWalk();
      break;
    case OBJ_LIQUID_FILL:
      GenerateLiquidFill();
      EmitLiquidFill();
      break;
    default: break;
  }
}

// Types that regeneration sews; the others (holes, block markers, unknown types) produce no
// stitches and no colour change.
static bool IsSewnType(uint16_t type) {
  switch (type) {
    case OBJ_JUMP:
    case OBJ_JUMP_TRIM:
    case OBJ_WALK:
    case OBJ_BEAN:
    case OBJ_SATIN:
    case OBJ_STIEL:
    case OBJ_RADIAL:
    case OBJ_FILL:
    case OBJ_COMPLEX_FILL:
    case OBJ_LACE:
    case OBJ_LIQUID_FILL:
      return true;
    default:
      return false;
  }
}

int RegenerateStitchList() {
  MoveChangeFlagOffConnectors();
  ShowBusyCursor(CURSOR_WAIT);
  gGenerationStatus = GEN_OK;
  if (gFreeOffset == 0 || ListIsEmpty(gDesign, gDesignSize)) {
    ShowBusyCursor(CURSOR_ARROW);
    return GEN_OK;
  }
  if (gStitchList == nullptr) {
    gGenerationStatus = GEN_STITCH_LIST_FULL;
    ShowBusyCursor(CURSOR_ARROW);
    return gGenerationStatus;
  }
  gRecordCount = 0;
  gStitchCount = 2;
  uint16_t savedFormat = gOutputFormat;
  gOutputFormat = FMT_NONE;

  StitchPoint origin = {RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0)};
  gStitchList[0] = origin;
  gMagnifierDone = origin.x;
  gMagnifierDone2 = origin.y;
  ResetPen();
  ResetFillDirection();
  // Random variation that no generator reseeds itself (the curved satin's short stitches)
  // starts from the same state at every regeneration: the view, the export and the print
  // sew the same list.
  SeedRandom(1);

  uint32_t limit = ListStepLimit(gDesignSize);
  sPassDesign = gDesign;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    gSelectionFirst = RecNumber(gDesign, rec);
    sPassObject = rec;
    sPassNumber = gSelectionFirst;
    uint16_t type = RecType(gDesign, rec);
    if (!IsSewnType(type)) continue;
    if (RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) EmitStitch(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
    SewObject(rec, type);
    if (gGenerationStatus != GEN_OK) break;
  }
  sPassDesign = nullptr;
  sPassObject = LIST_END;

  gStitchCount -= 1;
  gRecordCount = gStitchCount;
  ShowBusyCursor(CURSOR_ARROW);
  gOutputFormat = savedFormat;
  return gGenerationStatus;
}

void MoveChangeFlagOffConnectors() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  // The first flagged connector not yet resolved; its flag, and the flags of the flagged
  // connectors after it, move onto the next sewn object. Without one they stay.
  uint32_t pending = LIST_END;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    if (IsConnectorType(type)) {
      if (pending == LIST_END && RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) pending = rec;
      continue;
    }
    if (IsBlockMarkerType(type) || pending == LIST_END) continue;
    for (uint32_t c = pending, s = 0; c != rec && c != LIST_END && s < limit; c = ListNext(gDesign, gDesignSize, c), ++s)
      if (IsConnectorType(RecType(gDesign, c)) && RecUWord(gDesign, c, REC_COLOUR_CHANGE) == 1)
        SetRecWord(gDesign, c, REC_COLOUR_CHANGE, 0);
    SetRecWord(gDesign, rec, REC_COLOUR_CHANGE, 1);
    pending = LIST_END;
  }
}

// Copies point `from` of record `src` into point `to` of record `dst`, when both exist.
static void CopyPointIfBothExist(uint32_t dst, int to, uint32_t src, int from) {
  if (to < 0 || from < 0 || to >= RecPointCount(gDesign, dst) || from >= RecPointCount(gDesign, src)) return;
  SetRecPoint(gDesign, dst, to, RecPointX(gDesign, src, from), RecPointY(gDesign, src, from));
}

void LinkConnectorEndpoints() {
  MarkDesignModified();
  if (gInsertMode != 0 || gFreeOffset == 0 || ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t before = LIST_END;         // the record just before R in list order
  uint32_t beforeNonHole = LIST_END;  // the last record before R that is not a hole
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    uint32_t next = ListNext(gDesign, gDesignSize, rec);
    bool afterMarker = before != LIST_END && IsBlockMarkerType(RecType(gDesign, before));
    bool anchor = beforeNonHole != LIST_END && beforeNonHole != 0 && !afterMarker;
    if (IsConnectorType(type)) {
      if (anchor) CopyPointIfBothExist(rec, 0, beforeNonHole, RecPointCount(gDesign, beforeNonHole) - 1);
      uint32_t target = next;
      if (target != LIST_END && IsBlockMarkerType(RecType(gDesign, target))) target = ListNext(gDesign, gDesignSize, target);
      if (target != LIST_END) CopyPointIfBothExist(rec, 1, target, 0);
    } else if (type == OBJ_WALK && rec != 0 && next != LIST_END && anchor) {
      CopyPointIfBothExist(rec, 0, beforeNonHole, RecPointCount(gDesign, beforeNonHole) - 1);
    }
    before = rec;
    if (type != OBJ_HOLE) beforeNonHole = rec;
  }
}
