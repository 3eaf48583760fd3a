// Stitch-list regeneration: one pass over the object list through each type's generator
// and emitter.
#include "design/regenerate.h"

#include "design/column.h"
#include "design/complex_fill.h"
#include "design/connectors.h"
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
#include "platform/sys.h"

// Sews the rows of a fill or complex fill with its pattern's emitter.
static void EmitFillRows(uint32_t rec) {
  if (RecUWord(gDesign, rec, REC_PATTERN) == PAT_CROSS_STITCH)
    EmitCrossStitchFill();
  else
    EmitPatternedFill();
}

void RunGeometryGenerator(uint16_t type, bool curved) {
  switch (type) {
    case OBJ_SATIN: curved ? GenerateCurvedSatin() : GenerateStraightSatin(); break;
    case OBJ_STIEL: curved ? GenerateCurvedColumn() : GenerateStraightColumn(); break;
    case OBJ_RADIAL: curved ? GenerateCurvedRadial() : GenerateStraightRadial(); break;
    case OBJ_FILL: GenerateFill(); break;
    case OBJ_COMPLEX_FILL: GenerateComplexFill(); break;
    case OBJ_LIQUID_FILL: GenerateLiquidFill(); break;
    default: break;
  }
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
      RunGeometryGenerator(type, curved);
      EmitSatinStitches((RecFlags(gDesign, rec) & OBJF_EXTENDED_SATIN) ? 1 : 0);
      break;
    case OBJ_STIEL:
      RunGeometryGenerator(type, curved);
      EmitColumnStitches();
      break;
    case OBJ_RADIAL:
      RunGeometryGenerator(type, curved);
      EmitRadialStitches();
      break;
    case OBJ_FILL:
    case OBJ_COMPLEX_FILL:
      RunGeometryGenerator(type, curved);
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
      RunGeometryGenerator(type, curved);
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
  BeginObjectPass(gDesign);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    gSelectionFirst = RecNumber(gDesign, rec);
    SetPassObject(rec, gSelectionFirst);
    uint16_t type = RecType(gDesign, rec);
    if (!IsSewnType(type)) continue;
    if (RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) EmitStitch(0, 0, REC_STITCH, STITCH_COLOUR_CHANGE);
    SewObject(rec, type);
    if (gGenerationStatus != GEN_OK) break;
  }
  EndObjectPass();

  gStitchCount -= 1;
  gRecordCount = gStitchCount;
  ShowBusyCursor(CURSOR_ARROW);
  gOutputFormat = savedFormat;
  return gGenerationStatus;
}
