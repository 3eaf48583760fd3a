// The design sizing dialog that Save shows before a machine file is written.
#pragma once
#include "platform/win_types.h"

// Procedure of IDD_SIZINGDESIGN on the design in gDesign: the current and new size in inches
// and millimetres, one typed dimension with the other three in proportion, a quarter turn right
// or left, and on OK the design scaled about its centre. Leaves 99 in gAlertNumber for OK and
// 10 for Cancel. A typed size of 0 or less, one that does not read as a number, one the design
// has no extent for, or one whose result would leave the design's coordinates is refused with a
// message, and the boxes show the previous values again.
INT_PTR DesignSizingDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
