// The move-stitch tool's loop over the flat stitch list.
#include "tools/move_stitch_tool.h"

#include "design/design_globals.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tools/edit_tool_common.h"
#include "tools/hit_tests.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Lets the mouse drag entries of gStitchList. Each mouse message is first stored in gStitchPick,
// where FindStitchAtCursor looks for the position; a press on a stitch fixes the current entry,
// moves rewrite it, and the release ends the drag. The lines are drawn inverted, so DrawEntryLines
// has to run once before the entry changes, to remove the old lines, and once after it. The entry
// count is held to the list's capacity, which keeps neighbour lookups inside it.
uint32_t EntryCount() { return gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY; }

POINT EntryPixel(uint32_t i) { return POINT{DesignToClientX(gStitchList[i].x), DesignToClientY(gStitchList[i].y)}; }

// The lines from the entry to its neighbours, where both ends are stitches of the list.
void DrawEntryLines(HDC dc, uint32_t i) {
  if (IsStitchMarker(gStitchList[i].x)) return;
  if (i > 0 && i < EntryCount() && !IsStitchMarker(gStitchList[i - 1].x))
    DrawInvertedLine(dc, EntryPixel(i), EntryPixel(i - 1));
  // Written as i + 1 because EntryCount() - 1 would wrap round for an empty list. Of 5 entries,
  // entry 4 gets only the line back to 3, and entry 0 only the one to 1.
  if (i + 1 < EntryCount() && !IsStitchMarker(gStitchList[i + 1].x))
    DrawInvertedLine(dc, EntryPixel(i), EntryPixel(i + 1));
}

void StoreMouse(const MSG& m) {
  const POINT p = MessagePoint(m);
  gStitchPick.mouseX = static_cast<int16_t>(p.x);
  gStitchPick.mouseY = static_cast<int16_t>(p.y);
}

}  // namespace

void RunMoveStitchTool(HWND window) {
  gStitchPick.entryOffset = 0;
  ToolSession s;
  OpenToolSession(&s, window);
  bool dragging = false;
  uint32_t current = 0;
  MSG m{};
  // Without a list the body never runs, but the clean-up after the loop still does.
  while (gStitchList != nullptr && NextToolMessage(&s, &m) && m.message != WM_RBUTTONDOWN) {
    if (m.message == WM_MOUSEMOVE || m.message == WM_LBUTTONDOWN || m.message == WM_LBUTTONUP) StoreMouse(m);
    if (m.message == WM_MOUSEMOVE && !dragging) {
      const int32_t hit = FindStitchAtCursor();
      if (hit >= 1) {
        current = static_cast<uint32_t>(hit - 1);
        SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
      } else {
        SetCursor(gViewCursor);
      }
    } else if (m.message == WM_LBUTTONDOWN) {
      const int32_t hit = FindStitchAtCursor();
      // A press that misses starts no drag, so the following moves go on searching.
      if (hit < 1) continue;
      current = static_cast<uint32_t>(hit - 1);
      SetEditCrossCursor(true);
      ShowCursor(TRUE);
      dragging = true;
    } else if (m.message == WM_MOUSEMOVE) {
      // Neighbour offsets at four per entry: entry 3 gives 8 and 16. Entry 0 gives -4 for the
      // previous one, hence the signed type.
      gStitchPick.prevEntryOffset = static_cast<int32_t>(4 * current) - 4;
      gStitchPick.nextEntryOffset = static_cast<int32_t>(4 * current) + 4;
      DrawEntryLines(s.dc, current);
      const POINT p = MessagePoint(m);
      gStitchList[current] = StitchPoint{static_cast<int16_t>(ClientToDesignX(p.x)), static_cast<int16_t>(ClientToDesignY(p.y))};
      DrawEntryLines(s.dc, current);
    } else if (m.message == WM_LBUTTONUP) {
      dragging = false;
      SetArrowViewCursor();
    } else {
      PassToDefault(&s, m);
    }
  }
  gSelectionFirst = 0;
  ReleaseDC(window, s.dc);
  InvalidateRect(window, nullptr, TRUE);
  SetArrowViewCursor();
  // A quit that arrived during this loop is posted again with its code, so that the outer message
  // loop ends as well.
  if (s.quit) PostQuitMessage(s.quitCode);
}
