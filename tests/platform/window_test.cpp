// Windows with child controls: retained client surfaces, paint and erase, owner-drawn
// buttons, and captures of the client area with its controls as pixels and PNG files.
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/window/window_fixture.h"

namespace {

// Drives a panel window and its controls through paints, clicks and destruction, then checks both
// the messages that arrived and the pixels that resulted. PanelProc paints a fixed picture and
// logs what it receives in gEvents; PanelTest clears that log and creates a new window for each
// test. The tests change something, call PumpUntilIdle so that the pending messages reach
// PanelProc, and only then read the log or take a capture. The globals pass handles between a test
// and PanelProc, which has no other link to the test object.
std::vector<std::string> gEvents;
HWND gOwnerDrawn = nullptr;
HWND gColouredControl = nullptr;  // the control the window answers WM_CTLCOLORSTATIC for
// Belongs to the test that sets it. While it is null, PanelProc leaves the colour question to
// DefWindowProc.
HBRUSH gControlBrush = nullptr;

// Answers as the parent of the controls. A case that returns has settled the message; one that
// breaks falls through to DefWindowProc, so an erase is logged and still carried out with the
// class brush.
LRESULT PanelProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC hdc = BeginPaint(hwnd, &ps);
      // BeginPaint sends WM_ERASEBKGND itself and leaves fErase set only if nobody erased, so a
      // plain "paint" also proves that the background was filled.
      gEvents.push_back(ps.fErase ? "paint, erase left" : "paint");
      HBRUSH red = CreateSolidBrush(RGB(200, 30, 30));
      RECT r{10, 200, 110, 260};
      FillRect(hdc, &r, red);
      DeleteObject(red);
      SetBkMode(hdc, TRANSPARENT);
      HFONT font = CreateFont(14, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Serif");
      HGDIOBJ old = SelectObject(hdc, font);
      TextOut(hdc, 130, 220, "Layer 1", 7);
      // The font must be out of the context before it is deleted, as GDI does not free a selected
      // object.
      SelectObject(hdc, old);
      DeleteObject(font);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_ERASEBKGND: gEvents.push_back("erase"); break;
    case WM_CTLCOLORSTATIC:
      // The control fills its background with the brush returned here. Only the one chosen control
      // gets it; the others take the default answer.
      if (gControlBrush && reinterpret_cast<HWND>(lParam) == gColouredControl) return reinterpret_cast<LRESULT>(gControlBrush);
      break;
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      gEvents.push_back("draw " + std::to_string(d->itemAction) + " " + std::to_string(d->itemState));
      // Focus and selection changes are logged but fill nothing, so the blue seen after a click
      // comes from an earlier full draw.
      if (d->itemAction == ODA_DRAWENTIRE) {
        HBRUSH blue = CreateSolidBrush(RGB(20, 40, 220));
        FillRect(d->hDC, &d->rcItem, blue);
        DeleteObject(blue);
      }
      return TRUE;
    }
    case WM_COMMAND:
      // The low word is the control's id and the high word its notification code, so a click on
      // button 180 logs "command 180 0" (BN_CLICKED is 0).
      gEvents.push_back("command " + std::to_string(LOWORD(wParam)) + " " + std::to_string(HIWORD(wParam)));
      return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

class PanelTest : public WindowTest {
 protected:
  HWND main = nullptr;
  void SetUp() override {
    WindowTest::SetUp();
    // Cleared before the window exists, so that the log holds this test's messages alone.
    gEvents.clear();
    main = CreateTestWindow("Quorv+", PanelProc, 400, 300, WS_OVERLAPPEDWINDOW);
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests can use
    // main without checking it.
    ASSERT_NE(main, nullptr);
  }
  HWND Child(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
    return CreateChild(main, cls, text, style, x, y, w, h, id);
  }
};

// Draws through GetDC, outside WM_PAINT, and follows those pixels through three stages: idle
// pumping keeps them, an invalidation with erase removes them, and one without erase leaves them
// alone.
TEST_F(PanelTest, DrawingOutsideAPaintStaysUntilTheNextPaint) {
  ShowWindow(main, SW_SHOWNORMAL);
  PumpUntilIdle();
  EXPECT_EQ(gEvents, (std::vector<std::string>{"erase", "paint"}));
  HDC hdc = GetDC(main);
  // This mode gives NOT (pen XOR destination): the black default pen on white yields black, hence
  // the 0 expected at (100, 20).
  SetROP2(hdc, R2_NOTXORPEN);
  MoveToEx(hdc, 20, 20, nullptr);
  LineTo(hdc, 300, 20);  // a rubber band through the default pen
  ReleaseDC(main, hdc);
  PumpUntilIdle();  // no paint comes from drawing
  EXPECT_EQ(gEvents.size(), 2u);
  EXPECT_EQ(CaptureSurface(main).At(100, 20), 0u);
  EXPECT_EQ(CaptureClient(main).At(100, 20), 0u);

  // The next paint erases with the class brush; a new brush is used from then on.
  HBRUSH grey = CreateSolidBrush(RGB(140, 140, 140));
  SetClassLongPtr(main, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(grey));
  InvalidateRect(main, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(gEvents.back(), "paint");
  EXPECT_EQ(CaptureSurface(main).At(100, 20), RGB(140, 140, 140));
  // Without erase the old pixels stay.
  hdc = GetDC(main);
  SetPixel(hdc, 5, 5, RGB(1, 2, 3));
  ReleaseDC(main, hdc);
  InvalidateRect(main, nullptr, FALSE);
  PumpUntilIdle();
  // GetRValue reads the low byte, which in a capture is blue: RGB(1, 2, 3) is captured as 0x010203
  // and gives 3.
  EXPECT_EQ(GetRValue(CaptureSurface(main).At(5, 5)), 3);  // a capture is 0x00RRGGBB
  // The class must let go of the grey brush before it is deleted, or a later erase would use a
  // dead handle.
  SetClassLongPtr(main, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(GetStockObject(WHITE_BRUSH)));
  DeleteObject(grey);
}

// The screen gets only what changed: a repaint that puts back the same pixels paints nothing,
// and after any mix of drawings (some undone before the screen is brought up to date) the
// screen shows the surface exactly.
TEST_F(PanelTest, TheScreenShowsEveryChangeAndARepaintOfTheSamePicturePaintsNothing) {
  ShowWindow(main, SW_SHOWNORMAL);
  PumpUntilIdle();
  ASSERT_EQ(CaptureShown(main).pixels, CaptureSurface(main).pixels);
  // Counted after the first paint has settled. The repaint below does reach PanelProc, yet the
  // count must not move.
  const int paints = SurfacePaintCount();
  InvalidateRect(main, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(gEvents.back(), "paint");
  EXPECT_EQ(SurfacePaintCount(), paints);

  const COLORREF colours[] = {RGB(255, 255, 255), RGB(200, 30, 30), RGB(0, 0, 0), RGB(30, 90, 200)};
  unsigned seed = 11;
  // A fixed seed makes each run draw the same sequence, so a failing round can be repeated. The
  // result lies in 0 to range - 1, and range must be positive; the shift drops the low bits, which
  // repeat soonest in such a generator.
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  for (int round = 0; round < 200; ++round) {
    HDC hdc = GetDC(main);
    // Runs next(4) + 1 times, so each round draws one to four rectangles.
    for (int k = next(4); k >= 0; --k) {
      RECT r{next(400), next(300), 0, 0};
      // Sizes are 1 to 60 by 1 to 40, never empty. A rectangle may start at x = 399 and end at
      // 459, so clipping at the client edge is covered too.
      r.right = r.left + 1 + next(60), r.bottom = r.top + 1 + next(40);
      HBRUSH b = CreateSolidBrush(colours[next(4)]);
      FillRect(hdc, &r, b);
      DeleteObject(b);
      if (next(3) == 0) {  // drawn over and put back before the screen is brought up to date
        // Inverting the same line twice restores it whatever the pen colour is, leaving just the
        // filled rectangle as a net change.
        SetROP2(hdc, R2_NOT);
        MoveToEx(hdc, r.left, r.top, nullptr);
        LineTo(hdc, r.right, r.bottom);
        MoveToEx(hdc, r.left, r.top, nullptr);
        LineTo(hdc, r.right, r.bottom);
        SetROP2(hdc, R2_COPYPEN);
      }
    }
    ReleaseDC(main, hdc);
    // Repaints in rounds 49, 99, 149 and 199: with erase in 49 and 149, without it in 99 and 199.
    if (round % 50 == 49) InvalidateRect(main, nullptr, round % 100 == 49);
    PumpUntilIdle();
    ASSERT_EQ(CaptureShown(main).pixels, CaptureSurface(main).pixels) << "round " << round;
  }
}

TEST_F(PanelTest, OwnerDrawnButtonsDrawTakeTheFocusAndClick) {
  gOwnerDrawn = Child("BUTTON", "", BS_OWNERDRAW | WS_BORDER, 300, 20, 30, 30, 180);
  ShowWindow(main, SW_SHOW);
  PumpUntilIdle();
  // Action 1 is ODA_DRAWENTIRE and state 0 means neither focused nor pressed. It is searched for
  // because the parent's own erase and paint are in the log as well.
  EXPECT_NE(std::find(gEvents.begin(), gEvents.end(), "draw 1 0"), gEvents.end());
  gEvents.clear();
  InjectClick(gOwnerDrawn, 10, 10);
  PumpUntilIdle();
  // The click in order: focus gained (action 4, state 16), pressed (action 2, state 16 + 1),
  // released (action 2, state 16), then the command to the parent.
  EXPECT_EQ(gEvents, (std::vector<std::string>{"draw 4 16", "draw 2 17", "draw 2 16", "command 180 0"}));
  // The border belongs to the window: the client area lies inside it.
  RECT r;
  GetClientRect(gOwnerDrawn, &r);
  // The window is 30 wide and loses one pixel of border on each side.
  EXPECT_EQ(r.right, 28);
  Capture c = CaptureClient(main);
  EXPECT_EQ(c.At(300, 20), 0u);                   // the black border
  EXPECT_EQ(c.At(305, 25), 0x1428DCu);            // the owner's blue, as 0x00RRGGBB
}

TEST_F(PanelTest, StaticsCheckBoxesAndRadiosFillTheirBackgroundAsTheParentSays) {
  HWND label = Child("STATIC", "Boldness", SS_LEFT, 10, 10, 120, 20, 44);
  HWND check = Child("BUTTON", "", BS_CHECKBOX, 10, 40, 60, 20, 95);
  HWND radio = Child("BUTTON", "Satin", BS_RADIOBUTTON, 10, 70, 80, 20, 168);
  HWND black = Child("STATIC", "", SS_BLACKRECT, 10, 100, 40, 20, 12);
  ShowWindow(main, SW_SHOW);
  PumpUntilIdle();
  // A point of each control that its text or mark leaves free: its bottom-right corner.
  auto corner = [&](HWND h) {
    Capture c = CaptureClient(main);
    RECT r;
    GetWindowRect(h, &r);
    POINT o{r.right - 2, r.bottom - 2};
    ScreenToClient(main, &o);
    return c.At(o.x, o.y);
  };
  const uint32_t face = 0xF0F0F0u;
  for (HWND h : {label, check, radio}) EXPECT_EQ(corner(h), face) << GetDlgCtrlID(h) << ": the face, not the white window";
  EXPECT_EQ(corner(black), 0x000000u);

  gControlBrush = CreateSolidBrush(RGB(20, 160, 40));
  gColouredControl = label;
  InvalidateRect(label, nullptr, TRUE);
  // The check box is repainted as well, to show that the brush reaches only the control named in
  // gColouredControl.
  InvalidateRect(check, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_EQ(corner(label), 0x14A028u) << "the parent's answer";
  EXPECT_EQ(corner(check), face);
  gColouredControl = nullptr;
  DeleteObject(gControlBrush);
  // Reset along with the handle above, so that PanelProc cannot return a deleted brush for a later
  // message.
  gControlBrush = nullptr;
  DestroyWindow(main);
}

TEST_F(PanelTest, CaptureShowsTheChildControlsAndSavesAsPng) {
  HFONT serif = CreateFont(14, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Serif");
  HWND group = Child("BUTTON", "Adjustments", BS_GROUPBOX, 5, 5, 190, 185, 9);
  HWND save = Child("BUTTON", "Save", BS_PUSHBUTTON, 15, 30, 70, 24, 160);
  HWND check = Child("BUTTON", "", BS_CHECKBOX, 15, 65, 18, 18, 93);
  HWND edit = Child("EDIT", "0.50", WS_BORDER | ES_MULTILINE | ES_CENTER | ES_WANTRETURN, 15, 95, 60, 24, 39);
  HWND label = Child("STATIC", "Stitch Count", SS_CENTER | WS_BORDER, 15, 130, 120, 20, 177);
  HWND combo = Child("COMBOBOX", "", CBS_DROPDOWNLIST | CBS_SORT | WS_VSCROLL, 90, 30, 100, 200, 34);
  gOwnerDrawn = Child("BUTTON", "", BS_OWNERDRAW | WS_BORDER, 300, 20, 30, 30, 180);
  for (HWND h : {group, save, edit, label}) SendMessage(h, WM_SETFONT, reinterpret_cast<WPARAM>(serif), TRUE);
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Script"));
  SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Block"));
  // CBS_SORT puts "Block" ahead of "Script" although it was added second, so index 0 selects
  // "Block".
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
  ShowWindow(main, SW_SHOW);
  PumpUntilIdle();

  Capture c = CaptureClient(main);
  ASSERT_EQ(c.width, 400);
  ASSERT_EQ(c.height, 300);
  // Maps only the top-left corner from screen to client coordinates and adds the size, which the
  // move does not change.
  auto region = [&](HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    POINT o{r.left, r.top};
    ScreenToClient(main, &o);
    return RECT{o.x, o.y, o.x + (r.right - r.left), o.y + (r.bottom - r.top)};
  };
  // Counts the distinct colours in a rectangle. Right and bottom are cut to the capture but left
  // and top are not, so the rectangle must start inside it.
  auto colours = [&](RECT r) {
    std::vector<uint32_t> seen;
    for (int y = r.top; y < r.bottom && y < c.height; ++y)
      for (int x = r.left; x < r.right && x < c.width; ++x)
        if (std::find(seen.begin(), seen.end(), c.At(x, y)) == seen.end()) seen.push_back(c.At(x, y));
    return seen.size();
  };
  // Every control paints something of its own over the white surface.
  for (HWND h : {save, check, edit, label, combo}) EXPECT_GT(colours(region(h)), 2u) << GetDlgCtrlID(h);
  EXPECT_EQ(c.At(305, 25), 0x1428DCu);  // owner-drawn
  EXPECT_EQ(c.At(20, 230), 0xC81E1Eu);  // painted by the window
  // Black text on white accounts for two colours; a third has to come from shaded glyph edges.
  EXPECT_GT(colours(RECT{130, 220, 190, 236}), 2u);  // its text

  std::string folder = TestFolder();
  std::string path = folder + "/panel.png";
  ASSERT_TRUE(SavePng(c, path.c_str()));
  Capture back;
  ASSERT_TRUE(LoadPng(path.c_str(), &back));
  EXPECT_EQ(back.width, c.width);
  EXPECT_EQ(back.pixels, c.pixels);
  // Setting QV_CAPTURE_DIR keeps a copy for viewing. Its result is not checked, so it cannot fail
  // the test.
  if (const char* keep = std::getenv("QV_CAPTURE_DIR")) SavePng(c, (std::string(keep) + "/panel.png").c_str());
  DestroyWindow(main);
  // The controls were given this font by handle, so it has to outlive them.
  DeleteObject(serif);
}

}  // namespace

namespace {

TEST_F(PanelTest, BitmapButtonsShowTheirBitmapAndDrawingOverANativeControlStaysUntilItRepaints) {
  std::vector<uint32_t> arrow(12 * 12, 0x00FFFFFF);
  for (int y = 2; y < 10; ++y)
    for (int x = 2 + (y < 6 ? 6 - y : y - 5); x < 10; ++x) arrow[static_cast<size_t>(y) * 12 + x] = 0x002040A0;
  RegisterBitmapResource(250, 12, 12, arrow.data());
  HBITMAP bitmap = LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(250));
  ASSERT_NE(bitmap, nullptr);
  EXPECT_EQ(LoadBitmap(GetModuleHandle(nullptr), MAKEINTRESOURCE(251)), nullptr);
  HWND nudge = Child("BUTTON", "", BS_PUSHBUTTON | BS_BITMAP, 20, 20, 24, 24, 77);
  SendMessage(nudge, BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
  HWND swatch = Child("BUTTON", "1", BS_PUSHBUTTON, 60, 20, 32, 32, 1605);
  ShowWindow(main, SW_SHOW);
  PumpUntilIdle();
  Capture c = CaptureClient(main);
  int bitmapPixels = 0;
  // Searches the whole button, so the test does not depend on where inside it the 12 x 12 bitmap
  // is placed.
  for (int y = 20; y < 44; ++y)
    for (int x = 20; x < 44; ++x) bitmapPixels += c.At(x, y) == 0x2040A0u;
  EXPECT_GT(bitmapPixels, 20);

  // A chart swatch painted through a context on the button itself.
  HDC hdc = GetDC(swatch);
  RECT all;
  GetClientRect(swatch, &all);
  HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
  FillRect(hdc, &all, green);
  DeleteObject(green);
  ReleaseDC(swatch, hdc);
  PumpUntilIdle();
  // The point is the middle of the swatch: 60 + 16, 20 + 16.
  EXPECT_EQ(CaptureClient(main).At(76, 36), 0x00A000u);
  InvalidateRect(swatch, nullptr, TRUE);
  PumpUntilIdle();
  EXPECT_NE(CaptureClient(main).At(76, 36), 0x00A000u);
  // The button still refers to the bitmap, so it goes first.
  DestroyWindow(nudge);
  DeleteObject(bitmap);
}

}  // namespace

namespace {

// An owned top-level window (a dialog, a message box) is no child of its owner: while it lives
// and after it is gone the owner's child list and its group walk hold only the controls.
TEST_F(PanelTest, OwnedWindowsStayOutOfTheOwnersChildList) {
  // WS_GROUP on the first button alone puts both buttons in one group.
  HWND a = Child("BUTTON", "A", WS_CHILD | WS_VISIBLE | WS_GROUP | BS_PUSHBUTTON, 0, 0, 40, 20, 1);
  HWND b = Child("BUTTON", "B", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 50, 0, 40, 20, 2);
  // For a WS_POPUP window the parent argument names the owner.
  HWND owned = CreateWindow("BUTTON", "owned", WS_POPUP | WS_VISIBLE, 10, 10, 80, 40, main, nullptr, nullptr, nullptr);
  ASSERT_NE(owned, nullptr);
  EXPECT_EQ(GetWindow(owned, GW_OWNER), main);
  EXPECT_EQ(GetWindow(b, GW_HWNDNEXT), nullptr);
  DestroyWindow(owned);
  std::vector<HWND> children;
  for (HWND c = GetWindow(main, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) children.push_back(c);
  EXPECT_EQ(children, (std::vector<HWND>{a, b}));
  // TRUE asks for the previous item: going back from the first button wraps round to the last. The
  // next line wraps the other way.
  EXPECT_EQ(GetNextDlgGroupItem(main, a, TRUE), b);
  EXPECT_EQ(GetNextDlgGroupItem(main, b, FALSE), a);
}

}  // namespace
