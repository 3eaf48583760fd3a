// Start-up, the message loop and shut-down: the whole life of the program.
#include "shell/startup.h"

#include <cstdio>
#include <cstring>
#include <strings.h>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/thread_colours.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/style_files.h"
#include "platform/platform.h"
#include "platform/ui_hooks.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/alert_dialog.h"
#include "shell/main_menu.h"
#include "shell/main_window.h"
#include "shell/menu_state.h"
#include "shell/panel.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"
#include "shell/style_dialog.h"
#include "shell/tool_bar.h"

const char kMainWindowTitle[] = " Quorvane Plus -- with Extended Features V4.1 R9 ";
const char kMainWindowClass[] = "Quorv+";

static const char kMemoryFailureText[] = "Memory Allocation failure please restart the program";
static const char kMemoryFailureCaption[] = "Alert";

bool AllStartupBlocksPresent() {
  for (uint8_t* buffer : gLayerBuffers)
    if (buffer == nullptr) return false;
  const void* blocks[] = {gLaceLibrary, gCatalogue, gStitchList, gStitchFileBuffer, gWorkBuffer, gStyleBuffer};
  for (const void* block : blocks)
    if (block == nullptr) return false;
  for (uint8_t* block : gSlotMotifBuffers)
    if (block == nullptr) return false;
  return true;
}

void CopyPaletteToLayerTables() {
  constexpr int kPaletteColours = 33;
  for (int layer = 1; layer <= STARTUP_LAYER_COUNT; ++layer)
    for (int i = 0; i < THREAD_TABLE_SIZE; ++i)
      gSlotThreadColours[layer][i] = i < kPaletteColours ? gThreadColours[i] : 0;
}

bool PrepareStartupState() {
  // Every block is allocated zero-filled and every core global gets its start-up value.
  ResetCoreState();
  SetShellStartupDefaults();
  if (!AllStartupBlocksPresent()) {
    ShowMessageBox(nullptr, kMemoryFailureText, kMemoryFailureCaption, MSGBOX_OK);
    FreeCoreBlocks();
    return false;
  }
  FindProgramFolder();
  SetDefaultPalette();
  BuildStylesFolder();
  BuildDesignFileHeader();
  CommitStartJump();
  gOutputFormat = FMT_DST;
  return true;
}

// The loaded alphabets and motifs into the panel's lists, each with its first entry chosen.
static void FillCatalogueLists() {
  HWND alphabets = gControls[CTL_ALPHABET_COMBO], motifs = gControls[CTL_MOTIF_COMBO];
  SendMessage(alphabets, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < gAlphabetCount; ++i) SendMessage(alphabets, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(gAlphabetNames[i]));
  SendMessage(alphabets, CB_SETCURSEL, static_cast<WPARAM>(gAlphabetSelection), 0);
  SendMessage(motifs, CB_RESETCONTENT, 0, 0);
  for (int i = 0; i < gMotifListCount && i <= CATALOGUE_CAPACITY; ++i)
    SendMessage(motifs, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(gMotifNames[i]));
  SendMessage(motifs, CB_SETCURSEL, static_cast<WPARAM>(gMotifSelection), 0);
}

void LoadCatalogues(HWND window, HINSTANCE) {
  std::snprintf(gDesignName, sizeof gDesignName, "%s", "QUORV_INIT");
  LoadAlphabetsAndMotifs(window);
  FillCatalogueLists();
  // The styles folder's styles; the alert tells that some of them could not be listed.
  if (ListStyles(window) > 0) {
    gAlertNumber = ALERT_STYLE_LIMIT;
    RaiseAlert(window);
  }
  FillStyleList();
  gAlertDetail = -1;
}

void RunStartupSequence(HWND window, HINSTANCE instance) {
  LoadCatalogues(window, instance);
  std::snprintf(gDesignName, sizeof gDesignName, "%s", "QUORV_INIT");
  gOutputFormat = FMT_DST;
  gView.gridSize = 100;
  if (gUnits == UNITS_INCH) gView.gridSize = 500;
  gAlertDetail = -1;
}

void RunMidPanelStartup(HWND window, HINSTANCE instance) {
  RunStartupSequence(window, instance);
  gLayerCount = STARTUP_LAYER_COUNT;
  gLayerTabCount = STARTUP_LAYER_COUNT;
  CopyPaletteToLayerTables();
}

// The window class of the main window; a second start finds it registered.
static void RegisterMainWindowClass(HINSTANCE instance) {
  WNDCLASS existing;
  if (GetClassInfo(instance, kMainWindowClass, &existing)) return;
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIcon(nullptr, MAKEINTRESOURCE(IDI_APPLICATION));
  wc.hCursor = nullptr;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = kMainWindowClass;  // no menu of that name exists: the window has none
  wc.lpszClassName = kMainWindowClass;
  RegisterClass(&wc);
}

// The menu bar and the tool bar take their room from the client area when the panel keeps its
// size in what is left; otherwise the client area keeps its size and the window grows below.
static void FitWindowWithBars(const RECT& work) {
  RECT client;
  GetClientRect(gMainWindow, &client);
  int band = GetWindowBandHeight(gMainWindow);
  auto unit = [](int height) { return height / 100 > 6 ? 6 : height / 100; };
  int width = work.right - work.left, height = work.bottom - work.top;
  if (unit(height - band) == unit(client.bottom))
    MoveWindow(gMainWindow, work.left, work.top, width, height, TRUE);
  else
    MoveWindow(gMainWindow, work.left, work.top, width, client.bottom + band, TRUE);
}

static void ReleaseProgramBlocks() {
  if (gPicture != nullptr) {
    FreeFixedBlock(gPicture);
    gPicture = nullptr;
    gPictureSize = 0;
  }
  FreeCoreBlocks();
}

bool StartProgram(HINSTANCE instance, int show) {
  InstallWindowHooks();
  RegisterProgramResources();
  ResetMainWindowState();
  gInstanceCopy = instance;
  gInstance = instance;
  if (!PrepareStartupState()) return false;

  RegisterMainWindowClass(instance);
  gViewCursor = LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ARROW));
  RECT work{0, 0, 0, 0};
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  std::snprintf(gDesignName, sizeof gDesignName, "%s", "QUORV_INIT");
  gMainWindow = CreateWindow(kMainWindowClass, kMainWindowTitle, WS_OVERLAPPEDWINDOW, work.left, work.top,
                             work.right - work.left, work.bottom - work.top, nullptr, nullptr, instance, nullptr);
  if (gMainWindow == nullptr) {
    ReleaseProgramBlocks();
    return false;
  }
  BuildMainMenu(gMainWindow);
  BuildToolBar(gMainWindow);
  FitWindowWithBars(work);
  RECT client;
  GetClientRect(gMainWindow, &client);
  gView.drawingArea = {client.left, client.top, client.right, client.bottom};
  HDC hdc = GetDC(gMainWindow);

  gStitchParams = kStartupStitchParams;
  gUnits = UNITS_INCH;
  gView.zoomDivisor = 4;
  gView.zoomMultiplier = 1;

  CreatePanelFonts();
  HGDIOBJ oldFont = SelectObject(hdc, gPanelFonts[1]);
  SendMessage(gMainWindow, WM_SETFONT, reinterpret_cast<WPARAM>(gPanelFonts[1]), FALSE);
  CreatePanel(gMainWindow, instance);
  SelectObject(hdc, oldFont);
  ReleaseDC(gMainWindow, hdc);

  ShowWindow(gMainWindow, show);
  UpdateWindow(gMainWindow);
  gAccelerators = LoadAccelerators(instance, MAKEINTRESOURCE(IDR_ACCELERATORS));

  if (!AllStartupBlocksPresent()) {  // a block released while the window was created
    MessageBoxA(gMainWindow, kMemoryFailureText, kMemoryFailureCaption, MB_OK);
    ReleaseProgramBlocks();
    return false;
  }
  UpdateMenuState(MENU_NO_SELECTION);

  LoadLaceLibrary(gMainWindow);  // alert 19 and an empty library when it cannot be read
  gLastObjectOffset = gFreeOffset = 0;
  gTieIn = 0;
  InitialiseSlots();

  gLetterSize = gMinLetterSize;
  ChooseMotifPack(gMotifSelection);  // the pack the motif list shows is the one applied
  std::snprintf(gDesignName, sizeof gDesignName, "%s", "QUORV_INIT");
  SendMessage(gMainWindow, WM_COMMAND, 0, reinterpret_cast<LPARAM>(gControls[CTL_RESET_BUTTON]));
  char text[32];
  std::snprintf(text, sizeof text, "%#1.2f", gLetterSize / 100.0);
  SendMessage(gLetterSizeEdit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
  InvalidateRect(gMainWindow, nullptr, TRUE);
  gDesignModified = 0;  // what start-up laid out is nobody's work yet: leaving asks nothing
  return true;
}

// The editing keys of a text field (copy, paste, cut, undo, select all, delete) belong to the
// field that holds the focus, not to the accelerator table.
static bool IsFieldEditingKey(const MSG& msg) {
  if (msg.message != WM_KEYDOWN) return false;
  HWND focus = GetFocus();
  if (focus == nullptr) return false;
  char name[16];
  GetClassName(focus, name, sizeof name);
  bool field = strcasecmp(name, "EDIT") == 0 ||
               (strcasecmp(name, "COMBOBOX") == 0 && (GetWindowLongPtr(focus, GWL_STYLE) & 0x3) == CBS_DROPDOWN);
  if (!field) return false;
  if (msg.wParam == VK_DELETE) return true;
  bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0, alt = (GetKeyState(VK_MENU) & 0x8000) != 0;
  if (!ctrl || alt) return false;
  switch (msg.wParam) {
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
    case 'A': return true;
    default: return false;
  }
}

void DispatchProgramMessage(MSG* msg) {
  if (!IsFieldEditingKey(*msg) && TranslateAcceleratorA(gMainWindow, gAccelerators, msg)) return;
  if (IsDialogMessageA(gMainWindow, msg)) return;
  TranslateMessage(msg);
  DispatchMessageA(msg);
}

int RunMessageLoop() {
  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0)) DispatchProgramMessage(&msg);
  return static_cast<int>(msg.wParam);
}

void ShutDownProgram() {
  ReleaseProgramBlocks();
  if (gMainWindow != nullptr && IsWindow(gMainWindow)) {
    // The class outlives the window: its background goes back to the white it was registered with.
    auto background = reinterpret_cast<HGDIOBJ>(
        SetClassLongPtr(gMainWindow, GCLP_HBRBACKGROUND, reinterpret_cast<LONG_PTR>(GetStockObject(WHITE_BRUSH))));
    if (background != nullptr) DeleteObject(background);
    DestroyWindow(gMainWindow);
  }
  gMainWindow = nullptr;
  gMenu = nullptr;
  DeleteToolBarBitmaps();
  if (gAccelerators != nullptr) DestroyAcceleratorTable(gAccelerators);
  gAccelerators = nullptr;
  DeletePanelBitmaps();
  DeletePanelFonts();
  RemoveWindowHooks();
}

int WinMain(HINSTANCE instance, HINSTANCE, const char*, int show) {
  if (!StartProgram(instance, show)) {
    RemoveWindowHooks();
    return 1;
  }
  int code = RunMessageLoop();
  ShutDownProgram();
  return code;
}
