// The user-interface hooks of the core with their quiet defaults.
#include "platform/ui_hooks.h"

// Routes alerts, message boxes, field reads and file dialogs through replaceable callbacks, with a
// fixed result when none is installed. The alert hook is handed only the owner window, not the
// number or detail kept here.
int16_t gAlertNumber;
int16_t gAlertDetail = -1;

static void (*gAlertHook)(WindowHandle) = nullptr;
static int (*gMessageBoxHook)(WindowHandle, const char*, const char*, uint32_t) = nullptr;
static int (*gPanelFieldHook)(int, char*, int) = nullptr;
static int (*gFileDialogHook)(FileDialogRequest*) = nullptr;

void ResetAlertState() {
  gAlertNumber = 0;
  gAlertDetail = -1;
}

void ShowAlert(WindowHandle owner) {
  if (gAlertHook) gAlertHook(owner);
}
void SetAlertHook(void (*hook)(WindowHandle owner)) { gAlertHook = hook; }

int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, uint32_t style) {
  // Without a hook the answer is OK, whatever the style asks for.
  return gMessageBoxHook ? gMessageBoxHook(owner, text, caption, style) : MSGBOX_ANSWER_OK;
}
void SetMessageBoxHook(int (*hook)(WindowHandle, const char*, const char*, uint32_t)) { gMessageBoxHook = hook; }

int ReadPanelFieldText(int controlId, char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  buffer[0] = '\0';
  if (gPanelFieldHook == nullptr) return 0;
  int n = gPanelFieldHook(controlId, buffer, size);
  // Ends the text even if the hook filled all size bytes, at the cost of the last one.
  buffer[size - 1] = '\0';
  if (n < 0) n = 0;
  // With size 8, a returned 20 becomes 7, leaving room for the terminator.
  if (n > size - 1) n = size - 1;
  return n;
}
void SetPanelFieldHook(int (*hook)(int, char*, int)) { gPanelFieldHook = hook; }

int RunFileDialog(FileDialogRequest* request) {
  if (request == nullptr) return 0;
  // Cleared before the hook test, so an old error does not outlive a call without a hook.
  request->extendedError = 0;
  if (gFileDialogHook == nullptr) return 0;
  int chosen = gFileDialogHook(request);
  if (request->path && request->pathSize) request->path[request->pathSize - 1] = '\0';
  if (request->title && request->titleSize) request->title[request->titleSize - 1] = '\0';
  return chosen;
}
void SetFileDialogHook(int (*hook)(FileDialogRequest*)) { gFileDialogHook = hook; }
