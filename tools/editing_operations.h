// Editing operations of many objects at once: duplication, the selections by point and by
// rectangle in any layer, automatic borders, and the fill-parameter, group-edit, scaling and
// fill-pattern dialogs.
#pragma once
#include <cstdint>

#include "design/stitch_params.h"
#include "platform/win_types.h"

// Copies the selected objects (a block marker brings its members) behind the design, or in
// insert mode 1 after the insertion point with the later objects renumbered; the copies begin
// where the last object (or the insertion anchor) ends. Nothing when the copies do not fit the
// layer or the design's coordinates. The selection is cleared.
void DuplicateObjectRange();
// Selects alone the first object whose outline passes under the client point (packed x low, y
// high); nothing selected when none does.
void SelectObjectAtPoint(HWND window, uint32_t point);
// From a press at `point`: a dotted rectangle follows the mouse until the button is released;
// a click selects the object under it, a rectangle the objects inside it, in the first of
// layers 1..15 that has one, which becomes the current layer.
void SelectByRubberBand(HWND window, uint32_t point);
// Commits a border along the selected fill or complex fill's outline from the choice the
// automatic-bordering dialog left (gAlertNumber, gAlertDetail).
void BuildAutoBorder();

INT_PTR FillParamsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR GroupEditDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR ScaleDesignDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR FillPatternsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Previews of the fill-patterns dialog in its frame: pattern code c (pattern + 2) with its
// parameters, and the cross stitch.
void DrawFillPatternPreview(HWND dialog, int code, const FillPatternParams& params);
void DrawCrossStitchPreview(HWND dialog);
// The name the fill-parameter dialog shows for a pattern (0 shows Tight's).
const char* FillParamsPatternName(int pattern);
