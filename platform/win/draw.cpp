// The drawing calls on device contexts: lines of every width through the own rasteriser, rectangles,
// ellipses and polygons through coverage masks and the raster modes, pixels, brush fills,
// text, blits and device-independent rows.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win/core.h"
#include "platform/win/stroke_patterns.h"

namespace {

// Draws on the surface behind a device context. A call typically finds the DcRecord, turns logical
// points into device points, gets surface and clip from TargetOf, writes the pixels and reports
// the touched box through MarkDrawn. Thin lines are drawn segment by segment, while wide outlines
// and filled shapes are first collected as Masks, which ApplyShape paints so that outline and fill
// do not overlap. Blits and bitmap rows share StretchPixels. Having no surface is not an error for
// the line and shape calls, which then still return TRUE and move the current position where they
// use it.
const int kDash[] = {18, 6};
const int kDot[] = {3, 3};
const int kDashDot[] = {9, 6, 3, 6};
const int kDashDotDot[] = {9, 3, 3, 3, 3, 3};

using Pen = DcPen;

}  // namespace

// Resolves a pen object into what the rasteriser needs. A missing object or PS_NULL gives the
// default DcPen, which draws nothing, and width 0 becomes 1. Dash patterns apply to pens of width
// 1 only; a wider dashed pen comes out solid.
DcPen PenDetails(const GdiObject* o) {
  DcPen p;
  if (!o || o->style == PS_NULL) return p;
  p.visible = true;
  p.width = std::max(1, o->width);
  p.flat = o->flatEnds;
  p.pixel = PixelFromColour(o->colour);
  if (p.width <= 1) {
    switch (o->style) {
      case PS_DASH: p.pattern = kDash, p.count = 2; break;
      case PS_DOT: p.pattern = kDot, p.count = 2; break;
      case PS_DASHDOT: p.pattern = kDashDot, p.count = 4; break;
      case PS_DASHDOTDOT: p.pattern = kDashDotDot, p.count = 6; break;
    }
  }
  return p;
}

namespace {

// Keeps the resolved pen in the context and reads it again when the selected handle changes. The
// reference points into the context, so a later call after another pen was selected overwrites
// what it refers to.
const Pen& PenOf(DcRecord* dc) {
  if (dc->penRead != dc->state.pen || !dc->penRead) {
    dc->pen = PenDetails(FindGdi(dc->state.pen, GDI_PEN));
    dc->penRead = dc->state.pen;
  }
  return dc->pen;
}

// Small values are not handles but a system colour index plus one, so that index 0 differs from
// null: COLOR_BTNFACE + 1 = 16 gives the brush of colour 15.
GdiObject* BrushObject(HBRUSH brush) {
  uintptr_t v = reinterpret_cast<uintptr_t>(brush);
  if (v >= 1 && v <= 31) brush = GetSysColorBrush(static_cast<int>(v - 1));
  return FindGdi(brush, GDI_BRUSH);
}

POINT Dev(const DcRecord* dc, int x, int y) { return POINT{ToDeviceX(dc, x), ToDeviceY(dc, y)}; }

// Swaps reversed edges, so that a rectangle given from any corner covers the same area.
RECT Normalised(RECT r) {
  if (r.right < r.left) std::swap(r.left, r.right);
  if (r.bottom < r.top) std::swap(r.top, r.bottom);
  return r;
}

RECT DevRect(const DcRecord* dc, const RECT& r) {
  return Normalised(RECT{ToDeviceX(dc, r.left), ToDeviceY(dc, r.top), ToDeviceX(dc, r.right), ToDeviceY(dc, r.bottom)});
}

bool Opaque(const DcRecord* dc) { return dc->state.bkMode == OPAQUE; }

// Fills `area` (device) with a brush through the context's raster mode (or copying).
void BrushFill(const DcRecord* dc, const DcTarget& t, const RECT& area, GdiObject* brush, int rop) {
  if (!brush || brush->style == BS_NULL) return;
  RECT r;
  // Cutting to the clip first keeps the mask small and the fill inside the surface.
  if (!IntersectRects(&r, area, t.clip)) return;
  uint32_t colour = PixelFromColour(brush->colour);
  if (brush->style == BS_HATCHED) {
    int w = r.right - r.left, h = r.bottom - r.top;
    // A hatch needs a decision for each pixel, so the area goes through ApplyMask with every pixel
    // covered. In opaque mode the gaps get the background colour.
    std::vector<uint8_t> mask(static_cast<size_t>(w) * h, 1);
    ApplyMask(*t.surface, t.clip, mask.data(), w, h, r.left, r.top, colour, rop, brush->hatch, Opaque(dc),
              PixelFromColour(dc->state.bkColour));
  } else {
    RasterFill(*t.surface, r, colour, rop);
  }
  MarkDrawn(t, r);
}

// The bounding box of points widened by `grow`, cut to the clip.
bool ShapeBox(const POINT* p, int n, int grow, const RECT& clip, RECT* out) {
  if (n <= 0) return false;
  // 64-bit, so that widening extreme coordinates cannot overflow before they are limited.
  int64_t l = p[0].x, t = p[0].y, r = p[0].x, b = p[0].y;
  for (int i = 1; i < n; ++i) {
    l = std::min<int64_t>(l, p[i].x);
    t = std::min<int64_t>(t, p[i].y);
    r = std::max<int64_t>(r, p[i].x);
    b = std::max<int64_t>(b, p[i].y);
  }
  // Right and bottom are exclusive, hence the extra 1: x from 2 to 5 grown by 3 gives -1 to 9. The
  // limits at half the integer range leave room for later differences.
  RECT box{static_cast<LONG>(std::max<int64_t>(l - grow, INT32_MIN / 2)), static_cast<LONG>(std::max<int64_t>(t - grow, INT32_MIN / 2)),
           static_cast<LONG>(std::min<int64_t>(r + grow + 1, INT32_MAX / 2)), static_cast<LONG>(std::min<int64_t>(b + grow + 1, INT32_MAX / 2))};
  return IntersectRects(out, box, clip);
}

// Coverage of a shape inside `box`, which is in device pixels and already cut to the clip. Each
// mask has w * h bytes row by row, nonzero where covered; an empty mask means that the part is not
// drawn.
struct Masks {
  RECT box{};
  int w = 0, h = 0;
  std::vector<uint8_t> fill, outline;
};

// Paints the fill, then the outline, and changes m.fill on the way. The box and its size must have
// been set before.
void ApplyShape(const DcRecord* dc, const DcTarget& t, Masks& m, GdiObject* brush, const Pen& pen) {
  int rop = dc->state.rop2;
  if (brush && brush->style != BS_NULL && !m.fill.empty()) {
    // Outline pixels are taken out of the fill so that each pixel meets the raster mode once. With
    // R2_NOT a second pass would bring the old pixel back.
    if (!m.outline.empty())
      for (size_t i = 0; i < m.fill.size(); ++i)
        if (m.outline[i]) m.fill[i] = 0;
    // A hatch of -1 stands for a solid brush.
    ApplyMask(*t.surface, t.clip, m.fill.data(), m.w, m.h, m.box.left, m.box.top, PixelFromColour(brush->colour), rop,
              brush->style == BS_HATCHED ? brush->hatch : -1, Opaque(dc), PixelFromColour(dc->state.bkColour));
  }
  if (pen.visible && !m.outline.empty())
    ApplyMask(*t.surface, t.clip, m.outline.data(), m.w, m.h, m.box.left, m.box.top, pen.pixel, rop, -1, false, 0);
  MarkDrawn(t, m.box);
}

// Sizes the mask from m.w and m.h, so the box has to be known first.
void Coverage(Masks& m, std::vector<uint8_t>& mask, ShapeJob job) {
  mask.assign(static_cast<size_t>(m.w) * m.h, 0);
  BkShapeCoverage(job, mask.data(), m.w, m.h, m.box.left, m.box.top);
}

// The strokes of a wide pen through device points as one mask, so that a pixel where strokes
// meet is drawn once; flat-ended strokes get round joins.
void WideOutline(Masks& m, const POINT* p, int n, const Pen& pen, bool closed) {
  m.outline.assign(static_cast<size_t>(m.w) * m.h, 0);
  // A closed shape has one more segment, from the last point back to the first through the modulo
  // below.
  int segments = closed ? n : n - 1;
  for (int i = 0; i < segments; ++i) {
    const POINT& a = p[i];
    const POINT& b = p[(i + 1) % n];
    MaskWideLine(m.outline.data(), m.w, m.h, m.box.left, m.box.top, a.x, a.y, b.x, b.y, pen.width, pen.flat);
    // An open line has joints at its inner points only: four points give three segments, with
    // joints after the first two. The joint itself is a round stroke of no length, a dot as wide
    // as the pen.
    bool joint = closed || i + 1 < n - 1;
    if (pen.flat && joint)
      MaskWideLine(m.outline.data(), m.w, m.h, m.box.left, m.box.top, b.x, b.y, b.x, b.y, pen.width, false);
  }
}

// Lines of `pen` through device points; `phase` continues the dash pattern.
void DrawLines(DcRecord* dc, const DcTarget& t, const POINT* p, int n, bool closed) {
  // A copy, so that the pen stays the same whatever happens to the one kept in the context.
  const Pen pen = PenOf(dc);
  if (!pen.visible || !t.surface || n < 2 || dc->state.rop2 == R2_NOP) return;
  if (pen.width <= 1) {
    // Declared outside the loop, so the dashes run on around corners instead of starting anew at
    // each point.
    int phase = 0;
    uint32_t gap = PixelFromColour(dc->state.bkColour);
    int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
      const POINT& a = p[i];
      const POINT& b = p[(i + 1) % n];
      RasterLine(*t.surface, t.clip, a.x, a.y, b.x, b.y, pen.pixel, dc->state.rop2, pen.pattern, pen.count, &phase,
                 Opaque(dc), gap);
      if (t.window) {
        // Each segment reports its own box, which keeps a long diagonal polyline from marking its
        // whole bounding rectangle. The extra 1 makes the far edges exclusive.
        RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x) + 1, std::max(a.y, b.y) + 1};
        if (IntersectRects(&box, box, t.clip)) MarkSurfaceDirty(t.window, box);
      }
    }
    return;
  }
  if (n == 2 && !closed) {  // one stroke straight onto the surface
    // A single stroke has no joints where pixels could be drawn twice, so it needs no mask.
    RasterWideLine(*t.surface, t.clip, p[0].x, p[0].y, p[1].x, p[1].y, pen.width, pen.flat, pen.pixel, dc->state.rop2);
    RECT box;
    if (IntersectRects(&box, WideLineBox(p[0].x, p[0].y, p[1].x, p[1].y, pen.width), t.clip)) MarkDrawn(t, box);
    return;
  }
  Masks m;
  // Nothing inside the clip means nothing to draw.
  if (!ShapeBox(p, n, pen.width, t.clip, &m.box)) return;
  m.w = m.box.right - m.box.left;
  m.h = m.box.bottom - m.box.top;
  WideOutline(m, p, n, pen, closed);
  ApplyShape(dc, t, m, nullptr, pen);
}

// Combines pattern, source and destination bit by bit. The top byte of the result is forced to
// full, so two equal pixels under SRCINVERT give 0xFF000000, opaque black. A code not listed
// copies the source.
int Rop3(DWORD rop, uint32_t p, uint32_t s, uint32_t d) {
  uint32_t r;
  switch (rop) {
    case SRCCOPY: r = s; break;
    case SRCPAINT: r = s | d; break;
    case SRCAND: r = s & d; break;
    case SRCINVERT: r = s ^ d; break;
    case SRCERASE: r = s & ~d; break;
    case NOTSRCCOPY: r = ~s; break;
    case NOTSRCERASE: r = ~(s | d); break;
    case MERGECOPY: r = s & p; break;
    case MERGEPAINT: r = ~s | d; break;
    case PATCOPY: r = p; break;
    case PATPAINT: r = p | ~s | d; break;
    case PATINVERT: r = p ^ d; break;
    case DSTINVERT: r = ~d; break;
    case BLACKNESS: r = 0; break;
    case WHITENESS: r = 0xFFFFFFFFu; break;
    default: r = s; break;
  }
  return static_cast<int>(r | 0xFF000000u);
}

// Blits use a brush as one flat colour: a hatched brush gives its line colour, and no brush or
// BS_NULL gives white.
uint32_t PatternOf(const DcRecord* dc) {
  GdiObject* b = BrushObject(dc->state.brush);
  return (b && b->style != BS_NULL) ? PixelFromColour(b->colour) : 0xFFFFFFFFu;
}

// Source pixel getter for blits: a surface, or device-independent rows.
struct DibSource {
  // The pointers belong to the caller and are only borrowed for the length of the call.
  const uint8_t* bits = nullptr;
  const RGBQUAD* table = nullptr;
  int width = 0, height = 0, bitCount = 0, colours = 0;
  bool bottomUp = true;
  size_t stride = 0;
  uint32_t At(int x, int y) const {  // y counted from the top of the picture
    // A bottom-up picture stores its lowest row first, so with 10 rows the top one is row 9 in
    // memory.
    const uint8_t* row = bits + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
    unsigned index = 0;
    switch (bitCount) {
      case 32:
      case 24: {
        // The bytes are stored as blue, green, red. The fourth byte of a 32-bit pixel is ignored
        // and the result is opaque.
        const uint8_t* q = row + static_cast<size_t>(x) * (bitCount / 8);
        return 0xFF000000u | (static_cast<uint32_t>(q[2]) << 16) | (q[1] << 8) | q[0];
      }
      case 8: index = row[x]; break;
      // The left pixel of a pair is in the high four bits.
      case 4: index = (row[x / 2] >> ((x & 1) ? 0 : 4)) & 0xF; break;
      // The leftmost pixel is in the highest bit: x = 10 reads byte 1 shifted right by 5.
      case 1: index = (row[x / 8] >> (7 - (x & 7))) & 1; break;
    }
    // An index past the colour table gives black instead of reading beyond the table.
    if (static_cast<int>(index) >= colours) return 0xFF000000u;
    const RGBQUAD& c = table[index];
    return 0xFF000000u | (static_cast<uint32_t>(c.rgbRed) << 16) | (c.rgbGreen << 8) | c.rgbBlue;
  }
};

// Goes over the destination pixels and fetches the nearest source pixel for each, so enlarging
// leaves no holes. `source` is called only with coordinates inside the source size, counted from
// the top. A negative width or height mirrors the picture on that axis.
template <class Source>
void StretchPixels(DcRecord* dc, const DcTarget& t, int x, int y, int w, int h, const Source& source, int sx, int sy,
                   int sw, int sh, int sourceWidth, int sourceHeight, DWORD rop) {
  if (w == 0 || h == 0 || sw == 0 || sh == 0) return;
  // A negative size extends to the left of x or above y, so the covered area is put in order
  // first.
  RECT dest = Normalised(RECT{x, y, x + w, y + h});
  RECT r;
  if (!IntersectRects(&r, dest, t.clip)) return;
  uint32_t pattern = PatternOf(dc);
  for (int dy = r.top; dy < r.bottom; ++dy) {
    // The distance from the edge where drawing starts. For a negative height that is the row just
    // above y, going upwards.
    int64_t ry = (h > 0) ? dy - y : y - 1 - dy;
    // Scaled in 64 bits and rounded down: a source height of 2 stretched to 4 reads rows 0, 0, 1,
    // 1.
    int64_t syy = sy + (ry * sh) / std::abs(h);
    // A negative source size reads backwards from the row before sy: with sy = 10, sh = -2 and
    // four destination rows it reads 9, 9, 8, 8.
    if (sh < 0) syy = sy - 1 - ((ry * -sh) / std::abs(h));
    // Destination pixels whose source lies outside the picture are left as they are.
    if (syy < 0 || syy >= sourceHeight) continue;
    uint32_t* row = &t.surface->pixels[static_cast<size_t>(dy) * t.surface->width];
    for (int dx = r.left; dx < r.right; ++dx) {
      int64_t rx = (w > 0) ? dx - x : x - 1 - dx;
      int64_t sxx = sx + (rx * sw) / std::abs(w);
      if (sw < 0) sxx = sx - 1 - ((rx * -sw) / std::abs(w));
      if (sxx < 0 || sxx >= sourceWidth) continue;
      uint32_t s = source(static_cast<int>(sxx), static_cast<int>(syy));
      row[dx] = static_cast<uint32_t>(Rop3(rop, pattern, s, row[dx]));
    }
  }
  MarkDrawn(t, r);
}

// Accepts uncompressed pictures of 1, 4, 8, 24 or 32 bits and refuses other depths. It sees the
// header only and gets no length for `bits`, so the caller must supply stride * height bytes.
bool ReadDib(const BITMAPINFO* info, const void* bits, DibSource* out) {
  if (!info || !bits) return false;
  const BITMAPINFOHEADER& h = info->bmiHeader;
  if (h.biSize < 40 || h.biWidth <= 0 || h.biHeight == 0 || h.biCompression != BI_RGB) return false;
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 && h.biBitCount != 32) return false;
  out->bits = static_cast<const uint8_t*>(bits);
  out->width = h.biWidth;
  out->height = h.biHeight < 0 ? -h.biHeight : h.biHeight;
  // A negative height marks rows stored from the top down.
  out->bottomUp = h.biHeight > 0;
  out->bitCount = h.biBitCount;
  // Rows are padded to 4 bytes: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 words, so 12
  // bytes.
  out->stride = ((static_cast<size_t>(h.biWidth) * h.biBitCount + 31) / 32) * 4;
  // A colour count of 0 means the full table for the depth, for instance 16 entries at 4 bits.
  // Pictures of 24 and 32 bits use no table.
  out->colours = h.biBitCount <= 8 ? static_cast<int>(h.biClrUsed ? std::min<DWORD>(h.biClrUsed, 256u) : (1u << h.biBitCount)) : 0;
  // The table follows the header directly, whose own size field says where it ends, so longer
  // headers work as well.
  out->table = reinterpret_cast<const RGBQUAD*>(reinterpret_cast<const uint8_t*>(info) + h.biSize);
  return true;
}

// The context of a shape with its target, pen and brush: -1 without a context, 0 with nothing
// to draw on, 1 ready.
struct Shape {
  DcRecord* dc = nullptr;
  DcTarget t;
  Pen pen;
  GdiObject* brush = nullptr;
};

// The shape calls return `ready == 0` when this is not 1, which makes a missing surface a success
// and a missing context a failure. The pen is copied; the brush still belongs to its handle.
int BeginShape(HDC hdc, Shape* s) {
  s->dc = FindDc(hdc);
  if (!s->dc) return -1;
  s->t = TargetOf(s->dc);
  if (!s->t.surface) return 0;
  s->pen = PenOf(s->dc);
  s->brush = BrushObject(s->dc->state.brush);
  return 1;
}

}  // namespace

BOOL LineTo(HDC hdc, int x, int y) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  // The start has to be read before the current position moves on the next line.
  POINT p[2] = {Dev(dc, dc->state.pos.x, dc->state.pos.y), Dev(dc, x, y)};
  dc->state.pos = POINT{x, y};
  DcTarget t = TargetOf(dc);
  DrawLines(dc, t, p, 2, false);
  return TRUE;
}

// Neither uses nor moves the current position, unlike PolylineTo.
BOOL Polyline(HDC hdc, const POINT* points, int count) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !points || count < 2) return FALSE;
  std::vector<POINT> p(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) p[static_cast<size_t>(i)] = Dev(dc, points[i].x, points[i].y);
  DcTarget t = TargetOf(dc);
  DrawLines(dc, t, p.data(), count, false);
  return TRUE;
}

// The line starts at the current position, so a single point is enough.
BOOL PolylineTo(HDC hdc, const POINT* points, int count) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !points || count < 1) return FALSE;
  std::vector<POINT> p(static_cast<size_t>(count) + 1);
  p[0] = Dev(dc, dc->state.pos.x, dc->state.pos.y);
  for (int i = 0; i < count; ++i) p[static_cast<size_t>(i) + 1] = Dev(dc, points[i].x, points[i].y);
  // Kept in logical units, so that a later change of origin applies to it.
  dc->state.pos = points[count - 1];
  DcTarget t = TargetOf(dc);
  DrawLines(dc, t, p.data(), count + 1, false);
  return TRUE;
}

namespace {

// The kept short strokes of a pen drawn in raster mode `rop`: only R2_COPYPEN has them.
StrokePatternTable* ShapesFor(const Pen& pen, int rop) {
  return rop == R2_COPYPEN ? StrokePatternsOf(pen.width, pen.flat) : nullptr;
}

// The pens PolylineToWithPens meets, by handle: a run of segments alternates between a few.
struct KnownPen {
  HPEN handle;
  const Pen* pen;
  StrokePatternTable* shapes;  // its kept short strokes when drawn in R2_COPYPEN, else null
};

// A small cache that lives for one PolylineToWithPens call. `rop` must be set before the first
// Find, because it decides whether a pen gets its kept strokes.
struct KnownPens {
  KnownPen slots[8] = {};
  int rop;
  // The pen of `h`, or null when `h` is no pen (the pen before it then stays).
  const KnownPen* Find(HPEN h) {
    // The slot is chosen by mixing the handle's higher bits into its lowest three. Two pens that
    // share a slot push each other out, which costs a new lookup. Callers therefore copy `pen` and
    // `shapes` out of the slot instead of holding on to it.
    KnownPen& k = slots[(reinterpret_cast<uintptr_t>(h) ^ (reinterpret_cast<uintptr_t>(h) >> 16)) & 7];
    if (k.handle == h) return &k;
    GdiObject* o = FindGdi(h, GDI_PEN);
    if (!o) return nullptr;
    const Pen& pen = KeptPenDetails(o);
    k = KnownPen{h, &pen, ShapesFor(pen, rop)};
    return &k;
  }
};

// Whether a segment of no length drawn with `pen` is wholly drawn over by the next one, which
// starts where it lies: that one's round start covers the same pixels when it has the same width.
bool CoveredByNext(const Pen& pen, const Pen& next) {
  return next.visible && !pen.flat && !next.flat && next.width == pen.width;
}

}  // namespace

// Works like selecting a pen and calling LineTo for each point. A handle that is no pen leaves the
// previous pen in use, and the last pen used stays selected in the context. Each segment is drawn
// on its own, without the shared mask of PolylineTo.
BOOL PolylineToWithPens(HDC hdc, const POINT* points, const HPEN* pens, int count) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !points || !pens || count < 1) return FALSE;
  const DcTarget t = TargetOf(dc);
  const int rop = dc->state.rop2;
  // When this is false the loop still runs, because the current position and the selected pen must
  // come out the same.
  const bool draw = t.surface && rop != R2_NOP && !RectEmpty(t.clip);
  const bool opaque = Opaque(dc);
  const uint32_t gap = PixelFromColour(dc->state.bkColour);
  // The shift from logical to device coordinates, worked out once: a window origin of 100 and a
  // viewport origin of 20 give -80, so 150 lands on 70. It has to agree with Dev, which converts
  // the starting point.
  const int toDeviceX = dc->state.viewportOrg.x - dc->state.windowOrg.x;
  const int toDeviceY = dc->state.viewportOrg.y - dc->state.windowOrg.y;
  KnownPens known;
  known.rop = rop;
  HPEN current = dc->state.pen;
  // Points into the context's kept pen, so no other pen may be selected there until the loop is
  // done.
  const Pen* pen = &PenOf(dc);
  StrokePatternTable* shapes = ShapesFor(*pen, rop);
  POINT from = Dev(dc, dc->state.pos.x, dc->state.pos.y);
  // The pen segment i + 1 is drawn with.
  auto NextPen = [&](int i) -> const Pen& {
    const KnownPen* next = pens[i + 1] == current ? nullptr : known.Find(pens[i + 1]);
    return next ? *next->pen : *pen;
  };
  // What was drawn: the box of the ends of every visible segment, widened by the widest pen.
  int left = INT32_MAX, top = INT32_MAX, right = INT32_MIN, bottom = INT32_MIN, reach = -1;
  for (int i = 0; i < count; ++i) {
    if (pens[i] != current) {
      // `current` changes only when the pen is found, so an unusable handle is never the one
      // selected at the end.
      if (const KnownPen* k = known.Find(pens[i])) pen = k->pen, shapes = k->shapes, current = pens[i];
    }
    const POINT to{points[i].x + toDeviceX, points[i].y + toDeviceY};
    if (shapes && i + 1 < count) {  // the next stroke's shape, likely of the same pen
      const int64_t nx = int64_t{points[i + 1].x} - points[i].x, ny = int64_t{points[i + 1].y} - points[i].y;
      // A hint to the processor only; it does not affect what is drawn.
      if (HasStrokePattern(pen->width, nx, ny)) __builtin_prefetch(&(*shapes)[ny + kPatternReach][nx + kPatternReach]);
    }
    if (draw && pen->visible) {
      if (pen->width <= 1) {
        // The dash pattern starts anew with each segment, as it does with separate LineTo calls.
        int phase = 0;
        RasterLine(*t.surface, t.clip, from.x, from.y, to.x, to.y, pen->pixel, rop, pen->pattern, pen->count, &phase,
                   opaque, gap);
      } else if (shapes && to.x == from.x && to.y == from.y && i + 1 < count && CoveredByNext(*pen, NextPen(i))) {
        // nothing to draw: the next segment draws the same pixels over it
      } else if (!shapes || !FillShortStroke(*t.surface, t.clip, *shapes, pen->width, pen->flat, from.x, from.y, to.x,
                                             to.y, pen->pixel | 0xFF000000u)) {
        // The general route, for pens without kept strokes and for strokes that FillShortStroke
        // did not draw.
        RasterWideLine(*t.surface, t.clip, from.x, from.y, to.x, to.y, pen->width, pen->flat, pen->pixel, rop);
      }
      // Runs for a stroke left to the next segment too, which does no harm as that one covers the
      // same pixels.
      left = std::min({left, from.x, to.x});
      right = std::max({right, from.x, to.x});
      top = std::min({top, from.y, to.y});
      bottom = std::max({bottom, from.y, to.y});
      reach = std::max(reach, pen->width / 2);
    }
    from = to;
  }
  dc->state.pos = points[count - 1];
  // Done once after the loop, for the last pen only.
  if (current != dc->state.pen) SelectObject(hdc, current);
  RECT box;
  // A reach of -1 means that no visible segment was drawn. Ends at x = 10 and 20 with a pen of
  // width 5 give a reach of 2 and a box from 8 to 23, right edge exclusive.
  if (reach >= 0) {
    const RECT drawn{left - reach, top - reach, right + reach + 1, bottom + reach + 1};
    if (IntersectRects(&box, drawn, t.clip)) MarkDrawn(t, box);
  }
  return TRUE;
}

// Draws in three ways: fill only, thin border plus inner fill, or masks for a wide pen.
BOOL Rectangle(HDC hdc, int left, int top, int right, int bottom) {
  Shape sh;
  if (int ready = BeginShape(hdc, &sh); ready <= 0) return ready == 0;
  auto& [dc, t, pen, brush] = sh;
  RECT r = DevRect(dc, RECT{left, top, right, bottom});
  int rop = dc->state.rop2;
  if (!pen.visible) {
    // Without a pen the area is one pixel smaller at the right and bottom: 0, 0, 10, 10 fills 9 by
    // 9 pixels.
    BrushFill(dc, t, RECT{r.left, r.top, r.right - 1, r.bottom - 1}, brush, rop);
    return TRUE;
  }
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
  if (pen.width <= 1) {
    // The fill stays inside the border, so no pixel gets the raster mode twice.
    BrushFill(dc, t, RECT{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush, rop);
    POINT corners[4] = {{r.left, r.top}, {r.right - 1, r.top}, {r.right - 1, r.bottom - 1}, {r.left, r.bottom - 1}};
    // At one pixel wide or high the four edges would lie on each other, so the rectangle is drawn
    // as a single bar.
    if (r.right - r.left == 1 || r.bottom - r.top == 1) {
      RECT line;
      if (IntersectRects(&line, r, t.clip)) {
        RasterFill(*t.surface, line, pen.pixel, rop);
        MarkDrawn(t, line);
      }
      return TRUE;
    }
    if (pen.pattern) {
      // A dashed border has to run round the corners as one line, which separate edges could not
      // do.
      DrawLines(dc, t, corners, 4, true);
    } else {
      // The top and bottom edges own the corners and the sides stop short of them. Under an
      // inverting raster mode a corner drawn twice would vanish.
      RECT edges[4] = {{r.left, r.top, r.right, r.top + 1},
                       {r.left, r.bottom - 1, r.right, r.bottom},
                       {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                       {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
      for (const RECT& e : edges) {
        RECT c;
        if (IntersectRects(&c, e, t.clip)) {
          RasterFill(*t.surface, c, pen.pixel, rop);
          MarkDrawn(t, c);
        }
      }
    }
    return TRUE;
  }
  Masks m;
  // Inclusive corners, because ShapeBox adds the exclusive pixel itself.
  POINT corners[2] = {{r.left, r.top}, {r.right - 1, r.bottom - 1}};
  if (!ShapeBox(corners, 2, pen.width, t.clip, &m.box)) return TRUE;
  m.w = m.box.right - m.box.left;
  m.h = m.box.bottom - m.box.top;
  Coverage(m, m.outline, ShapeJob{SHAPE_RECT_OUTLINE, r, nullptr, 0, pen.width, false, true});
  m.fill.assign(m.outline.size(), 0);
  // The fill covers everything inside the outermost pixels, limited to the mask; ApplyShape then
  // removes what the wide outline covers.
  for (int y = std::max(r.top + 1, m.box.top); y < std::min(r.bottom - 1, m.box.bottom); ++y)
    for (int x = std::max(r.left + 1, m.box.left); x < std::min(r.right - 1, m.box.right); ++x)
      m.fill[static_cast<size_t>(y - m.box.top) * m.w + (x - m.box.left)] = 1;
  ApplyShape(dc, t, m, brush, pen);
  return TRUE;
}

BOOL Ellipse(HDC hdc, int left, int top, int right, int bottom) {
  Shape sh;
  if (int ready = BeginShape(hdc, &sh); ready <= 0) return ready == 0;
  auto& [dc, t, pen, brush] = sh;
  RECT r = DevRect(dc, RECT{left, top, right, bottom});
  if (r.right - r.left < 1 || r.bottom - r.top < 1) return TRUE;
  Masks m;
  POINT corners[2] = {{r.left, r.top}, {r.right - 1, r.bottom - 1}};
  if (!ShapeBox(corners, 2, pen.visible ? pen.width : 0, t.clip, &m.box)) return TRUE;
  m.w = m.box.right - m.box.left;
  m.h = m.box.bottom - m.box.top;
  // Masks are made only for the parts that are drawn; ApplyShape skips an empty one.
  if (brush && brush->style != BS_NULL) Coverage(m, m.fill, ShapeJob{SHAPE_ELLIPSE_FILL, r, nullptr, 0, 0, false, true});
  if (pen.visible) Coverage(m, m.outline, ShapeJob{SHAPE_ELLIPSE_OUTLINE, r, nullptr, 0, pen.width, false, true});
  ApplyShape(dc, t, m, brush, pen);
  return TRUE;
}

// The outline is closed from the last point to the first, so two points are enough for a call.
BOOL Polygon(HDC hdc, const POINT* points, int count) {
  if (!points || count < 2) return FALSE;
  Shape sh;
  if (int ready = BeginShape(hdc, &sh); ready <= 0) return ready == 0;
  auto& [dc, t, pen, brush] = sh;
  std::vector<POINT> p(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) p[static_cast<size_t>(i)] = Dev(dc, points[i].x, points[i].y);
  Masks m;
  if (!ShapeBox(p.data(), count, pen.visible ? pen.width : 0, t.clip, &m.box)) return TRUE;
  m.w = m.box.right - m.box.left;
  m.h = m.box.bottom - m.box.top;
  if (brush && brush->style != BS_NULL)
    Coverage(m, m.fill, ShapeJob{SHAPE_POLYGON_FILL, RECT{}, p.data(), count, 0, dc->state.polyFillMode == WINDING, true});
  if (pen.visible) {
    // A thin solid outline goes into the mask, so that crossing edges are drawn once.
    if (pen.width <= 1 && !pen.pattern) {
      m.outline.assign(static_cast<size_t>(m.w) * m.h, 0);
      for (int i = 0; i < count; ++i) {
        const POINT& a = p[static_cast<size_t>(i)];
        const POINT& b = p[static_cast<size_t>((i + 1) % count)];
        MaskLine(m.outline.data(), m.w, m.h, m.box.left, m.box.top, a.x, a.y, b.x, b.y);
      }
    } else if (pen.width > 1) {
      WideOutline(m, p.data(), count, pen, true);
    }
  }
  ApplyShape(dc, t, m, brush, pen);
  // A mask cannot hold the gaps of a dashed pen, so those lines are drawn over the finished fill.
  if (pen.visible && pen.pattern) DrawLines(dc, t, p.data(), count, true);
  return TRUE;
}

COLORREF SetPixel(HDC hdc, int x, int y, COLORREF colour) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return CLR_INVALID;
  DcTarget t = TargetOf(dc);
  if (!t.surface) return CLR_INVALID;
  POINT p = Dev(dc, x, y);
  // A pixel outside the clip is not set, and the caller learns this from CLR_INVALID.
  if (p.x < t.clip.left || p.x >= t.clip.right || p.y < t.clip.top || p.y >= t.clip.bottom) return CLR_INVALID;
  t.surface->pixels[static_cast<size_t>(p.y) * t.surface->width + p.x] = PixelFromColour(colour);
  MarkDrawn(t, RECT{p.x, p.y, p.x + 1, p.y + 1});
  return colour & 0xFFFFFF;
}

COLORREF GetPixel(HDC hdc, int x, int y) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return CLR_INVALID;
  DcTarget t = TargetOf(dc);
  if (!t.surface) return CLR_INVALID;
  POINT p = Dev(dc, x, y);
  // Reading is limited by the surface and not by the clip, so pixels that cannot be drawn on can
  // still be read.
  if (p.x < 0 || p.y < 0 || p.x >= t.surface->width || p.y >= t.surface->height) return CLR_INVALID;
  return ColourFromPixel(t.surface->pixels[static_cast<size_t>(p.y) * t.surface->width + p.x]);
}

int FillRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !rect) return 0;
  DcTarget t = TargetOf(dc);
  if (!t.surface) return 1;
  // Copies whatever raster mode the context has selected.
  BrushFill(dc, t, DevRect(dc, *rect), BrushObject(brush), R2_COPYPEN);
  return 1;
}

// Draws a border one pixel wide with the brush; the selected pen plays no part. Corners belong to
// the top and bottom edges.
int FrameRect(HDC hdc, const RECT* rect, HBRUSH brush) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !rect) return 0;
  DcTarget t = TargetOf(dc);
  GdiObject* b = BrushObject(brush);
  if (!t.surface || !b) return 1;
  RECT r = DevRect(dc, *rect);
  if (RectEmpty(r)) return 1;
  RECT edges[4] = {{r.left, r.top, r.right, r.top + 1},
                   {r.left, r.bottom - 1, r.right, r.bottom},
                   {r.left, r.top + 1, r.left + 1, r.bottom - 1},
                   {r.right - 1, r.top + 1, r.right, r.bottom - 1}};
  for (const RECT& e : edges) BrushFill(dc, t, e, b, R2_COPYPEN);
  return 1;
}

BOOL InvertRect(HDC hdc, const RECT* rect) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !rect) return FALSE;
  DcTarget t = TargetOf(dc);
  if (!t.surface) return TRUE;
  RECT r;
  if (!IntersectRects(&r, DevRect(dc, *rect), t.clip)) return TRUE;
  // R2_NOT takes nothing from the colour, so 0 is passed.
  RasterFill(*t.surface, r, 0, R2_NOT);
  MarkDrawn(t, r);
  return TRUE;
}

// Falls back to the system font when the selected handle is no font.
static GdiObject* FontOf(const DcRecord* dc) {
  GdiObject* f = FindGdi(dc->state.font, GDI_FONT);
  return f ? f : FindGdi(GetStockObject(SYSTEM_FONT), GDI_FONT);
}

BOOL TextOut(HDC hdc, int x, int y, const char* text, int length) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !text) return FALSE;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  GdiObject* font = FontOf(dc);
  TEXTMETRIC tm;
  BkFontMetrics(font, &tm);
  SIZE size = BkTextExtent(font, text, length);
  UINT align = dc->state.textAlign;
  // With TA_UPDATECP the text starts at the current position and x and y are ignored.
  POINT ref = (align & TA_UPDATECP) ? dc->state.pos : POINT{x, y};
  POINT d = Dev(dc, ref.x, ref.y);
  int left = d.x, top = d.y;
  // The horizontal choice takes two bits, and TA_CENTER contains the bit of TA_RIGHT, so both are
  // compared under the full mask. The vertical choice works the same way with 24.
  if ((align & 6) == TA_CENTER) left -= size.cx / 2;
  else if ((align & 6) == TA_RIGHT) left -= size.cx;
  if ((align & 24) == TA_BASELINE) top -= tm.tmAscent;
  else if ((align & 24) == TA_BOTTOM) top -= tm.tmHeight;
  // Happens before the surface check, so the position advances even when nothing can be drawn.
  // Right-aligned text moves it to the left.
  if (align & TA_UPDATECP) dc->state.pos.x += ((align & 6) == TA_RIGHT) ? -size.cx : size.cx;
  DcTarget t = TargetOf(dc);
  if (!t.surface) return TRUE;
  RECT box{left, top, left + size.cx, top + tm.tmHeight};
  RECT shown;
  if (!IntersectRects(&shown, box, t.clip)) return TRUE;
  // The background has to be laid down before the glyphs.
  if (Opaque(dc)) RasterFill(*t.surface, shown, PixelFromColour(dc->state.bkColour), R2_COPYPEN);
  BkDrawTextRun(*t.surface, t.clip, font, left, top, text, length, dc->state.textColour);
  MarkDrawn(t, shown);
  return TRUE;
}

int DrawText(HDC hdc, const char* text, int length, RECT* rect, UINT format) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !text || !rect) return 0;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  GdiObject* font = FontOf(dc);
  RECT box = DevRect(dc, *rect);
  DcTarget t = TargetOf(dc);
  bool measure = (format & DT_CALCRECT) != 0;
  // When only measuring, no surface is passed on, so nothing is drawn.
  Surface* s = measure ? nullptr : t.surface;
  RECT clip = t.surface ? t.clip : RECT{0, 0, 0, 0};
  // Text is cut to its rectangle unless DT_NOCLIP is set. When nothing of it is visible the result
  // is 0 and no height is worked out.
  if (!(format & DT_NOCLIP) && !measure && !IntersectRects(&clip, clip, box)) return 0;
  int height = BkDrawTextBox(s, clip, font, &box, text, length, format, dc->state.textColour, Opaque(dc),
                             dc->state.bkColour);
  if (measure) {
    // The reverse of the device shift, since the caller expects the measured rectangle in logical
    // units.
    int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x, dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
    *rect = RECT{box.left + dx, box.top + dy, box.right + dx, box.bottom + dy};
  } else if (s) {
    // Marks the clip rather than the text, so with DT_NOCLIP this is the target's whole clip.
    MarkDrawn(t, clip);
  }
  return height;
}

BOOL GetTextExtentPoint32(HDC hdc, const char* text, int length, SIZE* out) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !out) return FALSE;
  // Null text is measured as empty. This has to come before the length check, which would read the
  // text.
  if (!text) length = 0;
  if (length < 0) length = static_cast<int>(std::strlen(text));
  *out = BkTextExtent(FontOf(dc), text ? text : "", length);
  return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* out) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !out) return FALSE;
  BkFontMetrics(FontOf(dc), out);
  return TRUE;
}

int GetTextFace(HDC hdc, int size, char* out) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !out || size <= 0) return 0;
  // A name too long for the buffer is cut and still terminated, and the returned length is that of
  // the cut name.
  std::snprintf(out, static_cast<size_t>(size), "%s", FontOf(dc)->font.lfFaceName);
  return static_cast<int>(std::strlen(out));
}

BOOL StretchBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, int sw, int sh, DWORD rop) {
  DcRecord* d = FindDc(dest);
  if (!d) return FALSE;
  DcTarget t = TargetOf(d);
  if (!t.surface) return TRUE;
  POINT p = Dev(d, x, y);
  // These modes combine only the brush and the destination, so for them the source handle is never
  // looked up and may be null.
  bool needsSource = rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT && rop != BLACKNESS && rop != WHITENESS;
  if (!needsSource) {
    // A source of one dummy pixel lets such fills share the blit loop.
    StretchPixels(d, t, p.x, p.y, width, height, [](int, int) { return 0u; }, 0, 0, 1, 1, 1, 1, rop);
    return TRUE;
  }
  DcRecord* s = FindDc(source);
  if (!s) return FALSE;
  DcTarget st = TargetOf(s);
  // A source without a surface is a failure, whereas a destination without one counts as done.
  if (!st.surface) return FALSE;
  POINT sp = Dev(s, sx, sy);
  // The source is copied first, so a blit within one surface reads the old pixels.
  Surface copy;
  const Surface* src = st.surface;
  if (st.surface == t.surface) {
    copy = *st.surface;
    src = &copy;
  }
  auto pixel = [src](int px, int py) { return src->pixels[static_cast<size_t>(py) * src->width + px]; };
  StretchPixels(d, t, p.x, p.y, width, height, pixel, sp.x, sp.y, sw, sh, src->width, src->height, rop);
  return TRUE;
}

BOOL BitBlt(HDC dest, int x, int y, int width, int height, HDC source, int sx, int sy, DWORD rop) {
  return StretchBlt(dest, x, y, width, height, source, sx, sy, width, height, rop);
}

BOOL PatBlt(HDC hdc, int x, int y, int width, int height, DWORD rop) {
  // For the modes that need no source the null handle is not used.
  return StretchBlt(hdc, x, y, width, height, nullptr, 0, 0, width, height, rop);
}

// Returns the height of the picture, not the number of rows drawn, and 0 when the context or the
// picture cannot be used. For a bottom-up picture of 10 rows, sy = 2 and sh = 3 give a top of 5:
// rows 5 to 7 from the top are rows 2 to 4 from the bottom.
int StretchDIBits(HDC hdc, int x, int y, int width, int height, int sx, int sy, int sw, int sh, const void* bits,
                  const BITMAPINFO* info, UINT, DWORD rop) {
  DcRecord* d = FindDc(hdc);
  DibSource dib;
  if (!d || !ReadDib(info, bits, &dib)) return 0;
  DcTarget t = TargetOf(d);
  if (!t.surface) return dib.height;
  POINT p = Dev(d, x, y);
  // A bottom-up picture counts its source rows from the bottom.
  int top = dib.bottomUp ? dib.height - sy - sh : sy;
  StretchPixels(d, t, p.x, p.y, width, height, [&dib](int px, int py) { return dib.At(px, py); }, sx, top, sw, sh,
                dib.width, dib.height, rop);
  return dib.height;
}

// Draws at the original size and takes the whole picture in one call: a start line other than 0,
// or fewer lines than the picture has rows, returns 0. On success the result is `lines`.
int SetDIBitsToDevice(HDC hdc, int x, int y, DWORD width, DWORD height, int sx, int sy, UINT startLine, UINT lines,
                      const void* bits, const BITMAPINFO* info, UINT usage) {
  if (startLine != 0 || !info) return 0;
  int rows = info->bmiHeader.biHeight < 0 ? -info->bmiHeader.biHeight : info->bmiHeader.biHeight;
  if (lines < static_cast<UINT>(rows)) return 0;
  return StretchDIBits(hdc, x, y, static_cast<int>(width), static_cast<int>(height), sx, sy, static_cast<int>(width),
                       static_cast<int>(height), bits, info, usage, SRCCOPY)
             ? static_cast<int>(lines)
             : 0;
}
