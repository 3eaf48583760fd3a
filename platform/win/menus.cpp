// Menus and tool bars of top-level windows: the menu records and their handles, the items by
// command or position, the bar set on a window, the tool-bar buttons and the tip requests.
#include <cstring>

#include "platform/win/core.h"

namespace {

// The table has a fixed place and size, so a MenuRecord pointer stays valid while menus come and
// go. Slot numbers plus one must fit in the low 16 bits of a handle.
constexpr int MAX_MENUS = 1024;
MenuRecord gMenus[MAX_MENUS];

// Takes the first free slot and gives it a new generation, so that handles to the slot's former
// menu no longer match. Slot 2 with generation 3 gets the handle 0x00030003. Returns null when the
// table is full.
HMENU MakeMenu(bool popup) {
  for (int i = 0; i < MAX_MENUS; ++i) {
    MenuRecord& m = gMenus[i];
    if (m.used) continue;
    uint32_t generation = (m.generation + 1) & 0x7FFF;
    // Generations run from 1 to 0x7FFF and wrap past 0, since generation 0 would leave the handle
    // within the 16-bit range.
    if (generation == 0) generation = 1;
    m = MenuRecord{};
    m.used = true;
    m.generation = generation;
    m.popup = popup;
    // Above every 16-bit control id, so that a menu handle never reads as one.
    m.self = reinterpret_cast<HMENU>(static_cast<uintptr_t>(generation) << 16 | static_cast<uintptr_t>(i + 1));
    return m.self;
  }
  return nullptr;
}

// Where an item lives: its menu and index.
struct ItemPlace {
  // Null means not found. The index holds until the menu's items are inserted or erased, so it
  // should be used at once.
  MenuRecord* menu = nullptr;
  int index = -1;
};

// Depth-first search for a command, with the first match taken. Popups and separators do not match
// themselves; a popup's id is the handle of the menu to search next. The depth limit ends the walk
// when menus contain each other.
ItemPlace FindByCommand(MenuRecord* m, UINT id, int depth) {
  if (!m || depth > 16) return {};
  for (int i = 0; i < static_cast<int>(m->items.size()); ++i) {
    MenuItem& item = m->items[i];
    if (item.flags & MF_POPUP) {
      ItemPlace inner = FindByCommand(FindMenuRecord(reinterpret_cast<HMENU>(item.id)), id, depth + 1);
      if (inner.menu) return inner;
    } else if (!(item.flags & MF_SEPARATOR) && item.id == id) {
      return {m, i};
    }
  }
  return {};
}

// A position counts in the given menu alone, while a command is also looked for in its submenus.
// The menu in the result may therefore differ from the one passed in, and callers must go on with
// that one.
ItemPlace FindItem(HMENU menu, UINT item, UINT flags) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m) return {};
  if (flags & MF_BYPOSITION) {
    if (item >= m->items.size()) return {};
    return {m, static_cast<int>(item)};
  }
  return FindByCommand(m, item, 0);
}

// For a change of one item's text or state. A menu that hangs on no window has nothing to refresh,
// and the bar is read when SetMenu attaches it.
void ItemChanged(const ItemPlace& p) {
  if (HWND hwnd = WindowOfMenu(p.menu->self)) BkMenuItemChanged(hwnd, p.menu->self, p.index);
}

void StructureChanged(HMENU menu) {
  if (HWND hwnd = WindowOfMenu(menu)) BkMenuBarChanged(hwnd);
}

MenuItem MakeItem(UINT flags, UINT_PTR id, const char* text) {
  MenuItem item;
  // Keeps the flags that describe the item and drops the rest, such as MF_BYPOSITION, which
  // ModifyMenu receives in the same argument for its lookup.
  item.flags = flags & (MF_POPUP | MF_SEPARATOR | MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_MENUBREAK);
  item.id = id;
  if (!(flags & MF_SEPARATOR) && text) item.text = text;
  return item;
}

// True for the menu itself and for a popup at any level down to the depth limit.
bool ContainsMenu(MenuRecord* m, HMENU wanted, int depth) {
  if (!m || depth > 16) return false;
  if (m->self == wanted) return true;
  for (const MenuItem& item : m->items)
    if ((item.flags & MF_POPUP) && ContainsMenu(FindMenuRecord(reinterpret_cast<HMENU>(item.id)), wanted, depth + 1))
      return true;
  return false;
}

void FreeMenu(MenuRecord* m, int depth) {
  if (!m || depth > 16) return;
  // The items are copied and the record cleared before the submenus are freed, so a menu that
  // leads back to itself is no longer found and the recursion stops.
  std::vector<MenuItem> items = m->items;
  uint32_t generation = m->generation;
  *m = MenuRecord{};
  // The generation outlives the menu, so the next menu in this slot gets a different handle.
  m->generation = generation;
  for (const MenuItem& item : items)
    if (item.flags & MF_POPUP) FreeMenu(FindMenuRecord(reinterpret_cast<HMENU>(item.id)), depth + 1);
}

// Gives null for child windows too, so the menu and tool bar functions that use it refuse them.
WindowRecord* TopLevelRecord(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  return w && !(w->style & WS_CHILD) ? w : nullptr;
}

}  // namespace

// The low 16 bits less one give the slot, and the whole handle must then equal the one stored
// there. 0x00030003 leads to slot 2; once that slot is reused as 0x00040003, the old handle gives
// null. A null handle gives index -1 and is refused.
MenuRecord* FindMenuRecord(HMENU menu) {
  uintptr_t v = reinterpret_cast<uintptr_t>(menu);
  int index = static_cast<int>(v & 0xFFFF) - 1;
  if (index < 0 || index >= MAX_MENUS) return nullptr;
  MenuRecord* m = &gMenus[index];
  return m->used && m->self == menu ? m : nullptr;
}

// Finds the first top-level window whose bar is the menu or holds it in a submenu, so a change in
// a nested popup still reaches the right window.
HWND WindowOfMenu(HMENU menu) {
  for (HWND t : gTopLevels) {
    WindowRecord* w = FindWindowRecord(t);
    if (w && w->menu && ContainsMenu(FindMenuRecord(w->menu), menu, 0)) return t;
  }
  return nullptr;
}

void DestroyWindowMenu(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->menu) return;
  HMENU menu = w->menu;
  // The window lets go of the handle before the menus are freed, so it is not left with a dead
  // one.
  w->menu = nullptr;
  FreeMenu(FindMenuRecord(menu), 0);
}

void ResetMenuTables() {
  for (MenuRecord& m : gMenus) {
    uint32_t generation = m.generation;
    m = MenuRecord{};
    // Keeping the generations makes handles from before the reset fail instead of matching new
    // menus.
    m.generation = generation;
  }
}

HMENU CreateMenu() { return MakeMenu(false); }
HMENU CreatePopupMenu() { return MakeMenu(true); }
BOOL IsMenu(HMENU menu) { return FindMenuRecord(menu) ? TRUE : FALSE; }

BOOL DestroyMenu(HMENU menu) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m) return FALSE;
  // Windows that use the menu as their bar are detached first, through SetMenu, which also has
  // their bars refreshed.
  for (HWND t : gTopLevels)
    if (WindowRecord* w = FindWindowRecord(t); w && w->menu == menu) SetMenu(t, nullptr);
  HWND owner = WindowOfMenu(menu);  // a popup of a bar that is still shown
  // Must follow the search for the owner: once freed, the handle can no longer be found in a bar.
  FreeMenu(m, 0);
  // The item that held the popup goes with it.
  for (MenuRecord& other : gMenus) {
    if (!other.used) continue;
    std::vector<MenuItem>& items = other.items;
    for (size_t i = 0; i < items.size(); ++i)
      if ((items[i].flags & MF_POPUP) && reinterpret_cast<HMENU>(items[i].id) == menu) {
        items.erase(items.begin() + static_cast<long>(i));
        break;
      }
  }
  // Comes after the holding items are erased, so the bar is rebuilt without the popup.
  if (owner) BkMenuBarChanged(owner);
  return TRUE;
}

BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m) return FALSE;
  // For a popup, id is the handle of the submenu, which must be a live menu; otherwise nothing is
  // added.
  if ((flags & MF_POPUP) && !FindMenuRecord(reinterpret_cast<HMENU>(id))) return FALSE;
  m->items.push_back(MakeItem(flags, id, text));
  StructureChanged(menu);
  return TRUE;
}

// Replaces the item as a whole, state included: a checked item loses its mark unless MF_CHECKED is
// passed again.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text) {
  ItemPlace p = FindItem(menu, position, flags);
  if (!p.menu) return FALSE;
  if ((flags & MF_POPUP) && !FindMenuRecord(reinterpret_cast<HMENU>(id))) return FALSE;
  // Worked out before the item is overwritten, as the old flags count too. Turning a command into
  // a separator, or back, refreshes the whole bar; a new text on a plain command refreshes that
  // item.
  bool structural = ((p.menu->items[p.index].flags | flags) & (MF_POPUP | MF_SEPARATOR)) != 0;
  p.menu->items[p.index] = MakeItem(flags, id, text);
  if (structural)
    StructureChanged(p.menu->self);
  else
    ItemChanged(p);
  return TRUE;
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags) {
  ItemPlace p = FindItem(menu, position, flags);
  if (!p.menu) return FALSE;
  // Copied because the erase destroys the original, and its flags and id are still needed to free
  // a submenu.
  MenuItem item = p.menu->items[p.index];
  p.menu->items.erase(p.menu->items.begin() + p.index);
  HMENU self = p.menu->self;
  if (item.flags & MF_POPUP) FreeMenu(FindMenuRecord(reinterpret_cast<HMENU>(item.id)), 0);
  StructureChanged(self);
  return TRUE;
}

UINT EnableMenuItem(HMENU menu, UINT item, UINT flags) {
  ItemPlace p = FindItem(menu, item, flags);
  if (!p.menu) return MENU_ITEM_MISSING;
  MenuItem& it = p.menu->items[p.index];
  UINT previous = it.flags & (MF_GRAYED | MF_DISABLED);
  // Both bits are replaced by those passed in, so MF_ENABLED, which is zero, clears them. The
  // former bits are returned, and the window is told just when they really changed, which spares
  // refreshes when a program sets the same state over and over.
  it.flags = (it.flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  if ((it.flags & (MF_GRAYED | MF_DISABLED)) != previous) ItemChanged(p);
  return previous;
}

UINT CheckMenuItem(HMENU menu, UINT item, UINT flags) {
  ItemPlace p = FindItem(menu, item, flags);
  if (!p.menu) return MENU_ITEM_MISSING;
  MenuItem& it = p.menu->items[p.index];
  UINT previous = it.flags & MF_CHECKED;
  // Works like EnableMenuItem on the check mark: MF_UNCHECKED is zero and clears it.
  it.flags = (it.flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  if ((it.flags & MF_CHECKED) != previous) ItemChanged(p);
  return previous;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  ItemPlace p = FindItem(menu, item, flags);
  return p.menu ? p.menu->items[p.index].flags : MENU_ITEM_MISSING;
}

// Copies what fits and ends it with a zero: "Options" with a size of 5 gives "Opti" and returns 4.
// Without a buffer it returns the full length, so a caller can ask for the size first. A missing
// item gives 0 and an empty text.
int GetMenuString(HMENU menu, UINT item, char* out, int size, UINT flags) {
  ItemPlace p = FindItem(menu, item, flags);
  if (!p.menu) {
    if (out && size > 0) out[0] = '\0';
    return 0;
  }
  const std::string& text = p.menu->items[p.index].text;
  if (!out || size <= 0) return static_cast<int>(text.size());
  size_t n = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
  return static_cast<int>(n);
}

int GetMenuItemCount(HMENU menu) {
  MenuRecord* m = FindMenuRecord(menu);
  return m ? static_cast<int>(m->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return MENU_ITEM_MISSING;
  const MenuItem& item = m->items[position];
  // Neither kind has a command: a popup's id is a handle and must not be handed out as one.
  if (item.flags & (MF_POPUP | MF_SEPARATOR)) return MENU_ITEM_MISSING;
  return static_cast<UINT>(item.id);
}

HMENU GetSubMenu(HMENU menu, int position) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m || position < 0 || position >= static_cast<int>(m->items.size())) return nullptr;
  const MenuItem& item = m->items[position];
  return (item.flags & MF_POPUP) ? reinterpret_cast<HMENU>(item.id) : nullptr;
}

// Swaps the bar without freeing the old one, which stays alive for the caller to reuse or destroy;
// null takes the bar away. An invalid handle is refused before anything changes.
BOOL SetMenu(HWND hwnd, HMENU menu) {
  WindowRecord* w = TopLevelRecord(hwnd);
  if (!w) return FALSE;
  if (menu && !FindMenuRecord(menu)) return FALSE;
  if (MenuRecord* old = FindMenuRecord(w->menu)) old->window = nullptr;
  w->menu = menu;
  if (MenuRecord* m = FindMenuRecord(menu)) m->window = hwnd;
  BkMenuBarChanged(hwnd);
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  WindowRecord* w = TopLevelRecord(hwnd);
  // A handle whose menu has been destroyed is reported as no menu.
  return w && FindMenuRecord(w->menu) ? w->menu : nullptr;
}

BOOL DrawMenuBar(HWND hwnd) {
  if (!TopLevelRecord(hwnd)) return FALSE;
  BkMenuBarChanged(hwnd);
  return TRUE;
}

// Checks the choice against the present state, since the window or the item may have been disabled
// while the menu was open. The command is posted, so it runs from the message loop; a high word of
// 0 marks it as coming from a menu.
void MenuItemChosen(HWND hwnd, UINT id) {
  WindowRecord* w = TopLevelRecord(hwnd);
  if (!w || !WindowAndAncestorsEnabled(hwnd)) return;
  ItemPlace p = FindByCommand(FindMenuRecord(w->menu), id, 0);
  if (!p.menu || (p.menu->items[p.index].flags & (MF_GRAYED | MF_DISABLED))) return;
  PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
}

void MenuAboutToOpen(HWND hwnd) {
  WindowRecord* w = TopLevelRecord(hwnd);
  // Sent, not posted, so that the window has updated its items' states by the time this returns.
  if (w && w->menu) SendMessage(hwnd, WM_INITMENU, reinterpret_cast<WPARAM>(w->menu), 0);
}

// ---- Tool bars ----

BOOL SetToolBar(HWND hwnd, const TBBUTTON* buttons, int count) {
  WindowRecord* w = TopLevelRecord(hwnd);
  // A count of 0 with null buttons is valid and empties the tool bar. The buttons are copied, so
  // the caller's array need not live on.
  if (!w || count < 0 || (count > 0 && !buttons)) return FALSE;
  w->toolButtons.assign(buttons, buttons + count);
  BkToolBarChanged(hwnd);
  return TRUE;
}

// Sets the state of each button with this command, since one command may appear more than once.
// The result tells whether a button was found, not whether its state changed.
BOOL EnableToolButton(HWND hwnd, int idCommand, BOOL enable) {
  WindowRecord* w = TopLevelRecord(hwnd);
  if (!w) return FALSE;
  bool found = false;
  for (size_t i = 0; i < w->toolButtons.size(); ++i) {
    TBBUTTON& b = w->toolButtons[i];
    if (b.fsStyle == BTNS_SEP || b.idCommand != idCommand) continue;
    found = true;
    BYTE state = enable ? (b.fsState | TBSTATE_ENABLED) : (b.fsState & ~TBSTATE_ENABLED);
    if (state == b.fsState) continue;
    b.fsState = state;
    BkToolButtonChanged(hwnd, static_cast<int>(i));
  }
  return found ? TRUE : FALSE;
}

int GetToolButtonState(HWND hwnd, int idCommand) {
  WindowRecord* w = TopLevelRecord(hwnd);
  if (!w) return -1;
  for (const TBBUTTON& b : w->toolButtons)
    if (b.fsStyle != BTNS_SEP && b.idCommand == idCommand) return b.fsState;
  return -1;
}

int GetToolBarButtonCount(HWND hwnd) {
  WindowRecord* w = TopLevelRecord(hwnd);
  return w ? static_cast<int>(w->toolButtons.size()) : 0;
}

int GetWindowBandHeight(HWND hwnd) {
  WindowRecord* w = TopLevelRecord(hwnd);
  return w ? w->bandHeight : 0;
}

// Asks the window for the tip as a tooltip control would. The handler may write into szText, point
// lpszText at its own text, or set it to null for no tip.
std::string ToolTipOf(HWND hwnd, int index) {
  WindowRecord* w = TopLevelRecord(hwnd);
  if (!w || index < 0 || index >= static_cast<int>(w->toolButtons.size())) return "";
  NMTTDISPINFO info{};
  info.hdr.hwndFrom = hwnd;
  info.hdr.idFrom = static_cast<UINT_PTR>(w->toolButtons[index].idTool);
  info.hdr.code = TTN_NEEDTEXT;
  info.lpszText = info.szText;
  // Has to be sent, as info lives on this stack frame and its answer is read on the next line.
  SendMessage(hwnd, WM_NOTIFY, static_cast<WPARAM>(w->toolButtons[index].idTool), reinterpret_cast<LPARAM>(&info));
  if (!info.lpszText) return "";
  const char* text = info.lpszText == info.szText ? info.szText : info.lpszText;
  // The length is bounded in case the text has no ending zero: by the size of szText for the
  // built-in buffer, by 1024 for the handler's own text.
  return std::string(text, strnlen(text, info.lpszText == info.szText ? sizeof info.szText : 1024));
}
