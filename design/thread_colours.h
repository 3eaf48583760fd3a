// Thread colour tables: the numbered thread colours, the default palette and the
// per-layer colour tables.
#pragma once

#include "design/design_globals.h"

void SetDefaultPalette();
void ApplyLayerThreadColours();
