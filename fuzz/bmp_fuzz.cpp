// Fuzz target: a BMP file through the reader of the picture opened for tracing, and a picture it
// takes read back through its checked geometry, every row touched.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "files/trace_picture_file.h"
#include "fuzz/fuzz_core.h"

static std::string gPicturePath;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedCore();
  char folder[] = "/tmp/qv-bmp-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  static std::string made = folder;
  gPicturePath = made + "/picture.bmp";
  std::atexit([] {
    std::remove(gPicturePath.c_str());
    std::remove(made.c_str());
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(gPicturePath.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  if (LoadPictureForTracing(nullptr, gPicturePath.c_str(), static_cast<uint32_t>(size)) == 1 && gTraceSourcePicture) {
    TracePictureInfo info{};
    const char* reason = nullptr;
    if (ReadTracePictureInfo(gTraceSourcePicture, gTraceSourceSize, gTraceSourcePixelOffset, &info, &reason)) {
      uint32_t sum = 0;
      for (int32_t row = 0; row < info.height; ++row) {
        const uint8_t* line = gTraceSourcePicture + info.rowsOffset + static_cast<uint64_t>(row) * info.stride;
        sum += line[0] + line[info.stride - 1];
      }
      (void)sum;
    }
  }
  FreePictureForTracing();
  return 0;
}
