// The "Selection" dialog: a range of objects chosen by their numbers.
#pragma once
#include "platform/win_types.h"

// Procedure of IDD_BLOCKSEL: OK selects the typed range (an end of 0 selects the start alone;
// numbers past the last object, an end below the start or a negative number select nothing;
// nothing is selected in insert mode past its first object), "Select all" every object,
// "Move Grid" asks for the grid mover, Cancel leaves gSelectionFirst -1. Every button ends it.
INT_PTR BlockSelectionDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
