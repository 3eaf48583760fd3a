// Start-up, the message loop and shut-down of the program.
#pragma once
#include "platform/win_types.h"

constexpr int STARTUP_LAYER_COUNT = 15;
extern const char kMainWindowTitle[];
extern const char kMainWindowClass[];

// The whole life of the program: start-up, the message loop until the quit message, shut-down.
int WinMain(HINSTANCE instance, HINSTANCE previous, const char* commandLine, int show);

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

// Every start-up step up to the first paint: the blocks and defaults, the window class, the
// main window on the desktop's work area with its panel, the catalogues, the lace library,
// the layers' start jumps and slots, Reset. False when the program must end at once.
bool StartProgram(HINSTANCE instance, int show);
// The catalogue load and the defaults that follow it, run in the middle of the panel.
void RunStartupSequence(HWND window, HINSTANCE instance);
void LoadCatalogues(HWND window, HINSTANCE instance);
// The start-up step in the middle of the panel: the sequence above, 15 layers with the palette.
void RunMidPanelStartup(HWND window, HINSTANCE instance);
// The one message loop: accelerators, then keyboard navigation among the panel's controls,
// then dispatch. Returns the exit code of the quit message.
int RunMessageLoop();
// One message of the main loop: the accelerator table (unless an editing key of a text field),
// the panel's keyboard navigation, then dispatch.
void DispatchProgramMessage(MSG* msg);
// Releases every block, font, bitmap and hook; nothing is saved and nobody is asked.
void ShutDownProgram();
