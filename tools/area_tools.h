// The area tools: fills and complex fills digitized as closed outlines, the stitch-angle
// tool and the size check that follow them, circles, and lace along a path.
#pragma once
#include "platform/win_types.h"

// A fill outline: the first press sets the anchor, each release adds a point, the right button
// closes the outline (point 0 repeated) and commits it with at least three points entered.
// True when a fill was committed.
bool RunFillTool(HWND window);
// The same for a complex fill.
bool RunComplexFillTool(HWND window);
// Shows the fill direction of the object numbered gSelectionFirst (a fill or complex fill)
// over its outline; dragging the arrow's tip sets a new direction, the one the arrow then
// shows. The newly drawn fill's outline restarts at its point nearest the arrow's tip. A cross
// stitch fill keeps its angle unless it is 90 (alert 16). Leaves gSelectionFirst 0.
void RunStitchAngleTool(HWND window, HINSTANCE instance);
// Alert 8 (9 for a hole) when the last object is a fill, complex fill or hole whose outline is
// narrower and lower than 103 design units.
void WarnIfFillTooSmall(HWND window, HINSTANCE instance);
// The fill and complex-fill commands: the tool, then, only after a commit, the new object
// selected, the stitch-angle tool and the size check.
void RunFillCommand(HWND window, HINSTANCE instance);
void RunComplexFillCommand(HWND window, HINSTANCE instance);

// A circle placed and sized with the mouse, made as a fill, walk or column chosen in
// IDD_CIRCLESTITCH; nothing after Cancel, alert 14 or 15 when it is too small. True when an
// object was committed.
bool RunCircleTool(HWND window, HINSTANCE instance);
// Lace objects along a straight or curved path (the stiel tools' entry); F7 hands over to the
// other one through TOOL_LACE.
void RunLaceTool(HWND window);
void RunCurvedLaceTool(HWND window);
// The hole tool: a hole outline after a complex fill or hole; nothing after another object.
// Returns 0.
int CapturePolygonPoints(HWND window);
