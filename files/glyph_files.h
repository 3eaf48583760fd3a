// Alphabet and motif files: recognition by tag and conversion of the file image into a
// header block and an object list starting at offset 0.
#pragma once
#include <cstdint>

#include "platform/ui_hooks.h"

enum GlyphTag : int {
  GLYPH_TAG_NONE = 0,
  GLYPH_TAG_HEAD,      // "MGMHEAD" / "MTFHEAD" at 96
  GLYPH_TAG_SHIFTED,   // a zero byte at 96, "MGMHEAD" at 97
  GLYPH_TAG_ONE,       // "MGM1HED" / "MTF1HED": the 279-byte header
  GLYPH_TAG_D,         // "MGMDHED" / "MTFDHED"
};

constexpr uint32_t GLYPH_HEADER_WORDS_END = 154;  // a file shorter than this has no header words
constexpr uint16_t LONG_HEADER_MARK = 0xE9B2;

GlyphTag RecogniseAlphabetTag(const uint8_t* file, uint32_t length);
GlyphTag RecogniseMotifTag(const uint8_t* file, uint32_t length);
// Where the records begin: 279, 289 (long-header mark at 150) or 179 bytes.
uint32_t GlyphFileHeaderSize(const uint8_t* file, uint32_t length);

// Convert the file image in gGlyphRecords (gGlyphFileLength bytes) / in gMotifBuffer.
void ConvertAlphabetRecords(WindowHandle hwnd);
void ConvertMotifRecords();
