// Globals of the digitizing and editing tools: the tool and key codes, the pick state of the
// hit tests, and the flags a running tool leaves behind.
#pragma once
#include <cstdint>

#include "design/stitch_params.h"
#include "platform/win_types.h"

// The tools, each member's value being the command id that starts it.
enum ToolKind : uint16_t {
  TOOL_POINT_EDIT = 40020,
  TOOL_SPLIT = 40022,
  TOOL_SELECT_AT_POINT = 40024,
  TOOL_DELETE_POINT = 40027,
  TOOL_WALK = 40054,
  TOOL_SATIN = 40055,
  TOOL_FILL = 40056,
  TOOL_JUMP = 40057,
  TOOL_TRIM = 40058,
  TOOL_STIEL = 40059,
  TOOL_BEAN = 40060,
  TOOL_RADIAL = 40061,
  TOOL_COMPLEX_FILL = 40062,
  TOOL_RULER = 40065,
  TOOL_CIRCLE = 40091,  // the circle tool
  TOOL_LACE = 40092,    // the lace tools, straight or curved by the curve mode
  TOOL_HOLE = 40093,    // the hole tool of a complex fill
  TOOL_BLOCK_ROTATE = 40131,
  TOOL_AUTO_TRACE = 40143,
};

// The keys (virtual-key codes of WM_KEYDOWN) and mouse-key bits (wParam of mouse messages)
// the tool loops look at.
enum ToolKey : uint16_t {
  KEY_BACKSPACE = 8,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_DELETE = 46,
  KEY_F5 = 116,
  KEY_F6 = 117,
  KEY_F7 = 118,
  MOD_SHIFT_HELD = 4,
  MOD_CTRL_HELD = 8,
};

// What lies under the mouse for the point tools: the hit factor (4 while the cursor rests on a
// point, else 1), the mouse in design units and in client pixels, and the last square tested.
struct PickState {
  int32_t hitFactor;
  int16_t designX, designY;
  int16_t mouseX, mouseY;
  RECT hitBox;
};

// The stitch test's own record: the stitch-list entry last tested (4 x index), its neighbours
// while the move-stitch tool drags, the mouse in design units and pixels, the square used.
struct StitchPickState {
  int32_t entryOffset;
  int32_t prevEntryOffset, nextEntryOffset;
  int16_t designX, designY;
  int16_t mouseX, mouseY;
  RECT hitBox;
};

extern PickState gPick;
extern StitchPickState gStitchPick;
// The press position of the last outline-view selection (client point, x low and y high
// 16 bits), where Select at point looks.
extern uint32_t gLastClickPoint;
// Cleared whenever a tool ends.
extern int16_t gToolRunning;
// 0 when a tool that can hand over to its twin starts, 1 once its F7 has handed over.
extern int16_t gCurveHandOver;

// State of the parameter dialogs while one is open: the Apply-to-end and colour-change checks,
// the feathering (0, OBJF_FEATHER_BOTH or OBJF_FEATHER_TO), the extended-satin bit (0 or 8),
// the underlay bit (0, 0x10 or 0x20) and whether Underlayment was clicked (1, or -1/0 for not).
extern uint16_t gDlgApplyToEnd;
extern uint16_t gDlgColourChange;
extern uint16_t gDlgFeather;
extern uint16_t gDlgExtendedSatin;
extern uint16_t gDlgUnderlayment;
extern int16_t gDlgOptionToggled;
// 72 or 0: the offset of traced outlines, switched in the stitch-parameters dialog.
extern uint16_t gTraceOffset;
// The group-edit dialog's choice 1..6 and the scale dialog's mode 0..6.
extern int16_t gGroupEditChoice;
extern int16_t gScaleMode;
// The fill-patterns dialog: the pattern chosen (1..20) and its working parameters.
extern int16_t gPatternChoice;
extern FillPatternParams gPatternDialogParams;

// The tool globals at their start-up values.
void SetToolStartupDefaults();
