// Hooks from the headless core to the user interface: numbered alerts, message boxes,
// panel field texts and the open/save file dialogs. The window layer installs them at
// start-up; without it each falls back to a quiet default, and tests install scripted ones.
#pragma once
#include <cstdint>

#include "platform/alert_numbers.h"

// The owner window of a dialog, as the window layer hands it to the core.
typedef void* WindowHandle;

// The alert to show next (the caller sets it right before ShowAlert) and its second number.
extern int16_t gAlertNumber;
extern int16_t gAlertDetail;
// Both back to their start-up values (0 and -1).
void ResetAlertState();

// Shows numbered alert gAlertNumber, owned by `owner`; returns when the user closed it.
// Default: nothing is shown.
void ShowAlert(WindowHandle owner);
void SetAlertHook(void (*hook)(WindowHandle owner));

// Message box buttons and icons (the window layer's message-box values).
enum MessageBoxStyle : uint32_t { MSGBOX_OK = 0x0, MSGBOX_OK_CANCEL = 0x1, MSGBOX_ICON_STOP = 0x10 };
enum MessageBoxAnswer : int { MSGBOX_ANSWER_OK = 1, MSGBOX_ANSWER_CANCEL = 2 };
// Plain message box with text and caption; returns the button pressed. Default: OK.
int ShowMessageBox(WindowHandle owner, const char* text, const char* caption, uint32_t style);
void SetMessageBoxHook(int (*hook)(WindowHandle owner, const char* text, const char* caption, uint32_t style));

// Text of a panel control (by its control id) into `buffer`, zero-terminated, at most
// size - 1 characters; returns the length. Default: an empty text.
int ReadPanelFieldText(int controlId, char* buffer, int size);
void SetPanelFieldHook(int (*hook)(int controlId, char* buffer, int size));

// One open or save dialog. Filters are pairs of zero-terminated label and pattern, the
// list ending in an empty label ("Label\0*.ext\0...\0").
enum FileDialogMode : uint16_t { FILE_DIALOG_OPEN = 0, FILE_DIALOG_SAVE = 1 };
enum FileDialogFlags : uint32_t { FD_FILE_MUST_EXIST = 0x1000, FD_OVERWRITE_PROMPT = 0x2 };
struct FileDialogRequest {
  WindowHandle owner;
  uint16_t mode;                  // FileDialogMode
  uint32_t flags;                 // FileDialogFlags
  const char* filters;            // filter pairs, or null
  uint32_t filterIndex;           // in: 0 = first entry; out: the 1-based entry chosen
  const char* initialFolder;      // or null
  const char* defaultExtension;   // without the dot, or null
  char* path;                     // in: preset name; out: the chosen path
  uint32_t pathSize;
  char* title;                    // out: the chosen file's name without its folder
  uint32_t titleSize;
  uint32_t extendedError;         // out: 0 when the user cancelled, else the dialog's error code
};
// Runs the dialog; nonzero when a name was chosen. Default: cancelled, no error.
int RunFileDialog(FileDialogRequest* request);
void SetFileDialogHook(int (*hook)(FileDialogRequest* request));
