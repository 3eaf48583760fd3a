// Liquid fills: an area between two rails given as rungs, sewn as a serpentine of running
// lines that pass through the same fraction of every rung, straight or smoothed.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

constexpr int32_t LIQUID_FILL_MAX_INDEX = 16000;  // the last generated point a liquid fill has
constexpr int LIQUID_FILL_MAX_LINES = 600;

// Running-stitch points of the current liquid fill (the object numbered gSelectionFirst) into
// gGenPointX/Y in sewing order, gGenPointCount the last index (-1 for none). Points past index 16,000 are
// left out; run outside a regeneration, that raises alert 17.
void GenerateLiquidFill();
// Running-stitch points of the segment from (x0, y0) to (x1, y1) about `step` apart, the first
// a third of a piece in, the end point last, from `index` on; returns the next index. A
// segment shorter than a third of a piece adds nothing.
int32_t AppendWalkSegment(double x0, double y0, double x1, double y1, double step, int32_t index);
// Sews the generated points from the object's first point on, with travel and tie-in.
void EmitLiquidFill();
