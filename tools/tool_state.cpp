// Definitions of the tool globals and their start-up values.
#include <cstring>

#include "tools/tools_globals.h"

PickState gPick;
StitchPickState gStitchPick;
int16_t gToolRunning;
int16_t gCurveHandOver;
uint32_t gLastClickPoint;

void SetToolStartupDefaults() {
  std::memset(&gPick, 0, sizeof gPick);
  std::memset(&gStitchPick, 0, sizeof gStitchPick);
  gToolRunning = 0;
  gCurveHandOver = 0;
  gLastClickPoint = 0;
}
