// The test harness on the window core: headless start, reset, pumping with a bound, the idle
// hook, scripted dialog answers and their steps, records of dialogs, beeps and cursors, and
// captures of surfaces and bitmaps.
#include <algorithm>
#include <cstring>

#include "platform/win/core.h"

// Turned on by StartHeadless; ResetWindowLayer leaves it set, so a reset between tests does not
// end the harness mode.
bool gHarnessActive = false;
// Answers are used in the order they were scripted: TakeScriptAnswer looks at the front and the
// Script functions push at the back.
std::deque<ScriptAnswer> gScript;

namespace {

std::vector<std::string> gFailures;
std::vector<DialogRecord> gDialogRecords;
std::vector<BeepRecord> gBeepRecords;
std::vector<int> gCursorRecords;
void (*gIdleHook)(void*) = nullptr;
void* gIdleContext = nullptr;
// Counts down once per idle pass that reaches the hook; the pass that takes it below zero ends the
// loop instead of calling the hook.
int gIdleBudget = 0;
bool gIdleSpent = false;  // every loop is ended from now on, nested ones included

struct DialogScript {
  HWND dialog;
  std::vector<ScriptStep> steps;
  // Index of the step to run on the next idle pass; equal to steps.size() once the script is done.
  size_t next = 0;
  bool cancel = false;
  // Idle passes seen since the last step ran, which bounds the wait for a dialog that does not
  // close.
  int idleAfterSteps = 0;
  std::string name;
};
// One entry per attached dialog, so nested modal dialogs keep separate progress; RunIdleWork
// serves the one on top of gModalDialogs.
std::vector<DialogScript> gDialogScripts;
DialogAnswerer gAnswerer = nullptr;
void* gAnswererContext = nullptr;

const char* KindName(AnswerKind k) {
  switch (k) {
    case ANSWER_DIALOG: return "dialog";
    case ANSWER_MESSAGE_BOX: return "message box";
    case ANSWER_OPEN: return "open";
    case ANSWER_SAVE: return "save";
    case ANSWER_COLOUR: return "colour";
    case ANSWER_PRINT: return "print";
  }
  return "?";
}

// Takes the path of a click on Cancel first, so the dialog's own handler can run. If that leaves
// the dialog open, it is ended with -1. The record is looked up after the message because the
// handler may already have destroyed the window.
void CancelDialog(HWND dlg) {
  SendMessage(dlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDCANCEL)));
  WindowRecord* d = FindWindowRecord(dlg);
  if (d && !d->dialogEnded) EndDialog(dlg, -1);
}

// The virtual key and Shift of a typed character.
UINT KeyOfCharacter(char c, bool* shift) {
  *shift = false;
  // Virtual keys of letters and digits equal the codes of the capitals and digits: 'q' gives 'Q'
  // without Shift, 'Q' gives 'Q' with Shift.
  if (c >= 'a' && c <= 'z') return static_cast<UINT>(c - 'a' + 'A');
  if (c >= 'A' && c <= 'Z') {
    *shift = true;
    return static_cast<UINT>(c);
  }
  if (c >= '0' && c <= '9') return static_cast<UINT>(c);
  // The position in the string is the digit that carries the sign on a US keyboard: '%' stands at
  // index 5, so it becomes the key '5' with Shift.
  static const char shiftedDigits[] = ")!@#$%^&*(";
  for (int i = 0; i < 10; ++i)
    if (c == shiftedDigits[i]) {
      *shift = true;
      return static_cast<UINT>('0' + i);
    }
  struct Key {
    char plain, shifted;
    UINT vk;
  } keys[] = {{';', ':', VK_OEM_1}, {'=', '+', VK_OEM_PLUS}, {',', '<', VK_OEM_COMMA}, {'-', '_', VK_OEM_MINUS},
              {'.', '>', VK_OEM_PERIOD}, {'/', '?', VK_OEM_2}, {'`', '~', VK_OEM_3}, {'[', '{', VK_OEM_4},
              {'\\', '|', VK_OEM_5}, {']', '}', VK_OEM_6}, {'\'', '"', VK_OEM_7}};
  for (const Key& k : keys) {
    if (c == k.plain) return k.vk;
    if (c == k.shifted) {
      *shift = true;
      return k.vk;
    }
  }
  if (c == ' ') return VK_SPACE;
  if (c == '\n' || c == '\r') return VK_RETURN;
  if (c == '\t') return VK_TAB;
  // No key is known for the character; TypeText still passes the character itself along with key
  // 0.
  return 0;
}

// Sends a key down and a key up for each character, together with the character as text. The
// target is looked up again for each one, since a key such as Tab may move the focus halfway
// through the string.
void TypeText(const char* text) {
  for (const char* p = text; *p; ++p) {
    bool shift = false;
    UINT vk = KeyOfCharacter(*p, &shift);
    // The Enter key produces a carriage return, so a line feed in the script is sent as one.
    char buf[2] = {*p == '\n' ? '\r' : *p, 0};
    HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
    UINT mods = shift ? MK_SHIFT : 0;
    BkInjectKey(target, vk, mods, true, buf);
    BkInjectKey(target, vk, mods, false, buf);
  }
}

// Carries out one step through the same input a user would give where it can, so the dialog's
// notifications run. A missing control is recorded as a failure and the step is skipped; ending
// the dialog and pressing a key need no control and go ahead.
void RunStep(DialogScript& s, const ScriptStep& step) {
  HWND dlg = s.dialog;
  HWND ctl = step.id ? GetDlgItem(dlg, step.id) : nullptr;
  if (step.id && !ctl && step.kind != STEP_END && step.kind != STEP_KEY) {
    RecordHarnessFailure("dialog " + s.name + " has no control " + std::to_string(step.id));
    return;
  }
  switch (step.kind) {
    case STEP_SET_TEXT:
      SetFocus(ctl);
      // Selecting the whole text makes the first typed character replace it. Empty text has no
      // such character, so Delete is pressed instead.
      SendMessage(ctl, EM_SETSEL, 0, -1);
      if (step.text.empty()) {
        BkInjectKey(ctl, VK_DELETE, 0, true, "");
        BkInjectKey(ctl, VK_DELETE, 0, false, "");
      } else {
        TypeText(step.text.c_str());
      }
      break;
    case STEP_CLICK: InjectClickCentre(ctl); break;
    case STEP_CHECK:
      // A click changes the state, so it is sent just when the present state differs from the
      // wanted one; a box that is already right is left alone.
      if (static_cast<int>(SendMessage(ctl, BM_GETCHECK, 0, 0)) != step.value) InjectClickCentre(ctl);
      break;
    case STEP_SELECT:
      SetFocus(ctl);
      // Posted, not sent: the selection is handled when the message loop reaches it, after this
      // idle pass has returned.
      PostMessage(ctl, WM_QV_USERSELECT, static_cast<WPARAM>(step.value), 0);
      break;
    case STEP_KEY: InjectKey(static_cast<UINT>(step.value)); break;
    case STEP_END: EndDialog(dlg, step.value); break;
  }
}

}  // namespace

// The headless request has to come before BkStart, so that it is in place when the start runs.
void StartHeadless() {
  gHarnessActive = true;
  BkRequestHeadless();
  BkStart();
}

bool IsHeadless() { return BkHeadless(); }

// Brings the window layer back to an empty state between tests: windows, menus, drawing objects,
// queue, scripts, records, hooks, cursor and work area. Answers that were not used and failures
// that were not read are dropped, so they must be checked before the call.
void ResetWindowLayer() {
  gModalDialogs.clear();
  ResetWindowTables();
  ResetMenuTables();
  ResetGdiTables();
  ResetQueue();
  gScript.clear();
  gDialogScripts.clear();
  gFailures.clear();
  gDialogRecords.clear();
  gBeepRecords.clear();
  gCursorRecords.clear();
  gIdleHook = nullptr;
  gIdleContext = nullptr;
  gIdleSpent = false;
  gAnswerer = nullptr;
  gAnswererContext = nullptr;
  gCurrentCursor = nullptr;
  gCursorCount = 0;
  // Called after the cursor and its count are cleared, so that the cleared state is the one
  // applied.
  BkApplyCursor();
  gWorkAreaOverride = false;
  if (BkStarted()) BkPump(false);
  // The pump above can bring in late events from before the reset; the second clearing keeps them
  // out of the next test.
  ResetQueue();
}

// Replaces the work area until ClearWorkArea or a reset. The screen is taken to start at 0,0 and
// reach the area's far corner: an area of 100,50 to 900,650 gives a screen of 900 by 650.
void SetWorkArea(const RECT& area) {
  gWorkAreaOverride = true;
  gWorkArea = area;
  gScreenArea = RECT{0, 0, std::max<LONG>(area.right, 0), std::max<LONG>(area.bottom, 0)};
}

static LRESULT FrameProbeProc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

// Makes a work area that just holds an overlapped window with the given client size. A probe
// window shows how much the frame adds: with an outer width of 500 and a client width of 484, the
// frame takes 16, so a wanted width of 640 gives an area 656 wide. The probe has no menu, so no
// menu bar is counted.
void SetWorkAreaForClient(int width, int height) {
  WNDCLASS wc{};
  wc.lpfnWndProc = FrameProbeProc;
  wc.lpszClassName = "QvFrameProbe";
  RegisterClass(&wc);
  HWND probe = CreateWindow("QvFrameProbe", "", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr, nullptr, nullptr);
  RECT outer, client;
  GetWindowRect(probe, &outer);
  GetClientRect(probe, &client);
  DestroyWindow(probe);
  SetWorkArea(RECT{0, 0, width + (outer.right - outer.left) - client.right, height + (outer.bottom - outer.top) - client.bottom});
}

void ClearWorkArea() { gWorkAreaOverride = false; }

// Handles messages until three passes in a row find nothing to do, and returns how many were
// handled. It returns -1 on a quit message or when maxMessages is reached; with a bound of 5 the
// fifth message is still dispatched, then -1 is returned even if the queue is now empty.
int PumpUntilIdle(int maxMessages, HWND dialogWindow) {
  int count = 0;
  int quiet = 0;
  for (;;) {
    MSG m;
    if (PeekMessage(&m, nullptr, 0, 0, PM_REMOVE)) {
      if (m.message == WM_QUIT) {
        // The quit message was taken off the queue here, so it is posted again for the loop
        // outside, with the same exit code.
        PostQuitMessage(static_cast<int>(m.wParam));
        return -1;
      }
      // The dialog gets the first look at each message for its keyboard handling; what it takes
      // must not be dispatched a second time.
      if (!(dialogWindow && IsDialogMessage(dialogWindow, &m))) {
        TranslateMessage(&m);
        DispatchMessage(&m);
      }
      if (++count >= maxMessages) return -1;
      quiet = 0;
      continue;
    }
    // Painting and platform events can queue new messages, so the queue is tested again after both
    // before the pass counts as quiet.
    FlushDirtySurfaces();
    BkPump(false);
    if (!QueueHasMessages() && ++quiet >= 3) return count;
  }
}

// Reports the quit state without consuming it. The exit code is written even when no quit is
// pending, so the return value has to be checked first.
bool QuitRequested(int* exitCode) {
  if (exitCode) *exitCode = gQuitCode;
  return gQuitPending;
}

// Setting a hook also lifts the spent state, so loops can run again after an earlier budget ran
// out. With a budget of 3 the hook runs three times and the fourth pass records the failure.
void SetIdleHook(void (*hook)(void*), void* context, int budget) {
  gIdleSpent = false;
  gIdleHook = hook;
  gIdleContext = context;
  gIdleBudget = budget;
}

// Does at most one piece of work per call: a cancel, a script step, a forced close or a call of
// the hook. The script of the topmost modal dialog goes first; the hook gets its turn when that
// dialog has no script or its steps are done.
void RunIdleWork() {
  if (!gModalDialogs.empty()) {
    HWND dlg = gModalDialogs.back();
    for (DialogScript& s : gDialogScripts) {
      if (s.dialog != dlg) continue;
      if (s.cancel) {
        // Cleared before the call, because cancelling can run a nested loop that comes back here
        // and would cancel again.
        s.cancel = false;
        CancelDialog(dlg);
        return;
      }
      if (s.next < s.steps.size()) {
        // The step is copied and the index moved on before it runs: the step may open another
        // dialog, whose script is added to the same vector, or enter a nested loop that must go on
        // with the following step.
        const ScriptStep step = s.steps[s.next++];
        RunStep(s, step);
        return;
      }
      // Steps done but the dialog stays open: after a while it is closed as a failure.
      if (++s.idleAfterSteps > 200) {
        RecordHarnessFailure("dialog " + s.name + " still open after its script");
        CancelDialog(dlg);
        return;
      }
      break;
    }
  }
  if (gIdleSpent) {
    // Keeps ending loops, nested ones too, until SetIdleHook or a reset clears the flag.
    PostQuitMessage(-1);
    return;
  }
  if (gIdleHook) {
    if (--gIdleBudget < 0) {
      RecordHarnessFailure("idle budget spent: the loop was ended");
      gIdleHook = nullptr;
      gIdleSpent = true;
      PostQuitMessage(-1);
      return;
    }
    gIdleHook(gIdleContext);
  }
}

// Hands out the next scripted answer if its kind matches, and for dialogs also its template name.
// With nothing scripted, the answerer is called first and may add an answer. An answer that does
// not match stays at the front, so the following request meets it again.
bool TakeScriptAnswer(AnswerKind kind, const char* name, ScriptAnswer* out) {
  std::string what = std::string(KindName(kind)) + (name && *name ? std::string(" ") + name : std::string());
  if (gScript.empty() && gAnswerer) {
    // Dialogs and message boxes pass the modal dialog on top, if there is one; file, colour and
    // print requests pass null.
    bool window = (kind == ANSWER_DIALOG || kind == ANSWER_MESSAGE_BOX) && !gModalDialogs.empty();
    gAnswerer(KindName(kind), name ? name : "", window ? gModalDialogs.back() : nullptr, gAnswererContext);
  }
  if (gScript.empty()) {
    RecordHarnessFailure("no scripted answer for " + what);
    return false;
  }
  ScriptAnswer a = gScript.front();
  bool same = a.kind == kind && (kind != ANSWER_DIALOG || a.name == (name ? name : ""));
  if (!same) {
    RecordHarnessFailure("unexpected " + what + " (the script expected " + KindName(a.kind) +
                         (a.name.empty() ? std::string() : " " + a.name) + ")");
    return false;
  }
  gScript.pop_front();
  *out = a;
  return true;
}

// Copies the steps, so the answer need not outlive the call. An entry with neither steps nor
// cancel leaves the dialog to the idle hook until the limit in RunIdleWork closes it.
void AttachDialogScript(HWND dialog, const ScriptAnswer& answer, bool cancel) {
  DialogScript s;
  s.dialog = dialog;
  s.steps = answer.steps;
  s.cancel = cancel;
  if (WindowRecord* w = FindWindowRecord(dialog)) s.name = w->templateName;
  gDialogScripts.push_back(s);
}

void DetachDialogScript(HWND dialog) {
  gDialogScripts.erase(std::remove_if(gDialogScripts.begin(), gDialogScripts.end(),
                                      [&](const DialogScript& s) { return s.dialog == dialog; }),
                       gDialogScripts.end());
}

void SetDialogAnswerer(DialogAnswerer answerer, void* context) {
  gAnswerer = answerer;
  gAnswererContext = context;
}

void RecordHarnessFailure(const std::string& text) { gFailures.push_back(text); }
void RecordDialog(const DialogRecord& r) { gDialogRecords.push_back(r); }
void RecordBeep(const BeepRecord& r) { gBeepRecords.push_back(r); }
void RecordCursor(int id) { gCursorRecords.push_back(id); }

// Returns a copy, so the list survives ClearHarnessFailures; the record getters below return
// references to the live vectors, which a reset empties.
std::vector<std::string> HarnessFailures() { return gFailures; }
void ClearHarnessFailures() { gFailures.clear(); }
const std::vector<DialogRecord>& DialogRecords() { return gDialogRecords; }
const std::vector<BeepRecord>& BeepRecords() { return gBeepRecords; }
const std::vector<int>& CursorRecords() { return gCursorRecords; }
int CurrentCursorId() {
  CursorRecord* c = FindCursor(gCurrentCursor);
  return c ? c->id : 0;
}
int CursorShowCount() { return gCursorCount; }

BOOL MessageBeep(UINT type) {
  // The first field tells the two calls apart: true for MessageBeep with its type, false for Beep
  // with its frequency and duration.
  RecordBeep(BeepRecord{true, type, 0, 0});
  BkBeep();
  return TRUE;
}

BOOL Beep(DWORD frequency, DWORD duration) {
  RecordBeep(BeepRecord{false, 0, frequency, duration});
  BkBeep();
  return TRUE;
}

// Shared builder of scripted answers. The dialog and message box functions fill in their extra
// fields through gScript.back(), so they must do it right after this call.
static void PushAnswer(AnswerKind kind, const char* path, int filterIndex, COLORREF colour, bool cancel) {
  ScriptAnswer a;
  a.kind = kind;
  a.path = path ? path : "";
  a.filterIndex = filterIndex;
  a.colour = colour;
  a.cancel = cancel;
  gScript.push_back(a);
}

void ScriptDialog(const char* templateName, const std::vector<ScriptStep>& steps) {
  PushAnswer(ANSWER_DIALOG, nullptr, 0, 0, false);
  gScript.back().name = templateName ? templateName : "";
  gScript.back().steps = steps;
}

void ScriptMessageBox(int button) {
  PushAnswer(ANSWER_MESSAGE_BOX, nullptr, 0, 0, false);
  gScript.back().button = button;
}

void ScriptOpenFile(const char* path, int filterIndex) { PushAnswer(ANSWER_OPEN, path, filterIndex, 0, false); }
void ScriptSaveFile(const char* path, int filterIndex) { PushAnswer(ANSWER_SAVE, path, filterIndex, 0, false); }
// A cancelled request still carries its kind, so a cancelled save does not answer an open request.
void ScriptCancelFile(bool save) { PushAnswer(save ? ANSWER_SAVE : ANSWER_OPEN, nullptr, 0, 0, true); }
void ScriptColour(COLORREF colour) { PushAnswer(ANSWER_COLOUR, nullptr, 0, colour, false); }
void ScriptCancelColour() { PushAnswer(ANSWER_COLOUR, nullptr, 0, 0, true); }
void ScriptPrintToFile(const char* pdfPath) { PushAnswer(ANSWER_PRINT, pdfPath, 0, 0, false); }
void ScriptCancelPrint() { PushAnswer(ANSWER_PRINT, nullptr, 0, 0, true); }

// A count above zero at the end of a test means that scripted answers were not taken.
int PendingScriptAnswers() { return static_cast<int>(gScript.size()); }

void InjectMouse(HWND hwnd, UINT message, int x, int y, UINT keys) { BkInjectMouse(hwnd, message, x, y, keys); }

void InjectClick(HWND hwnd, int x, int y, UINT keys) {
  BkInjectMouse(hwnd, WM_LBUTTONDOWN, x, y, keys | MK_LBUTTON);
  // The button's bit is set on the press and absent on the release, as in real mouse messages,
  // where the flags give the state after the event.
  BkInjectMouse(hwnd, WM_LBUTTONUP, x, y, keys & ~MK_LBUTTON);
}

void InjectRightClick(HWND hwnd, int x, int y, UINT keys) {
  BkInjectMouse(hwnd, WM_RBUTTONDOWN, x, y, keys | MK_RBUTTON);
  BkInjectMouse(hwnd, WM_RBUTTONUP, x, y, keys & ~MK_RBUTTON);
}

// Uses the middle of the client area: a control of 80 by 24 is clicked at 40,12. Nothing is sent
// if the rectangle cannot be read.
void InjectClickCentre(HWND control) {
  RECT r;
  if (!GetClientRect(control, &r)) return;
  InjectClick(control, (r.right - r.left) / 2, (r.bottom - r.top) / 2);
}

static HWND KeyTarget() { return GetFocus() ? GetFocus() : GetActiveWindow(); }

void InjectKeyDown(UINT vk, UINT modifiers) { BkInjectKey(KeyTarget(), vk, modifiers, true, nullptr); }
void InjectKeyUp(UINT vk, UINT modifiers) { BkInjectKey(KeyTarget(), vk, modifiers, false, nullptr); }
// The target is looked up for the press and again for the release, so if the press moves the
// focus, the release goes to the new window.
void InjectKey(UINT vk, UINT modifiers) {
  InjectKeyDown(vk, modifiers);
  InjectKeyUp(vk, modifiers);
}
void InjectText(const char* text) {
  if (text) TypeText(text);
}

static Capture FromSurface(const Surface& s) {
  Capture c;
  c.width = s.width;
  c.height = s.height;
  c.pixels.resize(s.pixels.size());
  // Drops the top byte so that captures compare by the lower 24 bits alone: 0xFF102030 becomes
  // 0x102030.
  for (size_t i = 0; i < s.pixels.size(); ++i) c.pixels[i] = s.pixels[i] & 0xFFFFFFu;
  return c;
}

Capture CaptureSurface(HWND hwnd) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w || !w->hasSurface) return Capture{};
  return FromSurface(w->surface);
}

Capture CaptureBitmap(HBITMAP bitmap) {
  GdiObject* b = FindGdi(bitmap, GDI_BITMAP);
  return b ? FromSurface(b->surface) : Capture{};
}

Capture CaptureClient(HWND hwnd) {
  Capture c;
  FlushDirtySurfaces();
  BkCaptureClient(hwnd, &c);
  return c;
}

// Unlike CaptureClient and CaptureWindow, this does not flush the dirty surfaces first, so the
// capture itself brings no pending painting forward.
Capture CaptureShown(HWND hwnd) {
  Capture c;
  BkCaptureShown(hwnd, &c);
  return c;
}

int SurfacePaintCount() { return BkSurfacePaintCount(); }

Capture CaptureWindow(HWND hwnd) {
  Capture c;
  FlushDirtySurfaces();
  BkCaptureWindow(hwnd, &c);
  return c;
}

namespace {

// The item's place: its menu, its index, and the position of its menu in the window's bar.
struct MenuPlace {
  HMENU menu = nullptr;
  int index = -1;
  int barPosition = -1;
};

// The label as a user reads it, without the shortcut and the mnemonic marks: "&Open...\tCtrl+O"
// gives "Open...".
std::string LabelOf(const std::string& text) {
  std::string label;
  for (char ch : text) {
    if (ch == '\t') break;
    if (ch != '&') label += ch;
  }
  return label;
}

// Searches depth first and takes the first match, by label if one is given, otherwise by command.
// A popup item holds its submenu's handle in id, so it is entered, not compared. The depth limit
// ends the search if a menu contains itself.
bool FindInMenu(HMENU menu, int barPosition, UINT id, const char* label, MenuPlace* out, int depth) {
  MenuRecord* m = FindMenuRecord(menu);
  if (!m || depth > 16) return false;
  for (int i = 0; i < static_cast<int>(m->items.size()); ++i) {
    const MenuItem& item = m->items[i];
    if (item.flags & MF_POPUP) {
      if (FindInMenu(reinterpret_cast<HMENU>(item.id), barPosition, id, label, out, depth + 1)) return true;
      continue;
    }
    if (item.flags & MF_SEPARATOR) continue;
    if (label ? LabelOf(item.text) == label : item.id == id) {
      *out = MenuPlace{menu, i, barPosition};
      return true;
    }
  }
  return false;
}

// Looks inside the popups of the bar; a command placed directly on the bar is not found. The
// position p is passed down unchanged, since that is the popup to open even for an item in a
// deeper submenu.
bool FindMenuPlace(HWND hwnd, UINT id, const char* label, MenuPlace* out) {
  MenuRecord* bar = FindMenuRecord(GetMenu(hwnd));
  if (!bar) return false;
  for (int p = 0; p < static_cast<int>(bar->items.size()); ++p) {
    const MenuItem& top = bar->items[p];
    if ((top.flags & MF_POPUP) && FindInMenu(reinterpret_cast<HMENU>(top.id), p, id, label, out, 0)) return true;
  }
  return false;
}

// A grayed or disabled item is refused before anything opens, so the refusal leaves no menu on the
// screen.
bool ChooseAt(HWND hwnd, const MenuPlace& place) {
  if (GetMenuState(place.menu, static_cast<UINT>(place.index), MF_BYPOSITION) & (MF_GRAYED | MF_DISABLED))
    return false;
  if (!BkOpenMenu(hwnd, place.barPosition)) return false;
  return BkChooseMenuItem(hwnd, place.menu, place.index);
}

int ToolButtonIndex(HWND hwnd, int idCommand) {
  WindowRecord* w = FindWindowRecord(hwnd);
  if (!w) return -1;
  for (size_t i = 0; i < w->toolButtons.size(); ++i)
    if (w->toolButtons[i].fsStyle != BTNS_SEP && w->toolButtons[i].idCommand == idCommand) return static_cast<int>(i);
  return -1;
}

}  // namespace

bool OpenMenu(HWND hwnd, const char* title) {
  MenuRecord* bar = FindMenuRecord(GetMenu(hwnd));
  if (!bar || !title) return false;
  for (int p = 0; p < static_cast<int>(bar->items.size()); ++p)
    if ((bar->items[p].flags & MF_POPUP) && LabelOf(bar->items[p].text) == title) return BkOpenMenu(hwnd, p);
  return false;
}

bool ChooseMenuItem(HWND hwnd, UINT id) {
  MenuPlace place;
  return FindMenuPlace(hwnd, id, nullptr, &place) && ChooseAt(hwnd, place);
}

bool ChooseMenuItemByLabel(HWND hwnd, const char* label) {
  MenuPlace place;
  return label && FindMenuPlace(hwnd, 0, label, &place) && ChooseAt(hwnd, place);
}

void CloseMenus() { BkCloseMenus(); }

bool ClickToolButton(HWND hwnd, int idCommand) {
  int index = ToolButtonIndex(hwnd, idCommand);
  if (index < 0) return false;
  // The record is known to exist here, because an index of zero or more was found in it just
  // above.
  if (!(FindWindowRecord(hwnd)->toolButtons[index].fsState & TBSTATE_ENABLED)) return false;
  return BkClickToolButton(hwnd, index);
}

// Disabled buttons are hovered as well, unlike in ClickToolButton; an unknown command gives an
// empty text.
std::string ToolTipText(HWND hwnd, int idCommand) {
  int index = ToolButtonIndex(hwnd, idCommand);
  return index < 0 ? std::string() : BkHoverToolButton(hwnd, index);
}

bool SavePng(const Capture& capture, const char* path) { return BkSavePng(capture, path); }
bool LoadPng(const char* path, Capture* out) { return out && BkLoadPng(path, out); }
