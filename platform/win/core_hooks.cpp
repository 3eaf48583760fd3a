// The headless core's message-box and file-dialog hooks served by the window layer.
#include "platform/ui_hooks.h"
#include "platform/win/core.h"

namespace {

// Serves the core's dialog requests with the window layer's own calls, casting the opaque owner
// handle to HWND and writing the file dialog's answer back into the caller's request.
int CoreMessageBox(WindowHandle owner, const char* text, const char* caption, uint32_t style) {
  return MessageBox(static_cast<HWND>(owner), text, caption, style);
}

int CoreFileDialog(FileDialogRequest* r) {
  OPENFILENAME ofn{};
  ofn.lStructSize = 88;
  ofn.hwndOwner = static_cast<HWND>(r->owner);
  ofn.lpstrFilter = r->filters;
  ofn.nFilterIndex = r->filterIndex;
  ofn.lpstrFile = r->path;
  ofn.nMaxFile = r->pathSize;
  ofn.lpstrFileTitle = r->title;
  ofn.nMaxFileTitle = r->titleSize;
  ofn.lpstrInitialDir = r->initialFolder;
  ofn.lpstrDefExt = r->defaultExtension;
  // Only these two bits reach the dialog; the others are dropped.
  ofn.Flags = r->flags & (OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT);
  BOOL chosen = r->mode == FILE_DIALOG_SAVE ? GetSaveFileName(&ofn) : GetOpenFileName(&ofn);
  // Written back after a cancel too.
  r->filterIndex = ofn.nFilterIndex;
  // Zero together with a return of 0 means the user cancelled.
  r->extendedError = chosen ? 0 : CommDlgExtendedError();
  return chosen ? 1 : 0;
}

}  // namespace

void InstallCoreDialogHooks() {
  SetMessageBoxHook(CoreMessageBox);
  SetFileDialogHook(CoreFileDialog);
}
