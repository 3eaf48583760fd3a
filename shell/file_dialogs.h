// The dialogs of the file layer on the window layer, the stitch-file type of an import and
// the JEF+ advisory, and the import command that brings a stitch file into the motif position.
#pragma once
#include "platform/win_types.h"

// IDD_IMPORT: a type radio sets gImportFormat; OK keeps the last choice, Cancel sets IMP_NONE.
INT_PTR ImportTypeDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// IDD_JEF+_ADVISORY: gStyleId 1 after "JEF+", 0 after "Return" (and on opening).
INT_PTR JefPlusAdvisoryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// The import command: the type dialog, the open dialog of KIND_STITCH_IMPORT, the reader of
// the chosen type and, when the file was read, the stitches turned into the current layer's
// imported design and laid out. A cancelled dialog or a refused file changes nothing. Painting
// is suppressed while it runs; the window is invalidated at the end.
void ImportStitchFileCommand(HWND hwnd, HINSTANCE instance);
