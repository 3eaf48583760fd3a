// Column-object tools: satins and radials entered in pairs across the column with straight
// or curved rails, stiels along their centre line, and the rail previews.
#include "tools/column_tools.h"

#include "design/curve_sampling.h"
#include "design/object_list.h"
#include "shell/view_geometry.h"
#include "tools/line_tool.h"
#include "tools/tool_loop.h"

// ---- Curve previews ----------------------------------------------------------------

static void DrawSamples(const CurvePoint* samples, int count, HDC dc) {
  if (count > CURVE_SIDE_CAPACITY) count = CURVE_SIDE_CAPACITY;
  for (int i = 0; i < count; ++i) {
    const int x = DesignToClientX(samples[i].x), y = DesignToClientY(samples[i].y);
    if (i == 0)
      MoveToEx(dc, x, y, nullptr);
    else
      LineTo(dc, x, y);
  }
}

void DrawCurveSideA(int count, HDC dc) { DrawSamples(gCurveSideA, count, dc); }
void DrawCurveSideB(int count, HDC dc) { DrawSamples(gCurveSideB, count, dc); }

// Template points first, first + step, .. up to `last` into gSplineInput.
static void CopyTemplatePoints(int first, int step, int last) {
  if (last >= NEW_OBJECT_MAX_POINTS) last = NEW_OBJECT_MAX_POINTS - 1;
  int k = 0;
  for (int i = first; i <= last && k < SPLINE_INPUT_CAPACITY; i += step, ++k)
    gSplineInput[k] = CurvePoint{RecPointX(gNewObject, 0, i), RecPointY(gNewObject, 0, i)};
}

void CopyEvenPointsToSplineInput(int i) { CopyTemplatePoints(0, 2, i); }
void CopyOddPointsToSplineInput(int i) { CopyTemplatePoints(1, 2, i); }
void CopyPointsToSplineInput(int i) { CopyTemplatePoints(0, 1, i); }

int PreviewLeftRailCurve(int i, HDC dc, int keep) {
  if (i < 2) return 0;
  CopyEvenPointsToSplineInput(i);
  if (InterpolateCurvePoints(static_cast<int16_t>(i / 2), CURVE_SIDE_B, keep) == CURVE_TOO_FEW_POINTS) return 0;
  DrawCurveSideB(gCurvePointCount, dc);
  return gCurvePointCount;
}

int PreviewRightRailCurve(int i, HDC dc, int keep) {
  if (i < 3) return 0;
  CopyOddPointsToSplineInput(i);
  if (InterpolateCurvePoints(static_cast<int16_t>(i / 2), CURVE_SIDE_A, keep) == CURVE_TOO_FEW_POINTS) return 0;
  DrawCurveSideA(gCurvePointCount, dc);
  return gCurvePointCount;
}

// ---- Paired entry: satin and radial ------------------------------------------------

namespace {

struct PairTool {
  uint16_t type;
  bool curved;
  bool satin;  // the satin tools: the underlay rule and the satin command on F7
};

// The samples of each rail curve as drawn last (left rail in side B, right rail in side A).
struct RailCounts {
  int left;
  int right;
};

bool IsRightPoint(int i) { return i % 2 == 1; }

// Anchor A of the point at index i: the previous left point for a left point, the left
// point of its pair for a right point.
int AnchorA(int i) { return IsRightPoint(i) ? i - 1 : i - 2; }

// The last index below n on the rail of `right`, or -1.
int LastRailIndex(int n, bool right) {
  int i = n - 1;
  if (i >= 0 && IsRightPoint(i) != right) --i;
  return i;
}

// The straight lines of point i drawn at `at`: its rung (a right point) and, with `rails`,
// its rail segment to the point two before.
void DrawPairLines(ToolSession* s, int i, POINT at, int mode, bool rails) {
  if (IsRightPoint(i)) DrawToolLine(s, at, s->pixel[i - 1], mode);
  if (rails && i >= 2) DrawToolLine(s, at, s->pixel[i - 2], mode);
}

// Erases the curve of a rail (drawn again over itself) and forgets it.
void EraseRail(ToolSession* s, RailCounts* c, bool right) {
  SetROP2(s->dc, R2_NOTXORPEN);
  if (right) {
    DrawCurveSideA(c->right, s->dc);
    c->right = 0;
  } else {
    DrawCurveSideB(c->left, s->dc);
    c->left = 0;
  }
}

// Draws the curve of a rail through its template points up to index `last`.
void DrawRail(ToolSession* s, RailCounts* c, bool right, int last, int mode) {
  const bool solid = mode != R2_NOTXORPEN;
  if (solid) ToggleCrossHair(s);
  SetROP2(s->dc, mode);
  if (right)
    c->right = PreviewRightRailCurve(last, s->dc, c->left);
  else
    c->left = PreviewLeftRailCurve(last, s->dc, c->left);
  if (solid) ToggleCrossHair(s);
}

// The point at index n followed live at p: straight lines, or the rail curve through it and
// the rung; `erase` first removes what the previous position showed.
void ShowLivePoint(ToolSession* s, RailCounts* c, const PairTool& t, POINT p, bool erase) {
  const int i = s->n;
  if (!t.curved) {
    if (erase) DrawPairLines(s, i, s->cursor, R2_NOTXORPEN, true);
    DrawPairLines(s, i, p, R2_NOTXORPEN, true);
  } else {
    if (i >= 2) EraseRail(s, c, IsRightPoint(i));  // the fixed rail at a press, the live one later
    if (erase && IsRightPoint(i)) DrawXorLine(s, s->cursor, s->pixel[i - 1]);
    if (i >= 2) {
      StorePoint(s, i, p);
      DrawRail(s, c, IsRightPoint(i), i, R2_NOTXORPEN);
    }
    if (IsRightPoint(i)) DrawXorLine(s, p, s->pixel[i - 1]);
  }
  s->cursor = p;
}

// The release: the point is entered and its lines (or its rail curve and rung) drawn solid.
void EnterPairPoint(ToolSession* s, RailCounts* c, const PairTool& t, POINT p) {
  const int i = s->n;
  if (!t.curved) {
    DrawPairLines(s, i, s->cursor, R2_NOTXORPEN, true);
    StorePoint(s, i, p);
    DrawPairLines(s, i, p, R2_COPYPEN, true);
  } else {
    if (i >= 2) EraseRail(s, c, IsRightPoint(i));
    if (IsRightPoint(i)) DrawXorLine(s, s->cursor, s->pixel[i - 1]);
    StorePoint(s, i, p);
    if (i >= 2) DrawRail(s, c, IsRightPoint(i), i, R2_COPYPEN);
    if (IsRightPoint(i)) DrawToolLine(s, p, s->pixel[i - 1], R2_COPYPEN);
  }
  s->n = i + 1;
}

// Erases (R2_NOTXORPEN) or draws (R2_COPYPEN) the finished lines of the last point.
void DrawLastPoint(ToolSession* s, RailCounts* c, const PairTool& t, int mode) {
  const int i = s->n - 1;
  if (!t.curved) {
    DrawPairLines(s, i, s->pixel[i], mode, true);
    return;
  }
  if (IsRightPoint(i)) DrawToolLine(s, s->pixel[i], s->pixel[i - 1], mode);
  if (i >= 2) {
    if (mode == R2_NOTXORPEN)
      EraseRail(s, c, IsRightPoint(i));
    else
      DrawRail(s, c, IsRightPoint(i), i, mode);
  }
}

void RemoveLastPairPoint(ToolSession* s, RailCounts* c, const PairTool& t) {
  const bool right = IsRightPoint(s->n - 1);
  DrawLastPoint(s, c, t, R2_NOTXORPEN);
  --s->n;
  if (t.curved) {
    const int last = LastRailIndex(s->n, right);
    if (last >= 2) DrawRail(s, c, right, last, R2_COPYPEN);
  }
}

// F5 and F6: each toggle sets its feather bit and clears the other's, or clears its own.
void ToggleFeather(bool* on, uint16_t mine, uint16_t other) {
  uint16_t flags = static_cast<uint16_t>(NewObjectWord(REC_FLAGS));
  *on = !*on;
  flags = *on ? static_cast<uint16_t>((flags & ~other) | mine) : static_cast<uint16_t>(flags & ~mine);
  SetNewObjectWord(REC_FLAGS, flags);
}

void RunPairTool(HWND window, const PairTool& t) {
  ToolSession s;
  StartDigitizingTool(&s, window, t.type, TOOL_HAS_TWIN | TOOL_REPORTS_STATUS);
  if (t.curved) gCurvePointCount = 0;
  RailCounts counts{0, 0};
  bool featherTo = false, featherBoth = false;
  MSG m;
  bool running = NextToolMessage(&s, &m);
  if (running && ShiftHeld(m)) CopyPreviousEnd(&s, 2, false, t.type);
  for (; running; running = NextToolMessage(&s, &m)) {
    const POINT p = MessagePoint(m);
    switch (m.message) {
      case WM_LBUTTONDOWN:
        s.held = true;
        FollowScroll(&s);
        ShowLivePoint(&s, &counts, t, p, false);
        if (s.n > 0) ReadSegment(&s, p, s.pixel[AnchorA(s.n)]);
        continue;
      case WM_MOUSEMOVE:
        SetCrossCursor();
        if (t.satin && (m.wParam & MOD_SHIFT_HELD) && !s.crossShown && s.n >= 4)
          SetNewObjectWord(REC_FLAGS, NewObjectWord(REC_FLAGS) | OBJF_UNDERLAY_ALT);
        FollowCrossHair(&s, m, true);
        if (s.held) {
          ShowLivePoint(&s, &counts, t, p, true);
          if (s.n > 0) ReadSegment(&s, p, s.pixel[AnchorA(s.n)]);
        }
        continue;
      case WM_LBUTTONUP:
        if (!s.held) continue;
        s.held = false;
        EnterPairPoint(&s, &counts, t, p);
        if (TemplateFull(&s)) break;
        continue;
      case WM_KEYDOWN: {
        if (s.held) continue;
        int dx, dy;
        if ((m.wParam == KEY_BACKSPACE || m.wParam == KEY_DELETE) && s.n >= 2) {
          RemoveLastPairPoint(&s, &counts, t);
        } else if (ArrowDirection(m.wParam, &dx, &dy) && s.n >= 2) {
          DrawLastPoint(&s, &counts, t, R2_NOTXORPEN);
          MovePointOneStep(&s, s.n - 1, dx, dy);
          DrawLastPoint(&s, &counts, t, R2_COPYPEN);
          ReadSegment(&s, s.pixel[s.n - 1], s.pixel[AnchorA(s.n - 1)]);
        } else if (m.wParam == KEY_F5) {
          ToggleFeather(&featherTo, OBJF_FEATHER_TO, OBJF_FEATHER_BOTH);
          UpdateToolStatus(window);
        } else if (m.wParam == KEY_F6) {
          ToggleFeather(&featherBoth, OBJF_FEATHER_BOTH, OBJF_FEATHER_TO);
          UpdateToolStatus(window);
        } else if (m.wParam == KEY_F7) {
          if (s.n > 3 && s.n % 2 == 0) {
            const uint16_t kind = t.satin ? TOOL_SATIN : TOOL_RADIAL;
            HandOverToTwin(&s, s.n, kind, t.curved ? 0 : 1, (t.satin && !t.curved) ? 4 : 0, true);
            return;
          }
          if (!t.satin && !t.curved && s.n >= 4)
            MessageBeep(0xFFFFFFFFu);
          else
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
  // Two full pairs at least; a left point without its partner is left out.
  EndDigitizingTool(&s, s.n >= 4 ? s.n - s.n % 2 : 0);
}

}  // namespace

void RunSatinTool(HWND window, uint16_t type) { RunPairTool(window, PairTool{type, false, true}); }
void RunCurvedSatinTool(HWND window, uint16_t type) { RunPairTool(window, PairTool{type, true, true}); }
void RunRadialTool(HWND window) { RunPairTool(window, PairTool{OBJ_RADIAL, false, false}); }
void RunCurvedRadialTool(HWND window) { RunPairTool(window, PairTool{OBJ_RADIAL, true, false}); }

// ---- Stiel ---------------------------------------------------------------------------

void RunStielTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_STIEL, TOOL_STIEL, false, FIRST_SHIFT_OR_PRESS, false, RIGHT_CLOSES,
                                    CROSS_CTRL_SHIFT, true, true, true});
}

void RunCurvedStielTool(HWND window) {
  RunLineTool(window, LineToolRules{OBJ_STIEL, TOOL_STIEL, true, FIRST_SHIFT_OR_PRESS, false, RIGHT_CLOSES,
                                    CROSS_CTRL_SHIFT, false, true, true});
}
