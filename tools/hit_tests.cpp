// Hit tests over the edited object, the flat stitch list and the object list of gDesign.
#include "tools/hit_tests.h"

#include "design/object_list.h"
#include "platform/window.h"
#include "shell/view_geometry.h"
#include "tools/tools_globals.h"

namespace {

// The hit square of half-side h around a point: left and top edges inside, right and bottom
// edges outside.
RECT HitSquare(int x, int y, int h) { return RECT{x - h, y - h, x + h, y + h}; }
bool Inside(const RECT& r, int x, int y) { return r.left <= x && x < r.right && r.top <= y && y < r.bottom; }

int16_t DesignX(int clientX) { return static_cast<int16_t>(ClientToDesignX(clientX)); }
int16_t DesignY(int clientY) { return static_cast<int16_t>(ClientToDesignY(clientY)); }

// The record at gEditObjectOffset when it lies inside the current list's buffer.
bool EditedObject(uint32_t* rec) {
  if (!RecordInBuffer(gDesign, gDesignSize, gEditObjectOffset)) return false;
  *rec = gEditObjectOffset;
  return true;
}

// The 1-based number of the first point of `rec` whose square holds (x, y), or 0; the last
// square tested goes to *box.
int FirstPointHit(uint32_t rec, int x, int y, int h, RECT* box) {
  const int count = RecPointCount(gDesign, rec);
  for (int i = 0; i < count; ++i) {
    *box = HitSquare(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i), h);
    if (Inside(*box, x, y)) return i + 1;
  }
  return 0;
}

// The system wait cursor for the length of a search.
struct WaitCursor {
  HCURSOR previous;
};
WaitCursor ShowWaitCursor() {
  WaitCursor w{SetCursor(LoadCursor(nullptr, MAKEINTRESOURCE(IDC_WAIT)))};
  ShowCursor(TRUE);
  return w;
}
void RestoreCursor(const WaitCursor& w) {
  SetCursor(w.previous);
  ShowCursor(FALSE);
}

// The first record of colour group gColourCounter (the start jump when all colours are
// shown); a group the list does not reach shows all colours again.
uint32_t ColourGroupStart() {
  if (gColourCounter < 2) return 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  int changes = 0;
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    if (RecUWord(gDesign, rec, REC_COLOUR_CHANGE) == 1) ++changes;
    if (changes >= gColourCounter - 1) return rec;
  }
  gColourCounter = 0;
  return 0;
}

// From `rec` to the end of the list: the first record with a point under (x, y) is selected
// (its block marker for a block member); returns the number of the point hit, or 0.
int16_t SelectFirstObjectHit(uint32_t rec, int x, int y, int h) {
  const uint32_t limit = ListStepLimit(gDesignSize);
  RECT box;
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int k = FirstPointHit(rec, x, y, h, &box);
    if (k == 0) continue;
    gSelectionFirst = (RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER) ? RecWord(gDesign, rec, REC_PARAM38) : RecNumber(gDesign, rec);
    return static_cast<int16_t>(k);
  }
  return 0;
}

// The click in design units and the half-side of the object squares, read once.
void ClickInDesign(uint32_t point, int* x, int* y, int* h) {
  const POINT p{static_cast<int16_t>(point & 0xFFFF), static_cast<int16_t>(point >> 16)};
  *x = DesignX(p.x);
  *y = DesignY(p.y);
  *h = 4 * gView.zoomDivisor * gView.zoomMultiplier;
}

}  // namespace

int16_t HitTestObjectPoint(int16_t index) {
  gPick.designX = DesignX(gPick.mouseX);
  gPick.designY = DesignY(gPick.mouseY);
  uint32_t rec;
  if (index < 0 || !EditedObject(&rec)) return 0;
  const int h = gView.zoomDivisor * gPick.hitFactor;
  if (index == 0) return static_cast<int16_t>(FirstPointHit(rec, gPick.designX, gPick.designY, h, &gPick.hitBox));
  if (index > RecPointCount(gDesign, rec)) return 0;
  gPick.hitBox = HitSquare(RecPointX(gDesign, rec, index - 1), RecPointY(gDesign, rec, index - 1), h);
  return Inside(gPick.hitBox, gPick.designX, gPick.designY) ? index : 0;
}

int16_t FindObjectPointAtCursor() {
  gPick.designX = DesignX(gPick.mouseX);
  gPick.designY = DesignY(gPick.mouseY);
  uint32_t rec;
  if (!EditedObject(&rec)) return 0;
  RECT box;
  return static_cast<int16_t>(FirstPointHit(rec, gPick.designX, gPick.designY, gView.zoomDivisor * gPick.hitFactor, &box));
}

int16_t FindInnerPairPointAtCursor() {
  gPick.designX = DesignX(gPick.mouseX);
  gPick.designY = DesignY(gPick.mouseY);
  uint32_t rec;
  if (!EditedObject(&rec)) return 0;
  const int k = FirstPointHit(rec, gPick.designX, gPick.designY, gView.zoomDivisor, &gPick.hitBox);
  return (k >= 3 && k <= RecPointCount(gDesign, rec) - 2) ? static_cast<int16_t>(k) : 0;
}

int32_t FindStitchAtCursor() {
  gStitchPick.designX = DesignX(gStitchPick.mouseX);
  gStitchPick.designY = DesignY(gStitchPick.mouseY);
  if (gStitchList == nullptr) return 0;
  const uint32_t count = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY;
  for (uint32_t i = 0; i < count; ++i) {
    gStitchPick.entryOffset = static_cast<int32_t>(4 * i);
    gStitchPick.hitBox = HitSquare(gStitchList[i].x, gStitchList[i].y, gView.zoomDivisor);
    if (Inside(gStitchPick.hitBox, gStitchPick.designX, gStitchPick.designY)) return static_cast<int32_t>(i + 1);
  }
  return 0;
}

int16_t HitTestObject(uint32_t point) {
  gSelectionFirst = 0;
  if (ListIsEmpty(gDesign, gDesignSize)) return 0;
  WaitCursor wait = ShowWaitCursor();
  int x, y, h;
  ClickInDesign(point, &x, &y, &h);
  int16_t k = SelectFirstObjectHit(ColourGroupStart(), x, y, h);
  RestoreCursor(wait);
  return k;
}

void SelectNextObjectAtPoint(uint32_t point) {
  const uint32_t selected = gSelectionFirst > 0 ? FindObjectByNumber(gSelectionFirst) : LIST_END;
  gSelectionFirst = 0;
  if (!ListIsEmpty(gDesign, gDesignSize)) {
    WaitCursor wait = ShowWaitCursor();
    int x, y, h;
    ClickInDesign(point, &x, &y, &h);
    const uint32_t start = selected == LIST_END ? 0 : ListNext(gDesign, gDesignSize, selected);
    if (start != LIST_END) SelectFirstObjectHit(start, x, y, h);
    RestoreCursor(wait);
  }
  gSelectionLast = gSelectionFirst;
}

void HitTestObjectRange(RECT rect) {
  gSelectionFirst = gSelectionLast = 0;
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  WaitCursor wait = ShowWaitCursor();
  const int d = gView.zoomDivisor != 0 ? gView.zoomDivisor : 4, m = gView.zoomMultiplier;
  int offX, offY;
  CentringOffset(&offX, &offY);
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t rec = ColourGroupStart();
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    const int count = RecPointCount(gDesign, rec);
    bool inside = true;
    for (int i = 0; i < count && inside; ++i) {
      const int sx = RecPointX(gDesign, rec, i) / d * m - gView.scrollX + offX;
      const int sy = RecPointY(gDesign, rec, i) / d * m - gView.scrollY + offY;
      inside = Inside(rect, sx, sy);
    }
    if (inside) {
      if (gSelectionFirst == 0) gSelectionFirst = RecNumber(gDesign, rec);
      gSelectionLast = RecNumber(gDesign, rec);
    } else if (gSelectionFirst != 0) {
      break;
    }
  }
  if (gSelectionFirst == 1) gSelectionFirst = 2;
  RestoreCursor(wait);
}
