// The panel's layout rule: every position is a whole multiple of u = client height / 100.
#include "shell/panel.h"

// The layer tabs share the room right of the left column in widths of at least 60 pixels, at
// most 110. Too little room for one such tab still gives tabs of 60 pixels.
static int LayerTabWidth(int right, int u) {
  int room = right - 44 * u - 80;
  int tabs = room / 60;
  if (tabs <= 0) return 60;
  int width = room / tabs;
  return width > 110 ? 110 : width;
}

PanelLayout ComputePanelLayout(int right, int bottom) {
  PanelLayout p;
  p.u = bottom / 100;
  if (p.u > 6) p.u = 6;
  int u = p.u;
  p.h = u / 2;
  p.d = 7 * u / 2;
  p.s = 42 * u / 4;
  p.t = 49 * u / 4;
  p.q = (21 * u + 2) / 8;
  p.v = 2 * u + 21 * u / 2;
  p.yA = 25 * u + p.h + 2;
  p.yM = p.yA + 9 * u;
  p.yS = p.yM + 8 * u + p.h;
  p.yL = p.yS + 21 * u + p.h;
  p.yI = p.yL + 21 * u + p.h;
  p.yB = bottom - 20 * u;
  p.xC = right - 25 * u - 2;
  p.xN = p.xC - 31 * u;
  p.xF = p.xN - 25 * u;
  p.xD = 46 * u + 2;
  p.tabWidth = LayerTabWidth(right, u);
  return p;
}
