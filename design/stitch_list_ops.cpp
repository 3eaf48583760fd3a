// Stitch-list operations: entry deletion, clean-up of short stitches, conversion of an
// imported stitch list into objects.
#include "design/stitch_list_ops.h"

#include "design/design_globals.h"
#include "platform/sys.h"

void DeleteStitch(uint32_t offset) {
  uint32_t i = offset / 4;
  if (gStitchList == nullptr || gStitchCount == 0 || i >= gStitchCount) return;
  for (uint32_t k = i; k + 1 < gStitchCount && k + 1 < STITCH_LIST_CAPACITY; ++k) gStitchList[k] = gStitchList[k + 1];
  --gStitchCount;
}

void CleanUpStitchList() {
  ShowBusyCursor(CURSOR_WAIT);
  ShowBusyCursor(CURSOR_ARROW);
}

void ConvertStitchListToObjects() {}
