// Stiel columns: two rails at a fixed distance either side of the digitized centre line with
// mitred joins, the zigzag between them (straight or along rail splines), and its emitter.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Geometry of the current stiel (the object numbered gSelectionFirst) into gGenPointX/Y:
// centre point 0, then (rail 1, rail 2) pairs; gGenPointCount the last index. A centre line
// without a segment generates nothing (count 0). When the points do not fit, generation stops
// there with gGenerationStatus GEN_POINTS_FULL.
void GenerateStraightColumn();
void GenerateCurvedColumn();

// Sews the generated zigzag; stitches of 120 units or more are cut into 120-unit pieces.
void EmitColumnStitches();

// Zigzag spacing and half column width of a stiel record in design units, read by the
// design's unit mark (metric: spacing in 0.01 mm, width in 0.1 mm); a density of 0 or less
// takes the default of the design's unit system.
float ColumnSpacing(uint32_t rec);
float ColumnHalfWidth(uint32_t rec);
