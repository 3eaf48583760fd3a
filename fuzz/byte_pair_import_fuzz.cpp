// Fuzz target: a JEF, SEW or EXP file (the first byte picks the format) through the byte-pair
// reader and the conversion into objects.
#include "fuzz/stitch_file_fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  static const uint16_t kFormats[3] = {IMP_JEF, IMP_SEW, IMP_EXP};
  FuzzStitchFile(data + 1, size - 1, kFormats[data[0] % 3]);
  return 0;
}
