// The object list in gDesign: bounded walks, commit with insertion, compaction, range
// deletion with renumbering, column-side swap, outline thinning and the lace-library copy.
#include "design/object_list.h"

#include <cmath>
#include <cstring>

#include "design/undo.h"
#include "platform/sys.h"

// Keeps the current design as records linked by byte offsets inside one buffer, with the head at
// offset 0. Walks go through ListNext, which follows a link once RecordInBuffer has found an
// aligned record that fits the buffer. Commits write at gFreeOffset and link from the last record
// or the insertion point; deletion relinks and renumbers; compaction gathers the linked records in
// gWorkBuffer and copies them back. They share globals for the buffer, its free end, the last
// record and the next number, which DeriveListState can recompute from the list.
bool RecordInBuffer(const uint8_t* buf, uint32_t size, uint32_t rec) {
  if (buf == nullptr || rec % 4 != 0 || rec > size || size - rec < RECORD_MIN_BYTES) return false;
  int n = RecPointCount(buf, rec);
  return n >= 0 && RecordBytes(n) <= size - rec;
}

bool ListIsEmpty(const uint8_t* buf, uint32_t size) {
  return !RecordInBuffer(buf, size, 0) || RecType(buf, 0) == 0;
}

// Offset 0 is the head, so a next link of 0 can mean the end. A link to a place where no whole
// record fits ends the walk the same way.
uint32_t ListNext(const uint8_t* buf, uint32_t size, uint32_t rec) {
  uint32_t next = RecNext(buf, rec);
  if (next == 0 || !RecordInBuffer(buf, size, next)) return LIST_END;
  return next;
}

// Records take at least RECORD_MIN_BYTES, so a walk with more steps than this must be revisiting
// records; callers use it to leave a looping list.
uint32_t ListStepLimit(uint32_t size) { return size / RECORD_MIN_BYTES + 1; }

uint32_t FindObjectByNumber(int number) {
  if (ListIsEmpty(gDesign, gDesignSize)) return LIST_END;
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (RecNumber(gDesign, rec) == number) return rec;
  }
  return LIST_END;
}

uint32_t FindLastObject() {
  if (ListIsEmpty(gDesign, gDesignSize)) return LIST_END;
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t rec = 0;
  for (uint32_t steps = 0; steps < limit; ++steps) {
    uint32_t next = ListNext(gDesign, gDesignSize, rec);
    if (next == LIST_END) break;
    rec = next;
  }
  return rec;
}

// The free end is taken from the last record in link order, and the next number is one above that
// record's number.
void DeriveListState() {
  uint32_t last = FindLastObject();
  if (last == LIST_END) {
    gLastObjectOffset = 0;
    gFreeOffset = 0;
    SetNewObjectNumber(1);
    return;
  }
  gLastObjectOffset = last;
  gFreeOffset = last + RecSize(gDesign, last);
  SetNewObjectNumber(RecNumber(gDesign, last) + 1);
}

void SetCurrentDesign(uint8_t* buffer, uint32_t size) {
  gDesign = buffer;
  gDesignSize = size;
  DeriveListState();
}

// Keeps the pointer, size, offsets and next number, not the record bytes: edits made to the buffer
// in between survive RestoreCurrentDesign.
KeptDesign KeepCurrentDesign() { return KeptDesign{gDesign, gDesignSize, gFreeOffset, gLastObjectOffset, NewObjectNumber()}; }

void RestoreCurrentDesign(const KeptDesign& kept) {
  gDesign = kept.design;
  gDesignSize = kept.size;
  gFreeOffset = kept.freeOffset;
  gLastObjectOffset = kept.lastObjectOffset;
  SetNewObjectNumber(kept.newObjectNumber);
}

// Room for a record of n points at gFreeOffset, with a valid predecessor to link from.
static bool CommitFits(int n, uint32_t predecessor) {
  if (n > NEW_OBJECT_MAX_POINTS || gDesign == nullptr) return false;
  // The offset is compared with the size before the subtraction, which would otherwise wrap round
  // in unsigned arithmetic.
  if (gFreeOffset % 4 != 0 || gFreeOffset > gDesignSize || RecordBytes(n) > gDesignSize - gFreeOffset) return false;
  if (gFreeOffset == 0) return true;  // the first record of an empty buffer
  return RecordInBuffer(gDesign, gDesignSize, predecessor);
}

int CommitNewObject(int n) {
  // The first insertion links after the chosen point; it raises gInsertMode to 2, so later ones
  // follow gLastObjectOffset, the record inserted just before.
  uint32_t p = (gInsertMode == 1) ? gInsertAfterOffset : gLastObjectOffset;
  if (n > 1 && !CommitFits(n, p)) return COMMIT_NO_ROOM;
  gLastObjectOffset = p;
  if (n <= 1) return COMMIT_TOO_FEW_POINTS;

  uint32_t r = gFreeOffset;
  SetRecWord(gDesign, r, REC_NUMBER, NewObjectNumber());
  SetRecWord(gDesign, r, REC_POINT_COUNT, n);
  std::memcpy(gDesign + r + REC_TYPE, gNewObject + REC_TYPE, REC_POINTS - REC_TYPE);

  // In an empty buffer p and r are both 0, and the next statement then sets the link of that same
  // record.
  SetRecNext(gDesign, p, r);
  SetRecNext(gDesign, r, gInsertMode > 0 ? gInsertNextOffset : 0);

  // Cleared after the header was copied, so the flags and colour change go to this record and not
  // to the one after it.
  SetNewObjectWord(REC_FLAGS, 0);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);

  // The start jump leads to the first point of the first real object.
  if (NewObjectNumber() == 2 && gStitchCount == 0 && RecType(gDesign, 0) == OBJ_JUMP && r != 0)
    SetRecPoint(gDesign, 0, 1, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));

  SetRecPrev(gDesign, r, p);
  std::memcpy(gDesign + RecPointOffset(r, 0), gNewObject + RecPointOffset(0, 0), 4u * static_cast<uint32_t>(n));

  uint16_t type = RecType(gDesign, r);
  // Thinning finds the record by walking to its number and edits its points in place, so number,
  // links and points must be written first.
  if (type == OBJ_FILL || type == OBJ_COMPLEX_FILL) ThinFillOutline(RecNumber(gDesign, r));

  SetNewObjectNumber(NewObjectNumber() + 1);
  gStitchParams.curveMode = 0;
  // Advances by the n points committed, even if thinning dropped some; the spare bytes stay as a
  // gap until the list is compacted.
  gFreeOffset += RecordBytes(n);
  gLastObjectOffset = r;
  if (gInsertMode >= 1) ++gInsertMode;
  return COMMIT_OK;
}

// Removes point `index` of the record, moving the later points down.
static void RemovePoint(uint32_t rec, int index, int count) {
  std::memmove(gDesign + RecPointOffset(rec, index), gDesign + RecPointOffset(rec, index + 1),
               4u * static_cast<uint32_t>(count - index - 1));
}

void ThinFillOutline(int number) {
  if (gOutlineThinning == 0 || ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t rec = 0;
  for (int steps = 0; RecNumber(gDesign, rec) != number; ++steps) {
    rec = ListNext(gDesign, gDesignSize, rec);
    if (rec == LIST_END || steps >= number) return;
  }
  uint16_t type = RecType(gDesign, rec);
  if (type != OBJ_FILL && type != OBJ_COMPLEX_FILL) return;

  int count = RecPointCount(gDesign, rec);
  for (int i = 0; i < count - 1;) {
    double dx = RecPointX(gDesign, rec, i + 1) - RecPointX(gDesign, rec, i);
    double dy = RecPointY(gDesign, rec, i + 1) - RecPointY(gDesign, rec, i);
    // Neighbours more than 15.24 units apart (0.06 * 254) both stay. After a removal i stands
    // still, so the next point is measured from the same one: x = 0, 10, 20, 40 becomes 0, 20, 40,
    // while 0, 20, 30 becomes 0, 30.
    if (std::sqrt(dx * dx + dy * dy) / 254.0 > 0.06) {
      ++i;
      continue;
    }
    // The last point always survives: when it is the close neighbour, point i goes instead.
    RemovePoint(rec, i + 1 == count - 1 ? i : i + 1, count);
    --count;
  }
  SetRecWord(gDesign, rec, REC_POINT_COUNT, count);
}

// One bit per 4-byte offset of the work buffer: records already copied by a compaction.
static uint8_t gCompactVisited[WORK_BUFFER_SIZE / 32];

// Marks a record as visited; false when it was visited before (the list loops) or lies
// beyond what a compaction can hold.
static bool VisitRecordOnce(uint32_t rec) {
  // Offset 100 gives bit 25, which is bit 1 of byte 3.
  uint32_t bit = rec / 4;
  if (bit / 8 >= sizeof gCompactVisited) return false;
  uint8_t mask = static_cast<uint8_t>(1u << (bit % 8));
  if (gCompactVisited[bit / 8] & mask) return false;
  gCompactVisited[bit / 8] |= mask;
  return true;
}

void CompactObjectList() {
  if (gFreeOffset == 0 || ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t room = gDesignSize < WORK_BUFFER_SIZE ? gDesignSize : WORK_BUFFER_SIZE;
  std::memset(gCompactVisited, 0, sizeof gCompactVisited);
  uint32_t out = 0, previousOut = 0;
  // Records are gathered in link order, which can differ from memory order, so moving them inside
  // gDesign could overwrite one not yet copied.
  for (uint32_t rec = 0; rec != LIST_END && VisitRecordOnce(rec); rec = ListNext(gDesign, gDesignSize, rec)) {
    uint32_t bytes = RecSize(gDesign, rec);
    if (bytes > room - out) break;
    std::memcpy(gWorkBuffer + out + REC_NUMBER, gDesign + rec + REC_NUMBER, bytes - REC_NUMBER);
    PutU16(gWorkBuffer, out + bytes - 2, 0);  // tail bytes are not carried over
    SetRecNext(gWorkBuffer, out, 0);
    SetRecPrev(gWorkBuffer, out, RecNumber(gWorkBuffer, out) <= 1 ? 0 : previousOut);
    if (out != 0) SetRecNext(gWorkBuffer, previousOut, out);
    previousOut = out;
    out += bytes;
  }
  // Record offsets taken before this point may no longer hold; a caller must look its records up
  // again, as by number.
  std::memcpy(gDesign, gWorkBuffer, out);
  gLastObjectOffset = previousOut;
  gFreeOffset = out;
  gSelectionFirst = 0;
  gSelectionLast = 0;
}

// b is the number of the block marker whose members are being passed, starting from
// gSelectedBlock; members get it in REC_PARAM38, and the first record without the member flag ends
// the block.
void RenumberObjectsFrom(uint32_t rec, int k) {
  int b = gSelectedBlock;
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (b > 0) {
      if (RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER)
        SetRecWord(gDesign, rec, REC_PARAM38, b);
      else
        b = 0;
    }
    uint16_t type = RecType(gDesign, rec);
    if (type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) {
      b = k;
      // A marker's REC_DENSITY holds a record number, so it shifts with the marker: marker 7 with
      // 9 becomes marker 4 with 6. This needs the old number, so it precedes the renumbering.
      SetRecWord(gDesign, rec, REC_DENSITY, RecWord(gDesign, rec, REC_DENSITY) + k - RecNumber(gDesign, rec));
    }
    SetRecWord(gDesign, rec, REC_NUMBER, k);
    ++k;
  }
  SetNewObjectNumber(k);
  gSelectedBlock = static_cast<int16_t>(b);
}

void DeleteObjectRange() {
  MarkDesignModified();
  int first = gSelectionFirst < 2 ? 2 : gSelectionFirst;  // never the start jump
  int last = gSelectionLast == 0 ? first : gSelectionLast;
  if (last < first) return;
  uint32_t f = FindObjectByNumber(first);
  if (f == LIST_END || f == 0) return;
  uint32_t p = RecPrev(gDesign, f);
  if (!RecordInBuffer(gDesign, gDesignSize, p)) return;

  if (first == NewObjectNumber() - 1) {  // the range starts at the last object: truncate
    // The removed record's bytes become free space at once, and the next commit overwrites them.
    gFreeOffset = f;
    gLastObjectOffset = p;
    SetRecNext(gDesign, p, 0);
    SetNewObjectNumber(NewObjectNumber() - 1);
    return;
  }

  uint32_t l = f;
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t steps = 0; RecNumber(gDesign, l) != last && steps < limit; ++steps) {
    uint32_t next = ListNext(gDesign, gDesignSize, l);
    if (next == LIST_END) break;
    l = next;
  }
  uint32_t n = ListNext(gDesign, gDesignSize, l);
  if (n == LIST_END) {
    SetRecNext(gDesign, p, 0);
    SetNewObjectNumber(RecNumber(gDesign, f));
    return;
  }
  // The range is unlinked, but its bytes stay in the buffer until a compaction.
  SetRecNext(gDesign, p, n);
  SetRecPrev(gDesign, n, p);
  // Deleting 3 to 5 of 8 objects turns 6, 7 and 8 into 3, 4 and 5, and the next new number becomes
  // 6.
  RenumberObjectsFrom(n, RecNumber(gDesign, f));
}

void SwapColumnSides() {
  gSelectStepMode = 0;
  int number = gSelectionFirst;
  if (number < 1 || (gSelectionLast > 0 && number > gSelectionLast) || number >= NewObjectNumber()) return;
  uint32_t rec = FindObjectByNumber(number);
  if (rec == LIST_END) {
    rec = FindObjectByNumber(2);
    gSelectionFirst = 2;
    if (rec == LIST_END) return;
  }
  uint16_t type = RecType(gDesign, rec);
  if (type != OBJ_SATIN && type != OBJ_RADIAL && type != OBJ_LIQUID_FILL) return;
  int count = RecPointCount(gDesign, rec);
  // Points 2k and 2k + 1 are a pair, exchanged as whole 4-byte points; an odd last point stays,
  // and a second call restores the order.
  for (int i = 0; i + 1 < count; i += 2) {
    uint32_t a = GetU32(gDesign, RecPointOffset(rec, i));
    PutU32(gDesign, RecPointOffset(rec, i), GetU32(gDesign, RecPointOffset(rec, i + 1)));
    PutU32(gDesign, RecPointOffset(rec, i + 1), a);
  }
}

int CopyDesignToLaceLibrary() {
  if (gLaceLibrary == nullptr || ListIsEmpty(gDesign, gDesignSize)) return -1;
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t copied = LIST_END;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint32_t bytes = RecSize(gDesign, rec);
    if (rec > LACE_LIBRARY_SIZE || bytes > LACE_LIBRARY_SIZE - rec) {
      // The rest does not fit: the copied list ends at its last whole record.
      if (copied != LIST_END) SetRecNext(gLaceLibrary, copied, 0);
      return -1;
    }
    // Records keep their offsets in the library, so the copied links remain valid without
    // rewriting.
    std::memcpy(gLaceLibrary + rec, gDesign + rec, bytes);
    copied = rec;
  }
  if (copied != LIST_END) SetRecNext(gLaceLibrary, copied, 0);
  return 0;
}

void FreeGlobalPointer(void* block) { FreeFixedBlock(block); }

// The caller starts with both offsets at 0 and passes them on from call to call. Without room it
// returns false and changes nothing.
bool AppendPackedRecord(uint32_t rec, uint32_t room, uint32_t* out, uint32_t* previous) {
  const uint32_t bytes = RecSize(gDesign, rec);
  if (*out > room || bytes > room - *out) return false;
  std::memcpy(gWorkBuffer + *out, gDesign + rec, bytes);
  SetRecNext(gWorkBuffer, *out, 0);
  SetRecPrev(gWorkBuffer, *out, RecNumber(gWorkBuffer, *out) <= 1 ? 0 : *previous);
  // The earlier record was closed with a next link of 0, so the packed list is properly ended
  // after every call.
  if (*out != 0) SetRecNext(gWorkBuffer, *previous, *out);
  *previous = *out;
  *out += bytes;
  return true;
}
