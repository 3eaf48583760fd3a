// The delete-point tool: points, or rail pairs, removed from the selected object by clicks.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Removes point `index` of the record at `rec` (its rail pair for a satin, radial or liquid
// fill); false, with nothing changed, when the object may not lose points: a paired object
// keeps at least 4 points, a single-line object 2, and jumps, trims and markers are not edited.
bool DeleteObjectPoint(uint32_t rec, int index);
// Runs until the right button: each click on a point of the selected object deletes it and
// repaints at once. Afterwards the edited object is selected when a point was deleted.
void RunDeletePointTool(HWND window);
