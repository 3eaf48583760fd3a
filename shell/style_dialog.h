// The style identification dialog behind the panel's Style button, and the panel's style list
// filled from the loaded styles.
#pragma once
#include "platform/win_types.h"

// The dialog procedure of IDD_STYLE_ID: pick an existing style or type a name, then Save (every
// layer as a multi-layer style) or Delete; Cancel leaves everything as it was.
INT_PTR StyleIdDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The Style button: runs IDD_STYLE_ID owned by `hwnd`.
void RunStyleDialog(HWND hwnd);
// The panel's style list from the loaded styles: the blank entry, then every style in list
// order; the blank entry selected.
void FillStyleList();
