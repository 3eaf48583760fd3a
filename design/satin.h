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
