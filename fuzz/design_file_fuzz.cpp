// Fuzz target: a design-file image (the first byte picks the dialog's filter entry, so the
// Mac form is read too) through the checks, the unpacking and the relink; a list that is
// accepted is walked, regenerated, sent through every encoder, packed and unpacked again.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/file_kinds.h"
#include "fuzz/road.h"
#include "platform/sys.h"

static uint8_t* gStaging;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ResetCoreState();
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  gStaging = static_cast<uint8_t*>(AllocFixedBlock(DESIGN_BUFFER_SIZE));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1 || size - 1 > DESIGN_BUFFER_SIZE) return 0;
  gFileDialog.filterIndex = data[0] % 6;
  uint32_t length = static_cast<uint32_t>(size - 1);
  std::memcpy(gStaging, data + 1, length);
  if (LoadDesignImage(nullptr, KIND_LACE_OBJECTS, gStaging, length)) {
    uint32_t limit = ListStepLimit(gDesignSize), steps = 0, sum = 0;
    for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
      sum += RecType(gDesign, rec);
    (void)sum;
    RegenerateAndExportEveryFormat();
    if (PackDesignForFile()) UnpackDesignFromFile(gFreeOffset + 182);
  }
  gFileDialog.filterIndex = 0;
  return 0;
}
