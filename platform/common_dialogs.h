// Common dialogs: open and save file, colour chooser, print dialog, and the printed document
// (a printer device context that draws pages with the ordinary drawing calls).
#pragma once
#include "platform/win_types.h"

// ---- Open and save ----
inline constexpr DWORD OFN_READONLY = 0x1;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x2;
inline constexpr DWORD OFN_HIDEREADONLY = 0x4;
inline constexpr DWORD OFN_NOCHANGEDIR = 0x8;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x1000;
inline constexpr DWORD OFN_CREATEPROMPT = 0x2000;
inline constexpr DWORD OFN_EXPLORER = 0x80000;
inline constexpr DWORD OFN_NODEREFERENCELINKS = 0x100000;
struct OPENFILENAME {
  DWORD lStructSize;
  HWND hwndOwner;
  HINSTANCE hInstance;
  // Pairs of zero-terminated texts, label then pattern ("*.dst", or "*.a;*.b"), ended by an
  // empty text: "Tajima Files (*.DST)\0*.dst\0\0".
  const char* lpstrFilter;
  char* lpstrCustomFilter;
  DWORD nMaxCustFilter;
  DWORD nFilterIndex;  // in: the filter to show first (0 or 1: the first); out: 1-based choice
  char* lpstrFile;     // in: preset name or path; out: the chosen path ('/' separators)
  DWORD nMaxFile;      // room in lpstrFile, terminator included
  char* lpstrFileTitle;  // out: the name without folder
  DWORD nMaxFileTitle;
  const char* lpstrInitialDir;  // '\' is taken as '/'
  const char* lpstrTitle;
  DWORD Flags;
  WORD nFileOffset;
  WORD nFileExtension;
  const char* lpstrDefExt;  // added (with a '.') to a chosen name without an extension
  LPARAM lCustData;
  void* lpfnHook;
  const char* lpTemplateName;
};
// TRUE when a name was chosen. OFN_FILEMUSTEXIST refuses a missing file; OFN_OVERWRITEPROMPT
// asks before an existing file is chosen for saving.
BOOL GetOpenFileName(OPENFILENAME* ofn);
BOOL GetSaveFileName(OPENFILENAME* ofn);
// 0 after a cancel; an error code after a failure.
inline constexpr DWORD CDERR_DIALOGFAILURE = 0xFFFF;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CDERR_LOADRESFAILURE = 0x0007;
inline constexpr DWORD CDERR_LOADSTRFAILURE = 0x0005;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;
DWORD CommDlgExtendedError();

// ---- Colour chooser ----
inline constexpr DWORD CC_RGBINIT = 0x1;
inline constexpr DWORD CC_FULLOPEN = 0x2;
inline constexpr DWORD CC_PREVENTFULLOPEN = 0x4;
inline constexpr DWORD CC_ANYCOLOR = 0x100;
struct CHOOSECOLOR {
  DWORD lStructSize;
  HWND hwndOwner;
  HWND hInstance;
  COLORREF rgbResult;  // in with CC_RGBINIT: the initial colour; out: the chosen colour
  COLORREF* lpCustColors;  // 16 custom colours, read before and written back after the dialog
  DWORD Flags;
  LPARAM lCustData;
  void* lpfnHook;
  const char* lpTemplateName;
};
BOOL ChooseColor(CHOOSECOLOR* cc);

// ---- Print dialog and printing ----
inline constexpr DWORD PD_ALLPAGES = 0x0;
inline constexpr DWORD PD_SELECTION = 0x1;
inline constexpr DWORD PD_PAGENUMS = 0x2;
inline constexpr DWORD PD_NOSELECTION = 0x4;
inline constexpr DWORD PD_NOPAGENUMS = 0x8;
inline constexpr DWORD PD_RETURNDC = 0x100;
inline constexpr DWORD PD_RETURNDEFAULT = 0x400;
inline constexpr DWORD PD_USEDEVMODECOPIES = 0x40000;
struct PRINTDLG {
  DWORD lStructSize;
  HWND hwndOwner;
  HGLOBAL hDevMode;   // always left null: the chosen printer lives in the returned context
  HGLOBAL hDevNames;  // always left null
  HDC hDC;            // out with PD_RETURNDC: the printer context
  DWORD Flags;
  WORD nFromPage, nToPage, nMinPage, nMaxPage, nCopies;
  HINSTANCE hInstance;
  LPARAM lCustData;
};
// With PD_RETURNDC the context prints to the chosen printer or PDF file. Its pages are
// surfaces at the printer's resolution (at most 300 dots per inch), HORZRES x VERTRES dots of
// printable area; each finished page is sent to the printer as it was drawn.
BOOL PrintDlg(PRINTDLG* pd);
// Creates a printer context by printer name (null or "": the default printer), or a PDF file
// when `output` names a path ending in ".pdf".
HDC CreateDC(const char* driver, const char* device, const char* output, const void* devMode);
// Frees a block the print dialog left (none here); null is ignored.
HGLOBAL GlobalFree(HGLOBAL block);

struct DOCINFO {
  int cbSize;
  const char* lpszDocName;
  const char* lpszOutput;  // a ".pdf" path prints to that file instead
  const char* lpszDatatype;
  DWORD fwType;
};
int StartDoc(HDC hdc, const DOCINFO* doc);  // > 0 on success
int StartPage(HDC hdc);
int EndPage(HDC hdc);
int EndDoc(HDC hdc);
int AbortDoc(HDC hdc);
// The older printer escapes: STARTDOC (input: the document name), NEWFRAME, ENDDOC, ABORTDOC.
inline constexpr int NEWFRAME = 1;
inline constexpr int ABORTDOC = 2;
inline constexpr int STARTDOC = 10;
inline constexpr int ENDDOC = 11;
inline constexpr int QUERYESCSUPPORT = 8;
int Escape(HDC hdc, int escape, int inputSize, const char* input, void* output);

// Routes the headless core's message boxes and file dialogs (platform/ui_hooks.h) to this
// layer's MessageBox, GetOpenFileName and GetSaveFileName; their owner handles are windows.
void InstallCoreDialogHooks();
