// GDI objects (pens, brushes, fonts, bitmaps, regions, stock objects) and device contexts
// with their state: selection, raster mode, colours, origins, clipping, saved states.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win/core.h"

// Keeps objects and contexts in slot tables and hands out handles that pack a slot number with a
// generation count, so a reused slot gets a new handle value. InitGdi fills the object table, the
// free list and the stock handles on first need. Contexts refer to objects by handle, and each
// non-stock object counts how many live or saved states hold it; DeleteObject waits until that
// count reaches zero. TargetOf turns a context into the surface and clip rectangle that drawing
// lands on. Print jobs live in a growing vector, so contexts refer to them by index.
std::vector<GdiObject> gGdi;
DcRecord gDcs[MAX_DCS];
std::vector<PrintJob> gPrintJobs;

namespace {

constexpr int STOCK_COUNT = 18;
// Slots free for NewGdiObject, used as a stack: the slot freed last is handed out first, so slots
// are reused quickly and the generation has to tell old handles from new ones.
std::vector<int> gFreeGdi;
HGDIOBJ gStock[STOCK_COUNT];
// Filled one entry at a time by GetSysColorBrush; a null entry has not been asked for yet.
HBRUSH gSysBrushes[32];

HGDIOBJ EncodeGdi(size_t index, uint32_t generation) {
  // The slot number plus one sits in the low 16 bits, so slot 0 still gives a non-null handle:
  // slot 0 with generation 1 becomes 0x10001. The table must stay below 65536 slots or the two
  // parts would overlap.
  return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>((index + 1) | (static_cast<uintptr_t>(generation) << 16)));
}

void InitGdi();

GdiObject* StockPen(int style, COLORREF colour, int index) {
  GdiObject* o = nullptr;
  gStock[index] = NewGdiObject(GDI_PEN, &o);
  // The stock flag keeps the object alive for good: DeleteObject refuses it, and Select and
  // Unselect skip counting it.
  o->stock = true;
  o->style = style;
  o->width = 1;
  o->colour = colour;
  return o;
}

GdiObject* StockBrush(int style, COLORREF colour, int index) {
  GdiObject* o = nullptr;
  gStock[index] = NewGdiObject(GDI_BRUSH, &o);
  o->stock = true;
  o->style = style;
  o->colour = colour;
  return o;
}

void StockFont(int index, int height, int weight, const char* face) {
  GdiObject* o = nullptr;
  gStock[index] = NewGdiObject(GDI_FONT, &o);
  o->stock = true;
  o->font.lfHeight = height;
  o->font.lfWeight = weight;
  std::snprintf(o->font.lfFaceName, sizeof o->font.lfFaceName, "%s", face);
}

void InitGdi() {
  if (!gGdi.empty()) return;
  // The table must have its size before the first Stock call. NewGdiObject calls InitGdi when gGdi
  // is empty, so doing this later would recurse. It is not resized again here, which keeps
  // GdiObject pointers valid while other objects are created.
  gGdi.resize(MAX_GDI_OBJECTS);
  gFreeGdi.clear();
  // Pushed from high to low because NewGdiObject takes from the back, so slot 0 goes out first.
  for (int i = MAX_GDI_OBJECTS - 1; i >= 0; --i) gFreeGdi.push_back(i);
  StockBrush(BS_SOLID, RGB(255, 255, 255), WHITE_BRUSH);
  StockBrush(BS_SOLID, RGB(192, 192, 192), LTGRAY_BRUSH);
  StockBrush(BS_SOLID, RGB(128, 128, 128), GRAY_BRUSH);
  StockBrush(BS_SOLID, RGB(64, 64, 64), DKGRAY_BRUSH);
  StockBrush(BS_SOLID, RGB(0, 0, 0), BLACK_BRUSH);
  StockBrush(BS_NULL, 0, NULL_BRUSH);
  StockPen(PS_SOLID, RGB(255, 255, 255), WHITE_PEN);
  StockPen(PS_SOLID, RGB(0, 0, 0), BLACK_PEN);
  StockPen(PS_NULL, 0, NULL_PEN);
  StockFont(OEM_FIXED_FONT, 12, FW_NORMAL, "Terminal");
  StockFont(ANSI_FIXED_FONT, 13, FW_NORMAL, "Courier");
  StockFont(ANSI_VAR_FONT, 13, FW_NORMAL, "MS Sans Serif");
  StockFont(SYSTEM_FONT, 16, FW_BOLD, "System");
  StockFont(DEVICE_DEFAULT_FONT, 16, FW_BOLD, "System");
  StockFont(SYSTEM_FIXED_FONT, 15, FW_NORMAL, "Fixedsys");
  // A negative lfHeight asks for a character height, while the positive heights above are cell
  // heights that include internal leading.
  StockFont(DEFAULT_GUI_FONT, -11, FW_NORMAL, "MS Shell Dlg");
  for (HBRUSH& b : gSysBrushes) b = nullptr;
}

// Drops one hold on an object and carries out a delete that DeleteObject had put off. After this
// call the handle may be dead, so callers must not use the object through an earlier pointer.
void Unselect(HGDIOBJ h) {
  GdiObject* o = FindGdi(h, GDI_FREE);
  if (!o || o->stock) return;
  if (o->selected > 0) --o->selected;
  // A delete asked for while selected takes effect now.
  if (o->selected == 0 && o->pendingDelete) {
    o->pendingDelete = false;
    DeleteObject(h);
  }
}

// Adds one hold. SaveDC calls it for each object in the copied state, and each such call must
// later be matched by one Unselect in FreeDc or RestoreDC.
void Select(HGDIOBJ h) {
  GdiObject* o = FindGdi(h, GDI_FREE);
  if (o && !o->stock) ++o->selected;
}

}  // namespace

// Same lookup as FindGdi, but makes sure the tables exist first.
GdiObject* FindGdiFirst(HGDIOBJ h, GdiKind kind) {
  InitGdi();
  return FindGdi(h, kind);
}

// Takes a free slot and returns its handle, or null when the table is full; in that case out is
// left untouched, so callers start with a null pointer or test the handle.
HGDIOBJ NewGdiObject(GdiKind kind, GdiObject** out) {
  if (gGdi.empty()) InitGdi();
  if (gFreeGdi.empty()) return nullptr;
  int index = gFreeGdi.back();
  gFreeGdi.pop_back();
  GdiObject& o = gGdi[static_cast<size_t>(index)];
  // The generation moves on with each reuse and stays within 16 bits. It skips 0 on wrapping:
  // 0xFFFF + 1 masks to 0 and becomes 1.
  uint32_t generation = (o.generation + 1) & 0xFFFF;
  if (generation == 0) generation = 1;
  // Clears what the last owner left in the slot. The new generation was worked out beforehand
  // because this reset wipes the stored one.
  o = GdiObject{};
  o.kind = kind;
  o.generation = generation;
  if (out) *out = &o;
  return EncodeGdi(static_cast<size_t>(index), generation);
}

HGDIOBJ GetStockObject(int index) {
  if (gGdi.empty()) InitGdi();
  if (index < 0 || index >= STOCK_COUNT) return nullptr;
  // Indices that InitGdi does not fill, such as 9 and 15, give null.
  return gStock[index];
}

HBRUSH GetSysColorBrush(int index) {
  if (gGdi.empty()) InitGdi();
  if (index < 0 || index >= 32) return nullptr;
  // Creates the brush on first request and again if the remembered handle no longer resolves. With
  // a full table the entry stays null and a later call tries again.
  if (!FindGdi(gSysBrushes[index], GDI_BRUSH)) {
    GdiObject* o = nullptr;
    gSysBrushes[index] = static_cast<HBRUSH>(NewGdiObject(GDI_BRUSH, &o));
    if (!o) return nullptr;
    o->stock = true;
    o->style = BS_SOLID;
    // Records which system colour the brush stands for beside the colour value looked up at
    // creation.
    o->systemColour = index;
    o->colour = SystemColour(index);
  }
  return gSysBrushes[index];
}

HPEN CreatePen(int style, int width, COLORREF colour) {
  GdiObject* o = nullptr;
  HPEN h = static_cast<HPEN>(NewGdiObject(GDI_PEN, &o));
  if (!h) return nullptr;
  // Styles outside PS_SOLID to PS_INSIDEFRAME fall back to a solid pen instead of failing, and a
  // negative width becomes 0.
  o->style = (style >= PS_SOLID && style <= PS_INSIDEFRAME) ? style : PS_SOLID;
  o->width = std::max(0, width);
  // Keeps the 24 bits of red, green and blue and drops the high byte, which a COLORREF may use for
  // flags.
  o->colour = colour & 0xFFFFFF;
  return h;
}

HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD, const DWORD*) {
  // The width is capped before the cast, so a huge DWORD cannot turn into a negative int. The
  // custom dash arguments are ignored.
  HPEN h = CreatePen(static_cast<int>(style & PS_STYLE_MASK), static_cast<int>(std::min<DWORD>(width, 0x7FFF)),
                     brush ? brush->lbColor : 0);
  if (GdiObject* o = FindGdi(h, GDI_PEN)) o->flatEnds = (style & PS_ENDCAP_MASK) == PS_ENDCAP_FLAT;
  return h;
}

HBRUSH CreateSolidBrush(COLORREF colour) {
  GdiObject* o = nullptr;
  HBRUSH h = static_cast<HBRUSH>(NewGdiObject(GDI_BRUSH, &o));
  if (!h) return nullptr;
  o->style = BS_SOLID;
  o->colour = colour & 0xFFFFFF;
  return h;
}

HBRUSH CreateHatchBrush(int hatch, COLORREF colour) {
  GdiObject* o = nullptr;
  HBRUSH h = static_cast<HBRUSH>(NewGdiObject(GDI_BRUSH, &o));
  if (!h) return nullptr;
  o->style = BS_HATCHED;
  // An out-of-range hatch is pulled to the nearest valid one: 9 becomes 5 and -1 becomes 0.
  o->hatch = std::clamp(hatch, 0, 5);
  o->colour = colour & 0xFFFFFF;
  return h;
}

HFONT CreateFontIndirect(const LOGFONT* lf) {
  if (!lf) return nullptr;
  GdiObject* o = nullptr;
  HFONT h = static_cast<HFONT>(NewGdiObject(GDI_FONT, &o));
  if (!h) return nullptr;
  o->font = *lf;
  // The caller's face name may fill the whole array, so the last byte is forced to zero before the
  // name is used as a string.
  o->font.lfFaceName[sizeof o->font.lfFaceName - 1] = 0;
  return h;
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* face) {
  LOGFONT lf{};
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  lf.lfItalic = static_cast<BYTE>(italic ? 1 : 0);
  lf.lfUnderline = static_cast<BYTE>(underline ? 1 : 0);
  lf.lfStrikeOut = static_cast<BYTE>(strikeOut ? 1 : 0);
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face ? face : "");
  return CreateFontIndirect(&lf);
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  GdiObject* o = nullptr;
  HRGN h = static_cast<HRGN>(NewGdiObject(GDI_REGION, &o));
  if (!h) return nullptr;
  // A region here is one rectangle. Corners given in reverse are sorted, so (10, 20, 5, 8) is
  // stored as left 5, top 8, right 10, bottom 20.
  o->rect = RECT{std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
  return h;
}

// Makes a bitmap of opaque black pixels, one 32-bit value each. Sizes must be 1 to 32768 on both
// sides. Unlike in NewGdiObject, out must not be null, and it is written only on success.
HBITMAP NewBitmap(int width, int height, GdiObject** out) {
  if (width <= 0 || height <= 0 || width > 32768 || height > 32768) return nullptr;
  GdiObject* o = nullptr;
  HBITMAP h = static_cast<HBITMAP>(NewGdiObject(GDI_BITMAP, &o));
  if (!h) return nullptr;
  o->surface.width = width;
  o->surface.height = height;
  o->surface.pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u);
  *out = o;
  return h;
}

// Whatever depth is asked for, pixels are stored as 32 bits. Only 32-bit and 1-bit source data is
// read; with another depth or null bits the bitmap stays black.
HBITMAP CreateBitmap(int width, int height, UINT, UINT bitsPerPixel, const void* bits) {
  GdiObject* o = nullptr;
  HBITMAP h = NewBitmap(width, height, &o);
  if (!h) return nullptr;
  if (bits && bitsPerPixel == 32) {
    const uint32_t* p = static_cast<const uint32_t*>(bits);
    // Alpha is forced to opaque, so the top byte of the source pixel has no effect.
    for (size_t i = 0; i < o->surface.pixels.size(); ++i) o->surface.pixels[i] = 0xFF000000u | p[i];
  } else if (bits && bitsPerPixel == 1) {
    const uint8_t* p = static_cast<const uint8_t*>(bits);
    // Source rows are padded to 16-bit words: a width of 17 gives (17 + 15) / 16 * 2 = 4 bytes per
    // row, while 16 gives 2.
    size_t stride = ((static_cast<size_t>(width) + 15) / 16) * 2;
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x)
        if ((p[stride * y + x / 8] >> (7 - (x & 7))) & 1) o->surface.pixels[static_cast<size_t>(y) * width + x] = 0xFFFFFFFFu;
  }
  return h;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return CreateBitmap(width, height, 1, 32, nullptr); }

// Frees the object, or only marks it when some context state still holds it. Either way the result
// is TRUE, and a marked object keeps working until the last Unselect.
BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* o = FindGdi(object, GDI_FREE);
  if (!o || o->stock) return FALSE;
  if (o->selected > 0) {
    o->pendingDelete = true;
    return TRUE;
  }
  if (o->kind == GDI_FONT) BkFreeFont(o);
  // The generation survives the reset so that the next NewGdiObject on this slot moves past it;
  // starting over would make old handles match the new object.
  uint32_t generation = o->generation;
  *o = GdiObject{};
  o->generation = generation;
  gFreeGdi.push_back(static_cast<int>(o - gGdi.data()));
  return TRUE;
}

// Copies a description of the object into out and returns the bytes written, or 0 when the handle
// is unknown, the buffer is too small or the kind is a region.
int GetObject(HGDIOBJ object, int size, void* out) {
  GdiObject* o = FindGdi(object, GDI_FREE);
  if (!o || !out) return 0;
  switch (o->kind) {
    case GDI_PEN: {
      if (size < static_cast<int>(sizeof(LOGPEN))) return 0;
      LOGPEN p{static_cast<UINT>(o->style), POINT{o->width, 0}, o->colour};
      std::memcpy(out, &p, sizeof p);
      return sizeof p;
    }
    case GDI_BRUSH: {
      if (size < static_cast<int>(sizeof(LOGBRUSH))) return 0;
      LOGBRUSH b{static_cast<UINT>(o->style), o->colour, static_cast<ULONG_PTR>(o->style == BS_HATCHED ? o->hatch : 0)};
      std::memcpy(out, &b, sizeof b);
      return sizeof b;
    }
    case GDI_FONT:
      if (size < static_cast<int>(sizeof(LOGFONT))) return 0;
      std::memcpy(out, &o->font, sizeof o->font);
      return sizeof o->font;
    case GDI_BITMAP: {
      if (size < static_cast<int>(sizeof(BITMAP))) return 0;
      // The row size is width * 4 because pixels are 32-bit. The last field points at the bitmap's
      // own pixels, not at a copy, so it is good only while the bitmap exists.
      BITMAP b{0, o->surface.width, o->surface.height, o->surface.width * 4, 1, 32, o->surface.pixels.data()};
      std::memcpy(out, &b, sizeof b);
      return sizeof b;
    }
    default: return 0;
  }
}

// ---- Device contexts ----
static HDC EncodeDc(size_t index, uint32_t generation) {
  // Same scheme as EncodeGdi, but with 12 bits for the slot and the generation above them: slot 0
  // with generation 1 becomes 0x1001.
  return reinterpret_cast<HDC>(static_cast<uintptr_t>((index + 1) | (static_cast<uintptr_t>(generation) << 12)));
}

HDC NewDc(DcKind kind, HWND hwnd) {
  if (gGdi.empty()) InitGdi();
  for (size_t i = 0; i < MAX_DCS; ++i) {
    DcRecord& dc = gDcs[i];
    if (dc.used) continue;
    uint32_t generation = (dc.generation + 1) & 0xFFFFF;
    if (generation == 0) generation = 1;
    dc = DcRecord{};
    dc.used = true;
    dc.generation = generation;
    dc.kind = kind;
    dc.hwnd = hwnd;
    // Stock objects are put in directly, without Select, because they are not counted. The state
    // must always name a pen, brush and font, so the stock handles have to exist first.
    dc.state.pen = static_cast<HPEN>(gStock[BLACK_PEN]);
    dc.state.brush = static_cast<HBRUSH>(gStock[WHITE_BRUSH]);
    dc.state.font = static_cast<HFONT>(gStock[SYSTEM_FONT]);
    return EncodeDc(i, generation);
  }
  return nullptr;
}

// Releases the holds of the live state and of each saved one, which may delete objects that were
// waiting for it, then ends the attached print job. The slot keeps its generation so that NewDc
// gives out a different handle.
void FreeDc(HDC hdc) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return;
  Unselect(dc->state.pen);
  Unselect(dc->state.brush);
  Unselect(dc->state.font);
  Unselect(dc->state.bitmap);
  for (DcState& s : dc->saved) {
    Unselect(s.pen);
    Unselect(s.brush);
    Unselect(s.font);
    Unselect(s.bitmap);
  }
  if (dc->printJob >= 0) FreePrintJob(dc->printJob);
  uint32_t generation = dc->generation;
  *dc = DcRecord{};
  dc->generation = generation;
}

// Frees the contexts still in use together with their selections and print jobs. The stock handles
// and the object table itself stay in place.
void ResetGdiTables() {
  for (size_t i = 0; i < MAX_DCS; ++i)
    if (gDcs[i].used) FreeDc(EncodeDc(i, gDcs[i].generation));
}

// Needs a real window handle: memory contexts carry a null hwnd, so passing null would free those.
void ReleaseDcsOf(HWND hwnd) {
  for (size_t i = 0; i < MAX_DCS; ++i)
    if (gDcs[i].used && gDcs[i].hwnd == hwnd) FreeDc(EncodeDc(i, gDcs[i].generation));
}

HDC CreateCompatibleDC(HDC) { return NewDc(DC_MEMORY, nullptr); }

BOOL DeleteDC(HDC hdc) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  if (dc->kind == DC_PRINTER && dc->printJob >= 0) {
    PrintJob& job = gPrintJobs[static_cast<size_t>(dc->printJob)];
    if (job.docStarted) BkPrinterEndDoc(&job, true);
  }
  FreeDc(hdc);
  return TRUE;
}

int SaveDC(HDC hdc) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return 0;
  // The copy on the stack is a second holder of the same objects, so each gets one more count;
  // otherwise selecting something else later could free an object that the saved state still
  // needs.
  dc->saved.push_back(dc->state);
  Select(dc->state.pen);
  Select(dc->state.brush);
  Select(dc->state.font);
  Select(dc->state.bitmap);
  // The returned number is the new depth, so the first save gives 1. RestoreDC accepts it as an
  // absolute level.
  return static_cast<int>(dc->saved.size());
}

BOOL RestoreDC(HDC hdc, int saved) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || dc->saved.empty()) return FALSE;
  // Negative values count back from the newest save. With three saves, -1 gives level 3 and -2
  // gives level 2; 0 and levels beyond the stack are refused below.
  int level = saved < 0 ? static_cast<int>(dc->saved.size()) + saved + 1 : saved;
  if (level < 1 || level > static_cast<int>(dc->saved.size())) return FALSE;
  Unselect(dc->state.pen);
  Unselect(dc->state.brush);
  Unselect(dc->state.font);
  Unselect(dc->state.bitmap);
  // The holds taken by SaveDC pass to the live state along with the handles, so no Select is
  // needed here and this entry is left out of the release loop below.
  dc->state = dc->saved[static_cast<size_t>(level - 1)];
  // dc->pen still describes the pen that was just replaced, so the note of which pen it was read
  // from is cleared.
  dc->penRead = nullptr;
  // Saves newer than the restored one are dropped. Restoring level 2 of 3 releases entry index 2
  // and leaves one save on the stack.
  for (size_t i = static_cast<size_t>(level); i < dc->saved.size(); ++i) {
    Unselect(dc->saved[i].pen);
    Unselect(dc->saved[i].brush);
    Unselect(dc->saved[i].font);
    Unselect(dc->saved[i].bitmap);
  }
  dc->saved.resize(static_cast<size_t>(level - 1));
  return TRUE;
}

// Puts the object into the slot for its kind and returns the one it replaces, so the caller can
// put that back later. Bitmaps go only into memory contexts. A region is handed to SelectClipRgn,
// and its result code comes back in the form of a handle.
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  DcRecord* dc = FindDc(hdc);
  GdiObject* o = FindGdi(object, GDI_FREE);
  if (!dc || !o) return nullptr;
  HGDIOBJ* slot = nullptr;
  switch (o->kind) {
    case GDI_PEN: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.pen); break;
    case GDI_BRUSH: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.brush); break;
    case GDI_FONT: slot = reinterpret_cast<HGDIOBJ*>(&dc->state.font); break;
    case GDI_BITMAP:
      if (dc->kind != DC_MEMORY) return nullptr;
      slot = reinterpret_cast<HGDIOBJ*>(&dc->state.bitmap);
      break;
    case GDI_REGION: return reinterpret_cast<HGDIOBJ>(static_cast<uintptr_t>(SelectClipRgn(hdc, static_cast<HRGN>(object))));
    default: return nullptr;
  }
  HGDIOBJ old = *slot;
  // Selecting the current object again must not add a count, since only one Unselect would ever
  // match it.
  if (old == object) return old;
  if (!o->stock) ++o->selected;
  *slot = object;
  if (o->kind == GDI_PEN) {
    // Details and penRead are set together so that dc->pen always matches the handle it was taken
    // from.
    dc->pen = KeptPenDetails(o);
    dc->penRead = static_cast<HPEN>(object);
  }
  Unselect(old);
  if (!old && o->kind == GDI_BITMAP) {
    // A fresh memory context holds a 1 x 1 stock bitmap; hand back a stand-in of the same kind.
    static HBITMAP stockBitmap = nullptr;
    if (!FindGdi(stockBitmap, GDI_BITMAP)) {
      stockBitmap = CreateBitmap(1, 1, 1, 1, nullptr);
      // As a stock object it cannot be deleted by callers, and TargetOf gives it no surface.
      // Selecting it back later releases the caller's bitmap, which can then be deleted.
      if (GdiObject* s = FindGdi(stockBitmap, GDI_BITMAP)) s->stock = true;
    }
    return stockBitmap;
  }
  return old;
}

// Finds where drawing on the context goes. The surface stays null for an info context, a memory
// context without a real bitmap, or a printer with no page open. The result may point into
// gPrintJobs, so use it before another job is created.
DcTarget TargetOf(DcRecord* dc) {
  DcTarget t;
  switch (dc->kind) {
    case DC_WINDOW:
    case DC_PAINT:
      if (WindowRecord* w = FindWindowRecord(dc->hwnd)) {
        EnsureSurface(w);
        t.surface = &w->surface;
        t.window = w;
      }
      break;
    case DC_MEMORY:
      if (GdiObject* b = FindGdi(dc->state.bitmap, GDI_BITMAP)) t.surface = b->stock ? nullptr : &b->surface;
      break;
    case DC_PRINTER:
      if (dc->printJob >= 0 && gPrintJobs[static_cast<size_t>(dc->printJob)].pageStarted)
        t.surface = &gPrintJobs[static_cast<size_t>(dc->printJob)].page;
      break;
    case DC_INFO: break;
  }
  if (t.surface) {
    // The clip starts as the whole surface and is cut down by the context's own. A 100 x 50
    // surface with clip (80, 40, 200, 200) gives (80, 40, 100, 50); no overlap gives an empty
    // rectangle.
    t.clip = RECT{0, 0, t.surface->width, t.surface->height};
    if (dc->state.clipped && !IntersectRects(&t.clip, t.clip, dc->state.clip)) t.clip = RECT{0, 0, 0, 0};
  }
  return t;
}

void MarkDrawn(const DcTarget& t, const RECT& r) {
  // Only window targets have a window to refresh; for bitmaps and printer pages this does nothing.
  if (t.window) MarkSurfaceDirty(t.window, r);
}

namespace {

// Exchange and read of one field of a context's state.
template <class T>
T ExchangeState(HDC hdc, T DcState::*field, T value, T failure) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return failure;
  T old = dc->state.*field;
  dc->state.*field = value;
  return old;
}

template <class T>
T ReadState(HDC hdc, T DcState::*field, T failure) {
  DcRecord* dc = FindDc(hdc);
  return dc ? dc->state.*field : failure;
}

BOOL ExchangePoint(HDC hdc, POINT DcState::*field, POINT value, POINT* previous) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.*field;
  dc->state.*field = value;
  return TRUE;
}

BOOL ReadPoint(HDC hdc, POINT DcState::*field, POINT* out) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !out) return FALSE;
  *out = dc->state.*field;
  return TRUE;
}

}  // namespace

int SetROP2(HDC hdc, int mode) {
  // Checked before the exchange, so a bad mode leaves the state as it was.
  if (mode < R2_BLACK || mode > R2_WHITE) return 0;
  return ExchangeState(hdc, &DcState::rop2, mode, 0);
}
int GetROP2(HDC hdc) { return ReadState(hdc, &DcState::rop2, 0); }
int SetBkMode(HDC hdc, int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE) return 0;
  return ExchangeState(hdc, &DcState::bkMode, mode, 0);
}
int GetBkMode(HDC hdc) { return ReadState(hdc, &DcState::bkMode, 0); }
// Failure is CLR_INVALID rather than 0, because 0 is plain black.
COLORREF SetBkColor(HDC hdc, COLORREF c) { return ExchangeState(hdc, &DcState::bkColour, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC hdc) { return ReadState(hdc, &DcState::bkColour, CLR_INVALID); }
COLORREF SetTextColor(HDC hdc, COLORREF c) { return ExchangeState(hdc, &DcState::textColour, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC hdc) { return ReadState(hdc, &DcState::textColour, CLR_INVALID); }
// Zero is a valid alignment (left and top), so all bits set signals failure.
UINT SetTextAlign(HDC hdc, UINT align) { return ExchangeState(hdc, &DcState::textAlign, align, 0xFFFFFFFFu); }
UINT GetTextAlign(HDC hdc) { return ReadState(hdc, &DcState::textAlign, 0xFFFFFFFFu); }

BOOL SetWindowOrgEx(HDC hdc, int x, int y, POINT* previous) {
  return ExchangePoint(hdc, &DcState::windowOrg, POINT{x, y}, previous);
}
BOOL GetWindowOrgEx(HDC hdc, POINT* out) { return ReadPoint(hdc, &DcState::windowOrg, out); }
BOOL SetViewportOrgEx(HDC hdc, int x, int y, POINT* previous) {
  return ExchangePoint(hdc, &DcState::viewportOrg, POINT{x, y}, previous);
}
BOOL GetViewportOrgEx(HDC hdc, POINT* out) { return ReadPoint(hdc, &DcState::viewportOrg, out); }
BOOL MoveToEx(HDC hdc, int x, int y, POINT* previous) { return ExchangePoint(hdc, &DcState::pos, POINT{x, y}, previous); }
BOOL GetCurrentPositionEx(HDC hdc, POINT* out) { return ReadPoint(hdc, &DcState::pos, out); }
BOOL OffsetWindowOrgEx(HDC hdc, int dx, int dy, POINT* previous) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return FALSE;
  if (previous) *previous = dc->state.windowOrg;
  dc->state.windowOrg.x += dx;
  dc->state.windowOrg.y += dy;
  return TRUE;
}
BOOL DPtoLP(HDC hdc, POINT* points, int count) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) {
    // Mapping is a shift with no scaling: logical = device + window origin - viewport origin. With
    // window origin 10 and viewport origin 0, device 5 becomes logical 15.
    points[i].x += dc->state.windowOrg.x - dc->state.viewportOrg.x;
    points[i].y += dc->state.windowOrg.y - dc->state.viewportOrg.y;
  }
  return TRUE;
}
BOOL LPtoDP(HDC hdc, POINT* points, int count) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !points) return FALSE;
  for (int i = 0; i < count; ++i) {
    points[i].x = ToDeviceX(dc, points[i].x);
    points[i].y = ToDeviceY(dc, points[i].y);
  }
  return TRUE;
}

// Copies the region's rectangle into the state and takes no hold on the region, so the caller may
// delete it straight after. An empty region still turns clipping on, which blocks all drawing.
int SelectClipRgn(HDC hdc, HRGN region) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return ERROR;
  if (!region) {
    // A paint context keeps its update area.
    dc->state.clipped = false;
    return SIMPLEREGION;
  }
  GdiObject* r = FindGdi(region, GDI_REGION);
  if (!r) return ERROR;
  // Region coordinates are device coordinates.
  dc->state.clipped = true;
  dc->state.clip = r->rect;
  return RectEmpty(r->rect) ? NULLREGION : SIMPLEREGION;
}

int IntersectClipRect(HDC hdc, int left, int top, int right, int bottom) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return ERROR;
  // Corners are converted with the origins in force now; moving an origin later does not move the
  // clip.
  RECT r{ToDeviceX(dc, left), ToDeviceY(dc, top), ToDeviceX(dc, right), ToDeviceY(dc, bottom)};
  if (dc->state.clipped) {
    // The clip can only shrink here: (0, 0, 50, 50) cut by (30, 30, 80, 80) leaves (30, 30, 50,
    // 50). With no overlap it is set to an empty rectangle and clipping stays on.
    if (!IntersectRects(&dc->state.clip, dc->state.clip, r)) dc->state.clip = RECT{0, 0, 0, 0};
  } else {
    dc->state.clipped = true;
    dc->state.clip = r;
  }
  return RectEmpty(dc->state.clip) ? NULLREGION : SIMPLEREGION;
}

int GetClipBox(HDC hdc, RECT* out) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || !out) return ERROR;
  DcTarget t = TargetOf(dc);
  RECT r = t.surface ? t.clip : RECT{0, 0, 0, 0};
  // The clip is in device units, so the DPtoLP shift is applied. A 200 x 100 surface with window
  // origin x of 100 reports (100, 0, 300, 100). Emptiness is judged on the unshifted rectangle.
  int dx = dc->state.windowOrg.x - dc->state.viewportOrg.x, dy = dc->state.windowOrg.y - dc->state.viewportOrg.y;
  *out = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
  return RectEmpty(r) ? NULLREGION : SIMPLEREGION;
}

int SetPolyFillMode(HDC hdc, int mode) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return 0;
  int old = dc->state.polyFillMode;
  // Any mode other than WINDING is taken as ALTERNATE, not rejected.
  dc->state.polyFillMode = mode == WINDING ? WINDING : ALTERNATE;
  return old;
}

int SetStretchBltMode(HDC hdc, int mode) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return 0;
  int old = dc->state.stretchMode;
  dc->state.stretchMode = mode;
  return old;
}

int GetDeviceCaps(HDC hdc, int index) {
  DcRecord* dc = FindDc(hdc);
  if (!dc) return 0;
  // A printer context with a job reports the job's page and paper. Without one it falls through to
  // the screen figures below.
  if (dc->kind == DC_PRINTER && dc->printJob >= 0) {
    const PrintJob& j = gPrintJobs[static_cast<size_t>(dc->printJob)];
    switch (index) {
      case HORZRES: return j.pageWidth;
      case VERTRES: return j.pageHeight;
      case LOGPIXELSX:
      case LOGPIXELSY: return j.dpi;
      case PHYSICALWIDTH: return j.paperWidth;
      case PHYSICALHEIGHT: return j.paperHeight;
      case PHYSICALOFFSETX: return j.offsetX;
      case PHYSICALOFFSETY: return j.offsetY;
      // Pixels to millimetres at 25.4 mm per inch, in whole numbers: 2400 pixels at 300 dpi give
      // 609600 / 3000 = 203. The job's dpi must be non-zero by now.
      case HORZSIZE: return j.pageWidth * 254 / (j.dpi * 10);
      case VERTSIZE: return j.pageHeight * 254 / (j.dpi * 10);
      case BITSPIXEL: return 32;
      case PLANES: return 1;
      case NUMCOLORS: return -1;
      case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;
    }
    return 0;
  }
  int width = 0, height = 0;
  DcTarget t = TargetOf(dc);
  // A memory context reports the size of its bitmap; with no usable bitmap it reports the screen
  // size, as window contexts do.
  if (dc->kind == DC_MEMORY && t.surface) {
    width = t.surface->width;
    height = t.surface->height;
  } else {
    width = GetSystemMetrics(SM_CXSCREEN);
    height = GetSystemMetrics(SM_CYSCREEN);
  }
  switch (index) {
    case HORZRES: return width;
    case VERTRES: return height;
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    // The printer formula with a fixed 96 dpi: a width of 1920 gives 508 mm.
    case HORZSIZE: return width * 254 / 960;
    case VERTSIZE: return height * 254 / 960;
    case BITSPIXEL: return 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case RASTERCAPS: return 0x0001 | 0x0008 | 0x0800;
  }
  return 0;
}

// Reuses the first free entry before growing the vector. Growth may move the jobs, so keep the
// returned index rather than a pointer or reference.
int NewPrintJob() {
  for (size_t i = 0; i < gPrintJobs.size(); ++i)
    if (!gPrintJobs[i].used) {
      gPrintJobs[i] = PrintJob{};
      gPrintJobs[i].used = true;
      return static_cast<int>(i);
    }
  gPrintJobs.emplace_back();
  gPrintJobs.back().used = true;
  return static_cast<int>(gPrintJobs.size() - 1);
}

void FreePrintJob(int job) {
  // Out-of-range indices, including the negative value of a context without a job, are ignored.
  if (job < 0 || job >= static_cast<int>(gPrintJobs.size())) return;
  PrintJob& j = gPrintJobs[static_cast<size_t>(job)];
  // An open document is ended before the printer is released, as both calls need the job's data.
  // The entry is then reset but not erased, so the indices of other jobs stay valid.
  if (j.docStarted) BkPrinterEndDoc(&j, true);
  BkPrinterRelease(&j);
  j = PrintJob{};
}
