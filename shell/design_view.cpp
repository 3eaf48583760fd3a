// The design view: the full paint of every layer as shaded thread over the grid, the
// magnifier, the XOR outline of a selection, the grid mover and the scroll handler.
#include "shell/trace_picture_view.h"
#include "shell/design_view.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "design/object_list.h"
#include "design/regenerate.h"
#include "lettering/lettering_globals.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "resources/resource_ids.h"
#include "shell/pen_cache.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"

namespace {

// Paints the design and runs the mouse loops that work on its view. A paint picks the zoom, draws
// the grid, then regenerates each filled layer into the shared stitch list and draws that list
// before the next layer overwrites it. A colour index is handed from layer to layer so that the
// palette runs on. Scroll position, zoom and grid centre live in gView, which the painting, the
// magnifier, the grid mover and the scroll handler share. Selection outlines and the moving grid
// are drawn in an inverting mode, so a second identical drawing removes the first.
constexpr ColorRef kGreyThread = 0xDCDCDC;
constexpr ColorRef kGridDots = 0x969696;
constexpr ColorRef kFrame = 0x8C8C8C;

// Layers count from 1 while the array counts from 0, so layer 1 is gLayerBuffers[0]. Null stands
// for a layer number out of range, and callers test for it.
uint8_t* LayerBuffer(int layer) {
  return layer >= 1 && layer <= LAYER_BUFFER_COUNT ? gLayerBuffers[layer - 1] : nullptr;
}
// The cap is one below the number of buffers, so the paint loops leave the last buffer out even
// when gLayerCount is larger.
int LastLayer() { return gLayerCount < LAYER_BUFFER_COUNT - 1 ? gLayerCount : LAYER_BUFFER_COUNT - 1; }
// A divisor of 4 is 100 %, as the scaling text 4.0 / divisor * 100 shows: 8 gives 50 % and 2 gives
// 200 %. An unset zoom of 0 falls back to that and never reaches a division.
int Divisor() { return gView.zoomDivisor != 0 ? gView.zoomDivisor : 4; }
int Multiplier() { return gView.zoomMultiplier != 0 ? gView.zoomMultiplier : 1; }

void SetFieldText(HWND field, const char* text) {
  if (field != nullptr) SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace

// Draws the axes with the pen already selected in hdc, then the dotted lines outward from the
// centre, then the frame. It sets no drawing mode of its own, which lets MoveGridCentre use it
// both to draw and to erase.
void DrawGridLines(HDC hdc, int centreX, int centreY) {
  DesignArea a = GetDesignArea();
  const int x0 = a.left, y0 = a.top, y1 = a.bottom, right = a.right;
  MoveToEx(hdc, centreX, y0 + 4, nullptr);
  LineTo(hdc, centreX, y1 - 3);
  MoveToEx(hdc, x0 + 6, centreY, nullptr);
  LineTo(hdc, right - 4, centreY);

  int s = GridSpacing();
  // A spacing below 1 would keep the loops from ever advancing, so only the axes and the frame are
  // drawn then.
  if (s >= 1) {
    HPEN dots = CreatePen(PS_DOT, 1, kGridDots);
    HGDIOBJ old = SelectObject(hdc, dots);
    for (int x = centreX - s; x > x0; x -= s) MoveToEx(hdc, x, y0, nullptr), LineTo(hdc, x, y1 - 3);
    for (int x = centreX + s; x < right; x += s) MoveToEx(hdc, x, y0, nullptr), LineTo(hdc, x, y1 - 3);
    for (int y = centreY - s; y > y0; y -= s) MoveToEx(hdc, x0, y, nullptr), LineTo(hdc, right - 3, y);
    int k = gModeChoice == 1 ? gView.scrollX : 0;
    for (int y = centreY + s; y < y1; y += s) MoveToEx(hdc, x0 - k, y, nullptr), LineTo(hdc, right - 3, y);
    // The old pen goes back first because GDI does not delete a pen that is still selected in a
    // device context.
    SelectObject(hdc, old);
    DeleteObject(dots);
  }

  HPEN frame = CreatePen(PS_SOLID, 6, kFrame);
  HGDIOBJ old = SelectObject(hdc, frame);
  const int top = gView.drawingArea.top + 26;
  MoveToEx(hdc, x0 + 6, top, nullptr);
  LineTo(hdc, right - 1, top);
  LineTo(hdc, right - 1, y1 - 4);
  LineTo(hdc, x0 + 6, y1 - 4);
  LineTo(hdc, x0 + 6, top);
  SelectObject(hdc, old);
  DeleteObject(frame);
}

void DrawDesignGrid(HDC hdc) {
  // With the grid off, the centre in gView also keeps its former value.
  if (gView.gridSize <= 0) return;
  DesignArea a = GetDesignArea();
  gView.gridCentreX = static_cast<int16_t>(a.left + (a.right - a.left) / 2);
  gView.gridCentreY = static_cast<int16_t>(a.top + (a.bottom - a.top) / 2);
  // A design of only its start jump is placed on the grid centre.
  if (NewObjectNumber() == 2 && gDesign != nullptr && !ListIsEmpty(gDesign, gDesignSize)) {
    int x = gView.gridCentreX * gView.zoomDivisor - gView.scrollX;
    int y = gView.gridCentreY * gView.zoomDivisor - gView.scrollY;
    SetRecPoint(gDesign, 0, 0, x, y);
    SetRecPoint(gDesign, 0, 1, x + 1, y + 1);
  }
  DrawGridLines(hdc, gView.gridCentreX, gView.gridCentreY);
}

// v / divisor truncated toward zero; the zoom's divisors are written out so that the division
// of every segment's ends becomes a shift.
static inline int DivideByZoom(int v, int divisor) {
  switch (divisor) {
    case 1: return v;
    case 2: return v / 2;
    case 4: return v / 4;
    case 8: return v / 8;
    case 16: return v / 16;
    case 32: return v / 32;
    default: return v / divisor;
  }
}

// The colour-sort counters of one drawing: after the first gColourChangeCount colour changes,
// every letter reuses the same gAlphabetColourCount palette entries from the one remembered.
struct ColourSortState {
  int changes;     // colour changes passed
  int letter;      // letters passed
  int inLetter;    // colours used in the current letter
  int remembered;  // the first colour index of a letter
};

static void ApplyColourSort(ColourSortState* s, int* c) {
  // Once every letter of the text has had its colours, the reuse ends and the caller's index
  // simply counts on.
  if (s->letter >= static_cast<int>(strnlen(gLetteringText, LETTERING_TEXT_SIZE))) return;
  if (s->changes < gColourChangeCount) {
    ++s->changes;
    return;
  }
  if (s->letter == 0) {
    if (gColourChangeCount > 0) s->remembered = *c;
    s->inLetter = 1;
    s->letter = 1;
  }
  // The caller adds 1 to the index right after this call, hence the entry before the remembered
  // one. With one leading change, two alphabet colours and a start at 0, the entries used are 0,
  // 1, 2, 1, 2 and so on until the letters run out.
  if (s->inLetter == gAlphabetColourCount) {
    s->inLetter = 0;
    ++s->letter;
    *c = s->remembered - 1;
  }
}

// The segments of a drawing waiting to be drawn in one call, each with its pen.
struct SegmentBatch {
  static constexpr int kSize = 65536;
  POINT points[kSize];
  HPEN pens[kSize];
  int count;
};

// Only end points are stored, since each segment starts where the one before it ended. The device
// context's current position therefore has to survive between two flushes.
static void FlushSegments(HDC hdc, SegmentBatch* b) {
  if (b->count > 0) PolylineToWithPens(hdc, b->points, b->pens, b->count);
  b->count = 0;
}

static inline void AddSegment(HDC hdc, SegmentBatch* b, HPEN pen, int x, int y) {
  b->points[b->count] = POINT{x, y};
  b->pens[b->count] = pen;
  // Flushing as soon as the batch is full keeps count below kSize on entry, so the writes above
  // stay inside the arrays.
  if (++b->count == SegmentBatch::kSize) FlushSegments(hdc, b);
}

// Draws what is waiting when the pen cache may have to give up a pen for up to four new ones,
// since waiting segments hold their pens.
static void FlushBeforeNewPens(HDC hdc, SegmentBatch* b, const PenCache* cache) {
  if (cache->count > PEN_CACHE_SIZE - 4) FlushSegments(hdc, b);
}

// The pens of a stitch's five segments: edge shade, thread, middle shade, thread, edge shade.
static void StitchPens(HDC hdc, PenCache* cache, int style, int width, const ColorRef colours[3], HPEN out[5]) {
  HPEN edge = CachedPen(hdc, cache, style, width, colours[0]);
  HPEN thread = CachedPen(hdc, cache, style, width, colours[1]);
  HPEN middle = CachedPen(hdc, cache, style, width, colours[2]);
  out[0] = edge, out[1] = thread, out[2] = middle, out[3] = thread, out[4] = edge;
}

// Draws the shared stitch list with colours from palette index c onward and returns the index
// after the last one used, which the caller passes on for the next layer. Each stitch becomes five
// short segments of different shades that imitate the shine of thread.
uint16_t DrawStitchesShaded(HDC hdc, int layer, int c) {
  const int divisor = Divisor(), multiplier = Multiplier();
  // The division is whole: divisor 4 gives width 1, divisor 1 with multiplier 2 gives 8, and
  // divisor 8 gives 0, which GDI draws one pixel wide.
  const int w0 = (4 / divisor) * multiplier;
  PenCache pens{};
  SelectObject(hdc, CachedPen(hdc, &pens, PS_SOLID, w0, gThreadColours[PaletteIndex(c)]));

  // A layer other than the current one is drawn grey in every palette entry it may use.
  ColorRef saved[THREAD_TABLE_SIZE];
  bool grey = layer != gCurrentLayer && gAllLayersView == 0;
  // The palette itself is overwritten because the pens and shades below are looked up in it. The
  // copy must be put back before returning, or the other layers would turn grey too.
  if (grey) {
    std::memcpy(saved, gThreadColours, sizeof saved);
    for (int i = 0; i < THREAD_TABLE_SIZE; ++i) gThreadColours[i] = kGreyThread;
  }

  int ox = 0, oy = 0;
  CentringOffset(&ox, &oy);
  ColorRef shades[2];
  ShadeThreadColour(c, shades);

  if (gStitchCount != gRecordCount) gStitchCount = gRecordCount;
  uint32_t count = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY;
  if (gStitchList != nullptr && count > 0) {
    // With 8-byte points and pen handles the batch takes a megabyte, too much for an ordinary
    // stack. Being static, it is shared by all calls, so two drawings must not run at once.
    static SegmentBatch batch;
    batch.count = 0;
    const StitchPoint origin = gStitchList[0];
    MoveToEx(hdc, static_cast<int>(origin.x / static_cast<float>(divisor) * multiplier + ox),
             static_cast<int>(origin.y / static_cast<float>(divisor) * multiplier + oy), nullptr);
    int px = origin.x, py = origin.y;
    int style = PS_SOLID, width = w0;
    HPEN segmentPens[5];
    bool pensReady = false;  // segmentPens hold the pens of style, width and colour c
    ColourSortState sort{0, 0, gColourChangeCount + gAlphabetColourCount, c};
    // Point 0 is only the starting position and the last entry is not drawn: a count of 5 draws
    // entries 1 to 3. Written as i + 2, the test also holds for a count of 1, where count - 2
    // would wrap to a huge unsigned value.
    for (uint32_t i = 1; i + 2 <= count; ++i) {
      const StitchPoint q = gStitchList[i];
      if (q.x == MARK_COLOUR_CHANGE) {
        if (gColourSort == 1) ApplyColourSort(&sort, &c);
        ++c;
        ++sort.inLetter;
        FlushBeforeNewPens(hdc, &batch, &pens);
        SelectObject(hdc, CachedPen(hdc, &pens, PS_SOLID, width, gThreadColours[PaletteIndex(c)]));
        ShadeThreadColour(c, shades);
        pensReady = false;
        continue;
      }
      if (q.x == MARK_JUMP) {
        if (style != PS_NULL) pensReady = false;
        // The next stitch is drawn with the null pen, which moves the position without leaving a
        // mark. After that one stitch the style returns to solid.
        style = PS_NULL;
        continue;
      }
      if (IsStitchMarker(q.x)) continue;
      if (!pensReady) {
        FlushBeforeNewPens(hdc, &batch, &pens);
        const ColorRef colours[3] = {shades[0], gThreadColours[PaletteIndex(c)], shades[1]};
        StitchPens(hdc, &pens, style, width, colours, segmentPens);
        pensReady = true;
      }
      int r = NextRandom();
      // Odd values are negated to spread the sheen to both sides. For r up to 32767, f stays
      // within 0.075 of zero: at +0.075 the ends are 0.225, 0.475, 0.525 and 0.775, at -0.075 they
      // are 0.075, 0.325, 0.675 and 0.925, so they keep their order along the stitch.
      if (r % 2 == 1) r = -r;
      float f = r / 32767.0f * 0.15f * 0.5f;  // the sheen
      const float ends[4] = {0.15f + f, 0.4f + f, 0.6f - f, 0.85f - f};
      for (int k = 0; k < 4; ++k) {
        int ex = static_cast<int>(px + (q.x - px) * ends[k]);
        int ey = static_cast<int>(py + (q.y - py) * ends[k]);
        AddSegment(hdc, &batch, segmentPens[k], DivideByZoom(ex, divisor) * multiplier + ox,
                   DivideByZoom(ey, divisor) * multiplier + oy);
      }
      // The fifth segment ends on the stitch point itself, so rounding of the fractions does not
      // add up from stitch to stitch.
      AddSegment(hdc, &batch, segmentPens[4], DivideByZoom(q.x, divisor) * multiplier + ox,
                 DivideByZoom(q.y, divisor) * multiplier + oy);
      // The first stitch has width w0 and later ones w0 + 1, so the pens are renewed after the
      // first stitch and after a jump, and otherwise kept.
      if (style != PS_SOLID || width != w0 + 1) pensReady = false;
      style = PS_SOLID;
      px = q.x;
      py = q.y;
      width = w0 + 1;
    }
    FlushSegments(hdc, &batch);
  }
  // A stock pen replaces the last cached one, so that no pen of the cache is still selected when
  // the cache is released.
  SelectObject(hdc, GetStockObject(BLACK_PEN));
  ReleasePenCache(&pens);
  if (grey) std::memcpy(gThreadColours, saved, sizeof saved);
  return static_cast<uint16_t>(c + 1);
}

void PaintDesignWindow(HWND window) {
  const ViewRect& r = gView.drawingArea;
  const int u = PanelUnit();
  // GetDC is not clipped to the update region as BeginPaint is, so the panel areas are filled
  // completely on every paint.
  HDC hdc = GetDC(window);
  HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
  HGDIOBJ oldBrush = SelectObject(hdc, face);
  Rectangle(hdc, r.left, r.top, r.left + 45 * u, r.bottom);
  Rectangle(hdc, r.left + 44 * u, r.bottom - 21 * u, r.right, r.bottom);
  SelectObject(hdc, oldBrush);
  DeleteObject(face);
  ReleaseDC(window, hdc);

  gView.zoomDivisor = ChooseZoomToFit(window);
  PAINTSTRUCT ps;
  if (window == gNoPaintWindow || window == gNoPaintWindow2 || gSelectionFirst == -1) {
    // Even when nothing is drawn, this pair has to run: it validates the window, and without it
    // WM_PAINT would keep coming back.
    BeginPaint(window, &ps);
    EndPaint(window, &ps);
    return;
  }
  hdc = BeginPaint(window, &ps);
  SetWindowOrgEx(hdc, gView.scrollX, gView.scrollY, nullptr);
  gGridShown = 1;
  DrawDesignGrid(hdc);
  DrawTracePicture(hdc);

  BeginBusyOperation();  // regenerating and drawing large layers can take a while
  gStitchView = 1;
  // Regeneration walks gSelectionFirst over every object: the user's selection is kept.
  const int16_t selection = gSelectionFirst;
  for (int layer = 0; layer <= LastLayer(); ++layer) gLayerStitchCounts[layer] = 0;
  int c = 0;
  gPaintGenerationStatus = GEN_OK;
  for (int layer = 1; layer <= LastLayer(); ++layer) {
    uint8_t* buffer = LayerBuffer(layer);
    // An empty layer uses up no colours, and its stitch count stays at the 0 set above.
    if (buffer == nullptr || ListIsEmpty(buffer, DESIGN_BUFFER_SIZE)) continue;
    SetCurrentDesign(buffer, DESIGN_BUFFER_SIZE);
    int status = RegenerateStitchList();
    // Keeps the highest status of all layers, so a later layer that succeeds does not hide an
    // earlier result.
    if (status > gPaintGenerationStatus) gPaintGenerationStatus = static_cast<uint16_t>(status);
    gLayerStitchCounts[layer] = gRecordCount;
    c = DrawStitchesShaded(hdc, layer, c);
  }
  gStitchView = -1;
  EndBusyOperation();
  gSelectionFirst = selection;
  // The loop leaves the last painted layer as the current design, so the user's layer is selected
  // again, with size 0 if it has no buffer.
  uint8_t* current = LayerBuffer(gCurrentLayer);
  SetCurrentDesign(current, current ? DESIGN_BUFFER_SIZE : 0);
  if (gAllLayersView == 1) {
    uint32_t total = 0;
    for (int layer = 1; layer <= LastLayer(); ++layer) total += gLayerStitchCounts[layer];
    gRecordCount = total;
  } else {
    gRecordCount = gCurrentLayer >= 1 && gCurrentLayer < VIEW_LAYER_SLOTS ? gLayerStitchCounts[gCurrentLayer] : 0;
  }

  char text[32];
  int32_t signedCount = static_cast<int32_t>(gStitchCount);
  std::snprintf(text, sizeof text, "%7ld ", signedCount < 0 ? -static_cast<long>(signedCount) : static_cast<long>(gRecordCount));
  SetFieldText(gStitchCountValue, text);
  std::snprintf(text, sizeof text, "%3d%%", static_cast<int>(4.0 / Divisor() * 100));
  SetFieldText(gScalingValue, text);

  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  ShowCursor(FALSE);
  SetCursor(gViewCursor);
  ShowCursor(TRUE);
  EndPaint(window, &ps);
}

// Runs its own message loop until a left click picks the point to zoom in on. True means that the
// scroll position has been set and a repaint requested; false means that the view was left alone,
// with gMagnifierDone at 0.
bool RunMagnifier(HWND window, int divisor, int multiplier) {
  const int current = ZoomLevel(gView.zoomDivisor, gView.zoomMultiplier), next = ZoomLevel(divisor, multiplier);
  HCURSOR cursor = LoadCursor(gInstance, MAKEINTRESOURCE(next < current ? IDC_ZOOM_OUT_CURSOR : IDC_ZOOM_IN_CURSOR));
  MSG msg;
  for (;;) {
    if (!GetMessageA(&msg, nullptr, 0, 0)) {  // the program is quitting: leave the zoom as it is
      // GetMessage has taken WM_QUIT off the queue, so it is posted again for the outer loop,
      // which would otherwise never end.
      PostQuitMessage(static_cast<int>(msg.wParam));
      gMagnifierDone = 0;
      return false;
    }
    if (msg.message == WM_LBUTTONDOWN) break;
    if (msg.message == WM_RBUTTONDOWN || (msg.message == WM_KEYDOWN && msg.wParam == VK_ESCAPE)) {
      gMagnifierDone = 0;  // abandoned: the zoom command leaves the zoom unchanged
      gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
      SetCursor(gViewCursor);
      return false;
    }
    if (msg.message == WM_MOUSEMOVE) {
      SetCursor(cursor);
      continue;
    }
    // Mouse and keyboard input belongs to the magnifier; everything else goes on as usual.
    bool input = (msg.message >= WM_MOUSEMOVE && msg.message <= WM_MOUSEWHEEL) ||
                 (msg.message >= WM_KEYDOWN && msg.message <= WM_SYSCHAR);
    if (!input) DispatchMessageA(&msg);
  }
  const ViewRect& r = gView.drawingArea;
  int x = GET_X_LPARAM(msg.lParam), y = GET_Y_LPARAM(msg.lParam);
  int d = divisor != 0 ? divisor : 4;
  // The clicked design point comes to the centre of the new view, whose 50 % offset counts too.
  int ox = 0, oy = 0;
  if (d == 8) {
    DesignArea a = GetDesignArea();
    ox = a.centreX / 2;
    oy = a.centreY / 2;
  }
  // A click on design x 2000 at divisor 4 and multiplier 1 in a view 800 wide gives 500 - 400 =
  // 100, which puts the point in the middle.
  long sx = static_cast<long>(ClientToDesignX(x)) / d * multiplier + ox - (r.right - r.left) / 2;
  long sy = static_cast<long>(ClientToDesignY(y)) / d * multiplier + oy - (r.bottom - r.top) / 2;
  // The scroll fields hold 16 bits, so the values are clamped before the cast; a large one would
  // otherwise wrap to a negative position.
  gView.scrollX = static_cast<int16_t>(sx < 0 ? 0 : sx > 32767 ? 32767 : sx);
  gView.scrollY = static_cast<int16_t>(sy < 0 ? 0 : sy > 32767 ? 32767 : sy);
  gMagnifierDone = 1;
  gMagnifierDone2 = 1;
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  SetCursor(gViewCursor);
  InvalidateRect(window, nullptr, TRUE);
  return true;
}

// Starts at the record at offset and stops at the first object whose number lies outside the
// selection, so offset should be that of a selected object. Calling it again with the same view
// and selection erases the outline.
void DrawSelectionOutlineXor(uint32_t offset, HWND window) {
  if (gDesign == nullptr) return;
  HDC hdc = GetDC(window);
  int oldMode = SetROP2(hdc, R2_NOTXORPEN);
  auto sx = [&](int x) { return DesignToClientX(x); };
  auto sy = [&](int y) { return DesignToClientY(y); };
  auto line = [&](uint32_t rec, int a, int b) {
    MoveToEx(hdc, sx(RecPointX(gDesign, rec, a)), sy(RecPointY(gDesign, rec, a)), nullptr);
    LineTo(hdc, sx(RecPointX(gDesign, rec, b)), sy(RecPointY(gDesign, rec, b)));
  };
  // The step limit ends the walk even if damaged links lead round in a circle.
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = offset; rec != LIST_END && steps < limit && RecordInBuffer(gDesign, gDesignSize, rec);
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int number = RecNumber(gDesign, rec);
    if (number > gSelectionLast || number < gSelectionFirst) break;
    int n = RecPointCount(gDesign, rec);
    switch (RecType(gDesign, rec)) {
      case OBJ_SATIN:
      case OBJ_RADIAL:
      case OBJ_LIQUID_FILL:  // paired rails: the first rung, then each quad's three sides
        if (n > 3) {
          line(rec, 0, 1);
          // With 6 points, k takes 0 and 2: the lines are 0-2, 2-3, 3-1 and then 2-4, 4-5, 5-3.
          // Each rung is drawn once, since a second pass would erase it.
          for (int k = 0; k < n - 3; k += 2) {
            line(rec, k, k + 2);
            line(rec, k + 2, k + 3);
            line(rec, k + 3, k + 1);
          }
        }
        break;
      case OBJ_BLOCK:
      case OBJ_LETTERING_BLOCK: break;
      default:
        if (n > 1) {
          MoveToEx(hdc, sx(RecPointX(gDesign, rec, 0)), sy(RecPointY(gDesign, rec, 0)), nullptr);
          for (int i = 1; i < n; ++i) LineTo(hdc, sx(RecPointX(gDesign, rec, i)), sy(RecPointY(gDesign, rec, i)));
        }
        break;
    }
  }
  SetROP2(hdc, oldMode);
  ReleaseDC(window, hdc);
}

// Moves the grid by dragging or with the arrow keys until the right button is pressed. gModeChoice
// is 1 meanwhile, and DrawGridLines reads it for the start of its lower rows.
void MoveGridCentre(HWND window) {
  gModeChoice = 1;
  HDC hdc = GetDC(window);
  auto redraw = [&](int dx, int dy) {  // erase the grid at its old centre, draw it at the new one
    int oldMode = SetROP2(hdc, R2_NOTXORPEN);
    DrawGridLines(hdc, gView.gridCentreX, gView.gridCentreY);
    gView.gridCentreX = static_cast<int16_t>(gView.gridCentreX + dx);
    gView.gridCentreY = static_cast<int16_t>(gView.gridCentreY + dy);
    DrawGridLines(hdc, gView.gridCentreX, gView.gridCentreY);
    SetROP2(hdc, oldMode);
  };
  bool dragging = false;
  int lastX = 0, lastY = 0;
  MSG msg;
  for (;;) {
    if (!GetMessageA(&msg, nullptr, 0, 0)) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (msg.message == WM_RBUTTONDOWN) break;
    const int x = GET_X_LPARAM(msg.lParam), y = GET_Y_LPARAM(msg.lParam), d = Divisor();
    switch (msg.message) {
      case WM_LBUTTONDOWN:
        dragging = true;
        lastX = x, lastY = y;
        break;
      case WM_MOUSEMOVE:
      case WM_LBUTTONUP:
        if (dragging) {
          // The distance since the last mouse message is scaled by the divisor, and the last point
          // is then moved on, so that no distance counts twice.
          redraw((x - lastX) * d, (y - lastY) * d);
          lastX = x, lastY = y;
        }
        if (msg.message == WM_LBUTTONUP) dragging = false;
        break;
      case WM_KEYDOWN:
        switch (msg.wParam) {
          case VK_LEFT: redraw(-d, 0); break;
          case VK_UP: redraw(0, -d); break;
          case VK_RIGHT: redraw(d, 0); break;
          case VK_DOWN: redraw(0, d); break;
          default: break;
        }
        break;
      // Other messages get default handling here and do not reach the window's own procedure while
      // the grid is being moved.
      default: DefWindowProcA(msg.hwnd, msg.message, msg.wParam, msg.lParam); break;
    }
  }
  ReleaseDC(window, hdc);
  gModeChoice = 0;
}

void HandleViewScroll(HWND window, WPARAM codeAndThumb, LPARAM, int bar) {
  // Steps of 18 and 72 times the divisor and multiplier design units are 18 and 72 pixels.
  const int position = GetScrollPos(window, bar);
  int pixels = 0;
  switch (LOWORD(codeAndThumb)) {
    case SB_LINEUP: pixels = -18; break;
    case SB_LINEDOWN: pixels = 18; break;
    case SB_PAGEUP: pixels = -72; break;
    case SB_PAGEDOWN: pixels = 72; break;
    case SB_THUMBTRACK:
    // The thumb message carries an absolute position, so the current one is subtracted to get a
    // distance like the other cases.
    case SB_THUMBPOSITION: pixels = static_cast<int16_t>(HIWORD(codeAndThumb)) - position; break;
    default: return;
  }
  // Stops at the start of the range: from position 10, a line up of -18 becomes -10.
  if (position + pixels < 0) pixels = -position;
  if (pixels == 0) return;
  SetScrollPos(window, bar, position + pixels, TRUE);
  if (bar == SB_HORZ) {
    gView.scrollX = static_cast<int16_t>(gView.scrollX + pixels);
    // The picture moves against the scroll direction, and Windows invalidates the uncovered strip,
    // which brings the next paint.
    ScrollWindow(window, -pixels, 0, nullptr, nullptr);
  } else {
    gView.scrollY = static_cast<int16_t>(gView.scrollY + pixels);
    ScrollWindow(window, 0, -pixels, nullptr, nullptr);
  }
}
