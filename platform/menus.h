// Menus and tool bars of top-level windows: menu bars with popups, separators, key texts, check
// marks and greyed items; a row of picture buttons under the menu bar with their tool tips.
// Both sit above the client area, which keeps its size and place when they come or go.
#pragma once
#include "platform/win_types.h"
#include "platform/window.h"

// ---- Menus ----
inline constexpr UINT MF_INSERT = 0x0000;
inline constexpr UINT MF_CHANGE = 0x0080;
inline constexpr UINT MF_APPEND = 0x0100;
inline constexpr UINT MF_DELETE = 0x0200;
inline constexpr UINT MF_REMOVE = 0x1000;
inline constexpr UINT MF_BYCOMMAND = 0x0000;
inline constexpr UINT MF_BYPOSITION = 0x0400;
inline constexpr UINT MF_SEPARATOR = 0x0800;
inline constexpr UINT MF_ENABLED = 0x0000;
inline constexpr UINT MF_GRAYED = 0x0001;
inline constexpr UINT MF_DISABLED = 0x0002;
inline constexpr UINT MF_UNCHECKED = 0x0000;
inline constexpr UINT MF_CHECKED = 0x0008;
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_POPUP = 0x0010;
inline constexpr UINT MF_MENUBREAK = 0x0040;
// The answer of GetMenuState / EnableMenuItem / CheckMenuItem for an item that is not there.
inline constexpr UINT MENU_ITEM_MISSING = 0xFFFFFFFFu;

// A menu bar (CreateMenu) or a drop-down menu (CreatePopupMenu); both start empty.
HMENU CreateMenu();
HMENU CreatePopupMenu();
// Destroys the menu and every popup in it; a menu still set on a window is taken off first.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// Appends an item: MF_STRING with `id` and its text (a "\t" separates the key text shown at the
// right), MF_POPUP with `id` the popup's HMENU, or MF_SEPARATOR. MF_GRAYED, MF_DISABLED and
// MF_CHECKED set the item's first state.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR id, const char* text);
inline BOOL AppendMenuA(HMENU m, UINT f, UINT_PTR i, const char* t) { return AppendMenu(m, f, i, t); }
// Replaces the item found by command (searching the popups too) or by position with a new one
// of `flags`, `id` and `text`; the new item's state is that of `flags`.
BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR id, const char* text);
inline BOOL ModifyMenuA(HMENU m, UINT p, UINT f, UINT_PTR i, const char* t) { return ModifyMenu(m, p, f, i, t); }
BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
// MF_ENABLED, MF_GRAYED or MF_DISABLED for the item (by command or by position); returns its
// previous MF_GRAYED | MF_DISABLED bits, MENU_ITEM_MISSING when there is no such item.
UINT EnableMenuItem(HMENU menu, UINT item, UINT flags);
// MF_CHECKED or MF_UNCHECKED; returns the previous check bit or MENU_ITEM_MISSING.
UINT CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The item's flags (MF_GRAYED, MF_DISABLED, MF_CHECKED, MF_POPUP, MF_SEPARATOR), MENU_ITEM_MISSING
// when there is none.
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// The item's text (key text included) into `out`; returns its length, 0 when there is none.
int GetMenuString(HMENU menu, UINT item, char* out, int size, UINT flags);
int GetMenuItemCount(HMENU menu);
UINT GetMenuItemID(HMENU menu, int position);  // MENU_ITEM_MISSING for a popup or separator
HMENU GetSubMenu(HMENU menu, int position);
// The window's menu bar: set (null takes it off; the old one is not destroyed) and read.
// WM_INITMENU (wParam: the bar) is sent before one of its menus opens, WM_COMMAND (wParam:
// the item's id, lParam 0) when an enabled item is chosen.
BOOL SetMenu(HWND hwnd, HMENU menu);
HMENU GetMenu(HWND hwnd);
// Shows the bar again after its items changed.
BOOL DrawMenuBar(HWND hwnd);

// ---- Tool bars and tool tips ----
inline constexpr BYTE TBSTATE_CHECKED = 0x01;
inline constexpr BYTE TBSTATE_ENABLED = 0x04;
inline constexpr BYTE BTNS_BUTTON = 0x00;
inline constexpr BYTE BTNS_SEP = 0x01;
struct TBBUTTON {
  HBITMAP image;   // the button's picture (the caller keeps it)
  int idCommand;   // sent as WM_COMMAND (lParam 0) when the button is clicked
  int idTool;      // the id a tool-tip request names
  BYTE fsState;    // TBSTATE_xxx
  BYTE fsStyle;    // BTNS_BUTTON or BTNS_SEP
};
// A row of buttons under the window's menu bar, replacing any row the window had (count 0
// removes it). Resting the mouse on a button asks the window for its tip: WM_NOTIFY with a
// NMTTDISPINFO whose hdr.idFrom is the button's idTool and hdr.code TTN_NEEDTEXT.
BOOL SetToolBar(HWND hwnd, const TBBUTTON* buttons, int count);
// Enables or greys the buttons that send `idCommand`; returns whether one was found.
BOOL EnableToolButton(HWND hwnd, int idCommand, BOOL enable);
// The button's state (TBSTATE_xxx), or -1 when the window has no button with that command.
int GetToolButtonState(HWND hwnd, int idCommand);
int GetToolBarButtonCount(HWND hwnd);
// Height in pixels of what the window shows above its client area (menu bar and tool bar).
int GetWindowBandHeight(HWND hwnd);

inline constexpr UINT TTN_NEEDTEXT = static_cast<UINT>(-520);
struct NMTTDISPINFO {
  NMHDR hdr;
  char* lpszText;   // the text to show; points at szText unless the window sets another
  char szText[80];
  HINSTANCE hinst;
  UINT uFlags;
  LPARAM lParam;
};
