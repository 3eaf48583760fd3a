// Stitch-list operations: entry deletion, clean-up of short stitches, conversion of an
// imported stitch list into objects.
#include "design/stitch_list_ops.h"

#include <cmath>

#include "design/current_object.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

void DeleteStitch(uint32_t offset) {
  uint32_t i = offset / 4;
  if (gStitchList == nullptr || gStitchCount == 0 || i >= gStitchCount) return;
  for (uint32_t k = i; k + 1 < gStitchCount && k + 1 < STITCH_LIST_CAPACITY; ++k) gStitchList[k] = gStitchList[k + 1];
  --gStitchCount;
}

// ---- Clean-up -------------------------------------------------------------------------
// The list as a gap buffer: logical entries [0, w) lie in place, the rest from r on, so that
// a deletion near the scan position costs a constant amount instead of a shift of the tail.
struct GapList {
  uint32_t w, r, end;  // end: one past the last stored entry
  uint32_t Size() const { return w + (end - r); }
  StitchPoint& At(uint32_t i) const { return gStitchList[i < w ? i : i - w + r]; }
  void MoveGapTo(uint32_t i) {
    while (w > i) gStitchList[--r] = gStitchList[--w];
    while (w < i) gStitchList[w++] = gStitchList[r++];
  }
  void Delete(uint32_t i) {
    MoveGapTo(i);
    ++r;
  }
};

static float Distance(const StitchPoint& a, const StitchPoint& b) {
  float dx = static_cast<float>(b.x - a.x), dy = static_cast<float>(b.y - a.y);
  return std::sqrt(dx * dx + dy * dy);
}

static int Sign(int v) { return (v > 0) - (v < 0); }

// The midpoint of two entries, each coordinate a + (b - a) / 2 truncated toward zero.
static StitchPoint Midpoint(const StitchPoint& a, const StitchPoint& b) {
  return {static_cast<int16_t>(a.x + (b.x - a.x) / 2), static_cast<int16_t>(a.y + (b.y - a.y) / 2)};
}

enum Examination { EXAMINE_DONE, EXAMINE_AGAIN, EXAMINE_AGAIN_CARRY };

// Examines the stitch from entry k to k + 1 and merges it away when it is shorter than 3 units.
static Examination ExamineShortStitch(GapList& list, uint32_t k, bool markerAfter, bool carry) {
  StitchPoint pp = list.At(k - 1), p = list.At(k), n = list.At(k + 1), n2 = list.At(k + 2);
  if (Distance(p, n) >= 3.0f) return EXAMINE_DONE;
  float prev = Distance(pp, p), next2 = Distance(n, n2);
  int ix = Sign(p.x - pp.x), iy = Sign(p.y - pp.y), ox = Sign(n.x - p.x), oy = Sign(n.y - p.y);
  bool reversed = (ix != 0 && ox != 0 && ix != ox) || (iy != 0 && oy != 0 && iy != oy);
  bool continues = (!reversed && !carry) || markerAfter;
  if (prev <= 70.0f && continues) {
    list.Delete(k);
    return EXAMINE_AGAIN;
  }
  if (prev > 70.0f && continues) {
    list.At(k) = Midpoint(pp, n);
    return EXAMINE_AGAIN;
  }
  if ((reversed || carry) && next2 <= 70.0f) {
    list.Delete(k + 1);
    return EXAMINE_AGAIN_CARRY;
  }
  if (carry && !markerAfter) list.At(k + 1) = Midpoint(p, n2);
  return EXAMINE_DONE;
}

// Whether two consecutive stitch entries lie closer than 3 units: only such a stitch is ever
// changed, so a list without one is left as it is without the scan.
static bool HasShortStitch(uint32_t count) {
  for (uint32_t i = 0; i + 1 < count; ++i) {
    const StitchPoint a = gStitchList[i], b = gStitchList[i + 1];
    if (IsStitchMarker(a.x) || IsStitchMarker(b.x)) continue;
    const int64_t dx = b.x - a.x, dy = b.y - a.y;  // up to 65,535 apart: squares pass 32 bits
    if (dx * dx + dy * dy < 9) return true;         // Distance below 3.0, exactly
  }
  return false;
}

void CleanUpStitchList() {
  ShowBusyCursor(CURSOR_WAIT);
  uint32_t count = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY;
  if (gStitchList != nullptr && count > 0 && HasShortStitch(count)) {
    GapList list = {count, count, count};
    bool carry = false;
    for (uint32_t s = 0; s + 3 < list.Size();) {
      bool run = !IsStitchMarker(list.At(s).x) && !IsStitchMarker(list.At(s + 1).x) && !IsStitchMarker(list.At(s + 2).x);
      if (!run) {
        // A jump's landing point never starts a run.
        s += list.At(s).x == MARK_JUMP ? 2 : 1;
        carry = false;
        continue;
      }
      Examination e = ExamineShortStitch(list, s + 1, IsStitchMarker(list.At(s + 3).x), carry);
      carry = e == EXAMINE_AGAIN_CARRY;
      if (e == EXAMINE_DONE) ++s;
    }
    list.MoveGapTo(list.Size());
    gStitchCount = list.w;
  }
  ShowBusyCursor(CURSOR_ARROW);
}

// ---- Conversion into objects ----------------------------------------------------------
constexpr int IMPORT_WALK_POINTS = 200;

// Commits the template as `type` with `count` points; false when the block is full.
static bool CommitImported(uint16_t type, int count) {
  SetNewObjectWord(REC_TYPE, type);
  return CommitNewObject(count) == COMMIT_OK;
}

static void SetTemplatePoint(int i, int x, int y) { SetRecPoint(gNewObject, 0, i, x, y); }

// The height of the imported list in 1/100 inch: every point of the records after the
// first, block markers left out, with the minimum starting at 32767 and the maximum at 0.
static uint16_t ImportedHeight() {
  int minY = 32767, maxY = 0;
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t rec = ListNext(gDesign, gDesignSize, 0);
  if (rec == LIST_END) rec = 0;
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    uint16_t type = RecType(gDesign, rec);
    if (type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) continue;
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
      int y = RecPointY(gDesign, rec, i);
      if (y < minY) minY = y;
      if (y > maxY) maxY = y;
    }
    if (rec == 0) break;
  }
  float inches = static_cast<float>(maxY - minY) / 254.0f;
  return static_cast<uint16_t>(static_cast<int>(inches * 100.0f));
}

// Moves the first point of the first object onto the centre of every other object's points.
static void CentreImportedOrigin() {
  int minX = 32767, minY = 32767, maxX = 0, maxY = 0;
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t rec = ListNext(gDesign, gDesignSize, 0), steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
      int x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
      if (x < minX) minX = x;
      if (x > maxX) maxX = x;
      if (y < minY) minY = y;
      if (y > maxY) maxY = y;
    }
  }
  SetRecPoint(gDesign, 0, 0, minX + (maxX - minX) / 2, minY + (maxY - minY) / 2);
}

// Counts the colour-change objects; returns the last record.
static uint32_t CountImportedColourChanges(int* changes) {
  uint32_t limit = ListStepLimit(gDesignSize), last = 0;
  *changes = 0;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) ++*changes;
    last = rec;
  }
  return last;
}

void StartConvertedListTemplate() {
  gFreeOffset = gLastObjectOffset = 0;
  SetNewObjectNumber(1);
  SetNewObjectWord(REC_POINT_COUNT, 0);
  SetNewObjectWord(REC_TYPE, OBJ_WALK);
  SetNewObjectWord(REC_CURVED, gStitchParams.curveMode);
  SetNewObjectWord(REC_DENSITY, 0);
  SetNewObjectWord(REC_STITCH_LENGTH, 500);
  SetNewObjectWord(REC_COLUMN_WIDTH, 0);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_FLAGS, 0);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
}

void ConvertStitchListToObjects() {
  int slot = gCurrentLayer;
  if (gStitchList == nullptr || slot < 0 || slot >= SLOT_MOTIF_BLOCK_COUNT || gSlotMotifBuffers[slot] == nullptr) return;
  const KeptDesign kept = KeepCurrentDesign();

  // The walks and jump-trims leave room for the closing jump-trim.
  gDesign = gSlotMotifBuffers[slot];
  gDesignSize = SLOT_MOTIF_BLOCK_SIZE - RecordBytes(2);
  StartConvertedListTemplate();

  // Entries 0 .. last: the reader's count is the index of its last entry.
  uint32_t last = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY - 1;
  const StitchPoint* list = gStitchList;
  int16_t offX = static_cast<int16_t>(4 * gView.gridCentreX - list[0].x - gView.scrollX);
  int16_t offY = static_cast<int16_t>(4 * gView.gridCentreY - list[0].y - gView.scrollY);
  auto shiftedX = [&](uint32_t i) { return static_cast<int16_t>(list[i].x + offX); };
  auto shiftedY = [&](uint32_t i) { return static_cast<int16_t>(list[i].y + offY); };
  int penX = shiftedX(0), penY = shiftedY(0);

  bool room = true;
  uint32_t k = last >= 1 && list[1].x == MARK_JUMP ? 1 : 0;
  while (k <= last && room) {
    int16_t x = list[k].x;
    if (x == MARK_COLOUR_CHANGE) {
      SetNewObjectWord(REC_COLOUR_CHANGE, 1);
      ++k;
    } else if (x == MARK_JUMP) {
      uint32_t t = k + 1;
      // The landing point; a jump that follows it directly lands further on.
      while (t <= last) {
        if (list[t].x == MARK_COLOUR_CHANGE) SetNewObjectWord(REC_COLOUR_CHANGE, 1);
        if (IsStitchMarker(list[t].x))
          ++t;
        else if (t + 1 <= last && list[t + 1].x == MARK_JUMP)
          t += 2;
        else
          break;
      }
      if (t > last) break;  // a jump without a landing point ends the list
      SetTemplatePoint(0, penX, penY);
      penX = shiftedX(t);
      penY = shiftedY(t);
      SetTemplatePoint(1, penX, penY);
      room = CommitImported(OBJ_JUMP_TRIM, 2);
      k = t + 1;
      if (k == last + 1 && k < STITCH_LIST_CAPACITY) gStitchList[k] = {MARK_END, 0};
    } else if (IsStitchMarker(x)) {
      ++k;  // an end marker or another value that is no position
    } else {
      int n = 0;
      SetTemplatePoint(n++, penX, penY);
      for (; k <= last && n < IMPORT_WALK_POINTS && !IsStitchMarker(list[k].x); ++k) {
        penX = shiftedX(k);
        penY = shiftedY(k);
        SetTemplatePoint(n++, penX, penY);
      }
      room = CommitImported(OBJ_WALK, n);
    }
  }

  gDesignSize = SLOT_MOTIF_BLOCK_SIZE;
  if (gFreeOffset > 0) {
    int changes = 0;
    uint32_t lastRec = CountImportedColourChanges(&changes);
    gColourChangeCount = static_cast<uint16_t>(1 + changes);
    if (!IsConnectorType(RecType(gDesign, lastRec))) {
      int lastPoint = RecPointCount(gDesign, lastRec) - 1;
      SetTemplatePoint(0, RecPointX(gDesign, lastRec, lastPoint), RecPointY(gDesign, lastRec, lastPoint));
      SetTemplatePoint(1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
      CommitImported(OBJ_JUMP_TRIM, 2);
    }
    CentreImportedOrigin();
    gMotifBaseSize = ImportedHeight();
  }

  gRecordCount = gStitchCount;
  gStitchCount = 0;
  RestoreCurrentDesign(kept);
  SetNewObjectNumber(2);
  gMotifSize = gMotifBaseSize;
}

void FinishImportedDesignBlock() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  int changes = 0;
  CountImportedColourChanges(&changes);
  gColourChangeCount = static_cast<uint16_t>(1 + changes);
  CentreImportedOrigin();
  gMotifBaseSize = ImportedHeight();
  gMotifSize = gMotifBaseSize;
}
