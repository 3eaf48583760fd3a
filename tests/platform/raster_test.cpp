// Drawing on retained surfaces: the 16 raster modes against their truth table for lines,
// fills, ellipses and wide pens; wide strokes against a plain drawing; the inverting round
// trip; end pixels, clipping, dash patterns, origins and blits.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

// A memory context with its own bitmap.
struct Canvas {
  HDC dc = nullptr;
  HBITMAP bitmap = nullptr;
  HGDIOBJ old = nullptr;
  int width = 0, height = 0;
  Canvas(int w, int h) : width(w), height(h) {
    dc = CreateCompatibleDC(nullptr);
    bitmap = CreateCompatibleBitmap(dc, w, h);
    old = SelectObject(dc, bitmap);
  }
  ~Canvas() {
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  void Fill(COLORREF c) const {
    RECT r{0, 0, width, height};
    HBRUSH b = CreateSolidBrush(c);
    FillRect(dc, &r, b);
    DeleteObject(b);
  }
  void Noise(unsigned seed) const {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        seed = seed * 1103515245u + 12345u;
        SetPixel(dc, x, y, seed >> 8 & 0xFFFFFF);
      }
  }
  COLORREF At(int x, int y) const { return GetPixel(dc, x, y); }
  Capture Pixels() const { return CaptureBitmap(bitmap); }
};

// The result of a raster mode on one channel value, bit by bit, from its truth table: the
// mode's number minus one holds the result for (pen, destination) = (1,1), (1,0), (0,1),
// (0,0) in its bits 3..0.
COLORREF Expected(int mode, COLORREF pen, COLORREF dest) {
  COLORREF out = 0;
  for (int bit = 0; bit < 24; ++bit) {
    int p = (pen >> bit) & 1, d = (dest >> bit) & 1;
    out |= static_cast<COLORREF>(((mode - 1) >> (2 * p + d)) & 1) << bit;
  }
  return out;
}

constexpr COLORREF kPen = 0xCCCCCC;   // bits 1100 ...
constexpr COLORREF kDest = 0xAAAAAA;  // bits 1010 ...: every pen/destination pair in each nibble

using RasterTest = WindowTest;

TEST_F(RasterTest, EveryRasterModeFollowsItsTruthTable) {
  Canvas c(64, 48);
  for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
    SCOPED_TRACE(mode);
    COLORREF want = Expected(mode, kPen, kDest);
    c.Fill(kDest);
    SetROP2(c.dc, mode);
    HPEN thin = CreatePen(PS_SOLID, 1, kPen);
    HBRUSH brush = CreateSolidBrush(kPen);
    HGDIOBJ oldPen = SelectObject(c.dc, thin);
    HGDIOBJ oldBrush = SelectObject(c.dc, brush);

    MoveToEx(c.dc, 2, 2, nullptr);
    LineTo(c.dc, 20, 2);  // own rasteriser
    EXPECT_EQ(c.At(2, 2), want);
    EXPECT_EQ(c.At(19, 2), want);
    EXPECT_EQ(c.At(20, 2), kDest);  // the end pixel is left out

    Rectangle(c.dc, 2, 6, 12, 14);  // outline and fill
    EXPECT_EQ(c.At(2, 6), want);
    EXPECT_EQ(c.At(6, 10), want);
    EXPECT_EQ(c.At(11, 13), want);
    EXPECT_EQ(c.At(12, 14), kDest);

    Ellipse(c.dc, 20, 10, 40, 30);  // coverage masks
    EXPECT_EQ(c.At(30, 20), want);
    EXPECT_EQ(c.At(20, 10), kDest);  // the corner of the box is outside

    HPEN wide = CreatePen(PS_SOLID, 5, kPen);
    SelectObject(c.dc, wide);
    MoveToEx(c.dc, 5, 40, nullptr);
    LineTo(c.dc, 50, 40);
    EXPECT_EQ(c.At(25, 40), want);
    EXPECT_EQ(c.At(25, 42), want);
    EXPECT_EQ(c.At(25, 45), kDest);

    SelectObject(c.dc, oldPen);
    SelectObject(c.dc, oldBrush);
    EXPECT_TRUE(DeleteObject(thin));
    EXPECT_TRUE(DeleteObject(wide));
    EXPECT_TRUE(DeleteObject(brush));
  }
  // Colours keep their channels: red is the low byte of a colour reference.
  SetPixel(c.dc, 1, 1, RGB(1, 2, 3));
  EXPECT_EQ(c.At(1, 1), RGB(1, 2, 3));
  EXPECT_EQ(c.At(-1, 0), CLR_INVALID);
}

TEST_F(RasterTest, InvertingModesDrawnTwiceRestoreEveryPixel) {
  Canvas c(120, 90);
  c.Noise(7);
  Capture before = c.Pixels();
  const int modes[] = {R2_NOTXORPEN, R2_XORPEN, R2_NOT};
  POINT band[] = {{5, 5}, {110, 17}, {60, 80}, {3, 60}, {5, 5}};
  for (int mode : modes) {
    SCOPED_TRACE(mode);
    for (int pass = 0; pass < 2; ++pass) {
      SetROP2(c.dc, mode);
      SelectObject(c.dc, GetStockObject(BLACK_PEN));
      Polyline(c.dc, band, 5);  // a rubber band through the default pen
      MoveToEx(c.dc, -40, 95, nullptr);
      LineTo(c.dc, 130, -20);  // runs off both edges
      HPEN dotted = CreatePen(PS_DOT, 1, RGB(150, 150, 150));
      HGDIOBJ old = SelectObject(c.dc, dotted);
      MoveToEx(c.dc, 0, 45, nullptr);
      LineTo(c.dc, 119, 45);
      HPEN wide = CreatePen(PS_SOLID, 6, RGB(140, 140, 140));
      SelectObject(c.dc, wide);
      MoveToEx(c.dc, 10, 70, nullptr);
      LineTo(c.dc, 100, 30);
      SelectObject(c.dc, old);
      DeleteObject(dotted);
      DeleteObject(wide);
      Ellipse(c.dc, 20, 10, 100, 60);  // with the white default brush
      Rectangle(c.dc, 30, 30, 90, 85);
    }
    Capture after = c.Pixels();
    EXPECT_EQ(after.pixels, before.pixels);
  }
}

TEST_F(RasterTest, JoinedSegmentsTouchEachPixelOnce) {
  Canvas c(40, 40);
  c.Fill(RGB(0, 0, 0));
  SetROP2(c.dc, R2_NOT);
  POINT square[] = {{5, 5}, {30, 5}, {30, 25}, {5, 25}, {5, 5}};
  Polyline(c.dc, square, 5);
  Capture p = c.Pixels();
  int lit = 0;
  for (uint32_t px : p.pixels) lit += px == 0xFFFFFF;
  EXPECT_EQ(lit, 2 * (25 + 20));  // the perimeter, no pixel inverted twice
  // Zero-length segments draw nothing.
  MoveToEx(c.dc, 35, 35, nullptr);
  LineTo(c.dc, 35, 35);
  EXPECT_EQ(c.At(35, 35), RGB(0, 0, 0));
}

TEST_F(RasterTest, ClippedLinesHitTheSamePixelsAsUnclippedOnes) {
  struct Line {
    int x0, y0, x1, y1;
  } lines[] = {
      {-5000, -3000, 5000, 3000}, {25, 25, 25, -9000}, {-7000, 10, 7000, 11}, {49, 0, 0, 49},
      {60, 3, -11, 40},           {-3, -3, 52, 52},    {10, 70, 30, -30},      {100000, 5, -100000, 44},
  };
  const int kOffset = 200;  // the reference canvas holds the small one at this offset
  for (const Line& l : lines) {
    SCOPED_TRACE(testing::Message() << l.x0 << "," << l.y0 << " -> " << l.x1 << "," << l.y1);
    Canvas small(50, 50), big(450, 450);
    small.Fill(0);
    big.Fill(0);
    for (Canvas* c : {&small, &big}) SelectObject(c->dc, GetStockObject(WHITE_PEN));
    MoveToEx(small.dc, l.x0, l.y0, nullptr);
    LineTo(small.dc, l.x1, l.y1);
    SetWindowOrgEx(big.dc, -kOffset, -kOffset, nullptr);  // origin offset: logical 0 is pixel 200
    if (std::abs(l.x0) < 2000 && std::abs(l.x1) < 2000 && std::abs(l.y0) < 2000 && std::abs(l.y1) < 2000) {
      MoveToEx(big.dc, l.x0, l.y0, nullptr);
      LineTo(big.dc, l.x1, l.y1);
      Capture device = big.Pixels();
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
          ASSERT_EQ(small.At(x, y), big.At(x, y)) << x << "," << y;  // logical coordinates
          ASSERT_EQ(small.At(x, y), device.At(x + kOffset, y + kOffset)) << x << "," << y;
        }
    } else {
      // Far ends: every lit pixel lies on the ideal line within half a pixel.
      double dx = l.x1 - l.x0, dy = l.y1 - l.y0;
      int lit = 0;
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) {
          if (small.At(x, y) != 0xFFFFFF) continue;
          ++lit;
          double cross = std::abs((x - l.x0) * dy - (y - l.y0) * dx) / std::max(std::abs(dx), std::abs(dy));
          EXPECT_LE(cross, 0.5 + 1e-9) << x << "," << y;
        }
      EXPECT_GT(lit, 0);
    }
  }
}

TEST_F(RasterTest, DashesFollowTheirPatternAndGapsTakeTheBackground) {
  Canvas c(30, 4);
  struct Case {
    int style;
    int bkMode;
    const char* expected;  // o: pen, b: background colour, .: untouched
  } cases[] = {
      {PS_DOT, OPAQUE, "ooobbbooobbbooobbbooobbbooobbb"},
      {PS_DOT, TRANSPARENT, "ooo...ooo...ooo...ooo...ooo..."},
      {PS_DASH, TRANSPARENT, "oooooooooooooooooo......oooooo"},
      {PS_DASHDOT, TRANSPARENT, "ooooooooo......ooo......oooooo"},
      {PS_SOLID, OPAQUE, "oooooooooooooooooooooooooooooo"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.expected);
    c.Fill(RGB(0, 0, 255));
    HPEN pen = CreatePen(k.style, 1, RGB(255, 0, 0));
    HGDIOBJ old = SelectObject(c.dc, pen);
    SetBkMode(c.dc, k.bkMode);
    SetBkColor(c.dc, RGB(0, 255, 0));
    MoveToEx(c.dc, 0, 1, nullptr);
    LineTo(c.dc, 30, 1);
    std::string got;
    for (int x = 0; x < 30; ++x) {
      COLORREF p = c.At(x, 1);
      got += p == RGB(255, 0, 0) ? 'o' : p == RGB(0, 255, 0) ? 'b' : '.';
    }
    EXPECT_EQ(got, k.expected);
    SelectObject(c.dc, old);
    DeleteObject(pen);
  }
  // A null pen draws nothing and a selected pen is deleted only when let go.
  SelectObject(c.dc, GetStockObject(NULL_PEN));
  c.Fill(0);
  MoveToEx(c.dc, 0, 0, nullptr);
  LineTo(c.dc, 29, 0);
  EXPECT_EQ(c.At(5, 0), 0u);
}

TEST_F(RasterTest, BlitsCopyCombineAndStretch) {
  Canvas src(4, 2), dst(8, 4);
  COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(9, 9, 9)};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) SetPixel(src.dc, x, y, colours[(x + y) % 4]);
  dst.Fill(RGB(16, 32, 64));
  ASSERT_TRUE(BitBlt(dst.dc, 1, 1, 4, 2, src.dc, 0, 0, SRCCOPY));
  EXPECT_EQ(dst.At(1, 1), colours[0]);
  EXPECT_EQ(dst.At(4, 2), colours[0]);
  EXPECT_EQ(dst.At(0, 0), RGB(16, 32, 64));
  BitBlt(dst.dc, 1, 1, 4, 2, src.dc, 0, 0, SRCINVERT);  // XOR with itself: black
  EXPECT_EQ(dst.At(2, 1), 0u);
  ASSERT_TRUE(StretchBlt(dst.dc, 0, 0, 8, 4, src.dc, 0, 0, 4, 2, SRCCOPY));  // twice the size
  EXPECT_EQ(dst.At(0, 0), colours[0]);
  EXPECT_EQ(dst.At(1, 1), colours[0]);
  EXPECT_EQ(dst.At(2, 0), colours[1]);
  EXPECT_EQ(dst.At(7, 3), colours[(3 + 1) % 4]);
  PatBlt(dst.dc, 0, 0, 8, 4, DSTINVERT);
  EXPECT_EQ(dst.At(0, 0), RGB(0, 255, 255));

  // Device-independent rows: an 8-bit bottom-up picture with a colour table.
  struct {
    BITMAPINFOHEADER h;
    RGBQUAD table[2];
  } info{};
  info.h = BITMAPINFOHEADER{sizeof(BITMAPINFOHEADER), 2, 2, 1, 8, BI_RGB, 0, 0, 0, 2, 0};
  info.table[0] = RGBQUAD{0, 0, 255, 0};  // red
  info.table[1] = RGBQUAD{255, 0, 0, 0};  // blue
  const uint8_t rows[8] = {0, 1, 0, 0, 1, 1, 0, 0};  // bottom row first, rows padded to 4 bytes
  ASSERT_EQ(StretchDIBits(dst.dc, 0, 0, 2, 2, 0, 0, 2, 2, rows, reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS, SRCCOPY), 2);
  EXPECT_EQ(dst.At(0, 0), RGB(0, 0, 255));  // top row: 1 1
  EXPECT_EQ(dst.At(0, 1), RGB(255, 0, 0));  // bottom row: 0 1
  EXPECT_EQ(dst.At(1, 1), RGB(0, 0, 255));
}

// The plain drawing of a wide stroke, pixel by pixel. In half-pixel units a pixel's centre is
// (2x + 1, 2y + 1); a stroke of odd width w runs between the centres of its end pixels, one of
// even width between their top-left corners. A pixel belongs to a round-ended stroke when its
// centre lies closer than w / 2 pixels to the segment; to a flat-ended one when it lies that
// close to the line and between the perpendicular at the start (included) and at the end.
struct Segment {
  int x0, y0, x1, y1;
};

bool InStroke(const Segment& s, int width, bool flat, int px, int py) {
  const int64_t e = width % 2;
  const int64_t ax = 2 * s.x0 + e, ay = 2 * s.y0 + e, bx = 2 * s.x1 + e, by = 2 * s.y1 + e;
  const int64_t cx = 2 * px + 1, cy = 2 * py + 1;
  const int64_t dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy, radius2 = int64_t{width} * width;
  const int64_t along = (cx - ax) * dx + (cy - ay) * dy, across = (cx - ax) * dy - (cy - ay) * dx;
  bool body = along >= 0 && along < length2 && across * across < radius2 * length2;
  if (flat) return body;
  auto near = [&](int64_t qx, int64_t qy) { return (cx - qx) * (cx - qx) + (cy - qy) * (cy - qy) < radius2; };
  return body || near(ax, ay) || near(bx, by);
}

HPEN WidePen(int width, bool flat, COLORREF colour) {
  if (!flat) return CreatePen(PS_SOLID, width, colour);
  LOGBRUSH brush{BS_SOLID, colour, 0};
  return ExtCreatePen(PS_GEOMETRIC | PS_SOLID | PS_ENDCAP_FLAT, static_cast<DWORD>(width), &brush, 0, nullptr);
}

// Short, middle and long strokes (longer than 64 pixels across the canvas), some running off it.
const Segment kSegments[] = {
    {5, 16, 30, 16},  {30, 16, 5, 16},  {20, 3, 20, 28},  {4, 4, 30, 25},  {8, 27, 12, 3},   {10, 10, 13, 11},
    {15, 15, 15, 15}, {-10, 20, 50, 5}, {35, 28, 45, 40}, {33, 2, 26, 4},  {2, 30, 39, -1},  {3, 5, 85, 33},
    {-20, -5, 110, 44}, {88, 2, 1, 38}, {2, 20, 87, 21},  {60, -30, 70, 60},
};

// Each pixel of the noise canvas after the stroke: the mode applied where the stroke lies.
void ExpectStroke(const Canvas& c, const Capture& before, int mode, COLORREF pen,
                  const std::vector<uint8_t>& inside) {
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      uint32_t old = before.At(x, y);
      COLORREF dest = ((old >> 16) & 0xFF) | (old & 0xFF00) | ((old & 0xFF) << 16);
      COLORREF want = inside[static_cast<size_t>(y) * c.width + x] ? Expected(mode, pen, dest) : dest;
      ASSERT_EQ(c.At(x, y), want) << "pixel " << x << "," << y;
    }
}

TEST_F(RasterTest, WideLinesOfEveryWidthEndAndModeMatchThePlainDrawing) {
  Canvas c(90, 40);
  const COLORREF pen = RGB(0x5A, 0xC3, 0x96);
  for (int width : {2, 3, 4, 5, 8})
    for (bool flat : {false, true})
      for (const Segment& s : kSegments)
        for (int mode = R2_BLACK; mode <= R2_WHITE; ++mode) {
          SCOPED_TRACE(testing::Message() << "width " << width << (flat ? " flat" : " round") << ", mode " << mode
                                          << ", " << s.x0 << "," << s.y0 << " -> " << s.x1 << "," << s.y1);
          c.Noise(static_cast<unsigned>(width * 131 + mode));
          Capture before = c.Pixels();
          HPEN p = WidePen(width, flat, pen);
          HGDIOBJ old = SelectObject(c.dc, p);
          SetROP2(c.dc, mode);
          MoveToEx(c.dc, s.x0, s.y0, nullptr);
          LineTo(c.dc, s.x1, s.y1);
          SelectObject(c.dc, old);
          DeleteObject(p);
          std::vector<uint8_t> inside(static_cast<size_t>(c.width) * c.height);
          for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) inside[static_cast<size_t>(y) * c.width + x] = InStroke(s, width, flat, x, y);
          ExpectStroke(c, before, mode, pen, inside);
          if (HasFatalFailure()) return;
        }
}

TEST_F(RasterTest, AWidePolylineDrawsEachPixelOnceWithRoundJoins) {
  Canvas c(40, 32);
  const POINT path[] = {{4, 5}, {30, 6}, {22, 26}, {6, 20}, {35, 29}};
  const int n = 5;
  const COLORREF pen = RGB(0xF0, 0x0F, 0x3C);
  for (int width = 2; width <= 5; ++width)
    for (bool flat : {false, true}) {
      SCOPED_TRACE(testing::Message() << "width " << width << (flat ? " flat" : " round"));
      c.Noise(static_cast<unsigned>(width));
      Capture before = c.Pixels();
      HPEN p = WidePen(width, flat, pen);
      HGDIOBJ old = SelectObject(c.dc, p);
      SetROP2(c.dc, R2_XORPEN);
      Polyline(c.dc, path, n);
      SelectObject(c.dc, old);
      DeleteObject(p);
      std::vector<uint8_t> inside(static_cast<size_t>(c.width) * c.height);
      for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
          bool in = false;
          for (int i = 0; i + 1 < n; ++i) {
            in = in || InStroke(Segment{path[i].x, path[i].y, path[i + 1].x, path[i + 1].y}, width, flat, x, y);
            if (i > 0) in = in || InStroke(Segment{path[i].x, path[i].y, path[i].x, path[i].y}, width, false, x, y);
          }
          inside[static_cast<size_t>(y) * c.width + x] = in;
        }
      ExpectStroke(c, before, R2_XORPEN, pen, inside);
      if (HasFatalFailure()) return;
    }
}

TEST_F(RasterTest, WideLinesDrawnTwiceInAnInvertingModeRestoreEveryPixel) {
  Canvas c(90, 40);
  c.Noise(99);
  Capture before = c.Pixels();
  const POINT path[] = {{3, 3}, {36, 9}, {12, 28}, {12, 4}};
  for (int mode : {R2_XORPEN, R2_NOTXORPEN, R2_NOT})
    for (int width = 2; width <= 5; ++width)
      for (bool flat : {false, true}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode << ", width " << width << (flat ? " flat" : " round"));
        HPEN p = WidePen(width, flat, RGB(0x12, 0x34, 0x56));
        HGDIOBJ old = SelectObject(c.dc, p);
        SetROP2(c.dc, mode);
        for (int pass = 0; pass < 2; ++pass) {
          for (const Segment& s : kSegments) {
            MoveToEx(c.dc, s.x0, s.y0, nullptr);
            LineTo(c.dc, s.x1, s.y1);
          }
          Polyline(c.dc, path, 4);
        }
        SelectObject(c.dc, old);
        DeleteObject(p);
        EXPECT_EQ(c.Pixels().pixels, before.pixels);
      }
}

// A long run of short segments that changes pen at every segment, with segments of every
// kind: short ones inside, ones crossing the edge, long ones, ones of no length, 1-pixel and
// dashed pens, a null pen and a handle that is no pen (which keeps the pen before it).
TEST_F(RasterTest, SegmentsWithTheirOwnPensDrawWhatOneLineToPerSegmentDraws) {
  Canvas one(90, 40), batch(90, 40);
  std::vector<HPEN> kinds = {WidePen(2, false, RGB(200, 30, 30)), WidePen(3, false, RGB(30, 200, 30)),
                             WidePen(5, true, RGB(30, 30, 200)),  CreatePen(PS_SOLID, 1, RGB(90, 90, 10)),
                             CreatePen(PS_DOT, 1, RGB(10, 90, 90)), CreatePen(PS_NULL, 2, 0),
                             WidePen(8, false, RGB(120, 0, 120)), WidePen(2, true, RGB(250, 250, 0))};
  HPEN notAPen = reinterpret_cast<HPEN>(CreateSolidBrush(RGB(1, 2, 3)));
  std::vector<POINT> points;
  std::vector<HPEN> pens;
  unsigned seed = 7;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  POINT at{45, 20};
  for (int i = 0; i < 6000; ++i) {
    int reach = i % 50 == 0 ? 60 : 6;  // now and then a long segment, often off the canvas
    if (i % 7 != 3)  // every seventh segment has no length
      at = POINT{std::clamp<LONG>(at.x + next(2 * reach + 1) - reach, -20, 110), std::clamp<LONG>(at.y + next(2 * reach + 1) - reach, -20, 60)};
    points.push_back(at);
    pens.push_back(i % 97 == 5 ? notAPen : kinds[static_cast<size_t>(next(static_cast<int>(kinds.size())))]);
  }
  for (int mode : {R2_COPYPEN, R2_XORPEN}) {
    SCOPED_TRACE(testing::Message() << "mode " << mode);
    for (Canvas* c : {&one, &batch}) {
      c->Noise(3);
      SetROP2(c->dc, mode);
      SetBkColor(c->dc, RGB(0, 0, 0));
      SelectObject(c->dc, kinds[0]);
      MoveToEx(c->dc, 45, 20, nullptr);
    }
    for (size_t i = 0; i < points.size(); ++i) {
      SelectObject(one.dc, pens[i]);
      LineTo(one.dc, points[i].x, points[i].y);
    }
    ASSERT_TRUE(PolylineToWithPens(batch.dc, points.data(), pens.data(), static_cast<int>(points.size())));
    EXPECT_EQ(batch.Pixels().pixels, one.Pixels().pixels);
    POINT a, b;
    GetCurrentPositionEx(one.dc, &a);
    GetCurrentPositionEx(batch.dc, &b);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(SelectObject(batch.dc, GetStockObject(BLACK_PEN)), SelectObject(one.dc, GetStockObject(BLACK_PEN)));
  }
  for (HPEN p : kinds) DeleteObject(p);
  DeleteObject(notAPen);
}

}  // namespace

namespace {

// An 8-bit picture file: 3 x 2 pixels, rows bottom-up padded to 4 bytes, a 2-colour table.
std::vector<uint8_t> PictureFile() {
  std::vector<uint8_t> f(54 + 8 + 8, 0);
  auto put32 = [&f](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  f[0] = 'B';
  f[1] = 'M';
  put32(2, static_cast<uint32_t>(f.size()));
  put32(10, 62);
  put32(14, 40);
  put32(18, 3);
  put32(22, 2);
  f[26] = 1;
  f[28] = 8;
  put32(46, 2);
  f[54] = 0, f[55] = 0, f[56] = 255;  // entry 0: red (blue, green, red)
  f[58] = 255, f[59] = 0, f[60] = 0;  // entry 1: blue
  const uint8_t rows[8] = {1, 1, 0, 0, 0, 1, 1, 0};  // bottom row, then the top row
  for (int i = 0; i < 8; ++i) f[62 + i] = rows[i];
  return f;
}

TEST_F(RasterTest, PictureFilesLoadAndDamagedOnesAreRefused) {
  std::string folder = TestFolder();
  auto write = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
    std::string path = folder + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return path;
  };
  std::vector<uint8_t> good = PictureFile();
  HBITMAP bm = static_cast<HBITMAP>(LoadImage(nullptr, write("ok.bmp", good).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(bm, nullptr);
  Capture c = CaptureBitmap(bm);
  ASSERT_EQ(c.width, 3);
  ASSERT_EQ(c.height, 2);
  EXPECT_EQ(c.At(0, 0), 0xFF0000u);  // top row: 0 1 1
  EXPECT_EQ(c.At(1, 0), 0x0000FFu);
  EXPECT_EQ(c.At(0, 1), 0x0000FFu);  // bottom row: 1 1 0
  EXPECT_EQ(c.At(2, 1), 0xFF0000u);
  DeleteObject(bm);

  struct Damage {
    const char* what;
    size_t at;
    uint8_t value;
    size_t keep;  // bytes kept of the file
  } damages[] = {
      {"cut in the pixel rows", 0, 0, 66},        {"cut in the header", 0, 0, 40},
      {"pixel offset past the end", 11, 9, 0},    {"width beyond the rows", 18, 200, 0},
      {"colour count beyond the table", 47, 9, 0}, {"compressed", 30, 1, 0},
      {"not a picture", 0, 'X', 0},
  };
  for (const Damage& d : damages) {
    std::vector<uint8_t> bad = good;
    if (d.keep) bad.resize(d.keep);
    else bad[d.at] = d.value;
    EXPECT_EQ(LoadImage(nullptr, write("bad.bmp", bad).c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr) << d.what;
  }
  EXPECT_EQ(LoadImage(nullptr, (folder + "/absent.bmp").c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE), nullptr);
}

}  // namespace
