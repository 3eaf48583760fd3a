// The core every fuzz target starts from: start-up state, the current design on layer 1.
#pragma once

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"

inline void StartFuzzedCore() {
  ResetCoreState();
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
}
