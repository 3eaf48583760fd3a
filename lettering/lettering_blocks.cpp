// Lettering blocks: making and dissolving block markers, finding a part's block, centring
// the blocks on the grid, moving a part and duplicating a selection.
#include "lettering/lettering_blocks.h"

#include <climits>
#include <cstring>
#include <vector>

#include "design/current_object.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"
#include "lettering/lettering_globals.h"

namespace {

// Box of points; empty until the first point is added.
struct PointBox {
  // The limits start inverted so that the first point replaces all four. A single point then gives
  // a box of zero size that is still not Empty().
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  bool Empty() const { return minX > maxX; }
  void Add(int x, int y) {
    if (x < minX) minX = x;
    if (x > maxX) maxX = x;
    if (y < minY) minY = y;
    if (y > maxY) maxY = y;
  }
  void AddRecord(uint32_t rec) {
    int n = RecPointCount(gDesign, rec);
    for (int i = 0; i < n; ++i) Add(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  }
};

// Visits the records of gDesign from `rec` in list order, bounded by the buffer.
template <typename Visit>
void WalkFrom(uint32_t rec, Visit visit) {
  // Offset 0 is a real record, the first one, so an empty list can't be told from `rec` and needs
  // its own test.
  if (rec == LIST_END || ListIsEmpty(gDesign, gDesignSize)) return;
  uint32_t limit = ListStepLimit(gDesignSize);
  // The visitor returns false to stop. The next link is read after the visit, so a visitor may
  // change a record's fields but must not move or unlink it.
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    if (!visit(rec)) return;
}

// The members of the block whose marker is at `marker`: the records after it numbered up to
// its last member.
template <typename Visit>
void WalkMembers(uint32_t marker, Visit visit) {
  // In a marker REC_DENSITY holds the number of the last member: a marker numbered 5 with 9 there
  // owns records 6 to 9. This relies on numbers rising in list order.
  int last = RecWord(gDesign, marker, REC_DENSITY);
  WalkFrom(ListNext(gDesign, gDesignSize, marker), [&](uint32_t rec) {
    if (RecNumber(gDesign, rec) > last) return false;
    visit(rec);
    return true;
  });
}

// Points a marker moves with its block: its five frame points.
constexpr int FRAME_POINTS = 5;

// Points after the fifth in a marker are not part of its frame, so they must not be shifted with
// it.
int MovablePointCount(uint32_t rec) {
  int n = RecPointCount(gDesign, rec);
  return IsBlockMarkerType(RecType(gDesign, rec)) && n > FRAME_POINTS ? FRAME_POINTS : n;
}

// The grid centre in design units, where the blocks and the start jump are placed.
void GridCentrePoint(int* x, int* y) {
  *x = gView.gridCentreX * gView.zoomDivisor - gView.scrollX;
  *y = gView.gridCentreY * gView.zoomDivisor - gView.scrollY;
}

// Switches insert mode on after `after` (the insertion protocol of the object list).
void StartInsertAfter(uint32_t after) {
  // gInsertNextOffset is taken before anything is linked in, because FinishInsert later renumbers
  // from that record. It is 0 when `after` ends the list.
  gInsertMode = 1;
  gInsertAfterOffset = gInsertAnchorOffset = after;
  gInsertNextOffset = RecNext(gDesign, after);
  SetNewObjectNumber(RecNumber(gDesign, after) + 1);
}

// Renumbers the records after an insertion, starting with gInsertNextOffset, ends insert mode
// and compacts the list.
void FinishInsert(int nextNumber, int16_t runningBlock) {
  // gSelectedBlock is lent to the renumbering as its running block and then restored. Compacting
  // may move records, so offsets taken before this call must not be used after it.
  int16_t keep = gSelectedBlock;
  gSelectedBlock = runningBlock;
  if (gInsertNextOffset != 0 && RecordInBuffer(gDesign, gDesignSize, gInsertNextOffset))
    RenumberObjectsFrom(gInsertNextOffset, nextNumber);
  else
    SetNewObjectNumber(nextNumber);
  gSelectedBlock = keep;
  gInsertMode = 0;
  CompactObjectList();
}

}  // namespace

// Moves the points from `from` up to but not including `to`.
void OffsetRecordPoints(uint32_t rec, int from, int to, int dx, int dy) {
  for (int i = from; i < to; ++i)
    SetRecPoint(gDesign, rec, i, RecPointX(gDesign, rec, i) + dx, RecPointY(gDesign, rec, i) + dy);
}

uint32_t FindPartMarker(int part) {
  uint16_t wanted = part == PART_MOTIF ? OBJ_BLOCK : OBJ_LETTERING_BLOCK;
  // The second name is the second lettering block in list order, so one match is passed over. With
  // only one lettering block the result is LIST_END.
  int skip = part == PART_SECOND_NAME ? 1 : 0;
  if (part != PART_MOTIF && part != PART_MONO_NAME && part != PART_SECOND_NAME) return LIST_END;
  uint32_t found = LIST_END;
  WalkFrom(0, [&](uint32_t rec) {
    if (RecType(gDesign, rec) != wanted) return true;
    if (skip-- > 0) return true;
    found = rec;
    return false;
  });
  return found;
}

// Writes a copy of a record into the free space and links it behind gLastObjectOffset.
// `pointCount` may be smaller than the source's own count, which is how DuplicateSelection cuts a
// lettering marker down to its frame.
bool AppendRecordImage(const uint8_t* src, uint32_t srcRec, int number, int pointCount) {
  uint32_t bytes = RecordBytes(pointCount);
  // gFreeOffset is compared with the size before the subtraction, since the unsigned difference
  // would wrap if it lay beyond the end. Nothing has been written when this returns false.
  if (pointCount < 0 || gDesign == nullptr || gFreeOffset % 4 != 0 || gFreeOffset > gDesignSize ||
      bytes > gDesignSize - gFreeOffset || !RecordInBuffer(gDesign, gDesignSize, gLastObjectOffset))
    return false;
  uint32_t r = gFreeOffset;
  // Number, point count and links are set after the copy, so the source's own values don't survive
  // in the new record.
  std::memmove(gDesign + r + REC_TYPE, src + srcRec + REC_TYPE, REC_POINTS - REC_TYPE);
  std::memmove(gDesign + RecPointOffset(r, 0), src + RecPointOffset(srcRec, 0), 4u * static_cast<uint32_t>(pointCount));
  SetRecWord(gDesign, r, REC_NUMBER, number);
  SetRecWord(gDesign, r, REC_POINT_COUNT, pointCount);
  PutU16(gDesign, r + bytes - 2, 0);
  SetRecNext(gDesign, gLastObjectOffset, r);
  // While inserting, each copy points at the record after the gap, so the forward chain is whole
  // after every call. Otherwise 0 marks the new end.
  SetRecNext(gDesign, r, gInsertMode > 0 ? gInsertNextOffset : 0);
  SetRecPrev(gDesign, r, gLastObjectOffset);
  // The new record becomes the last one, so repeated calls chain in order, and the caller finds
  // its copy here.
  gLastObjectOffset = r;
  gFreeOffset += bytes;
  return true;
}

// Puts a marker in front of the selected records and makes them its members. It refuses a range
// that is out of bounds or already contains a marker, so blocks are not nested. The selection is
// cleared whether or not a block was made.
bool MakeBlockFromSelection() {
  int first = gSelectionFirst, last = gSelectionLast;
  bool made = false;
  if (first > 0 && first <= last && last < NewObjectNumber()) {
    // Record 1 stays outside blocks. If it was the only one selected, first becomes 2 and exceeds
    // last, so no block is made.
    if (first == 1) first = 2;
    uint32_t start = first <= last ? FindObjectByNumber(first) : LIST_END;
    uint32_t before = first <= last ? FindObjectByNumber(first - 1) : LIST_END;
    bool markerInside = false;
    PointBox box;
    WalkFrom(start, [&](uint32_t rec) {
      if (RecNumber(gDesign, rec) > last) return false;
      if (IsBlockMarkerType(RecType(gDesign, rec))) markerInside = true;
      box.AddRecord(rec);
      return !markerInside;
    });
    if (start != LIST_END && before != LIST_END && !markerInside) {
      // A negative gSelectedBlock asks for a lettering block. The sign is dropped here, so the
      // request counts once.
      bool lettering = gSelectedBlock < 0;
      if (lettering) gSelectedBlock = static_cast<int16_t>(-gSelectedBlock);
      // A lettering marker takes its point count from the template, held between the five frame
      // points and the template's capacity. The points beyond the frame are counted in REC_PARAM38
      // and zeroed below.
      int points = lettering ? NewObjectWord(REC_POINT_COUNT) : FRAME_POINTS;
      if (points < FRAME_POINTS) points = FRAME_POINTS;
      if (points > NEW_OBJECT_MAX_POINTS) points = NEW_OBJECT_MAX_POINTS;
      // Members without points get a frame of zero size at the origin instead of the inverted
      // limits.
      if (box.Empty()) box.Add(0, 0);

      // For a selection of 4 to 7 the marker becomes number 4, the members end up as 5 to 8, and
      // the marker's REC_DENSITY is 8.
      StartInsertAfter(before);
      SetNewObjectNumber(first);
      SetNewObjectWord(REC_TYPE, lettering ? OBJ_LETTERING_BLOCK : OBJ_BLOCK);
      if (lettering) SetNewObjectWord(REC_PARAM38, points - FRAME_POINTS);
      SetNewObjectWord(REC_DENSITY, last + 1);  // the members move up by one
      SetNewObjectWord(REC_STITCH_LENGTH, 0);
      SetNewObjectWord(REC_COLUMN_WIDTH, 0);
      SetNewObjectWord(REC_PATTERN, 0);
      SetNewObjectWord(REC_FLAGS, 0);
      SetRecPoint(gNewObject, 0, 0, box.minX, box.minY);
      SetRecPoint(gNewObject, 0, 1, box.maxX, box.minY);
      SetRecPoint(gNewObject, 0, 2, box.maxX, box.maxY);
      SetRecPoint(gNewObject, 0, 3, box.minX, box.maxY);
      // The fifth point repeats the first to close the rectangle.
      SetRecPoint(gNewObject, 0, 4, box.minX, box.minY);
      for (int i = FRAME_POINTS; i < points; ++i) SetRecPoint(gNewObject, 0, i, 0, 0);

      if (CommitNewObject(points) == COMMIT_OK) {
        // The members still carry their old numbers here, so `last` is still the right bound;
        // FinishInsert renumbers them afterwards. The walk begins at the old first record and so
        // doesn't touch the marker. Each member stores the marker's number in REC_PARAM38.
        WalkFrom(start, [&](uint32_t rec) {
          if (RecNumber(gDesign, rec) > last) return false;
          SetRecWord(gDesign, rec, REC_PARAM38, first);
          SetRecWord(gDesign, rec, REC_FLAGS, RecFlags(gDesign, rec) | OBJF_BLOCK_MEMBER);
          return true;
        });
        FinishInsert(first + 1, static_cast<int16_t>(first));
        made = true;
      } else {
        // The marker was not added, so insert mode ends and the list state is derived again from
        // the records.
        gInsertMode = 0;
        DeriveListState();
      }
    }
  }
  gSelectionFirst = gSelectionLast = 0;
  return made;
}

// Removes the marker at the start of the selection and keeps its members. A first selected record
// that is not a marker returns false and leaves the selection as it was.
bool DissolveBlock() {
  int number = gSelectionFirst == 1 ? 2 : gSelectionFirst;
  uint32_t marker = number > 1 ? FindObjectByNumber(number) : LIST_END;
  if (marker == LIST_END || marker == 0 || !IsBlockMarkerType(RecType(gDesign, marker))) return false;
  // The members leave the block; their feathering bits (0x80, 0x100) stay for the machine file.
  auto leave = [](uint32_t rec) {
    SetRecWord(gDesign, rec, REC_PARAM38, 0);
    SetRecWord(gDesign, rec, REC_FLAGS, RecFlags(gDesign, rec) & ~OBJF_BLOCK_MEMBER);
  };
  leave(marker);
  // Done before the deletion, because the marker holds the range of its members.
  WalkMembers(marker, leave);
  int16_t keep = gSelectedBlock;
  gSelectedBlock = 0;
  // The selection is narrowed to the marker alone, so that DeleteObjectRange leaves the members in
  // the list.
  gSelectionFirst = static_cast<int16_t>(number);
  gSelectionLast = static_cast<int16_t>(number);
  DeleteObjectRange();
  gSelectedBlock = keep;
  CompactObjectList();
  gSelectionFirst = gSelectionLast = 0;
  return true;
}

void CentreBlockOnGrid(uint32_t marker, int lineNumber) {
  PointBox box;
  // Measured from the members, not the marker's frame, so a block whose members have no points
  // isn't moved.
  WalkMembers(marker, [&](uint32_t rec) { box.AddRecord(rec); });
  if (box.Empty()) return;
  int cx, cy;
  GridCentrePoint(&cx, &cy);
  int dx = cx - (box.minX + (box.maxX - box.minX) / 2);
  int dy = cy - (box.minY + (box.maxY - box.minY) / 2);
  if (gLetteringLineCount == 2 && (lineNumber == 1 || lineNumber == 2)) {
    // Two text lines sit above and below the centre, 0.55 of a line height each way.
    float o = gLetterSize / 100.0f * 72 * 4 * 0.55f;
    // Minus is up. With gLetterSize 100 the offset is 72 * 4 * 0.55 = 158.4, so a dy of 10 becomes
    // -148 for the first line and 168 for the second.
    dy = static_cast<int>(lineNumber == 1 ? dy - o : dy + o);
  }
  OffsetRecordPoints(marker, 0, MovablePointCount(marker), dx, dy);
  // Runs to the next marker rather than the last member, so records between two blocks, such as
  // connecting jumps, move with the block before them.
  WalkFrom(ListNext(gDesign, gDesignSize, marker), [&](uint32_t rec) {
    if (IsBlockMarkerType(RecType(gDesign, rec))) return false;
    OffsetRecordPoints(rec, 0, RecPointCount(gDesign, rec), dx, dy);
    return true;
  });
}

bool CentreLetteringBlocks(WindowHandle) {
  if (ListIsEmpty(gDesign, gDesignSize)) return true;
  int lines = 0;
  std::vector<uint32_t> markers;
  WalkFrom(0, [&](uint32_t rec) {
    if (IsBlockMarkerType(RecType(gDesign, rec))) markers.push_back(rec);
    return true;
  });
  for (uint32_t marker : markers) {
    bool lettering = RecType(gDesign, marker) == OBJ_LETTERING_BLOCK;
    if (lettering) ++lines;
    // Only lettering blocks raise the count, so a motif ahead of the text passes 0 and gets no
    // line offset.
    CentreBlockOnGrid(marker, lines);
    if (!lettering) SetNewObjectWord(REC_COLOUR_CHANGE, 1);
  }

  int sx, sy;
  GridCentrePoint(&sx, &sy);
  // The first record's first point is the start of the design and is put on the grid centre.
  SetRecPoint(gDesign, 0, 0, sx, sy);

  bool fitted = true;
  uint32_t last = FindLastObject();
  int n = RecPointCount(gDesign, last);
  if (n > 0 && (RecPointX(gDesign, last, n - 1) != sx || RecPointY(gDesign, last, n - 1) != sy)) {
    // A design that ends in a connector only needs that connector's end moved to the start point.
    // Anything else gets a new jump-trim.
    if (IsConnectorType(RecType(gDesign, last))) {
      SetRecPoint(gDesign, last, n - 1, sx, sy);
    } else {
      // A jump-trim back to the start; the second line of a multi-colour alphabet starts its
      // colour sequence anew.
      bool newColour = lines == 1 && gAlphabetColourCount > 1 && gLetteringLineCount == 2;
      gLastObjectOffset = last;
      SetNewObjectDefaults(OBJ_JUMP_TRIM);
      SetNewObjectWord(REC_STITCH_LENGTH, 185);
      SetNewObjectWord(REC_COLOUR_CHANGE, newColour ? 1 : 0);
      SetRecPoint(gNewObject, 0, 0, RecPointX(gDesign, last, n - 1), RecPointY(gDesign, last, n - 1));
      SetRecPoint(gNewObject, 0, 1, sx, sy);
      // The result is false only if this jump doesn't fit; the blocks stay centred even then.
      fitted = CommitNewObject(2) == COMMIT_OK;
    }
  }
  // Read from the list again so that it includes a jump added above.
  gSelectionLast = RecNumber(gDesign, FindLastObject());

  // The lettering after a motif starts with a new colour.
  for (uint32_t marker : markers) {
    if (RecType(gDesign, marker) != OBJ_BLOCK) continue;
    uint32_t lettering = LIST_END;
    WalkFrom(ListNext(gDesign, gDesignSize, marker), [&](uint32_t rec) {
      if (RecType(gDesign, rec) != OBJ_LETTERING_BLOCK) return true;
      lettering = rec;
      return false;
    });
    // No lettering follows this motif, so none can follow a later one either.
    if (lettering == LIST_END) break;
    // The colour change goes on the record after the marker, not on the marker.
    uint32_t first = ListNext(gDesign, gDesignSize, lettering);
    if (first != LIST_END) SetRecWord(gDesign, first, REC_COLOUR_CHANGE, 1);
  }
  return fitted;
}

void MovePartBlock(WindowHandle, int direction, int step) {
  MarkDesignModified();
  uint32_t marker = FindPartMarker(gSelectedPart);
  if (marker != LIST_END && RecNumber(gDesign, marker) < NewObjectNumber()) {
    // The view scale is multiplied in, so one step covers the same distance on screen at each
    // zoom: step 2 at zoomDivisor 4 gives 3 * 2 * 4 = 24 design units.
    int d = 3 * step * gView.zoomDivisor;
    // Directions 1 to 4 are left, up, right and down; other values move nothing.
    int dx = direction == 1 ? -d : direction == 3 ? d : 0;
    int dy = direction == 2 ? -d : direction == 4 ? d : 0;
    OffsetRecordPoints(marker, 0, MovablePointCount(marker), dx, dy);
    WalkMembers(marker, [&](uint32_t rec) { OffsetRecordPoints(rec, 0, RecPointCount(gDesign, rec), dx, dy); });
  }
  gClickDragMode = 1;
  SetPanelCheck(PANEL_CLICK_DRAG_CHECK, 1);
}

int FindPartBlock(int mode) {
  switch (mode) {
    case 1: return FindPartMarker(PART_MOTIF) != LIST_END ? 1 : 0;
    // Mode 4 is the motif again, accepted only when gImportedMotif is 1, and so it also returns 1.
    // A return of 0 means there is no such block.
    case 4: return FindPartMarker(PART_MOTIF) != LIST_END && gImportedMotif == 1 ? 1 : 0;
    case 2: return FindPartMarker(PART_MONO_NAME) != LIST_END ? 2 : 0;
    case 3: return FindPartMarker(PART_SECOND_NAME) != LIST_END ? 3 : 0;
    default: return 0;
  }
}

// Copies the selected records to the insertion point or the end of the list, shifted so that the
// copy starts where the preceding record ends. Record 1 is never copied, and a last number of 0
// means a single record.
void DuplicateSelection() {
  MarkDesignModified();
  int first = gSelectionFirst == 1 ? 2 : gSelectionFirst;
  int last = gSelectionLast == 0 ? first : gSelectionLast;
  uint32_t start = first > 1 ? FindObjectByNumber(first) : LIST_END;
  // A selection starting on a marker is stretched to the last member, so the block is copied
  // whole: marker 4 with REC_DENSITY 9 turns a selection of 4 alone into 4 to 9.
  if (start != LIST_END && IsBlockMarkerType(RecType(gDesign, start)) && RecWord(gDesign, start, REC_DENSITY) > last)
    last = RecWord(gDesign, start, REC_DENSITY);

  // The records to copy, gathered before anything is written so the walk never meets a copy.
  std::vector<uint32_t> records;
  uint32_t bytes = 0;
  WalkFrom(start, [&](uint32_t rec) {
    if (RecNumber(gDesign, rec) > last) return false;
    // Must count points as the copy loop does, or the room check below would not match what is
    // written.
    int n = RecType(gDesign, rec) == OBJ_LETTERING_BLOCK ? FRAME_POINTS : RecPointCount(gDesign, rec);
    records.push_back(rec);
    bytes += RecordBytes(n);
    return true;
  });
  gSelectionFirst = gSelectionLast = 0;
  if (records.empty() || RecPointCount(gDesign, records[0]) < 1) return;
  if (gFreeOffset > gDesignSize || bytes > gDesignSize - gFreeOffset) return;  // no room: nothing copied

  bool inserting = gInsertMode > 0 && RecordInBuffer(gDesign, gDesignSize, gInsertAfterOffset);
  uint32_t anchorRec = inserting ? gInsertAfterOffset : FindLastObject();
  int anchorN = RecPointCount(gDesign, anchorRec);
  if (anchorN < 1) return;
  // If the preceding record ends at x 500 and the first copied record starts at x 200, every
  // copied point moves by 300.
  int dx = RecPointX(gDesign, anchorRec, anchorN - 1) - RecPointX(gDesign, records[0], 0);
  int dy = RecPointY(gDesign, anchorRec, anchorN - 1) - RecPointY(gDesign, records[0], 0);

  int number = inserting ? RecNumber(gDesign, gInsertAfterOffset) + 1 : NewObjectNumber();
  if (inserting) {
    gInsertMode = 1;
    // Read again from the anchor, as AppendRecordImage links each copy to it and FinishInsert
    // renumbers from it.
    gInsertNextOffset = RecNext(gDesign, gInsertAfterOffset);
    gLastObjectOffset = gInsertAfterOffset;
  } else {
    gLastObjectOffset = FindLastObject();
  }
  int copyBlock = 0;  // number of the copied marker whose members are being copied
  int copyBlockLast = 0;
  for (uint32_t rec : records) {
    uint16_t type = RecType(gDesign, rec);
    bool marker = IsBlockMarkerType(type);
    int n = type == OBJ_LETTERING_BLOCK ? FRAME_POINTS : RecPointCount(gDesign, rec);
    int oldNumber = RecNumber(gDesign, rec);
    int lastMember = RecWord(gDesign, rec, REC_DENSITY);
    // On a failure the loop stops before `number` advances, so the numbering below fits the copies
    // already made.
    if (!AppendRecordImage(gDesign, rec, number, n)) break;
    uint32_t copy = gLastObjectOffset;
    OffsetRecordPoints(copy, 0, n, dx, dy);
    if (marker) {
      // The copy of a lettering marker becomes a plain block, so FindPartMarker won't take it for
      // a name.
      SetRecWord(gDesign, copy, REC_TYPE, OBJ_BLOCK);
      // The distance to the last member is kept: marker 4 with last member 9, copied as number 20,
      // gets 25.
      SetRecWord(gDesign, copy, REC_DENSITY, number + (lastMember - oldNumber));
      copyBlock = number;
      copyBlockLast = number + (lastMember - oldNumber);
    } else if (copyBlock > 0 && number <= copyBlockLast && (RecFlags(gDesign, copy) & OBJF_BLOCK_MEMBER)) {
      // Copied members must name the new marker, not the one they were copied from.
      SetRecWord(gDesign, copy, REC_PARAM38, copyBlock);
    }
    ++number;
  }
  if (inserting)
    FinishInsert(number, 0);
  else
    SetNewObjectNumber(number);
  gSelectionFirst = gSelectionLast = 0;
}
