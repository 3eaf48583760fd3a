// What the point-editing tools share: the lookup of the selected object, the hover protocol
// over its points, and their inverted markers and lines.
#pragma once
#include <cstdint>

#include "platform/gdi.h"
#include "platform/window.h"

// Points gEditObjectOffset at the record numbered gSelectionFirst; when the walk passes as
// many records as that number without it, object 2 is taken (gSelectionFirst := 2). False,
// with gSelectionFirst 0, when neither exists.
bool LookUpSelectedObject();
// True for the types edited as rail pairs: satin, radial, liquid fill.
bool IsPairedType(uint16_t type);
// The hover protocol on a mouse move at client point p: gPick's pixels := p, the point
// `previous` (or every point for 0) tested; a hit sets the cross cursor and hit factor 4, a
// miss gViewCursor and 1. Returns the test's result.
int16_t HoverOnObjectPoint(POINT p, int16_t previous);
// The client pixel of point i of the record at `rec` in gDesign.
POINT ObjectPointPixel(uint32_t rec, int i);
// The inverted square from 3 pixels left and above to 3 right and below p.
void DrawMarkerSquare(HDC dc, POINT p);
// An inverted line between two client points.
void DrawInvertedLine(HDC dc, POINT a, POINT b);
// Sets the system cross cursor, keeping the cursor it replaces in gViewCursor when asked.
void SetEditCrossCursor(bool keepReplaced);
// Loads the arrow cursor into gViewCursor and sets it.
void SetArrowViewCursor();
