// Picture tracing: every region of one colour of the 8-bit picture opened for tracing becomes a
// complex fill whose outline follows the region's border, each followed by a short jump, with
// a colour change wherever the traced colour changes.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

constexpr int TRACE_MAX_REGIONS = 256;      // the 256th region aborts the trace
constexpr int TRACE_MAX_PASSES = 20000;
constexpr int TRACE_MAX_CONTOUR = 8000;     // contour pixels of one region
constexpr int TRACE_SKIPPED_TOP_ROWS = 8;   // rows not searched for region starts
constexpr int TRACE_NO_START_ROWS = 4;      // rows 0..4 (the bottom five) start no trace

// The working copy of the picture that a trace reads and repaints (null outside a trace).
extern uint8_t* gTracePicture;
extern uint8_t gTraceMarkerA;  // the lowest index no pixel uses: marks contour pixels
extern uint8_t gTraceMarkerB;  // the background: the first pixel of the rows
// Contour points of the region being converted, design units.
extern int16_t gTraceX[TRACE_MAX_CONTOUR];
extern int16_t gTraceY[TRACE_MAX_CONTOUR];

// Traces the whole picture into complex fills and jumps appended to the current list. No
// picture: nothing; not 8 bits per pixel: alert 11; 256 regions or too many passes: alert 12
// and nothing committed; a picture without a free palette index: a message, nothing traced.
void AutoTracePicture(HWND window, HINSTANCE instance);
// Follows the border of the region of `colour` from pixel `start` (an index into the rows,
// counted by the padded stride) in the working copy, erases the region from it and, when it
// is large enough, leaves its contour in a new block of `count` pixel indices (else 0).
void TraceRegionContour(int32_t start, int startDirection, int32_t width, uint8_t colour, int32_t** contour,
                        int16_t* count);
// Turns a contour into design units, thins it with the chord test and commits one complex fill.
void ConvertTraceToComplexFill(const int32_t* contour, int16_t count);
// The index between i and j of gTraceX/gTraceY farthest from the chord i-j (above 0.1), or 0.
int16_t FindFarthestPointFromChord(int16_t i, int16_t j);
// Waits for a click on the view and traces the region under it (right button: nothing).
void TraceClickedPictureRegion(HWND window, HINSTANCE instance);
// Command 40143: the whole trace with its fill offset and thinning; only the traced objects
// move by gTraceOffset, the objects already in the design stay where they are.
void AutoTraceCommand(HWND window, HINSTANCE instance);
