// Shared step of the stitch-file fuzz targets: the file put into the machine-file buffer as
// the open dispatcher leaves it, the reader of the chosen format, the conversion of a list that
// was read into the layer's imported design, its layout in the motif position, and the layer
// regenerated and exported.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "design/stitch_list_ops.h"
#include "files/files_globals.h"
#include "files/stitch_import.h"
#include "fuzz/road.h"

inline void FuzzStitchFile(const uint8_t* data, size_t size, uint16_t format) {
  if (size > STITCH_FILE_BUFFER_SIZE) return;
  if (size) std::memcpy(gStitchFileBuffer, data, size);
  gStitchCount = static_cast<uint32_t>(size);
  gImportFormat = format;
  std::strcpy(gFilePath, "fuzz.stitch");
  if (ReadImportedStitchFile()) {
    ConvertStitchListToObjects();
    ClearFuzzedLayer();
    gImportedMotif = 1;
    LayOutInStyles(LAYOUT_IMPORTED, "", kFuzzedStyles, 1);
    gImportedMotif = 0;
    ClearFuzzedLayer();
  }
  gStitchCount = 0;
}
