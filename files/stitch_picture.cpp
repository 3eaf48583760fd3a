// The stitch picture: mirror and shift of the stitch list, the 5 x 5 stitch pen, BMP headers
// and palette, and the save through the dispatcher.
#include "files/stitch_picture.h"

#include <algorithm>
#include <cmath>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "platform/sys.h"

namespace {

constexpr char kPictureCaption[] = "Stitch Alert";

uint32_t ReadableEntries() {
  if (gStitchList == nullptr) return 0;
  return std::min(gStitchCount, STITCH_LIST_CAPACITY);
}

// Sets the 5 x 5 block of columns x - 4 .. x and rows y - 2 .. y + 2 that lies in the picture.
void SetPenBlock(uint8_t* pixels, int32_t width, int32_t height, int32_t x, int32_t y, uint8_t pen) {
  for (int32_t row = std::max(y - 2, 0); row <= std::min(y + 2, height - 1); ++row)
    for (int32_t column = std::max(x - 4, 0); column <= std::min(x, width - 1); ++column)
      pixels[static_cast<uint32_t>(row) * static_cast<uint32_t>(width) + static_cast<uint32_t>(column)] = pen;
}

// Samples the segment at unit distances from its start, up to and including its length.
void DrawSegment(uint8_t* pixels, int32_t width, int32_t height, StitchPoint from, StitchPoint to, uint8_t pen) {
  float dx = static_cast<float>(to.x - from.x);
  float dy = static_cast<float>(to.y - from.y);
  float length = std::sqrt(dx * dx + dy * dy);
  int32_t steps = static_cast<int32_t>(length);
  for (int32_t t = 0; t <= steps; ++t) {
    float f = length > 0.0f ? static_cast<float>(t) / length : 0.0f;
    SetPenBlock(pixels, width, height, static_cast<int32_t>(from.x + dx * f), static_cast<int32_t>(from.y + dy * f),
                pen);
  }
}

void PutPaletteEntry(uint8_t* picture, int index, ColorRef colour) {
  uint32_t at = PICTURE_FILE_HEADER_BYTES + PICTURE_INFO_HEADER_BYTES + 4u * static_cast<uint32_t>(index);
  picture[at] = static_cast<uint8_t>(colour >> 16);     // blue
  picture[at + 1] = static_cast<uint8_t>(colour >> 8);  // green
  picture[at + 2] = static_cast<uint8_t>(colour);       // red
  picture[at + 3] = 0;
}

void PutHeaders(uint8_t* picture, int32_t width, int32_t height, int colours) {
  uint32_t pixels = static_cast<uint32_t>(width) * static_cast<uint32_t>(height);
  picture[0] = 'B';
  picture[1] = 'M';
  PutU32(picture, 2, pixels + PICTURE_EXTRA_BYTES);
  PutU32(picture, 6, 0);
  PutU32(picture, 10, PICTURE_PIXEL_OFFSET);
  PutU32(picture, 14, PICTURE_INFO_HEADER_BYTES);
  PutU32(picture, 18, static_cast<uint32_t>(width));
  PutU32(picture, 22, static_cast<uint32_t>(height));
  PutU16(picture, 26, 1);
  PutU16(picture, 28, 8);
  PutU32(picture, 30, 0);
  PutU32(picture, 34, pixels);
  PutU32(picture, 38, PICTURE_PELS_PER_METRE);
  PutU32(picture, 42, PICTURE_PELS_PER_METRE);
  PutU32(picture, 46, 0);
  PutU32(picture, 50, 0);
  PutPaletteEntry(picture, 0, 0xFFFFFF);
  int drawn = std::min(colours, PICTURE_PEN_LIMIT);
  for (int k = 1; k <= drawn; ++k) PutPaletteEntry(picture, k, gThreadColours[(k - 1) % PICTURE_THREAD_COLOURS]);
  PutPaletteEntry(picture, drawn + 1, 0xF8F8F8);
}

void TellNoPicture(WindowHandle hwnd, const char* why) {
  ShowMessageBox(hwnd, why, kPictureCaption, MSGBOX_OK);
}

}  // namespace

void PictureSize(int32_t spanX, int32_t spanY, int32_t* width, int32_t* height) {
  int32_t w0 = spanX + 2 * PICTURE_MARGIN;
  *width = (w0 / 4 + 1) * 4;
  *height = spanY + 2 * PICTURE_MARGIN;
}

int PicturePenIndex(int32_t colour) {
  if (colour < 1) return 1;
  return (colour - 1) % PICTURE_PEN_LIMIT + 1;
}

int DrawStitchesIntoBitmap(WindowHandle hwnd, void* instance, uint32_t pixelOffset, int32_t width, int32_t height) {
  (void)hwnd;
  (void)instance;
  uint32_t count = ReadableEntries();
  if (count < 3) return 1;
  bool fits = gPicture != nullptr && width > 0 && height > 0 && pixelOffset <= gPictureSize &&
              static_cast<uint64_t>(width) * static_cast<uint64_t>(height) <= gPictureSize - pixelOffset;
  uint8_t* pixels = fits ? gPicture + pixelOffset : nullptr;
  int32_t colour = 1;
  bool jumping = false;  // the next point is reached by a jump and leaves no trace
  StitchPoint previous = gStitchList[0];
  for (uint32_t i = 1; i < count; ++i) {
    StitchPoint entry = gStitchList[i];
    if (entry.x == MARK_JUMP) {
      jumping = true;
    } else if (entry.x == MARK_COLOUR_CHANGE) {
      ++colour;
    } else if (!IsStitchMarker(entry.x)) {
      if (!jumping && pixels != nullptr)
        DrawSegment(pixels, width, height, previous, entry, static_cast<uint8_t>(PicturePenIndex(colour)));
      jumping = false;
      previous = entry;
    }
  }
  return colour;
}

int SaveStitchBitmap(WindowHandle hwnd, void* instance) {
  uint32_t count = ReadableEntries();
  // Extents of the real points as they will be after the vertical mirror about entry 0.
  int32_t y0 = count > 0 ? gStitchList[0].y : 0;
  int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool seeded = false, anyPoint = false;  // anyPoint: a real point after entry 0
  for (uint32_t i = 0; i < count; ++i) {
    StitchPoint p = gStitchList[i];
    if (IsStitchMarker(p.x)) continue;
    int32_t y = 2 * y0 - p.y;
    if (!seeded) minX = maxX = p.x, minY = maxY = y, seeded = true;
    minX = std::min<int32_t>(minX, p.x), maxX = std::max<int32_t>(maxX, p.x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
    anyPoint |= i > 0;
  }
  if (count < 3 || !anyPoint) {
    TellNoPicture(hwnd, "There are no stitches to draw.\nNo picture was saved.");
    return 0;
  }
  int32_t width, height;
  PictureSize(maxX - minX, maxY - minY, &width, &height);
  if (width > PICTURE_SIDE_LIMIT || height > PICTURE_SIDE_LIMIT) {
    TellNoPicture(hwnd, "The design is too large for a picture.\nNo picture was saved.");
    return 0;
  }
  uint32_t size = static_cast<uint32_t>(width) * static_cast<uint32_t>(height) + PICTURE_EXTRA_BYTES;
  FreeFixedBlock(gPicture);
  gPicture = static_cast<uint8_t*>(AllocFixedBlock(size));
  gPictureSize = gPicture != nullptr ? size : 0;
  if (gPicture == nullptr) {
    TellNoPicture(hwnd, "There is not enough memory for the picture.\nNo picture was saved.");
    return 0;
  }

  // Mirror about entry 0 so the bottom-up rows show the design upright, then shift into the
  // margin, centred across the width. The next paint regenerates the list.
  int32_t w0 = maxX - minX + 2 * PICTURE_MARGIN;
  int32_t shiftX = w0 / 2 - width / 2 + (minX - PICTURE_MARGIN);
  int32_t shiftY = minY - PICTURE_MARGIN;
  for (uint32_t i = 0; i < count; ++i) {
    StitchPoint& p = gStitchList[i];
    if (IsStitchMarker(p.x)) continue;
    p.x = static_cast<int16_t>(p.x - shiftX);
    p.y = static_cast<int16_t>(2 * y0 - p.y - shiftY);
  }

  int colours = DrawStitchesIntoBitmap(hwnd, instance, PICTURE_PIXEL_OFFSET, width, height);
  PutHeaders(gPicture, width, height, colours);
  gFileLength = static_cast<int32_t>(size);
  gFileDone = 0;
  SaveFileOfKind(KIND_STITCH_BITMAP, hwnd);
  // A cancelled save dialog leaves the block with us.
  FreeFixedBlock(gPicture);
  gPicture = nullptr;
  gPictureSize = 0;
  return gFileDone;
}
