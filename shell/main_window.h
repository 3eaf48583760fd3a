// The main window's procedure.
#pragma once
#include "platform/win_types.h"

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The window procedure's one-time creation guard back to its start (a new run of the program).
void ResetMainWindowState();
