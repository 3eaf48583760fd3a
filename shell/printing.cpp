// Printing: the centre-lines question, the print dialog, the document and its one page, and
// the stitch list drawn onto the printer's context at true size.
#include "shell/printing.h"

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/object_record.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "lettering/lettering_slots.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/pen_cache.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"

// Prints the stitches of all merged layers on one page, placed by the current layer's first point.
// PrintDesign stores the user's answer about centre lines, gets a device context through
// GetPrinterDC, opens the document and fills gStitchList from the merged design. DrawStitchesOnDC
// then reads that list, so RegenerateStitchList has to run before it. The dialog record and the
// centre-line answer are globals shared by these steps.
PRINTDLG gPrintDialog;
// Set to 0 at the start of each print and to 1 on a No; it keeps the last answer afterwards, and
// DrawStitchesOnDC reads it on every call.
uint16_t gPrintNoCentreLines;

namespace {

constexpr ColorRef kCentreLineGrey = RGB(140, 140, 140);
constexpr int kCentreLineLength = 1200;  // design units either side of the origin
constexpr int kColourCycle = 23;         // the colour index starts again at 0 here
constexpr char kDocumentName[] = "Bitmap Printing Test";
constexpr char kEscapeDocumentName[] = "Embroidery Design";

// Maps design units to device dots: divided by s, scaled by factor, shifted by the origin, then
// truncated toward zero. s must not be 0; DrawStitchesOnDC checks this before building one.
struct PageMapping {
  double s, factor, originX, originY;
  int X(double x) const { return static_cast<int>(x / s * factor + originX); }
  int Y(double y) const { return static_cast<int>(y / s * factor + originY); }
};

void DrawCentreLines(HDC dc, const PageMapping& m, int x0, int y0) {
  HPEN grey = CreatePen(PS_SOLID, 2, kCentreLineGrey);
  HGDIOBJ old = SelectObject(dc, grey);
  const int ends[4][2] = {{x0 - kCentreLineLength, y0}, {x0 + kCentreLineLength, y0}, {x0, y0 - kCentreLineLength},
                          {x0, y0 + kCentreLineLength}};
  for (const auto& e : ends) {
    MoveToEx(dc, m.X(x0), m.Y(y0), nullptr);
    LineTo(dc, m.X(e[0]), m.Y(e[1]));
  }
  // The old pen goes back first, because GDI does not delete a pen that is still selected.
  SelectObject(dc, old);
  DeleteObject(grey);
}

// Layers count from 1 and the array from 0. A layer number out of range gives null, which
// PrintDesign reports as a failed print.
uint8_t* CurrentLayerBuffer() {
  return gCurrentLayer >= 1 && gCurrentLayer <= LAYER_BUFFER_COUNT ? gLayerBuffers[gCurrentLayer - 1] : nullptr;
}

void ReportPrintFailure(HWND hwnd) {
  MessageBoxA(hwnd, "The design could not be printed.", "Alert", MB_OK);
}

}  // namespace

void DrawStitchesOnDC(HDC dc, double s, double factor, double originX, double originY) {
  // Without this check an empty list would still be read at index 0 for the origin.
  if (gStitchList == nullptr || gStitchCount == 0 || s <= 0.0) return;
  const PageMapping m{s, factor, originX, originY};
  const uint32_t count = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY;
  const StitchPoint origin = gStitchList[0];
  if (gPrintNoCentreLines != 1) DrawCentreLines(dc, m, origin.x, origin.y);

  int c = 0;
  ColorRef shades[2];
  ShadeThreadColour(c, shades);
  MoveToEx(dc, m.X(origin.x), m.Y(origin.y), nullptr);
  // Four design units in dots: at 300 dots per inch s is about 0.847, giving 4 dots. A result of 0
  // still draws, as GDI makes such a pen one pixel wide.
  const int threadWidth = static_cast<int>(4.0 / s * factor);
  PenCache pens{};
  HGDIOBJ oldPen = SelectObject(dc, CachedPen(dc, &pens, PS_SOLID, threadWidth, gThreadColours[c]));
  SetROP2(dc, R2_COPYPEN);
  int style = PS_SOLID, width = threadWidth;
  bool landing = false;  // the next point is a jump's landing point
  double px = origin.x, py = origin.y;
  for (uint32_t i = 1; i < count; ++i) {
    const StitchPoint q = gStitchList[i];
    if (q.x == MARK_COLOUR_CHANGE) {
      // Index 22 is followed by 0. px and py stay as they are, so the next stitch starts at the
      // last real point.
      c = c + 1 == kColourCycle ? 0 : c + 1;
      SelectObject(dc, CachedPen(dc, &pens, PS_SOLID, width, gThreadColours[c]));
      ShadeThreadColour(c, shades);
      continue;
    }
    if (q.x == MARK_JUMP) {
      // The null pen draws nothing but LineTo still moves the position, so the jump stays
      // invisible and the next stitch starts at its landing point.
      if (gLongStitchMode != 0) style = PS_NULL;
      landing = true;
      continue;
    }
    if (IsStitchMarker(q.x)) continue;
    // The sheen moves along each stitch by up to 15 % either way.
    int r = NextRandom();
    if (NextRandom() & 1) r = -r;
    const double j = r / 32767.0 * 0.15;
    // Five pieces shade one stitch. With r = 10922, j is about 0.05 and the pieces end at 0.20,
    // 0.45, 0.55, 0.80 and 1.
    const double ends[5] = {0.15 + j, 0.4 + j, 0.6 - j, 0.85 - j, 1.0};
    const ColorRef base = gThreadColours[c];
    const ColorRef colours[5] = {shades[0], base, shades[1], base, shades[0]};
    for (int k = 0; k < 5; ++k) {
      // The last piece takes the stitch's own end point, so no rounding error carries into the
      // next stitch.
      const double ex = k == 4 ? q.x : px + (q.x - px) * ends[k];
      const double ey = k == 4 ? q.y : py + (q.y - py) * ends[k];
      CachedPenLineTo(dc, &pens, style, width, colours[k], m.X(ex), m.Y(ey));
    }
    style = PS_SOLID;
    width = landing ? 1 : threadWidth;  // the stitch after a jump's landing point is 1 dot wide
    landing = false;
    px = q.x;
    py = q.y;
  }
  // Takes the cached pen out of the context before the cache deletes its pens.
  SelectObject(dc, oldPen);
  ReleasePenCache(&pens);
}

// Null when the dialog is cancelled or fails; PrintDesign then returns without a message. The
// caller deletes the context.
HDC GetPrinterDC() {
  if (!PrintDlg(&gPrintDialog)) return nullptr;
  // The dialog was asked for a context; this layer leaves no device names to make one from.
  return gPrintDialog.hDC;
}

void PrintDesign(HWND hwnd, HINSTANCE) {
  gPrintNoCentreLines = 0;
  if (MessageBoxA(hwnd, " Do you want center lines on the printout?", "Center Lines Dialog Alert", MB_YESNO) == IDNO)
    gPrintNoCentreLines = 1;

  gPrintDialog = PRINTDLG{};
  gPrintDialog.lStructSize = 66;
  gPrintDialog.hwndOwner = hwnd;
  gPrintDialog.Flags = PD_RETURNDC;
  gPrintDialog.nCopies = 1;
  HDC dc = GetPrinterDC();
  if (dc == nullptr) return;

  // Dots per inch of an 8-inch printable width.
  const int dotsPerInch = GetDeviceCaps(dc, HORZRES) / 8;
  uint8_t* layer = CurrentLayerBuffer();
  DOCINFO doc{static_cast<int>(sizeof(DOCINFO)), kDocumentName, nullptr, nullptr, 0};
  // The tests stop at the first failure, so no document is started without a resolution and both
  // buffers. Escape is tried only when StartDoc fails.
  bool printed = dotsPerInch > 0 && layer != nullptr && gMergedDesign != nullptr &&
                 (StartDoc(dc, &doc) > 0 ||
                  Escape(dc, STARTDOC, static_cast<int>(sizeof kEscapeDocumentName - 1), kEscapeDocumentName, nullptr) > 0);
  if (!printed) {
    DeleteDC(dc);
    ReportPrintFailure(hwnd);
    return;
  }
  printed = StartPage(dc) > 0;
  BeginBusyOperation();  // merging, regenerating and drawing the page

  // Design units per dot, at 254 units (tenths of a millimetre) to the inch.
  const double s = 254.0 / dotsPerInch;
  SetCurrentDesign(layer, DESIGN_BUFFER_SIZE);
  RegenerateStitchList();
  // Puts the current layer's first point 4 inches across, the middle of the 8-inch width, and 5
  // inches down. At 300 dots per inch that is dot 1200, 1500.
  const double originX = dotsPerInch * 4 - RecPointX(layer, 0, 0) / s;
  const double originY = dotsPerInch * 5 - RecPointY(layer, 0, 0) / s;
  if (gAllLayersView == 0) {
    SaveCurrentIntoSlot(hwnd, gCurrentLayer);
    ShowSlotInPanel(hwnd, gCurrentLayer);
    // The merge and the drawing run with the all-layers view on; it is switched back once the page
    // is drawn.
    gAllLayersView = 1;
    MergeLayersIntoDesign(hwnd);
    SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
    RegenerateStitchList();
    DrawStitchesOnDC(dc, s, 1.0, originX, originY);
    ShowSlotInPanel(hwnd, gCurrentLayer);
    gAllLayersView = 0;
  } else {
    SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
    RegenerateStitchList();
    DrawStitchesOnDC(dc, s, 1.0, originX, originY);
  }

  HPEN pen = CreatePen(PS_SOLID, 1, gThreadColours[0]);
  HGDIOBJ oldPen = SelectObject(dc, pen);
  SetCurrentDesign(layer, DESIGN_BUFFER_SIZE);
  // EndPage and EndDoc stand before the && so that they run even after an earlier failure, which
  // printed still remembers.
  printed = EndPage(dc) > 0 && printed;
  printed = EndDoc(dc) > 0 && printed;
  EndBusyOperation();
  GlobalFree(gPrintDialog.hDevMode);
  GlobalFree(gPrintDialog.hDevNames);
  gPrintDialog.hDevMode = nullptr;
  gPrintDialog.hDevNames = nullptr;
  SelectObject(dc, oldPen);
  DeleteObject(pen);
  DeleteDC(dc);
  if (!printed) ReportPrintFailure(hwnd);
}
