// The commands of picture tracing, the stitch recogniser, glyph editing and insertion after an
// object, as the command handler runs them.
#pragma once
#include "platform/win_types.h"

// File menu: the open dialog for a picture to trace (BMP, PNG, JPEG); the view shows it.
void OpenTracePictureCommand(HWND hwnd);
// 40143: traces the open picture into complex fills.
void TracePictureCommand(HWND hwnd, HINSTANCE instance);
// 40112: the current layer's imported stitch design rebuilt as satins, fills, jumps and walks
// and laid out again; nothing without an imported design.
void ConvertStitchesToObjectsCommand(HWND hwnd, HINSTANCE instance);
// 40107: IDD_EDITCHARACTER, then the chosen glyph in the layer.
void EditGlyphCommand(HWND hwnd, HINSTANCE instance);
// 40108: the layer stored as the edited glyph and the glyph source saved as a file the
// catalogue loads (save dialog).
void StoreGlyphCommand(HWND hwnd);
// 40109: the connection points of the glyph source aligned.
void AlignGlyphConnectionsCommand(HWND hwnd);
// 40110: IDD_INSERTBLOCK; objects made next are inserted after the object chosen.
void InsertAfterCommand(HWND hwnd, HINSTANCE instance);
// Saves the glyph source (records of gFileLength bytes) through the alphabet save dialog.
void SaveGlyphSource(HWND hwnd);
