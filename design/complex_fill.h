// Complex-fill geometry: the outline and its holes rotated into the row frame and scanned
// piece by piece into fill rows, with travel runs between the pieces.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Fixed tables of one complex fill: holes that follow it, outline points of the working
// outline (with the holes bridged into it), pieces waiting on the stack and their points.
constexpr int COMPLEX_FILL_MAX_HOLES = 25;
constexpr int COMPLEX_FILL_MAX_POINTS = 4096;
constexpr int COMPLEX_FILL_MAX_PIECES = 32;
constexpr int COMPLEX_FILL_PIECE_POINTS = 8192;

// Rows of the current complex fill (the object numbered gSelectionFirst) and of the holes
// that directly follow it into gGenPointX/Y: pairs of row ends (lower end first), each row
// lengthened by gFillOffset at both ends; between pieces a travel run MARK_JUMP, its points,
// MARK_COLOUR_CHANGE. gGenPointCount is the number of entries. More holes, outline points or
// pieces than the tables hold, or more entries than the generated arrays hold, stop the
// generation with gGenerationStatus GEN_POINTS_FULL.
void GenerateComplexFill();

// The same scan of the outline of `rec` alone, without holes and without a gradient: the rows
// of a plain fill whose outline is not convex in the fill direction.
void GenerateConcaveFillRows(uint32_t rec);

// The complex-fill globals at their start-up values.
void SetComplexFillStartupDefaults();
