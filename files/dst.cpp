// Tajima DST machine files: header, move records and label in gStitchFileBuffer, and the reader.
#include "files/dst.h"

#include <array>
#include <cstring>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/move_split.h"
#include "files/stitch_import.h"
#include "lettering/lettering_globals.h"

namespace {

constexpr char kVersionTag[] = "QV+v2.1r03";
constexpr uint8_t CR = 0x0D;
constexpr uint32_t DST_MAX_RECORDS = (STITCH_FILE_BUFFER_SIZE - DST_HEADER_BYTES) / DST_RECORD_BYTES;

// Header field offsets.
constexpr uint32_t DST_LABEL = 3;
constexpr uint32_t DST_LABEL_LENGTH = 8;
constexpr uint32_t DST_RECORD_COUNT = 23;
constexpr uint32_t DST_COLOUR_CHANGES = 34;
constexpr uint32_t DST_HALF_EXTENTS[4] = {41, 50, 59, 68};  // +X, -X, +Y, -Y
constexpr uint32_t DST_ZERO_DIGITS[4] = {82, 92, 102, 112};  // AX, AY, MX, MY

struct DstDigits {
  uint8_t b[3];
};

// Where one balanced-ternary digit of one axis lives: byte and the bits for +w and -w.
struct DigitBits {
  int weight;
  uint8_t byte, plus, minus;
};
constexpr DigitBits kXBits[5] = {{81, 2, 0x04, 0x08}, {27, 1, 0x04, 0x08}, {9, 0, 0x04, 0x08},
                                 {3, 1, 0x01, 0x02}, {1, 0, 0x01, 0x02}};
constexpr DigitBits kYBits[5] = {{81, 2, 0x20, 0x10}, {27, 1, 0x20, 0x10}, {9, 0, 0x20, 0x10},
                                 {3, 1, 0x80, 0x40}, {1, 0, 0x80, 0x40}};

// Balanced-ternary digits of v in -121..121, taken weight by weight from 81 down. The
// thresholds are half of each weight, so after weight w the rest lies within +-(w - 1) / 2
// and after weight 1 it is 0: every value in range encodes exactly.
constexpr DstDigits EncodeAxis(int v, const DigitBits (&bits)[5]) {
  DstDigits d{};
  for (const DigitBits& digit : bits) {
    int half = digit.weight / 2;
    if (v > half) {
      v -= digit.weight;
      d.b[digit.byte] |= digit.plus;
    } else if (v < -half) {
      v += digit.weight;
      d.b[digit.byte] |= digit.minus;
    }
  }
  return d;
}

constexpr int AXIS_VALUES = 2 * DST_MAX_MOVE + 1;

template <const DigitBits (&bits)[5]>
constexpr std::array<DstDigits, AXIS_VALUES> BuildAxisTable() {
  std::array<DstDigits, AXIS_VALUES> table{};
  for (int v = -DST_MAX_MOVE; v <= DST_MAX_MOVE; ++v) table[v + DST_MAX_MOVE] = EncodeAxis(v, bits);
  return table;
}

constexpr std::array<DstDigits, AXIS_VALUES> kXTable = BuildAxisTable<kXBits>();
constexpr std::array<DstDigits, AXIS_VALUES> kYTable = BuildAxisTable<kYBits>();

void PutText(uint8_t* b, uint32_t off, const char* text) { std::memcpy(b + off, text, std::strlen(text)); }

constexpr int32_t kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};

// Decimal text of v right-aligned in exactly `width` (at most 7) bytes at `out`, the rest
// `fill`; a value that needs more room is held at the nearest value that fits.
void FormatFixedDecimal(uint8_t* out, int width, uint8_t fill, int32_t v) {
  int32_t most = kPowersOfTen[width] - 1;
  int32_t least = -(kPowersOfTen[width - 1] - 1);
  v = v > most ? most : (v < least ? least : v);
  bool negative = v < 0;
  uint32_t rest = static_cast<uint32_t>(negative ? -v : v);
  int pos = width - 1;
  do {
    out[pos--] = static_cast<uint8_t>('0' + rest % 10);
    rest /= 10;
  } while (rest != 0);
  if (negative) out[pos--] = '-';
  while (pos >= 0) out[pos--] = fill;
}

// What the header's counter fields show, so that each record rewrites only what changed: the
// record count moves on by one digit step, the half extents only when their values change.
// A field is written anew whenever the header no longer holds the text last written there.
struct DstShownCounters {
  const uint8_t* buffer;
  uint32_t count;
  uint8_t countText[7];
  int32_t halfWidth, halfHeight;
  uint8_t extentText[DST_ZERO_DIGITS[3] + 1 - DST_HALF_EXTENTS[0]];
};
DstShownCounters sShown;

// Adds one to the right-aligned, blank-filled decimal text; false when it has no room left.
bool IncrementDecimalText(uint8_t* text, int width) {
  for (int pos = width - 1; pos >= 0; --pos) {
    if (text[pos] == '9') {
      text[pos] = '0';
      continue;
    }
    if (text[pos] >= '0' && text[pos] <= '8') {
      ++text[pos];
      return true;
    }
    if (text[pos] != ' ') return false;
    text[pos] = '1';
    return true;
  }
  return false;
}

// The fixed text of each header line and the offset of the CR that ends it.
struct HeaderLine {
  uint32_t offset;
  const char* text;
  uint32_t cr;
};
constexpr HeaderLine kHeaderLines[] = {
    {0, "LA:", 19},     {20, "ST:", 30},    {31, "C0:000", 37}, {38, "+X:", 46},
    {47, "-X:", 55},    {56, "+Y:", 64},    {65, "-Y:", 73},    {74, "AX:+", 83},
    {84, "AY:+", 93},   {94, "MX:+", 103},  {104, "MY:+", 113}, {114, "PD:******", 123},
};

void StartDstHeader(uint8_t* b) {
  std::memset(b, ' ', DST_HEADER_BYTES);
  for (const HeaderLine& line : kHeaderLines) {
    PutText(b, line.offset, line.text);
    b[line.cr] = CR;
  }
  std::memcpy(b + DST_LABEL, kVersionTag, DST_LABEL_LENGTH);
  b[124] = 0x1A;
  b[125] = 0x00;
}

// The colour-change count lives only in its three header digits.
void RaiseColourChangeCount(uint8_t* b) {
  int count = 0;
  for (uint32_t i = DST_COLOUR_CHANGES; i < DST_COLOUR_CHANGES + 3 && b[i] >= '0' && b[i] <= '9'; ++i)
    count = count * 10 + (b[i] - '0');
  FormatFixedDecimal(b + DST_COLOUR_CHANGES, 3, '0', count + 1);
}

void RewriteDstCounters(uint8_t* b) {
  uint8_t* count = b + DST_RECORD_COUNT;
  bool stepped = sShown.buffer == b && gRecordCount == sShown.count + 1 && std::memcmp(count, sShown.countText, 7) == 0 &&
                 IncrementDecimalText(count, 7);
  if (!stepped) FormatFixedDecimal(count, 7, ' ', static_cast<int32_t>(gRecordCount));
  std::memcpy(sShown.countText, count, 7);
  sShown.count = gRecordCount;

  const int32_t halfWidth = (gStitchExtents.maxX - gStitchExtents.minX) / 2;
  const int32_t halfHeight = (gStitchExtents.maxY - gStitchExtents.minY) / 2;
  uint8_t* extents = b + DST_HALF_EXTENTS[0];
  if (sShown.buffer == b && halfWidth == sShown.halfWidth && halfHeight == sShown.halfHeight &&
      std::memcmp(extents, sShown.extentText, sizeof sShown.extentText) == 0)
    return;
  for (int i = 0; i < 4; ++i) {
    FormatFixedDecimal(b + DST_HALF_EXTENTS[i], 5, ' ', i < 2 ? halfWidth : halfHeight);
    b[DST_ZERO_DIGITS[i]] = '0';
  }
  std::memcpy(sShown.extentText, extents, sizeof sShown.extentText);
  sShown.halfWidth = halfWidth;
  sShown.halfHeight = halfHeight;
  sShown.buffer = b;
}

// One record of a move within +-DST_MAX_MOVE on each axis; false when the buffer is full.
bool StoreDstRecord(int dx, int dy, uint16_t kind, uint16_t flag) {
  uint8_t* b = gStitchFileBuffer;
  if (b == nullptr || gRecordCount >= DST_MAX_RECORDS) {
    gStitchFileFull = 1;
    return false;
  }
  const DstDigits& x = kXTable[dx + DST_MAX_MOVE];
  const DstDigits& y = kYTable[dy + DST_MAX_MOVE];
  if (gRecordCount == 0) StartDstHeader(b);
  if (flag == STITCH_COLOUR_CHANGE) RaiseColourChangeCount(b);
  uint8_t* record = b + DST_HEADER_BYTES + DST_RECORD_BYTES * gRecordCount;
  record[0] = x.b[0] | y.b[0];
  record[1] = x.b[1] | y.b[1];
  record[2] = static_cast<uint8_t>((x.b[2] | y.b[2]) + kind + flag);
  ++gRecordCount;
  RewriteDstCounters(b);
  return true;
}

}  // namespace

void WriteDstRecord(int16_t dx, int16_t dy, uint16_t kind, uint16_t flag) {
  // A longer move goes as equal pieces that each fit one record.
  MoveSplit split = StartMoveSplit(dx, dy, DST_MAX_MOVE);
  int px, py;
  while (NextMovePiece(split, &px, &py))
    if (!StoreDstRecord(px, py, kind, MovePieceFlag(split, flag))) return;
}

void WriteDstLabel(const char* path) {
  uint8_t* b = gStitchFileBuffer;
  if (b == nullptr) return;
  std::memset(b, ' ', DST_LABEL + DST_LABEL_LENGTH);
  PutText(b, 0, "LA:");
  if (path == nullptr) return;
  const char* name = path;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '\\' || *c == '/') name = c + 1;
  for (uint32_t i = 0; i < DST_LABEL_LENGTH && name[i] != '\0' && name[i] != '.'; ++i) {
    char c = name[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    bool kept = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    b[DST_LABEL + i] = kept ? static_cast<uint8_t>(c) : ' ';
  }
}

// ---- Reading a DST file into the flat stitch list -----------------------------------

namespace {

constexpr uint8_t DST_END_BYTE = 0xF3;

// The move of one record, dx to the right and dy upwards.
void DecodeDstMove(const uint8_t* r, int* dx, int* dy) {
  int x = 0, y = 0;
  for (const DigitBits& d : kXBits) {
    if (r[d.byte] & d.plus) x += d.weight;
    if (r[d.byte] & d.minus) x -= d.weight;
  }
  for (const DigitBits& d : kYBits) {
    if (r[d.byte] & d.plus) y += d.weight;
    if (r[d.byte] & d.minus) y -= d.weight;
  }
  *dx = x;
  *dy = y;
}

}  // namespace

bool ReadDstFile() {
  uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list = StartImportedList(IMPORT_PEN_START, IMPORT_PEN_START);
  uint16_t colourChanges = 0;
  bool ended = false;
  for (uint32_t off = DST_HEADER_BYTES; b != nullptr && off + DST_RECORD_BYTES <= length && list.result == IMPORT_DONE;
       off += DST_RECORD_BYTES) {
    uint8_t r[3] = {b[off], b[off + 1], b[off + 2]};
    if (r[2] == DST_END_BYTE) {
      ended = true;
      break;
    }
    if ((r[2] & 0xF0) == 0xC0) {
      // A colour change; one that also moves goes on as an ordinary stitch.
      AppendImportedMarker(list, MARK_COLOUR_CHANGE);
      ++colourChanges;
      if (r[0] == 0 && r[1] == 0 && (r[2] & 0x3C) == 0) continue;
      r[2] = static_cast<uint8_t>(r[2] - 0xC0);
    }
    if (r[2] >= 0x81 && r[2] <= 0xBF) AppendImportedMarker(list, MARK_JUMP);
    int dx, dy;
    DecodeDstMove(r, &dx, &dy);
    MoveImportedPen(list, dx, -dy);
  }
  if (!FinishStitchImport(list, ended, length)) return false;
  gColourChangeCount = colourChanges;
  return true;
}
