// Satin columns: zigzag geometry (straight and curved, underlay, short stitches, feathering)
// into the generated arrays, and the emitter that sews it.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

constexpr int SATIN_SHORT_FRACTION_COUNT = 20;
// Fractions by which an inner-rail point of a sharp bend is pulled towards the outer rail.
extern const float gSatinShortStitchFractions[SATIN_SHORT_FRACTION_COUNT];

// Geometry of the current satin (the object numbered gSelectionFirst) into gGenPointX/Y,
// gGenPointCount the last index: underlay out and back when flagged, then the top zigzag.
// A satin with fewer than two point pairs has no segment and generates nothing (count 0).
// When the points do not fit, generation stops there with gGenerationStatus GEN_POINTS_FULL.
void GenerateStraightSatin();
void GenerateCurvedSatin();
// One zigzag pass from the current write index on, along the straight rails (or the curved
// splines in gCurveSpline) that the satin generator has set up; the spacing of the curved pass
// is gCurveSpline.sampleStep. False when the generated arrays are full.
bool GenerateSatinZigzag(float spacing);
bool SampleCurvedSatinRails();

// How a column zigzag is laid: the satin's own scheme, or the radial's variant of it.
struct ZigzagScheme {
  const float* fractions;  // SATIN_SHORT_FRACTION_COUNT pull fractions of the short stitches
  float stepsAdded;        // steps of a segment: trunc(longer rail / spacing + stepsAdded)
  float shortStitchRatio;  // short stitches when R (steps per inner-rail spacing) exceeds this
  bool clearAccumulator;   // the short-stitch accumulator restarts at every segment
  bool skipFirstRow;       // the first segment starts one step in
};

// The top zigzag of the column `rec` (rail B its even points, rail A its odd ones) by `scheme`,
// from generated index 0, along straight rails or along their splines. A column of fewer than
// two pairs generates nothing. *shortStitches tells whether any segment had short stitches.
// False when generation stopped (gGenerationStatus GEN_POINTS_FULL).
bool GenerateColumnZigzag(uint32_t rec, bool curved, float spacing, const ZigzagScheme& scheme, bool* shortStitches);

// Moves generated points at random between the object's feather percentages; the record at
// `rec` is a satin (param32, param34) or a radial (param38, param40).
void FeatherColumnStitches(uint32_t rec);

// Sews the generated zigzag of the current satin; extended 1 sends the first half of a
// split long stitch as a jump.
void EmitSatinStitches(int extended);

// Zigzag spacing in design units of the top and underlay passes of a satin record, read by
// the design's unit mark; a density of 0 or less takes the default of that unit system.
float SatinTopSpacing(uint32_t rec);
float SatinUnderlaySpacing(uint32_t rec);
