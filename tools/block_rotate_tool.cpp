// The block rotation tool: corner hover, the inverted frame while dragging, and the turn of
// the marker and its members on the release.
#include "tools/block_rotate_tool.h"

#include <cmath>
#include <numbers>

#include "design/object_list.h"
#include "design/undo.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tools/edit_tool_common.h"
#include "tools/tool_loop.h"
#include "tools/tools_globals.h"

namespace {

// Rotates a block in steps that share one BlockDrag. RunBlockRotateTool reads the mouse, and a
// press on a hovered corner starts a drag; OnDragMove derives the angle from the stored corners
// and shows the turned frame in inverted lines; OnRelease writes that frame and turns the members
// by the same angle. The record stays as it was until the release, so each move starts from the
// original corners and rounding does not add up.
constexpr double kHalfTurn = std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2;

struct TurnedPoint {
  int x, y;
};

int ClampCoordinate(double v, int lo, int hi) { return v < lo ? lo : v > hi ? hi : static_cast<int>(v); }

TurnedPoint Turn(int x, int y, int px, int py, double angle) {
  // With y growing downwards a positive angle turns counter-clockwise: a point 10 to the right of
  // the pivot, turned by a quarter, ends at offset 0, -10.
  const double c = std::cos(angle), s = std::sin(angle), dx = x - px, dy = y - py;
  return {ClampCoordinate(std::trunc(dy * s + dx * c) + px, DESIGN_COORD_MIN, DESIGN_X_MAX),
          ClampCoordinate(std::trunc(dy * c - dx * s) + py, DESIGN_COORD_MIN, DESIGN_Y_MAX)};
}

// The corner that a drag of `corner` turns about.
int PivotOf(int corner) {
  constexpr int kPivots[4] = {1, 0, 3, 2};
  return kPivots[corner];
}

struct BlockDrag {
  ToolSession s;
  uint32_t marker;
  int corner = -1;
  bool dragging = false;
  bool framed = false;  // a frame is on the screen (the last one stays after a release)
  bool turned = false;  // the drag under way has moved
  TurnedPoint frame[4];
  double angle = 0.0;
  int16_t hover = 0;
};

void DrawFrame(BlockDrag& d) {
  POINT p[4];
  for (int i = 0; i < 4; ++i) p[i] = POINT{DesignToClientX(d.frame[i].x), DesignToClientY(d.frame[i].y)};
  for (int i = 0; i < 4; ++i) DrawInvertedLine(d.s.dc, p[i], p[(i + 1) % 4]);
}

void OnDragMove(BlockDrag& d, POINT mouse) {
  const uint32_t m = d.marker;
  const int pivot = PivotOf(d.corner), px = RecPointX(gDesign, m, pivot), py = RecPointY(gDesign, m, pivot);
  d.angle = BlockRotationAngle(px, py, RecPointX(gDesign, m, d.corner), RecPointY(gDesign, m, d.corner),
                               ClientToDesignX(mouse.x), ClientToDesignY(mouse.y));
  // The old frame must be drawn over itself before new corners replace it in d.frame. The flag is
  // still set after a release, so the first move of the next drag removes the frame left on the
  // screen.
  if (d.framed) DrawFrame(d);
  for (int i = 0; i < 4; ++i) d.frame[i] = Turn(RecPointX(gDesign, m, i), RecPointY(gDesign, m, i), px, py, d.angle);
  DrawFrame(d);
  d.framed = d.turned = true;
}

// The release: the frame and the block's members turned by the last angle of the drag.
void OnRelease(BlockDrag& d) {
  d.dragging = false;
  SetArrowViewCursor();
  // A press and release without a move leaves the record alone; d.frame and d.angle could still
  // hold values from an earlier drag.
  if (!d.turned) return;
  const uint32_t m = d.marker;
  const int pivot = PivotOf(d.corner), px = RecPointX(gDesign, m, pivot), py = RecPointY(gDesign, m, pivot);
  for (int i = 0; i < 4; ++i) SetRecPoint(gDesign, m, i, d.frame[i].x, d.frame[i].y);
  SetRecPoint(gDesign, m, 4, d.frame[0].x, d.frame[0].y);
  SetRecWord(gDesign, m, REC_TYPE, OBJ_BLOCK);
  // The marker's density word serves as the number of its last member, and the walk below stops at
  // the first record with a higher one.
  gSelectionLast = RecWord(gDesign, m, REC_DENSITY);
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = ListNext(gDesign, gDesignSize, m);
       rec != LIST_END && steps < limit && RecNumber(gDesign, rec) <= gSelectionLast;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    RotateRecordPoints(rec, px, py, d.angle);
}

bool IsFrame(uint32_t rec) {
  const uint16_t type = RecType(gDesign, rec);
  return (type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) && RecPointCount(gDesign, rec) >= 5;
}

}  // namespace

double BlockRotationAngle(int pivotX, int pivotY, int handleX, int handleY, int mouseX, int mouseY) {
  // Example with the pivot at 0,0 and the handle at 10,0: a mouse at -10,1 gives about 174
  // degrees, one half turn less gives about -6, and the result is about 6.
  double d = std::atan2(mouseY - pivotY, mouseX - pivotX) - std::atan2(handleY - pivotY, handleX - pivotX);
  // Between the two lines through the pivot: within a quarter turn either way.
  while (d > kQuarterTurn) d -= kHalfTurn;
  while (d <= -kQuarterTurn) d += kHalfTurn;
  return d == 0.0 ? 0.0 : -d;
}

void RotateRecordPoints(uint32_t rec, int px, int py, double angle) {
  int n = RecPointCount(gDesign, rec);
  if (RecType(gDesign, rec) == OBJ_LETTERING_BLOCK && n > 5) n = 5;
  for (int i = 0; i < n; ++i) {
    const TurnedPoint t = Turn(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i), px, py, angle);
    SetRecPoint(gDesign, rec, i, t.x, t.y);
  }
}

void RunBlockRotateTool(HWND window) {
  MarkDesignModified();
  BlockDrag d;
  OpenToolSession(&d.s, window);
  gPick.hitFactor = 1;
  const bool found = LookUpSelectedObject();
  d.marker = gEditObjectOffset;
  if (found && gSelectionFirst >= 1 && gSelectionFirst < NewObjectNumber() && IsFrame(d.marker)) {
    MSG m{};
    // The right button also drops a drag under way, since only a release writes to the record.
    while (NextToolMessage(&d.s, &m) && m.message != WM_RBUTTONDOWN) {
      if (m.message == WM_MOUSEMOVE && !d.dragging) {
        d.hover = HoverOnObjectPoint(MessagePoint(m), d.hover);
      } else if (m.message == WM_MOUSEMOVE) {
        OnDragMove(d, MessagePoint(m));
      } else if (m.message == WM_LBUTTONDOWN) {
        // Hover is the point index plus one. Hover 3 catches corner 2, which then turns about
        // corner 3.
        if (d.hover < 1 || d.hover > 5) continue;
        d.corner = d.hover == 5 ? 0 : d.hover - 1;  // point 4 repeats corner 0
        SetEditCrossCursor(true);
        ShowCursor(TRUE);
        d.dragging = true;
        d.turned = false;
      } else if (m.message == WM_LBUTTONUP) {
        if (d.dragging) OnRelease(d);
      } else {
        PassToDefault(&d.s, m);
      }
    }
  }
  ReleaseDC(window, d.s.dc);
  gSelectionFirst = 0;
  if (d.s.quit) PostQuitMessage(d.s.quitCode);
}
