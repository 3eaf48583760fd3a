// The program's one message queue: posted messages, input, the quit message and paint
// messages in that order; sending, dispatching, default processing, invalidation and the
// paint and window device contexts.
#include <algorithm>
#include <cstring>

#include "platform/win/core.h"

namespace {

// Gives a message loop its next message from two deques, a quit flag and a search for windows due
// a paint, then calls the procedure of the window it is for. GetMessage and PeekMessage try
// TakeQueued, pump and try again, and then fall back on paint messages built on demand from the
// window records. Invalidation sets flags on those records and keeps gInvalidCount in step;
// BeginPaint or ValidateRect clears them, which is what ends a due paint. DispatchMessage keeps a
// stack of running deliveries so that CurrentDispatchTicket can tie an input message to its
// ticket.
struct InputEntry {
  MSG msg;
  UINT modifiers;
};

std::deque<MSG> gPosted;
std::deque<InputEntry> gInput;
// Indexed by virtual key. It changes when input is removed from the queue, not when it arrives, so
// a handler sees the keys as of the last input message taken.
uint8_t gKeyDown[256];
// Posted and input messages set this even when merely peeked at; quit and paint messages leave it
// alone.
DWORD gLastMessageTime = 0;

// One entry per DispatchMessage call still running, innermost last, since a procedure may run a
// message loop of its own.
struct Dispatching {
  HWND hwnd;
  UINT message;
  DWORD ticket;
};
std::vector<Dispatching> gDispatchStack;

// A null filter accepts every window; otherwise the filter window and its descendants match. A
// range of 0 to 0 means no range at all.
bool Matches(const MSG& m, HWND filter, UINT lo, UINT hi) {
  if (filter && m.hwnd != filter && !IsChild(filter, m.hwnd)) return false;
  if (lo == 0 && hi == 0) return true;
  return m.message >= lo && m.message <= hi;
}

void NoteKeyState(const InputEntry& e) {
  const MSG& m = e.msg;
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) gKeyDown[m.wParam & 0xFF] = 1;
  if (m.message == WM_KEYUP || m.message == WM_SYSKEYUP) gKeyDown[m.wParam & 0xFF] = 0;
  if (m.message >= WM_MOUSEMOVE && m.message <= WM_MOUSEWHEEL) {
    gKeyDown[VK_LBUTTON] = (m.wParam & MK_LBUTTON) ? 1 : 0;
    gKeyDown[VK_RBUTTON] = (m.wParam & MK_RBUTTON) ? 1 : 0;
    gKeyDown[VK_MBUTTON] = (m.wParam & MK_MBUTTON) ? 1 : 0;
  }
  // The modifiers stored with the entry have the last word on these three keys, over what a key
  // message has just set above.
  gKeyDown[VK_SHIFT] = (e.modifiers & MK_SHIFT) ? 1 : 0;
  gKeyDown[VK_CONTROL] = (e.modifiers & MK_CONTROL) ? 1 : 0;
  gKeyDown[VK_MENU] = (e.modifiers & MOD_ALT) ? 1 : 0;
}

HWND FindPaintWindow(HWND filter) {
  // The count includes hidden windows, so zero ends the search early but a positive count does not
  // promise a result.
  if (gInvalidCount <= 0) return nullptr;
  WindowRecord* best = nullptr;
  for (WindowRecord& w : gWindows) {
    if (!w.used || !(w.invalid || w.internalPaint) || w.destroying) continue;
    if (!IsWindowVisible(w.self)) continue;
    if (filter && w.self != filter && !IsChild(filter, w.self)) continue;
    // The lowest serial wins, so the choice does not depend on slot order in gWindows.
    if (!best || w.serial < best->serial) best = &w;
  }
  return best ? best->self : nullptr;
}

// Takes the next posted message, input message or quit message, in that order.
bool TakeQueued(MSG* msg, HWND filter, UINT lo, UINT hi, bool remove) {
  for (auto it = gPosted.begin(); it != gPosted.end(); ++it) {
    if (!Matches(*it, filter, lo, hi)) continue;
    *msg = *it;
    if (remove) gPosted.erase(it);
    gLastMessageTime = msg->time;
    return true;
  }
  for (auto it = gInput.begin(); it != gInput.end(); ++it) {
    if (!Matches(it->msg, filter, lo, hi)) continue;
    *msg = it->msg;
    if (remove) {
      // Must come before the erase, which destroys the entry being read. A peek without removal
      // leaves the key state unchanged.
      NoteKeyState(*it);
      gInput.erase(it);
    }
    gLastMessageTime = msg->time;
    return true;
  }
  // Reached when no posted or input message matches. The quit message ignores both the window
  // filter and the range.
  if (gQuitPending) {
    *msg = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(gQuitCode), 0, BkTicks(), {0, 0}, 0};
    if (remove) gQuitPending = false;
    return true;
  }
  return false;
}

// A window with something to paint; its WM_PAINT stays due until the window is validated.
HWND PaintCandidate(HWND filter, UINT lo, UINT hi) {
  if (!(lo == 0 && hi == 0) && !(WM_PAINT >= lo && WM_PAINT <= hi)) return nullptr;
  return FindPaintWindow(filter);
}

// Built afresh on each call and never queued, so several invalidations of a window before it
// paints lead to one WM_PAINT.
MSG PaintMessage(HWND h) { return MSG{h, WM_PAINT, 0, 0, BkTicks(), {0, 0}, 0}; }

// The window whose WM_PAINT was handed out and not yet validated: handing it out again is a
// spin, which lets the toolkit and the idle work run first.
HWND gPaintHandedOut = nullptr;

}  // namespace

bool gQuitPending = false;
int gQuitCode = 0;

void QueueInput(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, DWORD ticket, UINT modifiers) {
  POINT pt = BkCursorPos();
  MSG m{hwnd, message, wParam, lParam, BkTicks(), pt, ticket};
  // Successive moves over the same window with the same wParam collapse into the newest one. Only
  // the last entry is looked at, so a move never jumps over a click or key queued between.
  if (message == WM_MOUSEMOVE && !gInput.empty()) {
    MSG& last = gInput.back().msg;
    if (last.message == WM_MOUSEMOVE && last.hwnd == hwnd && last.wParam == wParam) {
      gInput.back() = InputEntry{m, modifiers};
      return;
    }
  }
  gInput.push_back(InputEntry{m, modifiers});
}

// Drops messages addressed to exactly this window; those for its children stay. The paint mark is
// separate and is cleared by ForgetPaintHandedOut.
void PurgeMessagesFor(HWND hwnd) {
  gPosted.erase(std::remove_if(gPosted.begin(), gPosted.end(), [&](const MSG& m) { return m.hwnd == hwnd; }),
                gPosted.end());
  gInput.erase(std::remove_if(gInput.begin(), gInput.end(), [&](const InputEntry& e) { return e.msg.hwnd == hwnd; }),
               gInput.end());
}

void ResetQueue() {
  gPosted.clear();
  gInput.clear();
  gQuitPending = false;
  gQuitCode = 0;
  std::memset(gKeyDown, 0, sizeof gKeyDown);
  gDispatchStack.clear();
  gPaintHandedOut = nullptr;
}

bool QueueHasMessages() { return !gPosted.empty() || !gInput.empty() || gQuitPending || FindPaintWindow(nullptr); }

void ForgetPaintHandedOut(HWND hwnd) {
  if (gPaintHandedOut == hwnd) gPaintHandedOut = nullptr;
}

DWORD CurrentDispatchTicket(HWND hwnd, UINT message) {
  // The innermost dispatch must match in both window and message. SendMessage pushes nothing, so a
  // different message sent from inside a handler gets 0 here.
  if (gDispatchStack.empty()) return 0;
  const Dispatching& d = gDispatchStack.back();
  return (d.hwnd == hwnd && d.message == message) ? d.ticket : 0;
}

BOOL GetMessage(MSG* msg, HWND hwnd, UINT lo, UINT hi) {
  if (msg == nullptr) return FALSE;
  for (;;) {
    if (TakeQueued(msg, hwnd, lo, hi, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    // Nothing was waiting, so drawing done so far is flushed before new events are pumped in
    // without blocking.
    FlushDirtySurfaces();
    BkPump(false);
    if (TakeQueued(msg, hwnd, lo, hi, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    HWND paint = PaintCandidate(hwnd, lo, hi);
    // A window's first WM_PAINT goes out at once. If it is still due on the next call, idle work
    // runs first, and the same paint is repeated only if that work queued nothing that matches.
    if (paint && paint != gPaintHandedOut) {
      gPaintHandedOut = paint;
      *msg = PaintMessage(paint);
      return TRUE;
    }
    RunIdleWork();
    if (TakeQueued(msg, hwnd, lo, hi, true)) return msg->message == WM_QUIT ? FALSE : TRUE;
    if (paint) {
      *msg = PaintMessage(paint);
      return TRUE;
    }
    FlushDirtySurfaces();
    // No message and no paint is due, so this pump may block; the loop then starts over.
    BkPump(true);
  }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT lo, UINT hi, UINT flags) {
  if (msg == nullptr) return FALSE;
  bool remove = (flags & PM_REMOVE) != 0;
  // Unlike GetMessage, a quit message returns TRUE here, so the caller has to test for WM_QUIT
  // itself.
  if (TakeQueued(msg, hwnd, lo, hi, remove)) return TRUE;
  FlushDirtySurfaces();
  BkPump(false);
  if (TakeQueued(msg, hwnd, lo, hi, remove)) return TRUE;
  if (HWND paint = PaintCandidate(hwnd, lo, hi)) {
    // Noted even without PM_REMOVE, so a following GetMessage treats this paint as already handed
    // out and runs idle work first.
    gPaintHandedOut = paint;
    *msg = PaintMessage(paint);
    return TRUE;
  }
  return FALSE;
}

BOOL WaitMessage() {
  MSG m;
  if (TakeQueued(&m, nullptr, 0, 0, false) || PaintCandidate(nullptr, 0, 0)) return TRUE;
  FlushDirtySurfaces();
  BkPump(true);
  return TRUE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A null window is accepted and queued, though DispatchMessage later ignores such a message; a
  // handle that is not a window is refused.
  if (hwnd && !IsWindow(hwnd)) return FALSE;
  gPosted.push_back(MSG{hwnd, message, wParam, lParam, BkTicks(), BkCursorPos(), 0});
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  // Sets a flag instead of queueing, so messages already waiting are delivered first. A second
  // call before delivery just replaces the exit code.
  gQuitPending = true;
  gQuitCode = exitCode;
}

// Calls the procedure directly, bypassing the queue and the dispatch stack; an unknown window or
// one without a procedure yields 0.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->proc) return 0;
  return w->proc(hwnd, message, wParam, lParam);
}

LRESULT DispatchMessage(const MSG* msg) {
  if (msg == nullptr || msg->hwnd == nullptr) return 0;
  WindowRecord* w = FindWindowRecord(msg->hwnd);
  if (!w || !w->proc) return 0;
  // The ticket given to QueueInput travels in lPrivate and is visible to CurrentDispatchTicket
  // until the procedure returns.
  gDispatchStack.push_back(Dispatching{msg->hwnd, msg->message, msg->lPrivate});
  LRESULT r = w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  gDispatchStack.pop_back();
  return r;
}

// The character of a key message travels in the scan-code byte of lParam.
BOOL TranslateMessage(const MSG* msg) {
  if (msg == nullptr) return FALSE;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN) return FALSE;
  // Bits 16 to 23 hold the character: an lParam of 0x00410001 gives 0x41, 'A'. Zero means the key
  // has no character.
  unsigned ch = static_cast<unsigned>((msg->lParam >> 16) & 0xFF);
  if (ch == 0) return FALSE;
  UINT charMessage = msg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
  // Posted messages are taken before input, so the character arrives ahead of the next key still
  // waiting in gInput.
  gPosted.push_back(MSG{msg->hwnd, charMessage, ch, msg->lParam, msg->time, msg->pt, 0});
  return TRUE;
}

DWORD GetMessageTime() { return gLastMessageTime; }
BOOL InSendMessage() { return FALSE; }

// A key that is down gives 0x8000, negative as a short. Values outside 0 to 255 count as up.
short GetKeyState(int vk) { return (vk >= 0 && vk < 256 && gKeyDown[vk]) ? static_cast<short>(0x8000) : 0; }
short GetAsyncKeyState(int vk) { return GetKeyState(vk); }

static HBRUSH BrushOfClass(const WindowRecord* w) {
  HBRUSH b = gClasses[w->classIndex].background;
  uintptr_t v = reinterpret_cast<uintptr_t>(b);
  // A class may store a system colour index plus one in place of a brush handle: 16 becomes
  // GetSysColorBrush(15).
  if (v >= 1 && v <= 31) return GetSysColorBrush(static_cast<int>(v - 1));
  return b;
}

LRESULT DefWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (msg) {
    case WM_NCCREATE: return TRUE;
    case WM_CLOSE: DestroyWindow(hwnd); return 0;
    case WM_SYSCOMMAND:
      // The low four bits are masked off before the comparison. Closing goes through SendMessage,
      // so the window's own procedure can still intercept WM_CLOSE.
      if ((wParam & 0xFFF0) == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
      return 0;
    case WM_SYSKEYDOWN:
      if (wParam == VK_F4 && !(w->style & WS_CHILD)) SendMessage(hwnd, WM_SYSCOMMAND, SC_CLOSE, 0);
      return 0;
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // An empty paint still has to run, because BeginPaint validates the window; otherwise its
      // WM_PAINT would stay due forever.
      BeginPaint(hwnd, &ps);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: {
      HBRUSH brush = BrushOfClass(w);
      if (!brush) return 0;
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, brush);
      return 1;
    }
    case WM_SETTEXT:
      SetWindowTextInternal(w, lParam ? reinterpret_cast<const char*>(lParam) : "");
      return TRUE;
    case WM_GETTEXT: {
      if (wParam == 0 || lParam == 0) return 0;
      char* out = reinterpret_cast<char*>(lParam);
      // wParam counts the terminator: with wParam 5 and the text "window", four characters and a
      // zero are written and 4 is returned.
      size_t n = std::min(w->text.size(), static_cast<size_t>(wParam) - 1);
      std::memcpy(out, w->text.data(), n);
      out[n] = 0;
      return static_cast<LRESULT>(n);
    }
    case WM_GETTEXTLENGTH: return static_cast<LRESULT>(w->text.size());
    case WM_SETFONT:
      w->font = reinterpret_cast<HFONT>(wParam);
      BkSync(hwnd, SYNC_FONT);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(w->font);
    case WM_CTLCOLORSTATIC: return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    case WM_SETCURSOR: {
      HCURSOR c = gClasses[w->classIndex].cursor;
      if (c) SetCursor(c);
      return c ? TRUE : FALSE;
    }
  }
  return 0;
}

// ---- Invalidation and paint contexts ----
static void MarkInvalid(WindowRecord* w) {
  // Counts a window once however many of the two flags it has, so this must run before either flag
  // is set.
  if (!w->invalid && !w->internalPaint) ++gInvalidCount;
}
static void ClearInvalid(WindowRecord* w) {
  // Lets the next WM_PAINT for this window go out at once again, without the idle pass first.
  if (w->self == gPaintHandedOut) gPaintHandedOut = nullptr;
  if (w->invalid || w->internalPaint) --gInvalidCount;
  w->invalid = w->internalPaint = w->erase = false;
  w->update = RECT{};
}

BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  int cw, ch;
  ClientSize(w, &cw, &ch);
  RECT all{0, 0, cw, ch};
  RECT r = all;
  // A rectangle wholly outside the client area succeeds without marking anything.
  if (rect && !IntersectRects(&r, *rect, all)) return TRUE;
  MarkInvalid(w);
  // Read before the flag is set, to tell UnionInto whether w->update already holds an area to be
  // joined.
  bool has = w->invalid;
  UnionInto(&w->update, r, &has);
  w->invalid = true;
  if (erase) w->erase = true;
  if (w->overpainted && rect == nullptr) {
    w->overpainted = false;
    BkSync(hwnd, SYNC_REPAINT);
  }
  return TRUE;
}

BOOL ValidateRect(HWND hwnd, const RECT* rect) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (rect == nullptr) {
    ClearInvalid(w);
    return TRUE;
  }
  RECT u = w->update;
  // Validation is all or nothing: with an update area of 10,10 to 50,50, validating 0,0 to 40,40
  // changes nothing, while 0,0 to 60,60 clears it.
  if (rect->left <= u.left && rect->top <= u.top && rect->right >= u.right && rect->bottom >= u.bottom)
    ClearInvalid(w);
  return TRUE;
}

BOOL GetUpdateRect(HWND hwnd, RECT* out, BOOL) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  // A window due only an internal paint reports an empty rectangle and FALSE.
  if (out) *out = w->invalid ? w->update : RECT{};
  return w->invalid ? TRUE : FALSE;
}

BOOL UpdateWindow(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  // Sends WM_PAINT straight to the procedure, ahead of anything queued. A hidden window keeps its
  // flags and paints once it is visible.
  if ((w->invalid || w->internalPaint) && IsWindowVisible(hwnd)) SendMessage(hwnd, WM_PAINT, 0, 0);
  return TRUE;
}

BOOL RedrawWindow(HWND hwnd, const RECT* rect, HRGN, UINT flags) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (flags & RDW_INVALIDATE) InvalidateRect(hwnd, rect, (flags & RDW_ERASE) ? TRUE : FALSE);
  if (flags & RDW_INTERNALPAINT) {
    MarkInvalid(w);
    w->internalPaint = true;
  }
  if (flags & RDW_VALIDATE) ValidateRect(hwnd, rect);
  if (flags & RDW_NOINTERNALPAINT) {
    // The window leaves the count only if the internal paint was its sole reason to be there.
    if (w->internalPaint && !w->invalid) --gInvalidCount;
    w->internalPaint = false;
  }
  if (flags & RDW_ALLCHILDREN) {
    // Children are handled over their whole client area, since the rectangle is in the parent's
    // coordinates, and pass the flags on to their own children.
    for (HWND c : LiveChildren(w)) RedrawWindow(c, nullptr, nullptr, flags & ~RDW_UPDATENOW);
  }
  if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) UpdateWindow(hwnd);
  return TRUE;
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* ps) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !ps) return nullptr;
  std::memset(ps, 0, sizeof *ps);
  int cw, ch;
  ClientSize(w, &cw, &ch);
  // Taken before ClearInvalid, which wipes the update area and the erase flag. A paint with
  // nothing invalid covers the whole client area.
  RECT area = w->invalid ? w->update : RECT{0, 0, cw, ch};
  bool erase = w->erase;
  // Clearing before any drawing means an invalidation made while erasing or painting counts as new
  // and brings another WM_PAINT.
  ClearInvalid(w);
  if (w->overpainted) {
    w->overpainted = false;
    BkSync(hwnd, SYNC_REPAINT);
  }
  HDC hdc = NewDc(DC_PAINT, hwnd);
  if (!hdc) return nullptr;
  DcRecord* dc = FindDc(hdc);
  dc->state.clipped = true;
  dc->state.clip = area;
  ps->hdc = hdc;
  ps->rcPaint = area;
  ps->fErase = FALSE;
  // Sent after the clip is set, so erasing stays inside the update area. fErase is TRUE when the
  // handler returned 0, leaving the background to the caller.
  if (erase) ps->fErase = SendMessage(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0) == 0 ? TRUE : FALSE;
  return hdc;
}

BOOL EndPaint(HWND, const PAINTSTRUCT* ps) {
  // The window was already validated in BeginPaint, so just the device context remains to be
  // released.
  if (ps && FindDc(ps->hdc)) FreeDc(ps->hdc);
  return TRUE;
}

HDC GetDC(HWND hwnd) {
  if (hwnd == nullptr) return NewDc(DC_INFO, nullptr);
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  if (!NeedsSurface(w)) {
    // A native control drawn over: its surface shows on top of it until it is repainted.
    w->hasSurface = true;
    w->overpainted = true;
  }
  EnsureSurface(w);
  return NewDc(DC_WINDOW, hwnd);
}

HDC GetWindowDC(HWND hwnd) { return GetDC(hwnd); }

int ReleaseDC(HWND, HDC hdc) {
  DcRecord* dc = FindDc(hdc);
  // A paint context is refused here; EndPaint releases it.
  if (!dc || (dc->kind != DC_WINDOW && dc->kind != DC_INFO)) return 0;
  FreeDc(hdc);
  return 1;
}

BOOL ScrollWindow(HWND hwnd, int dx, int dy, const RECT* scrollRect, const RECT*) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  EnsureSurface(w);
  Surface& s = w->surface;
  RECT area{0, 0, s.width, s.height};
  if (scrollRect && !IntersectRects(&area, *scrollRect, area)) return TRUE;
  int aw = area.right - area.left, ah = area.bottom - area.top;
  // The source is copied out first, because source and target overlap and writing in place would
  // read pixels already moved.
  std::vector<uint32_t> copy(static_cast<size_t>(aw) * ah);
  for (int y = 0; y < ah; ++y)
    std::memcpy(&copy[static_cast<size_t>(y) * aw], &s.pixels[static_cast<size_t>(area.top + y) * s.width + area.left],
                sizeof(uint32_t) * aw);
  for (int y = 0; y < ah; ++y) {
    // Each target row looks back to its source: with dy = -10 and a height of 100, row 0 takes row
    // 10, and rows 90 to 99 have no source and keep their old pixels until repainted.
    int sy = y - dy;
    if (sy < 0 || sy >= ah) continue;
    for (int x = 0; x < aw; ++x) {
      int sx = x - dx;
      if (sx < 0 || sx >= aw) continue;
      s.pixels[static_cast<size_t>(area.top + y) * s.width + area.left + x] = copy[static_cast<size_t>(sy) * aw + sx];
    }
  }
  MarkSurfaceDirty(w, area);
  // The strips the move uncovered are repainted.
  if (dx > 0) {
    RECT r{area.left, area.top, area.left + dx, area.bottom};
    InvalidateRect(hwnd, &r, TRUE);
  } else if (dx < 0) {
    RECT r{area.right + dx, area.top, area.right, area.bottom};
    InvalidateRect(hwnd, &r, TRUE);
  }
  if (dy > 0) {
    RECT r{area.left, area.top, area.right, area.top + dy};
    InvalidateRect(hwnd, &r, TRUE);
  } else if (dy < 0) {
    RECT r{area.left, area.bottom + dy, area.right, area.bottom};
    InvalidateRect(hwnd, &r, TRUE);
  }
  return TRUE;
}
