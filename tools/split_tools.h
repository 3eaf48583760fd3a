// The split tools: the selected object cut in two at a clicked point (single-line objects)
// or at a clicked rail pair (satins, radials, liquid fills).
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Splits the record at `rec` at point index s: it keeps points 0..s (0..s + 1 for a pair) and
// a new record with the whole header and points s..n - 1 follows it; the records after are
// renumbered and the list compacted. False, with nothing changed, when a piece would be left
// with a single point (or, paired, less than one pair) or the new record does not fit.
bool SplitObjectAt(uint32_t rec, int s);
// The tools: hover over the selected object's points, one split at the first press on a
// point (paired: on an inner point, split at the start of its pair), then the end. The first
// piece is selected after a split, nothing otherwise.
void RunSplitTool(HWND window);
void RunSplitPairedTool(HWND window);
