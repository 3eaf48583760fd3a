// The segment hit test: where on the outline of the edited object the mouse lies.
#pragma once
#include <cstdint>

// The mouse of gPick (client pixels, converted into gPick's design position) against the
// segments of the object at gEditObjectOffset: point i to point i + 2 along each rail of a
// satin, radial or liquid fill, point i to i + 1 for every other type (a lettering block's
// frame only, not its character slots). Returns the 1-based
// number i + 1 of the first segment within 5 units of the mouse, 0 when none is. The stop
// flag is unused (callers pass 0).
int16_t HitTestObjectSegment(int16_t stop);
// True when (x, y) lies on the segment from (ax, ay) to (bx, by) by the test's tolerances.
bool SegmentNearPoint(int ax, int ay, int bx, int by, int x, int y);
