// Melco EXP machine files: the byte-pair record encoder shared with JEF, the bounded word
// store, and the reader of the byte-pair formats EXP, JEF and SEW.
#include "files/exp.h"

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/jef.h"
#include "files/move_split.h"
#include "files/sew.h"
#include "files/stitch_import.h"
#include "lettering/lettering_globals.h"

bool StoreBytePairWords(uint32_t base, const uint8_t* bytes, int words) {
  uint64_t at = base + 2ull * gRecordCount;
  if (gStitchFileBuffer == nullptr || at + 2ull * words > STITCH_FILE_BUFFER_SIZE) {
    gStitchFileFull = 1;
    return false;
  }
  for (int i = 0; i < 2 * words; ++i) gStitchFileBuffer[at + i] = bytes[i];
  gRecordCount += static_cast<uint32_t>(words);
  return true;
}

// One record of a move that fits; false when the buffer is full.
static bool StoreBytePairMove(int dx, int dy, uint16_t kind, uint16_t flag) {
  uint8_t x = static_cast<uint8_t>(dx), y = static_cast<uint8_t>(dy);
  if (flag == STITCH_JUMP) {
    const uint8_t jump[4] = {BYTE_PAIR_ESCAPE, 0x02, x, y};
    return StoreBytePairWords(0, jump, 2);
  }
  // A filler writes no move but keeps its word.
  const uint8_t stitch[2] = {kind == REC_STITCH ? x : uint8_t{0}, kind == REC_STITCH ? y : uint8_t{0}};
  return StoreBytePairWords(0, stitch, 1);
}

void WriteBytePairRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) {
  if (flag == STITCH_TRIM || flag == STITCH_COLOUR_CHANGE) {
    // These records hold no move: one that moves is reached by a jump first.
    if (dx != 0 || dy != 0) {
      WriteBytePairRecord(dx, dy, kind, STITCH_JUMP);
      if (gStitchFileFull != 0) return;
    }
    const uint8_t trim[4] = {BYTE_PAIR_ESCAPE, 0x80, 0x07, 0x00};
    const uint8_t change[4] = {BYTE_PAIR_ESCAPE, 0x01, 0x00, 0x00};
    StoreBytePairWords(0, flag == STITCH_TRIM ? trim : change, 2);
    return;
  }
  MoveSplit split = StartMoveSplit(dx, dy, BYTE_PAIR_MAX_MOVE);
  int px, py;
  while (NextMovePiece(split, &px, &py))
    if (!StoreBytePairMove(px, py, kind, MovePieceFlag(split, flag))) return;
}

void WriteExpRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) { WriteBytePairRecord(dx, dy, kind, flag); }

// ---- Reading the byte-pair formats -------------------------------------------------

bool ReadBytePairFile() {
  uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  uint32_t off = 0;
  bool headerRead = b != nullptr;
  bool needsEndCode = true;
  JefHeaderColours jefColours{};
  switch (gImportFormat) {
    case IMP_EXP: needsEndCode = false; break;
    case IMP_SEW:
      off = SEW_HEADER_BYTES;
      headerRead = headerRead && length >= SEW_HEADER_BYTES;
      break;
    case IMP_JEF: headerRead = headerRead && ReadJefHeader(length, &off, &jefColours); break;
    default: return false;
  }
  ImportedList list = StartImportedList(IMPORT_PEN_START, IMPORT_PEN_START);
  if (!headerRead) list.result = IMPORT_DAMAGED;
  uint16_t colourChanges = 0;
  bool ended = false, cut = false;
  while (list.result == IMPORT_DONE && off < length) {
    if (length - off < 2) {
      cut = true;
      break;
    }
    uint8_t a = b[off], c = b[off + 1];
    if (a == BYTE_PAIR_ESCAPE && c == 0x10) {
      ended = true;
      break;
    }
    off += 2;
    if (a == BYTE_PAIR_ESCAPE) {
      if (c == 0x80) {  // a trim: its second word carries nothing
        if (length - off < 2) {
          cut = true;
          break;
        }
        off += 2;
        continue;
      }
      if (c & 1) {
        AppendImportedMarker(list, MARK_COLOUR_CHANGE);
        ++colourChanges;
        continue;
      }
      // A jump: the next pair is its move.
      if (length - off < 2) {
        cut = true;
        break;
      }
      AppendImportedMarker(list, MARK_JUMP);
      a = b[off], c = b[off + 1];
      off += 2;
    }
    MoveImportedPen(list, static_cast<int8_t>(a), -static_cast<int8_t>(c));
  }
  bool complete = ended || (!needsEndCode && !cut);
  if (!FinishStitchImport(list, complete, length)) return false;
  gColourChangeCount = colourChanges;
  if (gImportFormat == IMP_JEF) LoadJefThreadColours(jefColours);
  return true;
}
