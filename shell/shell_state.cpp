// Definitions of the shell globals and their start-up values.
#include "shell/shell_globals.h"

#include <cstring>

#include "shell/menu_state.h"

int16_t gStitchView;
uint16_t gModeChoice;
uint16_t gSaveInProgress;
uint32_t gLayerStitchCounts[VIEW_LAYER_SLOTS];

void SetShellStartupDefaults() {
  gStitchView = 0;
  gModeChoice = 0;
  gSaveInProgress = 0;
  std::memset(gLayerStitchCounts, 0, sizeof gLayerStitchCounts);
  ResetCommandStates();
}
