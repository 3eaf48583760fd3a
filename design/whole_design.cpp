// Whole-design operations on the list in gDesign: extents, recentring, the move into
// positive coordinates, the tidy pass, layer merging, colour regrouping and satin joining.
#include "design/whole_design.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "design/connectors.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"

// Measures, moves, turns, scales, merges and regroups linked object records, addressed by byte
// offset with the start jump at offset 0. Walks follow the links and are bounded by ListStepLimit,
// so a looping chain cannot hang them. Moves, turns and scaling rewrite points in place, and the
// last two test the result before the first write. Merging builds its list in gMergedDesign, while
// regrouping builds in gWorkBuffer and copies back once the result is known to fit. Several
// operations pass their target to the editing routines through gSelectionFirst and gSelectionLast,
// so they change or clear the user's selection.
float gDesignWidthInches;
float gDesignHeightInches;
ExtentRect gExtentRect;
uint16_t gAllLayersView;
// The value 2 makes the layer merge store colour group numbers instead of change flags, which is
// the form RegroupObjectsByColour reads.
uint16_t gColourSort;
int16_t gLayerTabCount;
// Indexed by the layer number from 1, unlike gLayerBuffers, which is indexed from 0.
uint16_t gSlotColourChanges[SLOT_TABLE_LAYERS];
uint16_t gSlotAlphabetColours[SLOT_TABLE_LAYERS];
uint16_t gMergedColourCount;
int16_t gPaintState;
float gFillOffset;
uint16_t gDesignRotation;

void SetWholeDesignStartupDefaults() {
  gDesignWidthInches = gDesignHeightInches = 0.0f;
  gExtentRect = {};
  gAllLayersView = 0;
  gColourSort = 0;
  gLayerTabCount = 15;
  std::memset(gSlotColourChanges, 0, sizeof gSlotColourChanges);
  std::memset(gSlotAlphabetColours, 0, sizeof gSlotAlphabetColours);
  gMergedColourCount = 0;
  gPaintState = 0;
  gFillOffset = 0.0f;
  gDesignRotation = ROT_NONE;
}

// Markers frame a block of other objects, so measuring skips them and counts the objects
// themselves.
static bool IsMarker(const uint8_t* buf, uint32_t rec) {
  uint16_t type = RecType(buf, rec);
  return type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK;
}

// The bounds start inverted so that the first point added replaces them. If no point is added,
// maxX stays below minX, which is how ExtentIsEmpty recognises the case.
static ExtentRect EmptyExtent() { return {32767, 32767, -32768, -32768}; }

static void AddRecordPoints(const uint8_t* buf, uint32_t rec, ExtentRect* e) {
  int n = RecPointCount(buf, rec);
  for (int i = 0; i < n; ++i) {
    int x = RecPointX(buf, rec, i), y = RecPointY(buf, rec, i);
    if (x < e->minX) e->minX = x;
    if (y < e->minY) e->minY = y;
    if (x > e->maxX) e->maxX = x;
    if (y > e->maxY) e->maxY = y;
  }
}

static bool ExtentIsEmpty(const ExtentRect& e) { return e.maxX < e.minX; }

// The walk begins at the second record because the start jump is not part of the sewn area. Record
// 0 is measured only when nothing else gave a point, and a list without points yields a zero
// rectangle rather than the inverted one.
ExtentRect MeasureListExtent(const uint8_t* buf, uint32_t size) {
  ExtentRect e = EmptyExtent();
  if (ListIsEmpty(buf, size)) return {0, 0, 0, 0};
  uint32_t limit = ListStepLimit(size);
  uint32_t steps = 0;
  for (uint32_t rec = ListNext(buf, size, 0); rec != LIST_END && steps < limit; rec = ListNext(buf, size, rec), ++steps)
    if (!IsMarker(buf, rec)) AddRecordPoints(buf, rec, &e);
  if (ExtentIsEmpty(e)) AddRecordPoints(buf, 0, &e);
  if (ExtentIsEmpty(e)) return {0, 0, 0, 0};
  return e;
}

static void StoreSizeInches(const ExtentRect& e) {
  // Coordinates are tenths of a millimetre, 254 to the inch: an extent from 100 to 608 is 508
  // units, or 2 inches.
  gDesignWidthInches = static_cast<float>(e.maxX - e.minX) / 254.0f;
  gDesignHeightInches = static_cast<float>(e.maxY - e.minY) / 254.0f;
}

void ComputeDesignSizeInches() { StoreSizeInches(MeasureListExtent(gDesign, gDesignSize)); }

// Measures the merged list in the all-layers view, then points gDesign back at the current layer's
// buffer, whatever it was on entry. An out-of-range current layer falls back to layer 1. Callers
// must not expect gDesign to survive this call.
void ComputeDesignSizeInchesForLayer() {
  if (gAllLayersView == 1 && gMergedDesign) {
    gDesign = gMergedDesign;
    gDesignSize = DESIGN_BUFFER_SIZE;
  }
  ComputeDesignSizeInches();
  int layer = gCurrentLayer >= 1 && gCurrentLayer <= LAYER_BUFFER_COUNT ? gCurrentLayer : 1;
  gDesign = gLayerBuffers[layer - 1];
  gDesignSize = gDesign ? DESIGN_BUFFER_SIZE : 0;
}

// Halving the distance rounds towards lo for odd spans: 10 and 15 give 12, -5 and 0 give -3.
// Adding half the span to lo keeps this the same on both sides of zero.
static int32_t CentreOf(int32_t lo, int32_t hi) { return lo + (hi - lo) / 2; }

static void StoreExtentOut(const ExtentRect& e, int32_t out[4]) {
  out[0] = e.maxX - e.minX;
  out[1] = e.maxY - e.minY;
  out[2] = CentreOf(e.minX, e.maxX);
  out[3] = CentreOf(e.minY, e.maxY);
  gExtentRect = e;
}

// Writes width, height, centre x and centre y to out, and leaves the rectangle in gExtentRect.
// With a selection it measures that range, and it may adjust the selection globals while doing so.
void MeasureDesignExtents(int32_t out[4]) {
  if (gSelectionFirst == 0) {
    StoreExtentOut(MeasureListExtent(gDesign, gDesignSize), out);
    return;
  }
  // Object 1 is the start jump, so a selection starting there is moved on to the first real
  // object.
  if (gSelectionFirst == 1) gSelectionFirst = 2;
  ExtentRect e = EmptyExtent();
  uint32_t rec = FindObjectByNumber(gSelectionFirst);
  if (rec != LIST_END) {
    int last = gSelectionLast == 0 ? gSelectionFirst : gSelectionLast;
    // The density word of a block marker holds the number of the block's last object. Selecting
    // marker 5 with 9 in that word therefore measures objects 5 to 9 and extends the selection to
    // match.
    if (IsMarker(gDesign, rec) && RecWord(gDesign, rec, REC_DENSITY) > last) {
      gSelectionLast = RecWord(gDesign, rec, REC_DENSITY);
      last = gSelectionLast;
    }
    uint32_t limit = ListStepLimit(gDesignSize);
    for (uint32_t first = rec, steps = 0; rec != LIST_END && steps < limit && RecNumber(gDesign, rec) <= last;
         rec = ListNext(gDesign, gDesignSize, rec), ++steps)
      if (rec == first || !IsMarker(gDesign, rec)) AddRecordPoints(gDesign, rec, &e);
  }
  // A selection that matches no object, or has no points, falls back to the whole list so that out
  // is still filled.
  if (ExtentIsEmpty(e)) e = MeasureListExtent(gDesign, gDesignSize);
  StoreExtentOut(e, out);
}

static void SetStartJumpToCentre() {
  ExtentRect e = MeasureListExtent(gDesign, gDesignSize);
  SetRecPoint(gDesign, 0, 0, CentreOf(e.minX, e.maxX), CentreOf(e.minY, e.maxY));
}

// Puts the start jump at the design's centre and aims it at the first object, then makes a closing
// jump return to that centre. The result tells whether one of these points really changed.
bool RecentreStartJump() {
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  // A point is two 16-bit coordinates, so one 32-bit read captures both for the comparison at the
  // end.
  uint32_t before[3] = {GetU32(gDesign, RecPointOffset(0, 0)), GetU32(gDesign, RecPointOffset(0, 1)), 0};
  bool lastIsJump = RecordInBuffer(gDesign, gDesignSize, gLastObjectOffset) &&
                    RecType(gDesign, gLastObjectOffset) == OBJ_JUMP && RecPointCount(gDesign, gLastObjectOffset) >= 2;
  if (lastIsJump) before[2] = GetU32(gDesign, RecPointOffset(gLastObjectOffset, 1));
  SetStartJumpToCentre();
  uint32_t f = ListNext(gDesign, gDesignSize, 0);
  // A block marker ahead of the first object is stepped over, so that the start jump ends at the
  // object's first point and not at a frame corner.
  if (f != LIST_END && IsMarker(gDesign, f)) f = ListNext(gDesign, gDesignSize, f);
  if (f != LIST_END && RecPointCount(gDesign, f) > 0)
    SetRecPoint(gDesign, 0, 1, RecPointX(gDesign, f, 0), RecPointY(gDesign, f, 0));
  // This must follow the recentring above, since it copies the new start point.
  if (lastIsJump) SetRecPoint(gDesign, gLastObjectOffset, 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
  return before[0] != GetU32(gDesign, RecPointOffset(0, 0)) || before[1] != GetU32(gDesign, RecPointOffset(0, 1)) ||
         (lastIsJump && before[2] != GetU32(gDesign, RecPointOffset(gLastObjectOffset, 1)));
}

void RecentreDesignOrigin(WindowHandle, int) {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  // The snapshot for Undo has to be taken before the points move.
  MarkDesignModified();
  RecentreStartJump();
}

// Acts only when a coordinate is negative, because the minima start from 0. A lowest x of -30 with
// no negative y shifts x by 80 and y by 50, so the lowest x lands on 50. Both axes move even if
// just one was negative.
void MoveDesignToOrigin() {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  int mx = 0, my = 0;
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int n = RecPointCount(gDesign, rec);
    for (int i = 0; i < n; ++i) {
      if (RecPointX(gDesign, rec, i) < mx) mx = RecPointX(gDesign, rec, i);
      if (RecPointY(gDesign, rec, i) < my) my = RecPointY(gDesign, rec, i);
    }
  }
  if (mx == 0 && my == 0) return;
  steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int n = RecPointCount(gDesign, rec);
    for (int i = 0; i < n; ++i)
      SetRecPoint(gDesign, rec, i, RecPointX(gDesign, rec, i) + 50 - mx, RecPointY(gDesign, rec, i) + 50 - my);
  }
}

void DissolveAllBlocks() {
  uint32_t limit = ListStepLimit(gDesignSize);
  // Each round looks for the first marker from the start again, because removing a block can
  // change the records behind the offsets of an earlier walk. The round limit stops the loop if
  // markers keep turning up.
  for (uint32_t rounds = 0; rounds < limit; ++rounds) {
    uint32_t marker = LIST_END;
    uint32_t steps = 0;
    for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
      if (IsMarker(gDesign, rec) && rec != 0) {
        marker = rec;
        break;
      }
    }
    if (marker == LIST_END) break;
    // DissolveBlock takes no argument and finds its marker through the selection, which is why the
    // selection is cleared after the loop.
    gSelectionFirst = RecNumber(gDesign, marker);
    if (!DissolveBlock()) break;  // a marker that cannot be removed ends the pass
  }
  gSelectionFirst = gSelectionLast = 0;
}

static bool IsConnector(uint32_t rec) {
  uint16_t type = RecType(gDesign, rec);
  return type == OBJ_JUMP || type == OBJ_JUMP_TRIM;
}

// Deletes all but the first jump of every run of consecutive jumps and jump-trims.
static void MergeJumpRuns() {
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; ++steps) {
    if (!IsConnector(rec)) {
      rec = ListNext(gDesign, gDesignSize, rec);
      continue;
    }
    // Follows the run to its last connector. For jumps numbered 4, 5 and 6, rec stays on 4, last
    // ends on 6, and the range 5 to 6 is deleted.
    uint32_t last = rec;
    for (uint32_t next = ListNext(gDesign, gDesignSize, last); next != LIST_END && IsConnector(next) && steps < limit;
         next = ListNext(gDesign, gDesignSize, next), ++steps)
      last = next;
    int f = RecNumber(gDesign, rec), l = RecNumber(gDesign, last);
    if (l > f) {
      gSelectionFirst = static_cast<int16_t>(f + 1);
      gSelectionLast = static_cast<int16_t>(l);
      DeleteObjectRange();
      gSelectionFirst = gSelectionLast = 0;
    }
    // The successor is read afresh because the deletion may have removed the old one. It is known
    // not to be a connector, so the scan can resume one record beyond it.
    uint32_t after = ListNext(gDesign, gDesignSize, rec);
    rec = after == LIST_END ? LIST_END : ListNext(gDesign, gDesignSize, after);
  }
}

// The order matters: a marker between two jumps would split their run, so blocks are dissolved
// before runs are merged. Connector ends are linked after compaction, when the remaining
// neighbours are settled, and the start jump is centred on that result.
void TidyDesign(WindowHandle) {
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  MarkDesignModified();
  DissolveAllBlocks();
  MergeJumpRuns();
  CompactObjectList();
  LinkConnectorEndpoints();
  SetStartJumpToCentre();
  // The earlier steps can move or delete the final record, so its offset is looked up again.
  uint32_t last = FindLastObject();
  if (last != LIST_END) gLastObjectOffset = last;
}

// ---- Merging -----------------------------------------------------------------------

// Colour-group counters of a colour-sort merge, kept across layers.
struct ColourGroupState {
  // Here group is the number handed out now, cycle the position within the repeating colours, and
  // cycleStart the group that the cycle returns to. The next layer's numbering starts from base.
  int base = 1, group = 1, cycle = 1, cycleStart = 0;
  int prefix = 1;
  bool firstCycleSeen = false;
};

// Turns a record's change flag into a group number; a record without a change stays in the current
// group. With gColourChangeCount 3 and gAlphabetColourCount 2, successive changes from group 1
// give 2, 3, 4, 5, 4, 5: a leading part that is counted once, then a cycle that reuses its groups.
static int NextColourGroup(ColourGroupState* s, uint16_t colourChange) {
  if (colourChange != 1) return s->group;
  if (s->prefix < gColourChangeCount) {
    ++s->prefix;
    return ++s->group;
  }
  if (!s->firstCycleSeen) {
    s->firstCycleSeen = true;
    // Without leading changes the cycle includes the group already in use, so this change is its
    // second colour. Otherwise the change opens the cycle with a fresh group.
    if (gColourChangeCount == 0) {
      s->cycleStart = s->group;
      ++s->group;
      s->cycle = 2;
    } else {
      ++s->group;
      s->cycle = 1;
      s->cycleStart = s->group;
    }
    return s->group;
  }
  if (s->cycle == gAlphabetColourCount) {
    // When the cycle wraps, base keeps the highest group of the cycle, so that the next layer can
    // continue above it.
    s->base = s->group;
    s->group = s->cycleStart;
    s->cycle = 1;
  } else {
    ++s->cycle;
    ++s->group;
  }
  return s->group;
}

static bool LayerHasObjects(int layer) {
  const uint8_t* buf = gLayerBuffers[layer - 1];
  return !ListIsEmpty(buf, DESIGN_BUFFER_SIZE) && ListNext(buf, DESIGN_BUFFER_SIZE, 0) != LIST_END;
}

// The next layer after `layer` (up to gLayerTabCount) whose start jump has a successor, or 0.
static int NextMergedLayer(int layer) {
  // The buffer at MERGED_BUFFER_INDEX receives the result, so it must not be reached as a source,
  // whatever the tab count.
  int lastLayer = gLayerTabCount < MERGED_BUFFER_INDEX ? gLayerTabCount : MERGED_BUFFER_INDEX;
  for (int next = layer + 1; next <= lastLayer; ++next)
    if (gLayerBuffers[next - 1] && LayerHasObjects(next)) return next;
  return 0;
}

struct MergeCursor {
  uint32_t write = 0;       // where the next merged record goes
  uint32_t previous = 0;    // the last merged record
  // Offset 0 is a valid record, so previous alone cannot tell an empty list from one holding a
  // single record.
  bool any = false;
  // Added to a layer's own object numbers to continue the merged numbering.
  int numberOffset = 0;
  bool full = false;
};

// Appends one record image to the merged list; false when it does not fit.
static bool AppendMergedRecord(MergeCursor* m, const uint8_t* src, uint32_t rec, int number, uint16_t colourChange) {
  uint32_t bytes = RecSize(src, rec);
  // Testing write first keeps the unsigned subtraction from wrapping round to a huge free space.
  if (m->write > DESIGN_BUFFER_SIZE || bytes > DESIGN_BUFFER_SIZE - m->write) {
    m->full = true;
    return false;
  }
  uint8_t* out = gMergedDesign;
  // The source's links are offsets in its own buffer and would be wrong here, so copying starts at
  // the type and the links are set anew below.
  std::memcpy(out + m->write + REC_TYPE, src + rec + REC_TYPE, bytes - REC_TYPE);
  SetRecWord(out, m->write, REC_NUMBER, number);
  SetRecWord(out, m->write, REC_POINT_COUNT, RecPointCount(src, rec));
  SetRecWord(out, m->write, REC_COLOUR_CHANGE, colourChange);
  SetRecPrev(out, m->write, m->any ? m->previous : 0);
  if (m->any) SetRecNext(out, m->previous, m->write);
  SetRecNext(out, m->write, 0);
  // The list state is updated with each record, so it describes the merged list even if a later
  // record does not fit.
  SetNewObjectNumber(number);
  gLastObjectOffset = m->write;
  gFreeOffset = m->write + bytes;
  m->previous = m->write;
  m->write += bytes;
  m->any = true;
  return true;
}

static void MergeLayerColours(int layer) {
  int blocks = gSlotColourGroup[layer];
  // Colours are appended in layer order: layers with 3 and 2 colours fill entries 0 to 2 and 3 to
  // 4. Row 0 receives the same sequence as the palette.
  for (int j = 0; j < blocks && j < THREAD_TABLE_SIZE && gMergedColourCount < MERGED_COLOUR_LIMIT; ++j) {
    ColorRef colour = gSlotThreadColours[layer][j];
    gThreadColours[gMergedColourCount] = colour;
    gSlotThreadColours[0][gMergedColourCount] = colour;
    ++gMergedColourCount;
  }
}

// Leads the merged list from its last record to `origin`: a final jump is re-aimed, any
// other last record is followed by a new connector jump. Returns the record that carries the
// colour change into the next layer.
static uint32_t LeadToNextLayer(MergeCursor* m, const uint8_t* nextLayer, int colourChange) {
  uint8_t* out = gMergedDesign;
  uint32_t last = m->previous;
  int n = RecPointCount(out, last);
  int ox = RecPointX(nextLayer, 0, 0), oy = RecPointY(nextLayer, 0, 0);
  uint16_t type = RecType(out, last);
  if ((type == OBJ_JUMP || type == OBJ_JUMP_TRIM) && n >= 1) {
    SetRecPoint(out, last, n - 1, ox, oy);
  } else {
    // The connector takes the next layer's start jump as its pattern.
    uint32_t before = m->write;
    int fromX = n > 0 ? RecPointX(out, last, n - 1) : ox, fromY = n > 0 ? RecPointY(out, last, n - 1) : oy;
    // If the connector does not fit, the cursor is marked full and the old last record is returned
    // unchanged.
    if (!AppendMergedRecord(m, nextLayer, 0, RecNumber(out, last) + 1, 0)) return last;
    SetRecWord(out, before, REC_POINT_COUNT, 2);
    SetRecPoint(out, before, 0, fromX, fromY);
    SetRecPoint(out, before, 1, ox, oy);
    last = before;
  }
  SetRecWord(out, last, REC_COLOUR_CHANGE, colourChange);
  return last;
}

void MergeLayersIntoDesign(WindowHandle) {
  if (gMergedDesign == nullptr || gLayerBuffers[0] == nullptr) return;
  MarkDesignModified();
  MergeCursor m;
  ColourGroupState groups;
  gLastObjectOffset = 0;
  gMergedColourCount = 0;
  // Clears the first record so that a merge without any source records leaves no old list behind.
  std::memset(gMergedDesign, 0, RECORD_MIN_BYTES);
  bool sorting = gColourSort == 2;
  int merged = 0;
  for (int layer = 1; layer != 0 && !m.full; layer = NextMergedLayer(layer)) {
    const uint8_t* src = gLayerBuffers[layer - 1];
    if (ListIsEmpty(src, DESIGN_BUFFER_SIZE)) continue;
    gColourCounter = static_cast<int16_t>(gSlotColourGroup[layer]);
    gColourChangeCount = gSlotColourChanges[layer];
    gAlphabetColourCount = gSlotAlphabetColours[layer];
    MergeLayerColours(layer);
    if (sorting) {
      groups.base += 1;
      // The first layer keeps group 1, while later ones start at the raised base.
      if (merged > 0) groups.group = groups.base;
      groups.prefix = 1;
      groups.firstCycleSeen = false;
    }
    uint32_t limit = ListStepLimit(DESIGN_BUFFER_SIZE);
    uint32_t steps = 0;
    for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(src, DESIGN_BUFFER_SIZE, rec), ++steps) {
      uint16_t change = RecUWord(src, rec, REC_COLOUR_CHANGE);
      if (sorting) change = static_cast<uint16_t>(NextColourGroup(&groups, change));
      if (!AppendMergedRecord(&m, src, rec, RecNumber(src, rec) + m.numberOffset, change)) break;
    }
    ++merged;
    ComputeDesignSizeInchesForLayer();
    int next = NextMergedLayer(layer);
    if (next != 0 && m.any && !m.full) {
      // When sorting, the carrier gets the group that the next layer will start with, because base
      // is raised by 1 there. Otherwise a plain 1 flags the change.
      uint32_t carrier = LeadToNextLayer(&m, gLayerBuffers[next - 1], sorting ? groups.base + 1 : 1);
      // The next layer's numbers follow the carrier: if it is number 12, the layer's record 1
      // becomes 13.
      m.numberOffset = RecNumber(gMergedDesign, carrier);
    }
  }
  if (m.any) SetNewObjectNumber(RecNumber(gMergedDesign, m.previous) + 1);
}

// ---- Regrouping --------------------------------------------------------------------

bool AppendJumpTrimToWorkList(uint32_t w, uint32_t p) {
  uint32_t bytes = RecordBytes(2);
  // Refuses an offset that is not a multiple of 4 or a record that would pass the end of the work
  // buffer.
  if (w % 4 != 0 || w > WORK_BUFFER_SIZE || bytes > WORK_BUFFER_SIZE - w) return false;
  uint8_t* out = gWorkBuffer;
  int number = NewObjectNumber();
  std::memcpy(out + w + REC_CURVED, gNewObject + REC_CURVED, REC_POINTS - REC_CURVED);
  SetRecWord(out, w, REC_NUMBER, number);
  SetRecWord(out, w, REC_POINT_COUNT, 2);
  SetRecWord(out, w, REC_TYPE, OBJ_JUMP_TRIM);
  std::memcpy(out + RecPointOffset(w, 0), gNewObject + RecPointOffset(0, 0), 8);
  SetRecNext(out, w, 0);
  // Equal offsets mean that the list is still empty, so there is no predecessor to link.
  if (w != p) SetRecNext(out, p, w);
  SetRecPrev(out, w, number <= 1 ? 0 : p);
  return true;
}

struct RegroupCursor {
  uint32_t write = 0;
  uint32_t previous = 0;
  int number = 0;
  bool full = false;
};

static void AppendRegroupedRecord(RegroupCursor* c, uint32_t rec) {
  uint32_t bytes = RecSize(gDesign, rec);
  if (c->full || c->write > WORK_BUFFER_SIZE || bytes > WORK_BUFFER_SIZE - c->write) {
    c->full = true;
    return;
  }
  uint8_t* out = gWorkBuffer;
  // Copying from the number onwards leaves out the old links, which refer to positions in gDesign.
  std::memcpy(out + c->write + REC_NUMBER, gDesign + rec + REC_NUMBER, bytes - REC_NUMBER);
  ++c->number;
  SetRecWord(out, c->write, REC_NUMBER, c->number);
  SetRecNext(out, c->write, 0);
  SetRecPrev(out, c->write, c->number <= 1 ? 0 : c->previous);
  if (c->number > 1) SetRecNext(out, c->previous, c->write);
  c->previous = c->write;
  c->write += bytes;
}

// A jump-trim of group g standing at the last point of `rec`.
static void AppendRegroupTrim(RegroupCursor* c, uint32_t rec, int group) {
  if (c->full) return;
  int n = RecPointCount(gDesign, rec);
  int x = n > 0 ? RecPointX(gDesign, rec, n - 1) : 0, y = n > 0 ? RecPointY(gDesign, rec, n - 1) : 0;
  // Both points are the same, so the trim moves nothing and merely marks the place where the
  // thread is cut.
  SetRecPoint(gNewObject, 0, 0, x, y);
  SetRecPoint(gNewObject, 0, 1, x, y);
  SetNewObjectWord(REC_STITCH_LENGTH, 185);
  SetNewObjectWord(REC_COLOUR_CHANGE, group);
  // AppendJumpTrimToWorkList takes the number and the points from gNewObject, so these must be set
  // before the call.
  SetNewObjectNumber(c->number + 1);
  if (!AppendJumpTrimToWorkList(c->write, c->previous)) {
    c->full = true;
    return;
  }
  ++c->number;
  c->previous = c->write;
  c->write += RecordBytes(2);
}

// The colour group a record belongs to; records outside 1..COLOUR_GROUP_LIMIT are kept in
// the first or the last group so that none is lost.
static int RecordGroup(uint32_t rec) {
  int g = RecUWord(gDesign, rec, REC_COLOUR_CHANGE);
  if (g < 1) return 1;
  return g > COLOUR_GROUP_LIMIT ? COLOUR_GROUP_LIMIT : g;
}

int RegroupObjectsByColour() {
  if (ListIsEmpty(gDesign, gDesignSize)) return 0;
  gAlphabetColourCount = static_cast<uint16_t>(gColourCounter - 1);
  // Regrouping separates and renumbers objects, which would break the number ranges held by block
  // markers.
  DissolveAllBlocks();

  uint32_t limit = ListStepLimit(gDesignSize);
  bool present[COLOUR_GROUP_LIMIT + 1] = {};
  int groupCount = 0;
  uint32_t lastRec = 0;
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int g = RecordGroup(rec);
    present[g] = true;
    if (g > groupCount) groupCount = g;
    lastRec = rec;
  }

  RegroupCursor c;
  int lastGroupWritten = 0;
  for (int g = 1; g <= groupCount && !c.full; ++g) {
    if (!present[g]) continue;  // an unused group number adds neither records nor a colour change
    // Closes the previous group with a trim at the end of the whole list's last record before the
    // new group begins.
    if (lastGroupWritten != 0) AppendRegroupTrim(&c, lastRec, lastGroupWritten);
    steps = 0;
    for (uint32_t rec = 0; rec != LIST_END && steps < limit && !c.full; ++steps) {
      uint32_t next = ListNext(gDesign, gDesignSize, rec);
      if (RecordGroup(rec) == g) {
        AppendRegroupedRecord(&c, rec);
        // A trim follows when the next record belongs elsewhere. Records A, B, C, D in groups 1,
        // 2, 1, 2 become A, trim, C, trim, trim, B, trim, D, the third trim being the one between
        // groups.
        if (next != LIST_END && RecordGroup(next) != g) AppendRegroupTrim(&c, rec, g);
      }
      rec = next;
    }
    lastGroupWritten = g;
  }
  if (c.full || c.write > gDesignSize) return 0;  // the regrouped list would not fit: keep the list

  // Group numbers become colour-change flags again: a change wherever the group changes.
  int running = 0;
  steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gWorkBuffer, c.write, rec), ++steps) {
    int g = RecUWord(gWorkBuffer, rec, REC_COLOUR_CHANGE);
    // Zero stands for no group seen yet, so the first record gets no change. In the sequence 1, 1,
    // 2, 2 just the third record is flagged.
    if (running == 0) running = g;
    SetRecWord(gWorkBuffer, rec, REC_COLOUR_CHANGE, g != running ? 1 : 0);
    running = g;
  }
  std::memcpy(gDesign, gWorkBuffer, c.write);
  // Offsets and counters still describe the old order until they are derived from the copied list.
  DeriveListState();
  return 0;
}

// ---- Joining -----------------------------------------------------------------------

void JoinWithFollowingSatin(WindowHandle) {
  MarkDesignModified();
  uint32_t a = FindObjectByNumber(gSelectionFirst);
  if (a == LIST_END) {
    a = FindObjectByNumber(2);
    gSelectionFirst = 2;
  }
  if (a == LIST_END || a == 0) return;  // the start jump is never joined
  int numberA = RecNumber(gDesign, a);
  gSelectionLast = static_cast<int16_t>(numberA + 1);
  uint32_t b = ListNext(gDesign, gDesignSize, a);
  if (b == LIST_END || RecType(gDesign, b) != OBJ_SATIN) return;
  int countA = RecPointCount(gDesign, a), countB = RecPointCount(gDesign, b);
  // The first two points of the second satin are left out at the seam: 10 and 8 points join into
  // 16.
  int total = countA + (countB > 2 ? countB - 2 : 0);
  if (total > NEW_OBJECT_MAX_POINTS || total < 2) return;

  // The joined object is inserted between the two originals, which stay intact until the commit
  // has succeeded.
  gInsertAfterOffset = gInsertAnchorOffset = a;
  gInsertNextOffset = b;
  gInsertMode = 1;
  SetNewObjectNumber(numberA + 1);
  std::memcpy(gNewObject + REC_TYPE, gDesign + a + REC_TYPE, REC_PARAM36 - REC_TYPE);
  std::memcpy(gNewObject + RecPointOffset(0, 0), gDesign + RecPointOffset(a, 0), 4u * static_cast<uint32_t>(countA));
  if (countB > 2)
    std::memcpy(gNewObject + RecPointOffset(0, countA), gDesign + RecPointOffset(b, 2),
                4u * static_cast<uint32_t>(countB - 2));
  int committed = CommitNewObject(total);
  gInsertMode = 0;
  if (committed != COMMIT_OK) return;
  // The new object takes the number after a, so b and its followers move up: with a at 5, the
  // joined object is 6 and b is 7.
  RenumberObjectsFrom(b, numberA + 2);
  CompactObjectList();

  // The two deletions rely on the numbering closing up after the first. Once 5 is gone the joined
  // object is 5 and b is 6, so the second deletion removes b.
  gSelectionFirst = static_cast<int16_t>(numberA);
  gSelectionLast = 0;
  DeleteObjectRange();
  gSelectionFirst = static_cast<int16_t>(numberA + 1);
  gSelectionLast = 0;
  DeleteObjectRange();
  CompactObjectList();
  gSelectStepMode = 0;
  gSelectionFirst = gSelectionLast = 0;
  gEditObjectOffset = 0;
}

// Points of a record that are coordinates: a block marker's five frame points (a lettering
// block's further points are its character slots), every point of any other record.
static int CoordinatePointCount(const uint8_t* buf, uint32_t rec) {
  int n = RecPointCount(buf, rec);
  // Turning or scaling a lettering block's character slots as if they were coordinates would
  // corrupt them.
  return IsMarker(buf, rec) && n > 5 ? 5 : n;
}

// Turns the design about the start jump's first point, clockwise for ROT_RIGHT and otherwise
// counter-clockwise. Returns false, with the list untouched, when it is empty or a point would
// leave the coordinate range.
bool RotateDesign90() {
  if (ListIsEmpty(gDesign, gDesignSize)) return false;
  const bool right = gDesignRotation == ROT_RIGHT;
  const int degrees = right ? 270 : 90;
  const int px = RecPointX(gDesign, 0, 0), py = RecPointY(gDesign, 0, 0);
  // An exact integer quarter turn (counter-clockwise on the screen for 90 degrees), so that
  // four turns give back the design as it was.
  auto turned = [&](int x, int y, int64_t* tx, int64_t* ty) {
    // A point 10 to the right of the pivot goes to 10 above it (y - 10), or with right set to 10
    // below it.
    const int64_t dx = x - px, dy = y - py;
    *tx = (right ? -dy : dy) + px;
    *ty = (right ? dx : -dx) + py;
  };
  uint32_t limit = ListStepLimit(gDesignSize);
  // A turn that would carry a point out of the design's coordinates is not made at all.
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    for (int i = 0, n = CoordinatePointCount(gDesign, rec); i < n; ++i) {
      int64_t tx, ty;
      turned(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i), &tx, &ty);
      if (!IsDesignCoordinate(tx, ty)) return false;
    }
  steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    for (int i = 0, n = CoordinatePointCount(gDesign, rec); i < n; ++i) {
      int64_t tx, ty;
      turned(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i), &tx, &ty);
      SetRecPoint(gDesign, rec, i, static_cast<int>(tx), static_cast<int>(ty));
    }
    uint16_t type = RecType(gDesign, rec);
    if (type == OBJ_FILL || type == OBJ_COMPLEX_FILL) {
      // Fill rows must turn with their outline. An angle of 300 plus 90 gives 390 and is stored as
      // 30.
      int angle = RecWord(gDesign, rec, REC_FILL_ANGLE) + degrees;
      SetRecWord(gDesign, rec, REC_FILL_ANGLE, angle > 359 ? angle - 360 : angle);
    }
  }
  gSelectedBlock = gSelectionFirst = gSelectionLast = 0;
  gMagnifierDone = gMagnifierDone2 = 0;
  return true;
}

namespace {

// A coordinate times the factor in single precision, truncated toward zero. A product too
// large for any design sets `tooLarge` (and stands as 0).
int64_t ScaledCoordinate(int v, float factor, bool* tooLarge) {
  float product = static_cast<float>(v) * factor;
  // The negated comparison also catches NaN, for which any ordinary comparison is false and the
  // conversion below would be undefined.
  if (!(std::fabs(product) < 1.0e9f)) {
    *tooLarge = true;
    return 0;
  }
  return static_cast<int64_t>(product);
}

int64_t CentreOf64(int64_t lo, int64_t hi) { return lo + (hi - lo) / 2; }

}  // namespace

namespace {

// What scaling by `factor` does to the list: the move that keeps the centre, the move into
// positive coordinates, and whether every point stays in the design's coordinates.
struct ScalePlan {
  // A scaled point is moved first by dx, dy and then by the shift, which stays 0 when no
  // coordinate turns negative.
  int64_t dx, dy, shiftX, shiftY;
  bool fits;
};

ScalePlan PlanDesignScale(float factor) {
  ScalePlan plan{0, 0, 0, 0, false};
  if (!(factor > 0.0f) || !std::isfinite(factor) || ListIsEmpty(gDesign, gDesignSize)) return plan;
  int32_t out[4];
  // With a selection active this measures the selection, so its centre is the one that stays in
  // place while the whole list is scaled.
  MeasureDesignExtents(out);
  ExtentRect e = gExtentRect;
  // Truncation keeps the order of coordinates, so the scaled extents are the scaled extents'
  // ends and the centre the measure would find afterwards follows from them.
  bool tooLarge = false;
  // An extent from 100 to 300 doubled runs from 200 to 600. Its centre moves from 200 to 400, so
  // dx is -200 and the points end at 0 to 400.
  plan.dx = out[2] - CentreOf64(ScaledCoordinate(e.minX, factor, &tooLarge), ScaledCoordinate(e.maxX, factor, &tooLarge));
  plan.dy = out[3] - CentreOf64(ScaledCoordinate(e.minY, factor, &tooLarge), ScaledCoordinate(e.maxY, factor, &tooLarge));

  uint32_t limit = ListStepLimit(gDesignSize);
  int64_t minX = 0, minY = 0;  // the move into positive coordinates starts from 0
  int64_t lowX = INT64_MAX, lowY = INT64_MAX, highX = INT64_MIN, highY = INT64_MIN;
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    for (int i = 0, n = CoordinatePointCount(gDesign, rec); i < n; ++i) {
      int64_t x = ScaledCoordinate(RecPointX(gDesign, rec, i), factor, &tooLarge) + plan.dx;
      int64_t y = ScaledCoordinate(RecPointY(gDesign, rec, i), factor, &tooLarge) + plan.dy;
      minX = std::min(minX, x), minY = std::min(minY, y);
      lowX = std::min(lowX, x), lowY = std::min(lowY, y);
      highX = std::max(highX, x), highY = std::max(highY, y);
    }
  // Tripling 100 to 300 gives -100 to 500 after centring, so shiftX is 150 and the result runs
  // from 50 to 550. As in MoveDesignToOrigin, one negative axis shifts both.
  if (minX < 0 || minY < 0) plan.shiftX = 50 - minX, plan.shiftY = 50 - minY;
  // The lowX test comes before the additions because an untouched INT64_MAX means no point was
  // seen, and adding a shift to it could overflow. Checking the two extreme corners covers the
  // points between them.
  plan.fits = !tooLarge && lowX != INT64_MAX && IsDesignCoordinate(lowX + plan.shiftX, lowY + plan.shiftY) &&
              IsDesignCoordinate(highX + plan.shiftX, highY + plan.shiftY);
  return plan;
}

}  // namespace

bool DesignScaleFits(float factor) {
  // A trial leaves no trace of the measure it takes.
  ExtentRect extent = gExtentRect;
  // Measuring can move the first number from 1 to 2 or extend the last one to a block's end, so
  // both are put back.
  int16_t first = gSelectionFirst, last = gSelectionLast;
  bool fits = PlanDesignScale(factor).fits;
  gExtentRect = extent;
  gSelectionFirst = first, gSelectionLast = last;
  return fits;
}

// Applies the plan in a second walk, so a factor that does not fit returns false before a point is
// written.
bool ScaleDesignAboutCentre(float factor) {
  ScalePlan plan = PlanDesignScale(factor);
  if (!plan.fits) return false;
  bool tooLarge = false;  // the plan has seen every product
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    for (int i = 0, n = CoordinatePointCount(gDesign, rec); i < n; ++i) {
      // The arithmetic must match the plan's step for step, truncation included, because the range
      // check there is what makes the narrowing below lossless.
      int64_t x = ScaledCoordinate(RecPointX(gDesign, rec, i), factor, &tooLarge) + plan.dx + plan.shiftX;
      int64_t y = ScaledCoordinate(RecPointY(gDesign, rec, i), factor, &tooLarge) + plan.dy + plan.shiftY;
      SetRecPoint(gDesign, rec, i, static_cast<int>(x), static_cast<int>(y));
    }
  return true;
}
