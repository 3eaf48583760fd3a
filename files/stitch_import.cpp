// Stitch-file import: bounded appends to the flat stitch list, the end of a read with its
// message, and the dispatch by the chosen import format.
#include "files/stitch_import.h"

#include <cstdio>
#include <cstring>

#include "design/design_globals.h"
#include "files/dst.h"
#include "files/exp.h"
#include "files/files_globals.h"
#include "files/further_readers.h"
#include "files/pes.h"
#include "platform/ui_hooks.h"

ImportedList StartImportedList(int32_t x, int32_t y) {
  ImportedList list{0, x, y, IMPORT_DONE};
  if (gStitchList == nullptr) {
    list.result = IMPORT_TOO_LARGE;
    return list;
  }
  gStitchList[0] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return list;
}

// One more entry fits; the last index stays below the capacity so that the list converter
// still has room for its end marker.
static bool ImportedListHasRoom(ImportedList& list) {
  if (list.result != IMPORT_DONE) return false;
  if (gStitchList != nullptr && list.last + 2 < STITCH_LIST_CAPACITY) return true;
  list.result = IMPORT_TOO_LARGE;
  return false;
}

bool AppendImportedMarker(ImportedList& list, int16_t marker) {
  if (!ImportedListHasRoom(list)) return false;
  gStitchList[++list.last] = {marker, 0};
  return true;
}

bool AppendImportedPoint(ImportedList& list, int32_t x, int32_t y) {
  if (!ImportedListHasRoom(list)) return false;
  if (x < INT16_MIN || x >= MARK_FIRST || y < INT16_MIN || y > INT16_MAX) {
    list.result = IMPORT_DAMAGED;  // would read as a marker or wrap
    return false;
  }
  list.penX = x;
  list.penY = y;
  gStitchList[++list.last] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  return true;
}

bool MoveImportedPen(ImportedList& list, int32_t dx, int32_t dy) {
  return AppendImportedPoint(list, list.penX + dx, list.penY + dy);
}

uint32_t LoadedStitchFileLength() { return gStitchCount < STITCH_FILE_BUFFER_SIZE ? gStitchCount : STITCH_FILE_BUFFER_SIZE; }

bool FinishStitchImport(ImportedList& list, bool complete, uint32_t fileLength) {
  if (gStitchFileBuffer != nullptr) std::memset(gStitchFileBuffer, 0, fileLength);
  if (list.result == IMPORT_DONE && !complete) list.result = IMPORT_DAMAGED;
  if (list.result == IMPORT_DONE) {
    gStitchCount = list.last;
    gRecordCount = list.last;
    return true;
  }
  char text[PATH_CAPACITY + 96];
  const char* reason = list.result == IMPORT_TOO_LARGE ? "holds more stitches than a design can take"
                                                       : "is damaged or incomplete";
  std::snprintf(text, sizeof text, "%s >>>  %s and was not imported", gFilePath, reason);
  ShowMessageBox(nullptr, text, "File Error", MSGBOX_OK);
  gStitchCount = 0;
  return false;
}

bool ReadImportedStitchFile() {
  switch (gImportFormat) {
    case IMP_DST: return ReadDstFile();
    case IMP_JEF:
    case IMP_SEW:
    case IMP_EXP: return ReadBytePairFile();
    case IMP_PES: return ReadPesFileThunk();
    case IMP_KSM: return ReadSignCodeFile();
    case IMP_PCS: return ReadAbsoluteRecordFile();
    case IMP_PUM: return ReadAbsoluteWordFile();
    case IMP_FLAG_BYTE: return ReadFlagByteFile();
    case IMP_DAT:
    case IMP_U08:
    case IMP_JEF_PLUS: return ReadDatFile();  // the DAT list's entries refine IMP_DAT
    case IMP_XXX: return ReadEscapePairFile();
    default: return false;
  }
}
