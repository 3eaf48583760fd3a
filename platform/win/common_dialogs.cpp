// Open and save dialogs (filters, start folder, default extension, must-exist, overwrite
// prompt, chosen filter), the colour chooser, the print dialog and the printed document.
#include <algorithm>
#include <cstring>

#include "platform/sys.h"
#include "platform/win/core.h"

namespace {

// Runs the file, colour and print dialogs and carries printed documents through their jobs. Each
// dialog collects its input in a DialogRecord, takes a scripted answer first when the harness is
// active, asks the back end and records the outcome. PrintDlg and CreateDC tie a print job to a
// printer context; the document and page calls find the job again through that context, and
// StartDoc must succeed before StartPage will. Escape offers the same steps by number.
// gExtendedError is cleared as each dialog starts, so it describes the latest one.
DWORD gExtendedError = 0;

std::string Native(const char* path) {
  std::string s = path ? path : "";
  std::replace(s.begin(), s.end(), '\\', '/');
  return s;
}

// "Label\0pattern\0...\0\0" into pairs; stops at an empty label.
std::vector<std::pair<std::string, std::string>> ParseFilters(const char* list) {
  std::vector<std::pair<std::string, std::string>> out;
  if (!list) return out;
  const char* p = list;
  // The guard stops after 256 pairs, which bounds the walk over a list that lacks its final empty
  // label.
  for (int guard = 0; *p && guard < 256; ++guard) {
    std::string label = p;
    p += label.size() + 1;
    std::string pattern = p;
    p += pattern.size() + 1;
    out.emplace_back(label, pattern);
    // With "Label\0\0" the pattern read is the list's own end, so p is now past it and looking for
    // another label would leave the list. The pair itself is kept.
    if (pattern.empty()) break;
  }
  return out;
}

bool FileExists(const std::string& path) { return GetFileLength(path.c_str()) >= 0; }

std::string NameOf(const std::string& path) {
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Asks until a name passes the checks, the user cancels or the attempts run out. The caller's
// buffers and filter index are filled only once a path is accepted, apart from the size hint for a
// buffer that is too small.
BOOL RunFileDialog(OPENFILENAME* ofn, bool save) {
  gExtendedError = 0;
  if (!ofn || !ofn->lpstrFile || ofn->nMaxFile == 0) {
    gExtendedError = CDERR_INITIALIZATION;
    return FALSE;
  }
  ToolkitFileDialog req;
  req.save = save;
  req.owner = ofn->hwndOwner;
  req.title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? "Save As" : "Open");
  req.filters = ParseFilters(ofn->lpstrFilter);
  int count = static_cast<int>(req.filters.size());
  // Filter numbers count from 1, and 0 means the first. With three filters, 0 gives 1 and 7 gives
  // 3. An empty list is handled apart because std::clamp needs its lower bound not to exceed the
  // upper one.
  req.filterIndex = count == 0 ? 0 : std::clamp(static_cast<int>(ofn->nFilterIndex == 0 ? 1 : ofn->nFilterIndex), 1, count);
  req.initialDir = Native(ofn->lpstrInitialDir);
  // The length is bounded by nMaxFile, so a preset that fills the buffer without a terminator is
  // not read beyond it.
  req.presetName = Native(std::string(ofn->lpstrFile, strnlen(ofn->lpstrFile, ofn->nMaxFile)).c_str());
  req.defaultExtension = ofn->lpstrDefExt ? ofn->lpstrDefExt : "";

  DialogRecord record;
  record.kind = save ? "save" : "open";
  record.name = req.title;
  record.flags = ofn->Flags;
  record.filters = req.filters;
  record.filterIndex = req.filterIndex;
  record.initialDir = req.initialDir;
  record.defaultExtension = req.defaultExtension;
  record.presetFile = req.presetName;

  // Each "continue" below shows the dialog again. In a scripted run every round takes a fresh
  // answer, so a rejected name needs another answer queued after it.
  for (int attempt = 0; attempt < 100; ++attempt) {
    ScriptAnswer answer;
    const ScriptAnswer* script = nullptr;
    if (gHarnessActive) {
      if (!TakeScriptAnswer(save ? ANSWER_SAVE : ANSWER_OPEN, "", &answer) || answer.cancel) {
        record.result = 0;
        RecordDialog(record);
        return FALSE;
      }
      script = &answer;
    }
    std::string path;
    int filter = req.filterIndex;
    if (!BkFileDialog(req, script, &path, &filter)) {
      record.result = 0;
      RecordDialog(record);
      return FALSE;
    }
    path = Native(path.c_str());
    std::string name = NameOf(path);
    if (name.empty()) continue;
    // Done before the existence checks so that they test the final path: "notes" with extension
    // "txt" is looked up as "notes.txt". A name with a dot anywhere in it is left alone.
    if (name.find('.') == std::string::npos && !req.defaultExtension.empty()) path += "." + req.defaultExtension;
    if ((ofn->Flags & OFN_FILEMUSTEXIST) && !save && !FileExists(path)) {
      std::string text = path + "\nFile not found.\nCheck the file name and try again.";
      MessageBox(ofn->hwndOwner, text.c_str(), req.title.c_str(), MB_OK | MB_ICONWARNING);
      continue;
    }
    if (save && (ofn->Flags & OFN_OVERWRITEPROMPT) && FileExists(path)) {
      std::string text = NameOf(path) + " already exists.\nDo you want to replace it?";
      if (MessageBox(ofn->hwndOwner, text.c_str(), "Confirm Save As", MB_YESNO | MB_ICONWARNING) != IDYES) continue;
    }
    if (path.size() + 1 > ofn->nMaxFile) {
      gExtendedError = FNERR_BUFFERTOOSMALL;
      // The needed size, terminator included, goes into the first two bytes, low byte first. A
      // path of 299 characters needs 300, stored as 0x2C and 0x01.
      if (ofn->nMaxFile >= 2) {
        ofn->lpstrFile[0] = static_cast<char>((path.size() + 1) & 0xFF);
        ofn->lpstrFile[1] = static_cast<char>(((path.size() + 1) >> 8) & 0xFF);
      }
      record.result = 0;
      RecordDialog(record);
      return FALSE;
    }
    std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
    size_t slash = path.rfind('/');
    size_t offset = slash == std::string::npos ? 0 : slash + 1;
    size_t dot = path.rfind('.');
    ofn->nFileOffset = static_cast<WORD>(offset);
    // The index just after the last dot, or the path's length when the name has none.
    // "/a.b/pic.bmp" gives offset 5 and extension 9; in "/a.b/pic" the dot at 2 belongs to the
    // folder, so the result is 8.
    ofn->nFileExtension = static_cast<WORD>((dot != std::string::npos && dot >= offset) ? dot + 1 : path.size());
    if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0) {
      std::string title = path.substr(offset);
      // A title that is too long is cut to leave room for the terminator; unlike the path, this is
      // no error.
      size_t n = std::min<size_t>(title.size(), ofn->nMaxFileTitle - 1);
      std::memcpy(ofn->lpstrFileTitle, title.data(), n);
      ofn->lpstrFileTitle[n] = 0;
    }
    ofn->nFilterIndex = static_cast<DWORD>(filter);
    record.result = filter;
    record.resultPath = path;
    RecordDialog(record);
    return TRUE;
  }
  record.result = 0;
  RecordDialog(record);
  return FALSE;
}

}  // namespace

BOOL GetOpenFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, false); }
BOOL GetSaveFileName(OPENFILENAME* ofn) { return RunFileDialog(ofn, true); }
DWORD CommDlgExtendedError() { return gExtendedError; }

BOOL ChooseColor(CHOOSECOLOR* cc) {
  gExtendedError = 0;
  if (!cc) return FALSE;
  COLORREF initial = (cc->Flags & CC_RGBINIT) ? (cc->rgbResult & 0xFFFFFF) : 0;
  // The dialog works on this copy, and the caller's sixteen entries are rewritten only after OK,
  // so cancelling leaves them as they were.
  COLORREF custom[16] = {};
  if (cc->lpCustColors)
    for (int i = 0; i < 16; ++i) custom[i] = cc->lpCustColors[i] & 0xFFFFFF;
  DialogRecord record;
  record.kind = "colour";
  record.flags = cc->Flags;
  record.colour = initial;
  record.customColours.assign(custom, custom + 16);
  ScriptAnswer answer;
  const ScriptAnswer* script = nullptr;
  if (gHarnessActive) {
    if (!TakeScriptAnswer(ANSWER_COLOUR, "", &answer) || answer.cancel) {
      record.result = 0;
      RecordDialog(record);
      return FALSE;
    }
    script = &answer;
  }
  COLORREF result = initial;
  bool ok = BkColourDialog(cc->hwndOwner, initial, custom, (cc->Flags & CC_FULLOPEN) != 0, script, &result);
  if (ok) {
    cc->rgbResult = result & 0xFFFFFF;
    if (cc->lpCustColors)
      for (int i = 0; i < 16; ++i) cc->lpCustColors[i] = custom[i];
  }
  record.result = ok ? 1 : 0;
  record.resultPath.clear();
  if (ok) record.colour = result;
  RecordDialog(record);
  return ok ? TRUE : FALSE;
}

// Takes over the job: on failure it is freed here, so callers must not free it again.
static HDC PrinterContext(int job) {
  HDC hdc = NewDc(DC_PRINTER, nullptr);
  if (!hdc) {
    FreePrintJob(job);
    return nullptr;
  }
  FindDc(hdc)->printJob = job;
  return hdc;
}

BOOL PrintDlg(PRINTDLG* pd) {
  gExtendedError = 0;
  if (!pd) return FALSE;
  // Cleared first so that every failing return leaves null handles behind. The two device blocks
  // stay null on success as well.
  pd->hDC = nullptr;
  pd->hDevMode = nullptr;
  pd->hDevNames = nullptr;
  DialogRecord record;
  record.kind = "print";
  record.flags = pd->Flags;
  ScriptAnswer answer;
  const ScriptAnswer* script = nullptr;
  if (gHarnessActive) {
    if (!TakeScriptAnswer(ANSWER_PRINT, "", &answer) || answer.cancel) {
      record.result = 0;
      RecordDialog(record);
      return FALSE;
    }
    script = &answer;
  }
  // The job exists before the dialog because the dialog fills it in. From here on each path must
  // either free it or hand it to a context; the scripted cancel above returns before there is one.
  int job = NewPrintJob();
  bool ok = BkPrintDialog(pd->hwndOwner, script, &gPrintJobs[static_cast<size_t>(job)]);
  record.result = ok ? 1 : 0;
  record.resultPath = gPrintJobs[static_cast<size_t>(job)].outputPath;
  RecordDialog(record);
  if (!ok) {
    FreePrintJob(job);
    return FALSE;
  }
  if (pd->Flags & PD_RETURNDC)
    pd->hDC = PrinterContext(job);
  else
    FreePrintJob(job);
  return TRUE;
}

HDC CreateDC(const char* driver, const char* device, const char* output, const void*) {
  if (driver && strcasecmp(driver, "DISPLAY") == 0) return NewDc(DC_INFO, nullptr);
  int job = NewPrintJob();
  // A reference into the job table, so no further job may be created while it is in use.
  PrintJob& j = gPrintJobs[static_cast<size_t>(job)];
  j.printer = device ? device : "";
  std::string out = Native(output);
  // Only a PDF path is taken as the output file; any other output name is ignored. The length test
  // wants something before the extension: "a.pdf" passes, ".pdf" alone does not.
  if (out.size() > 4 && strcasecmp(out.c_str() + out.size() - 4, ".pdf") == 0) j.outputPath = out;
  if (!BkPrinterSetUp(&j)) {
    FreePrintJob(job);
    return nullptr;
  }
  return PrinterContext(job);
}

HGLOBAL GlobalFree(HGLOBAL block) {
  if (block) FreeFixedBlock(block);
  return nullptr;
}

// Gives null for an unknown context, one that is not a printer's or one without a job, which the
// calls below report as failure. The pointer leads into gPrintJobs, so it is fetched anew for each
// call.
static PrintJob* JobOf(HDC hdc) {
  DcRecord* dc = FindDc(hdc);
  if (!dc || dc->kind != DC_PRINTER || dc->printJob < 0) return nullptr;
  return &gPrintJobs[static_cast<size_t>(dc->printJob)];
}

int StartDoc(HDC hdc, const DOCINFO* doc) {
  PrintJob* j = JobOf(hdc);
  if (!j || j->docStarted) return 0;
  if (doc && doc->lpszDocName) j->docName = doc->lpszDocName;
  if (doc && doc->lpszOutput) {
    std::string out = Native(doc->lpszOutput);
    if (out.size() > 4 && strcasecmp(out.c_str() + out.size() - 4, ".pdf") == 0) {
      j->outputPath = out;
      // The output path has just changed, so the printer is set up again before the document
      // starts.
      BkPrinterSetUp(j);
    }
  }
  if (!BkPrinterStartDoc(j)) return 0;
  j->docStarted = true;
  j->pages = 0;
  // The job's index plus one, so that the first job gives 1 and a started document is always above
  // zero.
  return static_cast<int>(j - gPrintJobs.data()) + 1;
}

int StartPage(HDC hdc) {
  PrintJob* j = JobOf(hdc);
  if (!j || !j->docStarted || j->pageStarted) return 0;
  j->page = Surface{};
  // Every page starts as a new opaque white surface of the job's page size; nothing carries over
  // from the page before.
  ResizeSurface(j->page, j->pageWidth, j->pageHeight, 0xFFFFFFFFu);
  j->pageStarted = true;
  return 1;
}

int EndPage(HDC hdc) {
  PrintJob* j = JobOf(hdc);
  if (!j || !j->pageStarted) return 0;
  bool ok = BkPrinterPage(j);
  // The page is closed and counted even if the back end refused it, so StartPage can be called
  // again.
  j->pageStarted = false;
  ++j->pages;
  return ok ? 1 : 0;
}

int EndDoc(HDC hdc) {
  PrintJob* j = JobOf(hdc);
  if (!j || !j->docStarted) return 0;
  // Sends a page that is still open; clearing the surface below would otherwise lose it.
  if (j->pageStarted) EndPage(hdc);
  bool ok = BkPrinterEndDoc(j, false);
  j->docStarted = false;
  j->page = Surface{};
  return ok ? 1 : 0;
}

// Unlike EndDoc, drops an open page without sending it and passes true to the back end. The
// context keeps its job, so StartDoc can be called on it again.
int AbortDoc(HDC hdc) {
  PrintJob* j = JobOf(hdc);
  if (!j || !j->docStarted) return 0;
  BkPrinterEndDoc(j, true);
  j->docStarted = false;
  j->pageStarted = false;
  j->page = Surface{};
  return 1;
}

int Escape(HDC hdc, int escape, int inputSize, const char* input, void*) {
  switch (escape) {
    case QUERYESCSUPPORT: {
      if (!input || inputSize < static_cast<int>(sizeof(int))) return 0;
      int asked;
      // Copied out because a char pointer need not be aligned for an int.
      std::memcpy(&asked, input, sizeof asked);
      return (asked == STARTDOC || asked == NEWFRAME || asked == ENDDOC || asked == ABORTDOC || asked == QUERYESCSUPPORT) ? 1 : 0;
    }
    case STARTDOC: {
      std::string name = input ? std::string(input, strnlen(input, inputSize > 0 ? static_cast<size_t>(inputSize) : 0)) : "";
      DOCINFO doc{sizeof(DOCINFO), name.c_str(), nullptr, nullptr, 0};
      if (StartDoc(hdc, &doc) <= 0) return -1;
      // There is no escape for starting a page, so STARTDOC opens the first one and NEWFRAME
      // closes the current page and opens the next.
      return StartPage(hdc) > 0 ? 1 : -1;
    }
    case NEWFRAME:
      if (EndPage(hdc) <= 0) return -1;
      return StartPage(hdc) > 0 ? 1 : -1;
    case ENDDOC: return EndDoc(hdc) > 0 ? 1 : -1;
    case ABORTDOC: return AbortDoc(hdc) > 0 ? 1 : -1;
  }
  return 0;
}
