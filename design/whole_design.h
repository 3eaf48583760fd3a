// Operations on a whole object list: extents and sizes, recentring, moving into positive
// coordinates, the output tidy pass, merging the layers, regrouping by colour, joining satins.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "platform/ui_hooks.h"

// Extents of the list in `buf` by the extent rule: every point of every record after the
// start jump except block markers; the start jump's own points when nothing else counts.
ExtentRect MeasureListExtent(const uint8_t* buf, uint32_t size);

void ComputeDesignSizeInches();
void ComputeDesignSizeInchesForLayer();
// out[0..3] := width, height, centre x, centre y of the selection, or of the whole design.
void MeasureDesignExtents(int32_t out[4]);
void RecentreDesignOrigin(WindowHandle hwnd, int ignored);
// The start jump centred on the list's extent, its second point on the first object's start
// and a closing jump's end on it, as RecentreDesignOrigin does but without starting an edit:
// no undo snapshot is taken. True when a point moved.
bool RecentreStartJump();
void MoveDesignToOrigin();
void TidyDesign(WindowHandle hwnd);
void MergeLayersIntoDesign(WindowHandle hwnd);
int RegroupObjectsByColour();
// Writes a two-point jump-trim from the template at offset w of gWorkBuffer after the record
// at p; false (nothing written) when it would not fit.
bool AppendJumpTrimToWorkList(uint32_t w, uint32_t p);
void JoinWithFollowingSatin(WindowHandle hwnd);
// Exact quarter turn of the whole list about the start jump's first point: 90 degrees, or 270
// when gDesignRotation is ROT_RIGHT; fills turn their fill angle with it. False, with the list
// unchanged, when a point would leave the design's coordinates or there is no list.
bool RotateDesign90();
// Scales the list about its centre by `factor` (each coordinate in single precision, truncated),
// keeps the centre where MeasureDesignExtents found it and, when a coordinate went below 0,
// moves the design as MoveDesignToOrigin does. Block markers take their five frame points.
// False, with the list unchanged, for a factor of 0 or less, no list, or a result that would
// leave the design's coordinates.
bool ScaleDesignAboutCentre(float factor);
// True when ScaleDesignAboutCentre(factor) would scale the list; changes nothing.
bool DesignScaleFits(float factor);
// Dissolves every block marker of gDesign (each restart of the walk removes one).
void DissolveAllBlocks();
