// The digitizing tool bar: its buttons, the command and curve mode each starts, and the tips.
#include "shell/tool_bar.h"

#include <cstdio>

#include "design/design_globals.h"
#include "platform/platform.h"
#include "shell/command_handler.h"
#include "shell/command_table.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"

namespace {

// Negative so that it can't be confused with mode 0 or 1. StartToolBarTool tests for it before the
// cast to uint16_t, which would otherwise store 65535 as the curve mode.
constexpr int16_t KEEP_CURVE = -1;

// One row of the bar. A row's place is also its index into gToolBitmaps and its offset from
// TOOL_BUTTON_COMMAND_BASE, so inserting or moving a row changes the ids of the buttons after it.
// A row with tool 0 is a separator.
struct ToolButtonEntry {
  int tool;        // the id of the button and of its tip
  int command;     // the command it starts; 0 for a tool the program does not have
  int16_t curve;   // the curve mode set first (0 straight, 1 curved), or KEEP_CURVE
  const char* tip;
};

// clang-format off
const ToolButtonEntry kToolButtons[] = {
    {272, CMD_MOVE_PART, KEEP_CURVE, " Select Tool - used to select stitch blocks or tools"},
    {288, CMD_RULER, KEEP_CURVE, " Used to measure distance between points "},
    {402, CMD_ZOOM_200, KEEP_CURVE, " Will magnify the image 2 times"},
    {0, 0, 0, nullptr},
    {304, CMD_WALK_TOOL, 0, " Generates straight walking or running stitches"},
    {40054, CMD_WALK_TOOL, 1, " Generates curved walking or running stitches "},
    {403, CMD_BEAN_TOOL, KEEP_CURVE, " Generates a bean stitch"},
    {405, CMD_JUMP_TRIM_TOOL, KEEP_CURVE, " Generates a jump stitch with trims"},
    {320, CMD_COLOUR_CHANGE_NEXT, KEEP_CURVE, " Generates a color change at this point"},
    {0, 0, 0, nullptr},
    {336, CMD_SATIN_TOOL, 0, " Generates straight satin stitches with mitered corners"},
    {352, CMD_SATIN_TOOL, 1, " Generates curved satin stitches with rounded cornes"},
    {368, CMD_STIEL_TOOL, 0, " Generates straight column stitches with mitered corners"},
    {384, CMD_STIEL_TOOL, 1, " Generates curved column stitches with curved corners"},
    {408, CMD_RADIAL_TOOL, 0, " Generates straight radial stitches with mitered corners"},
    {409, CMD_RADIAL_TOOL, 1, " Generates curved radial stitches with curved corners"},
    {0, 0, 0, nullptr},
    {406, CMD_FILL_TOOL, KEEP_CURVE, " Generates normal fill area"},
    {407, CMD_COMPLEX_FILL_TOOL, KEEP_CURVE, " Generates complex fill area"},
    {40082, CMD_HOLE_TOOL, KEEP_CURVE, " Generates a hole inside a complex fill area"},
    {40081, CMD_AUTO_BORDER, KEEP_CURVE, " Generates border around the selected fill"},
    {40091, CMD_CIRCLE_TOOL, KEEP_CURVE, " Generates a perfect circle of walks, column or fill"},
    {514, CMD_LACE_TOOL, 0, " Generates straight lace stitching"},
    {513, CMD_LACE_TOOL, 1, " Generates curved lace stitching"},
    {516, 0, 0, " Generates straight liquid fill area"},
    {515, 0, 1, " Generates curved liquid fill area"},
    {0, 0, 0, nullptr},
    {40074, CMD_MARK_INSERT_POINT, KEEP_CURVE, " Opens the lettering window"},
};
// clang-format on
constexpr int kToolButtonCount = static_cast<int>(sizeof kToolButtons / sizeof kToolButtons[0]);

// Runs parallel to kToolButtons and owns the loaded handles. A slot is null until BuildToolBar
// fills it, and the slots of separators stay null.
HBITMAP gToolBitmaps[kToolButtonCount];

// Zero is turned away first because the separators carry it; a match there would hand out a row
// with a null tip.
const ToolButtonEntry* FindTool(int tool) {
  if (tool == 0) return nullptr;
  for (const ToolButtonEntry& e : kToolButtons)
    if (e.tool == tool) return &e;
  return nullptr;
}

// The entry of the id a button sends, or null.
const ToolButtonEntry* FindButtonCommand(int id) {
  // The id is the base plus the row: 30004 gives row 4, the straight walk tool, while 30003 falls
  // on a separator and gives null.
  int index = id - TOOL_BUTTON_COMMAND_BASE;
  if (index < 0 || index >= kToolButtonCount || kToolButtons[index].tool == 0) return nullptr;
  return &kToolButtons[index];
}

// A row without a command, or whose command is not built, stays greyed whatever the command state
// says.
bool ButtonEnabled(const ToolButtonEntry& e) {
  if (e.command == 0 || !CommandIsBuilt(e.command)) return false;
  // The select tool (the click-and-drag mode) is there whether or not something is selected.
  if (e.command == CMD_MOVE_PART) return true;
  const CommandState* state = FindCommandState(e.command);
  // A command without a state entry counts as enabled.
  return state == nullptr || state->enabled != 0;
}

}  // namespace

void SupplyToolTipText(WPARAM, LPARAM request) {
  auto* info = reinterpret_cast<NMTTDISPINFO*>(request);
  if (info == nullptr) return;
  // The request is matched by the tool id, such as 272, not by the 30000-based id that the button
  // sends.
  const ToolButtonEntry* e = FindTool(static_cast<int>(info->hdr.idFrom));
  if (e == nullptr) return;
  // A tip longer than the buffer is cut but still terminated. The text pointer then refers to the
  // request's own buffer, so nothing here has to outlive the call.
  std::snprintf(info->szText, sizeof info->szText, "%s", e->tip);
  info->lpszText = info->szText;
}

void BuildToolBar(HWND hwnd) {
  TBBUTTON buttons[kToolButtonCount];
  for (int i = 0; i < kToolButtonCount; ++i) {
    const ToolButtonEntry& e = kToolButtons[i];
    if (e.tool == 0) {
      buttons[i] = TBBUTTON{nullptr, 0, 0, 0, BTNS_SEP};
      continue;
    }
    // Loaded only into an empty slot, so building the bar again reuses the handles instead of
    // leaking them. A failed load leaves null and is tried again on the next build.
    if (gToolBitmaps[i] == nullptr) gToolBitmaps[i] = LoadBitmap(gInstance, MAKEINTRESOURCE(e.tool));
    buttons[i] = TBBUTTON{gToolBitmaps[i], TOOL_BUTTON_COMMAND_BASE + i, e.tool,
                          static_cast<BYTE>(ButtonEnabled(e) ? TBSTATE_ENABLED : 0), BTNS_BUTTON};
  }
  SetToolBar(hwnd, buttons, kToolButtonCount);
}

bool IsToolBarId(int id) { return FindButtonCommand(id) != nullptr; }

// The inverse of FindButtonCommand: tool 304 in row 4 gives 30004. Zero can mean "none" because
// real ids start at the base.
int ToolButtonCommand(int tool) {
  for (int i = 0; i < kToolButtonCount; ++i)
    if (tool != 0 && kToolButtons[i].tool == tool) return TOOL_BUTTON_COMMAND_BASE + i;
  return 0;
}

void StartToolBarTool(int id, HWND hwnd) {
  const ToolButtonEntry* e = FindButtonCommand(id);
  // The state is checked afresh here, so an id arriving for a disabled tool changes neither the
  // curve mode nor the running command.
  if (e == nullptr || !ButtonEnabled(*e)) return;
  // Set before the command is posted, so the mode is in place when the handler runs. Button 30005
  // sets 1 and posts CMD_WALK_TOOL; 30004 posts the same command with 0.
  if (e->curve != KEEP_CURVE) gStitchParams.curveMode = static_cast<uint16_t>(e->curve);
  PostMessage(hwnd, WM_COMMAND, static_cast<WPARAM>(e->command), 0);
}

// Visits the whole table because one command can have two buttons, straight and curved. The select
// tool is kept enabled here as in ButtonEnabled.
void SyncToolButtonsOf(int commandId, bool enabled) {
  if (gMainWindow == nullptr) return;
  for (int i = 0; i < kToolButtonCount; ++i)
    if (kToolButtons[i].tool != 0 && kToolButtons[i].command == commandId)
      EnableToolButton(gMainWindow, TOOL_BUTTON_COMMAND_BASE + i, enabled || commandId == CMD_MOVE_PART ? TRUE : FALSE);
}

void DeleteToolBarBitmaps() {
  for (HBITMAP& b : gToolBitmaps)
    if (b != nullptr) {
      DeleteObject(b);
      // Nulling the slot keeps a second call from deleting the handle twice and lets a later
      // BuildToolBar load it again.
      b = nullptr;
    }
}
