// The built-in controls: buttons (push, bitmap, check, radio, group, owner-drawn), edit fields,
// static texts, drop-down combo boxes and list boxes; their messages and notifications.
#include <algorithm>
#include <cstring>

#include "platform/win/core.h"

namespace {

// Implements the window procedures of the built-in controls. A control's state lives in its
// WindowRecord: program messages change the record and BkSync passes the change to the toolkit
// widget, while user input is replayed to the widget and its effects come back as WM_QV_ messages,
// which notify the parent. Owner-drawn buttons are not replayed; they follow mouse and space bar
// themselves and have the parent paint them. A message to the parent runs program code that may
// destroy the control, so a record must be looked up again by handle before it is used after one.
// gReplaying works as a stack because replays can nest.
std::vector<HWND> gReplaying;  // controls whose toolkit event is being delivered

// Delivers the toolkit event of the message being dispatched, if any.
void Replay(HWND hwnd, UINT message) {
  DWORD ticket = CurrentDispatchTicket(hwnd, message);
  // No ticket means that no toolkit event stands behind this message, so there is nothing to
  // deliver.
  if (!ticket) return;
  gReplaying.push_back(hwnd);
  BkReplayInput(ticket);
  gReplaying.pop_back();
}

UINT ButtonType(const WindowRecord* w) { return w->style & BS_TYPEMASK; }
bool IsOwnerDraw(const WindowRecord* w) { return ButtonType(w) == BS_OWNERDRAW; }

// Folds A to Z only, whatever the locale; other bytes, including those of multi-byte characters,
// stay as they are.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int CompareNoCase(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    // Compared as unsigned so that bytes above 127 sort after ASCII on every platform, whether or
    // not char is signed.
    unsigned char x = static_cast<unsigned char>(Lower(a[i])), y = static_cast<unsigned char>(Lower(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
  if (prefix.size() > s.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (Lower(s[i]) != Lower(prefix[i])) return false;
  return true;
}

// Asks the parent to paint the control through WM_DRAWITEM. In WM_PAINT the caller passes the
// paint context; for a change of press or focus it passes null and a context is fetched and
// released here.
void DrawOwnerItem(WindowRecord* w, UINT action, UINT state, HDC given) {
  HWND hwnd = w->self;
  HWND parent = w->parent;
  HDC hdc = given ? given : GetDC(hwnd);
  DRAWITEMSTRUCT dis{};
  dis.CtlType = w->kind == KIND_STATIC ? ODT_STATIC : ODT_BUTTON;
  dis.CtlID = static_cast<UINT>(w->id);
  dis.itemAction = action;
  dis.itemState = state | (w->enabled ? 0u : ODS_DISABLED);
  dis.hwndItem = hwnd;
  dis.hDC = hdc;
  GetClientRect(hwnd, &dis.rcItem);
  SendMessage(parent, WM_DRAWITEM, static_cast<WPARAM>(w->id), reinterpret_cast<LPARAM>(&dis));
  // The parent's handler may have destroyed the control. From here on only the copied handle is
  // used, not w.
  if (!given && IsWindow(hwnd)) ReleaseDC(hwnd, hdc);
}

UINT FocusState(const WindowRecord* w) { return GetFocus() == w->self ? ODS_FOCUS : 0u; }

// Siblings of an automatic radio button that form its group (WS_GROUP starts a group).
std::vector<HWND> GroupOf(WindowRecord* w) {
  std::vector<HWND> group;
  WindowRecord* parent = FindWindowRecord(w->parent);
  if (!parent) return group;
  const std::vector<HWND> c = LiveChildren(parent);
  auto it = std::find(c.begin(), c.end(), w->self);
  if (it == c.end()) return group;
  // Walks back to the nearest sibling with WS_GROUP, or to the first child if there is none, then
  // forward to the next WS_GROUP. With children A(group), B, C(group), D, starting from B gives A
  // and B, and from D gives C and D.
  auto start = it;
  while (start != c.begin()) {
    WindowRecord* r = FindWindowRecord(*start);
    if (r && (r->style & WS_GROUP)) break;
    --start;
  }
  for (auto j = start; j != c.end(); ++j) {
    WindowRecord* r = FindWindowRecord(*j);
    if (!r) continue;
    // The starting control's own WS_GROUP must not end the group, hence the test against start.
    if (j != start && (r->style & WS_GROUP)) break;
    group.push_back(*j);
  }
  return group;
}

// Only the automatic types change their check mark here; for the others a click is just a
// notification and the program sets the mark. The mark is updated before the parent is told, so a
// handler that asks for it sees the new value. Callers must not use w afterwards.
void ButtonClicked(WindowRecord* w) {
  HWND hwnd = w->self;
  switch (ButtonType(w)) {
    case BS_AUTOCHECKBOX:
      w->check = w->check ? 0 : 1;
      BkSync(hwnd, SYNC_CHECK);
      break;
    case BS_AUTO3STATE:
      // Cycles through 0, 1, 2 and back to 0.
      w->check = (w->check + 1) % 3;
      BkSync(hwnd, SYNC_CHECK);
      break;
    case BS_AUTORADIOBUTTON:
      for (HWND h : GroupOf(w)) {
        WindowRecord* r = FindWindowRecord(h);
        // A group may hold controls of other kinds, so only automatic radio buttons that are
        // checked are cleared and synchronised.
        if (r && r->kind == KIND_BUTTON && ButtonType(r) == BS_AUTORADIOBUTTON && r->check && h != hwnd) {
          r->check = 0;
          BkSync(h, SYNC_CHECK);
        }
      }
      w->check = 1;
      BkSync(hwnd, SYNC_CHECK);
      break;
  }
  SendCommandToParent(w, BN_CLICKED);
}

// Returns the index used, or -1 if it lies beyond the end. A negative index appends. Sorted
// insertion ignores the index given and goes before the first larger item, so equal texts keep
// their order of arrival: "ANT" added to "ant", "bee" lands at 1.
int InsertItem(WindowRecord* w, int index, const char* text, bool sorted) {
  std::string s = text ? text : "";
  int count = static_cast<int>(w->items.size());
  if (sorted) {
    index = count;
    for (int i = 0; i < count; ++i)
      if (CompareNoCase(s, w->items[i]) < 0) {
        index = i;
        break;
      }
  } else if (index < 0 || index > count) {
    if (index > count) return -1;
    index = count;
  }
  w->items.insert(w->items.begin() + index, s);
  // items and itemData run in parallel, so each insertion or removal must touch both at the same
  // index.
  w->itemData.insert(w->itemData.begin() + index, 0);
  // Keeps the same item selected: with item 2 selected, inserting at 1 moves the selection to 3.
  // No selection is -1 and stays so.
  if (w->curSel >= index) ++w->curSel;
  BkSync(w->self, SYNC_ITEMS | SYNC_SELECTION);
  return index;
}

// Returns the number of items left. Deleting the selected item clears the selection; deleting one
// before it shifts the selection down.
int DeleteItem(WindowRecord* w, int index) {
  if (index < 0 || index >= static_cast<int>(w->items.size())) return -1;
  w->items.erase(w->items.begin() + index);
  w->itemData.erase(w->itemData.begin() + index);
  if (w->curSel == index)
    w->curSel = -1;
  else if (w->curSel > index)
    --w->curSel;
  BkSync(w->self, SYNC_ITEMS | SYNC_SELECTION);
  return static_cast<int>(w->items.size());
}

int FindItem(const WindowRecord* w, int after, const char* text, bool exact) {
  if (!text) return -1;
  int count = static_cast<int>(w->items.size());
  if (count == 0) return -1;
  std::string s = text;
  // The search starts after this item, wraps round and tests the item itself last. With three
  // items, after = 1 tries 2, 0, 1, and -1 or an index out of range tries 0, 1, 2.
  int start = (after < -1 || after >= count) ? -1 : after;
  for (int k = 1; k <= count; ++k) {
    int i = (start + k) % count;
    if (exact ? CompareNoCase(w->items[i], s) == 0 : StartsWithNoCase(w->items[i], s)) return i;
  }
  return -1;
}

// No buffer size comes with the message: out must hold the item's length, as CB_GETLBTEXTLEN or
// LB_GETTEXTLEN reports it, plus one for the terminator.
int CopyItem(const WindowRecord* w, int index, char* out) {
  if (index < 0 || index >= static_cast<int>(w->items.size()) || !out) return -1;
  const std::string& s = w->items[index];
  std::memcpy(out, s.data(), s.size());
  out[s.size()] = 0;
  return static_cast<int>(s.size());
}

// The combo type is a number in the low two bits, not a set of flags, so the whole value is
// compared.
bool IsDropDownList(const WindowRecord* w) { return (w->style & 0x3) == CBS_DROPDOWNLIST; }

// An index out of range clears the selection. A combo box's text follows its selection; a list
// box's text is not touched. The parent is not notified here: that is left to the handlers of user
// selections.
void SelectItem(WindowRecord* w, int index) {
  w->curSel = (index >= 0 && index < static_cast<int>(w->items.size())) ? index : -1;
  if (w->kind == KIND_COMBO) w->text = w->curSel >= 0 ? w->items[w->curSel] : std::string();
  BkSync(w->self, SYNC_SELECTION | SYNC_TEXT);
}

// Items, selection and data of combo and list boxes share their handling.
bool ListMessage(WindowRecord* w, UINT msg, WPARAM wParam, LPARAM lParam, bool combo, LRESULT* result) {
  const char* text = reinterpret_cast<const char*>(lParam);
  int index = static_cast<int>(static_cast<intptr_t>(wParam));
  bool sorted = combo ? (w->style & CBS_SORT) != 0 : (w->style & LBS_SORT) != 0;
  UINT m = msg;
  if (!combo) {
    // Map list-box messages onto their combo twins.
    switch (msg) {
      case LB_ADDSTRING: m = CB_ADDSTRING; break;
      case LB_INSERTSTRING: m = CB_INSERTSTRING; break;
      case LB_DELETESTRING: m = CB_DELETESTRING; break;
      case LB_RESETCONTENT: m = CB_RESETCONTENT; break;
      case LB_SETCURSEL: m = CB_SETCURSEL; break;
      case LB_GETCURSEL: m = CB_GETCURSEL; break;
      case LB_GETTEXT: m = CB_GETLBTEXT; break;
      case LB_GETTEXTLEN: m = CB_GETLBTEXTLEN; break;
      case LB_GETCOUNT: m = CB_GETCOUNT; break;
      case LB_SELECTSTRING: m = CB_SELECTSTRING; break;
      case LB_FINDSTRING: m = CB_FINDSTRING; break;
      case LB_FINDSTRINGEXACT: m = CB_FINDSTRINGEXACT; break;
      case LB_GETITEMDATA: m = CB_GETITEMDATA; break;
      case LB_SETITEMDATA: m = CB_SETITEMDATA; break;
      // Also turns away combo messages sent to a list box, which would otherwise match the cases
      // below.
      default: return false;
    }
  }
  int count = static_cast<int>(w->items.size());
  switch (m) {
    case CB_ADDSTRING: *result = InsertItem(w, -1, text, sorted); return true;
    // An explicit position wins over the sort style, so a sorted list can get an item out of order
    // this way.
    case CB_INSERTSTRING: *result = InsertItem(w, index, text, false); return true;
    case CB_DELETESTRING: *result = DeleteItem(w, index); return true;
    case CB_RESETCONTENT:
      w->items.clear();
      w->itemData.clear();
      w->curSel = -1;
      if (combo) w->text.clear();
      BkSync(w->self, SYNC_ITEMS | SYNC_SELECTION | SYNC_TEXT);
      *result = 0;
      return true;
    case CB_GETCOUNT: *result = count; return true;
    case CB_GETCURSEL: *result = w->curSel; return true;
    case CB_SETCURSEL:
      SelectItem(w, index);
      *result = (index >= 0 && index < count) ? index : -1;
      return true;
    case CB_GETLBTEXT: *result = CopyItem(w, index, reinterpret_cast<char*>(lParam)); return true;
    case CB_GETLBTEXTLEN:
      *result = (index >= 0 && index < count) ? static_cast<LRESULT>(w->items[index].size()) : -1;
      return true;
    case CB_FINDSTRING: *result = FindItem(w, index, text, false); return true;
    case CB_FINDSTRINGEXACT: *result = FindItem(w, index, text, true); return true;
    case CB_SELECTSTRING: {
      int found = FindItem(w, index, text, false);
      // Without a match the present selection stays.
      if (found >= 0) SelectItem(w, found);
      *result = found;
      return true;
    }
    case CB_GETITEMDATA: *result = (index >= 0 && index < count) ? w->itemData[index] : -1; return true;
    case CB_SETITEMDATA:
      if (index < 0 || index >= count) {
        *result = -1;
        return true;
      }
      w->itemData[index] = lParam;
      *result = 0;
      return true;
  }
  return false;
}

// Mouse and key messages of a native control go to its toolkit widget.
bool ReplayInputMessage(WindowRecord* w, UINT msg) {
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
      // Focus moves before the widget sees the press. The focus handlers run program code that may
      // destroy the control, hence the IsWindow test before the replay.
      if (w->enabled && GetFocus() != w->self) SetFocus(w->self);
      if (IsWindow(w->self)) Replay(w->self, msg);
      return true;
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONUP:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
      Replay(w->self, msg);
      return true;
  }
  return false;
}

}  // namespace

bool IsReplaying(HWND hwnd) { return std::find(gReplaying.begin(), gReplaying.end(), hwnd) != gReplaying.end(); }

// Packs the control's id into the low word and the notification code into the high word, with the
// control's handle in lParam. It returns only when the parent has handled the message, and by then
// the control may be gone.
void SendCommandToParent(WindowRecord* control, UINT code) {
  HWND parent = control->parent;
  SendMessage(parent, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(control->id), static_cast<WORD>(code)),
              reinterpret_cast<LPARAM>(control->self));
}

// While the control's own event is being replayed, the action is sent at once, so its effects are
// complete before the dispatched message returns. At other times it is queued for the message
// loop.
void ControlUserAction(HWND hwnd, UINT action, WPARAM wParam) {
  if (IsReplaying(hwnd))
    SendMessage(hwnd, action, wParam, 0);
  else
    PostMessage(hwnd, action, wParam, 0);
}

// Changes only the record: the widget is not synchronised and the parent not notified.
void StoreControlText(HWND hwnd, const std::string& text) {
  if (WindowRecord* w = FindWindowRecord(hwnd)) w->text = text;
}

bool EditAcceptsTypedCharacter(HWND hwnd, int selectionLength) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return false;
  int limit = w->textLimit > 0 ? w->textLimit : ((w->style & ES_MULTILINE) ? 0x7FFFFFFE : 30000);
  // A typed character replaces the selection, so the selected length is taken off first. At a
  // limit of 10 with 10 characters, nothing selected gives 10 < 10 and a refusal; 3 selected gives
  // 7 < 10 and it fits.
  return static_cast<long long>(w->text.size()) - selectionLength < limit;
}

// The first switch serves all button types. What it leaves goes to the press tracking below for
// owner-drawn buttons, and to the toolkit widget for the others except group boxes.
LRESULT ButtonProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  bool owner = IsOwnerDraw(w);
  UINT type = ButtonType(w);
  switch (msg) {
    case WM_GETDLGCODE: {
      if (type == BS_GROUPBOX) return DLGC_STATIC;
      if (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON) return DLGC_BUTTON | DLGC_RADIOBUTTON;
      if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE)
        return DLGC_BUTTON;
      return DLGC_BUTTON | (w->defaultLook ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    }
    case BM_GETCHECK: return w->check;
    case BM_SETCHECK:
      w->check = static_cast<int>(wParam) & 3;
      BkSync(hwnd, SYNC_CHECK);
      if (owner) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
    case BM_GETSTATE:
      return w->check | (w->pushed ? BST_PUSHED : 0) | (GetFocus() == hwnd ? BST_FOCUS : 0);
    case BM_SETSTATE:
      w->pushed = wParam != 0;
      BkSync(hwnd, SYNC_PUSHED);
      if (owner) DrawOwnerItem(w, ODA_SELECT, (w->pushed ? ODS_SELECTED : 0) | FocusState(w), nullptr);
      return 0;
    case BM_SETSTYLE:
      // Only the low word holds button styles; the high word with the window styles, such as
      // WS_GROUP and WS_VISIBLE, must survive.
      w->style = (w->style & ~0xFFFFu) | (static_cast<DWORD>(wParam) & 0xFFFFu);
      // WM_GETDLGCODE reports this flag, which tells which push button currently looks like the
      // default.
      w->defaultLook = (w->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
      BkSync(hwnd, SYNC_STYLE);
      return 0;
    case BM_CLICK:
      if (w->enabled) ButtonClicked(w);
      return 0;
    case BM_SETIMAGE: {
      HGDIOBJ old = w->image;
      w->image = reinterpret_cast<HGDIOBJ>(lParam);
      w->imageType = static_cast<UINT>(wParam);
      BkSync(hwnd, SYNC_IMAGE);
      // The former image goes back to the caller and is not deleted here.
      return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE: return reinterpret_cast<LRESULT>(w->image);
    case WM_QV_CLICKED:
      if (w->enabled) ButtonClicked(w);
      return 0;
    case WM_PAINT:
      if (owner) {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        DrawOwnerItem(w, ODA_DRAWENTIRE, FocusState(w) | (w->pushed ? ODS_SELECTED : 0), hdc);
        EndPaint(hwnd, &ps);
        return 0;
      }
      break;
    case WM_ERASEBKGND: return 1;
    case WM_SETFOCUS:
      if (owner) DrawOwnerItem(w, ODA_FOCUS, ODS_FOCUS | (w->pushed ? ODS_SELECTED : 0), nullptr);
      // Drawing has just run the parent's WM_DRAWITEM handler, so the record is looked up again.
      if ((w = FindWindowRecord(hwnd)) && (w->style & BS_NOTIFY)) SendCommandToParent(w, BN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      // Losing the focus cancels a press in progress: an owner-drawn button then ignores the
      // release that follows.
      if (w->pushed) {
        w->pushed = false;
        BkSync(hwnd, SYNC_PUSHED);
      }
      if (owner) DrawOwnerItem(w, ODA_FOCUS, 0, nullptr);
      if ((w = FindWindowRecord(hwnd)) && (w->style & BS_NOTIFY)) SendCommandToParent(w, BN_KILLFOCUS);
      return 0;
    case WM_ENABLE:
      if (owner) InvalidateRect(hwnd, nullptr, FALSE);
      return 0;
  }
  if (owner) {
    switch (msg) {
      case WM_LBUTTONDOWN:
      // A double click counts as another press, so quick clicks are not lost.
      case WM_LBUTTONDBLCLK:
        if (GetFocus() != hwnd) SetFocus(hwnd);
        if (!(w = FindWindowRecord(hwnd))) return 0;
        // With the mouse captured, the release arrives here even outside the button, and the
        // pressed look can be undone.
        SetCapture(hwnd);
        w->pushed = true;
        DrawOwnerItem(w, ODA_SELECT, ODS_SELECTED | FocusState(w), nullptr);
        return 0;
      case WM_LBUTTONUP: {
        bool wasPushed = w->pushed;
        ReleaseCapture();
        if (!wasPushed) return 0;
        w->pushed = false;
        DrawOwnerItem(w, ODA_SELECT, FocusState(w), nullptr);
        if (!(w = FindWindowRecord(hwnd))) return 0;
        RECT r;
        GetClientRect(hwnd, &r);
        int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
        // Only a release inside the button clicks it; dragging off first cancels. The right and
        // bottom edges are exclusive, so a width of 80 accepts x from 0 to 79.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) ButtonClicked(w);
        return 0;
      }
      case WM_KEYDOWN:
        // Key repeat sends further WM_KEYDOWN messages while the bar is held; testing pushed draws
        // the press just once. The click comes with the key's release.
        if (wParam == VK_SPACE && !w->pushed) {
          w->pushed = true;
          DrawOwnerItem(w, ODA_SELECT, ODS_SELECTED | FocusState(w), nullptr);
        }
        return 0;
      case WM_KEYUP:
        if (wParam == VK_SPACE && w->pushed) {
          w->pushed = false;
          DrawOwnerItem(w, ODA_SELECT, FocusState(w), nullptr);
          if ((w = FindWindowRecord(hwnd))) ButtonClicked(w);
        }
        return 0;
    }
  } else if (type != BS_GROUPBOX && ReplayInputMessage(w, msg)) {
    if (msg == WM_LBUTTONUP) ReleaseCapture();
    return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT EditProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  bool multi = (w->style & ES_MULTILINE) != 0;
  switch (msg) {
    case WM_GETDLGCODE: {
      LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
      if (multi) code |= DLGC_WANTALLKEYS;
      return code;
    }
    case WM_SETTEXT:
      SetWindowTextInternal(w, lParam ? reinterpret_cast<const char*>(lParam) : "");
      // Only single-line fields report a text set by the program; multi-line ones change silently.
      if (!multi) {
        SendCommandToParent(w, EN_UPDATE);
        if ((w = FindWindowRecord(hwnd))) SendCommandToParent(w, EN_CHANGE);
      }
      return TRUE;
    case EM_LIMITTEXT:
      w->textLimit = static_cast<int>(wParam);
      BkSync(hwnd, SYNC_LIMIT);
      return 0;
    case EM_GETLIMITTEXT: return w->textLimit > 0 ? w->textLimit : 30000;
    case EM_SETSEL: BkSetEditSelection(hwnd, static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case EM_GETSEL: {
      int start = 0, end = 0;
      BkEditSelection(hwnd, &start, &end);
      if (wParam) *reinterpret_cast<DWORD*>(wParam) = static_cast<DWORD>(start);
      if (lParam) *reinterpret_cast<DWORD*>(lParam) = static_cast<DWORD>(end);
      // The packed result keeps 16 bits of each position, so 70000 comes back as 4464. Long texts
      // need the two pointers, which receive full values.
      return MAKELONG(static_cast<WORD>(start), static_cast<WORD>(end));
    }
    case EM_REPLACESEL: {
      int start = 0, end = 0;
      BkEditSelection(hwnd, &start, &end);
      int n = static_cast<int>(w->text.size());
      // The widget's positions are fitted to the stored text, start first and then end no earlier
      // than start, so substr stays in range. Replacing 6 to 11 of "hello world" with "you" gives
      // "hello you" with the caret at 9.
      start = std::clamp(start, 0, n);
      end = std::clamp(end, start, n);
      std::string insert = lParam ? reinterpret_cast<const char*>(lParam) : "";
      SetWindowTextInternal(w, w->text.substr(0, start) + insert + w->text.substr(end));
      BkSetEditSelection(hwnd, start + static_cast<int>(insert.size()), start + static_cast<int>(insert.size()));
      SendCommandToParent(w, EN_CHANGE);
      return 0;
    }
    case EM_SETREADONLY:
      w->readOnly = wParam != 0;
      BkSync(hwnd, SYNC_STYLE);
      return TRUE;
    // Counts line breaks in the text, so an empty field has one line and wrapped lines add none.
    case EM_GETLINECOUNT: return 1 + static_cast<LRESULT>(std::count(w->text.begin(), w->text.end(), '\n'));
    case WM_QV_USERTEXT:
      SendCommandToParent(w, EN_UPDATE);
      if ((w = FindWindowRecord(hwnd))) SendCommandToParent(w, EN_CHANGE);
      return 0;
    case WM_SETFOCUS: SendCommandToParent(w, EN_SETFOCUS); return 0;
    case WM_KILLFOCUS: SendCommandToParent(w, EN_KILLFOCUS); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CHAR: return 0;  // the widget took the character with its key
    case WM_KEYDOWN: {
      // The key's character is expected in bits 16 to 23 of lParam.
      unsigned ch = static_cast<unsigned>((lParam >> 16) & 0xFF);
      // A multi-line field asks for all keys, so Return reaches it instead of the dialog. Unless
      // the field wants Return itself, the dialog's default button is pressed on its behalf, or
      // IDOK if the dialog names none.
      if (wParam == VK_RETURN && multi && !(w->style & ES_WANTRETURN)) {
        WindowRecord* parent = FindWindowRecord(w->parent);
        if (parent && parent->kind == KIND_DIALOG) {
          LRESULT def = SendMessage(parent->self, DM_GETDEFID, 0, 0);
          int id = HIWORD(static_cast<uintptr_t>(def)) == DC_HASDEFID ? LOWORD(static_cast<uintptr_t>(def)) : IDOK;
          SendMessage(parent->self, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                      reinterpret_cast<LPARAM>(GetDlgItem(parent->self, id)));
          return 0;
        }
      }
      // Only keys that add text are held to the limit. Backspace, Delete and the arrows go through
      // even when the field is full, and a Return that starts a new line counts as text.
      bool typed = (ch >= 32 && ch != 127) || (ch == '\r' && multi && (w->style & ES_WANTRETURN));
      if (typed && !w->readOnly) {
        int start = 0, end = 0;
        BkEditSelection(hwnd, &start, &end);
        if (!EditAcceptsTypedCharacter(hwnd, std::abs(end - start))) {
          // The key is not replayed, so the widget never inserts the character that the parent is
          // told about.
          SendCommandToParent(w, EN_MAXTEXT);
          return 0;
        }
      }
      Replay(hwnd, msg);
      return 0;
    }
  }
  if (ReplayInputMessage(w, msg)) return 0;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

// Statics that fill or frame themselves, and check boxes and radio buttons of any kind.
static bool PaintsOwnBackground(const WindowRecord* w) {
  if (w->kind == KIND_STATIC) {
    UINT type = w->style & SS_TYPEMASK;
    // Owner-drawn statics, the filled and framed rectangles, which form one range of types, and
    // etched frames give false; the remaining types, such as plain text, give true.
    return type != SS_OWNERDRAW && !(type >= SS_BLACKRECT && type <= SS_WHITEFRAME) && type != SS_ETCHEDFRAME;
  }
  if (w->kind != KIND_BUTTON) return false;
  switch (ButtonType(w)) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
    case BS_3STATE:
    case BS_AUTO3STATE: return true;
    default: return false;
  }
}

// Asks the parent for the control's background with WM_CTLCOLORSTATIC. Only a solid brush can be
// given as one colour; for any other answer the result is false and colour is not written. A
// system colour is looked up at each call, so it follows the current setting.
bool ControlBackgroundColour(HWND hwnd, COLORREF* colour) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->parent || !PaintsOwnBackground(w)) return false;
  HWND parent = w->parent;
  // An information context: a context of the control itself would mark it as drawn over.
  HDC dc = GetDC(nullptr);
  HGDIOBJ answer = reinterpret_cast<HGDIOBJ>(SendMessage(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hwnd)));
  ReleaseDC(nullptr, dc);
  const GdiObject* brush = answer ? FindGdi(answer, GDI_BRUSH) : nullptr;
  if (!brush || brush->style != BS_SOLID) return false;
  *colour = brush->systemColour >= 0 ? SystemColour(brush->systemColour) : brush->colour;
  return true;
}

LRESULT StaticProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  bool owner = (w->style & SS_TYPEMASK) == SS_OWNERDRAW;
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_STATIC;
    case STM_SETIMAGE: {
      HGDIOBJ old = w->image;
      w->image = reinterpret_cast<HGDIOBJ>(lParam);
      w->imageType = static_cast<UINT>(wParam);
      BkSync(hwnd, SYNC_IMAGE);
      return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE: return reinterpret_cast<LRESULT>(w->image);
    case WM_PAINT: {
      PAINTSTRUCT ps;
      // Begin and end run for every static, even if nothing is drawn between them: they validate
      // the window, which would otherwise keep getting WM_PAINT.
      HDC hdc = BeginPaint(hwnd, &ps);
      if (owner) DrawOwnerItem(w, ODA_DRAWENTIRE, 0, hdc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ComboProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  LRESULT result = 0;
  if (ListMessage(w, msg, wParam, lParam, true, &result)) return result;
  switch (msg) {
    // While the list is open the combo asks for all keys, so that Return and Escape reach it and
    // not the dialog.
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS | (w->droppedDown ? DLGC_WANTALLKEYS : 0);
    case CB_SHOWDROPDOWN:
      w->droppedDown = wParam != 0;
      BkSync(hwnd, SYNC_DROPDOWN);
      return TRUE;
    case CB_GETDROPPEDSTATE: return w->droppedDown ? TRUE : FALSE;
    case CB_LIMITTEXT:
      w->textLimit = static_cast<int>(wParam);
      BkSync(hwnd, SYNC_LIMIT);
      return TRUE;
    case WM_SETTEXT:
      // A drop-down list has no free text: setting its text selects the item that equals it
      // without regard to case, and fails if there is none.
      if (IsDropDownList(w)) {
        int found = FindItem(w, -1, reinterpret_cast<const char*>(lParam), true);
        if (found < 0) return CB_ERR;
        SelectItem(w, found);
        return TRUE;
      }
      SetWindowTextInternal(w, lParam ? reinterpret_cast<const char*>(lParam) : "");
      return TRUE;
    case WM_QV_USERSELECT: {
      int index = static_cast<int>(wParam);
      // The message may have waited in the queue while the program changed the items, so the index
      // is checked again.
      if (index < 0 || index >= static_cast<int>(w->items.size())) return 0;
      SelectItem(w, index);
      // Only a choice by the user is reported; CB_SETCURSEL selects without notifying. The
      // selection and text are already updated when the parent hears of it.
      SendCommandToParent(w, CBN_SELCHANGE);
      if ((w = FindWindowRecord(hwnd))) SendCommandToParent(w, CBN_SELENDOK);
      return 0;
    }
    case WM_QV_USERTEXT:
      SendCommandToParent(w, CBN_EDITUPDATE);
      if ((w = FindWindowRecord(hwnd))) SendCommandToParent(w, CBN_EDITCHANGE);
      return 0;
    case WM_QV_DROPPED:
      // Set before the parent is told, so CB_GETDROPPEDSTATE already gives the new state in its
      // handler.
      w->droppedDown = wParam != 0;
      SendCommandToParent(w, wParam ? CBN_DROPDOWN : CBN_CLOSEUP);
      return 0;
    case WM_SETFOCUS: SendCommandToParent(w, CBN_SETFOCUS); return 0;
    case WM_KILLFOCUS: SendCommandToParent(w, CBN_KILLFOCUS); return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CHAR: return 0;
  }
  if (ReplayInputMessage(w, msg)) return 0;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

LRESULT ListProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  LRESULT result = 0;
  if (ListMessage(w, msg, wParam, lParam, false, &result)) return result;
  switch (msg) {
    case WM_GETDLGCODE: return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_QV_USERSELECT: {
      int index = static_cast<int>(wParam);
      if (index < 0 || index >= static_cast<int>(w->items.size())) return 0;
      SelectItem(w, index);
      // A list box reports to its parent only if created with LBS_NOTIFY, whereas the combo box
      // does so regardless of style.
      if (w->style & LBS_NOTIFY) SendCommandToParent(w, LBN_SELCHANGE);
      return 0;
    }
    case WM_SETFOCUS:
      if (w->style & LBS_NOTIFY) SendCommandToParent(w, LBN_SETFOCUS);
      return 0;
    case WM_KILLFOCUS:
      if (w->style & LBS_NOTIFY) SendCommandToParent(w, LBN_KILLFOCUS);
      return 0;
    case WM_ERASEBKGND: return 1;
    case WM_CHAR: return 0;
  }
  if (ReplayInputMessage(w, msg)) return 0;
  return DefWindowProc(hwnd, msg, wParam, lParam);
}
