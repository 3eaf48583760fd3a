// Fixture of the tests that run the real program headless.
#include "tests/shell/program_fixture.h"

#include <cstdlib>
#include <filesystem>

#include "design/core_state.h"
#include "platform/sys.h"
#include "resources/resource_ids.h"
#include "shell/shell_globals.h"
#include "shell/startup.h"

// Gives each test a private home folder and runs the program in the test's own process. Start sets
// the work area and the lace file or alert answer before StartProgram, because start-up uses them.
// The helpers inject input, then pump the program until idle, so state can be checked straight
// after each call. TearDown shuts the program down before the window fixture goes.
void ProgramTest::SetUp() {
  WindowTest::SetUp();
  home_ = TestFolder();
  const char* old = std::getenv("HOME");
  oldHome_ = old ? old : "";
  setenv("HOME", home_.c_str(), 1);
  SetProgramFolderOverride(nullptr);  // the build folder, where the bundled alphabets are
}

void ProgramTest::TearDown() {
  // A start that failed or never happened leaves started_ false, so there is nothing to shut down.
  if (started_) ShutDownProgram();
  started_ = false;
  SetFixedBlockFailureSize(0);
  setenv("HOME", oldHome_.c_str(), 1);
  WindowTest::TearDown();
  FreeCoreBlocks();
}

bool ProgramTest::Start(int width, int height, bool withLace) {
  SetWorkAreaForClient(width, height);
  if (withLace) {
    std::filesystem::path product = std::filesystem::path(home_) / "Documents" / "Quorvane";
    std::filesystem::create_directories(product);
    std::filesystem::copy_file(GetProgramFolder() + "/LaceObjects.ldf", product / "LaceObjects.ldf",
                               std::filesystem::copy_options::overwrite_existing);
  } else {
    // The answer is queued first because the alert opens inside StartProgram.
    ScriptDialog("IDD_ERRMESSAGE_DIALOG", {StepClick(IDOK)});
  }
  started_ = StartProgram(GetModuleHandle(nullptr), SW_SHOWNORMAL);
  Pump();
  return started_;
}

void ProgramTest::Pump() { PumpProgram(); }

void ProgramTest::StartWithInitials(const char* a, const char* b, const char* c) {
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_TRUE(Start(1008, 642));
  TypeIntoField(gLetter1Edit, a);
  TypeIntoField(gLetter2Edit, b);
  TypeIntoField(gLetter3Edit, c);
  PressTab();
}

void PumpProgram() { PumpUntilIdle(100000, gMainWindow); }

void PumpMainLoop() {
  MSG msg;
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 100000 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++n) {
      if (msg.message == WM_QUIT) {
        // PM_REMOVE took the quit message off the queue, so it is posted again with its exit code
        // for whoever checks next.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return;
      }
      DispatchProgramMessage(&msg);
    }
  }
  PumpProgram();
}

void ClickAndPump(HWND control) {
  InjectClickCentre(control);
  PumpProgram();
}

void TypeIntoField(HWND field, const char* text) {
  ClickAndPump(field);
  // Selecting everything makes the typed text replace the old content.
  SendMessage(field, EM_SETSEL, 0, -1);
  if (text[0] == '\0') InjectKey(VK_BACK);  // the selection is deleted
  else InjectText(text);
  PumpProgram();
}

void PressTab() {
  InjectKey(VK_TAB);
  PumpProgram();
}

void PickListEntry(HWND list, int index) {
  SetFocus(list);
  PumpProgram();
  int count = static_cast<int>(SendMessage(list, CB_GETCOUNT, 0, 0));
  // Bounds the stepping if the selection never reaches index: with 5 entries, at most six passes,
  // while the longest way needs four keys.
  for (int guard = 0; guard <= count; ++guard) {
    int at = static_cast<int>(SendMessage(list, CB_GETCURSEL, 0, 0));
    if (at == index) return;
    InjectKey(at < index ? VK_DOWN : VK_UP);
    PumpProgram();
  }
}

std::vector<int> ChildIds(HWND parent) {
  std::vector<int> ids;
  for (HWND c = GetWindow(parent, GW_CHILD); c != nullptr; c = GetWindow(c, GW_HWNDNEXT)) ids.push_back(GetDlgCtrlID(c));
  return ids;
}

RECT ChildRect(HWND control) {
  RECT r;
  GetWindowRect(control, &r);
  POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
  // Screen to parent client: with the client origin at (100, 200), corner (110, 220) becomes (10,
  // 20).
  MapWindowPoints(nullptr, GetParent(control), corners, 2);
  return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}
