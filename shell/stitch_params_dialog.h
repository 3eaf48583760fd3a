// The stitch-parameters dialog: the current stitch parameters with the units, the fill
// direction, the machine format and the global switches, or the parameters of the selected
// object.
#pragma once
#include "platform/win_types.h"

// Procedure of IDD_PARAMS. With an object selected (gSelectionFirst naming an object of the
// list) it shows and on OK writes that object; otherwise gStitchParams and the globals, bounded.
// A field that does not read as a number, a density or length of 0 or less, and a value no
// record word can hold are refused with a message and the values in force shown again.
INT_PTR StitchParamsDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Opens IDD_PARAMS on `owner`; the view is redrawn afterwards.
void RunStitchParamsDialog(HWND owner);
