// The ruler: measuring legs drawn inverted from one release to the next; the corner readout.
#include "tools/ruler.h"

#include <cmath>

#include "design/design_globals.h"
#include "lettering/lettering_globals.h"
#include "shell/shell_globals.h"
#include "tools/tool_loop.h"

// Measures on the view in client pixels: a modal loop draws a chain of legs, each starting where
// the previous one was released, and a separate function works out the length and angle of a
// three-point corner. During a drag the leg is an XOR line, so each move draws the old line again
// to remove it before drawing the new one. The previous cursor is put back at the end.
void RunRulerTool(HWND window) {
  ToolSession s;
  OpenToolSession(&s, window);
  HCURSOR kept = SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
  ShowCursor(TRUE);
  s.first = true;
  MSG m;
  for (bool running = NextToolMessage(&s, &m); running; running = NextToolMessage(&s, &m)) {
    const POINT p = MessagePoint(m);
    if (m.message == WM_RBUTTONDOWN) break;
    switch (m.message) {
      case WM_LBUTTONDOWN:
        s.held = true;
        if (s.first) s.anchor = p;
        s.cursor = p;
        DrawXorLine(&s, s.anchor, s.cursor);
        break;
      case WM_MOUSEMOVE:
        SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
        if (!s.held) break;
        DrawXorLine(&s, s.anchor, s.cursor);
        s.cursor = p;
        DrawXorLine(&s, s.anchor, s.cursor);
        ReadSegment(&s, s.anchor, s.cursor);
        break;
      case WM_LBUTTONUP:
        if (!s.held) break;
        s.held = false;
        DrawXorLine(&s, s.anchor, s.cursor);  // the leg ends where the button was released
        DrawXorLine(&s, s.anchor, p);
        s.anchor = p;
        s.first = false;
        break;
      default: PassToDefault(&s, m); break;
    }
  }
  ReleaseDC(window, s.dc);
  ShowCursor(FALSE);
  SetCursor(kept);
  if (s.quit) PostQuitMessage(s.quitCode);
}

void MeasureDistanceAndAngle(uint32_t a, uint32_t b, uint32_t c, HWND window) {
  const POINT pa = UnpackClientPoint(a), pb = UnpackClientPoint(b), pc = UnpackClientPoint(c);
  const float dx = static_cast<float>(pb.x - pc.x), dy = static_cast<float>(pb.y - pc.y);
  const float length = std::sqrt(dx * dx + dy * dy);
  const int multiplier = gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1;
  // 254 design units make one inch: 127 pixels at divisor 2 and multiplier 1 give 1.0. A
  // multiplier of 0 counts as 1 to avoid dividing by zero.
  gMeasuredLength = length * gView.zoomDivisor / multiplier / 254.0f;

  constexpr float kVertical = 2e30f;  // the slope of a segment without x difference
  const float m1 = dx != 0.0f ? dy / dx : kVertical;
  const float m2 = pc.x != pa.x ? static_cast<float>(pc.y - pa.y) / static_cast<float>(pc.x - pa.x) : kVertical;
  // Computed in double because two vertical segments multiply to 4e60, beyond the range of float.
  // A result of 0 means perpendicular segments and would otherwise be a divisor.
  const double denominator = 1.0 + static_cast<double>(m1) * m2;
  double angle = denominator == 0.0 ? 90.0 : std::atan((static_cast<double>(m1) - m2) / denominator) * 57.295776;
  // The arctangent covers only -90 to 90 degrees, so the side on which b lies settles the rest.
  // With a (0,0), c (10,0) and b (0,10) the slopes -1 and 0 give -45, the cross product of -100
  // lifts that to 135, and 45 is stored.
  const double cross = static_cast<double>(pa.x - pc.x) * dy - static_cast<double>(pa.y - pc.y) * dx;
  if (cross < 0.0) {
    if (angle < 0.0) angle += 180.0;
  } else {
    angle = angle >= 0.0 ? 180.0 - angle : -angle;
  }
  gMeasuredAngle = static_cast<float>(180.0 - angle);
  UpdateToolStatus(window);
}
