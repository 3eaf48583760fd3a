// Globals of the file layer: the stitch extents, the machine-file buffer, file kinds, the
// shared file dialog, paths and folders, load and save results.
#pragma once
#include <cstdint>

#include "platform/ui_hooks.h"

// Extents of the real points of the flat stitch list, 0.1 mm (field order as the encoders read it).
struct StitchExtents {
  int32_t minX;
  int32_t maxY;
  int32_t maxX;
  int32_t minY;
};

extern StitchExtents gStitchExtents;
// 1 once an encoder has refused a record because gStitchFileBuffer has no room for it.
extern uint16_t gStitchFileFull;

// The file-layer globals at their start-up values.
void SetFilesStartupDefaults();

// ---- File kinds --------------------------------------------------------------------
enum FileKind : uint16_t {
  KIND_DESIGN = 1,
  KIND_ALPHABET = 2,
  KIND_MOTIF = 3,
  KIND_STITCH_IMPORT = 4,
  KIND_PICTURE = 5,
  KIND_PREFERENCES = 6,
  KIND_LACE_OBJECTS = 7,
  KIND_STITCH_EXPORT = 10,
  KIND_STYLE = 22,
  KIND_STYLE_DELETE = 23,
  KIND_STITCH_BITMAP = 24,
  KIND_STYLE_LOAD = 25,
  KIND_LACE_BLOCK = 75,
  KIND_JOURNAL = 99,
  KIND_STYLE_SET = 222,
  KIND_RAW = 65535,
};

// The stitch-file type chosen for import.
enum ImportFormat : uint16_t {
  IMP_NONE = 0,
  IMP_DST = 3,
  IMP_JEF = 4,
  IMP_DAT = 5,
  IMP_SEW = 6,
  IMP_EXP = 7,
  IMP_CND = 8,
  IMP_FLAG_BYTE = 9,
  IMP_PUM = 10,
  IMP_KSM = 11,
  IMP_PCS = 14,
  IMP_PES = 15,
  IMP_SEW_ALT = 16,
  IMP_JEF_ALT = 17,
  IMP_PEC = 18,
  IMP_XXX = 19,
  IMP_JEF_PLUS = 20,
  IMP_U08 = 30,
};

constexpr uint32_t FILE_TITLE_CAPACITY = 512;
constexpr uint32_t DESIGN_FILE_EXTRA = 182;      // a design file is gFreeOffset + 182 bytes
constexpr uint32_t ALPHABET_BLOCK_EXTRA = 141;   // record block = file length + 141
constexpr uint32_t MOTIF_BLOCK_EXTRA = 4096;     // record block = file length + 4,096
constexpr uint32_t LACE_BLOCK_BYTES = 28400;
constexpr uint32_t STYLE_FILE_HEADER_BYTES = 289;
constexpr uint32_t STYLE_FILE_MAX_BYTES = STYLE_FILE_HEADER_BYTES + 380 * 49;  // a record for every slot
constexpr int FLOPPY_NAME_COUNT = 35;
constexpr int FLOPPY_NAME_CHARS = 15;
constexpr int STYLE_NAME_CHARS = 30;

constexpr uint32_t PATH_CAPACITY = 260;

extern FileDialogRequest gFileDialog;          // the one dialog block every dialog shares
extern char gFilePath[PATH_CAPACITY];
extern char gFileTitle[FILE_TITLE_CAPACITY];
extern char gProgramFolder[PATH_CAPACITY];     // the running program's folder
extern char gProductFolder[PATH_CAPACITY];     // documents folder + "\Quorvane\"
extern char gStylesFolder[PATH_CAPACITY];      // profile + "\Documents\Quorvane\\Monogram Styles\"
extern char gDesignBaseName[PATH_CAPACITY];
extern char gDesignName[PATH_CAPACITY];
extern char gStyleName[STYLE_NAME_CHARS];      // name typed for a style, used as its file name
extern int16_t gLoadResult;                    // 1 after a successful open, -1 after a failed one
extern uint16_t gFileDone;
extern int32_t gFileLength;                    // bytes written for alphabets and pictures
extern int32_t gLibraryFileSize;               // record block of the glyph file; -1 when corrupt
extern uint32_t gGlyphFileLength;              // bytes of the glyph file read into that block
extern uint16_t gGlyphFileCorrupt;             // 1 after a glyph file was refused (cleared per file)
extern uint16_t gImportFormat;                 // ImportFormat
extern char gFloppyNames[FLOPPY_NAME_COUNT][FLOPPY_NAME_CHARS];
extern int16_t gFloppyMode;
extern uint8_t* gPicture;                      // the stitch picture being saved, or null
extern uint32_t gPictureSize;

// The file-kind globals at their start-up values.
void SetFileKindDefaults();
