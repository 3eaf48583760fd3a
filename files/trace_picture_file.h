// The picture opened for tracing: an 8-bit BMP read as it is, or any picture the window
// system's reader takes (PNG, JPEG) reduced to an 8-bit palette image; kept as a packed
// device-independent bitmap (info header, colour table, rows bottom-up) beside the file
// header's pixel-data offset. The stitch picture of a save has a block of its own (gPicture),
// so saving one does not replace the picture being traced.
#pragma once
#include <cstdint>

#include "platform/ui_hooks.h"

extern uint8_t* gTraceSourcePicture;     // the packed bitmap, or null
extern uint32_t gTraceSourceSize;        // its bytes
extern uint32_t gTraceSourcePixelOffset; // the file's pixel-data offset: rows start at it - 14

constexpr uint32_t BMP_FILE_HEADER_BYTES = 14;
constexpr int32_t DEFAULT_PIXELS_PER_METRE = 2835;  // 72 per inch

// The geometry of a packed bitmap, every part of it checked against the block.
struct TracePictureInfo {
  uint32_t headerBytes;
  uint16_t bitCount;
  int32_t width, height;  // height positive: rows bottom-up
  uint32_t stride;        // bytes per row, a multiple of 4
  uint32_t rowsOffset;    // first row inside the block
  int32_t ppmX, ppmY;     // pixels per metre; a resolution of 0 or less takes 72 per inch
};

// Checks the block: a 40-byte (or longer) info header with positive width and height, no
// compression for 8 bits, and every row inside the block (a 12-byte header is taken for the
// bit count only). False with a short reason when it is not a picture the tracing can read.
bool ReadTracePictureInfo(const uint8_t* block, uint32_t size, uint32_t pixelOffset, TracePictureInfo* info,
                          const char** reason);
// Opens `path` (`length` bytes) as the picture for tracing, replacing the one before; a file
// that is not a readable picture gets a message naming it and the old picture stays. 1 when
// it was taken.
int LoadPictureForTracing(WindowHandle hwnd, const char* path, uint32_t length);
void FreePictureForTracing();
