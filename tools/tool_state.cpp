// Definitions of the tool globals and their start-up values.
#include <cstring>

#include "tools/tools_globals.h"

// Holds the state shared by the tools and their dialogs, and one function that puts it all back to
// its start-up values.
PickState gPick;
StitchPickState gStitchPick;
int16_t gToolRunning;
int16_t gCurveHandOver;
uint32_t gLastClickPoint;
uint16_t gDlgApplyToEnd;
uint16_t gDlgColourChange;
uint16_t gDlgFeather;
uint16_t gDlgExtendedSatin;
uint16_t gDlgUnderlayment;
int16_t gDlgOptionToggled;
uint16_t gTraceOffset;
int16_t gGroupEditChoice;
int16_t gScaleMode;
int16_t gPatternChoice;
FillPatternParams gPatternDialogParams;

void SetToolStartupDefaults() {
  std::memset(&gPick, 0, sizeof gPick);
  std::memset(&gStitchPick, 0, sizeof gStitchPick);
  gToolRunning = 0;
  gCurveHandOver = 0;
  gLastClickPoint = 0;
  gDlgApplyToEnd = gDlgColourChange = gDlgFeather = gDlgExtendedSatin = gDlgUnderlayment = 0;
  gDlgOptionToggled = 0;
  gTraceOffset = 0;
  gGroupEditChoice = gScaleMode = 0;
  // Pattern choices run from 1 to 20, so the start value is 1, where the other two choices start
  // at 0.
  gPatternChoice = 1;
  gPatternDialogParams = FillPatternParams{};
}
