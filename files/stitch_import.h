// Stitch-file import: the list a reader builds from gStitchFileBuffer, its bounds, its result
// and the reader that fits the chosen import format.
#pragma once
#include <cstdint>

// What a reader made of the file.
enum ImportResult : int16_t {
  IMPORT_DONE = 0,
  IMPORT_DAMAGED = 1,   // truncated, corrupt, or stitches outside the list's coordinate range
  IMPORT_TOO_LARGE = 2, // more entries than the flat stitch list holds
};

// The flat stitch list while a reader fills it: the pen and the last entry written.
struct ImportedList {
  uint32_t last;        // index of the last entry written
  int32_t penX, penY;   // absolute, 0.1 mm, y downwards
  int16_t result;       // ImportResult: IMPORT_DONE until an entry was refused
};

constexpr int32_t IMPORT_PEN_START = 1500;

// Entry 0 = (x, y), the pen there, nothing else written.
ImportedList StartImportedList(int32_t x, int32_t y);
// Appends a marker entry; false (with the result set) when the list is full.
bool AppendImportedMarker(ImportedList& list, int16_t marker);
// Moves the pen by (dx, dy) and appends the point; false when the list is full or the point
// would leave the range of a list position (x below 30000 and 16 bits).
bool MoveImportedPen(ImportedList& list, int32_t dx, int32_t dy);
// Appends the point (x, y) and puts the pen there; the same checks.
bool AppendImportedPoint(ImportedList& list, int32_t x, int32_t y);

// Ends a read: a refused list, or one that was not `complete`, gets the message box that names
// gFilePath and leaves gStitchCount 0; a read list leaves gStitchCount and gRecordCount at its
// last index. The `fileLength` bytes of gStitchFileBuffer are cleared either way. True when
// the list was read.
bool FinishStitchImport(ImportedList& list, bool complete, uint32_t fileLength);
// The file's length as OpenFileOfKind left it in gStitchCount, bounded by the buffer.
uint32_t LoadedStitchFileLength();

// Runs the reader of gImportFormat (DST, JEF, SEW, EXP, PES, and the further readers: KSM
// sign codes, PCS absolute records, PUM absolute words, flag bytes, the DAT list, XXX escape
// pairs) on the file loaded in
// gStitchFileBuffer; false for any other format and for a file that was not read.
bool ReadImportedStitchFile();
