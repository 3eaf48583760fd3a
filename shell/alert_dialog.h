// The numbered alert dialog, the insufficient-memory warning and the save question, and the
// hooks through which the core raises alerts, message boxes, panel texts and file dialogs.
#pragma once
#include "platform/win_types.h"

INT_PTR AlertDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR MemoryWarningDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR SaveQueryDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Shows alert gAlertNumber owned by `owner`; returns when the user closed it.
void RaiseAlert(HWND owner);
// Installs the dialogs and panel controls of the window layer behind the core's hooks.
void InstallWindowHooks();
// Puts the core's quiet defaults back.
void RemoveWindowHooks();
