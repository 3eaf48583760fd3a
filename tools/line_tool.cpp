// Entry of single-line objects: the first point by the tool's rule, points on release, a
// straight rubber band or a spline preview, Backspace, arrows, F7, and the right button's
// closing and returning rules.
#include "tools/line_tool.h"

#include "design/curve_sampling.h"
#include "design/object_list.h"
#include "tools/column_tools.h"
#include "tools/ruler.h"
#include "tools/tool_loop.h"

namespace {

// Where the rubber band starts: the last point held, or the press position before point 0.
POINT LineAnchor(const ToolSession* s) { return s->n >= 1 ? s->pixel[s->n - 1] : s->anchor; }

// Erases the spline preview (its samples drawn again) and forgets it.
void ErasePreview(ToolSession* s, int* count) {
  SetROP2(s->dc, R2_NOTXORPEN);
  DrawCurveSideB(*count, s->dc);
  *count = 0;
}

// The spline through template points 0..last, drawn inverted; nothing for a single point.
void DrawPreview(ToolSession* s, int* count, int last) {
  *count = 0;
  if (last < 1) return;
  CopyPointsToSplineInput(last);
  if (InterpolateCurvePoints(static_cast<int16_t>(last), CURVE_SIDE_B, 0) == CURVE_TOO_FEW_POINTS) return;
  SetROP2(s->dc, R2_NOTXORPEN);
  DrawCurveSideB(gCurvePointCount, s->dc);
  *count = gCurvePointCount;
}

// The readout of a segment from the point at `corner` (the anchor before point 0) to p; the
// stiel measures the corner there with the point before it instead.
void LineReadout(const ToolSession* s, const LineToolRules& r, int corner, POINT p) {
  if (r.noReadout) return;
  const POINT c = corner >= 0 ? s->pixel[corner] : s->anchor;
  if (!r.cornerReadout) {
    ReadSegment(s, c, p);
    return;
  }
  const POINT a = corner >= 1 ? s->pixel[corner - 1] : c;
  MeasureDistanceAndAngle(PackClientPoint(a), PackClientPoint(p), PackClientPoint(c), s->window);
}

// The point at index n followed live at p; `erase` first removes the previous position's.
void ShowLiveLinePoint(ToolSession* s, const LineToolRules& r, int* preview, POINT p, bool erase) {
  if (!r.curved) {
    if (erase) DrawXorLine(s, LineAnchor(s), s->cursor);
    DrawXorLine(s, LineAnchor(s), p);
  } else {
    ErasePreview(s, preview);
    StorePoint(s, s->n, p);
    DrawPreview(s, preview, s->n);
  }
  s->cursor = p;
}

// The first press decides where point 0 comes from (see LineFirstPoint).
void TakeFirstPoint(ToolSession* s, const LineToolRules& r, bool noPreviousEnd) {
  switch (r.firstPoint) {
    case FIRST_FROM_END:
      if (noPreviousEnd || NewObjectNumber() == 2) s->n = 0;
      break;
    case FIRST_SHIFT_OR_PRESS: s->n = 0; break;
    case FIRST_AT_PRESS:
      if (!CopyPreviousEnd(s, 1, false, 0) || NewObjectNumber() == 2) s->n = 0;
      break;
  }
}

// After a plain fill the curved walk starts at its first release, not at the fill's end.
bool StartsAfterFill(const LineToolRules& r, const ToolSession* s) {
  if (r.firstPoint != FIRST_AT_PRESS || !s->first) return false;
  uint32_t prev = PreviousObjectOffset(false);
  return prev != LIST_END && RecType(gDesign, prev) == OBJ_FILL;
}

void EnterLinePoint(ToolSession* s, const LineToolRules& r, int* preview, POINT p) {
  if (!r.curved)
    DrawXorLine(s, LineAnchor(s), s->cursor);
  else
    ErasePreview(s, preview);
  if (StartsAfterFill(r, s)) s->n = 0;
  StorePoint(s, s->n, p);
  if (!r.curved && s->n >= 1) DrawXorLine(s, s->pixel[s->n - 1], p);
  ++s->n;
  if (r.curved) DrawPreview(s, preview, s->n - 1);
  s->first = false;
}

// Erases or draws the segment of the last point (straight), or the preview (curved).
void DrawLastSegment(ToolSession* s, const LineToolRules& r, int* preview, bool erase) {
  if (!r.curved)
    DrawXorLine(s, s->pixel[s->n - 2], s->pixel[s->n - 1]);
  else if (erase)
    ErasePreview(s, preview);
  else
    DrawPreview(s, preview, s->n - 1);
}

// The right button's Shift rules.
void ApplyRightShift(ToolSession* s, const LineToolRules& r, int* preview) {
  if (r.rightShift == RIGHT_CLOSES && s->n > 3) {
    DrawLastSegment(s, r, preview, true);
    StoreDesignPoint(s, s->n - 1, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));
    s->pixel[s->n - 1] = s->pixel[0];
    DrawLastSegment(s, r, preview, false);
  } else if (r.rightShift == RIGHT_RETURNS && (!r.curved || s->n > 3)) {
    if (2 * s->n - 1 > NEW_OBJECT_MAX_POINTS) {
      s->full = true;  // the way back does not fit: the walk is kept as entered
      return;
    }
    const int n = s->n;
    for (int k = n - 2; k >= 0; --k) {
      StoreDesignPoint(s, s->n, RecPointX(gNewObject, 0, k), RecPointY(gNewObject, 0, k));
      ++s->n;
    }
  }
}

}  // namespace

void RunLineTool(HWND window, const LineToolRules& r) {
  ToolSession s;
  unsigned options = (r.twin != 0 ? TOOL_HAS_TWIN : 0u) | (r.curved ? TOOL_SETS_CURVED : 0u) |
                     (r.reportsStatus ? TOOL_REPORTS_STATUS : 0u);
  StartDigitizingTool(&s, window, r.type, options);
  s.n = 1;
  s.first = true;
  const bool noPreviousEnd = r.firstPoint == FIRST_FROM_END && !CopyPreviousEnd(&s, 1, true, 0);
  int preview = 0;
  MSG m;
  bool running = NextToolMessage(&s, &m);
  if (running && r.curved) gStitchParams.curveMode = 1;
  if (running && r.firstPoint == FIRST_SHIFT_OR_PRESS && ShiftHeld(m) && CopyPreviousEnd(&s, 1, false, 0))
    s.first = false;
  for (; running; running = NextToolMessage(&s, &m)) {
    const POINT p = MessagePoint(m);
    switch (m.message) {
      case WM_LBUTTONDOWN:
        s.held = true;
        FollowScroll(&s);
        if (s.first) TakeFirstPoint(&s, r, noPreviousEnd);
        if (s.n == 0) s.anchor = p;
        ShowLiveLinePoint(&s, r, &preview, p, false);
        if (!r.oneSegment) LineReadout(&s, r, s.n - 1, p);
        continue;
      case WM_MOUSEMOVE:
        SetCrossCursor();
        if (r.crossHair != CROSS_NONE) FollowCrossHair(&s, m, r.crossHair == CROSS_CTRL_SHIFT);
        if (s.held) {
          ShowLiveLinePoint(&s, r, &preview, p, true);
          LineReadout(&s, r, s.n - 1, p);
        }
        continue;
      case WM_LBUTTONUP:
        if (!s.held) continue;
        s.held = false;
        EnterLinePoint(&s, r, &preview, p);
        if (r.oneSegment) {
          EndDigitizingTool(&s, s.n);
          return;
        }
        if (TemplateFull(&s)) break;
        continue;
      case WM_KEYDOWN: {
        int dx, dy;
        if (s.held) continue;
        if ((m.wParam == KEY_BACKSPACE || m.wParam == KEY_DELETE) && s.n >= 2) {
          DrawLastSegment(&s, r, &preview, true);
          --s.n;
          if (r.curved) DrawLastSegment(&s, r, &preview, false);
        } else if (ArrowDirection(m.wParam, &dx, &dy) && s.n >= 2) {
          DrawLastSegment(&s, r, &preview, true);
          MovePointOneStep(&s, s.n - 1, dx, dy);
          DrawLastSegment(&s, r, &preview, false);
          LineReadout(&s, r, s.n - 2, s.pixel[s.n - 1]);
        } else if (m.wParam == KEY_F7 && r.twin != 0) {
          if (s.n > 1) {
            HandOverToTwin(&s, s.n, r.twin, r.curved ? 0 : 1, 0, r.postsShift);
            return;
          }
          Beep(0, 0);
        }
        PassToDefault(&s, m);
        continue;
      }
      case WM_RBUTTONDOWN: break;
      default: PassToDefault(&s, m); continue;
    }
    break;
  }
  if (running && m.message == WM_RBUTTONDOWN && ShiftHeld(m)) ApplyRightShift(&s, r, &preview);
  EndDigitizingTool(&s, s.n);
  if (r.curved) {
    gGenPointCount = 0;
    gCurveSamplingMode = SAMPLE_NORMAL;
  }
}
