// Envelopes of a laid-out lettering block in the layer: the frame warps of the monogram
// styles, the reshaping of a marker's frame and the bilinear warp of a block into it.
#pragma once
#include <cstdint>

#include "platform/ui_hooks.h"

// Frame warps of the lettering block just laid out (the marker numbered gEffectBlockNumber):
// into a circle (STYLE_MONO_V), a diamond or a pointed frame (STYLE_MONO_W, X, Y), or an
// ellipse (STYLE_MONO_Z). Each sets the frame to the members' new box and centres the blocks
// again.
void ArchLetteringBlock(WindowHandle hwnd);
void StretchLetteringBlock(WindowHandle hwnd);
void WarpGroupIntoEllipse(WindowHandle hwnd);

// Reshapes the frame of the marker numbered gEffectBlockNumber by `percent` of an edge
// (sides 1..4 shorten the top, right, bottom, left edge; 5 and 6 raise and lower the right
// edge by half the bottom edge) and selects that marker for ApplyEnvelopeWarp.
void TaperEnvelopeEdge(int side, int percent);

// Warps the members of the block whose marker is object gSelectionFirst (object 2 when there
// is none) bilinearly from their box into the marker's four corners; the frame becomes the
// members' new box.
void ApplyEnvelopeWarp();

// The envelope commands: the warp of the block whose marker is object 2.
void ApplyEnvelopeCommand(WindowHandle hwnd, int command);

// box := minimum x, minimum y, maximum x, maximum y of every point of gDesign's list from
// the record at `offset` to the end of the list (all 0 when there is none).
void MeasureListBox(int32_t box[4], uint32_t offset);
