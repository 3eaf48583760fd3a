// File kinds: the shared dialog set-up, the open and save dispatchers, whole-file reads into
// each kind's buffer (design images through a staging block), writes that replace the
// target only when complete, and the start-up folder and lace-library loads.
#include "files/file_kinds.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <strings.h>

#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "files/dst.h"
#include "files/glyph_files.h"
#include "files/trace_picture_file.h"
#include "files/pes.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

// One request shared by open and save set-ups. Fields that a set-up does not assign keep the
// values of the one before, and several kinds rely on that for their filters, folder or default
// extension.
FileDialogRequest gFileDialog;
char gFilePath[PATH_CAPACITY];
char gFileTitle[FILE_TITLE_CAPACITY];
char gProgramFolder[PATH_CAPACITY];
char gProductFolder[PATH_CAPACITY];
char gStylesFolder[PATH_CAPACITY];
// Bare name of the current design, without folder or extension. SaveFileOfKind offers it as the
// name of the next design save, while the journal path is built from gDesignName instead.
char gDesignBaseName[PATH_CAPACITY];
char gDesignName[PATH_CAPACITY];
char gStyleName[STYLE_NAME_CHARS];
// Outcome of the last OpenFileOfKind: 1 when the file was loaded, -1 when the dialog was cancelled
// or the load failed, and 0 while the dialog is up.
int16_t gLoadResult;
// Set to 1 after a successful load or write. Neither OpenFileOfKind nor SaveFileOfKind clears it,
// so a caller that tests it has to zero it beforehand.
uint16_t gFileDone;
// Byte count for saving an alphabet or a stitch bitmap. It is signed, and a negative value is
// written as length 0.
int32_t gFileLength;
// Allocated size of the last glyph record block, which is larger than its file. The value -1 after
// the alphabet conversion marks a corrupt chain.
int32_t gLibraryFileSize;
uint32_t gGlyphFileLength;
uint16_t gGlyphFileCorrupt;
uint16_t gImportFormat;
char gFloppyNames[FLOPPY_NAME_COUNT][FLOPPY_NAME_CHARS];
int16_t gFloppyMode;
// Block that a stitch bitmap is saved from. SaveFileOfKind frees it after the write attempt, and
// gPictureSize bounds how much of it may be written.
uint8_t* gPicture;
uint32_t gPictureSize;

// Folders each set-up builds from the documents folder.
static char gTajimaFolder[PATH_CAPACITY];
static char gAlphabetFolder[PATH_CAPACITY];
static char gMelcoFolder[PATH_CAPACITY];
static char gJournalFolder[PATH_CAPACITY];
static char gBarudanFolder[PATH_CAPACITY];

// Pointers and names are only reset here and no block is freed, so this belongs before any picture
// is held. It also empties gStylesFolder, so BuildStylesFolder has to come after it.
void SetFileKindDefaults() {
  gFileDialog = {};
  gFilePath[0] = gFileTitle[0] = '\0';
  gProgramFolder[0] = gProductFolder[0] = gStylesFolder[0] = '\0';
  gTajimaFolder[0] = gAlphabetFolder[0] = gMelcoFolder[0] = gJournalFolder[0] = gBarudanFolder[0] = '\0';
  gDesignBaseName[0] = '\0';
  std::snprintf(gDesignName, sizeof gDesignName, "%s", "QUORV_INIT");
  gStyleName[0] = '\0';
  gLoadResult = 0;
  gFileDone = 0;
  gFileLength = 0;
  gLibraryFileSize = 0;
  gGlyphFileLength = 0;
  gGlyphFileCorrupt = 0;
  gImportFormat = IMP_NONE;
  std::memset(gFloppyNames, 0, sizeof gFloppyNames);
  gFloppyMode = 0;
  gPicture = nullptr;
  gPictureSize = 0;
}

// ---- Dialog set-up -----------------------------------------------------------------

static const char kDesignFilters[] =
    "Kavrel Files  (*.KVR)\0*.kvr\0MacKavrel Files  (*.MKQ)\0*.mkq\0 Kavrel Files  (*.DES)\0*.des\0"
    " Journal File (*.JRL)\0*.jrl\0";
// A filter list is pairs of label and pattern, each ended by a zero byte, and the literal's own
// terminator supplies the second zero that closes the list.
static const char kAlphabetFilters[] = "Alphabet Files (*.ALF)\0*.alf\0Mac Alphabet Files (*.FNT)\0*.fnt\0";
static const char kBitmapFilters[] = "Bit Map (*.BMP)\0*.bmp\0";
static const char kPictureFilters[] = "Bit Map (*.BMP)\0*.bmp\0Pictures (*.PNG, *.JPG)\0*.png;*.jpg;*.jpeg\0";
static const char kPreferenceFilters[] = "Kavrel Preference (*.PXX)\0*.pxx\0";
static const char kLaceFilters[] = "Lace Objects (*.LDF)\0*.ldf\0";
static const char kStyleFilters[] = "Style Files (*.STY)\0*.sty\0";
static const char kJournalFilters[] = "Journal Files (*.JRL)\0*.jrl\0";
static const char kTajimaFilters[] = "Tajima Files (*.DST)\0*.dst\0";
// The order of these pairs matters: after an import LoadFileOfKind turns the chosen filter,
// counted from 1, into the format. Moving a pair would make files be read as another format.
static const char kDatFilters[] =
    "Barudan DAT Files (*.DAT)\0*.dat\0 Barudan FDR Files (*.U08)\0*.u08\0 Toyota Files (*.DAT)\0*.dat\0";
static const char kMelcoFilters[] = "Melco Files (*.EXP)\0*.exp\0";
static const char kSewFilters[] = "Marvek SEW Files (*.SEW)\0*.sew\0";
static const char kPesFilters[] = "Brother PES Files V1.0(*.PES)\0*.pes\0";
static const char kJefFilters[] = "Marvek JEF Files (*.JEF)\0*.jef\0";
static const char kJefPlusFilters[] = "Marvek JEF+ Files (*.JEF+)\0*.jef+\0";
static const char kCndFilters[] = "Melco Cond Files (*.CND)\0*.cnd\0";
static const char kPumFilters[] = "Proel Files (*.PUM)\0*.pum\0";
static const char kKsmFilters[] = "Pfaff Files (*.KSM)\0*.ksm\0";
static const char kPecFilters[] = "Brother PEC Files (*.PEC)\0*.pec\0";
static const char kPcsFilters[] = "PCS Files (*.PCS)\0*.pcs\0";
static const char kXxxFilters[] = "Singer XXX Files (*.XXX)\0*.xxx\0";
static const char kFlagByteFilters[] = "Flag Byte Stitch Files (*.*)\0*.*\0";

// Bounded "%s%s..." into a path buffer; false (and an empty result) when it does not fit.
static bool JoinPath(char* out, uint32_t size, const char* a, const char* b = "", const char* c = "",
                     const char* d = "") {
  // snprintf returns the length the whole text needs, without its terminator, so a result equal to
  // the size is already too long. With size 8, "abcdefg" gives 7 and fits, while "abcdefgh" gives
  // 8 and is refused.
  int n = std::snprintf(out, size, "%s%s%s%s", a, b, c, d);
  if (n < 0 || static_cast<uint32_t>(n) >= size) {
    out[0] = '\0';
    return false;
  }
  return true;
}

// The folders are rebuilt at each dialog set-up, so a moved documents folder is picked up. A
// folder whose path is too long is left as an empty string by JoinPath.
static void BuildDocumentFolders() {
  std::string docs = GetDocumentsFolder();
  const char* d = docs.c_str();
  JoinPath(gProductFolder, PATH_CAPACITY, d, "\\Quorvane\\");
  JoinPath(gTajimaFolder, PATH_CAPACITY, d, "\\Quorvane\\", "Tajima\\");
  JoinPath(gAlphabetFolder, PATH_CAPACITY, d, "\\Quorvane\\", "Alphabet Files\\");
  JoinPath(gMelcoFolder, PATH_CAPACITY, d, "\\Quorvane\\", "Melco\\");
  JoinPath(gJournalFolder, PATH_CAPACITY, d, "\\Quorvane\\", "Journal\\");
  JoinPath(gBarudanFolder, PATH_CAPACITY, d, "\\Quorvane\\", "Barudan\\");
}

// Accepts a name that can serve as a single file name inside the styles folder: not empty, shorter
// than STYLE_NAME_CHARS, and without separators, a drive colon, control characters or two dots in
// a row.
bool StyleNameIsSafe(const char* name) {
  if (name == nullptr) return false;
  size_t n = strnlen(name, STYLE_NAME_CHARS);
  // strnlen gives STYLE_NAME_CHARS when it finds no terminator in the field. Refusing that case
  // here means the strstr below runs on a terminated string.
  if (n == 0 || n >= STYLE_NAME_CHARS) return false;
  if (std::strstr(name, "..")) return false;
  for (size_t i = 0; i < n; ++i) {
    // With a signed char, letters above 127 would be negative and fail the test against 32, so
    // accented names would be refused.
    unsigned char c = static_cast<unsigned char>(name[i]);
    if (c == '/' || c == '\\' || c == ':' || c < 32) return false;
  }
  return true;
}

// Styles folder + gStyleName + ".sty" into gFilePath; empty when the name is not safe or
// there is no styles folder (the name alone would land in the working folder).
static void PresetStylePath() {
  // Emptied first, so a refused name cannot leave the path of an earlier dialog behind.
  // SaveFileOfKind would otherwise write or delete that earlier file.
  gFilePath[0] = '\0';
  if (StyleNameIsSafe(gStyleName) && gStylesFolder[0] != '\0')
    JoinPath(gFilePath, PATH_CAPACITY, gStylesFolder, gStyleName, ".sty");
}

void ReportDamagedStyleFile(WindowHandle hwnd, const char* path) {
  char text[PATH_CAPACITY + 96];
  std::snprintf(text, sizeof text, "%s >>>  is not a complete style file and has not been loaded", path);
  ShowMessageBox(hwnd, text, "Style Loading", MSGBOX_OK);
}

// Returns null for a format without an extension of its own, in which case SetupFileDialog leaves
// the previous default extension in place.
static const char* ExportExtension(uint16_t format) {
  switch (format) {
    case FMT_DST:
    case FMT_DST_ALT: return "dst";
    case FMT_DAT:
    case FMT_DAT_ALT: return "dat";
    case FMT_EXP:
    case FMT_EXP_DECO: return "exp";
    case FMT_SEW: return "sew";
    case FMT_PES: return "pes";
    case FMT_JEF: return "jef";
    case FMT_JEF_PLUS: return "jef+";
    default: return nullptr;
  }
}

static const char* ImportExtension(uint16_t format) {
  switch (format) {
    case IMP_DST: return "dst";
    case IMP_DAT: return "dat";
    case IMP_EXP: return "exp";
    case IMP_SEW:
    case IMP_SEW_ALT: return "sew";
    case IMP_JEF:
    case IMP_JEF_ALT: return "jef";
    case IMP_CND: return "cnd";
    case IMP_PUM: return "pum";
    case IMP_KSM: return "ksm";
    case IMP_PES: return "pes";
    case IMP_PEC: return "pec";
    case IMP_PCS: return "pcs";
    case IMP_JEF_PLUS: return "jef+";
    case IMP_XXX: return "xxx";
    default: return nullptr;
  }
}

// A format that is not listed keeps the filters of the previous set-up, but the initial folder is
// the product folder in every case.
static void SetExportFilters() {
  switch (gOutputFormat) {
    case FMT_DST:
    case FMT_DST_ALT: gFileDialog.filters = kTajimaFilters; break;
    case FMT_DAT:
    case FMT_DAT_ALT: gFileDialog.filters = kDatFilters; break;
    case FMT_EXP:
    case FMT_EXP_DECO: gFileDialog.filters = kMelcoFilters; break;
    case FMT_SEW: gFileDialog.filters = kSewFilters; break;
    case FMT_PES: gFileDialog.filters = kPesFilters; break;
    case FMT_JEF: gFileDialog.filters = kJefFilters; break;
    case FMT_JEF_PLUS: gFileDialog.filters = kJefPlusFilters; break;
    default: break;
  }
  gFileDialog.initialFolder = gProductFolder;
}

static void SetImportFilters() {
  const char* filters = nullptr;
  const char* folder = nullptr;
  switch (gImportFormat) {
    case IMP_DST: filters = kTajimaFilters, folder = gTajimaFolder; break;
    case IMP_DAT: filters = kDatFilters, folder = gBarudanFolder; break;
    case IMP_EXP: filters = kMelcoFilters, folder = gMelcoFolder; break;
    case IMP_SEW:
    case IMP_SEW_ALT: filters = kSewFilters, folder = gMelcoFolder; break;
    case IMP_JEF:
    case IMP_JEF_ALT: filters = kJefFilters, folder = gMelcoFolder; break;
    case IMP_CND: filters = kCndFilters; break;
    case IMP_PUM: filters = kPumFilters; break;
    case IMP_KSM: filters = kKsmFilters; break;
    case IMP_PES: filters = kPesFilters; break;
    case IMP_PEC: filters = kPecFilters; break;
    case IMP_PCS: filters = kPcsFilters; break;
    case IMP_JEF_PLUS: filters = kJefPlusFilters; break;
    case IMP_XXX: filters = kXxxFilters; break;
    case IMP_FLAG_BYTE: filters = kFlagByteFilters; break;
    default: break;
  }
  // Filters and folder are assigned separately because the formats from IMP_CND onwards name no
  // folder: their dialog opens in the folder that the previous set-up left.
  if (filters) gFileDialog.filters = filters;
  if (folder) gFileDialog.initialFolder = folder;
  gFilePath[0] = '\0';
  gFileTitle[0] = '\0';
}

// The extension a name typed without one receives: the file kind's own, for stitch files
// that of the format being written or read; null keeps the previous one.
static const char* DefaultExtensionOfKind(uint16_t kind) {
  switch (kind) {
    case KIND_DESIGN: return "kvr";
    case KIND_ALPHABET: return "fnt";
    case KIND_RAW: return "cad";
    case KIND_PICTURE:
    case KIND_STITCH_BITMAP: return "bmp";
    case KIND_PREFERENCES: return "pxx";
    case KIND_LACE_OBJECTS: return "ldf";
    case KIND_STYLE:
    case KIND_STYLE_DELETE:
    case KIND_STYLE_SET:
    case KIND_STYLE_LOAD: return "sty";
    case KIND_JOURNAL: return "jrl";
    case KIND_STITCH_EXPORT: return ExportExtension(gOutputFormat);
    case KIND_STITCH_IMPORT: return ImportExtension(gImportFormat);
    default: return nullptr;
  }
}

// Prepares the shared request for one kind of file and, for some kinds, presets gFilePath. Both
// dispatchers call it first, and kinds opened without a dialog are then read straight from that
// path, so the presets decide which file is loaded.
void SetupFileDialog(WindowHandle hwnd, uint16_t kind) {
  BuildDocumentFolders();
  gFileDialog.owner = hwnd;
  // LoadDesignImage and LoadFileOfKind take the chosen filter from here. Zero matches none of
  // their tests, so a load without a dialog is not treated as the Mac or journal file picked in an
  // earlier one.
  gFileDialog.filterIndex = 0;
  gFileDialog.path = gFilePath;
  gFileDialog.pathSize = PATH_CAPACITY;
  gFileDialog.title = gFileTitle;
  gFileDialog.titleSize = FILE_TITLE_CAPACITY;
  switch (kind) {
    case KIND_DESIGN: gFileDialog.filters = kDesignFilters, gFileDialog.initialFolder = gTajimaFolder; break;
    case KIND_ALPHABET: gFileDialog.filters = kAlphabetFilters, gFileDialog.initialFolder = gAlphabetFolder; break;
    case KIND_MOTIF:
    case KIND_RAW: gFileDialog.filters = kDesignFilters; break;
    case KIND_STITCH_IMPORT: SetImportFilters(); break;
    case KIND_PICTURE: gFileDialog.filters = kPictureFilters, gFilePath[0] = '\0'; break;
    case KIND_PREFERENCES:
      gFileDialog.filters = kPreferenceFilters, gFileDialog.initialFolder = gProductFolder;
      // OpenFileOfKind shows no dialog for preferences, so this is the path it loads.
      JoinPath(gFilePath, PATH_CAPACITY, gProductFolder, "Prefs.pxx");
      break;
    case KIND_LACE_OBJECTS:
      gFileDialog.filters = kLaceFilters, gFileDialog.initialFolder = gProductFolder;
      JoinPath(gFilePath, PATH_CAPACITY, gProductFolder, "\\", "LaceObjects.ldf");
      break;
    case KIND_STITCH_EXPORT: SetExportFilters(), gFilePath[0] = '\0'; break;
    case KIND_STYLE:
    case KIND_STYLE_DELETE:
    case KIND_STYLE_SET:
      gFileDialog.filters = kStyleFilters, gFileDialog.initialFolder = gStylesFolder;
      // For KIND_STYLE_DELETE an empty result here is what stops SaveFileOfKind from removing
      // anything.
      PresetStylePath();
      break;
    case KIND_STITCH_BITMAP:
      gFileDialog.filters = kBitmapFilters, gFileDialog.initialFolder = gProductFolder;
      gFilePath[0] = gFileTitle[0] = '\0';
      break;
    // The path is left alone: OpenFileOfKind loads this kind without a dialog, from whatever the
    // caller put in gFilePath.
    case KIND_STYLE_LOAD: gFileDialog.filters = kStyleFilters, gFileDialog.initialFolder = gStylesFolder; break;
    case KIND_JOURNAL:
      gFileDialog.filters = kJournalFilters, gFileDialog.initialFolder = gJournalFolder;
      JoinPath(gFilePath, PATH_CAPACITY, gJournalFolder, gDesignName, ".jrl");
      break;
    default: break;  // KIND_LACE_BLOCK keeps the previous set-up
  }
  const char* extension = DefaultExtensionOfKind(kind);
  if (extension != nullptr) gFileDialog.defaultExtension = extension;
}

// ---- Dialogs -----------------------------------------------------------------------

// Fills the shared dialog request for one open or save dialog on the path and title buffers.
static void PrepareFileDialog(WindowHandle hwnd, decltype(gFileDialog.mode) mode, decltype(gFileDialog.flags) flags,
                              char* path, char* title) {
  // The sizes are fixed here, not passed in, so every path buffer given to the two dialog
  // functions must hold PATH_CAPACITY bytes and every title buffer FILE_TITLE_CAPACITY. Filters,
  // folder and default extension stay as SetupFileDialog left them.
  gFileDialog.owner = hwnd;
  gFileDialog.mode = mode;
  gFileDialog.flags = flags;
  gFileDialog.path = path;
  gFileDialog.pathSize = PATH_CAPACITY;
  gFileDialog.title = title;
  gFileDialog.titleSize = FILE_TITLE_CAPACITY;
}

int RunOpenFileDialog(WindowHandle hwnd, char* path, char* title) {
  PrepareFileDialog(hwnd, FILE_DIALOG_OPEN, FD_FILE_MUST_EXIST, path, title);
  return RunFileDialog(&gFileDialog);
}

// The codes are the extended errors of the Windows common dialogs. Zero does not reach this
// function, since the caller takes it as a plain cancel.
static const char* DialogErrorText(uint32_t code) {
  switch (code) {
    case 0xFFFF: return "The system encountered a CDERR_DIALOGFAILURE";
    case 6: return "The system encountered a CDERR_FINDRESFAILURE";
    case 2: return "The system encountered a CDERR_INITIALIZATION";
    case 7: return "The system encountered a CDERR_LOADRESFAILURE";
    case 5: return "The system encountered a CDERR_LOADSTRFAILURE";
    case 0x3003: return "The system encountered a FNERR_BUFFERTOOSMALL";
    default: return "The system encountered an undefined error";
  }
}

int RunSaveFileDialog(WindowHandle hwnd, char* path, char* title) {
  PrepareFileDialog(hwnd, FILE_DIALOG_SAVE, FD_OVERWRITE_PROMPT, path, title);
  uint32_t keptRecordCount = gRecordCount;  // paints during the dialog regenerate and reset it
  int chosen = RunFileDialog(&gFileDialog);
  gRecordCount = keptRecordCount;
  // A dialog that returns nothing with error code 0 was cancelled, which needs no message. The
  // caller sees 0 in both cases.
  if (!chosen && gFileDialog.extendedError != 0) {
    ShowMessageBox(nullptr, DialogErrorText(gFileDialog.extendedError), "System Error", MSGBOX_OK);
    return 0;
  }
  return chosen;
}

// ---- Loading -----------------------------------------------------------------------

static void ReportUnreadable(WindowHandle hwnd, const char* path) {
  char text[PATH_CAPACITY + 64];
  std::snprintf(text, sizeof text, "%s >>>  could not be opened", path);
  ShowMessageBox(hwnd, text, "File Error", MSGBOX_OK);
}

// The kinds whose files are read as design images. KIND_JOURNAL is not among them: a journal is
// opened as KIND_DESIGN through the fourth filter.
static bool IsDesignKind(uint16_t kind) {
  return kind == KIND_DESIGN || kind == KIND_PREFERENCES || kind == KIND_LACE_OBJECTS;
}

// Turns one record in place, and calling it twice would undo the work. It may also return false
// after the header words have been turned, so a buffer that failed must be thrown away.
bool SwapDesignRecordBytes(uint8_t* buf, uint32_t size, uint32_t rec) {
  // rec is compared with size before the subtraction, because size - rec is unsigned and would
  // wrap to a huge value for an offset past the end.
  if (buf == nullptr || rec % 4 != 0 || rec > size || size - rec < RECORD_MIN_BYTES) return false;
  auto reverse4 = [&](uint32_t at) {
    std::swap(buf[at], buf[at + 3]);
    std::swap(buf[at + 1], buf[at + 2]);
  };
  reverse4(rec + REC_NEXT);
  reverse4(rec + REC_PREV);
  for (uint32_t w = REC_NUMBER; w <= REC_PARAM32; w += 2) std::swap(buf[rec + w], buf[rec + w + 1]);
  // The point count is taken after the words above have been turned, and checked against the space
  // left before a point is touched. A negative count or one that runs past the buffer fails the
  // record.
  int n = RecPointCount(buf, rec);
  if (n < 0 || RecordBytes(n) > size - rec) return false;
  // Reversing all four bytes of a point also exchanges its two halves: 01 02 03 04 becomes 04 03
  // 02 01, while turning each half separately would give 02 01 04 03.
  for (int i = 0; i < n; ++i) reverse4(RecPointOffset(rec, i));
  return true;
}

// Turns the big-endian records of a Mac design image into the in-memory order, following
// the chain from byte 179; false when a record leaves the image or a link goes back.
static bool SwapMacDesignImage(uint8_t* image, uint32_t length) {
  if (length < DESIGN_HEADER_BYTES + RECORD_MIN_BYTES) return false;
  uint8_t* records = image + DESIGN_HEADER_BYTES;
  uint32_t size = length - DESIGN_HEADER_BYTES;
  for (uint32_t rec = 0;;) {
    // The record is turned before its link and size are read, as both are meaningless in the
    // file's byte order.
    if (!SwapDesignRecordBytes(records, size, rec)) return false;
    uint32_t next = RecNext(records, rec);
    if (next == 0) return true;
    // A link must lead at least to the end of this record: for a 60-byte record at 0, a next of 40
    // is refused. This makes the walk end and prevents a record from being turned twice, which
    // would put it back in file order.
    if (next < rec + RecSize(records, rec)) return false;
    rec = next;
  }
}

static bool HasDesignTag(const uint8_t* image, uint32_t length) {
  return length >= DESIGN_HEADER_BYTES &&
         (std::memcmp(image + DH_TAG, "KAVROP", 6) == 0 || std::memcmp(image + DH_TAG, "KAVRPP", 6) == 0);
}

// Level of the conversion a design image needs by its version character.
static int DesignConversionLevel(const uint8_t* image) {
  // Version '1' gives 3, '2' and '3' give 4, and anything else gives 0. LoadDesignImage patches
  // complex fills at level 3 and resets the stitch parameters and units at every level but 4.
  char v = static_cast<char>(image[DH_VERSION]);
  if (v == '1') return 3;
  if (v == '2' || v == '3') return 4;
  return 0;
}

// Converts and unpacks a design image into gDesign. The image is changed in place, so it must be a
// scratch copy. The chosen dialog filter decides whether it is taken as a Mac file, and the alerts
// raised here are for KIND_DESIGN.
bool LoadDesignImage(WindowHandle hwnd, uint16_t kind, uint8_t* image, uint32_t length) {
  // Filters count from 1, so 2 is the Mac entry of kDesignFilters.
  bool mac = gFileDialog.filterIndex == 2;
  if (mac) {
    if (length < 228) return false;
    // The first 228 bytes of a Mac file are dropped so that the design header starts at byte 0, as
    // in the other files: 1000 bytes become 772. Source and target overlap, hence memmove.
    std::memmove(image, image + 228, length - 228);
    length -= 228;
    if (!SwapMacDesignImage(image, length)) return false;
  }
  // Filter 4 is the journal. With the path emptied, OpenFileOfKind derives an empty base name, so
  // the next design save does not offer the journal's name. The file has already been read by now.
  if (gFileDialog.filterIndex == 4 || gFileDialog.filterIndex == 5) gFilePath[0] = '\0';
  // A Mac image is accepted without the tag, since its record chain has just been checked.
  if (length < DESIGN_HEADER_BYTES || (!mac && !HasDesignTag(image, length))) {
    gStitchCount = UINT32_MAX;  // -1: not a design file
    if (kind == KIND_DESIGN) {
      gAlertNumber = ALERT_NOT_A_DESIGN_FILE;
      ShowAlert(hwnd);
    }
    return false;
  }
  // The version character belongs to the file image, so it is read before the image is handed over
  // for unpacking.
  int level = DesignConversionLevel(image);
  if (!UnpackDesignImage(image, length)) {
    if (kind == KIND_DESIGN) {
      gAlertNumber = ALERT_NOT_A_DESIGN_FILE;
      ShowAlert(hwnd);
    }
    return false;
  }
  // The unpacked list is sound: complex fills of the oldest level get their gradient words.
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  // The step limit ends the walk even if the links should form a loop.
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (level == 3 && RecType(gDesign, rec) == OBJ_COMPLEX_FILL) {
      SetRecWord(gDesign, rec, REC_PARAM38, 100);
      SetRecWord(gDesign, rec, REC_PARAM40, 4);
    }
  }
  DeriveListState();
  // Level 4 keeps the parameters and units it has at this point. For the others, the first
  // record's REC_CURVED word chooses: 0xFFFF means metric, any other value inches.
  if (level != 4) {
    bool metric = RecUWord(gDesign, 0, REC_CURVED) == 0xFFFF;
    gStitchParams = metric ? kMetricStitchParams : kInchStitchParams;
    gUnits = metric ? UNITS_METRIC : UNITS_INCH;
  }
  return true;
}

// Allocates the blocks of a glyph file of `length` bytes; false (after the memory message)
// when one is missing.
static bool AllocateGlyphBlocks(WindowHandle hwnd, const char* path, uint16_t kind, uint32_t length) {
  bool alphabet = kind == KIND_ALPHABET;
  uint32_t size = length + (alphabet ? ALPHABET_BLOCK_EXTRA : MOTIF_BLOCK_EXTRA);
  uint8_t* records = static_cast<uint8_t*>(AllocFixedBlock(size));
  uint8_t* header = static_cast<uint8_t*>(AllocFixedBlock(GLYPH_HEADER_SIZE));
  // Both blocks or none: if one request fails the other block is given back and the global pair is
  // set to null, so later code does not find records without a header.
  if (records == nullptr || header == nullptr) {
    FreeFixedBlock(records);
    FreeFixedBlock(header);
    char text[PATH_CAPACITY + 64];
    std::snprintf(text, sizeof text, "%s >>>  could not be loaded - memory", path);
    ShowMessageBox(hwnd, text, alphabet ? "Font Loading" : "Motif Loading", MSGBOX_OK);
    if (alphabet) gGlyphRecords = gGlyphHeader = nullptr;
    else gMotifBuffer = gMotifHeaderBlock = nullptr;
    return false;
  }
  // Holds the block size including the extra room, while gGlyphFileLength gets the plain file
  // length. Being set before conversion, it also lets LoadGlyphFile recognise the -1 of a corrupt
  // chain.
  gLibraryFileSize = static_cast<int32_t>(size);
  if (alphabet) {
    gGlyphRecords = records;
    gGlyphHeader = header;
  } else {
    gMotifBuffer = records;
    gMotifHeaderBlock = header;
  }
  return true;
}

static void FreeGlyphBlocks(uint16_t kind) {
  if (kind == KIND_ALPHABET) {
    FreeFixedBlock(gGlyphRecords);
    FreeFixedBlock(gGlyphHeader);
    gGlyphRecords = gGlyphHeader = nullptr;
  } else {
    FreeFixedBlock(gMotifBuffer);
    FreeFixedBlock(gMotifHeaderBlock);
    gMotifBuffer = gMotifHeaderBlock = nullptr;
  }
}

static int LoadGlyphFile(WindowHandle hwnd, const char* path, uint16_t kind, uint32_t length) {
  // Clears the pointers without freeing what they held, so releasing earlier blocks is left to the
  // caller. Every failure below then leaves null pointers.
  if (kind == KIND_ALPHABET) gGlyphRecords = gGlyphHeader = nullptr;
  else gMotifBuffer = gMotifHeaderBlock = nullptr;
  if (length > WORK_BUFFER_SIZE) {  // the conversion stages the records in the work buffer
    ReportUnreadable(hwnd, path);
    return 0;
  }
  if (!AllocateGlyphBlocks(hwnd, path, kind, length)) return 0;
  uint8_t* records = kind == KIND_ALPHABET ? gGlyphRecords : gMotifBuffer;
  if (ReadWholeFile(path, records, length) != static_cast<int64_t>(length)) {
    FreeGlyphBlocks(kind);
    ReportUnreadable(hwnd, path);
    return 0;
  }
  gGlyphFileLength = length;
  if (kind == KIND_ALPHABET) {
    // A file without a known tag is kept as read and still counts as loaded.
    if (RecogniseAlphabetTag(records, length) != GLYPH_TAG_NONE) ConvertAlphabetRecords(hwnd);
    if (gLibraryFileSize == -1) {
      FreeGlyphBlocks(kind);  // a corrupt chain drops the alphabet
      // The result stays 1 for a corrupt alphabet, so gLoadResult does not show it. Callers have
      // to look at this flag or at the null glyph pointers.
      gGlyphFileCorrupt = 1;
    }
  } else if (RecogniseMotifTag(records, length) != GLYPH_TAG_NONE) {
    ConvertMotifRecords();
  }
  return 1;
}

// Reads a whole file into the buffer of its kind and returns 1, or 0 on failure. Glyphs, pictures
// and designs have their own loaders, while the rest share the size check and read at the end. A
// read must deliver exactly the length measured first, so a file that changed in between fails.
int LoadFileOfKind(WindowHandle hwnd, const char* path, uint16_t kind) {
  if (path == nullptr) return 0;
  int64_t fileLength = GetFileLength(path);
  if (fileLength < 0) {
    if (kind != KIND_LACE_OBJECTS) ReportUnreadable(hwnd, path);  // start-up raises its own alert
    return 0;
  }
  // Clamped because a plain cast would wrap: 5368709120 bytes would look like 1073741824. The
  // clamped value then fails the size limits further down.
  uint32_t length = fileLength > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(fileLength);

  if (kind == KIND_ALPHABET || kind == KIND_MOTIF) return LoadGlyphFile(hwnd, path, kind, length);
  if (kind == KIND_PICTURE) return LoadPictureForTracing(hwnd, path, length);

  if (IsDesignKind(kind)) {
    if (length > DESIGN_BUFFER_SIZE) {
      ReportUnreadable(hwnd, path);
      return 0;
    }
    uint8_t* staging = static_cast<uint8_t*>(AllocFixedBlock(DESIGN_BUFFER_SIZE));
    if (staging == nullptr) return 0;
    // The read may use the full staging size, so a file that has grown since it was measured
    // returns a different count and is refused.
    bool ok = ReadWholeFile(path, staging, DESIGN_BUFFER_SIZE) == static_cast<int64_t>(length) &&
              LoadDesignImage(hwnd, kind, staging, length);
    FreeFixedBlock(staging);
    return ok ? 1 : 0;
  }

  uint8_t* buffer = nullptr;
  uint32_t capacity = 0;
  switch (kind) {
    case KIND_STITCH_IMPORT: buffer = gStitchFileBuffer, capacity = STITCH_FILE_BUFFER_SIZE; break;
    case KIND_RAW: buffer = gWorkBuffer, capacity = WORK_BUFFER_SIZE; break;
    case KIND_STYLE: buffer = gStyleBuffer, capacity = gStyleBufferSize; break;
    case KIND_STYLE_LOAD: {
      // Every style file holds at least one record; none is longer than a record per slot.
      if (length < STYLE_RECORD_SIZE || length > STYLE_FILE_MAX_BYTES) {
        ReportDamagedStyleFile(hwnd, path);
        return 0;
      }
      uint8_t* block = static_cast<uint8_t*>(AllocFixedBlock(length));
      if (block == nullptr) return 0;
      if (ReadWholeFile(path, block, length) != static_cast<int64_t>(length)) {
        FreeFixedBlock(block);
        ReportUnreadable(hwnd, path);
        return 0;
      }
      // gStyleBuffer takes over the block, and only after a complete read, so a failed load leaves
      // the current style in place. KIND_STYLE differs: it reads into the buffer that already
      // exists.
      gStyleBuffer = block;
      gStyleBufferSize = length;
      return 1;
    }
    default: return 0;
  }
  if (buffer == nullptr || length > capacity || ReadWholeFile(path, buffer, capacity) != static_cast<int64_t>(length)) {
    ReportUnreadable(hwnd, path);
    return 0;
  }
  // For these two kinds gStitchCount carries the file's length in bytes until the reader has built
  // the stitch list.
  if (kind == KIND_STITCH_IMPORT || kind == KIND_RAW) gStitchCount = length;
  // The filter picked in the dialog settles which format an IMP_DAT file is read as: entries 1 and
  // 3 select IMP_JEF_PLUS, entry 2 selects IMP_U08, and 0 leaves IMP_DAT.
  if (kind == KIND_STITCH_IMPORT && gImportFormat == IMP_DAT) {
    if (gFileDialog.filterIndex == 1 || gFileDialog.filterIndex == 3) gImportFormat = IMP_JEF_PLUS;
    else if (gFileDialog.filterIndex == 2) gImportFormat = IMP_U08;
  }
  return 1;
}

// Reduces gFilePath to the bare name, cutting at the first dot after the last separator:
// "C:\Work\rose.v2.kvr" becomes "rose". Dots in folder names do no harm, and a path ending in a
// separator gives an empty string.
void StripFolderAndExtension() {
  gFilePath[PATH_CAPACITY - 1] = '\0';
  const char* name = gFilePath;
  for (const char* p = gFilePath; *p; ++p)
    if (*p == '\\' || *p == '/') name = p + 1;
  size_t n = std::strcspn(name, ".");
  std::memmove(gFilePath, name, n);
  gFilePath[n] = '\0';
}

// Bounded copy into a path buffer: a longer text is cut.
static void CopyPath(char* out, const char* in) {
  size_t n = strnlen(in, PATH_CAPACITY - 1);
  // memmove allows the two buffers to overlap or be the same.
  std::memmove(out, in, n);
  out[n] = '\0';
}

// Runs one open operation: set-up, dialog where the kind has one, load, then the state that
// follows. Callers read the outcome from gLoadResult, where a cancelled dialog and a failed load
// look the same.
void OpenFileOfKind(uint16_t kind, WindowHandle hwnd) {
  SetupFileDialog(hwnd, kind);
  gLoadResult = 0;
  // These kinds load gFilePath directly. Preferences, lace objects and KIND_STYLE get it from
  // SetupFileDialog, whereas alphabets, motifs and KIND_STYLE_LOAD use what the caller stored
  // there.
  bool noDialog = kind == KIND_ALPHABET || kind == KIND_MOTIF || kind == KIND_PREFERENCES ||
                  kind == KIND_LACE_OBJECTS || kind == KIND_STYLE || kind == KIND_STYLE_LOAD;
  if (!noDialog && !RunOpenFileDialog(hwnd, gFilePath, gFileTitle)) {
    gLoadResult = -1;
    return;
  }
  gLoadResult = 1;
  if (!LoadFileOfKind(hwnd, gFilePath, kind)) {
    gLoadResult = -1;
    return;
  }
  if (kind == KIND_DESIGN) {
    StripFolderAndExtension();
    CopyPath(gDesignBaseName, gFilePath);
  }
  // Every successful load, of whatever kind, puts the export format back to DST, so a caller
  // choosing another format must do so after opening.
  gOutputFormat = FMT_DST;
  if (kind == KIND_RAW) gFilePath[0] = '\0';
  gFileDone = 1;
}

// ---- Saving ------------------------------------------------------------------------

uint32_t StitchExportLength() {
  uint64_t n = gRecordCount;
  uint64_t length = 0;
  switch (gOutputFormat) {
    case FMT_DST:
    // Three bytes per record after the 512-byte header: 100 records make 812 bytes.
    case FMT_DST_ALT: length = 3 * n + 512; break;
    case FMT_DAT:
    case FMT_DAT_ALT: length = 3 * (n + 42); break;
    case FMT_EXP:
    case FMT_EXP_DECO:
    case FMT_JEF:
    // No header is added for JEF because the export starts gRecordCount at the header's size in
    // words, so the count already covers it.
    case FMT_JEF_PLUS: length = 2 * n; break;
    case FMT_SEW: length = 2 * n + 7544; break;
    // PES counts bytes, not records.
    case FMT_PES: length = n; break;
    default: length = 0; break;
  }
  // A length beyond 32 bits is capped instead of wrapping to a small one, so WriteFileOfKind
  // refuses it as larger than the buffer.
  return length > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(length);
}

static uint32_t StyleFileLength() {
  // A negative layer count is treated as none, which leaves a file of the header alone.
  int layers = gLayerCount > 0 ? gLayerCount : 0;
  return STYLE_FILE_HEADER_BYTES + STYLE_RECORD_SIZE * static_cast<uint32_t>(layers);
}

// Shows the device-full alert with the system's error code, which travels in gRecordCount.
static void ShowDeviceFullAlert(WindowHandle hwnd, int error) {
  gAlertNumber = ALERT_DEVICE_FULL;
  uint32_t kept = gRecordCount;
  gRecordCount = static_cast<uint32_t>(error);
  ShowAlert(hwnd);
  // Restored because StitchExportLength works from this count: with the error code left in it,
  // another attempt at saving would write the wrong length.
  gRecordCount = kept;
}

static bool IsDeviceFullError(int error) { return error == ENOSPC || error == EDQUOT || error == EFBIG || error == EIO; }

// Picks the block, the wanted length and the bytes really available for a kind, then writes. The
// length comes from counters kept apart from the block, so it is checked against the block's size
// before any data is read.
int WriteFileOfKind(WindowHandle hwnd, const char* path, uint16_t kind) {
  const uint8_t* data = nullptr;
  uint32_t length = 0, available = 0;
  switch (kind) {
    case KIND_DESIGN:
    case KIND_PREFERENCES:
    case KIND_JOURNAL:
      // The length fits the packed form of the design, so SaveFileOfKind packs the list before it
      // calls this.
      data = gDesign, length = gFreeOffset + DESIGN_FILE_EXTRA, available = gDesignSize;
      break;
    case KIND_STITCH_EXPORT:
      data = gStitchFileBuffer, length = StitchExportLength(), available = STITCH_FILE_BUFFER_SIZE;
      break;
    case KIND_ALPHABET:
      data = gGlyphRecords, length = gFileLength > 0 ? static_cast<uint32_t>(gFileLength) : 0;
      available = GlyphRecordBlockSize(gGlyphRecords);
      break;
    case KIND_STYLE:
    case KIND_STYLE_SET:
      data = gStyleBuffer, length = StyleFileLength(), available = gStyleBufferSize;
      break;
    case KIND_STITCH_BITMAP:
      data = gPicture, length = gFileLength > 0 ? static_cast<uint32_t>(gFileLength) : 0, available = gPictureSize;
      break;
    case KIND_LACE_BLOCK: data = gLaceLibrary, length = LACE_BLOCK_BYTES, available = LACE_LIBRARY_SIZE; break;
    default: return 0;
  }
  if (path == nullptr || path[0] == '\0' || data == nullptr) {
    ReportUnreadable(hwnd, path ? path : "");
    return 0;
  }
  bool ok;
  if (length <= available) {
    ok = WriteWholeFile(path, data, length);
  } else if (kind == KIND_STYLE || kind == KIND_STYLE_SET) {
    // A style file always has its full length: what the block lacks is written as zeros.
    uint8_t* padded = static_cast<uint8_t*>(AllocFixedBlock(length));
    if (padded == nullptr) return 0;
    // Copies what the block holds, not the full length, since this branch is reached when the
    // block is the shorter of the two.
    std::memcpy(padded, data, available);
    ok = WriteWholeFile(path, padded, length);
    FreeFixedBlock(padded);
  } else {
    ShowDeviceFullAlert(hwnd, EFBIG);  // more than the buffer holds: nothing is written
    return 0;
  }
  if (ok) return 1;
  // Fetched straight after the failed write, before an alert or message box can make calls that
  // change it.
  int error = LastFileError();
  if (IsDeviceFullError(error)) {
    ShowDeviceFullAlert(hwnd, error);
  } else {
    char text[PATH_CAPACITY + 192];
    std::snprintf(text, sizeof text, "%s >>>  could not be created (error %d: %s)", path, error,
                  SystemErrorText(error).c_str());
    ShowMessageBox(hwnd, text, "File Error", MSGBOX_OK);
  }
  return 0;
}

// Fills the whole name table for the current format, giving "a:\g001.dst", "a:\a01.dat" or
// "a:\m01.exp" as first entries. Other formats leave the table as it was.
void BuildFloppyFileNames() {
  const char* prefix;
  const char* extension;
  bool threeDigits = false;
  switch (gOutputFormat) {
    case FMT_DST:
    case FMT_DST_ALT: prefix = "a:\\g", extension = ".dst", threeDigits = true; break;
    case FMT_DAT:
    case FMT_DAT_ALT: prefix = "a:\\a", extension = ".dat"; break;
    case FMT_EXP:
    case FMT_EXP_DECO: prefix = "a:\\m", extension = ".exp"; break;
    default: return;
  }
  for (int i = 0; i < FLOPPY_NAME_COUNT; ++i)
    std::snprintf(gFloppyNames[i], FLOPPY_NAME_CHARS, threeDigits ? "%s%03d%s" : "%s%02d%s", prefix, i + 1, extension);
}

// Runs one save: pack a design, set up and ask for a name, write, then unpack. Between packing and
// unpacking gDesign is in file form, so from the pack on, every path, a cancelled dialog included,
// has to reach the unpack step near the end.
void SaveFileOfKind(uint16_t kind, WindowHandle hwnd) {
  bool designImage = kind == KIND_DESIGN || kind == KIND_PREFERENCES || kind == KIND_JOURNAL;
  if (designImage) {
    // Returning is harmless here because nothing has been changed yet. A later return would leave
    // the design packed.
    if (!PackDesignForFile()) return;  // too large for a file image: the list stays as it is
    gSelectionFirst = -1;
  }
  SetupFileDialog(hwnd, kind);
  // Comes after the set-up, and gives the save dialog the design's own name as its starting text.
  if (kind == KIND_DESIGN) CopyPath(gFilePath, gDesignBaseName);
  if (kind == KIND_PREFERENCES) JoinPath(gFilePath, PATH_CAPACITY, gProductFolder, "Prefs.pxx");
  if (kind == KIND_STITCH_EXPORT) gFilePath[0] = '\0';

  bool named = false;
  bool dialogKind = kind == KIND_DESIGN || kind == KIND_ALPHABET || kind == KIND_STITCH_EXPORT ||
                    kind == KIND_STITCH_BITMAP || kind == KIND_LACE_BLOCK;
  if (dialogKind) {
    if (gFloppyMode != 0) {
      BuildFloppyFileNames();
      // In floppy mode gEffectAngle carries the index of the chosen name, and a value outside the
      // table falls back to the first.
      int index = gEffectAngle >= 0 && gEffectAngle < FLOPPY_NAME_COUNT ? gEffectAngle : 0;
      CopyPath(gFilePath, gFloppyNames[index]);
      // An empty entry, as for a format without floppy names after start-up, counts as no name and
      // nothing is written.
      named = gFilePath[0] != '\0';
    } else {
      named = RunSaveFileDialog(hwnd, gFilePath, gFileTitle) != 0;
    }
    // The labels go into the file buffer and need the chosen name, so they are filled in after the
    // dialog and before the write below.
    if (named && kind == KIND_STITCH_EXPORT && gOutputFormat == FMT_PES) WritePecLabel(gFilePath);
    if (named && kind == KIND_STITCH_EXPORT && (gOutputFormat == FMT_DST || gOutputFormat == FMT_DST_ALT))
      WriteDstLabel(gFilePath);
  }
  // The style kinds have no dialog and use the path preset by SetupFileDialog. If that is empty,
  // WriteFileOfKind reports it and writes nothing.
  if (named || kind == KIND_STYLE || kind == KIND_STYLE_SET) {
    if (WriteFileOfKind(hwnd, gFilePath, kind)) gFileDone = 1;
    if (kind == KIND_STITCH_BITMAP) {
      // Released whether or not the write succeeded, so another attempt needs the picture to be
      // built again.
      FreeFixedBlock(gPicture);
      gPicture = nullptr;
      gPictureSize = 0;
    }
  }
  if (kind == KIND_STYLE_DELETE) {
    if (gFilePath[0] != '\0') RemoveFile(gFilePath);
  } else if (designImage) {
    // Uses the same length as the write, gFreeOffset plus DESIGN_FILE_EXTRA, and the derived state
    // is rebuilt afterwards because it depends on the unpacked list.
    UnpackDesignFromFile(gFreeOffset + DESIGN_FILE_EXTRA);
    DeriveListState();
    if (kind == KIND_DESIGN) {
      // Keeps the name just used as the default for the next save. gFilePath itself is left as the
      // bare name, no longer a full path.
      StripFolderAndExtension();
      CopyPath(gDesignBaseName, gFilePath);
    }
  }
  gSelectionFirst = 0;
}

// ---- Start-up ----------------------------------------------------------------------

void FindProgramFolder() { CopyPath(gProgramFolder, GetProgramFolder().c_str()); }

// Creates the folders from the outside in, since each needs its parent. If the last path is too
// long gStylesFolder ends up empty, and PresetStylePath then yields no path.
void BuildStylesFolder() {
  std::string profile = GetProfileFolder();
  char documents[PATH_CAPACITY];
  if (!JoinPath(documents, PATH_CAPACITY, profile.c_str(), "\\Documents\\Quorvane\\")) return;
  CreateFolder((profile + "/Documents").c_str());
  CreateFolder(documents);
  if (!JoinPath(gStylesFolder, PATH_CAPACITY, documents, "\\Monogram Styles\\")) return;
  CreateFolder(gStylesFolder);
}

// Lace objects are stored as a design file, so they pass through gDesign and are copied out from
// there. That replaces the design in memory, so call this before one is open.
void LoadLaceLibrary(WindowHandle hwnd) {
  gFilePath[0] = '\0';
  OpenFileOfKind(KIND_LACE_OBJECTS, hwnd);
  if (gLoadResult == -1) {
    gAlertNumber = ALERT_LACE_FILE_MISSING;
    ShowAlert(hwnd);
    // Zeroes the first four bytes of the library, so a failed load does not leave an undefined
    // value at its start.
    if (gLaceLibrary) PutU32(gLaceLibrary, 0, 0);
    return;
  }
  CopyDesignToLaceLibrary();
}
