// Fuzz target: an outline file through the outline importer into the layer's imported-design
// block, normalised and centred, and once more into the current list.
#include <cstring>

#include "files/files_globals.h"
#include "files/outline_import.h"
#include "fuzz/fuzz_core.h"
#include "lettering/lettering_globals.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  StartFuzzedCore();
  gCurrentLayer = 1;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > STITCH_FILE_BUFFER_SIZE) return 0;
  if (size) std::memcpy(gStitchFileBuffer, data, size);
  gStitchCount = static_cast<uint32_t>(size);
  ImportOutlineFileIntoLayer();
  gStitchCount = static_cast<uint32_t>(size);
  ImportOutlineFile();
  NormaliseImportedDesign();
  return 0;
}
