// The main window's procedure: creation, the two-message paint, the owner-drawn swatches and
// layer tabs, the cursor over the view, and the commands that end the program.
#include "shell/main_window.h"

#include <cstdio>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/whole_design.h"
#include "lettering/lettering_text.h"
#include "platform/platform.h"
#include "shell/alert_dialog.h"
#include "shell/design_view.h"
#include "shell/menu_state.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"

namespace {

constexpr int CMD_QUIT = 40014;
int16_t gCreated = 0;  // turns to -1 at the first WM_CREATE

// False when a big block is missing: the warning is shown and the blocks are released.
bool OnCreate(HWND hwnd, const CREATESTRUCT* cs) {
  if (gCreated != 0) return true;
  gCreated = -1;
  gInstance = cs->hInstance;
  UpdateMenuState(MENU_NO_SELECTION);
  if (gDesign == nullptr || gStitchList == nullptr || gStitchFileBuffer == nullptr || gLaceLibrary == nullptr) {
    DialogBoxParamA(gInstance, "IDD_MESG", hwnd, MemoryWarningDlgProc, 0);
    FreeCoreBlocks();  // every pointer is cleared with its block: nothing is freed twice
    return false;
  }
  UpdateMenuState(MENU_NO_SELECTION);
  ReadInitials();
  return true;
}

void SetField(HWND field, const char* format, double value) {
  if (field == nullptr) return;
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  SendMessage(field, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

void OnPaint(HWND hwnd) {
  if (gPaintState == 1 || gPaintEnabled == 0) {
    ValidateRect(hwnd, nullptr);
    return;
  }
  if (gPaintState == -1) {  // the paint after a real paint asks for the next real one
    gPaintState = 0;
    ValidateRect(hwnd, nullptr);
    InvalidateRect(hwnd, nullptr, TRUE);
    return;
  }
  PaintDesignWindow(hwnd);
  ComputeDesignSizeInchesForLayer();
  for (HWND field : {gLengthValue, gHeightValue, gStitchCountValue})
    if (field != nullptr) SendMessage(field, WM_SETFONT, reinterpret_cast<WPARAM>(gPanelFonts[1]), TRUE);
  double scale = gUnits == 0 ? 25.4 : 1.0;
  SetField(gLengthValue, "%#2.2f", gDesignWidthInches * scale);
  SetField(gHeightValue, "%#2.2f", gDesignHeightInches * scale);
  if (gStitchCountValue != nullptr) {
    char text[32];
    int32_t signedCount = static_cast<int32_t>(gStitchCount);
    std::snprintf(text, sizeof text, "%7ld ",
                  signedCount < 0 ? -static_cast<long>(signedCount) : static_cast<long>(gRecordCount));
    SendMessage(gStitchCountValue, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  }
  if (gDrawRadio != nullptr) SendMessage(gDrawRadio, BM_SETCHECK, BST_UNCHECKED, 0);
  gPaintState = -1;
}

// A swatch or a layer tab asks to be drawn.
void OnDrawItem(const DRAWITEMSTRUCT* item) {
  if (item->itemAction != ODA_DRAWENTIRE) return;
  RECT r = item->rcItem;
  HDC hdc = item->hDC;
  auto fill = [&](COLORREF colour) {
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(hdc, &r, brush);
    DeleteObject(brush);
  };
  if (item->hwndItem == gBackgroundSwatch) {
    fill(gThreadColours[32]);
    return;
  }
  for (int i = 0; i < COLOUR_SWATCH_COUNT; ++i)
    if (item->hwndItem == gColourSwatches[i]) {
      fill(gThreadColours[i]);
      return;
    }
  for (int n = 1; n < LAYER_TAB_SLOTS && n <= gLayerTabCount; ++n) {
    if (item->hwndItem != gLayerTabs[n]) continue;
    fill(RGB(255, 255, 255));
    bool current = n == gCurrentLayer && gAllLayersView != 1;
    HPEN frame = CreatePen(PS_SOLID, current ? 6 : 2, 0x8C8C8C);
    HGDIOBJ old = SelectObject(hdc, frame);
    MoveToEx(hdc, r.left + 3, r.bottom, nullptr);
    LineTo(hdc, r.left + 3, r.top + 3);
    LineTo(hdc, r.right - 3, r.top + 3);
    LineTo(hdc, r.right - 3, r.bottom - 3);
    HPEN bottom = current ? CreatePen(PS_DOT, 1, 0x8C8C8C) : CreatePen(PS_SOLID, 6, 0x8C8C8C);
    SelectObject(hdc, bottom);
    int y = current ? r.bottom - 1 : r.bottom - 3;
    MoveToEx(hdc, r.right, y, nullptr);
    LineTo(hdc, r.left, y);
    SelectObject(hdc, old);
    DeleteObject(frame);
    DeleteObject(bottom);
    HFONT font = CreateFont(12, 0, 0, 0, 700, 0, 0, 0, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                            DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN, "MS Serif");
    HGDIOBJ oldFont = SelectObject(hdc, font);
    SetBkColor(hdc, RGB(255, 255, 255));
    char text[16];
    int length = std::snprintf(text, sizeof text, "Layer %1d", n);
    TextOut(hdc, 9, 10, text, length);
    SelectObject(hdc, oldFont);
    DeleteObject(font);
    return;
  }
}

void OnMouseMove(LPARAM lParam) {
  if (HWND first = gColourSwatches[0]) {
    RECT r;
    GetWindowRect(first, &r);
    POINT corner{r.left, r.top};
    ScreenToClient(gMainWindow, &corner);
    if (GET_X_LPARAM(lParam) > corner.x - 50 && GET_Y_LPARAM(lParam) > corner.y - 50 && gDrawRadio != nullptr)
      SetFocus(gDrawRadio);
  }
  SetCursor(gViewCursor);
}

// The commands of the panel and the keys. The handling of every lettering control, Save and
// the layer and view buttons is added to this switch by the command handling of the panel.
void OnCommand(WPARAM wParam, LPARAM lParam) {
  if (lParam != 0 && reinterpret_cast<HWND>(lParam) == gControls[CTL_EXIT_BUTTON]) {
    PostQuitMessage(0);
    return;
  }
  int id = wParam > 0x10000 ? static_cast<int>(wParam - 0x10000) : static_cast<int>(wParam);
  switch (id) {
    case CMD_QUIT: PostQuitMessage(0); break;
    default: break;
  }
}

}  // namespace

void ResetMainWindowState() { gCreated = 0; }

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (OnCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam))) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_MOVE:
    case WM_SIZE: {
      RECT r;
      GetClientRect(hwnd, &r);
      gView.drawingArea = {r.left, r.top, r.right, r.bottom};
      if (message == WM_MOVE) InvalidateRect(hwnd, nullptr, TRUE);
      return 0;
    }
    case WM_SETFOCUS:
    case WM_NOTIFY:
    case WM_DEVICECHANGE: return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONDOWN: return 0;
    case WM_DRAWITEM: OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 0;
    case WM_COMMAND: OnCommand(wParam, lParam); return 0;
    case WM_INITMENU: gMenu = reinterpret_cast<HMENU>(wParam); return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
