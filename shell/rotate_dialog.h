// The "Design Rotation" dialog: which lettering parts turn counter-clockwise or clockwise, and
// by how many degrees.
#pragma once
#include "platform/win_types.h"

// Procedure of IDD_ROTATED over the rotation bits of gPartTransformFlags and gRotationAngle:
// the two groups exclude each other, OK lays out each rotated part at its group's angle (and
// removes every rotation when both angles are 0 or no part is ticked), Apply does the same and
// stays open, Cancel changes nothing. Leaves 1 (OK) or 2 (Cancel) in gAlertNumber.
INT_PTR RotateDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The panel's "Rotate" box: the dialog, then the box ticked while any rotation bit is set.
void RunRotateBox(HWND hwnd);
