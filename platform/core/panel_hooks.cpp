// The lettering panel's hooks with their quiet defaults.
#include "platform/panel_hooks.h"

// Passes text, check marks and list changes for numbered controls on to callbacks installed at run
// time. Each setter replaces its pointers outright, and null brings back the default: calls do
// nothing, and adding a list entry gives -1.
static void (*gPanelTextHook)(int, const char*) = nullptr;
static void (*gPanelCheckHook)(int, int) = nullptr;
static void (*gPanelListClearHook)(int) = nullptr;
static int (*gPanelListAddHook)(int, const char*) = nullptr;
static void (*gPanelListSelectHook)(int, int) = nullptr;

void SetPanelText(int controlId, const char* text) {
  if (gPanelTextHook && text) gPanelTextHook(controlId, text);
}
void SetPanelTextHook(void (*hook)(int, const char*)) { gPanelTextHook = hook; }

void SetPanelCheck(int controlId, int checked) {
  // Any nonzero state reaches the hook as 1, so 5 and -1 both arrive as 1.
  if (gPanelCheckHook) gPanelCheckHook(controlId, checked ? 1 : 0);
}
void SetPanelCheckHook(void (*hook)(int, int)) { gPanelCheckHook = hook; }

void ClearPanelList(int controlId) {
  if (gPanelListClearHook) gPanelListClearHook(controlId);
}
int AddPanelListEntry(int controlId, const char* text) {
  // Null text also gives -1 and never reaches the hook.
  return (gPanelListAddHook && text) ? gPanelListAddHook(controlId, text) : -1;
}
void SelectPanelListEntry(int controlId, int index) {
  if (gPanelListSelectHook) gPanelListSelectHook(controlId, index);
}
void SetPanelListHooks(void (*clear)(int), int (*add)(int, const char*), void (*select)(int, int)) {
  gPanelListClearHook = clear;
  gPanelListAddHook = add;
  gPanelListSelectHook = select;
}
