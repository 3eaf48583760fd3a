// The stitch-angle tool: the fill direction drawn as an arrow across the outline, its tip
// dragged to a new direction, the angle stored and the new fill's outline restarted near it.
#include <cmath>

#include "design/object_list.h"
#include "platform/ui_hooks.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tools/area_tools.h"
#include "tools/tool_loop.h"

namespace {

constexpr double kRadiansPerDegree = 0.01745329277777778;
constexpr int kGrabRadius = 35;  // design units around the arrow's tip that grab it

struct DesignPoint {
  int x, y;
};

// The indicator in design units: the main line from P0 to the tip P1, the perpendicular P2-P3,
// and the arrow head at the tip.
struct Indicator {
  DesignPoint p0, p1, p2, p3;
  DesignPoint head[5];
};

struct AngleFrame {
  double c, s, cx, cy;  // cos, sin, the centre in the y-up frame
};

DesignPoint MapBack(const AngleFrame& f, double u, double v) {
  return DesignPoint{static_cast<int>((u - f.cx) * f.c - (v - f.cy) * f.s + f.cx),
                     static_cast<int>(-((u - f.cx) * f.s + (v - f.cy) * f.c + f.cy))};
}

// The indicator as first drawn for the record's angle. Both bounding boxes start from the
// first point, so outlines at negative coordinates are measured as they are.
Indicator FirstIndicator(uint32_t rec, AngleFrame* f) {
  const double theta = RecWord(gDesign, rec, REC_FILL_ANGLE) * kRadiansPerDegree;
  f->c = std::cos(theta), f->s = std::sin(theta);
  const int n = RecPointCount(gDesign, rec);
  double minX = RecPointX(gDesign, rec, 0), maxX = minX, minY = -RecPointY(gDesign, rec, 0), maxY = minY;
  for (int i = 1; i < n; ++i) {
    const double X = RecPointX(gDesign, rec, i), Y = -RecPointY(gDesign, rec, i);
    minX = std::fmin(minX, X), maxX = std::fmax(maxX, X), minY = std::fmin(minY, Y), maxY = std::fmax(maxY, Y);
  }
  f->cx = minX + (maxX - minX) * 0.5, f->cy = maxY + (minY - maxY) * 0.5;
  double rMinX = 0, rMaxX = 0, rMinY = 0, rMaxY = 0;
  for (int i = 0; i < n; ++i) {
    const double X = RecPointX(gDesign, rec, i), Y = -RecPointY(gDesign, rec, i);
    const double rx = (X - f->cx) * f->c + (Y - f->cy) * f->s + f->cx;
    const double ry = (Y - f->cy) * f->c - (X - f->cx) * f->s + f->cy;
    if (i == 0) rMinX = rMaxX = rx, rMinY = rMaxY = ry;
    rMinX = std::fmin(rMinX, rx), rMaxX = std::fmax(rMaxX, rx), rMinY = std::fmin(rMinY, ry), rMaxY = std::fmax(rMaxY, ry);
  }
  const int cyr = static_cast<int>(rMaxY + (rMinY - rMaxY) * 0.5);
  const int mx = static_cast<int>(rMinX + (rMaxX - rMinX) * 0.5);
  const int tx = static_cast<int>(rMinX);
  Indicator ind;
  ind.p0 = MapBack(*f, static_cast<int>(rMaxX), cyr);
  ind.p1 = MapBack(*f, tx, cyr);
  ind.p2 = MapBack(*f, mx, static_cast<int>(rMinY));
  ind.p3 = MapBack(*f, mx, static_cast<int>(rMaxY));
  const int hx[5] = {0, 36, 24, 36, 0}, hy[5] = {0, -12, 0, 12, 0};
  for (int i = 0; i < 5; ++i) ind.head[i] = MapBack(*f, tx + hx[i], cyr + hy[i]);
  return ind;
}

// The indicator with its tip at the mouse m, through the centre q.
void FollowMouse(Indicator* ind, DesignPoint q, DesignPoint m) {
  ind->p1 = m;
  ind->p0 = DesignPoint{2 * q.x - m.x, 2 * q.y - m.y};
  ind->p2 = DesignPoint{q.x + (q.y - m.y), q.y + (m.x - q.x)};
  ind->p3 = DesignPoint{q.x + (m.y - q.y), q.y + (q.x - m.x)};
  const double dx = q.x - m.x, dy = q.y - m.y, d = std::sqrt(dx * dx + dy * dy);
  const double ux = d > 0.0 ? dx / d : 1.0, uy = d > 0.0 ? dy / d : 0.0;  // toward the centre
  const double ax[5] = {0, 36, 24, 36, 0}, ay[5] = {0, -12, 0, 12, 0};
  for (int i = 0; i < 5; ++i)
    ind->head[i] = DesignPoint{static_cast<int>(m.x + ax[i] * ux - ay[i] * uy), static_cast<int>(m.y + ax[i] * uy + ay[i] * ux)};
}

POINT Screen(DesignPoint p) { return POINT{DesignToClientX(p.x), DesignToClientY(p.y)}; }

void DrawMainAndHead(HDC dc, const Indicator& ind) {
  SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, Screen(ind.p0).x, Screen(ind.p0).y, nullptr);
  LineTo(dc, Screen(ind.p1).x, Screen(ind.p1).y);
  POINT head[5];
  for (int i = 0; i < 5; ++i) head[i] = Screen(ind.head[i]);
  Polyline(dc, head, 5);
}

void DrawPerpendicular(HDC dc, const Indicator& ind) {
  SetROP2(dc, R2_NOTXORPEN);
  MoveToEx(dc, Screen(ind.p2).x, Screen(ind.p2).y, nullptr);
  LineTo(dc, Screen(ind.p3).x, Screen(ind.p3).y);
}

DesignPoint MouseInDesign(const MSG& m) {
  const POINT p = MessagePoint(m);
  return DesignPoint{static_cast<int16_t>(ClientToDesignX(p.x)), static_cast<int16_t>(ClientToDesignY(p.y))};
}

// The angle whose indicator shows its tip in the direction of m from the centre q: the tip of
// the indicator of angle a lies at 180 - a, clockwise on the screen from +x.
int AngleOfTip(DesignPoint q, DesignPoint m) {
  if (m.x == q.x && m.y == q.y) return -1;
  const double d = std::atan2(static_cast<double>(m.y - q.y), static_cast<double>(m.x - q.x)) / kRadiansPerDegree;
  const int a = static_cast<int>(std::lround(180.0 - d));
  return ((a % 360) + 360) % 360;
}

// The closed outline of the last object restarted at its point nearest to tip.
void RestartOutlineNear(uint32_t rec, DesignPoint tip) {
  const int n = RecPointCount(gDesign, rec);
  int k = 0;
  float best = 100000.0f;
  for (int i = 0; i < n; ++i) {
    const float dx = static_cast<float>(RecPointX(gDesign, rec, i) - tip.x);
    const float dy = static_cast<float>(RecPointY(gDesign, rec, i) - tip.y);
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < best) best = d, k = i;
  }
  if (k < 1 || n < 3) return;
  static int16_t x[NEW_OBJECT_MAX_POINTS + 1], y[NEW_OBJECT_MAX_POINTS + 1];
  if (n > NEW_OBJECT_MAX_POINTS + 1) return;
  int out = 0;
  for (int i = k; i <= n - 1; ++i) x[out] = RecPointX(gDesign, rec, i), y[out++] = RecPointY(gDesign, rec, i);
  for (int i = 1; i <= k && out < n; ++i) x[out] = RecPointX(gDesign, rec, i), y[out++] = RecPointY(gDesign, rec, i);
  for (int i = 0; i < n; ++i) SetRecPoint(gDesign, rec, i, x[i], y[i]);
}

}  // namespace

void RunStitchAngleTool(HWND window, HINSTANCE) {
  const int number = gSelectionFirst;
  const uint32_t rec = number > 0 ? FindObjectByNumber(number) : LIST_END;
  if (rec == LIST_END || RecPointCount(gDesign, rec) < 1) return;
  const uint16_t type = RecType(gDesign, rec);
  if (type != OBJ_FILL && type != OBJ_COMPLEX_FILL) return;
  if (!(number >= 1 && number < NewObjectNumber())) return;

  ToolSession s;
  OpenToolSession(&s, window);
  AngleFrame f;
  Indicator ind = FirstIndicator(rec, &f);
  const DesignPoint q{static_cast<int>(f.cx), static_cast<int>(-f.cy)};
  DrawMainAndHead(s.dc, ind);
  DrawPerpendicular(s.dc, ind);
  int grab = 1;
  bool dragging = false, dragged = false;
  MSG m;
  bool running = NextToolMessage(&s, &m);
  for (; running && m.message != WM_RBUTTONDOWN; running = NextToolMessage(&s, &m)) {
    switch (m.message) {
      case WM_MOUSEMOVE: {
        const DesignPoint p = MouseInDesign(m);
        if (!dragging) {
          const bool onTip = std::abs(p.x - ind.p1.x) <= kGrabRadius && std::abs(p.y - ind.p1.y) <= kGrabRadius;
          if (onTip) {
            SetCrossCursor();
          } else {
            SetCursor(gViewCursor);
          }
          grab = onTip ? 4 : 1;
          break;
        }
        SetCrossCursor();
        DrawMainAndHead(s.dc, ind);
        DrawPerpendicular(s.dc, ind);
        FollowMouse(&ind, q, p);
        DrawMainAndHead(s.dc, ind);
        DrawPerpendicular(s.dc, ind);
        dragged = true;
        const double dx = q.x - p.x, dy = q.y - p.y, d = std::sqrt(dx * dx + dy * dy);
        gMeasuredAngle = d > 0.0 ? static_cast<float>(std::fabs(std::asin(dy / d)) * 57.295776) : 0.0f;
        UpdateToolStatus(window);
        break;
      }
      case WM_LBUTTONDOWN:
        if (grab > 1) {
          SetCrossCursor();
          ShowCursor(TRUE);
          dragging = true;
        }
        break;
      case WM_LBUTTONUP:
        if (!dragging) break;  // a release without a press on the tip
        dragging = false;
        gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
        ShowCursor(TRUE);
        SetCursor(gViewCursor);
        break;
      default: PassToDefault(&s, m); break;
    }
  }
  ReleaseDC(window, s.dc);
  s.dc = nullptr;
  gSelectionFirst = 0;
  int angle = RecWord(gDesign, rec, REC_FILL_ANGLE);
  if (dragged) {
    const int a = AngleOfTip(q, ind.p1);
    if (a >= 0) angle = a;
  }
  if (RecUWord(gDesign, rec, REC_PATTERN) == 16 && angle != 90) {
    gAlertNumber = ALERT_CROSS_STITCH_HORIZONTAL;
    ShowAlert(window);
  } else {
    SetRecWord(gDesign, rec, REC_FILL_ANGLE, angle);
    if (number == NewObjectNumber() - 1) RestartOutlineNear(rec, ind.p1);
  }
  if (s.quit) PostQuitMessage(s.quitCode);
}
