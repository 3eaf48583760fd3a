// Fuzz target: a stitch list of any entries (4 bytes each: x, y; marker values included)
// rebuilt into objects by the stitch recogniser.
#include <cstring>

#include "design/stitch_recogniser.h"
#include "fuzz/fuzz_core.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedCore();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const size_t entries = size / 4;
  if (entries == 0 || entries > STITCH_LIST_CAPACITY) return 0;
  for (size_t i = 0; i < entries; ++i) {
    int16_t x, y;
    std::memcpy(&x, data + 4 * i, 2);
    std::memcpy(&y, data + 4 * i + 2, 2);
    // Positions as a reader leaves them; values of 30000 and more are the markers.
    if (x >= MARK_FIRST) x = static_cast<int16_t>(x & 1 ? MARK_COLOUR_CHANGE : MARK_JUMP);
    gStitchList[i] = {x, y};
  }
  gRecordCount = static_cast<uint32_t>(entries - 1);
  RecogniseStitchObjects();
  return 0;
}
