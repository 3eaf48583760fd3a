// Globals of the application shell: the design view's paint state, the magnifier and grid
// modes, and the per-layer stitch counts of the last paint.
#pragma once
#include <cstdint>

constexpr int VIEW_LAYER_SLOTS = 51;  // stitch counts of layers 0..50 (entry 0 unused)

// 1 while a paint regenerates and draws the layers, -1 after a paint, 0 in the outline view.
extern int16_t gStitchView;
// 1 while the grid centre is being moved (the grid's lower lines then follow the scroll).
extern uint16_t gModeChoice;
// 1 only during the Save button's sequence.
extern uint16_t gSaveInProgress;
// Stitch count of each layer at the last paint (index = layer).
extern uint32_t gLayerStitchCounts[VIEW_LAYER_SLOTS];

// The shell globals at their start-up values.
void SetShellStartupDefaults();
