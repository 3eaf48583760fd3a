// The real program started headless: the main window on the work area, the state right after
// start-up, the lace library's alert, the memory failure, the message loop and quitting.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "shell/main_window.h"
#include "shell/menu_state.h"
#include "shell/shell_globals.h"
#include "shell/startup.h"
#include "tests/shell/program_fixture.h"

namespace {

class ProgramStartupTest : public ProgramTest {};

std::string Text(HWND control) {
  char text[256];
  GetWindowText(control, text, sizeof text);
  return text;
}

int DialogCount(const char* name) {
  int n = 0;
  for (const DialogRecord& r : DialogRecords()) n += r.name == name;
  return n;
}

TEST_F(ProgramStartupTest, TheMainWindowCoversTheWorkAreaWithItsTitle) {
  ASSERT_TRUE(Start(1008, 642));
  RECT outer, client, work;
  GetWindowRect(gMainWindow, &outer);
  GetClientRect(gMainWindow, &client);
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  // The menu and tool bars would shrink the panel in this work area: the window grows below.
  int band = GetWindowBandHeight(gMainWindow);
  EXPECT_GT(band, 20);
  EXPECT_EQ(outer.left, work.left);
  EXPECT_EQ(outer.top, work.top);
  EXPECT_EQ(outer.right, work.right);
  EXPECT_EQ(outer.bottom, work.bottom + band);
  EXPECT_EQ(client.right, 1008);
  EXPECT_EQ(client.bottom, 642);
  EXPECT_EQ(gView.drawingArea.right, 1008);
  EXPECT_EQ(Text(gMainWindow), " Quorvane Plus -- with Extended Features V4.1 R9 ");
  EXPECT_TRUE(IsWindowVisible(gMainWindow));
  char name[32];
  GetClassName(gMainWindow, name, sizeof name);
  EXPECT_STREQ(name, "Quorv+");
}

TEST_F(ProgramStartupTest, InATallWorkAreaTheBarsTakeTheirRoomFromTheClientArea) {
  ASSERT_TRUE(Start(1008, 900));  // 900 pixels less the bars still give the panel unit 6
  RECT outer, client, work;
  GetWindowRect(gMainWindow, &outer);
  GetClientRect(gMainWindow, &client);
  SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0);
  int band = GetWindowBandHeight(gMainWindow);
  EXPECT_EQ(outer.top, work.top);
  EXPECT_EQ(outer.bottom, work.bottom);
  EXPECT_EQ(client.bottom, 900 - band);
  EXPECT_EQ(gView.drawingArea.bottom, 900 - band);
}

TEST_F(ProgramStartupTest, RightAfterStartUp) {
  ASSERT_TRUE(Start(1008, 642));
  EXPECT_EQ(gLayerCount, 15);
  EXPECT_EQ(gLayerTabCount, 15);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  for (int layer = 2; layer <= 49; ++layer) {
    SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
    EXPECT_EQ(ListNumbers(), std::vector<int>({1})) << "layer " << layer;
  }
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  EXPECT_EQ(gOutputFormat, FMT_DST);
  EXPECT_EQ(gView.zoomDivisor, 4);
  EXPECT_EQ(gView.zoomMultiplier, 1);
  EXPECT_EQ(gUnits, UNITS_INCH);
  EXPECT_EQ(gView.gridSize, 500);
  EXPECT_EQ(Text(gGridSizeEdit), "0.50");
  ASSERT_GT(gAlphabetCount, 0);
  char minimum[16];
  std::snprintf(minimum, sizeof minimum, "%1.2f", gMinLetterSize / 100.0);
  EXPECT_EQ(gLetterSize, gMinLetterSize);
  EXPECT_EQ(Text(gLetterSizeEdit), minimum);
  EXPECT_STREQ(gDesignName, "QUORV_INIT");
  EXPECT_EQ(gTieIn, 0);
  EXPECT_EQ(gAlertDetail, -1);
  EXPECT_EQ(gLetteringMode, LETTERING_INITIALS);
  // The palette's 33 colours in every layer's table, entries 33 and 34 zero.
  EXPECT_EQ(gSlotThreadColours[15][0], gThreadColours[0]);
  EXPECT_EQ(gSlotThreadColours[15][33], 0u);
  // The lists show the loaded catalogues with their first entries chosen.
  EXPECT_EQ(SendMessage(gControls[CTL_ALPHABET_COMBO], CB_GETCOUNT, 0, 0), gAlphabetCount);
  EXPECT_EQ(SendMessage(gControls[CTL_ALPHABET_COMBO], CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(SendMessage(gControls[CTL_MOTIF_COMBO], CB_GETCOUNT, 0, 0), gMotifCount + 1);
  // The pack the motif list shows is the one applied: its variants are listed, none chosen.
  ASSERT_GT(gMotifCount, 0);
  EXPECT_EQ(SendMessage(gControls[CTL_MOTIF_COMBO], CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(gMotifRecords, gMotifRecordBuffers[0]);
  HWND variants = gControls[CTL_MOTIF_VARIANT_COMBO];
  EXPECT_EQ(SendMessage(variants, CB_GETCOUNT, 0, 0), 1 + GetU16(gMotifHeaders[0], GH_VARIANT_COUNT));
  EXPECT_EQ(SendMessage(variants, CB_GETCURSEL, 0, 0), 0);
  EXPECT_EQ(gMotifSize, gLetterSize);
  EXPECT_EQ(Text(gMotifSizeEdit), minimum);
  // No selection yet: the selection commands are greyed.
  EXPECT_EQ(FindCommandState(40024)->greyed, 1);
  EXPECT_EQ(FindCommandState(40008)->enabled, 1);
  EXPECT_NE(GetU32(gLaceLibrary, 0), 0u);  // the lace library was read
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 0);
  EXPECT_NE(gAccelerators, nullptr);
}

TEST_F(ProgramStartupTest, AVariantPickedRightAfterStartUpIsLaidOut) {
  ASSERT_TRUE(Start(1008, 642));
  PickListEntry(gControls[CTL_MOTIF_VARIANT_COMBO], 1);
  EXPECT_EQ(gMotifVariantLetter, 'A');
  EXPECT_EQ(FindPartBlock(PART_MOTIF), 1);
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 0);
}

TEST_F(ProgramStartupTest, WithoutTheLaceLibraryTheProgramStartsAfterOneAlert) {
  ASSERT_TRUE(Start(1008, 642, false));
  EXPECT_EQ(DialogCount("IDD_ERRMESSAGE_DIALOG"), 1);
  EXPECT_EQ(gAlertNumber, ALERT_LACE_FILE_MISSING);
  EXPECT_EQ(GetU32(gLaceLibrary, 0), 0u);  // an empty library
  EXPECT_EQ(ListNumbers(), std::vector<int>({1}));  // layer 1 holds its start jump only
}

TEST_F(ProgramStartupTest, AMissingBlockEndsTheProgramBeforeAnyWindow) {
  ScriptMessageBox(IDOK);
  SetFixedBlockFailureSize(4000000);
  EXPECT_EQ(WinMain(GetModuleHandle(nullptr), nullptr, "", SW_SHOWNORMAL), 1);
  SetFixedBlockFailureSize(0);
  ASSERT_EQ(DialogRecords().size(), 1u);
  EXPECT_EQ(DialogRecords()[0].kind, "message box");
  EXPECT_EQ(DialogRecords()[0].name, "Alert");
  EXPECT_EQ(DialogRecords()[0].text, "Memory Allocation failure please restart the program");
  EXPECT_EQ(gMainWindow, nullptr);
  EXPECT_EQ(gDesign, nullptr);
}

TEST_F(ProgramStartupTest, ABlockMissingAtWindowCreationShowsTheWarningAndIsReleasedOnce) {
  ASSERT_TRUE(PrepareStartupState());
  RegisterProgramResources();
  FreeFixedBlock(gStitchFileBuffer);
  gStitchFileBuffer = nullptr;
  ResetMainWindowState();
  WNDCLASS wc{};
  wc.lpfnWndProc = MainWndProc;
  wc.lpszClassName = "QvCreateProbe";
  RegisterClass(&wc);
  ScriptDialog("IDD_MESG", {StepClick(IDOK)});
  HWND window = CreateWindow("QvCreateProbe", "", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
  EXPECT_NE(window, nullptr);
  ASSERT_EQ(DialogRecords().size(), 1u);
  EXPECT_EQ(DialogRecords()[0].name, "IDD_MESG");
  // Every block is gone and its pointer cleared, so the check after the window finds them
  // missing and releasing them again frees nothing twice.
  EXPECT_EQ(gDesign, nullptr);
  EXPECT_EQ(gStitchList, nullptr);
  EXPECT_FALSE(AllStartupBlocksPresent());
  ShutDownProgram();
}

struct LoopProbe {
  int idleCalls = 0;
  int (*act)(LoopProbe*) = nullptr;
};

void ProbeIdle(void* context) {
  auto* probe = static_cast<LoopProbe*>(context);
  ++probe->idleCalls;
  if (probe->act) probe->act(probe);
}

TEST_F(ProgramStartupTest, TheExitButtonAsksBeforeDroppingAModifiedDesign) {
  ASSERT_TRUE(Start(1008, 642));
  AddObject(OBJ_WALK, {{1300, 300}, {1500, 400}});  // a modified design
  gDesignModified = 1.0f;
  // Cancel keeps the program running; the second Exit drops the work on "Do not save".
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_SAVE_CANCEL)});
  ScriptDialog("IDD_SAVEQUERRY", {StepClick(IDC_DO_NOT_SAVE)});
  LoopProbe probe;
  probe.act = [](LoopProbe* p) {
    if (p->idleCalls == 1 || p->idleCalls == 3) InjectClickCentre(gControls[CTL_EXIT_BUTTON]);
    return 0;
  };
  SetIdleHook(ProbeIdle, &probe, 50);
  EXPECT_EQ(RunMessageLoop(), 0);
  SetIdleHook(nullptr, nullptr);
  EXPECT_EQ(PendingScriptAnswers(), 0);
  EXPECT_GE(probe.idleCalls, 3);
  EXPECT_TRUE(HarnessFailures().empty());
}

TEST_F(ProgramStartupTest, TheExitButtonEndsAnUnmodifiedDesignWithoutAsking) {
  ASSERT_TRUE(Start(1008, 642));
  EXPECT_EQ(gDesignModified, 0.0f);  // start-up and its first paints are not the user's work
  LoopProbe probe;
  probe.act = [](LoopProbe* p) {
    if (p->idleCalls == 1) InjectClickCentre(gControls[CTL_EXIT_BUTTON]);
    return 0;
  };
  SetIdleHook(ProbeIdle, &probe, 50);
  EXPECT_EQ(RunMessageLoop(), 0);
  SetIdleHook(nullptr, nullptr);
  EXPECT_TRUE(DialogRecords().empty());
}

std::vector<std::pair<WPARAM, LPARAM>> gCommands;
WNDPROC gProgramProc = nullptr;

LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) gCommands.push_back({wParam, lParam});
  return CallWindowProc(gProgramProc, hwnd, message, wParam, lParam);
}

TEST_F(ProgramStartupTest, TheLoopOffersKeysToTheAcceleratorsThenToPanelNavigation) {
  ASSERT_TRUE(Start(1008, 642));
  gCommands.clear();
  gProgramProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(gMainWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
  SetFocus(gLetter1Edit);
  LoopProbe probe;
  probe.act = [](LoopProbe* p) {
    if (p->idleCalls == 1) InjectKey('T', HARNESS_ALT);  // the stitch-view key
    if (p->idleCalls == 2) InjectKey(VK_TAB);
    if (p->idleCalls == 3) InjectText("AB");
    if (p->idleCalls == 4) PostQuitMessage(7);
    return 0;
  };
  SetIdleHook(ProbeIdle, &probe, 50);
  EXPECT_EQ(RunMessageLoop(), 7);
  SetIdleHook(nullptr, nullptr);
  // The key reached the window as the accelerator's command (lParam 0), not as a key.
  int accelerated = 0;
  for (const auto& [wParam, lParam] : gCommands) accelerated += lParam == 0 && wParam == (0x10000u | 40038u);
  EXPECT_EQ(accelerated, 1);
  EXPECT_EQ(GetFocus(), gLetter2Edit);  // Tab moved on to the next tab stop
  EXPECT_EQ(Text(gLetter2Edit), "AB");
}

}  // namespace
