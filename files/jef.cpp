// JEF and JEF+ machine files: thread-code tables, the header written last, the header side
// of the reader.
#include "files/jef.h"

#include <cstring>

#include "design/bytes.h"
#include "files/exp.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

// Writes and checks JEF and JEF+ headers and translates between thread colours and thread codes.
// The writer runs once the stitch records are in gStitchFileBuffer, because the stitch count,
// extents and end code depend on the finished list; it fills the room kept in front of them.
// Reading takes two steps: ReadJefHeader validates the header and collects the codes, then
// LoadJefThreadColours turns them into colours. Both tables are indexed by thread code, and P
// fills the entries that have no colour of their own.
constexpr ColorRef P = JEF_PLACEHOLDER_COLOUR;

// Index = JEF thread code.
const ColorRef gJefDefaultColours[JEF_TABLE_SIZE] = {
    P,
    0x000000, 0xF0F0F0, 0x84FFFF, 0x0568FF, 0x278922, 0x158640, 0xEBBF65, 0xAB48CC, 0x860EE9, 0x0000EC,  // 1-10
    0x0181F3, 0xDF1C00, 0x6CF0FF, 0x0D2669, 0xFEBDBA, 0x9EF5FA, 0xDCA9FE, 0xC6E3FF, 0xA6BFCE, P,         // 11-20
    0x95A6A6, P,        0x97ADB5, 0x808080, 0x74E7CF, 0xFFFFB9, P,        0x5F4623, P,        0x940A1A,  // 21-30
    0xD799FF, 0xC8C8FF, P,        0x04BAFF, 0x5F9CBA, 0xB4D9E7, 0x42BDFF, 0xFAC4FD, 0xB800DF, 0xCD12B6,  // 31-40
    0xCD32C8, 0x64C8FF, 0x9BBFB0, P,        0x23A937, P,        P,        0x8AD36B, 0x00AA00, 0x626262,  // 41-50
    P,        0x2968CF, 0x5A99E4, 0xFBCCED, 0x41A9CA, P,        P,        P,        0xD889C0, P,         // 51-60
    0xFF750F, 0x02AA96, 0x6000FF, 0xCD84DD, 0x9717DB, P,        0x047000, 0x15CAFE, 0x0082BF, 0x45A9E4,  // 61-70
    0x04A7FF, 0x10D5FE, 0x00E6FF, P,        0x4C9300, 0xDF9700, 0x96C8FF, 0x7891F3,                      // 71-78
};

const ColorRef gJefPalette[JEF_TABLE_SIZE] = {
    0x000000,
    0x000000, 0xFFFFFF, 0x17FFFF, 0x0066FF, 0x33592F, 0x367323, 0xC8C265, 0x965AAB, 0xA06CF6, 0x0000FF,  // 1-10
    0x4E70B1, 0x842F0B, 0x5DC3E4, 0x051A48, 0xC79CAC, 0x94F2FC, 0xB799F9, 0x81B3FA, 0x80A4C9, 0x330597,  // 11-20
    0xCCB8A0, 0x1CC27F, 0xE5E5E5, 0x9B9B88, 0xBDD698, 0xE3E1B2, 0xA08B36, 0xAB834F, 0x916A38, 0x501607,  // 21-30
    0xA299F9, 0x6B67F9, 0x1F31E3, 0x88A1E2, 0x7494B5, 0x99CFE4, 0x00CBFF, 0xD4ADE1, 0x7E00C3, 0x4B0080,  // 31-40
    0x710554, 0x2505B1, 0xC0E0CA, 0x569889, 0x1A945C, 0x143100, 0x94AE5D, 0x8FB54C, 0x727700, 0x615B59,  // 41-50
    0xF2FFFF, 0x1858B1, 0x078ACB, 0x806C98, 0x2D6998, 0x19344D, 0x0B334C, 0x0A3533, 0x973A52, 0x7E210D,  // 51-60
    0xAC771E, 0x53DDB2, 0x8936F3, 0x9E64DE, 0x614198, 0x12564C, 0x1F884C, 0x79DEE4, 0x1A8ACB, 0x1CA2CB,  // 61-70
    0x0598FF, 0x57B2FC, 0x05E5FF, 0x1F33F0, 0x2D841A, 0xAE6C38, 0xB4C4E3, 0x81ACE3,                      // 71-78
};

// A colour takes eight bytes, a four-byte code and a four-byte type, so each colour change moves
// the records back by eight.
uint32_t JefStitchDataOffset(uint32_t colourChanges, bool plus) {
  return 8 * colourChanges + (plus ? JEF_PLUS_HEADER_BYTES : JEF_HEADER_BYTES);
}

// The search starts at 1, so entry 0 is never returned, and the lowest code wins among equal
// colours. The placeholder and colours missing from the table give 1: 0xF0F0F0 is code 2 in
// gJefDefaultColours but falls back to 1 in gJefPalette.
uint32_t JefThreadCode(ColorRef colour, const ColorRef* table) {
  colour &= 0xFFFFFF;
  if (colour == JEF_PLACEHOLDER_COLOUR) return 1;
  for (uint32_t code = 1; code < JEF_TABLE_SIZE; ++code)
    if (table[code] == colour) return code;
  return 1;
}

void WriteJefRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) { WriteBytePairRecord(dx, dy, kind, flag); }

namespace {

// Header offsets.
constexpr uint32_t JEF_DATE = 8;
constexpr uint32_t JEF_COLOUR_COUNT = 24;
constexpr uint32_t JEF_STITCH_COUNT = 28;
constexpr uint32_t JEF_HOOP_CODE = 32;
constexpr uint32_t JEF_HALF_EXTENTS = 36;
constexpr uint32_t JEF_HOOP_OFFSETS = 52;
constexpr uint32_t JEF_THREAD_CODES = 116;

// "20" yy mm dd hh mm ss of the local time, 14 characters without separators.
void PutJefDate(uint8_t* b) {
  LocalTime t = GetLocalTime();
  const int fields[6] = {t.year, t.month, t.day, t.hour, t.minute, t.second};
  char text[16] = "20";
  for (int i = 0; i < 6; ++i) {
    // Two digits are kept per field, so a year of 2024 gives "24" after the fixed "20".
    unsigned v = static_cast<unsigned>(fields[i]) % 100u;
    text[2 + 2 * i] = static_cast<char>('0' + v / 10);
    text[3 + 2 * i] = static_cast<char>('0' + v % 10);
  }
  std::memcpy(b + JEF_DATE, text, 14);
}

// Writes `count` pairs of eight bytes each, not always four.
void PutFourPairs(uint8_t* b, uint32_t off, int32_t first, int32_t second, int count) {
  for (int i = 0; i < count; ++i) {
    PutI32(b, off + 8 * i, first);
    PutI32(b, off + 8 * i + 4, second);
  }
}

void WriteJefHeaderFields(uint16_t colourChanges, bool plus) {
  uint8_t* b = gStitchFileBuffer;
  uint32_t dataOffset = JefStitchDataOffset(colourChanges, plus);
  // gRecordCount counts 16-bit words from the start of the buffer, header room included: 600 words
  // are 1,200 bytes. If the check below fails, the buffer stays unchanged.
  uint64_t fileBytes = 2ull * gRecordCount;
  // The records, the end word at least, follow the header room.
  if (b == nullptr || fileBytes < dataOffset + 2ull || fileBytes > STITCH_FILE_BUFFER_SIZE) return;
  uint32_t c = colourChanges + 1u;
  std::memset(b, 0, dataOffset);  // every byte the header leaves out is 0
  PutU32(b, 0, dataOffset);
  PutJefDate(b);
  PutU32(b, JEF_COLOUR_COUNT, c);
  // Every word of the records, the extra ones of split moves and the end code included.
  PutU32(b, JEF_STITCH_COUNT, static_cast<uint32_t>(fileBytes - dataOffset) / 2u);

  int32_t width = gStitchExtents.maxX - gStitchExtents.minX;
  int32_t height = gStitchExtents.maxY - gStitchExtents.minY;
  int32_t halfWidth = width / 2, halfHeight = height / 2;
  // Extents are in 0.1 mm, so the limits are 126 by 110 mm. Below them the halves stay under 630
  // and 550, which keeps the margins written for this hoop positive.
  bool smallHoop = width < 1260 && height < 1100;
  PutU32(b, JEF_HOOP_CODE, plus ? 4 : smallHoop ? 3 : 2);
  PutFourPairs(b, JEF_HALF_EXTENTS, halfWidth, halfHeight, 2);
  if (plus) {
    // Eight pairs fill bytes 52 to 115, right up to the thread codes; the other branch covers the
    // same range with 2, 2 and 4 pairs.
    PutFourPairs(b, JEF_HOOP_OFFSETS, -1, -1, 8);
  } else {
    if (smallHoop) PutFourPairs(b, JEF_HOOP_OFFSETS, 630 - halfWidth, 550 - halfHeight, 2);
    else PutFourPairs(b, JEF_HOOP_OFFSETS, -1, -1, 2);
    PutFourPairs(b, 68, -1, -1, 2);
    PutFourPairs(b, 84, 700 - halfWidth, 1000 - halfHeight, 4);
  }

  const ColorRef* colours = plus ? gThreadColours : gThreadColourCopy;
  // LoadJefThreadColours takes its colours from gJefPalette, so searching that table recovers the
  // code: 10 loads 0x0000FF, which gJefDefaultColours lacks and would turn into 1.
  const ColorRef* table = !plus && gImportedMotif == 1 ? gJefPalette : gJefDefaultColours;
  for (uint32_t i = 0; i < c; ++i) {
    PutU32(b, JEF_THREAD_CODES + 4 * i, JefThreadCode(colours[i % THREAD_CHART_SIZE], table));
    // The types follow the whole run of codes: with three colours, codes start at 116 and types at
    // 128.
    PutU32(b, JEF_THREAD_CODES + 4 * c + 4 * i, JEF_THREAD_TYPE);
  }
  if (plus) std::memcpy(b + 8 * (c - 1) + 132, "MARVEK", 6);

  // Overwrites the last word of the list, so the file length stays the same.
  b[fileBytes - 2] = BYTE_PAIR_ESCAPE;  // the end code in place of the end record
  b[fileBytes - 1] = 0x10;
}

}  // namespace

void WriteJefHeader(uint16_t colourChanges) { WriteJefHeaderFields(colourChanges, false); }
void WriteJefPlusHeader(uint16_t colourChanges) { WriteJefHeaderFields(colourChanges, true); }

// The outputs are written only after every check has passed.
bool ReadJefHeader(uint32_t length, uint32_t* stitchOffset, JefHeaderColours* colours) {
  const uint8_t* b = gStitchFileBuffer;
  if (b == nullptr || length < JEF_STITCH_COUNT) return false;
  uint32_t count = GetU32(b, JEF_COLOUR_COUNT);
  // Capping first keeps the size check below from overflowing on a huge count; three colours need
  // 128 bytes.
  if (count > JEF_MAX_HEADER_COLOURS) count = JEF_MAX_HEADER_COLOURS;
  uint32_t offset = GetU32(b, 0);
  if (JEF_THREAD_CODES + 4 * count > length || offset > length) return false;
  colours->count = count;
  for (uint32_t i = 0; i < count; ++i) colours->codes[i] = GetU32(b, JEF_THREAD_CODES + 4 * i);
  *stitchOffset = offset;
  return true;
}

void LoadJefThreadColours(const JefHeaderColours& colours) {
  for (uint32_t i = 0; i < colours.count && i < JEF_MAX_HEADER_COLOURS; ++i) {
    // An unknown code leaves that position's colour as it was, and later colours keep their
    // places.
    if (colours.codes[i] >= JEF_TABLE_SIZE) continue;
    gThreadColourCopy[i] = gThreadColours[i] = gJefPalette[colours.codes[i]];
  }
}
