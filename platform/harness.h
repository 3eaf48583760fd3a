// Test harness of the window layer: headless start, pumping with a bound, input through the
// toolkit's event path, scripted answers for every kind of dialog, records of dialogs, beeps
// and cursors, and captures of windows as pixels and PNG files.
#pragma once
#include <string>
#include <vector>

#include "platform/window.h"

// Starts the layer on the toolkit's offscreen platform (no display server) with a private
// runtime folder; must come before the first window. Scripts and records are kept from now on,
// and a dialog without a scripted answer is closed and recorded as a failure.
void StartHeadless();
bool IsHeadless();
// Destroys every window, empties the queue and clears the quit message, scripts, records, the
// idle hook, the focus and the cursor state: a clean layer for the next test.
void ResetWindowLayer();
// The work area (and screen) that SystemParametersInfo and GetSystemMetrics report.
void SetWorkArea(const RECT& area);
// A work area in which an overlapped window fills the screen with a client area of
// width x height (the window layer's frame added).
void SetWorkAreaForClient(int width, int height);
void ClearWorkArea();

// Runs a standard loop (IsDialogMessage for `dialogWindow` when given, then TranslateMessage and
// DispatchMessage) until nothing is waiting: no message, no paint, no toolkit event. Returns the
// number of messages dispatched, or -1 when `maxMessages` was reached or WM_QUIT was taken
// (QuitRequested then tells its code).
int PumpUntilIdle(int maxMessages = 100000, HWND dialogWindow = nullptr);
bool QuitRequested(int* exitCode);

// Called whenever a loop of the program (its own, a tool's, a dialog's) finds nothing to take;
// the hook may post messages, inject input or inspect state. After `budget` idle calls WM_QUIT
// is posted and a failure recorded, so that a test never hangs. Null removes the hook.
void SetIdleHook(void (*hook)(void* context), void* context, int budget = 2000);

// Input as a user gives it: the toolkit event goes to the control under the point (client
// pixels of `hwnd`) or to the window holding the focus, then through the queue.
void InjectMouse(HWND hwnd, UINT message, int x, int y, UINT keys = 0);  // WM_MOUSEMOVE, WM_xBUTTONDOWN/UP
void InjectClick(HWND hwnd, int x, int y, UINT keys = 0);                // left button down and up
void InjectRightClick(HWND hwnd, int x, int y, UINT keys = 0);
void InjectClickCentre(HWND control);
// Key press and release; modifiers: MK_SHIFT, MK_CONTROL, HARNESS_ALT.
constexpr UINT HARNESS_ALT = 0x20;
void InjectKey(UINT virtualKey, UINT modifiers = 0);
void InjectKeyDown(UINT virtualKey, UINT modifiers = 0);
void InjectKeyUp(UINT virtualKey, UINT modifiers = 0);
void InjectText(const char* text);  // one key per character, to the focused control

// Menus and tool bars as the user works them, through the toolkit: the bar's menu whose title
// is `title` opened (WM_INITMENU first); an item chosen by its id or by its label (the text
// before any "\t", '&' left out), which opens its menu first. False when there is no such item
// or it is greyed: nothing is sent then. The chosen item's WM_COMMAND arrives at the next pump.
bool OpenMenu(HWND hwnd, const char* title);
bool ChooseMenuItem(HWND hwnd, UINT id);
bool ChooseMenuItemByLabel(HWND hwnd, const char* label);
void CloseMenus();
// A click on the tool-bar button that sends `idCommand` (false when there is none or it is
// greyed), and the tip shown while the mouse rests on it ("" for none).
bool ClickToolButton(HWND hwnd, int idCommand);
std::string ToolTipText(HWND hwnd, int idCommand);

// ---- Scripted answers ----
// Each dialog that opens takes the next answer in order. A template dialog runs its steps one by
// one whenever its loop is idle: the steps act through the real input path.
enum ScriptStepKind {
  STEP_SET_TEXT,  // focus the control `id`, select its text and type `text`
  STEP_CLICK,     // click the control `id`
  STEP_CHECK,     // click the button `id` when its check state differs from `value`
  STEP_SELECT,    // pick item `value` of the list or drop-down `id`, as the user would
  STEP_KEY,       // press the key `value` (a virtual-key code) on the focused control
  STEP_END,       // end the dialog with EndDialog(`value`), bypassing its procedure
};
struct ScriptStep {
  ScriptStepKind kind;
  int id;
  std::string text;
  int value;
};
inline ScriptStep StepSetText(int id, const char* text) { return {STEP_SET_TEXT, id, text, 0}; }
inline ScriptStep StepClick(int id) { return {STEP_CLICK, id, "", 0}; }
inline ScriptStep StepCheck(int id, int state) { return {STEP_CHECK, id, "", state}; }
inline ScriptStep StepSelect(int id, int index) { return {STEP_SELECT, id, "", index}; }
inline ScriptStep StepKey(int vk) { return {STEP_KEY, 0, "", vk}; }
inline ScriptStep StepEnd(int result) { return {STEP_END, 0, "", result}; }
void ScriptDialog(const char* templateName, const std::vector<ScriptStep>& steps);
void ScriptMessageBox(int button);  // IDOK, IDCANCEL, IDYES, IDNO, ...
// The path typed into the file dialog and the filter chosen (0 keeps the dialog's own).
void ScriptOpenFile(const char* path, int filterIndex = 0);
void ScriptSaveFile(const char* path, int filterIndex = 0);
void ScriptCancelFile(bool save);
void ScriptColour(COLORREF colour);
void ScriptCancelColour();
void ScriptPrintToFile(const char* pdfPath);
void ScriptCancelPrint();
int PendingScriptAnswers();
// Called when a dialog opens and no scripted answer is waiting: `kind` as in DialogRecord
// ("dialog", "message box", "open", "save", "colour", "print"), `name` the template name, and
// `dialog` the dialog or message-box window (null for the file, colour and print dialogs). The
// answerer may script an answer, which the dialog then takes; without one it is closed as a
// failure. Null removes it; ResetWindowLayer removes it too.
using DialogAnswerer = void (*)(const char* kind, const char* name, HWND dialog, void* context);
void SetDialogAnswerer(DialogAnswerer answerer, void* context);
// What went wrong in the harness: unscripted or unexpected dialogs, an idle budget spent.
std::vector<std::string> HarnessFailures();
void ClearHarnessFailures();

// ---- Records ----
struct DialogRecord {
  std::string kind;  // "dialog", "message box", "open", "save", "colour", "print"
  std::string name;  // template name; caption of a message box; title of a file dialog
  std::string text;  // message-box text
  UINT flags = 0;    // message-box type, OFN_xxx, CC_xxx or PD_xxx flags
  std::vector<std::pair<std::string, std::string>> filters;  // file dialogs: label, patterns
  int filterIndex = 0;
  std::string initialDir;
  std::string defaultExtension;
  std::string presetFile;
  COLORREF colour = 0;
  std::vector<COLORREF> customColours;
  long long result = 0;  // EndDialog result, button, chosen filter ...
  std::string resultPath;
};
const std::vector<DialogRecord>& DialogRecords();
struct BeepRecord {
  bool messageBeep;  // MessageBeep (else Beep)
  UINT type;
  DWORD frequency;
  DWORD duration;
};
const std::vector<BeepRecord>& BeepRecords();
// Ids of the cursors set (IDC_xxx for system cursors, the resource id of the program's own).
const std::vector<int>& CursorRecords();
int CurrentCursorId();  // 0 when no cursor is set
int CursorShowCount();

// ---- Captures ----
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top-down
  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
// The client area as shown, child controls included.
Capture CaptureClient(HWND hwnd);
// A top-level window as shown: its menu bar and tool bar above the client area.
Capture CaptureWindow(HWND hwnd);
// The client area as the window system last showed it, without painting anything anew: what
// earlier paints left on the screen.
Capture CaptureShown(HWND hwnd);
// How many times the window system has painted windows' surfaces onto the screen.
int SurfacePaintCount();
// The window's retained surface alone (what drawing put there), without child controls.
Capture CaptureSurface(HWND hwnd);
// The pixels of a memory context's bitmap.
Capture CaptureBitmap(HBITMAP bitmap);
bool SavePng(const Capture& capture, const char* path);
bool LoadPng(const char* path, Capture* out);
