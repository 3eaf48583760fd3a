// The "Flip Horizontal" and "Flip Vertical" dialogs: one box per lettering part, each click
// flipping that part at once through gPartTransformFlags.
#pragma once
#include "platform/win_types.h"

// Procedures of IDD_FLIP_HORIZ and IDD_FLIP_VERTICAL: a box shows and toggles its part's bit
// and lays that part out again; OK leaves 1 in gAlertNumber, Cancel 2, and neither undoes the
// toggles. Both end the dialog with 0.
INT_PTR FlipHorizontalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FlipVerticalDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The panel's "Flip Horiz" and "Flip Vert" boxes: the dialog, then the box ticked while any
// bit of its kind is set ("Flip Horiz" lays the lettering out again when none is).
void RunFlipHorizontalBox(HWND hwnd);
void RunFlipVerticalBox(HWND hwnd);
