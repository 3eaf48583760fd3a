// The glyph-editing dialog IDD_EDITCHARACTER and the insertion dialog IDD_INSERTBLOCK.
#pragma once
#include "platform/win_types.h"

// "SCP 1" is chosen at opening; "Character" and "SCP 1".."SCP 5" choose variant 0..5. OK reads
// the character (its first letter, held to 31..127) and the end connection point (1..5, any
// other value 1), loads that glyph of the current glyph source into the layer and sets the
// menu state for point selection; Cancel clears the selection.
INT_PTR EditCharacterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// Shows 1. OK: the number typed into gSelectionFirst (0 when it is not below the template's
// number - 1); Cancel: gSelectionFirst -1, gSelectionLast 0.
INT_PTR InsertAfterDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
