// The stitch picture: the flat stitch list drawn into an 8-bit 300-dpi BMP and saved.
#pragma once
#include <cstdint>

#include "platform/ui_hooks.h"

constexpr uint32_t PICTURE_FILE_HEADER_BYTES = 14;
constexpr uint32_t PICTURE_INFO_HEADER_BYTES = 40;
constexpr uint32_t PICTURE_PALETTE_ENTRIES = 256;
constexpr uint32_t PICTURE_PIXEL_OFFSET = 1078;  // headers and palette come first
constexpr uint32_t PICTURE_EXTRA_BYTES = 1080;   // headers, palette and the two closing zeros
constexpr int32_t PICTURE_MARGIN = 150;          // white pixels around the design
constexpr uint32_t PICTURE_PELS_PER_METRE = 11811;
// Thread colours of the palette: entries 0..32 of gThreadColours, then again from 0.
constexpr int PICTURE_THREAD_COLOURS = 33;
// Pen indices 1..254 carry colours; the entry after the last colour is the light grey.
constexpr int PICTURE_PEN_LIMIT = 254;
// Widest and highest picture: its shifted points must still read as points, not markers.
constexpr int32_t PICTURE_SIDE_LIMIT = 30000;

// Picture width and height for real points spanning `spanX` x `spanY` design units: the width
// the next multiple of 4 above spanX + 300, the height spanY + 300.
void PictureSize(int32_t spanX, int32_t spanY, int32_t* width, int32_t* height);
// The pen index that colour number `colour` (1 = the first) is drawn with.
int PicturePenIndex(int32_t colour);

// Mirrors and shifts the real points of gStitchList into the picture's frame, draws them into a
// fresh picture block with the headers and palette, and saves it as KIND_STITCH_BITMAP. A list
// without real points, or one too large for a picture, is left as it was and the user is told
// why. Returns 1 when the picture was written.
int SaveStitchBitmap(WindowHandle hwnd, void* instance);
// Draws the list into the width x height pixel indices at `pixelOffset` of gPicture (rows bottom
// first): stitches as 5 x 5 blocks along each segment, nothing for jumps. Returns the number of
// colours, 1 + the colour changes (1 for a list of fewer than three entries).
int DrawStitchesIntoBitmap(WindowHandle hwnd, void* instance, uint32_t pixelOffset, int32_t width, int32_t height);
