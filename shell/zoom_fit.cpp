// The zoom choice of every paint: 100 % while every layer fits the design area, else 50 %.
#include "shell/design_view.h"

#include "design/object_list.h"
#include "design/whole_design.h"
#include "shell/shell_globals.h"
#include "shell/view_geometry.h"

bool LayerPointBox(const uint8_t* buf, uint32_t size, ExtentRect* box) {
  *box = {32767, 32767, -32768, -32768};
  if (buf == nullptr || ListIsEmpty(buf, size)) return false;
  bool any = false;
  uint32_t limit = ListStepLimit(size), steps = 0;
  for (uint32_t rec = ListNext(buf, size, 0); rec != LIST_END && steps < limit; rec = ListNext(buf, size, rec), ++steps) {
    uint16_t type = RecType(buf, rec);
    if (type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) continue;
    int n = RecPointCount(buf, rec);
    for (int i = 0; i < n; ++i) {
      int x = RecPointX(buf, rec, i), y = RecPointY(buf, rec, i);
      if (x < box->minX) box->minX = x;
      if (x > box->maxX) box->maxX = x;
      if (y < box->minY) box->minY = y;
      if (y > box->maxY) box->maxY = y;
      any = true;
    }
  }
  return any;
}

static uint8_t* LayerBuffer(int layer) {
  return layer >= 1 && layer <= LAYER_BUFFER_COUNT ? gLayerBuffers[layer - 1] : nullptr;
}

static int LastLayer() { return gLayerCount < LAYER_BUFFER_COUNT - 1 ? gLayerCount : LAYER_BUFFER_COUNT - 1; }

// Points gDesign back where the paint expects it: the merged design during a save, else the
// current layer.
static void RestoreCurrentDesign() {
  uint8_t* buffer = gSaveInProgress == 1 ? gMergedDesign : LayerBuffer(gCurrentLayer);
  SetCurrentDesign(buffer, buffer ? DESIGN_BUFFER_SIZE : 0);
}

// The zoom of this paint. At 100 % a design that leaves the design area turns the view to 50 %;
// any other zoom is the user's choice (or the 50 % of an earlier paint) and is kept.
int16_t ChooseZoomToFit(WindowHandle) {
  const int16_t current = gView.zoomDivisor != 0 ? gView.zoomDivisor : 4;
  if (gFreeOffset == 0) return 4;
  const bool atFullSize = current == 4 && gView.zoomMultiplier <= 1;
  int16_t result = current;
  for (int layer = 1; layer <= LastLayer(); ++layer) {
    uint8_t* buffer = LayerBuffer(layer);
    if (buffer == nullptr) continue;
    SetCurrentDesign(buffer, DESIGN_BUFFER_SIZE);
    // Centring is part of showing the design, not an edit: the modified mark and the undo and
    // redo snapshots stay as they are.
    RecentreStartJump();
    if (gView.drawingArea.bottom == 0) {  // minimised
      gView.zoomMultiplier = 1;
      result = 4;
      break;
    }
    if (!atFullSize) continue;
    const ViewRect& r = gView.drawingArea;
    int u = PanelUnit();
    ExtentRect box;
    bool leaves = LayerPointBox(buffer, DESIGN_BUFFER_SIZE, &box) &&
                  (box.minX / 4 < r.left + 44 * u || box.maxX / 4 > r.right || box.minY / 4 < r.top ||
                   box.maxY / 4 > r.bottom - 21 * u);
    if (leaves) {
      gView.zoomMultiplier = 1;
      result = 8;
      break;
    }
  }
  RestoreCurrentDesign();
  return result;
}
