// The real main window driven at random from fixed seeds: clicks, drags, keys, accelerator
// chords, typed texts and menu items, with every dialog that opens answered at random. The run
// must end with the program alive and its loop working; the sanitizer build checks the rest.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "resources/program_resources.h"
#include "shell/command_handler.h"
#include "shell/command_table.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace {

class RandomUser {
 public:
  RandomUser(uint32_t seed, int events, std::string folder) : rng_(seed), left_(events), folder_(std::move(folder)) {
    const ACCEL* table = nullptr;
    int count = 0;
    MainAccelerators(&table, &count);
    accelerators_.assign(table, table + count);
    for (int i = 0; i < gCommandTableCount; ++i)
      if (gCommandTable[i].id > 0 && gCommandTable[i].built && gCommandTable[i].id != CMD_QUIT)
        commands_.push_back(gCommandTable[i].id);
    std::vector<char> junk(700);
    for (char& c : junk) c = static_cast<char>(Next(256));
    std::ofstream(folder_ + "/junk.dst", std::ios::binary).write(junk.data(), static_cast<std::streamsize>(junk.size()));
  }
  bool Done() const { return left_ <= 0; }
  int Next(int n) { return static_cast<int>(rng_() % static_cast<uint32_t>(n)); }

  // One user action: inside a modal loop (a tool, a dialog left open) as well as at the top.
  void Act() {
    if (Done()) {  // wind down: a right click ends a tool, Escape a menu
      InjectKey(VK_ESCAPE);
      RightClick(RandomPoint());
      return;
    }
    --left_;
    int what = Next(20);
    if (std::getenv("QV_RANDOM_TRACE")) std::fprintf(stderr, "act %d kind %d\n", left_, what);
    switch (what) {
      case 0: case 1: case 2: case 3: case 4: Click(RandomPoint()); break;
      case 5: case 6: Drag(); break;
      case 7: RightClick(RandomPoint()); break;
      case 8: case 9: case 10: PressKey(); break;
      case 11: case 12: Chord(); break;
      case 13: case 14: case 15: TypeText(); break;
      case 16: case 17: if (!commands_.empty()) ChooseMenuItem(gMainWindow, commands_[Next(static_cast<int>(commands_.size()))]); break;
      case 18: InjectKey(VK_TAB, Next(2) ? MK_SHIFT : 0); break;
      default: ClickControl(); break;
    }
  }

  // Answers the dialog that just opened at random: its own controls clicked and typed into,
  // then OK or Cancel; a message box by one of its buttons; file, colour and print dialogs by
  // a file of the test folder, a colour, or Cancel.
  void Answer(const std::string& kind, const char* name, HWND dialog) {
    if (kind == "message box") {
      std::vector<int> buttons = ChildIds(dialog, true);
      ScriptMessageBox(buttons.empty() ? IDOK : buttons[Next(static_cast<int>(buttons.size()))]);
    } else if (kind == "dialog") {
      std::vector<int> ids = ChildIds(dialog, false);
      std::vector<ScriptStep> steps;
      for (int k = Next(4); k > 0 && !ids.empty(); --k) {
        int id = ids[Next(static_cast<int>(ids.size()))];
        if (Next(2)) steps.push_back(StepSetText(id, RandomText().c_str()));
        else steps.push_back(StepClick(id));
      }
      bool hasOk = std::find(ids.begin(), ids.end(), IDOK) != ids.end();
      bool hasCancel = std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end();
      if (hasOk && (Next(3) != 0 || !hasCancel)) steps.push_back(StepClick(IDOK));
      else if (hasCancel) steps.push_back(StepClick(IDCANCEL));
      else steps.push_back(StepEnd(IDCANCEL));
      ScriptDialog(name, steps);
    } else if (kind == "open" || kind == "save") {
      const char* names[] = {"junk.dst", "design.dst", "absent.kvr", "style"};
      if (Next(3) == 0) ScriptCancelFile(kind == "save");
      else if (kind == "save") ScriptSaveFile((folder_ + "/" + names[Next(4)]).c_str(), Next(3));
      else ScriptOpenFile((folder_ + "/" + names[Next(4)]).c_str(), Next(3));
    } else if (kind == "colour") {
      if (Next(3) == 0) ScriptCancelColour();
      else ScriptColour(static_cast<COLORREF>(rng_() & 0xFFFFFF));
    } else {
      if (Next(4) == 0) ScriptPrintToFile((folder_ + "/page.pdf").c_str());
      else ScriptCancelPrint();
    }
  }

 private:
  POINT RandomPoint() {
    RECT r;
    GetClientRect(gMainWindow, &r);
    for (;;) {
      POINT p{Next(std::max<LONG>(r.right, 1)), Next(std::max<LONG>(r.bottom, 1))};
      RECT exit = ChildRect(gControls[CTL_EXIT_BUTTON]);  // the run goes on until its end
      if (p.x < exit.left || p.x >= exit.right || p.y < exit.top || p.y >= exit.bottom) return p;
    }
  }
  static UINT Modifiers(int bits) {
    return ((bits & 1) ? MK_SHIFT : 0u) | ((bits & 2) ? MK_CONTROL : 0u) | ((bits & 4) ? HARNESS_ALT : 0u);
  }
  void Click(POINT p) { InjectClick(gMainWindow, p.x, p.y, Next(6) == 0 ? MK_SHIFT : 0); }
  void RightClick(POINT p) { InjectRightClick(gMainWindow, p.x, p.y); }
  void ClickControl() {
    int id = Next(CTL_LAYER_RIGHT_BUTTON + 1);
    if (id != CTL_EXIT_BUTTON && IsWindow(gControls[id]) && IsWindowVisible(gControls[id])) InjectClickCentre(gControls[id]);
  }
  void Drag() {
    bool right = Next(4) == 0;
    POINT a = RandomPoint(), b = RandomPoint();
    InjectMouse(gMainWindow, right ? WM_RBUTTONDOWN : WM_LBUTTONDOWN, a.x, a.y, right ? MK_RBUTTON : MK_LBUTTON);
    for (int i = 1, n = 2 + Next(4); i <= n; ++i)
      InjectMouse(gMainWindow, WM_MOUSEMOVE, a.x + (b.x - a.x) * i / n, a.y + (b.y - a.y) * i / n,
                  right ? MK_RBUTTON : MK_LBUTTON);
    InjectMouse(gMainWindow, right ? WM_RBUTTONUP : WM_LBUTTONUP, b.x, b.y, 0);
  }
  void PressKey() {
    static const UINT keys[] = {VK_LEFT, VK_RIGHT, VK_UP, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE,
                                VK_SPACE, VK_HOME, VK_END, VK_PRIOR, VK_NEXT, VK_F1, VK_F5, VK_F7, 'A', '1'};
    UINT vk = keys[Next(static_cast<int>(std::size(keys)))];
    // Return or Space on the focused Exit button would end the run early.
    if ((vk == VK_RETURN || vk == VK_SPACE) && GetFocus() == gControls[CTL_EXIT_BUTTON]) vk = VK_TAB;
    InjectKey(vk, Modifiers(Next(8) == 0 ? Next(8) : 0));
  }
  void Chord() {
    if (Next(3) != 0 && !accelerators_.empty()) {
      const ACCEL& a = accelerators_[Next(static_cast<int>(accelerators_.size()))];
      InjectKey(a.key, ((a.fVirt & FSHIFT) ? MK_SHIFT : 0u) | ((a.fVirt & FCONTROL) ? MK_CONTROL : 0u) |
                           ((a.fVirt & FALT) ? HARNESS_ALT : 0u));
    } else {
      InjectKey(static_cast<UINT>('A' + Next(26)), Modifiers(2 + Next(6)));
    }
  }
  std::string RandomText() {
    static const char chars[] = "AbCxyz019 :<>^-.,/\\\"'?*";
    std::string t;
    for (int i = 0, n = 1 + Next(6); i < n; ++i) t.push_back(chars[Next(static_cast<int>(sizeof chars - 1))]);
    return t;
  }
  void TypeText() {
    HWND focus = GetFocus();
    if (focus == gControls[CTL_EXIT_BUTTON]) return;
    InjectText(RandomText().c_str());
    if (Next(3) == 0) InjectKey(Next(2) ? VK_RETURN : VK_TAB);
  }
  static std::vector<int> ChildIds(HWND dialog, bool buttonsOnly) {
    std::vector<int> ids;
    for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      int id = GetDlgCtrlID(c);
      if (id <= 0 || id == 0xFFFF) continue;
      if (!buttonsOnly || (id >= IDOK && id <= IDNO)) ids.push_back(id);
    }
    return ids;
  }
  std::mt19937 rng_;
  int left_;
  std::string folder_;
  std::vector<ACCEL> accelerators_;
  std::vector<int> commands_;
};
void AnswerAtRandom(const char* kind, const char* name, HWND dialog, void* context) {
  static_cast<RandomUser*>(context)->Answer(kind, name, dialog);
}

void ActAtRandom(void* context) { static_cast<RandomUser*>(context)->Act(); }

using RandomWindowTest = ProgramTest;

TEST_F(RandomWindowTest, ThousandsOfRandomActionsLeaveTheProgramRunning) {
  for (uint32_t seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    ASSERT_TRUE(Start(1008, 642));
    std::string folder = TestFolder();
    RandomUser user(seed, 1500, folder);
    SetDialogAnswerer(AnswerAtRandom, &user);
    SetIdleHook(ActAtRandom, &user, 1000000);  // modal loops (tools, dialogs) get actions too
    int guard = 0;
    while (!user.Done() && ++guard < 100000) {
      user.Act();
      PumpProgram();
      ASSERT_FALSE(QuitRequested(nullptr)) << "the program quit";
      ASSERT_TRUE(IsWindow(gMainWindow));
    }
    SetIdleHook(nullptr, nullptr);
    CloseMenus();
    PumpProgram();
    // The program still answers: Reset lays out again and a paint goes through.
    ClickAndPump(gControls[CTL_RESET_BUTTON]);
    EXPECT_TRUE(IsWindow(gMainWindow));
    EXPECT_FALSE(QuitRequested(nullptr));
    SetDialogAnswerer(nullptr, nullptr);
    ClearHarnessFailures();  // dialogs answered at random may have been left open and closed
    TearDown();
    SetUp();
  }
}

}  // namespace
