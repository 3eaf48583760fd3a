// The pixel rows of a packed bitmap: past its info header and colour table, both checked
// against the picture's block before anything is read.
#include "design/bytes.h"
#include "files/files_globals.h"
#include "shell/design_view.h"

const uint8_t* GetBitmapBitsPointer() {
  if (gPicture == nullptr || gPictureSize < 4) return nullptr;
  uint64_t headerSize = GetU32(gPicture, 0);
  bool core = headerSize == 12;  // the old header: 16-bit sizes, 3-byte colour entries
  if (headerSize < 12 || (!core && headerSize < 16) || headerSize > gPictureSize) return nullptr;
  unsigned bits = GetU16(gPicture, core ? 10 : 14);
  uint64_t used = !core && headerSize >= 36 ? GetU32(gPicture, 32) : 0;
  uint64_t entries = used != 0 ? used : bits <= 8 ? (1ull << bits) : 0;
  uint64_t start = headerSize + entries * (core ? 3 : 4);
  if (start >= gPictureSize) return nullptr;
  return gPicture + start;
}
