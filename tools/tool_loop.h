// What every digitizing tool shares: its start, its message loop on the main window, mouse
// positions as design points, rubber bands and the cross hair, points kept within the
// template's capacity, the commit with its alerts, the hand-over to the twin tool and the end.
#pragma once
#include <cstdint>

#include "design/design_globals.h"
#include "platform/gdi.h"
#include "platform/window.h"
#include "tools/tools_globals.h"

// The state of one running tool (a local of the tool function).
struct ToolSession {
  HWND window;
  HDC dc;
  int n;              // points held: the next point goes to index n of the template
  bool first;         // set until the first point has been entered
  bool held;          // the left button is held
  bool crossShown;    // the cross hair is on the screen, centred on `cross`
  POINT cross;
  POINT anchor;       // start of the rubber band while nothing is held yet (first press)
  POINT cursor;       // end of the rubber band: the last press or drag position
  int16_t scrollX;    // the scroll at the last press
  int16_t scrollY;
  bool quit;          // the program's quit message arrived; it is posted again at the end
  int quitCode;
  bool full;          // the template's point array is full
  POINT pixel[NEW_OBJECT_MAX_POINTS];  // client pixel at which each held point is drawn
};

// Options of StartDigitizingTool.
enum ToolStartOption : unsigned {
  TOOL_HAS_TWIN = 1,        // F7 can hand over: gCurveHandOver is cleared
  TOOL_SETS_CURVED = 2,     // curve mode 1 before the template is filled; fine sampling
  TOOL_REPORTS_STATUS = 4,  // calls UpdateToolStatus at its start
};

// The status hook of the tools and readouts; it shows nothing.
void UpdateToolStatus(HWND window);

// Starts a digitizing tool on `window` for objects of `type`: design marked modified, the
// template filled, the device context taken, the scroll noted, the cross cursor set.
void StartDigitizingTool(ToolSession* s, HWND window, uint16_t type, unsigned options);
// The session without the template: the device context, the scroll, the cleared state.
void OpenToolSession(ToolSession* s, HWND window);

// Takes the next message of the thread. False when the program's quit message arrived (the
// tool then ends as on the right button). Mouse messages of the window's child controls are
// given in the window's client pixels, and a double click counts as a press.
bool NextToolMessage(ToolSession* s, MSG* m);
// Messages whose wParam carries the mouse-key bits (mouse messages and the posted WM_NULL).
bool CarriesKeyState(const MSG& m);
bool ShiftHeld(const MSG& m);
// Default processing for a message the tool does not use: for its own window, or for the
// window it was meant for.
void PassToDefault(const ToolSession* s, const MSG& m);
POINT MessagePoint(const MSG& m);

// Point `index` of the template := the design point under client pixel p.
void StorePoint(ToolSession* s, int index, POINT p);
// Point `index` of the template := design point (x, y), drawn at its screen position.
void StoreDesignPoint(ToolSession* s, int index, int x, int y);
// Moves point `index` one zoom step by (dx, dy) in {-1, 0, 1}.
void MovePointOneStep(ToolSession* s, int index, int dx, int dy);
// The direction of an arrow key; false for other keys.
bool ArrowDirection(WPARAM key, int* dx, int* dy);
// Shifts the held pixels by the change of scroll since the last press.
void FollowScroll(ToolSession* s);
// True once the template holds as many points as it can; the tool then ends and says so.
bool TemplateFull(ToolSession* s);

// The record whose end a new object continues from: the insert anchor in insert mode, else
// the last record, stepping back over holes when asked. LIST_END when there is none.
uint32_t PreviousObjectOffset(bool stepOverHoles);
// Copies the last `count` points of the previous object as points 0 .. count - 1 (only when
// it is of `type`, unless type is 0); n := count. False when nothing was copied.
bool CopyPreviousEnd(ToolSession* s, int count, bool stepOverHoles, uint16_t type);

// Lines in the given mix mode with the default pen; solid lines (R2_COPYPEN) hide the cross
// hair while they are drawn, so that erasing it later restores every pixel.
void DrawToolLine(ToolSession* s, POINT a, POINT b, int mode);
void DrawXorLine(ToolSession* s, POINT a, POINT b);
// Draws the cross hair once more where it is shown (erasing it, or showing it again).
void ToggleCrossHair(ToolSession* s);
// Cross hair on a mouse move: Ctrl shows it, it follows the mouse once shown, Shift (when
// `shiftHides`) erases it until Ctrl is held again.
void FollowCrossHair(ToolSession* s, const MSG& m, bool shiftHides);
// The cross cursor set again, the replaced cursor kept in gViewCursor.
void SetCrossCursor();

// Client points packed as x in the low and y in the high signed 16 bits.
uint32_t PackClientPoint(POINT p);
POINT UnpackClientPoint(uint32_t packed);
// The two-point readout from a to b.
void ReadSegment(const ToolSession* s, POINT a, POINT b);

// Commits n points of the template; an object that does not fit is reported with an alert.
int CommitToolObject(const ToolSession* s, int n);
// Ends the tool as on the right button: device context released, arrow cursor, then the
// commit of n points when n > 1, the alert of a full template, gToolRunning cleared and a
// quit message posted again.
void EndDigitizingTool(ToolSession* s, int n);
// F7: commits n points, sets the twin's curve mode, posts `kind` (and the Shift continuation
// when asked) and returns without restoring the cursor. An object that does not fit ends the
// tool instead, without a hand-over.
void HandOverToTwin(ToolSession* s, int n, uint16_t kind, int twinCurveMode, LPARAM lParam, bool postShift);
