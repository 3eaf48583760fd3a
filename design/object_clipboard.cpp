// Copy and paste of object ranges: the clipboard block, its compacted copy of the selection,
// and the paste that renumbers, moves and links the copied records into the current list.
#include "design/object_clipboard.h"

#include <cstring>

#include "design/current_object.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "platform/sys.h"

uint8_t* gObjectClipboard = nullptr;
uint32_t gObjectClipboardSize = 0;

namespace {

// Compacts the records numbered first..last, in list order from the record numbered first,
// into gWorkBuffer; returns the bytes written (0 when there is nothing to copy).
uint32_t CompactRangeIntoWorkBuffer(int first, int last) {
  uint32_t rec = FindObjectByNumber(first);
  if (rec == LIST_END || gWorkBuffer == nullptr) return 0;
  uint32_t out = 0, previousOut = 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t steps = 0; rec != LIST_END && steps < limit && RecNumber(gDesign, rec) <= last;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (!AppendPackedRecord(rec, WORK_BUFFER_SIZE, &out, &previousOut)) return 0;  // cannot happen for one design
  }
  return out;
}

// The clipboard's records in order (its list is packed from offset 0).
uint32_t ClipNext(uint32_t rec) { return ListNext(gObjectClipboard, gObjectClipboardSize, rec); }

int CoordinateCount(const uint8_t* buf, uint32_t rec) {
  const int n = RecPointCount(buf, rec);
  return RecType(buf, rec) == OBJ_LETTERING_BLOCK && n > 5 ? 5 : n;
}

// What pasting needs: the bytes, and that every record fits the template and every moved
// point the design's coordinates.
bool PasteFits(int dx, int dy, uint32_t* bytes) {
  *bytes = 0;
  const uint32_t limit = ListStepLimit(gObjectClipboardSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ClipNext(rec), ++steps) {
    if (RecPointCount(gObjectClipboard, rec) > NEW_OBJECT_MAX_POINTS) return false;
    *bytes += RecSize(gObjectClipboard, rec);
    for (int i = 0, n = CoordinateCount(gObjectClipboard, rec); i < n; ++i)
      if (!IsDesignCoordinate(int64_t{RecPointX(gObjectClipboard, rec, i)} + dx,
                              int64_t{RecPointY(gObjectClipboard, rec, i)} + dy))
        return false;
  }
  return gFreeOffset % 4 == 0 && gFreeOffset <= gDesignSize && *bytes <= gDesignSize - gFreeOffset;
}

// Writes clipboard record `clip` at gFreeOffset under `number`, moved by (dx, dy); block
// numbers inside the clipboard move with the records (shift = new - old numbering).
void AppendClipRecord(uint32_t clip, int number, int shift, int clipFirst, int clipLast, int dx, int dy) {
  const uint32_t r = gFreeOffset, bytes = RecSize(gObjectClipboard, clip);
  std::memcpy(gDesign + r, gObjectClipboard + clip, bytes);
  SetRecWord(gDesign, r, REC_NUMBER, number);
  if (IsBlockMarkerType(RecType(gDesign, r))) SetRecWord(gDesign, r, REC_DENSITY, RecWord(gDesign, r, REC_DENSITY) + shift);
  if (RecFlags(gDesign, r) & OBJF_BLOCK_MEMBER) {
    const int marker = RecWord(gDesign, r, REC_PARAM38);
    if (marker >= clipFirst && marker <= clipLast)
      SetRecWord(gDesign, r, REC_PARAM38, marker + shift);
    else  // its marker was not copied: it is a plain object here
      SetRecWord(gDesign, r, REC_FLAGS, RecFlags(gDesign, r) & ~OBJF_BLOCK_MEMBER);
  }
  for (int i = 0, n = CoordinateCount(gDesign, r); i < n; ++i)
    SetRecPoint(gDesign, r, i, RecPointX(gDesign, r, i) + dx, RecPointY(gDesign, r, i) + dy);
  const bool inserting = gInsertMode == 1;
  SetRecPrev(gDesign, r, gLastObjectOffset);
  SetRecNext(gDesign, gLastObjectOffset, r);
  SetRecNext(gDesign, r, inserting ? gInsertNextOffset : 0);
  if (inserting) gInsertAfterOffset = gInsertAnchorOffset = r;
  gLastObjectOffset = r;
  gFreeOffset = r + bytes;
}

// In insert mode the records after the paste follow it in number and in memory; insert mode
// goes on after the last pasted record.
void CloseInsertion(uint32_t next, int lastPasted) {
  const int16_t block = gSelectedBlock;
  gSelectedBlock = 0;
  if (next != 0 && RecordInBuffer(gDesign, gDesignSize, next)) RenumberObjectsFrom(next, lastPasted + 1);
  gSelectedBlock = block;
  CompactObjectList();
  DeriveListState();
  const uint32_t last = FindObjectByNumber(lastPasted);
  if (last == LIST_END) {
    gInsertMode = 0;
    return;
  }
  gInsertAfterOffset = gInsertAnchorOffset = last;
  gInsertNextOffset = RecNext(gDesign, last);
}

}  // namespace

bool CopySelectionToClipboard() {
  if (ListIsEmpty(gDesign, gDesignSize) || gSelectionFirst < 1 || gSelectionLast < 1) return false;
  const uint32_t first = FindObjectByNumber(gSelectionFirst);
  if (first == LIST_END) return false;
  if (IsBlockMarkerType(RecType(gDesign, first)) && RecWord(gDesign, first, REC_DENSITY) > gSelectionLast)
    gSelectionLast = RecWord(gDesign, first, REC_DENSITY);
  if (gSelectionLast < gSelectionFirst) return false;
  const uint32_t bytes = CompactRangeIntoWorkBuffer(gSelectionFirst, gSelectionLast);
  if (bytes == 0) return false;
  uint8_t* block = static_cast<uint8_t*>(AllocFixedBlock(bytes));
  if (block == nullptr) return false;
  std::memcpy(block, gWorkBuffer, bytes);
  FreeObjectClipboard();
  gObjectClipboard = block;
  gObjectClipboardSize = bytes;
  return true;
}

PasteResult PasteObjectClipboard() {
  if (gInsertMode >= 2 || ListIsEmpty(gObjectClipboard, gObjectClipboardSize) || ListIsEmpty(gDesign, gDesignSize))
    return PASTE_NOTHING;
  const bool inserting = gInsertMode == 1;
  const uint32_t anchor = inserting ? gInsertAnchorOffset : gLastObjectOffset;
  const uint32_t after = inserting ? gInsertAfterOffset : gLastObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, anchor) || !RecordInBuffer(gDesign, gDesignSize, after))
    return PASTE_NOTHING;
  const int anchorPoints = RecPointCount(gDesign, anchor);
  int dx = 0, dy = 0;
  if (anchorPoints > 0 && RecPointCount(gObjectClipboard, 0) > 0) {
    dx = RecPointX(gDesign, anchor, anchorPoints - 1) - RecPointX(gObjectClipboard, 0, 0);
    dy = RecPointY(gDesign, anchor, anchorPoints - 1) - RecPointY(gObjectClipboard, 0, 0);
  }
  uint32_t bytes;
  if (!PasteFits(dx, dy, &bytes)) return PASTE_NO_ROOM;

  MarkDesignModified();
  gLastObjectOffset = after;
  const uint32_t next = inserting ? gInsertNextOffset : 0;
  const int clipFirst = RecNumber(gObjectClipboard, 0);
  int number = inserting ? RecNumber(gDesign, after) + 1 : NewObjectNumber();
  const int shift = number - clipFirst;
  int clipLast = clipFirst;
  const uint32_t limit = ListStepLimit(gObjectClipboardSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ClipNext(rec), ++steps)
    clipLast = RecNumber(gObjectClipboard, rec);
  steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ClipNext(rec), ++steps)
    AppendClipRecord(rec, number++, shift, clipFirst, clipLast, dx, dy);
  SetNewObjectNumber(number);
  if (inserting) CloseInsertion(next, number - 1);
  gSelectedBlock = 0;
  gSelectionFirst = gSelectionLast = 0;
  return PASTE_OK;
}

void FreeObjectClipboard() {
  FreeFixedBlock(gObjectClipboard);
  gObjectClipboard = nullptr;
  gObjectClipboardSize = 0;
}
