// Child controls driven through real input: combo boxes (sorted positions, user picks), edit
// fields (limits, focus notifications, Enter), non-automatic buttons, accelerators with their
// flag, key and mouse codes, Tab order, cursors and beeps.
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

// Drives real child controls inside a top-level test window and checks what the parent hears and
// what the controls hold afterwards. RecordingProc stores the command, key and mouse messages that
// reach the parent in gSeen, and Commands() later unpacks the WM_COMMAND entries into pairs of id
// and notification code. Tests inject input, call RunLoop to deliver it, and only then inspect the
// results. Because gSeen is shared by the whole file, SetUp empties it before the window exists,
// and tests clear it again between phases.
struct Seen {
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
};
std::vector<Seen> gSeen;

LRESULT RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // The mouse range runs from 0x200 to 0x209: moves and the left, right and middle buttons. Wheel
  // messages start at 0x20A and are not recorded. Recording consumes nothing; the message still
  // goes on to DefWindowProc.
  if (msg == WM_COMMAND || msg == WM_KEYDOWN || msg == WM_CHAR || (msg >= WM_MOUSEMOVE && msg <= WM_MBUTTONDBLCLK))
    gSeen.push_back(Seen{msg, wParam, lParam});
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class ControlsTest : public WindowTest {
 protected:
  HWND main = nullptr;
  // Stays null unless a test loads a table, and RunLoop then skips accelerator translation.
  HACCEL accel = nullptr;
  void SetUp() override {
    WindowTest::SetUp();
    gSeen.clear();
    main = CreateTestWindow("Controls", RecordingProc, 500, 300);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a parent
    // window.
    ASSERT_NE(main, nullptr);
  }
  HWND Child(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
    return CreateChild(main, cls, text, style, x, y, w, h, id);
  }
  // The program's own loop: accelerators, then keyboard navigation, then dispatch.
  void RunLoop(bool navigation = true) {
    // The bound keeps a control that posts messages without end from hanging the test.
    for (int i = 0; i < 10000; ++i) {
      MSG m;
      if (!PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
        // An empty queue ends the loop only when PumpUntilIdle(1) also returns 0; otherwise the
        // queue is looked at again.
        if (PumpUntilIdle(1) == 0) return;
        continue;
      }
      // A key taken as an accelerator must go no further, or it would also arrive as an ordinary
      // WM_KEYDOWN.
      if (accel && TranslateAccelerator(main, accel, &m)) continue;
      // IsDialogMessage translates and dispatches what it accepts, so going on to DispatchMessage
      // would deliver the message twice.
      if (navigation && IsDialogMessage(main, &m)) continue;
      TranslateMessage(&m);
      DispatchMessage(&m);
    }
  }
  std::vector<std::pair<int, int>> Commands() const {
    // The low word is the id of the control or command, the high word the notification code, which
    // for accelerators is 1.
    std::vector<std::pair<int, int>> out;
    for (const Seen& s : gSeen)
      if (s.msg == WM_COMMAND) out.emplace_back(LOWORD(s.wParam), HIWORD(s.wParam));
    return out;
  }
};

TEST_F(ControlsTest, ComboBoxesInsertSortedAndNotifyUserPicksOnly) {
  HWND sorted = Child("COMBOBOX", "", CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL | WS_VSCROLL, 10, 10, 150, 200, 34);
  HWND plain = Child("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL, 10, 50, 150, 150, 38);
  // Each position is the one at the moment of insertion. "alpha" goes before "Block", which a
  // comparison by byte value would not do. With alpha, Block, Script in the list, "Zeta" lands at
  // 3; "block" then ties with "Block", goes behind it at 2, and pushes Script to 3 and Zeta to 4.
  struct Add {
    const char* text;
    int position;
  } adds[] = {{"Script", 0}, {"Block", 0}, {"alpha", 0}, {"Zeta", 3}, {"block", 2}, {"zz- External File -zz", 5}};
  for (const Add& a : adds)
    EXPECT_EQ(SendMessage(sorted, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(a.text)), a.position) << a.text;
  char text[64];
  EXPECT_EQ(SendMessage(sorted, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 5);
  EXPECT_STREQ(text, "Block");
  // A start index of -1 searches from the first item. CB_FINDSTRING accepts a prefix,
  // CB_FINDSTRINGEXACT needs the whole text, and both ignore case.
  EXPECT_EQ(SendMessage(sorted, CB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("sc")), 3);
  EXPECT_EQ(SendMessage(sorted, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("ZETA")), 4);
  EXPECT_EQ(SendMessage(plain, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Metric")), 0);
  EXPECT_EQ(SendMessage(plain, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("English")), 1);
  // Without CBS_SORT the order is that of the calls, so the list is now Points, Metric, English.
  EXPECT_EQ(SendMessage(plain, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("Points")), 0);
  EXPECT_EQ(SendMessage(plain, CB_SETCURSEL, 2, 0), 2);  // "English", without a notification
  // The return value is the number of items left, not an index.
  EXPECT_EQ(SendMessage(plain, CB_DELETESTRING, 0, 0), 2);
  EXPECT_EQ(SendMessage(plain, CB_GETCURSEL, 0, 0), 1);  // the selection moves with its item
  // An index past the end also clears the current selection, so CB_ERR here is more than a
  // refusal.
  EXPECT_EQ(SendMessage(plain, CB_SETCURSEL, 7, 0), CB_ERR);
  EXPECT_EQ(SendMessage(plain, CB_GETCURSEL, 0, 0), CB_ERR);
  // Selects "English" at 1, which leaves the key below one step up to "Metric" at 0.
  SendMessage(plain, CB_SETCURSEL, 1, 0);
  RunLoop();
  EXPECT_TRUE(Commands().empty() || Commands().back().second != CBN_SELCHANGE);

  // The user steps the list with a key: CBN_SELCHANGE with the new selection.
  gSeen.clear();
  SetFocus(plain);
  InjectKey(VK_UP);
  RunLoop();
  auto commands = Commands();
  EXPECT_NE(std::find(commands.begin(), commands.end(), std::make_pair(38, static_cast<int>(CBN_SETFOCUS))), commands.end());
  EXPECT_NE(std::find(commands.begin(), commands.end(), std::make_pair(38, static_cast<int>(CBN_SELCHANGE))), commands.end());
  EXPECT_EQ(SendMessage(plain, CB_GETCURSEL, 0, 0), 0);
  GetWindowText(plain, text, sizeof text);
  EXPECT_STREQ(text, "Metric");
}

TEST_F(ControlsTest, EditsLimitTypingReportFocusAndTakeEnterWhenTheyWantIt) {
  HWND letter1 = Child("EDIT", "", WS_BORDER | WS_GROUP | WS_TABSTOP, 10, 10, 24, 18, 69);
  HWND value = Child("EDIT", "0.50", WS_BORDER | ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, 50, 10, 36, 24, 39);
  // The limit counts characters without the terminator.
  SendMessage(letter1, EM_LIMITTEXT, 2, 0);
  InjectClickCentre(letter1);
  RunLoop();
  InjectText("ABC");
  RunLoop();
  char text[16];
  GetWindowText(letter1, text, sizeof text);
  EXPECT_STREQ(text, "AB");
  auto commands = Commands();
  // Captures commands by reference, so it counts in the new list after commands is reassigned
  // further down.
  auto count = [&](int id, UINT code) {
    return std::count(commands.begin(), commands.end(), std::make_pair(id, static_cast<int>(code)));
  };
  EXPECT_EQ(count(69, EN_SETFOCUS), 1);
  EXPECT_EQ(count(69, EN_MAXTEXT), 1);
  // "A" and "B" each change the text; "C" is refused and gives EN_MAXTEXT instead of a third
  // EN_CHANGE.
  EXPECT_EQ(count(69, EN_CHANGE), 2);
  // WM_GETTEXT copies at most the room it is given.
  char small[2];
  // Two bytes hold one character and the terminator.
  EXPECT_EQ(GetWindowText(letter1, small, sizeof small), 1);
  EXPECT_STREQ(small, "A");

  // Tab moves on in creation order; the field left reports it.
  gSeen.clear();
  InjectKey(VK_TAB);
  RunLoop();
  commands = Commands();
  EXPECT_EQ(count(69, EN_KILLFOCUS), 1);
  EXPECT_EQ(count(39, EN_SETFOCUS), 1);
  EXPECT_EQ(GetFocus(), value);
  // A multi-line field that wants Return takes Enter as a new line.
  SendMessage(value, EM_SETSEL, 4, 4);
  // The caret stands at 4, behind "0.50". ES_WANTRETURN makes the edit claim the key from
  // IsDialogMessage, which would otherwise treat it as a press of the default button.
  InjectKey(VK_RETURN);
  InjectText("7");
  RunLoop();
  GetWindowText(value, text, sizeof text);
  EXPECT_STREQ(text, "0.50\r\n7");
}

TEST_F(ControlsTest, NonAutomaticButtonsOnlyReportClicks) {
  HWND radio = Child("BUTTON", "", BS_RADIOBUTTON, 10, 10, 16, 16, 75);
  HWND check = Child("BUTTON", "", BS_CHECKBOX, 40, 10, 16, 16, 93);
  HWND autoCheck = Child("BUTTON", "Satin", BS_AUTOCHECKBOX, 70, 10, 60, 16, 168);
  // WS_GROUP starts a new group here, so clicking the second automatic radio clears this one and
  // leaves the earlier buttons alone.
  HWND first = Child("BUTTON", "Tajima (dst)", BS_AUTORADIOBUTTON | WS_GROUP, 10, 40, 100, 16, 1405);
  HWND second = Child("BUTTON", "Melco (exp)", BS_AUTORADIOBUTTON, 10, 60, 100, 16, 1406);
  SendMessage(first, BM_SETCHECK, BST_CHECKED, 0);
  for (HWND h : {radio, check, autoCheck, second}) InjectClickCentre(h);
  RunLoop();
  EXPECT_EQ(SendMessage(radio, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(autoCheck, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(first, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(second, BM_GETCHECK, 0, 0), BST_CHECKED);
  auto commands = Commands();
  // 1405 is absent because it was never clicked: it lost its mark through its neighbour.
  for (int id : {75, 93, 168, 1406})
    EXPECT_EQ(std::count(commands.begin(), commands.end(), std::make_pair(id, static_cast<int>(BN_CLICKED))), 1) << id;
  // The program marks them itself; a disabled button takes no click.
  SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(SendMessage(radio, BM_GETCHECK, 0, 0), BST_CHECKED);
  EnableWindow(check, FALSE);
  gSeen.clear();
  InjectClickCentre(check);
  RunLoop();
  // Commands() passes over any mouse messages in gSeen, so this checks only that no click was
  // reported.
  EXPECT_TRUE(Commands().empty());
}

TEST_F(ControlsTest, AcceleratorsCarryTheirFlagKeysAndMouseBitsTheirCodes) {
  const ACCEL table[] = {{FVIRTKEY | FCONTROL, 'P', 40100}, {FVIRTKEY | FALT, 'O', 40100}, {FVIRTKEY, VK_F9, 40011}};
  RegisterAcceleratorResource(130, table, 3);
  accel = LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(130));
  ASSERT_NE(accel, nullptr);
  EXPECT_EQ(LoadAccelerators(GetModuleHandle(nullptr), MAKEINTRESOURCE(130)), accel);
  // With the focus on the parent, keys that match no accelerator reach RecordingProc.
  SetFocus(main);
  InjectKey('P', MK_CONTROL);
  InjectKey('O', HARNESS_ALT);
  InjectKey(VK_F9);
  InjectKey('P');  // no accelerator: an ordinary key
  for (UINT vk : {VK_BACK, VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_DELETE, VK_F5, VK_F6, VK_F7}) InjectKey(vk);
  RunLoop(false);  // keyboard navigation would take the arrows
  std::vector<WPARAM> commands, keys;
  for (const Seen& s : gSeen) {
    if (s.msg == WM_COMMAND) {
      commands.push_back(s.wParam);
      EXPECT_EQ(s.lParam, 0);
    }
    if (s.msg == WM_KEYDOWN) keys.push_back(s.wParam);
  }
  // The high word 1 marks an accelerator: 0x10000 | 40100 for Ctrl+P and again for Alt+O, which
  // share a command. Their key presses are missing from the list of keys below.
  EXPECT_EQ(commands, (std::vector<WPARAM>{0x10000 | 40100, 0x10000 | 40100, 0x10000 | 40011}));
  EXPECT_EQ(keys, (std::vector<WPARAM>{'P', 8, 37, 38, 39, 40, 46, 116, 117, 118}));

  gSeen.clear();
  InjectMouse(main, WM_MOUSEMOVE, 30, 40, MK_SHIFT);
  InjectMouse(main, WM_LBUTTONDOWN, 30, 40, MK_LBUTTON | MK_CONTROL);
  InjectMouse(main, WM_LBUTTONUP, 31, 41, 0);
  InjectRightClick(main, 2, 3);
  RunLoop();
  // One message each for the move, left down and left up, and two from the right click.
  ASSERT_EQ(gSeen.size(), 5u);
  EXPECT_EQ(gSeen[0].wParam, 4u);  // Shift held
  EXPECT_EQ(gSeen[1].msg, WM_LBUTTONDOWN);
  // MK_LBUTTON is 1 and MK_CONTROL is 8, so the wParam is 9.
  EXPECT_EQ(gSeen[1].wParam, 1u | 8u);  // left button, Ctrl held
  EXPECT_EQ(GET_X_LPARAM(gSeen[2].lParam), 31);
  EXPECT_EQ(GET_Y_LPARAM(gSeen[2].lParam), 41);
  EXPECT_EQ(gSeen[3].msg, WM_RBUTTONDOWN);
}

TEST_F(ControlsTest, CursorsKeepTheirCountAndBeepsAreRecorded) {
  const uint32_t pixels[4] = {0xFF000000u, 0, 0, 0xFF000000u};
  RegisterCursorResource(197, 2, 2, pixels, 0, 0);
  HCURSOR cross = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS));
  HCURSOR own = LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(197));
  ASSERT_NE(cross, nullptr);
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(LoadCursor(GetModuleHandle(nullptr), MAKEINTRESOURCE(198)), nullptr);
  HCURSOR before = SetCursor(cross);
  // SetCursor returns the cursor it replaces, which is also how the starting one was obtained for
  // restoring.
  EXPECT_EQ(SetCursor(own), cross);
  EXPECT_EQ(CurrentCursorId(), 197);
  SetCursor(before);
  // ShowCursor returns the counter after the change: 0 goes to -1 and back to 0.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_EQ(CursorShowCount(), 0);
  std::vector<int> ids(CursorRecords().begin(), CursorRecords().end());
  // One record for each SetCursor call, in order; the closing 0 comes from putting the starting
  // cursor back.
  EXPECT_EQ(ids, (std::vector<int>{IDC_CROSS, 197, 0}));
  Beep(0, 0);
  MessageBeep(0xFFFFFFFFu);
  ASSERT_EQ(BeepRecords().size(), 2u);
  EXPECT_FALSE(BeepRecords()[0].messageBeep);
  EXPECT_EQ(BeepRecords()[1].type, 0xFFFFFFFFu);
}

}  // namespace
