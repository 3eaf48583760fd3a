// Shared step of the stitch-file fuzz targets: the file put into the machine-file buffer as
// the open dispatcher leaves it, the reader of the chosen format, and the conversion of a
// list that was read into objects.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "design/stitch_list_ops.h"
#include "files/files_globals.h"
#include "files/stitch_import.h"
#include "fuzz/fuzz_core.h"

inline void FuzzStitchFile(const uint8_t* data, size_t size, uint16_t format) {
  if (size > STITCH_FILE_BUFFER_SIZE) return;
  if (size) std::memcpy(gStitchFileBuffer, data, size);
  gStitchCount = static_cast<uint32_t>(size);
  gImportFormat = format;
  std::strcpy(gFilePath, "fuzz.stitch");
  if (ReadImportedStitchFile()) ConvertStitchListToObjects();
  gStitchCount = 0;
}
