// Entry of closed outlines (fills, complex fills, holes): the first press sets the anchor,
// each release adds a point, Backspace and Delete remove the last one, the right button closes
// the outline by repeating point 0 and commits it when it has at least three points.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

struct PolygonRules {
  uint16_t type;     // ObjectType made
  bool nudges;       // arrow keys move the last point one zoom step
  bool crossHair;    // Ctrl shows the cross hair, Shift hides it
  int cursorId;      // cursor resource of the program set after the start (0: none)
};

// Runs the entry on `window`; true when an outline was committed.
bool RunPolygonEntry(HWND window, const PolygonRules& rules);
