// Fill patterns: stitch lengths and row offsets of the 20 patterns, and the patterned-fill
// emitter that places the penetrations of every row so that they form the pattern.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "design/stitch_params.h"

// Base length L' of the penetration steps of pattern code c (pattern + 2) in row `row`;
// the wave patterns split 2L into two unequal steps by `phase` (0 or 1).
float ComputePatternStitchLength(int c, int row, const FillPatternParams& params, int phase);
// Offset of row `row` along the rows for pattern code c: a constant for the straight
// patterns, a wave of the row number for the others.
float ComputePatternRowOffset(int c, int row, const FillPatternParams& params);

// The step 2L between penetrations of a pattern 1..20 before any row varies it.
float PatternBaseStep(int pattern);

// Sews the rows of the current fill or complex fill (pattern other than 16) from the generated
// arrays: travel along the border to the first row, rows alternating in direction with their
// penetrations laid by the pattern, travel runs between pieces, and back along the border to
// the object's first point unless a connector or a hole follows.
void EmitPatternedFill();

// True when the object after `rec` is a jump or a jump-trim, or a hole when `holes` is set:
// then a fill ends on its last row instead of travelling back to its first point.
bool FollowedByConnector(uint32_t rec, bool holes);

// The direction of the next patterned row, kept from one patterned fill to the next: back to
// its start-up state (no row sewn yet) at start-up and at the start of every regeneration.
void ResetFillDirection();
