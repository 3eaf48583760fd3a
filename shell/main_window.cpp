// The main window's procedure: creation, moving and sizing, the two-message paint, the
// owner-drawn swatches and layer tabs, the cursor over the view, the right button, and the
// pass of WM_COMMAND through the panel's tests and the commands it handles itself.
#include "shell/main_window.h"

#include <cstdio>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/whole_design.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "platform/platform.h"
#include "shell/alert_dialog.h"
#include "shell/command_handler.h"
#include "shell/design_view.h"
#include "shell/file_dialogs.h"
#include "shell/design_commands.h"
#include "shell/menu_state.h"
#include "shell/panel.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"
#include "shell/tool_bar.h"
#include "tools/pick_and_drag.h"

namespace {

int16_t gCreated = 0;           // turns to -1 at the first WM_CREATE
bool gMenuInitialised = false;  // the first WM_INITMENU after WM_CREATE sets the menu state
bool gGenerationAlertShown = false;  // the paint's cut-short alert is shown once per cut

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
  // A layer whose stitches could not all be generated is shown cut short: say so once.
  if (gPaintGenerationStatus == GEN_OK) {
    gGenerationAlertShown = false;
  } else if (!gGenerationAlertShown) {
    gGenerationAlertShown = true;
    RaiseNumberedAlert(hwnd, ALERT_STITCHES_CUT_SHORT);
  }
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

void OnSize(HWND hwnd, LPARAM lParam) {
  RECT r;
  GetClientRect(hwnd, &r);
  gView.drawingArea = {r.left, r.top, r.right, r.bottom};
  if (lParam == 0) return;
  if (gNoPaintWindow != nullptr) RedrawWindow(gNoPaintWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT);
  for (HWND control : gControls)
    if (control != nullptr) RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_INTERNALPAINT);
  // The window is sized while it is created too: the lettering is laid out once the panel is there.
  if (gControls[CTL_RESET_BUTTON] != nullptr) LayOutAgain(hwnd, false);
}

void OnMove(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  gView.drawingArea = {r.left, r.top, r.right, r.bottom};
  GetWindowRect(hwnd, &r);
  MoveWindow(hwnd, r.left, r.top, r.right - r.left, r.bottom - r.top, TRUE);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void OnRightButtonDown(HWND hwnd) {
  UpdateMenuState(MENU_NO_SELECTION);
  if (gStitchView == 1 || gStitchView == -1) UpdateMenuState(MENU_STITCH_VIEW);
  gSelectStepMode = 0;
  gSelectionFirst = 0;
  gSelectedBlock = 0;
  CancelDesignRotation(hwnd);
  InvalidateRect(hwnd, nullptr, TRUE);
}

void OnInitMenu(WPARAM wParam) {
  gMenu = reinterpret_cast<HMENU>(wParam);
  if (gMenuInitialised) return;
  gMenuInitialised = true;
  UpdateMenuState(gSelectionFirst > 0 ? MENU_SELECTION : MENU_NO_SELECTION);
}

// The command id of a WM_COMMAND: an accelerator's wParam carries 0x10000 above it.
int CommandIdOf(WPARAM wParam) {
  return wParam > 0x10000 ? static_cast<int>(wParam - 0x10000) : static_cast<int>(wParam);
}

// The commands the window handles itself; every other id goes to the command handler.
void OnOwnCommand(HWND hwnd, const PanelCommand& c) {
  int id = CommandIdOf(c.wParam);
  if (c.lParam == 0 && IsToolBarId(id)) {  // a tool-bar button
    StartToolBarTool(id, hwnd);
    return;
  }
  switch (id) {
    case CMD_IMPORT_STITCH_FILE:
      ImportStitchFileCommand(hwnd, gInstance);
      HandleCommand(id, hwnd, WM_COMMAND, c.lParam, gInstance);
      break;
    case CMD_QUIT:
      if (ConfirmDiscardDesign(hwnd)) PostQuitMessage(0);
      break;
    case CMD_COLOUR_SEQUENCE: ShowColourSequence(hwnd); break;
    case CMD_MOVE_PART:
      gClickDragMode = 1;
      if (HWND check = gControls[CTL_CLICK_DRAG_CHECK]) SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
      break;
    case CMD_LOAD_ALPHABET: LoadChosenAlphabet(hwnd); break;
    case CMD_SAVE_DESIGN: SaveDesignFile(hwnd); break;
    case CMD_PRINT_ALL_LAYERS:
      SaveHighResolutionPicture(hwnd);
      HandleCommand(id, hwnd, WM_COMMAND, c.lParam, gInstance);
      break;
    default: HandleCommand(id, hwnd, WM_COMMAND, c.lParam, gInstance); break;
  }
}

// Every WM_COMMAND passes the panel's tests in this order; a test may point the message at
// another control, which a later test then takes.
bool OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  PanelCommand c = MakePanelCommand(hwnd, wParam, lParam);
  if (GuardLetteringPanel(c) == FLOW_DONE) return true;
  TrackLetterFocus(c);
  HandleAlphabetList(&c);
  HandleMotifLists(c);
  HandleStyleList(&c);
  HandleUnitsList(c);
  HandleValueFields(c);
  if (HandleLetteringText(&c) == FLOW_DEFAULT) return false;
  HandleStyleButtons(c);
  HandleNudgesAndParts(c);
  HandleReset(c);
  HandleSaveButton(c);
  HandleSystemButtons(c);
  HandleLayerButtons(c);
  HandleStitchRadiosAndChecks(c);
  HandleSwatchesAndTabs(c);
  OnOwnCommand(hwnd, c);
  return true;
}

}  // namespace

void ResetMainWindowState() {
  gCreated = 0;
  gMenuInitialised = false;
  gGenerationAlertShown = false;
}

LRESULT MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      if (OnCreate(hwnd, reinterpret_cast<const CREATESTRUCT*>(lParam))) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_DESTROY: PostQuitMessage(0); return 0;
    case WM_MOVE: OnMove(hwnd); return 0;
    case WM_SIZE: OnSize(hwnd, lParam); return 0;
    case WM_NOTIFY:
      if (lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == TTN_NEEDTEXT) SupplyToolTipText(0, lParam);
      return 0;
    case WM_CLOSE:  // the close box: the work is not dropped without the save question
      if (!ConfirmDiscardDesign(hwnd)) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_SETFOCUS:
    case WM_DEVICECHANGE: return 0;
    case WM_PAINT: OnPaint(hwnd); return 0;
    case WM_MOUSEMOVE: OnMouseMove(lParam); return 0;
    case WM_LBUTTONDOWN:
      if (gClickDragMode == 1) {  // a part or letter follows the mouse into its nudges
        PickAndDragObject(hwnd, lParam);
        LayOutAgain(hwnd);
      }
      return 0;
    case WM_RBUTTONDOWN: OnRightButtonDown(hwnd); return 0;
    case WM_DRAWITEM: OnDrawItem(reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)); return 0;
    case WM_COMMAND:
      if (OnCommand(hwnd, wParam, lParam)) return 0;
      return DefWindowProcA(hwnd, message, wParam, lParam);
    case WM_INITMENU: OnInitMenu(wParam); return 0;
    default: return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}
