// Radial columns: the satin's zigzag with the radial's constants, straight or along rail
// splines, and the emitter that staggers the cuts of long stitches.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

constexpr int RADIAL_SHORT_FRACTION_COUNT = 20;
extern const float gRadialShortStitchFractions[RADIAL_SHORT_FRACTION_COUNT];
extern const float gCurvedRadialShortStitchFractions[RADIAL_SHORT_FRACTION_COUNT];

// Geometry of the current radial (the object numbered gSelectionFirst) into gGenPointX/Y as
// (rail B, rail A) pairs from index 0, gGenPointCount the last index. Sets OBJF_RADIAL_MARK on
// the record when a segment has short stitches; feathers when flagged. The curved generator
// first stores a density of exactly 60 as 72.
void GenerateStraightRadial();
void GenerateCurvedRadial();

// Sews the generated zigzag; stitches of 40 units or more are cut into 40-unit pieces whose
// first piece carries over from the stitch before, so the cuts of neighbours are staggered.
void EmitRadialStitches();

// Row spacing of a radial record in design units, read by the design's unit mark; a density
// of 0 or less takes 72 lines per inch. The curved variant divides in integers in metric.
float RadialSpacing(uint32_t rec, bool curved);
