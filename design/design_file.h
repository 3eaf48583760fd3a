// The design-file image: the 179-byte header template and the conversions of the list in
// gDesign into a file image and back.
#pragma once
#include <cstdint>

constexpr uint32_t DESIGN_HEADER_BYTES = 179;
constexpr uint32_t DESIGN_HEADER_TEMPLATE_BYTES = 188;
constexpr uint32_t DESIGN_FILE_TRAILING_BYTES = 3;  // a file is the records + 182 bytes

enum DesignHeaderField : uint32_t {
  DH_COLOURS = 0,
  DH_TAG = 96,          // "KAVRPP" (6 bytes, "KAVROP" is read too)
  DH_VERSION = 102,
  DH_RESERVED104 = 104,
  DH_RESERVED106 = 106,
  DH_UNITS = 108,
  DH_HEADER_KIND = 110,
  DH_SATIN_DENSITY = 112,
  DH_FILL_OFFSET = 134,
  DH_RADIAL_DENSITY = 136,
  DH_RESERVED138 = 138,
  DH_SAVE_TIME_HIGH = 176,
  DH_SAVE_TIME_LOW = 178,
};

extern uint8_t gDesignHeader[DESIGN_HEADER_TEMPLATE_BYTES];

void BuildDesignFileHeader();
// Turns the list in gDesign into a file image in the same buffer (gFreeOffset becomes the
// length of the records). False, with the list untouched, when the image would not fit.
bool PackDesignForFile();
// Turns the file image of `length` bytes in gDesign back into a list.
bool UnpackDesignFromFile(uint32_t length);
// Checks the record chain of a file image: every record lies inside the `length` bytes and
// every link goes forward, and every point lies inside the design's coordinate range. `end` gets the offset just past the last record (from byte 179).
bool DesignImageChainIsSound(const uint8_t* image, uint32_t length, uint32_t* end);
// Unpacks a checked file image from `image` (which may be gDesign itself) into gDesign:
// header words into the template and the stitch parameters, records from offset 0.
bool UnpackDesignImage(const uint8_t* image, uint32_t length);
