// Registration of the program's compiled-in resources with the window layer.
#pragma once
#include "platform/window.h"

// Registers every dialog template, bitmap, cursor and accelerator table of the program.
void RegisterProgramResources();
void RegisterShellDialogs();
// The colour chart, colour sequence and colour-group dialogs; the format and sizing dialogs of Save.
void RegisterColourDialogs();
void RegisterSaveDialogs();
// The stitch-file type dialog of import and the JEF+ advisory.
void RegisterFileDialogs();
// The editing dialogs: object conversion, range selection, colour-sequence sheet, flips, rotation.
void RegisterEditDialogs();
// The stitch-parameters and alphabet skeleton dialogs; the tools' parameter and editing dialogs.
void RegisterParamsDialogs();
void RegisterToolDialogs();
// The glyph-editing and insertion dialogs.
void RegisterGlyphDialogs();
void RegisterShellAccelerators();
void RegisterShellArtwork();
// Keys of the main window's accelerator table.
int MainAcceleratorCount();
// The entries of the main window's accelerator table.
void MainAccelerators(const ACCEL** table, int* count);
