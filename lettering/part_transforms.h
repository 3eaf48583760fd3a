// The geometric transforms of the lettering parts and of a selection: the part flips and
// rotations of gPartTransformFlags (ApplyPartTransforms, declared with the layout stages),
// the selection of one part's block, and the vertical mirror of a selection.
#pragma once
#include <cstdint>

// Selects the block of one part: mask 0x88 the motif's block marker, 0x3333 the first
// lettering block (initials or first name line), 0x4444 the second. Nothing is selected when
// the block does not exist.
void SelectPartRange(uint16_t mask);
// Flips and rotates the objects gSelectionFirst..gSelectionLast (the one object
// gSelectionFirst when gSelectionLast is below it) about the start jump's first point by the
// kinds of transform named anywhere in gPartTransformFlags: 0x000F left to right, 0x00F0 top to
// bottom, 0xFF00 by gRotationAngle (clockwise on the screen for 0x0F00).
void TransformSelectedRange();
// Mirrors the selected objects top to bottom about the start jump's first point.
void MirrorSelectionVertically();
