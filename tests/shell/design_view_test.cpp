// The design view of the started program: the two-message paint, a small two-layer design
// read back as pixels (the current layer shaded in its colours, the other grey), a satin
// against a plain drawing of its shaded thread, the grid,
// the stitch count, the XOR outline restoring the view, the magnifier, grid mover and scroll.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/thread_colours.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "resources/resource_ids.h"
#include "shell/design_view.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"
#include "tests/shell/program_fixture.h"

namespace {

uint32_t Pixel(ColorRef c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

class DesignViewTest : public ProgramTest {
 protected:
  // Two walks across the design area: layer 1 at y = 800 and layer 2 at y = 1200 design units
  // (pixel rows 200 and 300 at 100 %).
  void BuildTwoLayers() {
    SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
    AddObject(OBJ_WALK, {{1600, 1200}, {2800, 1200}});
    SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
    AddObject(OBJ_WALK, {{1600, 800}, {2800, 800}});
  }
  void Repaint() {
    gPaintState = 0;
    InvalidateRect(gMainWindow, nullptr, TRUE);
    Pump();
  }
  // Counts the pixels of row y between x0 and x1 that `accept` takes.
  template <typename F>
  static int Count(const Capture& c, int y, int x0, int x1, F accept) {
    int n = 0;
    for (int x = x0; x < x1; ++x) n += accept(c.At(x, y)) ? 1 : 0;
    return n;
  }
  static bool IsGrey(uint32_t p) { return ((p >> 16) & 0xFF) == ((p >> 8) & 0xFF) && (p & 0xFF) == ((p >> 8) & 0xFF); }
};

TEST_F(DesignViewTest, AFinishedPaintMakesTheNextPaintMessageOnlyAskForTheRealOne) {
  ASSERT_TRUE(Start(1008, 642));
  EXPECT_EQ(gPaintState, -1);
  gStitchView = 99;
  SendMessage(gMainWindow, WM_PAINT, 0, 0);  // right after a paint: invalidate only
  EXPECT_EQ(gPaintState, 0);
  EXPECT_EQ(gStitchView, 99);
  RECT update;
  EXPECT_TRUE(GetUpdateRect(gMainWindow, &update, FALSE));
  Pump();  // the real paint follows as the next message
  EXPECT_EQ(gStitchView, -1);
  EXPECT_EQ(gPaintState, -1);

  gPaintState = 1;  // suppressed: validate only
  gStitchView = 99;
  InvalidateRect(gMainWindow, nullptr, TRUE);
  Pump();
  EXPECT_EQ(gStitchView, 99);
  EXPECT_FALSE(GetUpdateRect(gMainWindow, &update, FALSE));
  gPaintState = 0;
  gSelectionFirst = -1;  // also suppressed inside the paint
  InvalidateRect(gMainWindow, nullptr, TRUE);
  Pump();
  EXPECT_EQ(gStitchView, 99);
}

TEST_F(DesignViewTest, TheCurrentLayerIsShadedInItsColoursAndTheOtherLayerIsGrey) {
  ASSERT_TRUE(Start(1008, 642));
  BuildTwoLayers();
  Repaint();
  ASSERT_EQ(gView.zoomDivisor, 4);
  Capture c = CaptureSurface(gMainWindow);
  ColorRef shades[2];
  ShadeThreadColour(0, shades);
  const uint32_t base = Pixel(gThreadColours[0]), dark = Pixel(shades[0]), light = Pixel(shades[1]);
  // Layer 1: every stitch runs dark, base, light, base, dark.
  EXPECT_GT(Count(c, 200, 405, 695, [&](uint32_t p) { return p == base; }), 60);
  EXPECT_GT(Count(c, 200, 405, 695, [&](uint32_t p) { return p == dark; }), 20);
  EXPECT_GT(Count(c, 200, 405, 695, [&](uint32_t p) { return p == light; }), 10);
  // Layer 2: only the grey thread and its shades.
  gThreadColours[0] = 0xDCDCDC;
  ShadeThreadColour(0, shades);
  EXPECT_GT(Count(c, 300, 405, 695, [&](uint32_t p) { return p == 0xDCDCDCu; }), 60);
  EXPECT_EQ(Count(c, 300, 405, 695, [&](uint32_t p) { return p == base || p == dark; }), 0);
  EXPECT_GT(Count(c, 300, 405, 695, [&](uint32_t p) { return p == Pixel(shades[0]); }), 10);
  SetDefaultPalette();

  // Layer 2 current: it continues the colour sequence with the palette's second colour.
  gCurrentLayer = 2;
  SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
  Repaint();
  c = CaptureSurface(gMainWindow);
  EXPECT_GT(Count(c, 300, 405, 695, [&](uint32_t p) { return p == Pixel(gThreadColours[1]); }), 60);
  EXPECT_GT(Count(c, 200, 405, 695, [&](uint32_t p) { return p == 0xDCDCDCu; }), 60);
  EXPECT_EQ(Count(c, 200, 405, 695, [&](uint32_t p) { return p == base; }), 0);
}

// Stitches along pixel row 300 from x 400 to 700, a colour change before each run after the
// first; the list ends with one entry that is not drawn.
void SetRuns(int runs) {
  int n = 0;
  gStitchList[n++] = {1600, 1200};
  for (int r = 0; r < runs; ++r) {
    if (r > 0) gStitchList[n++] = {MARK_COLOUR_CHANGE, 0};
    for (int k = 1; k <= 10; ++k) gStitchList[n++] = {static_cast<int16_t>(1600 + r * 400 + k * 40), 1200};
  }
  gStitchList[n++] = {2800, 1200};
  gStitchCount = gRecordCount = static_cast<uint32_t>(n);
}

// The palette entry whose base colour fills most of the run of stitches from x0 to x1.
int RunColour(const Capture& c, int x0, int x1) {
  for (int i = 0; i < THREAD_TABLE_SIZE; ++i) {
    uint32_t base = Pixel(gThreadColours[i]);
    int n = 0;
    for (int x = x0; x < x1; ++x) n += c.At(x, 300) == base;
    if (n > (x1 - x0) / 3) return i;
  }
  return -1;
}

TEST_F(DesignViewTest, ColourIndicesPastThePaletteWrapAndEveryEntryOfAGreyLayerIsGrey) {
  ASSERT_TRUE(Start(1008, 642));
  for (int i = 0; i < THREAD_TABLE_SIZE; ++i) gThreadColours[i] = RGB(10 + 5 * i, 200 - 4 * i, 40 + 3 * i);
  HDC hdc = GetDC(gMainWindow);
  SetRuns(2);
  EXPECT_EQ(DrawStitchesShaded(hdc, 1, 2 * THREAD_TABLE_SIZE + 3), 2 * THREAD_TABLE_SIZE + 5);
  Capture c = CaptureSurface(gMainWindow);
  EXPECT_EQ(RunColour(c, 405, 495), 3);  // index 73 draws with entry 3
  EXPECT_EQ(RunColour(c, 505, 595), 4);  // the colour change moves on one entry

  SetRuns(2);  // layer 2 is not current: grey, also in the entries past the thirtieth
  DrawStitchesShaded(hdc, 2, 31);
  c = CaptureSurface(gMainWindow);
  int grey = 0, coloured = 0;
  for (int x = 405; x < 595; ++x) {
    uint32_t p = c.At(x, 300);
    grey += IsGrey(p) && p != 0xFFFFFFu;
    for (int i = 0; i < THREAD_TABLE_SIZE; ++i) coloured += p == Pixel(gThreadColours[i]);
  }
  EXPECT_GT(grey, 150);
  EXPECT_EQ(coloured, 0);
  EXPECT_EQ(gThreadColours[31], static_cast<ColorRef>(RGB(10 + 5 * 31, 200 - 4 * 31, 40 + 3 * 31)));  // restored
  ReleaseDC(gMainWindow, hdc);
}

TEST_F(DesignViewTest, ColourSortLetsEveryLetterReuseTheSamePaletteEntries) {
  ASSERT_TRUE(Start(1008, 642));
  for (int i = 0; i < THREAD_TABLE_SIZE; ++i) gThreadColours[i] = RGB(10 + 5 * i, 200 - 4 * i, 40 + 3 * i);
  std::strcpy(gLetteringText, "AB");
  gColourChangeCount = 0;
  gAlphabetColourCount = 2;  // two colours per letter
  HDC hdc = GetDC(gMainWindow);
  struct Case {
    uint16_t sort;
    int colours[3];
  };
  const Case cases[] = {{0, {0, 1, 2}}, {1, {0, 1, 0}}};
  for (const Case& k : cases) {
    gColourSort = k.sort;
    gView.zoomDivisor = 4;
    SetRuns(3);
    DrawStitchesShaded(hdc, 1, 0);
    Capture c = CaptureSurface(gMainWindow);
    for (int r = 0; r < 3; ++r) EXPECT_EQ(RunColour(c, 405 + 100 * r, 495 + 100 * r), k.colours[r]) << k.sort << " " << r;
  }
  gColourSort = 0;
  ReleaseDC(gMainWindow, hdc);
}

// The plain drawing of the shaded thread on a capture, from the definition of the view: each
// stitch in five segments dark, base, light, base, dark, the first stitch one pixel wide and
// every later one two; a pixel of a segment is set when its centre lies inside the pen's
// stroke (two pixels: closer than one pixel to the segment between the pixel corners), a
// 1-pixel segment by its stepping rule with the end pixel left out.
struct PlainView {
  Capture c;
  void Line1(int x0, int y0, int x1, int y1, uint32_t colour) {
    int dx = x1 - x0, dy = y1 - y0, n = std::max(std::abs(dx), std::abs(dy));
    bool xMajor = std::abs(dx) >= std::abs(dy);
    int dMajor = xMajor ? std::abs(dx) : std::abs(dy), dMinor = xMajor ? std::abs(dy) : std::abs(dx);
    for (int i = 0; i < n; ++i) {
      int q = (2 * i * dMinor + dMajor) / (2 * dMajor);
      int x = xMajor ? x0 + (dx < 0 ? -i : i) : x0 + (dx < 0 ? -q : q);
      int y = xMajor ? y0 + (dy < 0 ? -q : q) : y0 + (dy < 0 ? -i : i);
      Set(x, y, colour);
    }
  }
  void Line2(int x0, int y0, int x1, int y1, uint32_t colour) {
    const int64_t ax = 2 * x0, ay = 2 * y0, bx = 2 * x1, by = 2 * y1;  // pixel corners, half-pixel units
    for (int y = std::min(y0, y1) - 2; y <= std::max(y0, y1) + 2; ++y)
      for (int x = std::min(x0, x1) - 2; x <= std::max(x0, x1) + 2; ++x) {
        const int64_t cx = 2 * x + 1, cy = 2 * y + 1, dx = bx - ax, dy = by - ay;
        const int64_t along = (cx - ax) * dx + (cy - ay) * dy, across = (cx - ax) * dy - (cy - ay) * dx;
        bool in = (along >= 0 && along <= dx * dx + dy * dy && across * across < 4 * (dx * dx + dy * dy)) ||
                  (cx - ax) * (cx - ax) + (cy - ay) * (cy - ay) < 4 || (cx - bx) * (cx - bx) + (cy - by) * (cy - by) < 4;
        if (in) Set(x, y, colour);
      }
  }
  void Set(int x, int y, uint32_t colour) {
    if (x >= 0 && y >= 0 && x < c.width && y < c.height) c.pixels[static_cast<size_t>(y) * c.width + x] = colour;
  }
};

TEST_F(DesignViewTest, ASatinAtFullSizeMatchesThePlainDrawingOfItsShadedThread) {
  ASSERT_TRUE(Start(1008, 642));
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_SATIN, {{1700, 900}, {1760, 1100}, {2100, 820}, {2150, 1060}, {2500, 950}, {2480, 1200}});
  RegenerateStitchList();
  ASSERT_GT(gRecordCount, 40u);
  gView.zoomDivisor = 4;
  gView.zoomMultiplier = 1;
  HDC hdc = GetDC(gMainWindow);
  RECT all{0, 0, 1008, 642};
  FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  PlainView plain{CaptureSurface(gMainWindow)};
  SeedRandom(77);
  DrawStitchesShaded(hdc, gCurrentLayer, 0);
  ReleaseDC(gMainWindow, hdc);
  Capture drawn = CaptureSurface(gMainWindow);

  SeedRandom(77);
  ColorRef shades[2];
  ShadeThreadColour(0, shades);
  const uint32_t base = Pixel(gThreadColours[0]), colours[5] = {Pixel(shades[0]), base, Pixel(shades[1]), base, Pixel(shades[0])};
  int px = gStitchList[0].x, py = gStitchList[0].y, width = 1, drawnStitches = 0;
  bool hidden = false;
  for (uint32_t i = 1; i + 2 <= gRecordCount; ++i) {
    const StitchPoint q = gStitchList[i];
    if (q.x == MARK_JUMP) hidden = true;
    if (q.x >= MARK_JUMP) continue;
    int r = NextRandom();
    if (r % 2 == 1) r = -r;
    float f = r / 32767.0f * 0.15f * 0.5f;
    const float ends[5] = {0.15f + f, 0.4f + f, 0.6f - f, 0.85f - f, 1.0f};
    int sx = px / 4, sy = py / 4;
    for (int k = 0; k < 5; ++k) {
      int ex = (k == 4 ? q.x : static_cast<int>(px + (q.x - px) * ends[k])) / 4;
      int ey = (k == 4 ? q.y : static_cast<int>(py + (q.y - py) * ends[k])) / 4;
      if (!hidden && width == 1) plain.Line1(sx, sy, ex, ey, colours[k]);
      if (!hidden && width == 2) plain.Line2(sx, sy, ex, ey, colours[k]);
      sx = ex, sy = ey;
    }
    drawnStitches += hidden ? 0 : 1;
    hidden = false;
    px = q.x, py = q.y, width = 2;
  }
  ASSERT_GT(drawnStitches, 40);
  for (int y = 0; y < drawn.height; ++y)
    for (int x = 0; x < drawn.width; ++x) ASSERT_EQ(drawn.At(x, y), plain.c.At(x, y)) << "pixel " << x << "," << y;
}

std::vector<CursorShape> gShapes;
CursorHook gShownBefore = nullptr;
void RecordShape(CursorShape shape) {
  gShapes.push_back(shape);
  if (gShownBefore) gShownBefore(shape);
}

TEST_F(DesignViewTest, TheWaitCursorShowsFromTheFirstLayerUntilTheLastIsDrawn) {
  ASSERT_TRUE(Start(1008, 642));
  BuildTwoLayers();
  gShapes.clear();
  gShownBefore = SetCursorHook(RecordShape);
  Repaint();
  SetCursorHook(gShownBefore);
  // The regenerations inside do not turn it back to the arrow before the paint is done.
  EXPECT_EQ(gShapes, (std::vector<CursorShape>{CURSOR_WAIT, CURSOR_ARROW}));
  EXPECT_EQ(CurrentBusyCursor(), CURSOR_ARROW);
}

TEST_F(DesignViewTest, StitchCountShowsTheCurrentLayerOrAllLayersAndScalingTheZoom) {
  ASSERT_TRUE(Start(1008, 642));
  BuildTwoLayers();
  Repaint();
  char text[32];
  GetWindowText(gStitchCountValue, text, sizeof text);
  uint32_t first = gLayerStitchCounts[1], second = gLayerStitchCounts[2];
  ASSERT_GT(first, 2u);
  EXPECT_EQ(std::stoul(text), first);
  EXPECT_EQ(std::string(text).back(), ' ');
  GetWindowText(gScalingValue, text, sizeof text);
  EXPECT_STREQ(text, "100%");

  gAllLayersView = 1;
  Repaint();
  GetWindowText(gStitchCountValue, text, sizeof text);
  uint32_t total = 0;
  for (int layer = 1; layer <= 15; ++layer) total += gLayerStitchCounts[layer];
  EXPECT_EQ(std::stoul(text), total);
  EXPECT_GE(total, first + second);
  gAllLayersView = 0;

  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_WALK, {{2800, 800}, {4500, 800}});  // past the right edge: 50 %
  Repaint();
  EXPECT_EQ(gView.zoomDivisor, 8);
  GetWindowText(gScalingValue, text, sizeof text);
  EXPECT_STREQ(text, " 50%");
}

TEST_F(DesignViewTest, TheGridCentresAnEmptyDesignAndDrawsItsDotsAndFrame) {
  ASSERT_TRUE(Start(1008, 642));
  DesignArea a = GetDesignArea();
  EXPECT_EQ(gView.gridCentreX, a.left + (a.right - a.left) / 2);
  EXPECT_EQ(gView.gridCentreY, a.top + (a.bottom - a.top) / 2);
  EXPECT_EQ(RecPointX(gDesign, 0, 0), gView.gridCentreX * 4);
  EXPECT_EQ(RecPointY(gDesign, 0, 0), gView.gridCentreY * 4);
  Capture c = CaptureSurface(gMainWindow);
  int dots = 0;
  for (int y = a.top; y < a.bottom; ++y) dots += c.At(gView.gridCentreX + 32, y) == 0x969696u;
  EXPECT_GT(dots, 100);  // a dotted line 32 pixels (0.5 in) right of the centre
  EXPECT_EQ(c.At(a.left + 100, gView.drawingArea.top + 26), 0x8C8C8Cu);  // the frame
}

TEST_F(DesignViewTest, DrawingTheSelectionOutlineTwiceRestoresTheView) {
  ASSERT_TRUE(Start(1008, 642));
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_SATIN, {{1600, 800}, {1600, 900}, {2000, 800}, {2000, 900}, {2400, 800}, {2400, 900}});
  AddObject(OBJ_WALK, {{1600, 1100}, {2400, 1300}});
  Repaint();
  Capture before = CaptureSurface(gMainWindow);
  gSelectionFirst = 2;
  gSelectionLast = 3;
  uint32_t first = FindObjectByNumber(2);
  DrawSelectionOutlineXor(first, gMainWindow);
  Capture once = CaptureSurface(gMainWindow);
  EXPECT_NE(once.pixels, before.pixels);
  EXPECT_NE(once.At(450, 200), before.At(450, 200));  // the satin's first rail
  EXPECT_NE(once.At(500, 212), before.At(500, 212));  // the rung between its second pair
  DrawSelectionOutlineXor(first, gMainWindow);
  EXPECT_EQ(CaptureSurface(gMainWindow).pixels, before.pixels);
}

TEST_F(DesignViewTest, TheMagnifierCentresTheClickedPointAndCanBeAbandoned) {
  ASSERT_TRUE(Start(1008, 642));
  InjectMouse(gMainWindow, WM_MOUSEMOVE, 490, 290);
  InjectClick(gMainWindow, 500, 300);
  RunMagnifier(gMainWindow, 2, 1);  // towards 200 %
  EXPECT_EQ(gView.scrollX, 500 * 4 / 2 - 1008 / 2);
  EXPECT_EQ(gView.scrollY, 300 * 4 / 2 - 642 / 2);
  EXPECT_EQ(gMagnifierDone, 1);
  bool zoomInCursor = false;
  for (int id : CursorRecords()) zoomInCursor |= id == IDC_ZOOM_IN_CURSOR;
  EXPECT_TRUE(zoomInCursor);

  gView.scrollX = gView.scrollY = 0;
  InjectKey(VK_ESCAPE);
  RunMagnifier(gMainWindow, 8, 1);
  EXPECT_EQ(gMagnifierDone, 0);  // the zoom command leaves the zoom as it is
  EXPECT_EQ(gView.scrollX, 0);
  InjectRightClick(gMainWindow, 500, 300);
  RunMagnifier(gMainWindow, 8, 1);
  EXPECT_EQ(gMagnifierDone, 0);

  PostQuitMessage(3);  // a quit message ends the magnifier and still ends the program
  RunMagnifier(gMainWindow, 2, 1);
  EXPECT_EQ(gMagnifierDone, 0);
  MSG msg;
  EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
  EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(DesignViewTest, TheGridMoverFollowsTheArrowKeysUntilTheRightButton) {
  ASSERT_TRUE(Start(1008, 642));
  int x = gView.gridCentreX, y = gView.gridCentreY;
  InjectKey(VK_RIGHT);
  InjectKey(VK_RIGHT);
  InjectKey(VK_UP);
  InjectRightClick(gMainWindow, 500, 300);
  MoveGridCentre(gMainWindow);
  EXPECT_EQ(gView.gridCentreX, x + 8);
  EXPECT_EQ(gView.gridCentreY, y - 4);
  EXPECT_EQ(gModeChoice, 0);
}

TEST_F(DesignViewTest, ScrollingMovesTheViewByLinesPagesAndToTheThumbNeverBelowZero) {
  ASSERT_TRUE(Start(1008, 642));
  SetScrollRange(gMainWindow, SB_HORZ, 0, 1000, FALSE);
  SetScrollRange(gMainWindow, SB_VERT, 0, 1000, FALSE);
  HandleViewScroll(gMainWindow, SB_LINEDOWN, 0, SB_VERT);
  EXPECT_EQ(gView.scrollY, 18);
  HandleViewScroll(gMainWindow, SB_PAGEDOWN, 0, SB_VERT);
  EXPECT_EQ(gView.scrollY, 90);
  HandleViewScroll(gMainWindow, SB_PAGEUP, 0, SB_VERT);
  HandleViewScroll(gMainWindow, SB_PAGEUP, 0, SB_VERT);
  EXPECT_EQ(gView.scrollY, 0);
  HandleViewScroll(gMainWindow, MAKEWPARAM(SB_THUMBTRACK, 40), 0, SB_HORZ);
  EXPECT_EQ(gView.scrollX, 40);
  EXPECT_EQ(GetScrollPos(gMainWindow, SB_HORZ), 40);
}

}  // namespace
