// Lettering blocks: the markers that group a part's objects, and making, dissolving,
// finding, centring, moving and duplicating them.
#pragma once
#include <cstdint>

#include "platform/panel_hooks.h"

// Wraps the objects gSelectionFirst..gSelectionLast in a new marker placed before them: a
// lettering-block marker of gNewObject's point count when gSelectedBlock is negative, else a
// block marker of 5 points. False when no block was made (a bad range, a marker among the
// objects, or no room for the marker). Ends with the selection cleared.
bool MakeBlockFromSelection();
// Dissolves the block whose marker is object gSelectionFirst (1 counts as 2): its members
// leave the block, keep their feathering and their place, and the marker is deleted. False
// when that object is not a marker.
bool DissolveBlock();
// Centres every block on the grid centre (two text lines above and below it), puts the start
// jump there and returns the list's end to it. False when the closing jump-trim found no room.
bool CentreLetteringBlocks(WindowHandle hwnd);
// Moves the block whose marker is at `markerOffset`, with what follows it up to the next
// marker, so that the members' box is centred on the grid centre; `lineNumber` counts the
// lettering markers up to this one.
void CentreBlockOnGrid(uint32_t markerOffset, int lineNumber);
// Moves the block of gSelectedPart by 3 x step x zoom divisor units: direction 1 left, 2 up,
// 3 right, 4 down.
void MovePartBlock(WindowHandle hwnd, int direction, int step);
// 1 (mode 1, or mode 4 with an imported design), 2 or 3 when that part's block exists, else 0.
int FindPartBlock(int mode);
// Copies the selected objects (a selected marker takes its block along) to the end of the
// layer, or to the insertion point, translated so that the copy starts where the list ends.
void DuplicateSelection();

// ---- Helpers shared by the lettering operations --------------------------------------
// The marker of a lettering part in gDesign (PART_MOTIF: the first block marker;
// PART_MONO_NAME / PART_SECOND_NAME: the first / second lettering-block marker), or LIST_END.
uint32_t FindPartMarker(int part);
// Adds (dx, dy) to points [from, to) of the record.
void OffsetRecordPoints(uint32_t rec, int from, int to, int dx, int dy);
// Writes a record of `pointCount` points at gFreeOffset of gDesign: number `number`, the
// words type..param40 and the points of record `srcRec` in `src`, linked after
// gLastObjectOffset (and before gInsertNextOffset while insert mode is on). False, nothing
// written, when it does not fit.
bool AppendRecordImage(const uint8_t* src, uint32_t srcRec, int number, int pointCount);
