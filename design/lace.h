// Lace: a design of the lace library repeated along a path, each copy stretched over one
// piece of the path and turned with it, and sewn in short running stitches.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Emitters of the current lace (the object numbered gSelectionFirst) while a lace library is
// loaded: travel and tie-in as every sewn object, then the placed design points into
// gGenPointX/Y (gGenPointCount the last index) and the stitches between them. The straight
// emitter divides each segment of the object as a walk, the curved one samples the spline
// through its points. When the placed points do not fit, nothing of the lace is sewn and
// gGenerationStatus is GEN_POINTS_FULL.
void EmitStraightLace();
void EmitCurvedLace();

// True when gLaceLibrary holds a list (its first word, the head's next offset, is not 0).
bool LaceLibraryLoaded();
// The points of lace design n (1 = the records after the head up to the first jump-trim) in
// the library's coordinates (y down); a design number past the library's designs takes
// design 1. Returns the number of points, at most `capacity`.
int LoadLaceDesign(int n, int16_t* x, int16_t* y, int capacity);
// Designs in the library: one per jump-trim separator, and one more when records follow the
// last separator; 0 without a library.
int LaceDesignCount();
