// Start-up, the message loop and shut-down of the program.
#pragma once

constexpr int STARTUP_LAYER_COUNT = 15;

// The first start-up steps, before any window exists: every fixed block allocated and checked,
// every default of the core and the shell set, the program folder found, the default palette,
// the styles folder built and created, the start jump committed as object 1 of layer 1, DST as
// the output format. False, after the memory message and with every block freed, when a block
// could not be allocated.
bool PrepareStartupState();
// True when every fixed block of the core and every per-layer motif block exists.
bool AllStartupBlocksPresent();
// Gives layers 1..15 the default palette's 33 colours; entries 33 and 34 of their tables are 0.
void CopyPaletteToLayerTables();
