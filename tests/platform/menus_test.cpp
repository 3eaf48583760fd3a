// Menus and tool bars of top-level windows: items by command through popups and by position,
// state bits and the answers for missing items, renames, the bar above a client area that
// keeps its size and place, WM_INITMENU and WM_COMMAND through the toolkit, greyed items and
// buttons that send nothing, tips asked from the window, and menus gone with their window.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

std::vector<std::pair<UINT, WPARAM>> gMessages;  // WM_INITMENU and WM_COMMAND as they arrive

LRESULT MenuProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_INITMENU:
    case WM_COMMAND: gMessages.push_back({msg, wParam}); return 0;
    case WM_LBUTTONDOWN: gMessages.push_back({msg, static_cast<WPARAM>(lParam)}); return 0;
    case WM_NOTIFY: {
      auto* info = reinterpret_cast<NMTTDISPINFO*>(lParam);
      if (info->hdr.code == TTN_NEEDTEXT && info->hdr.idFrom == 77) std::snprintf(info->szText, sizeof info->szText, "%s", "Tip 77");
      return 0;
    }
    default: return DefWindowProc(hwnd, msg, wParam, lParam);
  }
}

class MenusTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    gMessages.clear();
    window_ = CreateTestWindow("QvMenuTest", MenuProc, 400, 300);
    bar_ = CreateMenu();
    file_ = CreatePopupMenu();
    zoom_ = CreatePopupMenu();
    AppendMenu(file_, MF_STRING, 101, "Open\tCtrl+O");
    AppendMenu(file_, MF_SEPARATOR, 0, nullptr);
    AppendMenu(file_, MF_STRING | MF_GRAYED, 102, "Print");
    AppendMenu(zoom_, MF_STRING, 201, "200 %");
    AppendMenu(file_, MF_POPUP, reinterpret_cast<UINT_PTR>(zoom_), "Zoom");
    AppendMenu(bar_, MF_POPUP, reinterpret_cast<UINT_PTR>(file_), "File");
  }
  HWND window_ = nullptr;
  HMENU bar_ = nullptr, file_ = nullptr, zoom_ = nullptr;
};

TEST_F(MenusTest, ItemsAreFoundByCommandThroughPopupsAndByPosition) {
  EXPECT_EQ(GetMenuItemCount(file_), 4);
  EXPECT_EQ(GetMenuItemID(file_, 0), 101u);
  EXPECT_EQ(GetMenuItemID(file_, 1), MENU_ITEM_MISSING);  // a separator
  EXPECT_EQ(GetSubMenu(file_, 3), zoom_);
  EXPECT_EQ(GetSubMenu(bar_, 0), file_);
  // By command from the bar down into the nested popup.
  EXPECT_EQ(EnableMenuItem(bar_, 201, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
  EXPECT_EQ(GetMenuState(zoom_, 0, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
  EXPECT_EQ(EnableMenuItem(bar_, 201, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
  EXPECT_EQ(CheckMenuItem(bar_, 101, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(bar_, 101, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
  EXPECT_EQ(GetMenuState(bar_, 999, MF_BYCOMMAND), MENU_ITEM_MISSING);
  EXPECT_EQ(EnableMenuItem(bar_, 999, MF_BYCOMMAND | MF_GRAYED), MENU_ITEM_MISSING);
  EXPECT_EQ(GetMenuState(file_, 9, MF_BYPOSITION), MENU_ITEM_MISSING);
  // A rename replaces the item: its state becomes that of the new flags.
  ASSERT_TRUE(ModifyMenu(bar_, 102, MF_BYCOMMAND | MF_STRING, 102, "Print all\tCtrl+P"));
  char text[32];
  EXPECT_EQ(GetMenuString(bar_, 102, text, sizeof text, MF_BYCOMMAND), 16);
  EXPECT_STREQ(text, "Print all\tCtrl+P");
  EXPECT_EQ(GetMenuState(bar_, 102, MF_BYCOMMAND) & MF_GRAYED, 0u);
  EXPECT_EQ(GetMenuString(bar_, 102, text, 6, MF_BYCOMMAND), 5);  // cut to the buffer
  EXPECT_STREQ(text, "Print");
  ASSERT_TRUE(DeleteMenu(bar_, 101, MF_BYCOMMAND));
  EXPECT_EQ(GetMenuState(bar_, 101, MF_BYCOMMAND), MENU_ITEM_MISSING);
  EXPECT_FALSE(AppendMenu(file_, MF_POPUP, 12345, "Not a menu"));
}

TEST_F(MenusTest, TheBarLiesAboveAClientAreaThatKeepsItsSizeAndPlace) {
  RECT clientBefore, outerBefore;
  GetClientRect(window_, &clientBefore);
  GetWindowRect(window_, &outerBefore);
  POINT origin{0, 0};
  ClientToScreen(window_, &origin);
  ASSERT_TRUE(SetMenu(window_, bar_));
  EXPECT_EQ(GetMenu(window_), bar_);
  int band = GetWindowBandHeight(window_);
  EXPECT_GT(band, 10);
  RECT client, outer;
  GetClientRect(window_, &client);
  GetWindowRect(window_, &outer);
  POINT after{0, 0};
  ClientToScreen(window_, &after);
  EXPECT_EQ(client.right, clientBefore.right);
  EXPECT_EQ(client.bottom, clientBefore.bottom);
  EXPECT_EQ(after.y, origin.y);
  EXPECT_EQ(outer.top, outerBefore.top - band);
  // Moving by the outer rectangle keeps the client area as it is.
  MoveWindow(window_, outer.left + 5, outer.top, outer.right - outer.left, outer.bottom - outer.top, TRUE);
  GetClientRect(window_, &client);
  EXPECT_EQ(client.bottom, clientBefore.bottom);
  // A click in the client area arrives in client coordinates below the bar.
  gMessages.clear();
  InjectClick(window_, 12, 7);
  PumpUntilIdle();
  ASSERT_FALSE(gMessages.empty());
  EXPECT_EQ(gMessages[0], (std::pair<UINT, WPARAM>{WM_LBUTTONDOWN, static_cast<WPARAM>(MAKELPARAM(12, 7))}));
  Capture shown = CaptureWindow(window_);
  EXPECT_EQ(shown.height, client.bottom + band);
  SetMenu(window_, nullptr);
  EXPECT_EQ(GetWindowBandHeight(window_), 0);
  EXPECT_TRUE(IsMenu(bar_));  // taken off, not destroyed
}

TEST_F(MenusTest, OpeningAndChoosingSendInitMenuAndTheCommand) {
  SetMenu(window_, bar_);
  ASSERT_TRUE(OpenMenu(window_, "File"));
  ASSERT_FALSE(gMessages.empty());
  EXPECT_EQ(gMessages[0], (std::pair<UINT, WPARAM>{WM_INITMENU, reinterpret_cast<WPARAM>(bar_)}));
  CloseMenus();
  gMessages.clear();
  ASSERT_TRUE(ChooseMenuItemByLabel(window_, "Open"));  // the key text is not part of the label
  ASSERT_TRUE(ChooseMenuItem(window_, 201));            // inside the nested popup
  EXPECT_FALSE(ChooseMenuItem(window_, 102));           // greyed: nothing is sent
  PumpUntilIdle();
  std::vector<WPARAM> commands;
  for (auto& m : gMessages)
    if (m.first == WM_COMMAND) commands.push_back(m.second);
  EXPECT_EQ(commands, (std::vector<WPARAM>{101, 201}));
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(MenusTest, ToolButtonsSendTheirCommandsAndAskTheWindowForTips) {
  HBITMAP picture = CreateBitmap(16, 16, 1, 32, nullptr);
  TBBUTTON buttons[] = {{picture, 500, 77, TBSTATE_ENABLED, BTNS_BUTTON},
                        {nullptr, 0, 0, 0, BTNS_SEP},
                        {picture, 501, 78, 0, BTNS_BUTTON}};
  ASSERT_TRUE(SetToolBar(window_, buttons, 3));
  EXPECT_GT(GetWindowBandHeight(window_), 10);
  EXPECT_EQ(GetToolBarButtonCount(window_), 3);
  EXPECT_EQ(ToolTipText(window_, 500), "Tip 77");
  EXPECT_EQ(ToolTipText(window_, 501), "");  // the window gives no tip for 78
  EXPECT_FALSE(ClickToolButton(window_, 501));  // greyed
  ASSERT_TRUE(ClickToolButton(window_, 500));
  PumpUntilIdle();
  ASSERT_EQ(gMessages.size(), 1u);
  EXPECT_EQ(gMessages[0], (std::pair<UINT, WPARAM>{WM_COMMAND, 500}));
  EXPECT_TRUE(EnableToolButton(window_, 501, TRUE));
  EXPECT_EQ(GetToolButtonState(window_, 501), TBSTATE_ENABLED);
  EXPECT_EQ(GetToolButtonState(window_, 999), -1);
  SetToolBar(window_, nullptr, 0);
  EXPECT_EQ(GetWindowBandHeight(window_), 0);
  DeleteObject(picture);
}

TEST_F(MenusTest, AMenuGoesWithItsWindowAndADestroyedMenuLeavesTheBar) {
  SetMenu(window_, bar_);
  EXPECT_TRUE(DestroyMenu(zoom_));  // a popup of the shown bar
  EXPECT_FALSE(IsMenu(zoom_));
  EXPECT_EQ(GetMenuItemCount(file_), 3);
  DestroyWindow(window_);
  EXPECT_FALSE(IsMenu(bar_));
  EXPECT_FALSE(IsMenu(file_));
  EXPECT_FALSE(DestroyMenu(bar_));
}

}  // namespace
