// File kinds: dialog set-up, the open and save dispatchers, whole-file reads and writes
// into the kinds' buffers, and the start-up loads of the folders and the lace library.
#pragma once
#include <cstdint>

#include "files/files_globals.h"

void SetupFileDialog(WindowHandle hwnd, uint16_t kind);
void OpenFileOfKind(uint16_t kind, WindowHandle hwnd);
void SaveFileOfKind(uint16_t kind, WindowHandle hwnd);
int RunOpenFileDialog(WindowHandle hwnd, char* path, char* title);
int RunSaveFileDialog(WindowHandle hwnd, char* path, char* title);
// Nonzero when the file was read into its kind's buffer and accepted.
int LoadFileOfKind(WindowHandle hwnd, const char* path, uint16_t kind);
// 1 when the whole block was written, 0 when the file could not be created or written.
int WriteFileOfKind(WindowHandle hwnd, const char* path, uint16_t kind);
// Reduces gFilePath to its name after the last separator, up to its first '.'.
void StripFolderAndExtension();
void BuildFloppyFileNames();
// Checks a design image held in `image` (a staging block of `length` bytes; a Mac image when
// the dialog's filter index is 2) and only then makes it the list in gDesign. False, with
// the current list untouched, when the image is refused.
bool LoadDesignImage(WindowHandle hwnd, uint16_t kind, uint8_t* image, uint32_t length);
// Turns one big-endian record of `buf` into the in-memory byte order; false when the
// record does not lie inside `size` bytes.
bool SwapDesignRecordBytes(uint8_t* buf, uint32_t size, uint32_t rec);
// The byte count WriteFileOfKind writes for KIND_STITCH_EXPORT in the current format.
uint32_t StitchExportLength();
// True when `name` can stand as a style file name: not empty, no separator, no "..", no
// ':' and short enough for gStyleName.
bool StyleNameIsSafe(const char* name);
// The message of a style file that is refused: too short, too long or incomplete.
void ReportDamagedStyleFile(WindowHandle hwnd, const char* path);

// Start-up: gProgramFolder from the running program's folder; the styles folder built and
// created; the lace library read from the product folder into gLaceLibrary (alert 19 and
// an empty library when it cannot be read).
void FindProgramFolder();
void BuildStylesFolder();
void LoadLaceLibrary(WindowHandle hwnd);
