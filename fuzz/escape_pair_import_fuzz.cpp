// Fuzz target: an escape-pair (XXX) file through its reader and the conversion into objects.
#include "fuzz/stitch_file_fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzStitchFile(data, size, IMP_XXX);
  return 0;
}
