// Dialogs from templates in dialog units: creation, the modal loop with its disabled owner,
// EndDialog, the default dialog procedure, keyboard navigation, the dialog-item helpers and
// message boxes (built as dialogs of their own).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/win/core.h"

// Builds dialog windows from templates, runs them modally and answers their keyboard.
// CreateDialogFromTemplate measures the font, creates the hidden frame and its controls, and
// RunModalDialog then sends WM_INITDIALOG, shows the window and pumps messages through
// IsDialogMessage until EndDialog has set dialogEnded in the window record. Message boxes take the
// same path with a template put together on the fly. Handlers may destroy the dialog, so its
// record is looked up again by handle after messages have run. This list holds the running modal
// dialogs, the innermost last.
std::vector<HWND> gModalDialogs;

// Measures the pixel size that dialog units scale by. The 52 letters divided by 26 give twice the
// average width, and adding 1 before halving rounds it: 338 pixels give 13, then 14 / 2 = 7 for an
// average of 6.5. Both results are at least 1, so callers may divide by them.
void DialogBaseUnits(HFONT font, int* x, int* y) {
  GdiObject* f = FindGdi(font, GDI_FONT);
  if (!f) f = FindGdi(GetStockObject(SYSTEM_FONT), GDI_FONT);
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  SIZE s = BkTextExtent(f, alphabet, 52);
  TEXTMETRIC tm;
  BkFontMetrics(f, &tm);
  *x = std::max<int>(1, (s.cx / 26 + 1) / 2);
  *y = std::max<int>(1, tm.tmHeight);
}

LONG GetDialogBaseUnits() {
  int x, y;
  DialogBaseUnits(static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &x, &y);
  return MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y));
}

// A horizontal unit is a quarter of the base width and a vertical one an eighth of the base
// height: 50 units at base 6 give 75 pixels, 14 units at base 13 give 22. The product is 64-bit so
// that it cannot overflow before the division.
static int DuX(int du, int base) { return static_cast<int>((static_cast<long long>(du) * base) / 4); }
static int DuY(int du, int base) { return static_cast<int>((static_cast<long long>(du) * base) / 8); }

// Converts the rectangle in place. A base of 0 means that no template stored its units in the
// record, so they are measured from the dialog's font.
BOOL MapDialogRect(HWND dialog, RECT* r) {
  WindowRecord* w = FindWindowRecord(dialog);
  if (!w || !r) return FALSE;
  int bx = w->baseX, by = w->baseY;
  if (bx == 0) DialogBaseUnits(w->dialogFont, &bx, &by);
  *r = RECT{DuX(r->left, bx), DuY(r->top, by), DuX(r->right, bx), DuY(r->bottom, by)};
  return TRUE;
}

// Returns null without a template or when the frame cannot be created. The LPARAM is not used
// here: it reaches the dialog procedure with the WM_INITDIALOG that RunModalDialog sends. On
// success the created font is kept in the record's dialogFont.
HWND CreateDialogFromTemplate(const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM, HWND* firstFocus) {
  if (!t) return nullptr;
  HFONT font = nullptr;
  if (t->fontFace && *t->fontFace) {
    // Points to pixels at 96 per inch, with 36 added to round to the nearest. 8 points give -(768
    // + 36) / 72 = -11; the minus sign asks for a character height rather than a cell height.
    int px = -((t->pointSize > 0 ? t->pointSize : 8) * 96 + 36) / 72;
    font = CreateFont(px, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, t->fontFace);
  }
  int bx, by;
  DialogBaseUnits(font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)), &bx, &by);
  int width = DuX(t->cx, bx), height = DuY(t->cy, by);
  int x, y;
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  HWND ownerTop = TopLevelOf(owner);
  // DS_CENTER, or having no owner, centres the dialog in the work area. Otherwise the template
  // position counts from the owner's client corner, or from the screen corner with DS_ABSALIGN.
  if ((t->style & DS_CENTER) || (ownerTop == nullptr && !(t->style & DS_ABSALIGN))) {
    x = work.left + (work.right - work.left - width) / 2;
    y = work.top + (work.bottom - work.top - height) / 2;
  } else {
    x = DuX(t->x, bx);
    y = DuY(t->y, by);
    if (!(t->style & DS_ABSALIGN)) {
      POINT o{0, 0};
      ClientToScreen(ownerTop, &o);
      x += o.x;
      y += o.y;
    }
  }
  // WS_VISIBLE is taken out so that nothing shows before WM_INITDIALOG has filled the controls;
  // RunModalDialog shows the window afterwards.
  DWORD style = (t->style & ~(WS_VISIBLE | WS_CHILD)) | WS_POPUP;
  HWND dlg = CreateWindowEx(t->exStyle, "#32770", t->caption ? t->caption : "", style, x, y, width, height, ownerTop,
                            nullptr, GetModuleHandle(nullptr), nullptr);
  if (!dlg) {
    if (font) DeleteObject(font);
    return nullptr;
  }
  // The procedure is stored only now, so messages sent during CreateWindowEx do not reach it.
  WindowRecord* d = FindWindowRecord(dlg);
  d->dlgProc = proc;
  d->dialogFont = font;
  d->baseX = bx;
  d->baseY = by;
  d->templateName = t->name ? t->name : "";
  HFONT controlFont = font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
  SendMessage(dlg, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
  // Creating a control sends messages, which could destroy the dialog, hence the check on every
  // round.
  for (int i = 0; i < t->itemCount && IsWindow(dlg); ++i) {
    const DialogItemTemplate& item = t->items[i];
    const char* text = item.text ? item.text : "";
    ControlKind kind = BuiltInKind(item.className ? item.className : "");
    // A bitmap static with the text "#12" shows bitmap resource 12. The control gets empty text,
    // and the picture is set once it exists.
    bool bitmapStatic = kind == KIND_STATIC && (item.style & SS_TYPEMASK) == SS_BITMAP && text[0] == '#';
    // WS_VISIBLE is forced on, so a control that should start hidden has to be hidden in
    // WM_INITDIALOG. The id travels in the menu parameter.
    HWND c = CreateWindowEx(item.exStyle, item.className, bitmapStatic ? "" : text, item.style | WS_CHILD | WS_VISIBLE,
                            DuX(item.x, bx), DuY(item.y, by), DuX(item.cx, bx), DuY(item.cy, by), dlg,
                            reinterpret_cast<HMENU>(static_cast<intptr_t>(item.id)), GetModuleHandle(nullptr), nullptr);
    // A control that cannot be created is left out and the dialog goes on without it.
    if (!c) continue;
    SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(controlFont), FALSE);
    if (bitmapStatic) {
      HBITMAP bm = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(std::atoi(text + 1)));
      if (bm) SendMessage(c, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bm));
    }
    // With several default buttons in a template the last one wins.
    if (kind == KIND_BUTTON && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) FindWindowRecord(dlg)->defId = item.id;
  }
  // Null when no visible, enabled control has WS_TABSTOP.
  if (firstFocus) *firstFocus = GetNextDlgTabItem(dlg, nullptr, FALSE);
  return dlg;
}

// Takes over the dialog window and destroys it before returning. The result is the one given to
// EndDialog, or -1 when the window was destroyed during the loop or WM_QUIT arrived.
INT_PTR RunModalDialog(HWND dlg, HWND owner, HWND firstFocus, LPARAM param) {
  HWND ownerTop = TopLevelOf(owner);
  HWND savedFocus = GetFocus();
  // Remembered so that an owner already disabled, for instance by an outer dialog, is not enabled
  // when this one closes.
  bool ownerWasEnabled = ownerTop && IsWindowEnabled(ownerTop);
  if (ownerWasEnabled) EnableWindow(ownerTop, FALSE);
  gModalDialogs.push_back(dlg);
  WindowRecord* d = FindWindowRecord(dlg);
  // Copied, because the record may be gone when the name is needed for the report at the end.
  std::string name = d ? d->templateName : std::string();
  bool messageBox = name == "#messagebox";

  // A nonzero answer lets the focus go to firstFocus; zero means the procedure has placed it
  // itself. If the procedure already called EndDialog, the window is never shown.
  LRESULT init = SendMessage(dlg, WM_INITDIALOG, reinterpret_cast<WPARAM>(firstFocus), param);
  d = FindWindowRecord(dlg);
  if (d && !d->dialogEnded) {
    ShowWindow(dlg, SW_SHOW);
    if (init && IsWindow(firstFocus)) SetFocus(firstFocus);
  }
  d = FindWindowRecord(dlg);
  if (gHarnessActive && d && !d->dialogEnded) {
    ScriptAnswer answer;
    bool ok = TakeScriptAnswer(messageBox ? ANSWER_MESSAGE_BOX : ANSWER_DIALOG, name.c_str(), &answer);
    // A message-box answer names just a button, so it becomes a single click step and both kinds
    // of dialog can share the script path.
    if (ok && messageBox) answer.steps = {StepClick(answer.button)};
    AttachDialogScript(dlg, answer, !ok);
  }
  bool quit = false;
  int quitCode = 0;
  while ((d = FindWindowRecord(dlg)) && !d->dialogEnded) {
    MSG m;
    // GetMessage returns 0 for WM_QUIT and so takes it from the queue. The code is kept and posted
    // again after the cleanup, so that the outer loop ends too.
    if (!GetMessage(&m, nullptr, 0, 0)) {
      quit = true;
      quitCode = static_cast<int>(m.wParam);
      break;
    }
    // FALSE means that the message belongs to a window outside the dialog, which still has to be
    // served here.
    if (!IsDialogMessage(dlg, &m)) {
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  d = FindWindowRecord(dlg);
  INT_PTR result = d ? (quit ? -1 : d->dialogResult) : -1;
  gModalDialogs.erase(std::remove(gModalDialogs.begin(), gModalDialogs.end(), dlg), gModalDialogs.end());
  // The owner is enabled before the dialog is destroyed, because a disabled window cannot take the
  // activation back.
  if (ownerWasEnabled && IsWindow(ownerTop)) EnableWindow(ownerTop, TRUE);
  if (IsWindow(dlg)) DestroyWindow(dlg);
  if (IsWindow(ownerTop)) SetActiveWindow(ownerTop);
  // The focus returns only to a window that still exists and can take input, ancestors included.
  if (IsWindow(savedFocus) && WindowAndAncestorsEnabled(savedFocus)) SetFocus(savedFocus);
  if (quit) PostQuitMessage(quitCode);
  // Message boxes are left out because MessageBox records them itself, with title and text.
  if (gHarnessActive && !messageBox) {
    DialogRecord r;
    r.kind = "dialog";
    r.name = name;
    r.result = result;
    RecordDialog(r);
  }
  return result;
}

// Returns -1 when the dialog could not be created, which a procedure can also produce by passing
// -1 to EndDialog.
INT_PTR DialogBoxIndirectParam(HINSTANCE, const DialogTemplate* t, HWND owner, DLGPROC proc, LPARAM param) {
  HWND first = nullptr;
  HWND dlg = CreateDialogFromTemplate(t, owner, proc, param, &first);
  if (!dlg) return -1;
  return RunModalDialog(dlg, owner, first, param);
}

INT_PTR DialogBoxParam(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc, LPARAM param) {
  const DialogTemplate* t = FindDialogTemplate(name);
  if (!t) return -1;
  return DialogBoxIndirectParam(instance, t, owner, proc, param);
}

INT_PTR DialogBox(HINSTANCE instance, const char* name, HWND owner, DLGPROC proc) {
  return DialogBoxParam(instance, name, owner, proc, 0);
}

// Only marks the dialog as ended; RunModalDialog destroys it once the running handler has
// returned. A second call before that replaces the result.
BOOL EndDialog(HWND dialog, INT_PTR result) {
  WindowRecord* d = FindWindowRecord(dialog);
  if (!d || d->kind != KIND_DIALOG) return FALSE;
  d->dialogEnded = true;
  d->dialogResult = result;
  PostMessage(dialog, WM_NULL, 0, 0);  // wakes a loop that is waiting
  return TRUE;
}

// Offers each message to the dialog procedure first. A nonzero answer means handled, and the
// result then comes from msgResult, except for WM_INITDIALOG and WM_GETDLGCODE, whose answer is
// the procedure's own return value. Unhandled messages get the defaults below.
LRESULT DefDlgProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* d = FindWindowRecord(hwnd);
  if (!d) return 0;
  // Cleared so that a result left by an earlier message is not returned for this one.
  d->msgResult = 0;
  INT_PTR handled = d->dlgProc ? d->dlgProc(hwnd, msg, wParam, lParam) : 0;
  d = FindWindowRecord(hwnd);
  // The procedure may have destroyed its window.
  if (!d) return handled;
  if (handled) {
    if (msg == WM_INITDIALOG || msg == WM_GETDLGCODE) return handled;
    return d->msgResult;
  }
  switch (msg) {
    case WM_INITDIALOG: return 0;
    case WM_CLOSE:
      // Closing becomes a Cancel command, so the procedure decides whether the dialog ends. It is
      // posted even when there is no Cancel button.
      PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, IDCANCEL)));
      return 0;
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(hwnd, &r);
      FillRect(reinterpret_cast<HDC>(wParam), &r, GetSysColorBrush(COLOR_BTNFACE));
      return 1;
    }
    case WM_SETFOCUS: {
      // The frame passes the focus on, to the control that had it last if that is still a child,
      // otherwise to the first tab stop.
      HWND target = IsWindow(d->lastFocus) && IsChild(hwnd, d->lastFocus) ? d->lastFocus : GetNextDlgTabItem(hwnd, nullptr, FALSE);
      if (target) SetFocus(target);
      return 0;
    }
    // The flag in the high word tells ClickDefault that the low word is a valid id.
    case DM_GETDEFID: return MAKELONG(static_cast<WORD>(d->defId), static_cast<WORD>(DC_HASDEFID));
    case DM_SETDEFID: d->defId = static_cast<int>(wParam); return TRUE;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Visible, enabled controls of the dialog in creation order.
static std::vector<HWND> NavigableControls(HWND dialog) {
  std::vector<HWND> out;
  WindowRecord* d = FindWindowRecord(dialog);
  if (!d) return out;
  for (HWND c : LiveChildren(d)) {
    WindowRecord* r = FindWindowRecord(c);
    if (r->visible && r->enabled) out.push_back(c);
  }
  return out;
}

// Finds the nearest tab stop after or before the control and wraps at the ends. With stops at
// positions 1, 3 and 5, the next one from 3 is 5 and from 5 is 1, while the previous one from 4 is
// 3.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  std::vector<HWND> all = NavigableControls(dialog);
  std::vector<HWND> stops;
  for (HWND c : all)
    if (FindWindowRecord(c)->style & WS_TABSTOP) stops.push_back(c);
  if (stops.empty()) return nullptr;
  // A control outside the tab stops is placed by its position in creation order.
  std::vector<HWND> children = LiveChildren(FindWindowRecord(dialog));
  // A handle that is not in the list gets the position past the last child, so going forward from
  // it yields the first stop and going back the last.
  auto order = [&](HWND h) {
    auto it = std::find(children.begin(), children.end(), h);
    return it - children.begin();
  };
  if (!control || !IsChild(dialog, control)) return previous ? stops.back() : stops.front();
  long pos = order(control);
  if (!previous) {
    for (HWND s : stops)
      if (order(s) > pos) return s;
    return stops.front();
  }
  for (auto it = stops.rbegin(); it != stops.rend(); ++it)
    if (order(*it) < pos) return *it;
  return stops.back();
}

// A group runs from the nearest WS_GROUP control at or before this one up to the next WS_GROUP
// control, or to the ends of the list where there is none.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  WindowRecord* d = FindWindowRecord(dialog);
  if (!d || !control) return nullptr;
  const std::vector<HWND> c = LiveChildren(d);
  auto it = std::find(c.begin(), c.end(), control);
  if (it == c.end()) return nullptr;
  auto start = it;
  while (start != c.begin() && !(FindWindowRecord(*start)->style & WS_GROUP)) --start;
  // Starts one further on, so that the control's own WS_GROUP does not end its group.
  auto end = it + 1;
  while (end != c.end() && !(FindWindowRecord(*end)->style & WS_GROUP)) ++end;
  std::vector<HWND> group;
  for (auto j = start; j != end; ++j) {
    WindowRecord* r = FindWindowRecord(*j);
    if (r->visible && r->enabled) group.push_back(*j);
  }
  auto me = std::find(group.begin(), group.end(), control);
  // A hidden or disabled control is not in the list and is returned as it is.
  if (group.empty() || me == group.end()) return control;
  long i = me - group.begin();
  long n = static_cast<long>(group.size());
  // Adding n keeps the index from going negative: from 0 backwards in a group of three, (-1 % 3 +
  // 3) % 3 = 2.
  return group[static_cast<size_t>(((previous ? i - 1 : i + 1) % n + n) % n)];
}

// What Enter does: a focused push button is pressed in preference to the default button. The
// command is sent even when no control has the id, with a null handle.
static void ClickDefault(HWND dialog, HWND focus) {
  int id = -1;
  HWND ctl = nullptr;
  if (focus) {
    LRESULT code = SendMessage(focus, WM_GETDLGCODE, 0, 0);
    if (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) {
      id = GetDlgCtrlID(focus);
      ctl = focus;
    }
  }
  if (id < 0) {
    LRESULT def = SendMessage(dialog, DM_GETDEFID, 0, 0);
    // IDOK stands in when the dialog reports no default id.
    id = HIWORD(static_cast<uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<uintptr_t>(def)) : IDOK;
    ctl = GetDlgItem(dialog, id);
  }
  if (ctl && !IsWindowEnabled(ctl)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(ctl));
}

// TRUE means that the message was consumed or already dispatched here, so the caller must not
// dispatch it again.
BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !msg->hwnd || !IsWindow(dialog)) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (msg->message == WM_KEYDOWN) {
    UINT vk = static_cast<UINT>(msg->wParam);
    // The control says which keys it wants for itself. Such a key breaks out of the switch and is
    // dispatched like any other message.
    LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
    bool shift = GetKeyState(VK_SHIFT) < 0;
    HWND focus = GetFocus();
    switch (vk) {
      case VK_TAB:
        if (code & DLGC_WANTTAB) break;
        if (HWND next = GetNextDlgTabItem(dialog, focus, shift ? TRUE : FALSE)) {
          SetFocus(next);
          // Tabbing into an edit control selects its whole text, so that typing replaces it.
          if (SendMessage(next, WM_GETDLGCODE, 0, 0) & DLGC_HASSETSEL) SendMessage(next, EM_SETSEL, 0, -1);
        }
        return TRUE;
      case VK_LEFT:
      case VK_UP:
      case VK_RIGHT:
      case VK_DOWN:
        if (code & DLGC_WANTARROWS) break;
        if (focus && IsChild(dialog, focus)) {
          HWND next = GetNextDlgGroupItem(dialog, focus, (vk == VK_LEFT || vk == VK_UP) ? TRUE : FALSE);
          if (next && next != focus) {
            SetFocus(next);
            WindowRecord* r = FindWindowRecord(next);
            // The choice in a radio group follows the arrow keys; other controls merely get the
            // focus.
            if (r && r->kind == KIND_BUTTON && (r->style & BS_TYPEMASK) == BS_AUTORADIOBUTTON)
              SendMessage(next, BM_CLICK, 0, 0);
          }
        }
        return TRUE;
      case VK_ESCAPE:
        // Escape does not consult the control's answer. The command goes out without a Cancel
        // button too, which MessageBoxProc relies on.
        SendMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
        return TRUE;
      case VK_RETURN:
        if (code & DLGC_WANTALLKEYS) break;
        ClickDefault(dialog, focus);
        return TRUE;
    }
  } else if (msg->message == WM_CHAR) {
    UINT ch = static_cast<UINT>(msg->wParam);
    if (ch == '\t' || ch == 27) return TRUE;
    if (ch == '\r') {
      // The Enter character is dropped unless the control asked for all keys, as a multi-line edit
      // does.
      LRESULT code = SendMessage(msg->hwnd, WM_GETDLGCODE, msg->wParam, reinterpret_cast<LPARAM>(msg));
      if (!(code & DLGC_WANTALLKEYS)) return TRUE;
    }
  }
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}

// With duplicate ids the first child in the list is returned.
HWND GetDlgItem(HWND dialog, int id) {
  WindowRecord* d = FindWindowRecord(dialog);
  if (!d) return nullptr;
  for (HWND c : LiveChildren(d))
    if (FindWindowRecord(c)->id == id) return c;
  return nullptr;
}

int GetDlgCtrlID(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->id : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) {
  HWND c = GetDlgItem(dialog, id);
  return c ? SetWindowText(c, text) : FALSE;
}

UINT GetDlgItemText(HWND dialog, int id, char* out, int size) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) {
    // Leaves an empty string, so the caller can read the buffer without checking the return value.
    if (out && size > 0) out[0] = 0;
    return 0;
  }
  return static_cast<UINT>(GetWindowText(c, out, size));
}

// Text for the same bits differs by sign: 0xFFFFFFFF becomes "-1" or "4294967295".
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL isSigned) {
  char buf[32];
  if (isSigned)
    std::snprintf(buf, sizeof buf, "%d", static_cast<int>(value));
  else
    std::snprintf(buf, sizeof buf, "%u", value);
  return SetDlgItemText(dialog, id, buf);
}

// Returns 0 both for a real zero and for a failure; `translated` tells them apart. Spaces around
// the number are allowed, other text is not: "12 " gives 12, "12a" fails.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL isSigned) {
  char buf[64];
  // Set first, so that each early return reports failure.
  if (translated) *translated = FALSE;
  if (!GetDlgItem(dialog, id)) return 0;
  GetDlgItemText(dialog, id, buf, sizeof buf);
  char* p = buf;
  while (*p == ' ') ++p;
  char* end = nullptr;
  long long v = isSigned ? std::strtoll(p, &end, 10) : static_cast<long long>(std::strtoull(p, &end, 10));
  if (end == p) return 0;
  while (*end == ' ') ++end;
  if (*end != 0) return 0;
  // An overflowing number fails here as well, since the parser returns its extreme value. For
  // unsigned reads "-1" wraps to the largest value, becomes -1 in the cast and is refused.
  if (isSigned ? (v < INT32_MIN || v > INT32_MAX) : (v < 0 || v > UINT32_MAX)) return 0;
  if (translated) *translated = TRUE;
  return static_cast<UINT>(v);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT msg, WPARAM wParam, LPARAM lParam) {
  HWND c = GetDlgItem(dialog, id);
  return c ? SendMessage(c, msg, wParam, lParam) : 0;
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND c = GetDlgItem(dialog, id);
  if (!c) return FALSE;
  SendMessage(c, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  HWND c = GetDlgItem(dialog, id);
  return c ? static_cast<UINT>(SendMessage(c, BM_GETCHECK, 0, 0)) : 0;
}

// The id range includes both ends. A checkId outside it leaves every button in the range
// unchecked.
BOOL CheckRadioButton(HWND dialog, int firstId, int lastId, int checkId) {
  WindowRecord* d = FindWindowRecord(dialog);
  if (!d) return FALSE;
  for (HWND c : LiveChildren(d)) {
    WindowRecord* r = FindWindowRecord(c);
    if (!r || r->id < firstId || r->id > lastId) continue;
    SendMessage(c, BM_SETCHECK, r->id == checkId ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}

// ---- Message boxes ----
namespace {

// The labels are string literals, so copies of a button stay valid.
struct BoxButton {
  int id;
  const char* label;
};

// Buttons in the order they appear from left to right. Types not listed get a single OK.
std::vector<BoxButton> BoxButtons(UINT type) {
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
  }
  return {{IDOK, "OK"}};
}

INT_PTR MessageBoxProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  // TRUE lets RunModalDialog put the focus on the default button.
  if (msg == WM_INITDIALOG) return TRUE;
  if (msg != WM_COMMAND) return FALSE;
  // MessageBox stores the type with the top bit set; it is cleared before the button list is
  // rebuilt.
  UINT type = static_cast<UINT>(GetWindowLongPtr(dlg, DWLP_USER)) & ~0x80000000u;
  std::vector<BoxButton> buttons = BoxButtons(type);
  int id = LOWORD(wParam);
  for (const BoxButton& b : buttons)
    if (b.id == id) {
      EndDialog(dlg, id);
      return TRUE;
    }
  // Escape or closing a box with one button counts as pressing it. A Yes/No box has two buttons
  // and no Cancel, so there the command does nothing.
  if (id == IDCANCEL && buttons.size() == 1) EndDialog(dlg, buttons[0].id);
  return TRUE;
}

}  // namespace

// Lays out the text and buttons in dialog units and returns the id of the pressed button, or 0
// when the box could not be created.
int MessageBox(HWND owner, const char* text, const char* caption, UINT type) {
  std::string body = text ? text : "";
  std::string title = caption ? caption : "Error";
  std::vector<BoxButton> buttons = BoxButtons(type);
  // Used for measuring only. It has the height that CreateDialogFromTemplate derives from 8
  // points, so the measured width fits the real control.
  HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Sans Serif");
  int bx, by;
  DialogBaseUnits(font, &bx, &by);
  GdiObject* f = FindGdi(font, GDI_FONT);
  int widest = 0, lines = 0;
  size_t start = 0;
  // The bound includes the end of the text, so an empty text counts as one line and "a\n" as two.
  while (start <= body.size()) {
    size_t nl = body.find('\n', start);
    std::string line = body.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    widest = std::max<int>(widest, BkTextExtent(f, line.c_str(), static_cast<int>(line.size())).cx);
    ++lines;
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  DeleteObject(font);
  // Pixels to units, rounded up, plus 4 spare: 100 pixels at base 6 give 405 / 6 = 67, then 71.
  int textDuW = (widest * 4 + bx - 1) / bx + 4;
  int textDuH = lines * 10;
  // Buttons are 50 wide with gaps of 6, so three take 3 * 56 - 6 = 162.
  int buttonsW = static_cast<int>(buttons.size()) * 56 - 6;
  int dlgW = std::max(textDuW + 20, buttonsW + 20);
  dlgW = std::max(dlgW, 120);
  // Top margin, text, gap, button height and bottom margin. One line gives 51, which puts the
  // buttons at 51 - 21 = 30.
  int dlgH = 10 + textDuH + 10 + 14 + 7;
  std::vector<DialogItemTemplate> items;
  // The item points into `body`, which must stay unchanged until the dialog is built. SS_NOPREFIX
  // shows an ampersand as it is.
  items.push_back(DialogItemTemplate{"STATIC", body.c_str(), SS_LEFT | SS_NOPREFIX, 0, 10, 10,
                                     static_cast<short>(dlgW - 20), static_cast<short>(textDuH), -1});
  int def = (type & MB_DEFBUTTON3) ? 2 : (type & MB_DEFBUTTON2) ? 1 : 0;
  // Asking for the third button of a Yes/No box falls back to the first.
  if (def >= static_cast<int>(buttons.size())) def = 0;
  int bxPos = (dlgW - buttonsW) / 2;
  for (size_t i = 0; i < buttons.size(); ++i) {
    // The group starts at the first button, so the arrow keys go round the buttons and never reach
    // the text.
    DWORD style = WS_TABSTOP | (static_cast<int>(i) == def ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | (i == 0 ? WS_GROUP : 0);
    items.push_back(DialogItemTemplate{"BUTTON", buttons[i].label, style, 0, static_cast<short>(bxPos + 56 * static_cast<int>(i)),
                                       static_cast<short>(dlgH - 21), 50, 14, buttons[i].id});
  }
  DialogTemplate t{"#messagebox", 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT, 0, 0, 0,
                   static_cast<short>(dlgW), static_cast<short>(dlgH), title.c_str(), "MS Sans Serif", 8, items.data(),
                   static_cast<int>(items.size())};
  HWND first = nullptr;
  HWND dlg = CreateDialogFromTemplate(&t, owner, MessageBoxProc, 0, &first);
  if (!dlg) return 0;
  // Has to be stored before the loop runs, since MessageBoxProc reads it on each command.
  SetWindowLongPtr(dlg, DWLP_USER, static_cast<LONG_PTR>(type | 0x80000000u));
  FindWindowRecord(dlg)->defId = buttons[static_cast<size_t>(def)].id;
  HWND defButton = GetDlgItem(dlg, buttons[static_cast<size_t>(def)].id);
  // The focus starts on the default button because Enter presses the focused button first.
  INT_PTR result = RunModalDialog(dlg, owner, defButton ? defButton : first, 0);
  if (gHarnessActive) {
    DialogRecord r;
    r.kind = "message box";
    r.name = title;
    r.text = body;
    r.flags = type;
    r.result = result;
    RecordDialog(r);
  }
  return static_cast<int>(result);
}
