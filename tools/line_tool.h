// The entry of single-line objects (stiels, walks, beans, jumps, trims), straight or curved,
// shared by the column and path tools; each tool is a set of rules for it.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Where point 0 comes from.
enum LineFirstPoint : uint8_t {
  FIRST_FROM_END,        // the previous object's end (holes stepped over); the first press on a
                         // design with only the start jump gives it at the release instead
  FIRST_SHIFT_OR_PRESS,  // the previous end when the first message holds Shift, else the
                         // release of the first press
  FIRST_AT_PRESS,        // the previous end taken at the first press; after a plain fill, and
                         // on a design with only the start jump, the first release
};

// What Shift with the right button does.
enum LineRightShift : uint8_t {
  RIGHT_PLAIN,
  RIGHT_CLOSES,   // with more than three points the last point becomes point 0
  RIGHT_RETURNS,  // the points run back to point 0 (with more than three points when curved)
};

enum LineCrossHair : uint8_t { CROSS_NONE, CROSS_CTRL, CROSS_CTRL_SHIFT };

struct LineToolRules {
  uint16_t type;          // ObjectType made
  uint16_t twin;          // ToolKind that F7 posts; 0: no F7
  bool curved;            // spline preview; curve mode 1 while the tool runs
  uint8_t firstPoint;     // LineFirstPoint
  bool oneSegment;        // the tool ends at the first release
  uint8_t rightShift;     // LineRightShift
  uint8_t crossHair;      // LineCrossHair
  bool cornerReadout;     // the three-point readout of the corner instead of the segment's
  bool reportsStatus;     // calls the status hook at its start
  bool postsShift;        // F7 also posts the Shift continuation
  bool noReadout = false; // the tool calls no readout while a point is dragged
};

void RunLineTool(HWND window, const LineToolRules& rules);
