// Geometry of the design view: design area, coordinate conversions, zoom levels, grid
// spacing and the dark and light shades of a thread colour.
#include "shell/view_geometry.h"

#include <algorithm>

#include "lettering/lettering_globals.h"

// Maps design points to client pixels and back from the zoom, scroll and drawing area in gView,
// and derives thread shades. PanelUnit sizes the margins of GetDesignArea, whose centre feeds
// CentringOffset, which all four conversions apply. Nothing is cached, so a change to gView shows
// in the next call.
int PanelUnit() {
  int u = (gView.drawingArea.bottom - gView.drawingArea.top) / 100;
  // Integer division gives 5 for a height of 599 and 0 below 100, where the panel margins vanish.
  return u > 6 ? 6 : u;
}

DesignArea GetDesignArea() {
  const ViewRect& r = gView.drawingArea;
  int u = PanelUnit();
  DesignArea a;
  // ChooseZoomToFit repeats the margins of 44 and 21 units in its own test, so they must change
  // together.
  a.left = r.left + 44 * u;
  a.top = r.top + 25;
  a.right = r.right;
  a.bottom = r.bottom - 21 * u;
  a.centreX = a.left + (r.right - r.left - 44 * u) / 2;
  a.centreY = a.top + (a.bottom - r.top - 25) / 2;
  return a;
}

// Zero counts as 4 here and as 1 for the multiplier, so neither conversion divides by zero.
static int ZoomDivisor() { return gView.zoomDivisor != 0 ? gView.zoomDivisor : 4; }
static int ZoomMultiplier() { return gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1; }

// The centring offset of the 50 % paint belongs to both directions, so that a click lands where
// the paint shows its point.
int DesignToClientX(int x) {
  int ox, oy;
  CentringOffset(&ox, &oy);
  // Dividing first drops the remainder: at divisor 4, 103 becomes pixel 25, which converts back to
  // 100.
  return x / ZoomDivisor() * ZoomMultiplier() - gView.scrollX + ox;
}
int DesignToClientY(int y) {
  int ox, oy;
  CentringOffset(&ox, &oy);
  return y / ZoomDivisor() * ZoomMultiplier() - gView.scrollY + oy;
}
int ClientToDesignX(int x) {
  int ox, oy;
  CentringOffset(&ox, &oy);
  return (x - ox + gView.scrollX) * ZoomDivisor() / ZoomMultiplier();
}
int ClientToDesignY(int y) {
  int ox, oy;
  CentringOffset(&ox, &oy);
  return (y - oy + gView.scrollY) * ZoomDivisor() / ZoomMultiplier();
}

void CentringOffset(int* ox, int* oy) {
  *ox = *oy = 0;
  if (gView.zoomDivisor != 8) return;
  // Halving the scale halves a centred point's distance from the origin, and half the centre
  // restores it: unscrolled, 1600 / 4 = 400 and 1600 / 8 + 200 = 400.
  DesignArea a = GetDesignArea();
  *ox = a.centreX / 2;
  *oy = a.centreY / 2;
}

int ZoomLevel(int divisor, int multiplier) {
  switch (divisor) {
    case 32: return 1;
    case 16: return 2;
    case 8: return 3;
    case 4: return 4;
    case 2: return 5;
    case 1: return multiplier == 1 ? 6 : multiplier == 2 ? 7 : multiplier == 4 ? 8 : 0;
    default: return 0;
  }
}

int GridSpacing() {
  if (gView.gridSize <= 0) return 0;
  // Size 500 gives 32 pixels at divisor 4 and 16 at 8; a result below one pixel truncates to 0,
  // the same as no grid.
  return static_cast<int>((gView.gridSize / 1000.0 * 64) / (ZoomDivisor() * 0.25));
}

int PaletteIndex(int colourIndex) {
  if (colourIndex < 0) return 0;
  return colourIndex % THREAD_TABLE_SIZE;
}

// One component of an HSL colour: t is the hue shifted by a third for red and blue.
static float HueComponent(float p, float q, float t) {
  if (t < 0.0f) t += 1.0f;
  if (t > 1.0f) t -= 1.0f;
  if (6.0f * t < 1.0f) return p + (q - p) * 6.0f * t;
  if (2.0f * t < 1.0f) return q;
  if (3.0f * t < 2.0f) return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
  return p;
}

static ColorRef ColourFromHsl(float hue, float saturation, float lightness) {
  float r = lightness, g = lightness, b = lightness;
  if (saturation != 0.0f) {
    // q and p are the largest and smallest components and average to the lightness.
    float q = lightness < 0.5f ? lightness * (1.0f + saturation) : lightness + saturation - lightness * saturation;
    float p = 2.0f * lightness - q;
    float h = hue / 360.0f;
    r = HueComponent(p, q, h + 1.0f / 3.0f);
    g = HueComponent(p, q, h);
    b = HueComponent(p, q, h - 1.0f / 3.0f);
  }
  auto byte = [](float v) { return static_cast<ColorRef>(static_cast<int>(v * 255.0f) & 0xFF); };
  return byte(r) | (byte(g) << 8) | (byte(b) << 16);
}

void ShadeThreadColour(int index, ColorRef out[2]) {
  ColorRef c = gThreadColours[PaletteIndex(index)];
  float r = (c & 0xFF) / 255.0f, g = ((c >> 8) & 0xFF) / 255.0f, b = ((c >> 16) & 0xFF) / 255.0f;
  float max = std::max({r, g, b}), min = std::min({r, g, b});
  float lightness = (max + min) / 2.0f;
  float hue = 0.0f, saturation = 0.0f;
  if (max != min) {
    float delta = max - min;
    saturation = lightness < 0.5f ? delta / (max + min) : delta / (2.0f - max - min);
    // On a tie the later test overwrites the earlier with the same hue: equal red and blue give
    // -60, wrapped to 300, or 300 directly.
    if (r == max) hue = (g - b) / delta;
    if (g == max) hue = (b - r) / delta + 2.0f;
    if (b == max) hue = (r - g) / delta + 4.0f;
    hue *= 60.0f;
    if (hue < 0.0f) hue += 360.0f;
  }
  float dark = lightness - 0.11f, light = lightness + 0.11f;
  // At lightness 0.9 the fixed step would clamp the light shade to white; half the remaining
  // headroom gives 0.85 and 0.95.
  if (lightness > 0.85f && gLetterSize == 400) {
    float e = (1.0f - lightness) * 0.5f;
    dark = lightness - e;
    light = lightness + e;
  }
  // Without these limits the byte mask would wrap: 1.05 becomes 267, then 11.
  if (dark < 0.0f) dark = 0.0f;
  if (light > 1.0f) light = 1.0f;
  out[0] = ColourFromHsl(hue, saturation, dark);
  out[1] = ColourFromHsl(hue, saturation, light);
}
