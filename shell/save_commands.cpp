// The saves of the main window: the design file of all layers merged.
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/whole_design.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/lettering_slots.h"
#include "platform/platform.h"
#include "shell/panel_commands.h"
#include "shell/shell_globals.h"

namespace {

// The current layer's lettering kept in its slot, then every layer merged into the merged
// design, which becomes the design the save works on.
void MergeLayersForSave(HWND hwnd) {
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  ShowSlotInPanel(hwnd, gCurrentLayer);
  gAllLayersView = 1;
  MergeLayersIntoDesign(hwnd);
}

// The current layer's list and lettering back in place after a save of the merged design.
void ReturnToCurrentLayer(HWND hwnd) {
  SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);
  ShowSlotInPanel(hwnd, gCurrentLayer);
}

}  // namespace

void CloseDesignToStart() {
  uint32_t last = gLastObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, last)) return;
  int n = RecPointCount(gDesign, last);
  if (n > 0) SetRecPoint(gDesign, last, n - 1, RecPointX(gDesign, 0, 0), RecPointY(gDesign, 0, 0));
}

void SaveDesignFile(HWND hwnd) {
  MergeLayersForSave(hwnd);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  TidyDesign(hwnd);
  CloseDesignToStart();
  gOutputFormat = FMT_DST;
  gStitchCount = 0;
  gPaintState = 1;
  SaveFileOfKind(KIND_DESIGN, hwnd);
  gDesignModified = 0;
  if (gFileDone == 2) gFileDone = 0;
  gPaintState = 0;
  gSaveInProgress = 0;
  gDesignRotation = ROT_NONE;
  gAllLayersView = 0;
  ReturnToCurrentLayer(hwnd);
  LayOutAgain(hwnd, false);
}
