// The program's own artwork: the bitmaps of the panel's buttons and the magnifier cursors,
// drawn by code at start-up.
#pragma once
#include <cstdint>
#include <vector>

// One drawn image: 0x00RRGGBB pixels (cursors 0xAARRGGBB), rows top-down.
struct ArtworkImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
  int hotX = 0;  // cursors only
  int hotY = 0;
};

constexpr uint32_t ARTWORK_FACE = 0xF0F0F0;  // the button face the bitmaps are drawn on

// The bitmap of resource `id` (203..238, 247..251); false for any other id.
bool DrawPanelBitmap(int id, ArtworkImage* out);
// The picture of the tool-bar button of tool `id` (the ids of the tool tips, 272 to 40091);
// false for any other id.
bool DrawToolButtonImage(int id, ArtworkImage* out);
constexpr int TOOL_IMAGE_SIZE = 24;
// The magnifier cursor 181 or 197; false for any other id.
bool DrawMagnifierCursor(int id, ArtworkImage* out);
