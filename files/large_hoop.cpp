// The large-hoop split: runs of objects between jumps, the search for a cut that puts each
// run wholly inside one of two overlapping areas, and the two JEF files.
#include "files/large_hoop.h"

#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/object_record.h"
#include "design/regenerate.h"
#include "design/whole_design.h"
#include "files/export.h"
#include "files/file_kinds.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_slots.h"
#include "platform/alert_numbers.h"
#include "platform/sys.h"

namespace {

constexpr uint32_t kClearedAfterSave = 200000;

struct HoopRun {
  uint32_t first;  // offset of its leading connector
  ExtentRect box;  // points of the objects after it; minX > maxX when there are none
  int part;
};

struct HoopRuns {
  HoopRun runs[HOOP_RUN_LIMIT];
  int count;
  bool overflow;  // the design has more runs than the table
};

void GrowBox(ExtentRect& box, const uint8_t* buf, uint32_t rec) {
  const int n = RecPointCount(buf, rec);
  for (int i = 0; i < n; ++i) {
    const int32_t x = RecPointX(buf, rec, i), y = RecPointY(buf, rec, i);
    if (x < box.minX) box.minX = x;
    if (x > box.maxX) box.maxX = x;
    if (y < box.minY) box.minY = y;
    if (y > box.maxY) box.maxY = y;
  }
}

constexpr ExtentRect kEmptyBox{32767, 32767, -32768, -32768};

// A run begins at the last of the connectors at its head and takes the objects up to the
// next connector.
void BuildRuns(HoopRuns& t) {
  t.count = 0;
  t.overflow = false;
  bool inBody = false;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (IsConnectorType(RecType(gDesign, rec))) {
      if (t.count > 0 && !inBody) {
        t.runs[t.count - 1].first = rec;  // one more connector at the head
        continue;
      }
      if (t.count == HOOP_RUN_LIMIT) {
        t.overflow = true;
        return;
      }
      t.runs[t.count++] = {rec, kEmptyBox, 0};
      inBody = false;
      continue;
    }
    if (t.count == 0) t.runs[t.count++] = {rec, kEmptyBox, 0};  // a list without a start jump
    GrowBox(t.runs[t.count - 1].box, gDesign, rec);
    inBody = true;
  }
}

bool BoxInside(const ExtentRect& box, int32_t left, int32_t right, int32_t top, int32_t bottom) {
  if (box.minX > box.maxX) return true;  // a run of connectors only goes anywhere
  return box.minX >= left && box.maxX <= right && box.minY >= top && box.maxY <= bottom;
}

// Assigns every run to part 1 or 2 for the cut at S; false when a run fits neither.
bool PlaceRuns(HoopRuns& t, int32_t s, int32_t top, int32_t bottom) {
  for (int i = 0; i < t.count; ++i) {
    HoopRun& r = t.runs[i];
    if (BoxInside(r.box, s - HOOP_SPAN, s - (HOOP_SPAN - HOOP_PART_WIDTH), top, bottom))
      r.part = 1;
    else if (BoxInside(r.box, s - HOOP_PART_WIDTH, s, top, bottom))
      r.part = 2;
    else
      return false;
  }
  return true;
}

void RaiseAlert(WindowHandle hwnd, int number) {
  gAlertNumber = static_cast<int16_t>(number);
  ShowAlert(hwnd);
}

// Copies the records of the runs of `part`, in list order, into `buffer`; false when the part
// has no runs or they would not fit.
bool CopyPart(const HoopRuns& t, int part, uint8_t* buffer) {
  std::memset(buffer, 0, DESIGN_BUFFER_SIZE);
  uint32_t dest = 0, previous = 0;
  for (int i = 0; i < t.count; ++i) {
    if (t.runs[i].part != part) continue;
    const uint32_t end = i + 1 < t.count ? t.runs[i + 1].first : LIST_END;
    const uint32_t limit = ListStepLimit(gDesignSize);
    uint32_t steps = 0;
    for (uint32_t rec = t.runs[i].first; rec != LIST_END && rec != end && steps < limit;
         rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
      const uint32_t next = CopyObjectRecord(previous, dest, rec, buffer, DESIGN_BUFFER_SIZE);
      if (next == 0) return false;
      previous = dest;
      dest = next;
    }
  }
  return dest != 0;
}

}  // namespace

StitchExtents ComputeDesignExtents() {
  ExtentRect box = {32767, 32767, 0, 0};
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    if (!IsBlockMarkerType(RecType(gDesign, rec))) GrowBox(box, gDesign, rec);
  return StitchExtents{box.minX, box.maxY, box.maxX, box.minY};
}

uint32_t CopyObjectRecord(uint32_t previous, uint32_t dest, uint32_t src, uint8_t* buffer, uint32_t size) {
  const uint32_t bytes = RecSize(gDesign, src);
  if (src + bytes > gDesignSize || dest + bytes > size || bytes > size) return 0;
  std::memcpy(buffer + dest + REC_NUMBER, gDesign + src + REC_NUMBER, bytes - REC_NUMBER);
  SetRecNext(buffer, dest, 0);
  SetRecPrev(buffer, dest, 0);
  if (dest != 0) SetRecNext(buffer, previous, dest);
  return dest + bytes;
}

void RenumberObjectBuffer(uint8_t* buffer) {
  const uint32_t limit = ListStepLimit(DESIGN_BUFFER_SIZE);
  uint32_t steps = 0, previous = 0, last = 0;
  int number = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(buffer, DESIGN_BUFFER_SIZE, rec), ++steps) {
    SetRecWord(buffer, rec, REC_NUMBER, ++number);
    SetRecPrev(buffer, rec, rec == 0 ? 0 : previous);
    previous = last = rec;
  }
  gLastObjectOffset = last;
  gFreeOffset = last + RecSize(buffer, last);
  const int n = RecPointCount(buffer, last);
  const int x = n > 0 ? RecPointX(buffer, last, n - 1) : 0, y = n > 0 ? RecPointY(buffer, last, n - 1) : 0;
  SetNewObjectNumber(number + 1);
  SetNewObjectWord(REC_TYPE, OBJ_JUMP_TRIM);
  SetNewObjectWord(REC_STITCH_LENGTH, gStitchParams.jumpLength);
  SetNewObjectWord(REC_COLOUR_CHANGE, 0);
  for (RecordField f : {REC_PARAM32, REC_PARAM34, REC_PARAM36, REC_PARAM38, REC_PARAM40}) SetNewObjectWord(f, 0);
  SetRecPoint(gNewObject, 0, 0, x, y);
  SetRecPoint(gNewObject, 0, 1, x + 10, y + 10);
}

void WriteSplitPart(WindowHandle hwnd, void*, uint8_t* buffer) {
  uint8_t* kept = gDesign;
  const uint32_t keptSize = gDesignSize;
  SetCurrentDesign(buffer, DESIGN_BUFFER_SIZE);
  RenumberObjectBuffer(buffer);
  CommitNewObject(2);
  gOutputFormat = FMT_JEF;
  RecentreDesignOrigin(hwnd, 0);
  const int lastCount = RecPointCount(gDesign, gLastObjectOffset);
  if (lastCount > 0) SetRecPoint(gDesign, gLastObjectOffset, lastCount - 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
  RegenerateStitchList();
  // The driver keeps the list from growing while it replays it; the save dialog names the file.
  if (ExportStitchFile() == EXPORT_DONE)
    SaveFileOfKind(KIND_STITCH_EXPORT, hwnd);
  else
    ShowMessageBox(hwnd, "This part of the design is too large for a machine file and was not saved.", "Stitch Alert",
                   MSGBOX_OK);
  if (gStitchFileBuffer != nullptr) std::memset(gStitchFileBuffer, 0, kClearedAfterSave);
  SetCurrentDesign(kept, keptSize);
}

void SplitDesignForLargeHoop(WindowHandle hwnd, void* instance) {
  gFileDone = 0;
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  ShowSlotInPanel(hwnd, gCurrentLayer);
  gAllLayersView = 1;
  MergeLayersIntoDesign(hwnd);
  if (gMergedDesign == nullptr) return;
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);

  const StitchExtents e = ComputeDesignExtents();
  if ((e.maxY - e.minY) / 254.0 > 8.0) {
    RaiseAlert(hwnd, ALERT_TOO_LARGE_FOR_ORVIX_HOOP);
    return;
  }
  RaiseAlert(hwnd, ALERT_ORVIX_TWO_FILES);
  DissolveAllBlocks();

  static HoopRuns runs;  // 100 runs: too large for the stack of a nested loop
  BuildRuns(runs);
  const int32_t half = (e.maxY - e.minY) / 2;
  const int32_t top = e.minY + half - HOOP_HALF_BAND, bottom = e.maxY - half + HOOP_HALF_BAND;
  bool placed = false;
  if (!runs.overflow)
    for (int32_t s = e.minX + HOOP_SPAN; s >= e.maxX && !placed; --s) placed = PlaceRuns(runs, s, top, bottom);
  if (!placed) {
    RaiseAlert(hwnd, ALERT_ORVIX_CANNOT_SPLIT);
    return;
  }

  uint8_t* part = static_cast<uint8_t*>(AllocFixedBlock(DESIGN_BUFFER_SIZE));
  if (part == nullptr) {
    ShowMessageBox(hwnd, "There is insufficient memory at this time.", "Alert", MSGBOX_OK);
    return;
  }
  for (int p = 1; p <= 2; ++p) {
    gPaintState = 1;
    // A part that no run went to has nothing to stitch: no file is offered for it.
    if (CopyPart(runs, p, part)) WriteSplitPart(hwnd, instance, part);
  }
  FreeFixedBlock(part);

  gPaintState = 0;
  gSelectionFirst = 1;
  uint8_t* layer = gCurrentLayer >= 1 && gCurrentLayer <= LAYER_BUFFER_COUNT ? gLayerBuffers[gCurrentLayer - 1] : nullptr;
  SetCurrentDesign(layer, layer != nullptr ? DESIGN_BUFFER_SIZE : 0);
  ShowSlotInPanel(hwnd, gCurrentLayer);
  gAllLayersView = 0;
  BuildLettering(hwnd, instance);
}
