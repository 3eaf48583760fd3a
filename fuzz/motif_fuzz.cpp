// Fuzz target: a motif file image through tag recognition, conversion and indexing, then one of
// its pictures laid out, regenerated and exported.
#include "fuzz/glyph_fuzz_common.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedRoad();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzGlyphImage(data, size, false);
  return 0;
}
