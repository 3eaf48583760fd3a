// Duplication of the selected objects behind the design or at the insertion point.
#include <vector>

#include "design/object_list.h"
#include "design/undo.h"
#include "tools/editing_operations.h"

namespace {

// Copies the selected records behind the design, or at the insertion point in insert mode 1,
// shifted so that the first copy starts where the target object ends. DuplicateObjectRange gathers
// the sources, has CopiesFit test them all before the first write, then calls WriteCopy for them
// in list order. WriteCopy takes its place and its link from gFreeOffset and gLastObjectOffset and
// advances both, which chains the copies together. In insert mode the followers are then relinked
// and renumbered, and the insertion point moves behind the last copy.
bool IsMarkerType(uint16_t t) { return t == OBJ_BLOCK || t == OBJ_LETTERING_BLOCK; }
int MovedPoints(uint32_t rec) {
  const int n = RecPointCount(gDesign, rec);
  return RecType(gDesign, rec) == OBJ_LETTERING_BLOCK && n > 5 ? 5 : n;
}

// The records to copy, from `first` up to number `last`, each block marker widening the
// range to its last member; the start jump is never one of them.
std::vector<uint32_t> SourceRecords(uint32_t first, int last) {
  std::vector<uint32_t> out;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = first; rec != LIST_END && steps++ < limit && RecNumber(gDesign, rec) <= last;
       rec = ListNext(gDesign, gDesignSize, rec)) {
    if (rec == 0) continue;
    // A marker's REC_DENSITY word holds the number of its last member: selecting object 4 alone, a
    // marker whose word is 7, yields records 4 to 7.
    if (IsMarkerType(RecType(gDesign, rec)) && RecWord(gDesign, rec, REC_DENSITY) > last)
      last = RecWord(gDesign, rec, REC_DENSITY);
    out.push_back(rec);
  }
  return out;
}

bool CopiesFit(const std::vector<uint32_t>& sources, int dx, int dy) {
  uint64_t bytes = 0;
  for (uint32_t rec : sources) {
    bytes += RecSize(gDesign, rec);
    for (int i = 0; i < MovedPoints(rec); ++i)
      if (!IsDesignCoordinate(int64_t{RecPointX(gDesign, rec, i)} + dx, int64_t{RecPointY(gDesign, rec, i)} + dy))
        return false;
  }
  return gFreeOffset + bytes <= gDesignSize;
}

// One copy of `src` at gFreeOffset, numbered `number`, linked after gLastObjectOffset.
void WriteCopy(uint32_t src, int number, int dx, int dy, uint32_t next) {
  const uint32_t at = gFreeOffset, bytes = RecSize(gDesign, src);
  for (uint32_t b = REC_POINT_COUNT; b < bytes; ++b) gDesign[at + b] = gDesign[src + b];
  SetRecWord(gDesign, at, REC_NUMBER, number);
  // The last-member number moves with the marker: marker 4 ending at 7, copied as number 12, ends
  // at 7 - 4 + 12 = 15.
  if (IsMarkerType(RecType(gDesign, src)))
    SetRecWord(gDesign, at, REC_DENSITY, RecWord(gDesign, src, REC_DENSITY) - RecNumber(gDesign, src) + number);
  for (int i = 0; i < MovedPoints(src); ++i)
    SetRecPoint(gDesign, at, i, RecPointX(gDesign, src, i) + dx, RecPointY(gDesign, src, i) + dy);
  SetRecPrev(gDesign, at, gLastObjectOffset);
  SetRecNext(gDesign, gLastObjectOffset, at);
  // Each copy first points at the follower; the next call overwrites that link in its predecessor,
  // so just the last copy keeps it.
  SetRecNext(gDesign, at, next);
  gLastObjectOffset = at;
  gFreeOffset = at + bytes;
}

}  // namespace

void DuplicateObjectRange() {
  if (gInsertMode >= 2 || ListIsEmpty(gDesign, gDesignSize)) return;
  if (gSelectionFirst == 1) gSelectionFirst = 2;
  const uint32_t first = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  const bool inserting = gInsertMode == 1;
  const uint32_t target = inserting ? gInsertAnchorOffset : gLastObjectOffset;
  const uint32_t after = inserting ? gInsertAfterOffset : gLastObjectOffset;
  const int last = gSelectionLast >= gSelectionFirst ? gSelectionLast : gSelectionFirst;
  std::vector<uint32_t> sources = first != LIST_END ? SourceRecords(first, last) : std::vector<uint32_t>{};
  // The selection is gone from here on, even when one of the checks below refuses the copy.
  gSelectedBlock = 0;
  gSelectionFirst = gSelectionLast = 0;
  const int targetPoints = RecordInBuffer(gDesign, gDesignSize, target) ? RecPointCount(gDesign, target) : 0;
  if (sources.empty() || targetPoints < 1 || RecPointCount(gDesign, sources[0]) < 1 ||
      !RecordInBuffer(gDesign, gDesignSize, after))
    return;
  const int dx = RecPointX(gDesign, target, targetPoints - 1) - RecPointX(gDesign, sources[0], 0);
  const int dy = RecPointY(gDesign, target, targetPoints - 1) - RecPointY(gDesign, sources[0], 0);
  if (!CopiesFit(sources, dx, dy)) return;
  MarkDesignModified();
  // WriteCopy links behind gLastObjectOffset, so it must name the insertion record before the loop
  // starts.
  gLastObjectOffset = after;
  const uint32_t next = inserting ? gInsertNextOffset : 0;
  int number = inserting ? RecNumber(gDesign, after) + 1 : NewObjectNumber();
  for (uint32_t src : sources) WriteCopy(src, number++, dx, dy, next);
  if (!inserting) {
    SetNewObjectNumber(number);
    return;
  }
  // The records after the insertion point follow the copies in their links and numbers.
  const int lastCopy = number - 1;
  if (next != 0 && RecordInBuffer(gDesign, gDesignSize, next)) {
    SetRecPrev(gDesign, next, gLastObjectOffset);
    RenumberObjectsFrom(next, number);
  }
  CompactObjectList();
  DeriveListState();
  // Offsets taken before the compaction may no longer hold, so the last copy is looked up again by
  // its number.
  const uint32_t copy = FindObjectByNumber(lastCopy);
  if (copy == LIST_END) {
    gInsertMode = 0;
    return;
  }
  gInsertAfterOffset = gInsertAnchorOffset = copy;
  gInsertNextOffset = RecNext(gDesign, copy);
}
