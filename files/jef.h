// JEF and JEF+ machine files: the header written after the records, the thread-code tables,
// and the header side of the reader (stitch-data offset and thread colours).
#pragma once
#include <cstdint>

#include "design/design_globals.h"

constexpr uint32_t JEF_HEADER_BYTES = 124;       // header of a one-colour JEF file
constexpr uint32_t JEF_PLUS_HEADER_BYTES = 148;  // header of a one-colour JEF+ file
constexpr int JEF_TABLE_SIZE = 79;               // thread codes 0..78
constexpr uint32_t JEF_THREAD_TYPE = 13;
constexpr int JEF_MAX_HEADER_COLOURS = 32;       // colours the reader takes from a header

// The program's palette by JEF code (code 0 and the codes it leaves free hold 0x7B7B7B) and
// the published JEF palette (code 0 black).
extern const ColorRef gJefDefaultColours[JEF_TABLE_SIZE];
extern const ColorRef gJefPalette[JEF_TABLE_SIZE];
constexpr ColorRef JEF_PLACEHOLDER_COLOUR = 0x7B7B7B;

// Byte offset of the records of a file with `colourChanges` colour changes.
uint32_t JefStitchDataOffset(uint32_t colourChanges, bool plus);
// Code of `colour` in `table`: the first of codes 1..78 holding it, 1 when none or only the
// placeholder does.
uint32_t JefThreadCode(ColorRef colour, const ColorRef* table);

// FMT_JEF and FMT_JEF_PLUS: the byte-pair encoder, words counted from the start of the file.
void WriteJefRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
// Fill the header in front of the records once the end record is written; the last word
// becomes the end code 0x80 0x10. JEF takes the colours from gThreadColourCopy (the
// published palette while gImportedMotif is 1), JEF+ from gThreadColours.
void WriteJefHeader(uint16_t colourChanges);
void WriteJefPlusHeader(uint16_t colourChanges);

// Thread codes of a header as the reader found them.
struct JefHeaderColours {
  uint32_t count;                          // at most JEF_MAX_HEADER_COLOURS
  uint32_t codes[JEF_MAX_HEADER_COLOURS];
};
// Reads the stitch-data offset and the thread codes of the JEF file of `length` bytes in
// gStitchFileBuffer; false when the header or the offset lies outside the file.
bool ReadJefHeader(uint32_t length, uint32_t* stitchOffset, JefHeaderColours* colours);
// Colour i of gThreadColourCopy and gThreadColours from the published palette for each code
// below 79; larger codes leave the colour as it is.
void LoadJefThreadColours(const JefHeaderColours& colours);
