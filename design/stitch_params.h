// Current stitch parameters, their default sets, the fill-pattern table, new-object
// defaults and the unit switches.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

enum FillPattern : uint16_t {
  PAT_DIAGONAL = 1, PAT_VERTICAL, PAT_DIAMONDS, PAT_SQUARE, PAT_RECTANGLE, PAT_TAFFETA, PAT_SPADES,
  PAT_FURROW, PAT_OVAL, PAT_TIGHT, PAT_SHELLS, PAT_CRESENTS, PAT_MOONS, PAT_SWIRLS, PAT_HERRINGBONE,
  PAT_CROSS_STITCH, PAT_ARROWHEADS, PAT_HEARTS, PAT_LINEN, PAT_SMOOTH,
};
constexpr int FILL_PATTERN_COUNT = 20;

struct FillPatternParams {
  float stitchLength;  // p0
  float offset;        // p1
  float repeat;        // p2
  float quads;         // p3
  float coef;
  float k;
};

// Label of a fill pattern 1..20 as the pattern choices show it; "" outside.
const char* FillPatternLabel(int pattern);
void GetFillPatternParams(FillPatternParams* params, uint16_t pattern);

extern const StitchParams kStartupStitchParams;
extern const StitchParams kInchStitchParams;
extern const StitchParams kMetricStitchParams;

void SetNewObjectDefaults(uint16_t type);
void SwitchToMetricUnits();
void SwitchToInchUnits();
