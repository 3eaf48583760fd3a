// The lettering generator: lays out the text, the motif or the imported design of the
// current layer from the glyph records, as block-wrapped objects of the layer.
#pragma once
#include <cstdint>

#include "platform/panel_hooks.h"

// Lays out gLayoutTarget in the current layer (gDesign). A text the alphabet refuses, a
// line with more letters than the letter-end table or a layout that does not fit raises its
// alert and leaves the layer as it was.
void BuildLettering(WindowHandle hwnd, void* instance);

// The plain style, as a failed letter-count check of a monogram style leaves it.
void ResetToPlainStyle();

// Moves each part's block by its part nudge (motif, first and second lettering block).
void ApplyPartMoves(WindowHandle hwnd);

// Satin densities and underlay by the widest rung of every satin of the layer, then the
// satin-to-radial choice of the stitch selector.
void AdjustLayerSatins();

// The density the satin table gives a rung of `width` design units (46 to 70).
int SatinTableDensity(float width);

// The trace line of one laid-out line, appended to "Quorvel.log" in the cache folder.
void AppendLayoutTrace(int startX, int startY);
