// The lettering work list and its operations: appending and dropping records, the motif
// copy, height scaling, letter-group offsets, colour-change counting, slant, centring and
// joining the letters.
#include "lettering/lettering_work.h"

#include <climits>
#include <cmath>
#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

namespace {

// The step limit ends the walk even if the links are damaged. The link is read after the visit, so
// a visitor may change points freely but must leave the record's own link usable.
template <typename Visit>
void WalkWork(Visit visit) {
  uint32_t limit = ListStepLimit(LETTERING_WORK_SIZE);
  uint32_t steps = 0;
  for (uint32_t rec = WorkFirst(); rec != LIST_END && steps < limit; rec = WorkNext(rec), ++steps) visit(rec);
}

template <typename Visit>
void WalkWorkPoints(Visit visit) {
  WalkWork([&](uint32_t rec) {
    int n = RecPointCount(gLetteringWork, rec);
    for (int i = 0; i < n; ++i) visit(rec, i);
  });
}

void SetWorkPoint(uint32_t rec, int i, double x, double y) { StoreLayoutPoint(gLetteringWork, rec, i, x, y); }

// Visits the records of a group, bounded by the work buffer.
template <typename Visit>
void WalkGroup(const WorkGroup& g, Visit visit) {
  uint32_t limit = ListStepLimit(LETTERING_WORK_SIZE);
  uint32_t steps = 0;
  // The record at g.last is visited too, and the walk stops there by offset, so a group stays
  // valid only while its first and last records remain linked.
  for (uint32_t rec = g.first; rec != LIST_END && steps < limit; rec = WorkNext(rec), ++steps) {
    visit(rec);
    if (rec == g.last) return;
  }
}

// A coordinate truncated toward zero and clamped into the 16-bit design range.
int DesignCoordinate(double v) {
  // These open bounds take in exactly the values whose truncation fits 16 bits: 32767.9 becomes
  // 32767, while 32768.0 is clamped. Not-a-number fails both comparisons, so it also raises the
  // flag and is then stored as 0.
  if (v > -32769.0 && v < 32768.0) return static_cast<int>(v);
  gLayoutOutOfRange = 1;
  if (v != v) return 0;
  return v < 0 ? -32768 : 32767;
}

}  // namespace

bool AllocateLetteringWork() {
  // Releasing first keeps a repeated call from leaking the old buffer and resets the counters, so
  // a failed allocation leaves an empty list.
  FreeLetteringWork();
  gLetteringWork = static_cast<uint8_t*>(AllocFixedBlock(LETTERING_WORK_SIZE));
  return gLetteringWork != nullptr;
}

void FreeLetteringWork() {
  FreeFixedBlock(gLetteringWork);
  gLetteringWork = nullptr;
  gLetteringWorkCount = gLetteringWorkLast = gLetteringWorkFree = 0;
}

// Offset 0 is a real record, so emptiness has to be told from the count and not from the offset.
uint32_t WorkFirst() { return gLetteringWork != nullptr && gLetteringWorkCount > 0 ? 0 : LIST_END; }

uint32_t WorkNext(uint32_t rec) {
  uint32_t next = ListNext(gLetteringWork, LETTERING_WORK_SIZE, rec);
  return next != LIST_END && next > rec ? next : LIST_END;  // records only run forwards
}

uint32_t AppendWorkRecord(int pointCount) {
  uint32_t bytes = RecordBytes(pointCount);
  uint32_t at = gLetteringWorkCount == 0 ? 0 : gLetteringWorkFree;
  // The offset is compared with the buffer size before the subtraction, which is unsigned and
  // would otherwise wrap to a huge amount of room.
  if (gLetteringWork == nullptr || pointCount < 0 || at > LETTERING_WORK_SIZE || bytes > LETTERING_WORK_SIZE - at)
    return LIST_END;
  // The space may hold data from an earlier line, so it is cleared before the header words are
  // set.
  std::memset(gLetteringWork + at, 0, bytes);
  SetRecWord(gLetteringWork, at, REC_POINT_COUNT, pointCount);
  if (gLetteringWorkCount > 0) {
    SetRecNext(gLetteringWork, gLetteringWorkLast, at);
    SetRecPrev(gLetteringWork, at, gLetteringWorkLast);
  }
  gLetteringWorkLast = at;
  gLetteringWorkFree = at + bytes;
  ++gLetteringWorkCount;
  return at;
}

void DropLastWorkRecord() {
  if (gLetteringWorkCount == 0) return;
  uint32_t last = gLetteringWorkLast;
  --gLetteringWorkCount;
  if (gLetteringWorkCount == 0) {
    gLetteringWorkFree = 0;
    return;
  }
  uint32_t prev = RecPrev(gLetteringWork, last);
  // A next link of 0 ends the list, since WorkNext accepts only offsets above the current one. The
  // free offset is not moved back here, so the dropped record's space stays unused until the list
  // is emptied or rebuilt.
  SetRecNext(gLetteringWork, prev, 0);
  gLetteringWorkLast = prev;
}

// Each record is copied to the same offset it has in the motif block, so the copied links fit the
// work buffer without being rewritten. Points are then read from the motif and stored scaled in
// the copy, so each is scaled once.
void CopyMotifToWork() {
  gLetteringWorkCount = gLetteringWorkLast = gLetteringWorkFree = 0;
  int layer = gCurrentLayer;
  if (gLetteringWork == nullptr || layer < 0 || layer >= SLOT_MOTIF_BLOCK_COUNT) return;
  const uint8_t* motif = gSlotMotifBuffers[layer];
  if (ListIsEmpty(motif, SLOT_MOTIF_BLOCK_SIZE)) return;
  // A design without a base size keeps its own size.
  float factor = gMotifBaseSize > 0 ? static_cast<float>(gMotifSize) / gMotifBaseSize : 1.0f;
  uint32_t limit = ListStepLimit(SLOT_MOTIF_BLOCK_SIZE);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; ++steps) {
    uint32_t bytes = RecSize(motif, rec);
    std::memcpy(gLetteringWork + rec, motif + rec, bytes);
    // Giving every record the same group word makes FindWorkGroups see the whole motif as one
    // group.
    SetRecWord(gLetteringWork, rec, REC_UNDERLAY_DENSITY, 12);
    int n = RecPointCount(motif, rec);
    for (int i = 0; i < n; ++i)
      SetWorkPoint(rec, i, RecPointX(motif, rec, i) * factor, RecPointY(motif, rec, i) * factor);
    gLetteringWorkLast = rec;
    gLetteringWorkFree = rec + bytes;
    ++gLetteringWorkCount;
    uint32_t next = ListNext(motif, SLOT_MOTIF_BLOCK_SIZE, rec);
    rec = next != LIST_END && next > rec ? next : LIST_END;
  }
  // The walk can stop before the motif's own end, at a backward link or at the step limit, so the
  // last copied record is closed explicitly.
  SetRecNext(gLetteringWork, gLetteringWorkLast, 0);
}

void ScaleWorkToHeight(float inches) {
  int minY = 32767, maxY = 0;
  WalkWorkPoints([&](uint32_t rec, int i) {
    int y = RecPointY(gLetteringWork, rec, i);
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  });
  if (maxY <= minY) return;  // no height to scale
  // There are 254 units to the inch: a span of 508 is 2 inches, so asking for 3 gives a factor of
  // 1.5. The test above keeps the divisor from being zero.
  float factor = inches / ((maxY - minY) / 254.0f);
  WalkWorkPoints([&](uint32_t rec, int i) {
    SetWorkPoint(rec, i, RecPointX(gLetteringWork, rec, i) * factor, RecPointY(gLetteringWork, rec, i) * factor);
  });
}

void OffsetLetterGroup(int group) {
  if (group < 1 || group > 3) return;
  int dx = LetterNudgeX(group), dy = LetterNudgeY(group);
  // Runs of records with the same group word, counted from the second record on.
  int run = 0;
  int current = INT_MIN;
  bool first = true;
  WalkWork([&](uint32_t rec) {
    if (first) {
      first = false;
      return;
    }
    // Groups are told by where the word changes, not by its value: after the skipped first record,
    // the words 5, 5, 7, 5 belong to runs 1, 1, 2 and 3.
    int g = RecWord(gLetteringWork, rec, REC_UNDERLAY_DENSITY);
    if (g != current) {
      current = g;
      ++run;
    }
    if (run != group) return;
    int n = RecPointCount(gLetteringWork, rec);
    for (int i = 0; i < n; ++i)
      SetWorkPoint(rec, i, RecPointX(gLetteringWork, rec, i) + dx, RecPointY(gLetteringWork, rec, i) + dy);
  });
}

void CountWorkColourChanges() {
  WalkWork([](uint32_t rec) {
    if (RecUWord(gLetteringWork, rec, REC_COLOUR_CHANGE) == 1) ++gColourChangeCount;
  });
}

void SlantWork(int degrees) {
  if (degrees == 0) return;
  // A right angle would lean the letters infinitely far.
  int angle = degrees < 0 ? -degrees : degrees;
  if (angle > 89) angle = 89;
  WorkBox b = MeasureWorkBox();
  int height = b.maxY - b.minY;
  if (height <= 0) return;
  // d is the sideways shift of the points at minY; others move in proportion to their distance
  // from maxY, where the shift is 0. For height 100 and 45 degrees d truncates to 99, and a point
  // halfway up moves by 49. The box is measured once beforehand, because moving points would
  // change it.
  int d = static_cast<int>(height * std::tan(angle / 57.3f));
  if (degrees < 0) d = -d;
  WalkWorkPoints([&](uint32_t rec, int i) {
    int x = RecPointX(gLetteringWork, rec, i), y = RecPointY(gLetteringWork, rec, i);
    SetWorkPoint(rec, i, x + static_cast<int>(static_cast<float>(d) * (b.maxY - y) / height), y);
  });
}

void CentreWorkOn(int x) {
  WorkBox b = MeasureWorkBox();
  if (b.minX > b.maxX) return;
  // The halving is an integer division: for a range of 10..21 the middle is 15, so centring on 100
  // moves every point by 85. An empty box has left above, before its extreme limits could overflow
  // here.
  int dx = x - (b.minX + (b.maxX - b.minX) / 2);
  WalkWorkPoints([&](uint32_t rec, int i) {
    SetWorkPoint(rec, i, RecPointX(gLetteringWork, rec, i) + dx, RecPointY(gLetteringWork, rec, i));
  });
}

// The table must hold each letter's last record in list order, so that the record after it opens
// the next letter. For records r1 r2 | r3 | r4 r5 the ends are r2, r3, r5: r3 is absorbed into r2,
// which then stands as the second letter's end, and the next pass absorbs r4 into r2 as well.
void JoinWorkLetters() {
  for (int j = 0; j + 1 < gLetterEndCount; ++j) {
    uint32_t rec = gLetterEnds[j];
    uint32_t next = WorkNext(rec);
    if (next == LIST_END) continue;
    if (RecPointCount(gLetteringWork, rec) >= 2 && RecPointCount(gLetteringWork, next) >= 2)
      SetRecPoint(gLetteringWork, rec, 1, RecPointX(gLetteringWork, next, 1), RecPointY(gLetteringWork, next, 1));
    // The colour-change word is carried over because the record that holds it is about to be
    // unlinked.
    SetRecWord(gLetteringWork, rec, REC_COLOUR_CHANGE, RecUWord(gLetteringWork, next, REC_COLOUR_CHANGE));
    uint32_t after = WorkNext(next);
    SetRecNext(gLetteringWork, rec, after == LIST_END ? 0 : after);
    if (after != LIST_END) SetRecPrev(gLetteringWork, after, rec);
    // The tail must follow the join, or the next append would link itself behind a record no
    // longer in the list.
    if (next == gLetteringWorkLast) gLetteringWorkLast = rec;
    --gLetteringWorkCount;
    // A letter made of that one record now ends in the joined record.
    if (gLetterEnds[j + 1] == next) gLetterEnds[j + 1] = rec;
  }
}

void StoreLayoutPoint(uint8_t* buf, uint32_t rec, int i, double x, double y) {
  SetRecPoint(buf, rec, i, DesignCoordinate(x), DesignCoordinate(y));
}

WorkBox MeasureWorkBox() {
  WorkBox b;
  WalkWorkPoints([&](uint32_t rec, int i) { b.Add(RecPointX(gLetteringWork, rec, i), RecPointY(gLetteringWork, rec, i)); });
  return b;
}

int FindWorkGroups(WorkGroup* groups, int capacity) {
  int count = 0;
  int current = INT_MIN;
  WalkWork([&](uint32_t rec) {
    int g = RecWord(gLetteringWork, rec, REC_UNDERLAY_DENSITY);
    int number = RecNumber(gLetteringWork, rec);
    // The count test matters with a capacity of 0, where no entry exists to extend.
    if (count > 0 && g == current) {
      groups[count - 1].last = rec;
      groups[count - 1].lastNumber = number;
      return;
    }
    current = g;
    // With capacity 1 and the words 5, 7, 7, the second 7 would otherwise match and stretch the
    // stored group of 5 over records that are not its own.
    if (count < capacity) groups[count++] = {rec, rec, number, number};
    else current = INT_MIN;  // past the capacity: no group is extended any more
  });
  return count;
}

WorkBox MeasureWorkGroup(const WorkGroup& group) {
  WorkBox b;
  WalkGroup(group, [&](uint32_t rec) {
    int n = RecPointCount(gLetteringWork, rec);
    for (int i = 0; i < n; ++i) b.Add(RecPointX(gLetteringWork, rec, i), RecPointY(gLetteringWork, rec, i));
  });
  return b;
}

// Scaling is about the origin, so keeping a point p in place needs an addition of p * (1 - scale):
// with scaleX 2 and p = 100, addX is -100. Only points change, so the group's offsets and numbers
// stay valid.
void TransformWorkGroup(const WorkGroup& group, double scaleX, double addX, double scaleY, double addY) {
  WalkGroup(group, [&](uint32_t rec) {
    int n = RecPointCount(gLetteringWork, rec);
    for (int i = 0; i < n; ++i)
      SetWorkPoint(rec, i, RecPointX(gLetteringWork, rec, i) * scaleX + addX, RecPointY(gLetteringWork, rec, i) * scaleY + addY);
  });
}
