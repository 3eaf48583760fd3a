// The point loop of closed outlines shared by the fill, complex-fill and hole tools.
#include "tools/polygon_entry.h"

#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "shell/shell_globals.h"
#include "tools/tool_loop.h"

namespace {

// Where the rubber band starts: the last point held, or the first press before point 0.
POINT Anchor(const ToolSession* s) { return s->n >= 1 ? s->pixel[s->n - 1] : s->anchor; }

void Readout(const ToolSession* s, POINT p) { ReadSegment(s, Anchor(s), p); }

// The right button: with more than two points point 0 is repeated and the closing segment
// drawn; the outline is committed then.
bool CloseAndCommit(ToolSession* s) {
  if (s->n <= 2) return false;
  StoreDesignPoint(s, s->n, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));
  s->pixel[s->n] = s->pixel[0];
  DrawXorLine(s, s->pixel[s->n - 1], s->pixel[s->n]);
  ++s->n;
  return true;
}

}  // namespace

bool RunPolygonEntry(HWND window, const PolygonRules& r) {
  ToolSession s;
  SetCrossCursor();
  SetNewObjectDefaults(r.type);
  UpdateToolStatus(window);
  OpenToolSession(&s, window);
  if (r.cursorId != 0) {
    SetCursor(LoadCursor(gInstanceCopy, MAKEINTRESOURCE(r.cursorId)));
    ShowCursor(TRUE);
  }
  s.n = 1;
  s.first = true;
  bool pressed = false;  // a release before any press enters nothing
  MSG m;
  bool running = NextToolMessage(&s, &m);
  for (; running; running = NextToolMessage(&s, &m)) {
    const POINT p = MessagePoint(m);
    switch (m.message) {
      case WM_LBUTTONDOWN:
        s.held = pressed = true;
        FollowScroll(&s);
        if (s.first && s.n == 1) s.n = 0, s.anchor = p;
        DrawXorLine(&s, Anchor(&s), p);
        s.cursor = p;
        Readout(&s, p);
        continue;
      case WM_MOUSEMOVE:
        SetCrossCursor();
        if (r.crossHair) FollowCrossHair(&s, m, true);
        if (s.held) {
          DrawXorLine(&s, Anchor(&s), s.cursor);
          DrawXorLine(&s, Anchor(&s), p);
          s.cursor = p;
          Readout(&s, p);
        }
        continue;
      case WM_LBUTTONUP:
        if (!s.held || !pressed) continue;
        s.held = false;
        s.first = false;
        if (s.n >= 1) {
          DrawXorLine(&s, Anchor(&s), s.cursor);  // the rubber band becomes the segment
          DrawXorLine(&s, Anchor(&s), p);
        } else {
          DrawXorLine(&s, Anchor(&s), s.cursor);
        }
        StorePoint(&s, s.n, p);
        ++s.n;
        // One place stays free for the closing point.
        if (s.n >= NEW_OBJECT_MAX_POINTS - 1) {
          s.full = true;
          break;
        }
        continue;
      case WM_KEYDOWN: {
        int dx, dy;
        if (s.held) continue;
        if ((m.wParam == KEY_BACKSPACE || m.wParam == KEY_DELETE) && s.n > 1) {
          DrawXorLine(&s, s.pixel[s.n - 2], s.pixel[s.n - 1]);
          --s.n;
        } else if (r.nudges && ArrowDirection(m.wParam, &dx, &dy) && s.n >= 1) {
          if (s.n >= 2) DrawXorLine(&s, s.pixel[s.n - 2], s.pixel[s.n - 1]);
          MovePointOneStep(&s, s.n - 1, dx, dy);
          if (s.n >= 2) {
            DrawXorLine(&s, s.pixel[s.n - 2], s.pixel[s.n - 1]);
            ReadSegment(&s, s.pixel[s.n - 2], s.pixel[s.n - 1]);
          }
        }
        PassToDefault(&s, m);
        continue;
      }
      case WM_RBUTTONDOWN: break;
      default: PassToDefault(&s, m); continue;
    }
    break;
  }
  const bool commit = running && (m.message == WM_RBUTTONDOWN || s.full) ? CloseAndCommit(&s) : false;
  if (commit) MarkDesignModified();
  // The right button ends the tool; the arrow cursor returns and the outline is committed.
  const int n = commit ? s.n : 0;
  const uint32_t before = gLastObjectOffset;
  const int16_t number = NewObjectNumber();
  EndDigitizingTool(&s, n);
  return commit && NewObjectNumber() == number + 1 && gLastObjectOffset != before;
}
