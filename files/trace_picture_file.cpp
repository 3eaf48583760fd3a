// The picture for tracing: BMP files read and checked, other pictures through the platform's
// decoder, the packed bitmap kept with its pixel-data offset.
#include "files/trace_picture_file.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "design/bytes.h"
#include "files/files_globals.h"
#include "platform/picture_decode.h"
#include "platform/sys.h"

// The three globals change together: KeepPicture sets them and FreePictureForTracing clears them.
uint8_t* gTraceSourcePicture;
uint32_t gTraceSourceSize;
uint32_t gTraceSourcePixelOffset;

constexpr uint32_t CORE_HEADER_BYTES = 12;
constexpr uint32_t INFO_HEADER_BYTES = 40;
constexpr uint32_t PICTURE_MAX_BYTES = 64u << 20;

// Each check stores its reason beforehand, so a plain return false leaves the matching text; after
// true, the text left in `reason` means nothing.
bool ReadTracePictureInfo(const uint8_t* b, uint32_t size, uint32_t pixelOffset, TracePictureInfo* info,
                          const char** reason) {
  *info = {};
  *reason = "has a short or unknown header";
  if (b == nullptr || size < CORE_HEADER_BYTES) return false;
  info->headerBytes = GetU32(b, 0);
  if (info->headerBytes == CORE_HEADER_BYTES) {
    // Success here leaves width, height, stride and rowsOffset at 0, so a loop over the rows does
    // nothing.
    info->bitCount = GetU16(b, 10);
    // Only the bit count of the old header is read; an 8-bit picture needs the full one.
    return info->bitCount != 8;
  }
  if (info->headerBytes < INFO_HEADER_BYTES || info->headerBytes > size) return false;
  info->width = GetI32(b, 4);
  info->height = GetI32(b, 8);
  info->bitCount = GetU16(b, 14);
  *reason = "has rows stored top-down or no rows";
  // Must precede the stride and size sums, where a negative value cast to unsigned would become
  // huge.
  if (info->width <= 0 || info->height <= 0) return false;
  *reason = "is compressed";
  if (info->bitCount == 8 && GetU32(b, 16) != 0) return false;
  // Rows are padded to whole 32-bit words: 10 pixels of 8 bits give (80 + 31) / 32 = 3 words, 12
  // bytes. A bit count of 0 is reckoned as 8.
  const uint64_t stride = ((static_cast<uint64_t>(info->width) * (info->bitCount ? info->bitCount : 8) + 31) / 32) * 4;
  *reason = "has its pixels past the end of the file";
  // Keeps the rows clear of the info header and the subtraction below from wrapping; a 40-byte
  // header needs an offset of at least 54.
  if (pixelOffset < BMP_FILE_HEADER_BYTES + info->headerBytes) return false;
  const uint64_t rowsOffset = pixelOffset - BMP_FILE_HEADER_BYTES;
  if (rowsOffset + stride * static_cast<uint64_t>(info->height) > size) return false;
  info->stride = static_cast<uint32_t>(stride);
  info->rowsOffset = static_cast<uint32_t>(rowsOffset);
  info->ppmX = GetI32(b, 24) > 0 ? GetI32(b, 24) : DEFAULT_PIXELS_PER_METRE;
  info->ppmY = GetI32(b, 28) > 0 ? GetI32(b, 28) : DEFAULT_PIXELS_PER_METRE;
  return true;
}

void FreePictureForTracing() {
  FreeFixedBlock(gTraceSourcePicture);
  gTraceSourcePicture = nullptr;
  gTraceSourceSize = 0;
  gTraceSourcePixelOffset = 0;
}

static void ReportPicture(WindowHandle hwnd, const char* path, const char* reason) {
  char text[PATH_CAPACITY + 96];
  std::snprintf(text, sizeof text, "%s >>>  %s and was not opened for tracing", path, reason);
  ShowMessageBox(hwnd, text, "Picture Loading", MSGBOX_OK);
}

// Takes `bytes` (a packed bitmap) as the picture when it checks out.
static int KeepPicture(WindowHandle hwnd, const char* path, const uint8_t* bytes, uint32_t size, uint32_t pixelOffset) {
  TracePictureInfo info;
  const char* reason = nullptr;
  if (!ReadTracePictureInfo(bytes, size, pixelOffset, &info, &reason)) {
    ReportPicture(hwnd, path, reason);
    return 0;
  }
  // `bytes` lies in a vector of LoadPictureForTracing that dies on return, hence the copy. The old
  // picture is freed only once the new block is filled, so a failure before that keeps it.
  uint8_t* block = static_cast<uint8_t*>(AllocFixedBlock(size));
  if (block == nullptr) {
    ReportPicture(hwnd, path, "does not fit the memory");
    return 0;
  }
  std::memcpy(block, bytes, size);
  FreePictureForTracing();
  gTraceSourcePicture = block;
  gTraceSourceSize = size;
  gTraceSourcePixelOffset = pixelOffset;
  return 1;
}

int LoadPictureForTracing(WindowHandle hwnd, const char* path, uint32_t length) {
  if (path == nullptr) return 0;
  // Tested before the vector is sized, so an oversized length allocates nothing.
  if (length > PICTURE_MAX_BYTES) {
    ReportPicture(hwnd, path, "is too large");
    return 0;
  }
  std::vector<uint8_t> file(length);
  if (length == 0 || ReadWholeFile(path, file.data(), length) != static_cast<int64_t>(length)) {
    ReportPicture(hwnd, path, "cannot be read");
    return 0;
  }
  if (length >= 2 && file[0] == 'B' && file[1] == 'M') {
    // At least 26 bytes, so that the pixel offset at byte 10 and a 12-byte header can be read.
    if (length < BMP_FILE_HEADER_BYTES + CORE_HEADER_BYTES) {
      ReportPicture(hwnd, path, "has a short or unknown header");
      return 0;
    }
    return KeepPicture(hwnd, path, file.data() + BMP_FILE_HEADER_BYTES, length - BMP_FILE_HEADER_BYTES,
                       GetU32(file.data(), 10));
  }
  std::vector<uint8_t> dib;
  // The decoder opens the path itself; the bytes read above served only the signature test.
  if (!DecodePictureFile(path, &dib) || dib.size() > PICTURE_MAX_BYTES) {
    ReportPicture(hwnd, path, "is not a picture that can be read");
    return 0;
  }
  // Counted as if a file header preceded the decoded bitmap: 14 + 40 + 1024 = 1078, which the
  // check turns into rows at byte 1064 of the block.
  const uint32_t pixelOffset = BMP_FILE_HEADER_BYTES + INFO_HEADER_BYTES + 256 * 4;
  return KeepPicture(hwnd, path, dib.data(), static_cast<uint32_t>(dib.size()), pixelOffset);
}
