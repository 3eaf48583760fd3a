// Pick and drag: a lettering part or a single letter moved with the mouse into its nudges,
// then in the outline view a selection by a click or a dragged rectangle; and Alt+F, which
// steps through the objects under the last click.
#pragma once
#include <cstdint>

#include "platform/win_types.h"
#include "tools/tools_globals.h"  // gLastClickPoint

// The range a press would drag: the focused letter's group after the first lettering block,
// else the block of gSelectedPart. Sets gSelectionFirst and gSelectionLast (both 0 when there
// is none) and returns the offset of the first record of the range, or 0xFFFFFFFF.
uint32_t ChooseDraggedRange();
// The left press at `lParam` in click-and-drag mode: inside the design area the chosen range
// follows the mouse until the release, and the distance becomes the part's nudge (a third of
// it in pixels at 100 %) or the letter's (four design units per pixel at 100 %). In the
// outline view a click or a rectangle then selects objects.
void PickAndDragObject(HWND window, LPARAM lParam);
// Alt+F: the next object after the selected one under gLastClickPoint is selected, and the
// window repainted.
void SelectAtLastClickPoint(HWND window);
