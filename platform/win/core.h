// Records of the toolkit-free window core (windows, classes, queue, GDI objects, device
// contexts, surfaces) and the calls it makes into the toolkit back end. Private to platform/.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/common_dialogs.h"
#include "platform/gdi.h"
#include "platform/harness.h"
#include "platform/menus.h"
#include "platform/resources.h"
#include "platform/window.h"

// ---- Surfaces ----
// A retained 32-bit pixel area, 0xFFRRGGBB, rows top-down.
struct Surface {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};
void ResizeSurface(Surface& s, int width, int height, uint32_t fill);  // keeps the overlapping pixels
inline uint32_t PixelFromColour(COLORREF c) {
  return 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
inline COLORREF ColourFromPixel(uint32_t p) {
  return ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
}

// ---- Windows ----
enum ControlKind : uint8_t { KIND_CUSTOM, KIND_DIALOG, KIND_BUTTON, KIND_EDIT, KIND_STATIC, KIND_COMBO, KIND_LIST };

struct WindowClass {
  bool used = false;
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  HICON icon = nullptr;
  HCURSOR cursor = nullptr;
  HBRUSH background = nullptr;
  std::string menuName;
  ControlKind kind = KIND_CUSTOM;
  bool builtIn = false;
};

struct WindowRecord {
  bool used = false;
  uint32_t generation = 0;
  uint64_t serial = 0;  // creation order
  HWND self = nullptr;
  int classIndex = -1;
  ControlKind kind = KIND_CUSTOM;
  DWORD style = 0;
  DWORD exStyle = 0;
  int id = 0;
  HWND parent = nullptr;  // child windows
  HWND owner = nullptr;   // owned top-level windows
  std::vector<HWND> children;  // creation order
  RECT rect{};  // children: in the parent's client coordinates; top-level: screen coordinates
  std::string text;
  WNDPROC proc = nullptr;
  HINSTANCE instance = nullptr;
  LONG_PTR userData = 0;
  bool visible = false;
  bool enabled = true;
  bool destroying = false;
  HFONT font = nullptr;

  // Painting.
  bool invalid = false;
  bool erase = false;
  bool internalPaint = false;
  RECT update{};
  Surface surface;  // the client area
  bool hasSurface = false;
  bool dirty = false;
  RECT dirtyRect{};
  bool overpainted = false;  // a native control drawn over through a device context

  // Controls.
  int check = 0;
  bool pushed = false;
  bool defaultLook = false;
  std::vector<std::string> items;
  std::vector<LONG_PTR> itemData;
  int curSel = -1;
  int textLimit = 0;  // 0: the default
  HGDIOBJ image = nullptr;
  UINT imageType = 0;
  bool readOnly = false;
  bool droppedDown = false;

  // Dialogs.
  DLGPROC dlgProc = nullptr;
  LONG_PTR msgResult = 0;
  LONG_PTR dlgUser = 0;
  bool dialogEnded = false;
  INT_PTR dialogResult = 0;
  int defId = IDOK;
  HWND lastFocus = nullptr;
  HFONT dialogFont = nullptr;  // owned
  int baseX = 0, baseY = 0;    // dialog base units
  std::string templateName;

  // Scroll state per bar.
  int scrollPos[2] = {0, 0};
  int scrollMin[2] = {0, 0};
  int scrollMax[2] = {0, 100};

  // Top-level windows: the menu bar and tool bar above the client area, and their height.
  HMENU menu = nullptr;
  std::vector<TBBUTTON> toolButtons;
  int bandHeight = 0;

  void* widget = nullptr;  // back end
};

constexpr int MAX_WINDOWS = 4096;
constexpr int MAX_CLASSES = 256;
extern WindowRecord gWindows[MAX_WINDOWS];
extern std::vector<HWND> gDirtySurfaces;  // windows whose surface changed since they were last shown
extern WindowClass gClasses[MAX_CLASSES];
extern std::vector<HWND> gTopLevels;  // creation order
extern HWND gFocus;
extern HWND gCapture;
extern HWND gActive;
extern int gInvalidCount;  // windows with something to paint

// null for stale or null handles
inline WindowRecord* FindWindowRecord(HWND hwnd) {
  uintptr_t v = reinterpret_cast<uintptr_t>(hwnd);
  int index = static_cast<int>(v & 0xFFF) - 1;
  if (index < 0 || index >= MAX_WINDOWS) return nullptr;
  WindowRecord* w = &gWindows[index];
  if (!w->used || w->self != hwnd) return nullptr;
  return w;
}
// The child windows of `w` that are still alive, in creation order.
std::vector<HWND> LiveChildren(const WindowRecord* w);
// Non-client border of a surface window; the size inside it.
inline int ClientInset(const WindowRecord* w) {
  if (!(w->style & WS_CHILD)) return 0;
  bool surfaceKind = w->kind == KIND_CUSTOM ||
                     (w->kind == KIND_BUTTON && (w->style & BS_TYPEMASK) == BS_OWNERDRAW) ||
                     (w->kind == KIND_STATIC && (w->style & SS_TYPEMASK) == SS_OWNERDRAW);
  if (!surfaceKind) return 0;
  if (w->exStyle & WS_EX_CLIENTEDGE) return 2;
  if (w->style & WS_BORDER) return 1;
  return 0;
}

inline void ClientSize(const WindowRecord* w, int* width, int* height) {
  int inset = ClientInset(w);
  *width = std::max<int>(0, w->rect.right - w->rect.left - 2 * inset);
  *height = std::max<int>(0, w->rect.bottom - w->rect.top - 2 * inset);
}

bool NeedsSurface(const WindowRecord* w);
// Sizes the window's surface to its client area (new pixels white); cheap when it fits.
inline void EnsureSurface(WindowRecord* w) {
  int cw, ch;
  ClientSize(w, &cw, &ch);
  if (!w->hasSurface || w->surface.width != cw || w->surface.height != ch) {
    ResizeSurface(w->surface, cw, ch, 0xFFFFFFFFu);
    w->hasSurface = true;
  }
}

void FlushDirtySurfaces();
bool WindowAndAncestorsEnabled(HWND hwnd);
HWND TopLevelOf(HWND hwnd);
void DestroyAllWindows();
void ResetWindowTables();
int FindClassIndex(const char* name);
ControlKind BuiltInKind(const char* name);
void SetWindowTextInternal(WindowRecord* w, const std::string& text);
void SendSizeAndMove(WindowRecord* w, bool sizeChanged, bool moved);
// The toolkit moved or resized a top-level window (the user): update and notify.
void WindowGeometryFromToolkit(HWND hwnd, int x, int y, int width, int height);

// ---- Queue ----
// Entry point of the back end: queue an input message (ticket: the saved toolkit event, 0 none).
void QueueInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD ticket, UINT modifiers);
// Modifier bits of an input entry (for GetKeyState): MK_SHIFT, MK_CONTROL, MOD_ALT.
constexpr UINT MOD_ALT = 0x20;
void PurgeMessagesFor(HWND hwnd);
void ForgetPaintHandedOut(HWND hwnd);
void ResetQueue();
bool QueueHasMessages();
DWORD CurrentDispatchTicket(HWND hwnd, UINT message);  // the ticket of the message being dispatched
void RunIdleWork();  // scripts and the test hook, called where a loop would wait
extern bool gQuitPending;
extern int gQuitCode;

// ---- Controls and dialogs ----
LRESULT ButtonProc(HWND, UINT, WPARAM, LPARAM);
LRESULT EditProc(HWND, UINT, WPARAM, LPARAM);
LRESULT StaticProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ComboProc(HWND, UINT, WPARAM, LPARAM);
LRESULT ListProc(HWND, UINT, WPARAM, LPARAM);
void SendCommandToParent(WindowRecord* control, UINT code);
// Private messages the back end posts to a control for user actions it handled itself.
inline constexpr UINT WM_QV_USERSELECT = 0x7F00;  // wParam: item the user picked in a list or drop-down
inline constexpr UINT WM_QV_USERTEXT = 0x7F01;  // the user changed the text of an edit (the back end stored it)
inline constexpr UINT WM_QV_DROPPED = 0x7F02;  // wParam: 1 shown, 0 closed
inline constexpr UINT WM_QV_CLICKED = 0x7F03;  // a native button was clicked by the user
// Called by the back end when the user changed something on a native control; inside a
// replayed event the notification is sent at once, otherwise posted to the control.
void ControlUserAction(HWND hwnd, UINT action, WPARAM wParam);
void StoreControlText(HWND hwnd, const std::string& text);  // the back end's edit changed
// The colour a static control, check box or radio button fills its background with before it
// paints: the solid brush its parent answers WM_CTLCOLORSTATIC with (the system face colour
// unless the parent says otherwise). False for other controls and other answers.
bool ControlBackgroundColour(HWND hwnd, COLORREF* colour);
// Edits refuse typed characters beyond their limit and send EN_MAXTEXT (asked before replay).
bool EditAcceptsTypedCharacter(HWND hwnd, int selectionLength);
bool IsReplaying(HWND hwnd);
extern std::vector<HWND> gModalDialogs;  // running modal dialogs, innermost last
void DialogBaseUnits(HFONT font, int* x, int* y);
HWND CreateDialogFromTemplate(const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM param, HWND* firstFocus);
INT_PTR RunModalDialog(HWND dialog, HWND owner, HWND firstFocus, LPARAM param);

// ---- Scripts and records (harness) ----
enum AnswerKind { ANSWER_DIALOG, ANSWER_MESSAGE_BOX, ANSWER_OPEN, ANSWER_SAVE, ANSWER_COLOUR, ANSWER_PRINT };
struct ScriptAnswer {
  AnswerKind kind = ANSWER_DIALOG;
  std::string name;  // template name for ANSWER_DIALOG
  std::vector<ScriptStep> steps;
  std::string path;
  int filterIndex = 0;
  COLORREF colour = 0;
  int button = 0;
  bool cancel = false;
};
extern bool gHarnessActive;
extern std::deque<ScriptAnswer> gScript;
// Takes the answer for a dialog of `kind`; false when none (recorded as a failure in the
// harness, so the caller cancels).
bool TakeScriptAnswer(AnswerKind kind, const char* name, ScriptAnswer* out);
void RecordHarnessFailure(const std::string& text);
void RecordDialog(const DialogRecord& record);
void RecordBeep(const BeepRecord& record);
void RecordCursor(int id);
void AttachDialogScript(HWND dialog, const ScriptAnswer& answer, bool cancel);
void DetachDialogScript(HWND dialog);

// ---- GDI objects ----
enum GdiKind : uint8_t { GDI_FREE, GDI_PEN, GDI_BRUSH, GDI_FONT, GDI_BITMAP, GDI_REGION };
// What the line drawing needs of a pen, read from its object once.
struct DcPen {
  bool visible = false;
  int width = 1;
  bool flat = false;  // wide pens: flat ends
  uint32_t pixel = 0xFF000000u;
  const int* pattern = nullptr;  // dash runs of 1-pixel pens
  int count = 0;
};
struct GdiObject {
  GdiKind kind = GDI_FREE;
  uint32_t generation = 0;
  bool stock = false;
  int selected = 0;  // contexts holding it
  bool pendingDelete = false;  // deleted while selected: freed when the last context lets go
  int style = 0;     // pen style; brush style (BS_SOLID, BS_NULL, BS_HATCHED)
  int width = 0;     // pen width
  bool flatEnds = false;  // wide pens: flat instead of round ends
  bool penRead = false;   // pens: `pen` holds the details below
  DcPen pen;
  int hatch = 0;
  int systemColour = -1;  // brush of a system colour
  COLORREF colour = 0;
  LOGFONT font{};
  Surface surface;              // bitmaps
  RECT rect{};                  // regions
};
constexpr int MAX_GDI_OBJECTS = 65536;
extern std::vector<GdiObject> gGdi;
GdiObject* FindGdiFirst(HGDIOBJ h, GdiKind kind);  // FindGdi before the tables exist
// The live object of a handle (kind GDI_FREE: of any kind); null for stale handles.
inline GdiObject* FindGdi(HGDIOBJ h, GdiKind kind) {
  if (gGdi.empty()) return FindGdiFirst(h, kind);
  uintptr_t v = reinterpret_cast<uintptr_t>(h);
  size_t index = (v & 0xFFFF);
  if (index == 0 || index > gGdi.size()) return nullptr;
  GdiObject* o = &gGdi[index - 1];
  if (o->kind == GDI_FREE || o->generation != (v >> 16)) return nullptr;
  if (kind != GDI_FREE && o->kind != kind) return nullptr;
  return o;
}
HGDIOBJ NewGdiObject(GdiKind kind, GdiObject** out);
// A black 32-bit bitmap of width x height (at most 32768 each); null when it cannot be made.
HBITMAP NewBitmap(int width, int height, GdiObject** out);
COLORREF SystemColour(int index);
void ResetGdiTables();

enum DcKind : uint8_t { DC_WINDOW, DC_PAINT, DC_MEMORY, DC_PRINTER, DC_INFO };
struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  int rop2 = R2_COPYPEN;
  int bkMode = OPAQUE;
  COLORREF bkColour = 0xFFFFFF;
  COLORREF textColour = 0;
  UINT textAlign = 0;
  POINT windowOrg{0, 0};
  POINT viewportOrg{0, 0};
  POINT pos{0, 0};
  bool clipped = false;
  RECT clip{};  // device coordinates
  int polyFillMode = ALTERNATE;
  int stretchMode = BLACKONWHITE;
};
struct DcRecord {
  bool used = false;
  uint32_t generation = 0;
  DcKind kind = DC_INFO;
  HWND hwnd = nullptr;
  int printJob = -1;
  DcState state;
  std::vector<DcState> saved;
  // The details of the pen `penRead` (the selected pen when they match). A selected pen is
  // never freed and a pen never changes, so the handle alone tells whether they still hold.
  HPEN penRead = nullptr;
  DcPen pen;
};
DcPen PenDetails(const GdiObject* pen);  // null: the invisible pen
// The drawing details of a pen object, worked out on first use and kept on it.
inline const DcPen& KeptPenDetails(GdiObject* pen) {
  if (!pen->penRead) pen->pen = PenDetails(pen), pen->penRead = true;
  return pen->pen;
}
constexpr int MAX_DCS = 1024;
extern DcRecord gDcs[MAX_DCS];
inline DcRecord* FindDc(HDC hdc) {
  uintptr_t v = reinterpret_cast<uintptr_t>(hdc);
  size_t index = v & 0xFFF;
  if (index == 0 || index > MAX_DCS) return nullptr;
  DcRecord* dc = &gDcs[index - 1];
  if (!dc->used || dc->generation != (v >> 12)) return nullptr;
  return dc;
}
HDC NewDc(DcKind kind, HWND hwnd);
void FreeDc(HDC hdc);
void ReleaseDcsOf(HWND hwnd);
// The pixels a context draws on (null: none), its clip in device pixels, and what to mark.
struct DcTarget {
  Surface* surface = nullptr;
  RECT clip{};
  WindowRecord* window = nullptr;
};
DcTarget TargetOf(DcRecord* dc);
void MarkDrawn(const DcTarget& t, const RECT& deviceRect);
inline int ToDeviceX(const DcRecord* dc, int x) { return x - dc->state.windowOrg.x + dc->state.viewportOrg.x; }
inline int ToDeviceY(const DcRecord* dc, int y) { return y - dc->state.windowOrg.y + dc->state.viewportOrg.y; }

// ---- Raster operations on surfaces ----
uint32_t ApplyRop2(int rop, uint32_t pen, uint32_t dest);
// A 1-pixel line from (x0, y0) toward (x1, y1), leaving out the end pixel, clipped to `clip`.
// `pattern` (on/off run lengths) is null for a solid line; `phase` carries its position.
void RasterLine(Surface& s, const RECT& clip, int x0, int y0, int x1, int y1, uint32_t colour, int rop,
                const int* pattern, int patternCount, int* phase, bool fillGaps, uint32_t gapColour);
// A stroke of a pen `width` (2 or more) pixels wide from (x0, y0) to (x1, y1) with round or
// flat ends, clipped; every pixel of it is drawn once through the raster mode.
void RasterWideLine(Surface& s, const RECT& clip, int x0, int y0, int x1, int y1, int width, bool flatEnds,
                    uint32_t colour, int rop);
// Marks the pixels of the same stroke in a mask of width x height at device offset (ox, oy).
void MaskWideLine(uint8_t* mask, int width, int height, int ox, int oy, int x0, int y0, int x1, int y1,
                  int penWidth, bool flatEnds);
// A rectangle that holds every pixel of such a stroke.
RECT WideLineBox(int x0, int y0, int x1, int y1, int width);
// Marks the pixels of the same line in a mask of width x height at device offset (ox, oy).
void MaskLine(uint8_t* mask, int width, int height, int ox, int oy, int x0, int y0, int x1, int y1);
void RasterFill(Surface& s, const RECT& area, uint32_t colour, int rop);  // area already clipped
// Coverage-mask based shape drawing: mask is width x height of 0/1 at device offset (ox, oy).
void ApplyMask(Surface& s, const RECT& clip, const uint8_t* mask, int width, int height, int ox, int oy,
               uint32_t colour, int rop, int hatch, bool fillGaps, uint32_t gapColour);
inline bool RectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline bool IntersectRects(RECT* out, const RECT& a, const RECT& b) {
  RECT r{a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top, a.right < b.right ? a.right : b.right,
         a.bottom < b.bottom ? a.bottom : b.bottom};
  if (RectEmpty(r)) {
    *out = RECT{0, 0, 0, 0};
    return false;
  }
  *out = r;
  return true;
}
inline void UnionInto(RECT* acc, const RECT& r, bool* has) {
  if (RectEmpty(r)) return;
  if (!*has) {
    *acc = r;
    *has = true;
    return;
  }
  if (r.left < acc->left) acc->left = r.left;
  if (r.top < acc->top) acc->top = r.top;
  if (r.right > acc->right) acc->right = r.right;
  if (r.bottom > acc->bottom) acc->bottom = r.bottom;
}
// Adds the part of `r` (device pixels) on the window's surface to what the screen must show anew.
inline void MarkSurfaceDirty(WindowRecord* w, const RECT& r) {
  RECT clipped;
  RECT all{0, 0, w->surface.width, w->surface.height};
  if (!IntersectRects(&clipped, r, all)) return;
  if (!w->dirty) gDirtySurfaces.push_back(w->self);
  UnionInto(&w->dirtyRect, clipped, &w->dirty);
}

// ---- Printing ----
struct PrintJob {
  bool used = false;
  std::string printer;     // empty: default printer
  std::string outputPath;  // a PDF file when set
  int dpi = 300;
  int pageWidth = 0, pageHeight = 0;  // printable area in dots
  int offsetX = 0, offsetY = 0;       // of the printable area on the paper
  int paperWidth = 0, paperHeight = 0;
  bool docStarted = false;
  bool pageStarted = false;
  int pages = 0;
  std::string docName;
  Surface page;
  void* toolkitPrinter = nullptr;
  void* toolkitPainter = nullptr;
};
extern std::vector<PrintJob> gPrintJobs;
int NewPrintJob();
void FreePrintJob(int job);

// ---- Cursors ----
struct CursorRecord {
  bool used = false;
  int id = 0;          // IDC_xxx or resource id
  bool system = true;  // system shape
  int width = 0, height = 0, hotX = 0, hotY = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB
};
extern std::vector<CursorRecord> gCursors;
CursorRecord* FindCursor(HCURSOR h);
extern HCURSOR gCurrentCursor;
extern int gCursorCount;

// ---- Resources ----
struct BitmapResource {
  int id;
  int width, height;
  std::vector<uint32_t> pixels;
};
extern std::vector<const DialogTemplate*> gTemplates;
extern std::vector<BitmapResource> gBitmapResources;
extern std::vector<CursorRecord> gCursorResources;
struct AcceleratorTable {
  bool used = false;
  uint32_t generation = 0;
  int resourceId = 0;
  std::vector<ACCEL> entries;
};
extern std::vector<AcceleratorTable> gAccelTables;
extern std::vector<std::pair<int, std::vector<ACCEL>>> gAccelResources;

// ---- Work area ----
extern bool gWorkAreaOverride;
extern RECT gWorkArea;
extern RECT gScreenArea;

// ---- Menus ----
struct MenuItem {
  UINT flags = 0;      // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_DISABLED, MF_CHECKED
  UINT_PTR id = 0;     // command id, or the popup's HMENU
  std::string text;
};
struct MenuRecord {
  bool used = false;
  uint32_t generation = 0;
  bool popup = false;
  std::vector<MenuItem> items;
  HWND window = nullptr;  // the window whose bar this is
  HMENU self = nullptr;
};
MenuRecord* FindMenuRecord(HMENU menu);
// The window whose bar holds `menu` (directly or in a popup), or null.
HWND WindowOfMenu(HMENU menu);
// A window being destroyed takes its menu with it.
void DestroyWindowMenu(HWND hwnd);
void ResetMenuTables();
// The back end asks: the menu item chosen by the user.
void MenuItemChosen(HWND hwnd, UINT id);
// The back end asks: a menu of the window's bar is about to open.
void MenuAboutToOpen(HWND hwnd);
// The back end asks: the tip of a tool-bar button (the window answers WM_NOTIFY).
std::string ToolTipOf(HWND hwnd, int index);

// ---- Back end (implemented with the toolkit) ----
void BkRequestHeadless();  // before BkStart: the offscreen platform
void BkStart();
bool BkStarted();
bool BkHeadless();
void BkCreateWindow(HWND hwnd);
void BkDestroyWindow(HWND hwnd);
inline constexpr unsigned SYNC_GEOMETRY = 1u << 0;
inline constexpr unsigned SYNC_VISIBLE = 1u << 1;
inline constexpr unsigned SYNC_ENABLED = 1u << 2;
inline constexpr unsigned SYNC_TEXT = 1u << 3;
inline constexpr unsigned SYNC_FONT = 1u << 4;
inline constexpr unsigned SYNC_CHECK = 1u << 5;
inline constexpr unsigned SYNC_ITEMS = 1u << 6;
inline constexpr unsigned SYNC_SELECTION = 1u << 7;
inline constexpr unsigned SYNC_IMAGE = 1u << 8;
inline constexpr unsigned SYNC_STYLE = 1u << 9;
inline constexpr unsigned SYNC_LIMIT = 1u << 10;
inline constexpr unsigned SYNC_REPAINT = 1u << 11;
inline constexpr unsigned SYNC_PUSHED = 1u << 12;
inline constexpr unsigned SYNC_DROPDOWN = 1u << 13;
void BkSync(HWND hwnd, unsigned what);
void BkSurfaceChanged(HWND hwnd, const RECT& clientRect);
void BkSetFocus(HWND hwnd);  // null: the focus leaves every window of the program
void BkActivate(HWND hwnd);
// Delivers the saved toolkit event of `ticket` to its widget; false when it is gone.
bool BkReplayInput(DWORD ticket);
// Lets the toolkit process its events; with `wait`, blocks until at least one arrives.
void BkPump(bool wait);
void BkEditSelection(HWND hwnd, int* start, int* end);
void BkSetEditSelection(HWND hwnd, int start, int end);
void BkScreen(RECT* screen, RECT* work);
void BkApplyCursor();  // gCurrentCursor and gCursorCount changed
void BkBeep();
DWORD BkTicks();
POINT BkCursorPos();
// Fonts and text.
void BkFontMetrics(GdiObject* font, TEXTMETRIC* out);
SIZE BkTextExtent(GdiObject* font, const char* text, int length);
void BkFreeFont(GdiObject* font);
void BkDrawTextRun(Surface& s, const RECT& clip, GdiObject* font, int x, int y, const char* text, int length,
                   COLORREF colour);  // x, y: top-left of the text cell
int BkDrawTextBox(Surface* s, const RECT& clip, GdiObject* font, RECT* box, const char* text, int length,
                  UINT format, COLORREF colour, bool opaque, COLORREF bk);
// Shapes: coverage masks (1 inside) for a device-space shape into mask (width x height at ox, oy).
enum ShapeKind { SHAPE_ELLIPSE_FILL, SHAPE_ELLIPSE_OUTLINE, SHAPE_POLYGON_FILL, SHAPE_RECT_OUTLINE };
struct ShapeJob {
  ShapeKind kind;
  RECT box;  // ellipse and rectangle bounds
  const POINT* points;
  int count;
  int width;  // pen width
  bool winding;
  bool closed;
};
void BkShapeCoverage(const ShapeJob& job, uint8_t* mask, int width, int height, int ox, int oy);
// Common dialogs.
struct ToolkitFileDialog {
  bool save = false;
  HWND owner = nullptr;
  std::string title;
  std::vector<std::pair<std::string, std::string>> filters;  // label, patterns ("*.a;*.b")
  int filterIndex = 1;  // 1-based
  std::string initialDir;
  std::string presetName;  // the preset in lpstrFile (name or path)
  std::string defaultExtension;
};
// Shows the dialog; for a scripted answer only briefly. Returns 1 with the path and filter,
// 0 on cancel.
int BkFileDialog(const ToolkitFileDialog& request, const ScriptAnswer* script, std::string* path,
                 int* filterIndex);
bool BkColourDialog(HWND owner, COLORREF initial, COLORREF custom[16], bool fullOpen, const ScriptAnswer* script,
                    COLORREF* result);
// Runs the print dialog (or takes the scripted file); fills the job's printer and page size.
bool BkPrintDialog(HWND owner, const ScriptAnswer* script, PrintJob* job);
bool BkPrinterSetUp(PrintJob* job);  // page geometry of job->printer / outputPath
bool BkPrinterStartDoc(PrintJob* job);
bool BkPrinterPage(PrintJob* job);  // sends job->page as the next page
bool BkPrinterEndDoc(PrintJob* job, bool abort);
void BkPrinterRelease(PrintJob* job);
// Menu bar and tool bar of a top-level window, built again from its records; item `index` of
// `menu` changed its state or text. Each keeps w->bandHeight up to date.
void BkMenuBarChanged(HWND hwnd);
void BkMenuItemChanged(HWND hwnd, HMENU menu, int index);
void BkToolBarChanged(HWND hwnd);
void BkToolButtonChanged(HWND hwnd, int index);
// Harness: open the bar's menu at `position`, choose the item of `menu` at `index` as a user
// does, click a tool-bar button, rest the mouse on one; the window with its bars as pixels.
bool BkOpenMenu(HWND hwnd, int position);
bool BkChooseMenuItem(HWND hwnd, HMENU menu, int index);
void BkCloseMenus();
bool BkClickToolButton(HWND hwnd, int index);
std::string BkHoverToolButton(HWND hwnd, int index);
bool BkCaptureWindow(HWND hwnd, Capture* out);
// Harness.
void BkInjectMouse(HWND hwnd, UINT message, int x, int y, UINT keys);
void BkInjectKey(HWND target, UINT vk, UINT modifiers, bool down, const char* text);
bool BkCaptureClient(HWND hwnd, Capture* out);
bool BkCaptureShown(HWND hwnd, Capture* out);
int BkSurfacePaintCount();
bool BkSavePng(const Capture& c, const char* path);
bool BkLoadPng(const char* path, Capture* out);
