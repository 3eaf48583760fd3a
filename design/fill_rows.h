// Fill rows: the scan-line rows of a plain fill, the spacing of fill rows, and the travel
// along a fill's border that the fill emitters sew between rows.
#pragma once
#include <cstdint>

#include "design/design_globals.h"

// Rows of the current plain fill (the object numbered gSelectionFirst) into gGenPointX/Y:
// row k as points 2k (first end) and 2k + 1, each lengthened by gFillOffset (set to 8.0);
// gGenPointCount the number of points. An outline that is not convex in the fill direction
// is scanned as a complex fill without holes. When the rows do not fit, generation stops with
// gGenerationStatus GEN_POINTS_FULL.
void GenerateFill();

// Row spacing of a fill record in design units, read by the design's unit mark: 254 / density
// in an inch design, 254 / trunc(2540 / density) in a metric one; a density of 0 or less takes
// the default of the design's unit system, one that is no spacing at all an inch.
float FillRowSpacing(uint32_t rec);
// Lines per inch of a fill record, as FillRowSpacing reads it.
int FillLinesPerInch(uint32_t rec);
// The fill angle in radians, corrected for the lettering's width (gLetterWidth).
double FillRowAngle(uint32_t rec);

// Travel from the pen to generated point `target` along the border contour of the current fill
// (its outline inset at 0.576 units), the shorter way round; each leg by TravelAlongBorder.
void FindNearestRowStart(int32_t target, double step);
// One leg from the pen to (x, y): normal stitches of a quarter of `step` (2.25 when the step is
// 0), the last reaching the point exactly.
void TravelAlongBorder(double x, double y, double step);
