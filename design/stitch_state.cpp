// Definitions of the stitch-generation globals and their start-up values.
#include <cstring>

#include "design/core_state.h"
#include "design/design_globals.h"

uint16_t gOutputFormat;
uint16_t gGenerationStatus;
int16_t gGenPointX[GEN_POINT_CAPACITY];
int16_t gGenPointY[GEN_POINT_CAPACITY];
int32_t gGenPointCount;
float gPenX;
float gPenY;
uint16_t gPenPlaced;
uint16_t gTieIn;
int16_t gLongStitchMode;
int16_t gMagnifierDone;
int16_t gMagnifierDone2;

void SetStitchStartupDefaults() {
  gOutputFormat = FMT_DST;
  gGenerationStatus = GEN_OK;
  std::memset(gGenPointX, 0, sizeof gGenPointX);
  std::memset(gGenPointY, 0, sizeof gGenPointY);
  gGenPointCount = 0;
  gPenX = gPenY = 0.0f;
  gPenPlaced = 0;
  gTieIn = 0;  // start-up ends with the tie-in off
  gLongStitchMode = 0;
  gMagnifierDone = gMagnifierDone2 = 0;
}
