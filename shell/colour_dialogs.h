// The colour dialogs: the thread-colour chart (also the colour sequence), the colour-group
// stepper, and the swatch and background choices of the main window built on them.
#pragma once
#include "platform/win_types.h"

constexpr int CHART_SAMPLE_INDEX = 64;  // PaintChartSwatch index of the picked colour

// Procedure of IDD_COLORSELECTION and IDD_COLOR. A chart pick or a custom colour is left in
// gPickedColour and gPickedThreadNumber only when the dialog ends with OK (result 1); Cancel,
// Escape and the close box end it with 0 and leave gPickedThreadNumber at 0.
INT_PTR ColourChartDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Fills the client area of `control` with chart colour `index` (0..63), or with gPickedColour
// for CHART_SAMPLE_INDEX; other indices and a missing control draw nothing.
void PaintChartSwatch(HWND control, int index);
// Procedure of IDD_SET_COLOR: steps gColourCounter through the colour groups the view shows.
INT_PTR ColourGroupDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// A click on colour swatch `swatch` (0..31): the chart dialog, and on OK with a pick the
// swatch's palette entry, its copy and chart number, and the same entry of slots 1..5 (and of
// the live table in the all-layers view) take the picked colour; the window is invalidated.
void ChooseSwatchColour(HWND owner, int swatch);
// A click on the background swatch: the system colour chooser on palette entry 32, then the
// window class's background brush of the chosen colour; a cancel changes nothing.
void ChooseBackgroundColour(HWND owner);
