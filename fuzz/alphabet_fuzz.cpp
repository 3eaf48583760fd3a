// Fuzz target: an alphabet file image through tag recognition, conversion and indexing, then
// initials and names laid out in it in several styles, regenerated and exported.
#include "fuzz/glyph_fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGlyphImage(data, size, true);
  return 0;
}
