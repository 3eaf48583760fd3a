// A short example program of the window layer (not the product), written the way the shell is:
// one window procedure with a switch, globals for the handles, a panel of child controls laid
// out once, an accelerator table, a modal dialog from a template, a rubber-band tool with its
// own loop, owner-drawn swatches, and the one message loop. With --headless it drives itself.
#include <cstdio>
#include <cstring>

#include "platform/harness.h"
#include "platform/platform.h"

// ---- Resources: a dialog template in dialog units and an accelerator table ----
enum { CMD_LINE_TOOL = 40054, CMD_SIZE = 40100, CTL_SIZE_EDIT = 1393, CTL_OK = 1, CTL_CANCEL = 2 };
enum { CTL_RESET = 162, CTL_UNITS = 38, CTL_SWATCH = 180, CTL_NAME = 90 };

// Positions and sizes are in dialog units, which scale with the dialog's font. The label has the
// id -1 because no code looks it up; the other ids are what SizeDialogProc and the headless script
// use.
static const DialogItemTemplate kSizeItems[] = {
    {"STATIC", "New width in inches", SS_LEFT, 0, 7, 7, 100, 8, -1},
    {"EDIT", "", WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 7, 18, 60, 12, CTL_SIZE_EDIT},
    {"BUTTON", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, 7, 38, 50, 14, CTL_OK},
    {"BUTTON", "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 0, 63, 38, 50, 14, CTL_CANCEL},
};
// The closing 4 is the number of entries in kSizeItems and must change with the table.
static const DialogTemplate kSizeDialog{"IDD_EXAMPLE_SIZE", 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER | DS_SETFONT,
                                        0, 0, 0, 120, 60, "Design Size", "MS Sans Serif", 8, kSizeItems, 4};
// FVIRTKEY makes 'L' a key code and not a character, so Ctrl+L works whatever the state of Shift
// Lock. The length of this table is passed by hand when it is registered.
static const ACCEL kKeys[] = {{FVIRTKEY | FCONTROL, 'L', CMD_LINE_TOOL}, {FVIRTKEY, VK_F2, CMD_SIZE}};

// ---- Globals of the example ----
static HINSTANCE gInstance;
static HWND gMainWindow;
static HWND gResetButton, gUnitsCombo, gNameEdit, gSwatch;
// The controls use this font without owning it, so it has to live until the message loop has
// ended.
static HFONT gPanelFont;
static COLORREF gSwatchColour = RGB(235, 191, 101);
static float gWidthInches = 2.0f;
static int gLinesDrawn = 0;
static int gResets = 0;

// For a child window the menu argument carries the control id, hence the casts. The parent is
// gMainWindow, so the main window must exist before the first call.
static HWND CreateControl(const char* cls, const char* text, DWORD style, int x, int y, int w, int h, int id) {
  HWND c = CreateWindow(cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, gMainWindow,
                        reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), gInstance, nullptr);
  SendMessage(c, WM_SETFONT, reinterpret_cast<WPARAM>(gPanelFont), FALSE);
  return c;
}

static void BuildPanel() {
  gPanelFont = CreateFont(14, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "MS Serif");
  gResetButton = CreateControl("BUTTON", "Reset", BS_PUSHBUTTON | WS_TABSTOP, 10, 10, 70, 24, CTL_RESET);
  // For a drop-down list the height of 150 includes the opened list, not just the closed box.
  gUnitsCombo = CreateControl("COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 90, 10, 100, 150, CTL_UNITS);
  SendMessage(gUnitsCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Metric"));
  SendMessage(gUnitsCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("English"));
  // The strings keep the order in which they were added, so index 1 is "English".
  SendMessage(gUnitsCombo, CB_SETCURSEL, 1, 0);
  gNameEdit = CreateControl("EDIT", "", WS_BORDER | ES_CENTER | WS_TABSTOP, 200, 10, 120, 24, CTL_NAME);
  SendMessage(gNameEdit, EM_LIMITTEXT, 20, 0);
  gSwatch = CreateControl("BUTTON", "", BS_OWNERDRAW | WS_BORDER, 330, 10, 24, 24, CTL_SWATCH);
}

// Draws from the globals alone, so a change to the width or the line count shows after the next
// invalidation. Lines made with the line tool are not stored and vanish when the window is
// repainted.
static void PaintView(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC hdc = BeginPaint(hwnd, &ps);
  RECT area;
  GetClientRect(hwnd, &area);
  HPEN dotted = CreatePen(PS_DOT, 1, RGB(150, 150, 150));
  HGDIOBJ old = SelectObject(hdc, dotted);
  // The grid has a line every 32 pixels, starting at 32 and stopping short of the right edge: a
  // width of 800 gives 24 lines. It begins at y = 45, below the panel.
  for (int x = 32; x < area.right; x += 32) {
    MoveToEx(hdc, x, 45, nullptr);
    LineTo(hdc, x, area.bottom);
  }
  // A pen must not be deleted while it is selected, so the old one goes back first.
  SelectObject(hdc, old);
  DeleteObject(dotted);
  char text[64];
  std::snprintf(text, sizeof text, "Width %#1.2f in, %d lines", gWidthInches, gLinesDrawn);
  SetBkMode(hdc, TRANSPARENT);
  TextOut(hdc, 10, area.bottom - 20, text, static_cast<int>(std::strlen(text)));
  EndPaint(hwnd, &ps);
}

// A tool: its own loop on the main window until the right button, lines drawn as inverting
// rubber bands straight onto the window, nothing dispatched.
static void RunLineTool(HWND hwnd) {
  HDC hdc = GetDC(hwnd);
  // With this mode, drawing the same line a second time restores the pixels below it, so a band
  // can be erased without a repaint.
  SetROP2(hdc, R2_NOTXORPEN);
  HCURSOR previous = SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_CROSS)));
  POINT anchor{0, 0}, end{0, 0};
  bool dragging = false;
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    int x = GET_X_LPARAM(msg.lParam), y = GET_Y_LPARAM(msg.lParam);
    switch (msg.message) {
      case WM_LBUTTONDOWN:
        // Both ends start at the same point, so the first erase in the move case has no length and
        // leaves no mark.
        anchor = end = POINT{x, y};
        dragging = true;
        break;
      case WM_MOUSEMOVE:
        if (dragging) {
          MoveToEx(hdc, anchor.x, anchor.y, nullptr);
          LineTo(hdc, end.x, end.y);  // erase the previous band
          end = POINT{x, y};
          MoveToEx(hdc, anchor.x, anchor.y, nullptr);
          LineTo(hdc, end.x, end.y);
        }
        break;
      case WM_LBUTTONUP:
        // The last band stays on the window as the finished line. A button release without a press
        // in this tool does not count.
        if (dragging) ++gLinesDrawn;
        dragging = false;
        break;
      case WM_RBUTTONDOWN:
        // Both ways out of the loop have to release the device context. The right click is used up
        // here, so it does not reach MainWndProc, whose repaint would wipe the lines.
        ReleaseDC(hwnd, hdc);
        SetCursor(previous);
        return;
      default:
        DefWindowProc(hwnd, msg.message, msg.wParam, msg.lParam);
    }
  }
  ReleaseDC(hwnd, hdc);
  // The nested loop has taken the quit message out of the queue. Posting it again with the same
  // code lets the loop in RunExample end as well.
  PostQuitMessage(static_cast<int>(msg.wParam));  // the program was closed during the tool
}

static INT_PTR SizeDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG: {
      char text[16];
      std::snprintf(text, sizeof text, "%#3.2f", gWidthInches);
      SetDlgItemText(dlg, CTL_SIZE_EDIT, text);
      return TRUE;
    }
    case WM_COMMAND:
      if (LOWORD(wParam) == CTL_OK) {
        char text[16];
        GetDlgItemText(dlg, CTL_SIZE_EDIT, text, sizeof text);
        float value;
        // Text that is not a number, and a number of 0 or less, leave the old width in place, yet
        // the dialog still closes. The result travels through gWidthInches; the caller does not
        // read the code given to EndDialog.
        if (std::sscanf(text, "%f", &value) == 1 && value > 0) gWidthInches = value;
        EndDialog(dlg, 99);
      } else if (LOWORD(wParam) == CTL_CANCEL) {
        EndDialog(dlg, 10);
      }
      return TRUE;
  }
  return FALSE;
}

static LRESULT MainWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_CREATE: return 0;
    case WM_PAINT: PaintView(hwnd); return 0;
    case WM_DRAWITEM: {
      auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
      // The swatch button asks its parent to paint it. A full draw fills it with the current
      // colour, while gaining the focus, as a click does, opens the colour dialog.
      if (d->itemAction == ODA_DRAWENTIRE) {
        HBRUSH b = CreateSolidBrush(gSwatchColour);
        FillRect(d->hDC, &d->rcItem, b);
        DeleteObject(b);
      } else if (d->itemAction == ODA_FOCUS && d->itemState == ODS_FOCUS) {
        // The colour dialog needs room for sixteen custom colours during the call. The array is
        // local, so custom colours are not kept for the next time.
        COLORREF custom[16] = {};
        CHOOSECOLOR cc{sizeof(CHOOSECOLOR), d->hwndItem, nullptr, gSwatchColour, custom, CC_RGBINIT | CC_FULLOPEN, 0, nullptr, nullptr};
        if (ChooseColor(&cc)) gSwatchColour = cc.rgbResult;
        // Triggers the full draw above, which shows the new colour.
        InvalidateRect(d->hwndItem, nullptr, FALSE);
      }
      return TRUE;
    }
    case WM_COMMAND: {
      // An accelerator sends 1 in the high word, so F2 arrives as 0x10000 + 40100 and is reduced
      // to 40100. A click notification has 0 there and passes unchanged.
      int id = static_cast<int>(wParam > 0x10000 ? wParam - 0x10000 : wParam);
      // The reset button is recognised by its handle, before the switch on ids.
      if (reinterpret_cast<HWND>(lParam) == gResetButton) {
        ++gResets;
        if (MessageBox(hwnd, "Reset every setting?", "Alert", MB_YESNO) == IDYES) gWidthInches = 2.0f;
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
      }
      switch (id) {
        case CMD_LINE_TOOL: RunLineTool(hwnd); return 0;
        case CMD_SIZE:
          DialogBox(gInstance, "IDD_EXAMPLE_SIZE", hwnd, SizeDialogProc);
          InvalidateRect(hwnd, nullptr, TRUE);
          return 0;
      }
      return 0;
    }
    // Erases the background too, so this is how a user clears the lines left by the line tool.
    case WM_RBUTTONDOWN: InvalidateRect(hwnd, nullptr, TRUE); return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
  }
  return DefWindowProc(hwnd, msg, wParam, lParam);
}

static int RunExample() {
  gInstance = GetModuleHandle(nullptr);
  // Both resources are registered before use, since the dialog is later found by its name and the
  // accelerators by the number 130.
  RegisterDialogTemplate(&kSizeDialog);
  RegisterAcceleratorResource(130, kKeys, 2);
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = gInstance;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszClassName = "ExampleMain";
  if (!RegisterClass(&wc)) return 1;
  RECT work;
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  gMainWindow = CreateWindow("ExampleMain", "Layer example", WS_OVERLAPPEDWINDOW, work.left, work.top,
                             work.right - work.left, work.bottom - work.top, nullptr, nullptr, gInstance, nullptr);
  if (!gMainWindow) return 1;
  // gMainWindow is set when CreateWindow returns, so the panel cannot be built while WM_CREATE is
  // being handled.
  BuildPanel();
  ShowWindow(gMainWindow, SW_SHOWNORMAL);
  UpdateWindow(gMainWindow);
  HACCEL keys = LoadAccelerators(gInstance, MAKEINTRESOURCE(130));
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    // The order matters: shortcuts come first, then Tab and the other dialog keys of the panel,
    // and what neither takes goes on to the window procedures.
    if (TranslateAccelerator(gMainWindow, keys, &msg)) continue;
    if (IsDialogMessage(gMainWindow, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  DeleteObject(gPanelFont);
  return static_cast<int>(msg.wParam);
}

// ---- Headless run: the program acts as a user would, then closes itself ----
static int gStep = 0;
// Runs one step per idle call. Steps 3 and 4 have to run while the line tool's own loop is active,
// since they feed it the drag and the right click that ends it.
static void DriveExample(void*) {
  switch (gStep++) {
    case 0:
      // The answer is queued before the click, because the click opens a modal box that waits for
      // it. The dialog and colour steps follow the same order.
      ScriptMessageBox(IDYES);
      InjectClickCentre(gResetButton);
      break;
    case 1:
      ScriptDialog("IDD_EXAMPLE_SIZE", {StepSetText(CTL_SIZE_EDIT, "3.5"), StepClick(CTL_OK)});
      // The click on Reset left the focus on the button; the key should go to the main window.
      SetFocus(gMainWindow);
      InjectKey(VK_F2);
      break;
    case 2: InjectKey('L', MK_CONTROL); break;  // the line tool starts
    case 3:
      InjectMouse(gMainWindow, WM_LBUTTONDOWN, 100, 100, MK_LBUTTON);
      InjectMouse(gMainWindow, WM_MOUSEMOVE, 300, 200, MK_LBUTTON);
      InjectMouse(gMainWindow, WM_LBUTTONUP, 300, 200, 0);
      break;
    case 4: InjectRightClick(gMainWindow, 10, 300); break;  // the tool ends
    case 5:
      ScriptColour(RGB(0, 0, 200));
      InjectClickCentre(gSwatch);
      break;
    // Closing destroys the window, WM_DESTROY posts quit code 0, and that becomes the return value
    // of RunExample.
    default: PostMessage(gMainWindow, WM_CLOSE, 0, 0);
  }
}

int main(int argc, char** argv) {
  bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  if (!headless) return RunExample();
  StartHeadless();
  RECT work{0, 0, 800, 600};
  SetWorkArea(work);
  // The work area and the hook must be in place before RunExample, which reads the one at the
  // start and then stays in its loop until the hook closes the window.
  SetIdleHook(DriveExample, nullptr);
  int code = RunExample();
  // Checks the trace of every scripted step: one reset, the typed width, one line and the chosen
  // colour. The comparison with 3.5f is exact because a float holds 3.5 without rounding.
  bool ok = code == 0 && HarnessFailures().empty() && gResets == 1 && gWidthInches == 3.5f && gLinesDrawn == 1 &&
            gSwatchColour == RGB(0, 0, 200);
  for (const std::string& f : HarnessFailures()) std::fprintf(stderr, "harness: %s\n", f.c_str());
  std::printf("example %s: resets %d, width %.2f, lines %d, swatch %06x\n", ok ? "passed" : "FAILED", gResets,
              gWidthInches, gLinesDrawn, static_cast<unsigned>(gSwatchColour));
  return ok ? 0 : 1;
}
