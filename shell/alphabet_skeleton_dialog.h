// The alphabet skeleton dialog: a placeholder glyph set of two-point records, one glyph for
// every character code and variant, as the start of a new alphabet.
#pragma once
#include <cstdint>

#include "platform/win_types.h"

// Records of the skeleton: 97 codes x 6 variants x 2 records of 2 points.
constexpr int SKELETON_RECORDS = 97 * 6 * 2;
constexpr uint32_t SKELETON_BYTES = SKELETON_RECORDS * 52u;

// Procedure of IDD_ALPHABETDIALOG. OK writes the skeleton with the typed size into a block of
// its own, which becomes gGlyphRecords, and indexes it in gGlyphIndex; without the block the
// memory alert is shown and nothing changes. Cancel clears the selection.
INT_PTR AlphabetSkeletonDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The block of the last skeleton (null before the first), and its release.
uint8_t* AlphabetSkeletonBlock();
void FreeAlphabetSkeleton();
