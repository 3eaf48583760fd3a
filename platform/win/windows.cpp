// Window classes and the window tree: creation and destruction, properties, text, geometry,
// showing and enabling, focus and capture, scroll state, system colours and metrics.
#include <algorithm>
#include <cstring>

#include "platform/win/core.h"

// Keeps windows in a fixed array of records and hands out handles made of a slot and its
// generation, so a handle to a destroyed window can be recognised. Creation fills the record,
// links it to its parent or to the top-level list and tells the backend before the first message
// goes out; destruction sends its messages first and clears the records last. Changes go into the
// record, then to the backend through the Bk functions and to the window as messages. A handler
// may destroy windows during SendMessage, so records are looked up again, or handles tested,
// before work continues. Focus, capture and activation are single global handles shared by the
// functions below.
WindowRecord gWindows[MAX_WINDOWS];
std::vector<HWND> gDirtySurfaces;
WindowClass gClasses[MAX_CLASSES];
// Windows without WS_CHILD in order of creation, owned dialogs included; GetWindow takes this
// order as their sibling order.
std::vector<HWND> gTopLevels;
HWND gFocus = nullptr;
HWND gCapture = nullptr;
HWND gActive = nullptr;
// Must stay in step with the records' `invalid` flags, so DestroyWindow takes one off for a window
// that is still marked.
int gInvalidCount = 0;
// When set, CurrentScreen answers from the two rectangles below and does not start or ask the
// backend.
bool gWorkAreaOverride = false;
RECT gWorkArea{0, 0, 0, 0};
RECT gScreenArea{0, 0, 0, 0};

// Counts windows across all slots, whereas a generation counts the uses of one slot and wraps.
static uint64_t gNextSerial = 1;
static HINSTANCE const gProgramInstance = reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(0x400000));

// Handles: slot index + 1 in the low 12 bits, the slot's generation above.
static HWND EncodeWindow(int index, uint32_t generation) {
  // Slot 4 in generation 2 gives 0x2005. Adding one keeps handles non-null, and index + 1 has to
  // fit 12 bits, so MAX_WINDOWS may not exceed 4095.
  return reinterpret_cast<HWND>(static_cast<uintptr_t>((index + 1) | (static_cast<uintptr_t>(generation) << 12)));
}

// Returns a copy, so callers can send messages or destroy children while they walk it. Handles
// that no longer name a window are left out.
std::vector<HWND> LiveChildren(const WindowRecord* w) {
  std::vector<HWND> out;
  if (!w) return out;
  for (HWND c : w->children)
    if (FindWindowRecord(c)) out.push_back(c);
  return out;
}

ControlKind BuiltInKind(const char* name) {
  auto is = [&](const char* n) { return strcasecmp(name, n) == 0; };
  if (is("BUTTON")) return KIND_BUTTON;
  if (is("EDIT")) return KIND_EDIT;
  if (is("STATIC")) return KIND_STATIC;
  if (is("COMBOBOX")) return KIND_COMBO;
  if (is("LISTBOX")) return KIND_LIST;
  if (is("#32770")) return KIND_DIALOG;
  return KIND_CUSTOM;
}

// Adds just the built-in classes that are not in the table yet, so it can run before each lookup
// at no risk of duplicates.
static void RegisterBuiltInClasses() {
  static const struct {
    const char* name;
    WNDPROC proc;
    ControlKind kind;
  } builtIns[] = {
      {"BUTTON", ButtonProc, KIND_BUTTON}, {"EDIT", EditProc, KIND_EDIT},     {"STATIC", StaticProc, KIND_STATIC},
      {"COMBOBOX", ComboProc, KIND_COMBO}, {"LISTBOX", ListProc, KIND_LIST}, {"#32770", DefDlgProc, KIND_DIALOG},
  };
  for (const auto& b : builtIns) {
    bool found = false;
    for (const WindowClass& c : gClasses)
      if (c.used && c.builtIn && strcasecmp(c.name.c_str(), b.name) == 0) found = true;
    if (found) continue;
    for (WindowClass& c : gClasses) {
      if (c.used) continue;
      c = WindowClass{};
      c.used = true;
      c.builtIn = true;
      c.name = b.name;
      c.proc = b.proc;
      c.kind = b.kind;
      c.style = b.kind == KIND_DIALOG ? CS_DBLCLKS : 0;
      // A class background may be a system colour index plus one instead of a brush; the one keeps
      // colour 0 apart from a null brush.
      c.background = b.kind == KIND_DIALOG ? reinterpret_cast<HBRUSH>(static_cast<uintptr_t>(COLOR_BTNFACE + 1)) : nullptr;
      break;
    }
  }
}

// Accepts a class name, compared without regard to case, or an atom from RegisterClass: 0xC002
// stands for slot 2. The built-in classes are entered first, so a program cannot register one of
// their names before them.
int FindClassIndex(const char* name) {
  RegisterBuiltInClasses();
  if (name == nullptr) return -1;
  if (IS_INTRESOURCE(name)) {
    int atom = static_cast<int>(reinterpret_cast<uintptr_t>(name));
    int index = atom - 0xC000;
    return (index >= 0 && index < MAX_CLASSES && gClasses[index].used) ? index : -1;
  }
  for (int i = 0; i < MAX_CLASSES; ++i)
    if (gClasses[i].used && strcasecmp(gClasses[i].name.c_str(), name) == 0) return i;
  return -1;
}

ATOM RegisterClass(const WNDCLASS* wc) {
  if (wc == nullptr || wc->lpszClassName == nullptr || wc->lpfnWndProc == nullptr) return 0;
  // A name already in the table is refused, and so is a built-in one. The lookup also fills in the
  // built-in classes before a free slot is chosen.
  if (FindClassIndex(wc->lpszClassName) >= 0) return 0;
  for (int i = 0; i < MAX_CLASSES; ++i) {
    WindowClass& c = gClasses[i];
    if (c.used) continue;
    c = WindowClass{};
    c.used = true;
    c.name = wc->lpszClassName;
    c.style = wc->style;
    c.proc = wc->lpfnWndProc;
    c.instance = wc->hInstance;
    c.icon = wc->hIcon;
    c.cursor = wc->hCursor;
    c.background = wc->hbrBackground;
    c.menuName = wc->lpszMenuName ? wc->lpszMenuName : "";
    c.kind = KIND_CUSTOM;
    return static_cast<ATOM>(0xC000 + i);
  }
  return 0;
}

BOOL UnregisterClass(const char* className, HINSTANCE) {
  int index = FindClassIndex(className);
  if (index < 0 || gClasses[index].builtIn) return FALSE;
  // Records refer to their class by index, so clearing a class in use would leave its windows on
  // an empty slot or, later, on another class.
  for (const WindowRecord& w : gWindows)
    if (w.used && w.classIndex == index) return FALSE;
  gClasses[index] = WindowClass{};
  return TRUE;
}

BOOL GetClassInfo(HINSTANCE, const char* className, WNDCLASS* out) {
  int index = FindClassIndex(className);
  if (index < 0 || out == nullptr) return FALSE;
  const WindowClass& c = gClasses[index];
  *out = WNDCLASS{c.style, c.proc, 0, 0, c.instance, c.icon, c.cursor, c.background, nullptr, nullptr};
  // These pointers lead into the class table, so they are good only as long as the class stays
  // registered.
  out->lpszClassName = c.name.c_str();
  out->lpszMenuName = c.menuName.empty() ? nullptr : c.menuName.c_str();
  return TRUE;
}

HINSTANCE GetModuleHandle(const char*) { return gProgramInstance; }
HWND GetDesktopWindow() { return nullptr; }

// Holds for windows whose content is drawn by program code: custom windows, dialogs and
// owner-drawn buttons and statics. Another control keeps a surface it already has.
bool NeedsSurface(const WindowRecord* w) {
  if (w->kind == KIND_CUSTOM || w->kind == KIND_DIALOG) return true;
  if (w->kind == KIND_BUTTON && (w->style & BS_TYPEMASK) == BS_OWNERDRAW) return true;
  if (w->kind == KIND_STATIC && (w->style & SS_TYPEMASK) == SS_OWNERDRAW) return true;
  return w->hasSurface;
}

void FlushDirtySurfaces() {
  if (gDirtySurfaces.empty()) return;
  std::vector<HWND> dirty;
  // The list is taken over before the walk, so a window that becomes dirty during it goes into the
  // new list and waits for the next flush.
  dirty.swap(gDirtySurfaces);
  for (HWND hwnd : dirty) {
    WindowRecord* w = FindWindowRecord(hwnd);
    if (!w || !w->dirty) continue;  // gone since, or shown already
    w->dirty = false;
    BkSurfaceChanged(w->self, w->dirtyRect);
  }
}

// Climbs only while the window is a child. An owned dialog is therefore its own top level, and its
// owner is not followed.
HWND TopLevelOf(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  while (w && (w->style & WS_CHILD) && w->parent) w = FindWindowRecord(w->parent);
  return w ? w->self : nullptr;
}

// Expects a live or null handle, as SetFocus ensures. The climb ends at the first window that is
// not a child, so a disabled owner has no effect.
bool WindowAndAncestorsEnabled(HWND hwnd) {
  for (WindowRecord* w = FindWindowRecord(hwnd); w; w = (w->style & WS_CHILD) ? FindWindowRecord(w->parent) : nullptr)
    if (!w->enabled) return false;
  return hwnd != nullptr;
}

static void SendCreationMessages(WindowRecord* w, CREATESTRUCT* cs, bool* ok) {
  // The handle is copied because a handler can destroy the window and so clear its record.
  HWND hwnd = w->self;
  *ok = SendMessage(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(cs)) != 0;
  // WM_CREATE goes out only when WM_NCCREATE returned non-zero, and -1 from it refuses the window.
  // A window destroyed by its own handler also counts as refused.
  if (*ok && IsWindow(hwnd)) *ok = SendMessage(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(cs)) != -1;
  if (!IsWindow(hwnd)) *ok = false;
}

// Returns null for an unknown class, a child without a live parent, a full table, or a window
// refused or destroyed during its first messages.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  int classIndex = FindClassIndex(className);
  if (classIndex < 0) return nullptr;
  WindowRecord* parentRec = FindWindowRecord(parent);
  if ((style & WS_CHILD) && parentRec == nullptr) return nullptr;
  int index = -1;
  for (int i = 0; i < MAX_WINDOWS; ++i)
    if (!gWindows[i].used) {
      index = i;
      break;
    }
  if (index < 0) return nullptr;
  BkStart();

  WindowRecord& w = gWindows[index];
  // Read before the record is wiped, so the count carries on from the slot's last use. It is kept
  // to 20 bits, which with the 12 slot bits makes 32, and 0 is skipped.
  uint32_t generation = (w.generation + 1) & 0xFFFFF;
  if (generation == 0) generation = 1;
  w = WindowRecord{};
  w.used = true;
  w.generation = generation;
  w.serial = gNextSerial++;
  w.self = EncodeWindow(index, generation);
  w.classIndex = classIndex;
  const WindowClass& cls = gClasses[classIndex];
  w.kind = cls.kind;
  w.style = style;
  w.exStyle = exStyle;
  w.proc = cls.proc;
  w.instance = instance;
  w.text = title ? title : "";
  w.visible = (style & WS_VISIBLE) != 0;
  w.enabled = (style & WS_DISABLED) == 0;
  if (style & WS_CHILD) {
    w.parent = parent;
    // For a child window the menu argument carries its control id.
    w.id = static_cast<int>(reinterpret_cast<intptr_t>(menu));
  } else {
    // Ownership goes to the top-level window even when a control is passed, so a dialog opened
    // from a button belongs to the window around that button.
    w.owner = parent ? TopLevelOf(parent) : nullptr;
  }
  // The default markers are replaced before the rectangle is computed, since adding a size to them
  // would give meaningless edges. A top-level window without given values lands at (40, 40) with
  // 640 x 480 pixels.
  if (x == CW_USEDEFAULT) x = (style & WS_CHILD) ? 0 : 40;
  if (y == CW_USEDEFAULT) y = (style & WS_CHILD) ? 0 : 40;
  if (width == CW_USEDEFAULT) width = 640;
  if (height == CW_USEDEFAULT) height = 480;
  w.rect = RECT{x, y, x + std::max(0, width), y + std::max(0, height)};
  if (w.kind == KIND_BUTTON && (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) w.defaultLook = true;
  if (w.kind == KIND_EDIT && (style & ES_READONLY)) w.readOnly = true;
  // Only child windows join the parent's list; owned windows (dialogs) are top-level.
  if (style & WS_CHILD)
    parentRec->children.push_back(w.self);
  else
    gTopLevels.push_back(w.self);
  // Surface, list entry and backend window come before the first message, so a handler can already
  // draw or find the window among its siblings.
  if (NeedsSurface(&w)) EnsureSurface(&w);
  HWND hwnd = w.self;
  BkCreateWindow(hwnd);

  int cw, ch;
  ClientSize(&w, &cw, &ch);
  // The structure lists height before width and y before x.
  CREATESTRUCT cs{param, instance, menu, parent, height, width, y, x, static_cast<LONG>(style),
                  title, IS_INTRESOURCE(className) ? nullptr : className, exStyle};
  bool ok = false;
  SendCreationMessages(&w, &cs, &ok);
  if (!ok) {
    // The refused window goes the normal way out, so it still receives WM_DESTROY and
    // WM_NCDESTROY.
    if (IsWindow(hwnd)) DestroyWindow(hwnd);
    return nullptr;
  }
  WindowRecord* rec = FindWindowRecord(hwnd);
  ClientSize(rec, &cw, &ch);
  // Sent though nothing has changed, so that a handler learns its first client size. Both values
  // share one parameter: 640 x 480 arrives as 0x01E00280.
  SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(cw), static_cast<WORD>(ch)));
  if (!IsWindow(hwnd)) return nullptr;
  SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(rec->rect.left), static_cast<WORD>(rec->rect.top)));
  if (!IsWindow(hwnd)) return nullptr;
  rec = FindWindowRecord(hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
  if (rec->visible) {
    BkSync(hwnd, SYNC_VISIBLE);
    if (!(rec->style & WS_CHILD)) SetActiveWindow(hwnd);
  }
  return hwnd;
}

HWND CreateWindow(const char* className, const char* title, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  return CreateWindowEx(0, className, title, style, x, y, width, height, parent, menu, instance, param);
}

// Lists a window before its children. DestroyWindow walks the result forwards for parent-first
// work and backwards for children-first work.
static void CollectSubtree(HWND hwnd, std::vector<HWND>* out) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return;
  out->push_back(hwnd);
  for (HWND c : LiveChildren(w)) CollectSubtree(c, out);
}

static bool InSubtree(HWND root, HWND hwnd) {
  for (HWND h = hwnd; h; h = GetParent(h)) {
    if (h == root) return true;
    WindowRecord* w = FindWindowRecord(h);
    // GetParent would go on to the owner of a window that is not a child; stopping here keeps an
    // owned dialog out of its owner's subtree.
    if (!w || !(w->style & WS_CHILD)) break;
  }
  return false;
}

BOOL DestroyWindow(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  // The flag makes a nested call from a WM_DESTROY handler return at once.
  if (!w || w->destroying) return FALSE;
  // Owned windows (dialogs) go first.
  std::vector<HWND> owned;
  for (HWND t : gTopLevels) {
    WindowRecord* o = FindWindowRecord(t);
    if (o && o->owner == hwnd) owned.push_back(t);
  }
  // The owned windows were gathered beforehand because each call erases entries from gTopLevels.
  for (HWND o : owned) DestroyWindow(o);
  // Handlers of the owned windows may have destroyed this one in the meantime.
  w = FindWindowRecord(hwnd);
  if (!w || w->destroying) return FALSE;

  DestroyWindowMenu(hwnd);
  std::vector<HWND> subtree;
  CollectSubtree(hwnd, &subtree);
  // The whole subtree is marked before the first message, so no handler can destroy part of it
  // while it is being walked.
  for (HWND h : subtree) FindWindowRecord(h)->destroying = true;
  // Focus and capture are dropped without messages, and no other window is activated in place of
  // this one.
  if (gFocus && InSubtree(hwnd, gFocus)) gFocus = nullptr;
  if (gCapture && InSubtree(hwnd, gCapture)) gCapture = nullptr;
  if (gActive == hwnd) gActive = nullptr;
  if (w->visible) {
    w->visible = false;
    BkSync(hwnd, SYNC_VISIBLE);
  }
  // WM_DESTROY parent first, WM_NCDESTROY children first.
  for (HWND h : subtree)
    if (FindWindowRecord(h)) SendMessage(h, WM_DESTROY, 0, 0);
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it)
    if (FindWindowRecord(*it)) SendMessage(*it, WM_NCDESTROY, 0, 0);

  // Records are cleared only after both message rounds, so handlers could still read them. Going
  // children first means that a parent's record still exists when a child is taken off its list.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    WindowRecord* r = FindWindowRecord(*it);
    if (!r) continue;
    if (r->parent) {
      if (WindowRecord* p = FindWindowRecord(r->parent)) {
        auto& c = p->children;
        c.erase(std::remove(c.begin(), c.end(), *it), c.end());
      }
    } else {
      gTopLevels.erase(std::remove(gTopLevels.begin(), gTopLevels.end(), *it), gTopLevels.end());
    }
    // A modal dialog must not hand the focus back to a control that is gone.
    for (HWND d : gModalDialogs)
      if (WindowRecord* dr = FindWindowRecord(d); dr && dr->lastFocus == *it) dr->lastFocus = nullptr;
    // Everything still tied to the handle is released before the slot is cleared and can be used
    // again.
    ReleaseDcsOf(*it);
    PurgeMessagesFor(*it);
    ForgetPaintHandedOut(*it);
    DetachDialogScript(*it);
    if (r->invalid) --gInvalidCount;
    if (r->dialogFont) DeleteObject(r->dialogFont);
    BkDestroyWindow(*it);
    // The generation outlives the record. If it restarted, the next window in this slot could get
    // the handle of the old one.
    uint32_t generation = r->generation;
    *r = WindowRecord{};
    r->generation = generation;
  }
  return TRUE;
}

void DestroyAllWindows() {
  // Works on a copy, since DestroyWindow edits the list. The newest go first, and those already
  // gone along with their owner are skipped.
  std::vector<HWND> tops = gTopLevels;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it)
    if (IsWindow(*it)) DestroyWindow(*it);
}

void ResetWindowTables() {
  // Windows have to go before the classes, because their records refer to classes by index.
  // Built-in classes stay.
  DestroyAllWindows();
  for (WindowClass& c : gClasses)
    if (c.used && !c.builtIn) c = WindowClass{};
  gFocus = gCapture = gActive = nullptr;
  gInvalidCount = 0;
}

BOOL IsWindow(HWND hwnd) { return FindWindowRecord(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  // The result can be an owner rather than a parent, so code that climbs the tree has to check
  // WS_CHILD itself.
  return (w->style & WS_CHILD) ? w->parent : w->owner;
}

// Looks at any depth, but not across ownership: a dialog is not a child of its owner, nor a window
// of itself.
BOOL IsChild(HWND parent, HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  while (w && (w->style & WS_CHILD)) {
    if (w->parent == parent) return TRUE;
    w = FindWindowRecord(w->parent);
  }
  return FALSE;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return nullptr;
  if (relation == GW_OWNER) return w->owner;
  if (relation == GW_CHILD) {
    std::vector<HWND> children = LiveChildren(w);
    // Children are kept in order of creation, so this is the oldest one still alive.
    return children.empty() ? nullptr : children.front();
  }
  std::vector<HWND> list;
  // Siblings are the parent's children for a child window, and the whole top-level list for any
  // other.
  if (w->style & WS_CHILD) {
    WindowRecord* p = FindWindowRecord(w->parent);
    if (!p) return nullptr;
    list = LiveChildren(p);
  } else {
    for (HWND t : gTopLevels)
      if (FindWindowRecord(t)) list.push_back(t);
  }
  auto it = std::find(list.begin(), list.end(), hwnd);
  if (it == list.end()) return nullptr;
  switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return (it + 1 == list.end()) ? nullptr : *(it + 1);
    case GW_HWNDPREV: return (it == list.begin()) ? nullptr : *(it - 1);
  }
  return nullptr;
}

LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  switch (index) {
    case GWLP_WNDPROC: return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE: return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT: return reinterpret_cast<LONG_PTR>(GetParent(hwnd));
    case GWLP_ID: return w->id;
    case GWL_STYLE: return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE: return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA: return w->userData;
  }
  // These indexes have a meaning for dialogs only; on another window they read as 0.
  if (w->kind == KIND_DIALOG) {
    if (index == DWLP_MSGRESULT) return w->msgResult;
    if (index == DWLP_DLGPROC) return reinterpret_cast<LONG_PTR>(w->dlgProc);
    if (index == DWLP_USER) return w->dlgUser;
  }
  return 0;
}

LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  // The old value must be read before the switch overwrites it. An index that the getter does not
  // know gives 0.
  LONG_PTR old = GetWindowLongPtr(hwnd, index);
  switch (index) {
    case GWLP_WNDPROC: w->proc = reinterpret_cast<WNDPROC>(value); return old;
    case GWLP_HINSTANCE: w->instance = reinterpret_cast<HINSTANCE>(value); return old;
    case GWLP_ID: w->id = static_cast<int>(value); return old;
    case GWL_STYLE:
      w->style = static_cast<DWORD>(value);
      // The backend is told about a new style; the extended style is just stored.
      BkSync(hwnd, SYNC_STYLE);
      return old;
    case GWL_EXSTYLE: w->exStyle = static_cast<DWORD>(value); return old;
    case GWLP_USERDATA: w->userData = value; return old;
  }
  if (w->kind == KIND_DIALOG) {
    if (index == DWLP_MSGRESULT) w->msgResult = value;
    if (index == DWLP_DLGPROC) w->dlgProc = reinterpret_cast<DLGPROC>(value);
    if (index == DWLP_USER) w->dlgUser = value;
  }
  return old;
}

ULONG_PTR GetClassLongPtr(HWND hwnd, int index) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  const WindowClass& c = gClasses[w->classIndex];
  switch (index) {
    case GCLP_HBRBACKGROUND: return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR: return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON: return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCL_STYLE: return c.style;
  }
  return 0;
}

ULONG_PTR SetClassLongPtr(HWND hwnd, int index, LONG_PTR value) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  ULONG_PTR old = GetClassLongPtr(hwnd, index);
  // The class entry is shared, so a change made through one window holds for each window of that
  // class.
  WindowClass& c = gClasses[w->classIndex];
  switch (index) {
    case GCLP_HBRBACKGROUND: c.background = reinterpret_cast<HBRUSH>(value); break;
    case GCLP_HCURSOR: c.cursor = reinterpret_cast<HCURSOR>(value); break;
    case GCLP_HICON: c.icon = reinterpret_cast<HICON>(value); break;
    case GCL_STYLE: c.style = static_cast<UINT>(value); break;
  }
  return old;
}

int GetClassName(HWND hwnd, char* out, int size) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !out || size <= 0) return 0;
  const std::string& name = gClasses[w->classIndex].name;
  // A long name is cut to leave room for the terminator: "BUTTON" with size 4 gives "BUT" and
  // returns 3.
  int n = std::min<int>(static_cast<int>(name.size()), size - 1);
  std::memcpy(out, name.data(), static_cast<size_t>(n));
  out[n] = 0;
  return n;
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, msg, wParam, lParam) : 0;
}

// Stores the text and tells the backend without sending a message, so a WM_SETTEXT handler can use
// it without calling itself again.
void SetWindowTextInternal(WindowRecord* w, const std::string& text) {
  w->text = text;
  BkSync(w->self, SYNC_TEXT);
}

BOOL SetWindowText(HWND hwnd, const char* text) {
  if (!IsWindow(hwnd)) return FALSE;
  // Goes through the window procedure, which can treat the text in its own way or refuse it. Null
  // is passed on as an empty string.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, char* out, int size) {
  if (!IsWindow(hwnd) || out == nullptr || size <= 0) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(out)));
}

int GetWindowTextLength(HWND hwnd) {
  if (!IsWindow(hwnd)) return 0;
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

// Returns whether the window was visible before, not whether the call succeeded.
BOOL ShowWindow(HWND hwnd, int command) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  bool was = w->visible;
  bool show = command != SW_HIDE;
  if (show != was) {
    w->visible = show;
    SendMessage(hwnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    // The WM_SHOWWINDOW handler may have destroyed the window.
    w = FindWindowRecord(hwnd);
    if (!w) return was;
    BkSync(hwnd, SYNC_VISIBLE);
    if (show) InvalidateRect(hwnd, nullptr, TRUE);
  }
  // Also reached when the window was visible already, so showing it again brings activation back.
  // The two no-activate commands and child windows are left out.
  if (show && !(w->style & WS_CHILD) && command != SW_SHOWNA && command != SW_SHOWNOACTIVATE)
    SetActiveWindow(hwnd);
  // When a hidden child holds the focus, itself or further down, the focus moves to its parent so
  // that keys do not go to a window out of sight.
  if (!show && gFocus && InSubtree(hwnd, gFocus)) {
    HWND parent = GetParent(hwnd);
    if (w->style & WS_CHILD) SetFocus(parent);
  }
  return was ? TRUE : FALSE;
}

// True only if the window and its chain of parents are marked visible; a hidden owner does not
// count.
BOOL IsWindowVisible(HWND hwnd) {
  for (WindowRecord* w = FindWindowRecord(hwnd); w; w = (w->style & WS_CHILD) ? FindWindowRecord(w->parent) : nullptr)
    if (!w->visible) return FALSE;
  return hwnd != nullptr && IsWindow(hwnd);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  // The result tells whether the window was disabled before, so callers can restore that state.
  bool wasDisabled = !w->enabled;
  bool now = enable != FALSE;
  if (w->enabled != now) {
    w->enabled = now;
    // A child that is being disabled gives up the focus, also when a window inside it holds it.
    // The focus messages can destroy the window, hence the new lookup.
    if (!now && gFocus && InSubtree(hwnd, gFocus) && (w->style & WS_CHILD)) SetFocus(nullptr);
    w = FindWindowRecord(hwnd);
    if (!w) return wasDisabled;
    BkSync(hwnd, SYNC_ENABLED);
    SendMessage(hwnd, WM_ENABLE, now ? TRUE : FALSE, 0);
  }
  return wasDisabled ? TRUE : FALSE;
}

// Looks at the window's own flag; WindowAndAncestorsEnabled takes the parents into account as
// well.
BOOL IsWindowEnabled(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return (w && w->enabled) ? TRUE : FALSE;
}

// Callers store the new rectangle first, since the sizes and positions sent are read from it.
void SendSizeAndMove(WindowRecord* w, bool sizeChanged, bool moved) {
  HWND hwnd = w->self;
  if (sizeChanged) {
    // The surface is fitted before WM_SIZE, so a handler that draws at once finds it at the new
    // size.
    if (NeedsSurface(w)) EnsureSurface(w);
    int cw, ch;
    ClientSize(w, &cw, &ch);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(static_cast<WORD>(cw), static_cast<WORD>(ch)));
    w = FindWindowRecord(hwnd);
    if (!w) return;
  }
  if (moved)
    SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(static_cast<WORD>(w->rect.left), static_cast<WORD>(w->rect.top)));
}

static BOOL PlaceWindow(HWND hwnd, int x, int y, int width, int height, bool move, bool size, bool repaint) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  RECT r = w->rect;
  // A part that is not to change is taken from the record, so the comparison below sees it as
  // unchanged.
  if (!move) {
    x = r.left;
    y = r.top;
  }
  if (!size) {
    width = r.right - r.left;
    height = r.bottom - r.top;
  }
  width = std::max(0, width);
  height = std::max(0, height);
  // A top-level window is placed by its outer rectangle: the band of its menu bar and tool bar
  // lies above the client area.
  int band = (w->style & WS_CHILD) ? 0 : w->bandHeight;
  // Only values given by the caller include the band; stored ones already leave it out. With a
  // band of 30, y = 100 and height 400 are stored as top 130 and height 370.
  if (move) y += band;
  if (size) height = std::max(0, height - band);
  bool moved = x != r.left || y != r.top;
  bool sized = width != r.right - r.left || height != r.bottom - r.top;
  // An unchanged place sends nothing, which also ends the recursion when a WM_SIZE handler places
  // its window at the same spot again.
  if (!moved && !sized) return TRUE;
  w->rect = RECT{x, y, x + width, y + height};
  BkSync(hwnd, SYNC_GEOMETRY);
  SendSizeAndMove(w, sized, moved);
  // A move alone keeps the content; a new size needs a repaint, provided the handlers left the
  // window alive.
  if (repaint && sized && IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
  return TRUE;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  return PlaceWindow(hwnd, x, y, width, height, true, true, repaint != FALSE);
}

BOOL SetWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags) {
  if (!IsWindow(hwnd)) return FALSE;
  // The flags say what to leave alone, so each is inverted here. The window to insert after is
  // ignored, and the stacking order stays as it is.
  BOOL ok = PlaceWindow(hwnd, x, y, cx, cy, !(flags & SWP_NOMOVE), !(flags & SWP_NOSIZE), !(flags & SWP_NOREDRAW));
  if (flags & SWP_SHOWWINDOW) ShowWindow(hwnd, (flags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
  if (flags & SWP_HIDEWINDOW) ShowWindow(hwnd, SW_HIDE);
  return ok;
}

// Takes in a geometry reported from outside. It does not call BkSync, so the change is not sent
// back to where it came from.
void WindowGeometryFromToolkit(HWND hwnd, int x, int y, int width, int height) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || (w->style & WS_CHILD)) return;
  y += w->bandHeight;  // the toolkit's window holds the bars above the client area
  height = std::max(0, height - w->bandHeight);
  RECT r = w->rect;
  bool moved = x != r.left || y != r.top;
  bool sized = width != r.right - r.left || height != r.bottom - r.top;
  // A report that merely repeats the stored place, such as an echo of PlaceWindow, ends here
  // without messages.
  if (!moved && !sized) return;
  w->rect = RECT{x, y, x + width, y + height};
  SendSizeAndMove(w, sized, moved);
  if (sized && IsWindow(hwnd)) InvalidateRect(hwnd, nullptr, TRUE);
}

BOOL GetClientRect(HWND hwnd, RECT* out) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !out) return FALSE;
  int cw, ch;
  ClientSize(w, &cw, &ch);
  *out = RECT{0, 0, cw, ch};
  return TRUE;
}

// Screen position of a window's client origin.
static POINT ClientOrigin(const WindowRecord* w) {
  // A child's rectangle is relative to its parent's client area, so origins are added up to the
  // top-level window. A child at (10, 20) with inset 2 in a client area at (100, 130) has its
  // origin at (112, 152).
  POINT p{w->rect.left + ClientInset(w), w->rect.top + ClientInset(w)};
  if (w->style & WS_CHILD) {
    if (WindowRecord* parent = FindWindowRecord(w->parent)) {
      POINT o = ClientOrigin(parent);
      p.x += o.x;
      p.y += o.y;
    }
  }
  return p;
}

BOOL GetWindowRect(HWND hwnd, RECT* out) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !out) return FALSE;
  // The window's own inset is not added, because the outer edge is wanted; only the parent's
  // client origin is.
  POINT o{w->rect.left, w->rect.top};
  if (w->style & WS_CHILD) {
    if (WindowRecord* parent = FindWindowRecord(w->parent)) {
      POINT po = ClientOrigin(parent);
      o.x += po.x;
      o.y += po.y;
    }
  }
  // Puts back the band that PlaceWindow took off, so the rectangle read here matches the one that
  // was set.
  int band = (w->style & WS_CHILD) ? 0 : w->bandHeight;
  *out = RECT{o.x, o.y - band, o.x + (w->rect.right - w->rect.left), o.y + (w->rect.bottom - w->rect.top)};
  return TRUE;
}

static BOOL ShiftByClientOrigin(HWND hwnd, POINT* p, int sign) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !p) return FALSE;
  POINT o = ClientOrigin(w);
  p->x += sign * o.x;
  p->y += sign * o.y;
  return TRUE;
}

BOOL ClientToScreen(HWND hwnd, POINT* p) { return ShiftByClientOrigin(hwnd, p, 1); }
BOOL ScreenToClient(HWND hwnd, POINT* p) { return ShiftByClientOrigin(hwnd, p, -1); }

int MapWindowPoints(HWND from, HWND to, POINT* points, UINT count) {
  // A handle without a window record counts as the screen, with its origin at (0, 0).
  POINT a{0, 0}, b{0, 0};
  if (WindowRecord* f = FindWindowRecord(from)) a = ClientOrigin(f);
  if (WindowRecord* t = FindWindowRecord(to)) b = ClientOrigin(t);
  for (UINT i = 0; i < count; ++i) {
    points[i].x += a.x - b.x;
    points[i].y += a.y - b.y;
  }
  // The shift that was applied is returned with x in the low word and y in the high word.
  return MAKELONG(static_cast<WORD>(a.x - b.x), static_cast<WORD>(a.y - b.y));
}

// The point is in the parent's client coordinates, and only direct children are tried. Hidden ones
// are passed over, disabled ones are not.
HWND ChildWindowFromPoint(HWND parent, POINT p) {
  WindowRecord* w = FindWindowRecord(parent);
  if (!w) return nullptr;
  // Later siblings lie on top.
  std::vector<HWND> children = LiveChildren(w);
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    WindowRecord* c = FindWindowRecord(*it);
    if (c && c->visible && p.x >= c->rect.left && p.x < c->rect.right && p.y >= c->rect.top && p.y < c->rect.bottom)
      return *it;
  }
  int cw, ch;
  ClientSize(w, &cw, &ch);
  // Outside every visible child the parent itself is the answer, but only within its client area.
  return (p.x >= 0 && p.y >= 0 && p.x < cw && p.y < ch) ? parent : nullptr;
}

// ---- Focus ----
static void MoveFocus(HWND hwnd) {
  HWND old = gFocus;
  if (old == hwnd) return;
  // Set before WM_KILLFOCUS goes out, so the handler already sees the new focus, and a nested
  // focus change shows up in the test after it.
  gFocus = hwnd;
  if (old && IsWindow(old)) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
  if (gFocus != hwnd) return;  // a handler moved it on
  if (hwnd) {
    // Modal dialogs note which of their controls had the focus last; SetActiveWindow goes back to
    // it.
    for (HWND d : gModalDialogs)
      if (IsChild(d, hwnd))
        if (WindowRecord* dr = FindWindowRecord(d)) dr->lastFocus = hwnd;
    BkSetFocus(hwnd);
    SendMessage(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  } else {
    BkSetFocus(nullptr);
  }
}

// Returns the previous focus, or null when the window is gone or it or a parent is disabled; the
// focus then stays where it was.
HWND SetFocus(HWND hwnd) {
  HWND old = gFocus;
  if (hwnd && !IsWindow(hwnd)) return nullptr;
  if (hwnd && !WindowAndAncestorsEnabled(hwnd)) return nullptr;
  if (hwnd) {
    HWND top = TopLevelOf(hwnd);
    if (top != gActive) {
      // The top-level window becomes active along with the focus. This path sends no WM_ACTIVATE,
      // unlike SetActiveWindow.
      gActive = top;
      BkActivate(top);
    }
  }
  MoveFocus(hwnd);
  return old;
}

HWND GetFocus() { return IsWindow(gFocus) ? gFocus : nullptr; }
HWND GetActiveWindow() { return IsWindow(gActive) ? gActive : nullptr; }

HWND SetActiveWindow(HWND hwnd) {
  HWND old = gActive;
  WindowRecord* w = FindWindowRecord(hwnd);
  // Child windows cannot be active, so the call changes nothing for them.
  if (!w || (w->style & WS_CHILD)) return old;
  if (old != hwnd) {
    gActive = hwnd;
    BkActivate(hwnd);
    if (old && IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, reinterpret_cast<LPARAM>(hwnd));
    // The handler of the window losing activation may have destroyed the new one.
    if (IsWindow(hwnd)) SendMessage(hwnd, WM_ACTIVATE, WA_ACTIVE, reinterpret_cast<LPARAM>(old));
  }
  // A focus that is already inside this window is kept. Otherwise a dialog gets its last focused
  // control back, and other windows take the focus themselves.
  if (IsWindow(hwnd) && !(gFocus && TopLevelOf(gFocus) == hwnd)) {
    WindowRecord* r = FindWindowRecord(hwnd);
    HWND target = (r && r->kind == KIND_DIALOG && IsWindow(r->lastFocus)) ? r->lastFocus : hwnd;
    MoveFocus(target);
  }
  return old;
}

HWND SetCapture(HWND hwnd) {
  HWND old = gCapture;
  // A handle that names no window releases the capture.
  gCapture = IsWindow(hwnd) ? hwnd : nullptr;
  return old;
}
BOOL ReleaseCapture() {
  gCapture = nullptr;
  return TRUE;
}
HWND GetCapture() { return IsWindow(gCapture) ? gCapture : nullptr; }

// ---- Scroll state ----
static int BarIndex(int bar) { return bar == SB_VERT ? 1 : 0; }

int SetScrollPos(HWND hwnd, int bar, int pos, BOOL) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return 0;
  int i = BarIndex(bar);
  int old = w->scrollPos[i];
  // std::clamp needs its bounds in order, and the range may have been set backwards: with 10 to 0,
  // a position of 15 becomes 10.
  w->scrollPos[i] = std::clamp(pos, std::min(w->scrollMin[i], w->scrollMax[i]), std::max(w->scrollMin[i], w->scrollMax[i]));
  return old;
}
int GetScrollPos(HWND hwnd, int bar) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w ? w->scrollPos[BarIndex(bar)] : 0;
}
BOOL SetScrollRange(HWND hwnd, int bar, int minPos, int maxPos, BOOL) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  int i = BarIndex(bar);
  w->scrollMin[i] = minPos;
  w->scrollMax[i] = maxPos;
  // The old position is drawn into the new range: 80 becomes 50 when the range is set to 0 to 50.
  w->scrollPos[i] = std::clamp(w->scrollPos[i], std::min(minPos, maxPos), std::max(minPos, maxPos));
  return TRUE;
}
BOOL GetScrollRange(HWND hwnd, int bar, int* minPos, int* maxPos) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return FALSE;
  if (minPos) *minPos = w->scrollMin[BarIndex(bar)];
  if (maxPos) *maxPos = w->scrollMax[BarIndex(bar)];
  return TRUE;
}

// ---- System ----
COLORREF SystemColour(int index) {
  switch (index) {
    case COLOR_SCROLLBAR: return RGB(200, 200, 200);
    case COLOR_BACKGROUND: return RGB(0, 128, 128);
    case COLOR_ACTIVECAPTION: return RGB(0, 0, 128);
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWFRAME: return RGB(0, 0, 0);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_HIGHLIGHT: return RGB(48, 140, 198);
    case COLOR_HIGHLIGHTTEXT: return RGB(255, 255, 255);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_GRAYTEXT: return RGB(109, 109, 109);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
  }
  // Indexes that are not listed get a plain grey.
  return RGB(192, 192, 192);
}

COLORREF GetSysColor(int index) { return SystemColour(index); }

static void CurrentScreen(RECT* screen, RECT* work) {
  if (gWorkAreaOverride) {
    *screen = gScreenArea;
    *work = gWorkArea;
    return;
  }
  // The screen may be asked for before any window exists, so the backend is started first.
  BkStart();
  BkScreen(screen, work);
}

int GetSystemMetrics(int index) {
  RECT screen, work;
  CurrentScreen(&screen, &work);
  switch (index) {
    case SM_CXSCREEN: return screen.right - screen.left;
    case SM_CYSCREEN: return screen.bottom - screen.top;
    // The full-screen sizes come from the work area, not from the whole screen.
    case SM_CXFULLSCREEN: return work.right - work.left;
    case SM_CYFULLSCREEN: return work.bottom - work.top;
    case SM_CXVSCROLL: return 16;
    case SM_CYHSCROLL: return 16;
    // Caption and frames measure 0 here, in line with GetWindowRect, which adds neither to a
    // window's rectangle.
    case SM_CYCAPTION: return 0;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return 0;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
  }
  return 0;
}

BOOL SystemParametersInfo(UINT action, UINT, void* out, UINT) {
  // The work area is the only setting that can be asked for; other actions fail without touching
  // the output.
  if (action != SPI_GETWORKAREA || out == nullptr) return FALSE;
  RECT screen, work;
  CurrentScreen(&screen, &work);
  *static_cast<RECT*>(out) = work;
  return TRUE;
}

DWORD GetTickCount() { return BkTicks(); }
UINT GetDoubleClickTime() { return 400; }
