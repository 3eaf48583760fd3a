// The digitizing tool bar under the menu bar: one button per tool, each starting its tool's
// command (straight or curved), with the tips of SupplyToolTipText.
#pragma once
#include "platform/win_types.h"

// Writes the tip of tool `NMHDR.idFrom` into the request's text buffer (an NMTTDISPINFO);
// any other id leaves the buffer as it is. The first argument is not read.
void SupplyToolTipText(WPARAM unused, LPARAM request);
// Creates the buttons on the window (pictures drawn by the program).
void BuildToolBar(HWND hwnd);
// The buttons send TOOL_BUTTON_COMMAND_BASE + their place (ids no command or control has).
constexpr int TOOL_BUTTON_COMMAND_BASE = 30000;
// True for the ids the tool-bar buttons send; the command they start is run.
bool IsToolBarId(int id);
// The id the button of tool `tool` (the id of its tip) sends; 0 when there is none.
int ToolButtonCommand(int tool);
void StartToolBarTool(int id, HWND hwnd);
// Enables or greys the buttons that start command `commandId`.
void SyncToolButtonsOf(int commandId, bool enabled);
// Releases the pictures of the buttons.
void DeleteToolBarBitmaps();
