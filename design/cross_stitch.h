// Cross-stitch fills (pattern 16): rows of crosses on a square grid of the fill's density.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Sews the rows of the current fill or complex fill as crosses: along each row a zigzag
// between the row and the row one grid step below and back, then the other diagonals; travel
// in stitches of at most 15 units; back along the border to the object's first point unless a
// connector follows.
void EmitCrossStitchFill();

// The x a row from startX towards endX starts at: the pen's x moved by whole grid steps to
// between half a step and a step inside the row's start, so that the crosses of all rows stay
// on one grid.
double SnapRowStart(double penX, double startX, double endX, double grid);
// Sews the points k = 0, g, 2g, ... along the row from (x0, y) towards x1, every second one a
// grid step below (the first when `down` is set), then back to the first point.
void SewRowInSteps(double x0, double y, double x1, bool down, double grid);
// From the pen to (x, y) in stitches of 15 units, the last one shorter than 16.
void TravelInShortStitches(double x, double y);
