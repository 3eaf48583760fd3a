// SEW machine files: the 7,544-byte header with its colour table and the byte-pair records.
#pragma once
#include <cstdint>

constexpr uint32_t SEW_HEADER_BYTES = 7544;
constexpr int SEW_COLOUR_SLOTS = 256;   // colours 1..255 are counted (byte 0 holds the number)
constexpr int SEW_CODED_COLOURS = 23;   // colours whose thread code fits before the count table

// Words of each colour (index = colour number) of the SEW file being written.
extern uint32_t gColourStitchCounts[SEW_COLOUR_SLOTS];

// FMT_SEW: byte-pair records from byte 7,544 (word gRecordCount); the first clears the header
// and the counts, STITCH_SEW_END writes the end code 0x80 0x10 0x00 0x00 and fills the
// header: byte 0 the number of colours, byte 2k the code k + 4 of colour k, bytes 48 + 2k and
// 49 + 2k the words of colour k (its colour-change words and, for the last, the end code
// included). A jump or trim goes as 0x80 0x02 dx dy; a long move as several records.
void WriteSewRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag);
