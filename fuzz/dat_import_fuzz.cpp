// Fuzz target: a DAT file (the first byte picks the DAT or the U08 start) through the DAT
// reader and the conversion into objects.
#include "fuzz/stitch_file_fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  FuzzStitchFile(data + 1, size - 1, (data[0] & 1) ? IMP_U08 : IMP_DAT);
  return 0;
}
