// PES version 1 files with their PEC section: the stitch blocks and their header, the PEC
// codes, header and thumbnails, the label, and the reader of the PEC codes.
#include "files/pes.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/move_split.h"
#include "files/stitch_import.h"

uint16_t gPecColourChangeCount;

const uint32_t gPecColourTable[64] = {
    0x940A1A, 0xFF750F, 0x4C9300, 0xFEBDBA, 0x0000EC, 0x5A99E4, 0xAB48CC, 0xFAC4FD,  // 0-7
    0xCD84DD, 0x8AD36B, 0x45A9E4, 0x42BDFF, 0x00E6FF, 0x00D96C, 0x41A9CA, 0x97ADB5,  // 8-15
    0x5F9CBA, 0x9EF5FA, 0x808080, 0x000000, 0xDF1C00, 0xB800DF, 0x626262, 0x0D2669,  // 16-23
    0x6000FF, 0x0082BF, 0x7891F3, 0x0568FF, 0xF0F0F0, 0xCD32C8, 0x9BBFB0, 0xEBBF65,  // 24-31
    0x04BAFF, 0x6CF0FF, 0x15CAFE, 0x0181F3, 0x23A937, 0x5F4623, 0x95A6A6, 0xA6BFCE,  // 32-39
    0x02AA96, 0xC6E3FF, 0xD799FF, 0x047000, 0xFBCCED, 0xD889C0, 0xB4D9E7, 0x860EE9,  // 40-47
    0x2968CF, 0x158640, 0x9717DB, 0x04A7FF, 0xFFFFB9, 0x278922, 0xCD12B6, 0x00AA00,  // 48-55
    0xDCA9FE, 0x10D5FE, 0xDF9700, 0x84FFFF, 0x74E7CF, 0x64C8FF, 0xE87A00, 0xC8C8FF,  // 56-63
};

namespace {

constexpr uint16_t PES_SEPARATOR = 0x8003;
constexpr uint16_t PES_STITCH_BLOCK = 0, PES_JUMP_BLOCK = 1;
constexpr uint8_t CR = 0x0D;

uint32_t sPecStart;  // where the PEC section of the file being written begins

// True when `bytes` more fit at `pos`; otherwise the file is marked full.
bool HasRoom(uint64_t pos, uint64_t bytes) {
  if (gStitchFileBuffer != nullptr && pos + bytes <= STITCH_FILE_BUFFER_SIZE) return true;
  gStitchFileFull = 1;
  return false;
}

bool IsRealPoint(uint32_t i) { return !IsStitchMarker(gStitchList[i].x); }

uint16_t ThreadOfColour(uint32_t colour) { return gThreadNumbers[(colour - 1) % 32]; }

int32_t ExtentWidth() { return gStitchExtents.maxX - gStitchExtents.minX; }
int32_t ExtentHeight() { return gStitchExtents.maxY - gStitchExtents.minY; }

// The index after a leading run of jump markers when a real point (its landing) ends it,
// else 1: where the PEC codes and the thumbnails begin.
uint32_t FirstPointAfterLeadingJumps(uint32_t count, StitchPoint* previous) {
  uint32_t i = 1;
  while (i < count && gStitchList[i].x == MARK_JUMP) ++i;
  if (i > 1 && i < count && IsRealPoint(i)) {
    *previous = gStitchList[i];
    return i + 1;
  }
  *previous = gStitchList[0];
  return 1;
}

// ---- First pass: the PES blocks ----------------------------------------------------

struct PesBlockWriter {
  uint32_t pos;           // next byte to write
  uint32_t openCount;     // offset of the count word of the open stitch block, 0 when none
  uint32_t blocks;        // blocks begun
  uint32_t blockCounter;  // the header's count: 2 per jump, 1 per colour change and break
  int32_t offX, offY;     // added to every list point
  uint32_t colour;        // running colour number
  std::vector<uint32_t> firstStitchBlock;  // per colour (index colour - 1): its first stitch block
};

bool PutBlockPoint(PesBlockWriter& w, StitchPoint p) {
  if (!HasRoom(w.pos, 4)) return false;
  PutI16(gStitchFileBuffer, w.pos, static_cast<int16_t>(p.x + w.offX));
  PutI16(gStitchFileBuffer, w.pos + 2, static_cast<int16_t>(p.y + w.offY));
  w.pos += 4;
  return true;
}

// The open stitch block holds its first point and `stitches` more.
void CloseStitchBlock(PesBlockWriter& w, uint32_t stitches) {
  if (w.openCount != 0) PutU16(gStitchFileBuffer, w.openCount, static_cast<uint16_t>(stitches + 1));
  w.openCount = 0;
}

// A new block of the running colour, after a separator unless it is the first; a stitch
// block stays open for its count.
bool BeginBlock(PesBlockWriter& w, uint16_t type, uint16_t count, StitchPoint first) {
  uint32_t separator = w.blocks > 0 ? 2 : 0;
  if (!HasRoom(w.pos, separator + 6)) return false;
  uint8_t* b = gStitchFileBuffer;
  if (separator) PutU16(b, w.pos, PES_SEPARATOR);
  w.pos += separator;
  ++w.blocks;
  PutU16(b, w.pos, type);
  PutU16(b, w.pos + 2, ThreadOfColour(w.colour));
  PutU16(b, w.pos + 4, count);
  if (type == PES_STITCH_BLOCK) {
    w.openCount = w.pos + 4;
    if (w.colour - 1 < w.firstStitchBlock.size() && w.firstStitchBlock[w.colour - 1] == 0)
      w.firstStitchBlock[w.colour - 1] = w.blocks;
  }
  w.pos += 6;
  return PutBlockPoint(w, first);
}

void PutPesText(uint32_t off, const char* text) { std::memcpy(gStitchFileBuffer + off, text, std::strlen(text)); }

void PutF32(uint32_t off, float v) { PutU32(gStitchFileBuffer, off, std::bit_cast<uint32_t>(v)); }

// The header in front of the blocks, once their number is known.
void WritePesHeader(const PesBlockWriter& w, uint32_t pecStart) {
  uint8_t* b = gStitchFileBuffer;
  int32_t width = ExtentWidth(), height = ExtentHeight();
  const StitchExtents& e = gStitchExtents;
  int32_t cx = e.minX + static_cast<int32_t>(width * 0.5f + 0.5f);
  int32_t cy = e.maxY + static_cast<int32_t>(-height * 0.5f + 0.5f);
  int16_t left = static_cast<int16_t>(e.minX - cx + 1000), right = static_cast<int16_t>(e.maxX - cx + 1000);
  int16_t top = static_cast<int16_t>(e.minY - cy + 1000), bottom = static_cast<int16_t>(e.maxY - cy + 1000);
  uint16_t hoop = width < 1000 && height < 1000 ? 0 : 1;

  std::memset(b, 0, PES_BLOCKS_START);
  PutPesText(0, "#PES0001");
  PutU32(b, 8, pecStart);
  PutU16(b, 12, hoop);
  PutU16(b, 14, 1);
  PutU16(b, 16, 1);
  PutU16(b, 18, 0xFFFF);
  PutU16(b, 22, 7);
  PutPesText(24, "CEmbOne");
  for (uint32_t off = 31; off < 47; off += 8) {
    PutI16(b, off, left);
    PutI16(b, off + 2, top);
    PutI16(b, off + 4, right);
    PutI16(b, off + 6, bottom);
  }
  const float matrix[6] = {1.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f};
  for (int i = 0; i < 6; ++i) PutF32(47 + 4 * i, matrix[i]);
  PutU16(b, 71, hoop);
  PutI16(b, 73, left);
  PutI16(b, 75, bottom);
  PutU16(b, 77, static_cast<uint16_t>(width));
  PutU16(b, 79, static_cast<uint16_t>(height));
  PutU16(b, 89, static_cast<uint16_t>(w.blockCounter));
  PutU16(b, 91, 0xFFFF);
  PutU16(b, 95, 7);
  PutPesText(97, "CSewSeg");
}

// The blocks and the colour list after them; false when the buffer is full. Leaves the
// offset of the PEC section in sPecStart.
bool WritePesBlocks(uint32_t count) {
  const StitchExtents& e = gStitchExtents;
  int32_t width = ExtentWidth(), height = ExtentHeight();
  PesBlockWriter w{};
  w.pos = PES_BLOCKS_START;
  w.colour = 1;
  w.offX = static_cast<int32_t>(1000.0f - (static_cast<float>(e.minX + width / 2) + 0.5f));
  w.offY = static_cast<int32_t>(1000.0f - (static_cast<float>(e.maxY - height / 2) + 0.5f));
  uint32_t colours = 1;
  for (uint32_t i = 1; i < count; ++i) colours += gStitchList[i].x == MARK_COLOUR_CHANGE ? 1 : 0;
  w.firstStitchBlock.assign(colours, 0);

  StitchPoint previous = gStitchList[0];
  uint32_t stitches = 0;  // stitches of the open block after its first point
  bool jumpPending = false;
  for (uint32_t i = 1; i < count; ++i) {
    StitchPoint p = gStitchList[i];
    if (IsRealPoint(i)) {
      bool ok = true;
      if (jumpPending) {
        // A jump block from the previous point to this one; a stitch block starts here
        // unless this is the last entry.
        w.blockCounter += 2;
        CloseStitchBlock(w, stitches);
        ok = BeginBlock(w, PES_JUMP_BLOCK, 2, previous) && PutBlockPoint(w, p);
        if (ok && i + 1 < count) ok = BeginBlock(w, PES_STITCH_BLOCK, 0, p);
        stitches = 0;
        jumpPending = false;
      } else {
        if (w.openCount == 0) ok = BeginBlock(w, PES_STITCH_BLOCK, 0, previous);  // a list without a start jump
        ok = ok && PutBlockPoint(w, p);
        if (ok && ++stitches == PES_BLOCK_STITCHES) {
          w.blockCounter += 1;
          CloseStitchBlock(w, stitches);
          ok = BeginBlock(w, PES_STITCH_BLOCK, 0, p);
          stitches = 0;
        }
      }
      if (!ok) return false;
      previous = p;
    } else if (p.x == MARK_COLOUR_CHANGE) {
      w.blockCounter += 1;
      CloseStitchBlock(w, stitches);
      ++w.colour;
      if (!BeginBlock(w, PES_STITCH_BLOCK, 0, previous)) return false;
      stitches = 0;
    } else if (p.x == MARK_JUMP) {
      jumpPending = true;
    }
  }
  CloseStitchBlock(w, stitches);

  // The colour list: each colour's thread and its first stitch block.
  if (!HasRoom(w.pos, 6 + 4ull * colours)) return false;
  uint8_t* b = gStitchFileBuffer;
  PutU16(b, w.pos, static_cast<uint16_t>(colours));
  PutU16(b, w.pos + 2, 0);
  w.pos += 4;
  for (uint32_t k = 1; k <= colours; ++k) {
    PutU16(b, w.pos, ThreadOfColour(k));
    PutU16(b, w.pos + 2, static_cast<uint16_t>(w.firstStitchBlock[k - 1]));
    w.pos += 4;
  }
  PutU16(b, w.pos, 0);
  w.pos += 2;
  WritePesHeader(w, w.pos);
  sPecStart = w.pos;
  return true;
}

// ---- Second pass: the PEC section --------------------------------------------------

// A move (x, y, y downwards) as PEC codes: one code when it fits a long value, else equal
// pieces that do, jumps as jumps and stitches as stitches.
void EncodePecMove(int x, int y, bool jump) {
  MoveSplit split = StartMoveSplit(x, y, PEC_MAX_MOVE);
  int px, py;
  while (NextMovePiece(split, &px, &py) && gStitchFileFull == 0) {
    bool shortX = px >= PEC_SHORT_MIN && px <= PEC_SHORT_MAX;
    bool shortY = py >= PEC_SHORT_MIN && py <= PEC_SHORT_MAX;
    uint16_t code = jump ? PEC_JUMP
                    : shortX && shortY ? PEC_SHORT
                    : shortY ? PEC_LONG_X
                    : shortX ? PEC_LONG_Y
                             : PEC_LONG_BOTH;
    EncodePecStitch(-px, -py, code);
  }
}

void WritePecFirstMove(int x0, int y0, int x1, int y1) { EncodePecMove(x1 - x0, y1 - y0, true); }

// The PEC codes of every entry after the leading jumps; their byte count in gRecordCount.
void WritePecCodes(uint32_t count) {
  StitchPoint previous;
  uint32_t i = FirstPointAfterLeadingJumps(count, &previous);
  gRecordCount = 0;
  gPecColourChangeCount = 0;
  WritePecFirstMove(gStitchExtents.minX, gStitchExtents.minY, previous.x, previous.y);
  uint32_t sinceMark = 0;
  bool jumpPending = false;
  for (; i < count && gStitchFileFull == 0; ++i) {
    StitchPoint p = gStitchList[i];
    if (IsRealPoint(i)) {
      if (jumpPending) {
        if (i + 1 < count) EncodePecMove(p.x - previous.x, p.y - previous.y, true);
        jumpPending = false;
        sinceMark = 0;
      } else {
        EncodePecMove(p.x - previous.x, p.y - previous.y, false);
        if (++sinceMark == PES_BLOCK_STITCHES) {
          EncodePecStitch(0, 0, PEC_BLOCK_MARK);
          sinceMark = 0;
        }
      }
      previous = p;
    } else if (p.x == MARK_COLOUR_CHANGE) {
      EncodePecStitch(0, 0, PEC_COLOUR_CHANGE);
      sinceMark = 0;
    } else if (p.x == MARK_JUMP) {
      jumpPending = true;
    }
  }
}

// Thumbnail pixel of a list point: the design scaled into 30 pixels around column 24, row 19.
struct ThumbnailScale {
  float s;
  float columnBase, rowBase;
};

ThumbnailScale StartThumbnailScale() {
  int32_t width = ExtentWidth(), height = ExtentHeight();
  int32_t larger = width > height ? width : height;
  float s = larger > 0 ? 30.0f / static_cast<float>(larger) : 0.0f;  // a design without size is one pixel
  return {s, 24.0f - width * 0.5f * s, 19.0f + height * 0.5f * s};
}

void ThumbnailPixel(const ThumbnailScale& t, StitchPoint p, int* column, int* row) {
  *column = static_cast<int>(static_cast<float>(static_cast<int>((p.x - gStitchExtents.minX) * t.s)) + t.columnBase);
  *row = static_cast<int>(static_cast<float>(static_cast<int>((p.y - gStitchExtents.maxY) * t.s)) + t.rowBase);
}

constexpr uint32_t PEC_THUMBNAIL_ROW_BYTES = PEC_THUMBNAIL_WIDTH / 8;

void SetThumbnailPixel(uint8_t* picture, int column, int row) {
  if (column >= 0 && column < PEC_THUMBNAIL_WIDTH && row >= 0 && row < PEC_THUMBNAIL_HEIGHT)
    picture[row * PEC_THUMBNAIL_ROW_BYTES + column / 8] |= static_cast<uint8_t>(1u << (column % 8));
}

// The frame over a picture: rows 0 and 35 replaced by their line, the rounded sides set.
void DrawThumbnailFrame(uint8_t* picture) {
  for (int row : {0, 35}) {
    std::memset(picture + row * PEC_THUMBNAIL_ROW_BYTES, 0, PEC_THUMBNAIL_ROW_BYTES);
    for (int c = 4; c <= 43; ++c) SetThumbnailPixel(picture, c, row);
  }
  for (int row = 1; row <= 34; ++row) {
    int inset = row == 1 || row == 34 ? 3 : row == 2 || row == 33 ? 2 : 1;
    SetThumbnailPixel(picture, inset, row);
    SetThumbnailPixel(picture, PEC_THUMBNAIL_WIDTH - 1 - inset, row);
  }
}

// The pictures of the whole design and of colours 1 to `colours`, appended at gRecordCount as
// far as they fit, all from one pass over the list: each stitch goes into the first picture
// and into its colour's. A jump draws nothing: the next stitch starts at its landing point.
void BuildPecThumbnails(uint32_t colours, uint32_t count) {
  uint32_t pictures = 0;
  while (pictures <= colours && HasRoom(gRecordCount + static_cast<uint64_t>(pictures) * PEC_THUMBNAIL_BYTES, PEC_THUMBNAIL_BYTES))
    ++pictures;
  if (pictures == 0) return;
  uint8_t* out = gStitchFileBuffer + gRecordCount;
  std::memset(out, 0, static_cast<size_t>(pictures) * PEC_THUMBNAIL_BYTES);
  ThumbnailScale scale = StartThumbnailScale();
  StitchPoint previous;
  uint32_t running = 1;
  bool jumpPending = false;
  for (uint32_t i = FirstPointAfterLeadingJumps(count, &previous); i < count; ++i) {
    StitchPoint p = gStitchList[i];
    if (IsRealPoint(i)) {
      if (!jumpPending) {
        int c0, r0, c1, r1, xs[128], ys[128];
        ThumbnailPixel(scale, previous, &c0, &r0);
        ThumbnailPixel(scale, p, &c1, &r1);
        int n = RasteriseLine(c0, r0, c1, r1, xs, ys, 128);
        uint8_t* own = running < pictures ? out + static_cast<size_t>(running) * PEC_THUMBNAIL_BYTES : nullptr;
        for (int k = 0; k < n; ++k) {
          SetThumbnailPixel(out, xs[k], ys[k]);
          if (own != nullptr) SetThumbnailPixel(own, xs[k], ys[k]);
        }
      }
      jumpPending = false;
      previous = p;
    } else if (p.x == MARK_COLOUR_CHANGE) {
      ++running;
    } else if (p.x == MARK_JUMP) {
      jumpPending = true;
    }
  }
  for (uint32_t k = 0; k < pictures; ++k) DrawThumbnailFrame(out + static_cast<size_t>(k) * PEC_THUMBNAIL_BYTES);
  gRecordCount += pictures * PEC_THUMBNAIL_BYTES;
}

// After the end code: the PEC header, the gap before the pictures and the pictures.
void FinishPecSection(uint32_t codeBytes, uint32_t count) {
  uint32_t p = sPecStart;
  if (!HasRoom(p, PEC_CODES_START + codeBytes + PEC_THUMBNAILS_AFTER)) return;
  uint8_t* b = gStitchFileBuffer;
  std::memset(b + p, ' ', 512);
  std::memcpy(b + p, "LA:", 3);
  b[p + 19] = CR;
  b[p + 32] = 0xFF;
  b[p + 33] = 0x00;
  b[p + 34] = PEC_THUMBNAIL_WIDTH / 8;
  b[p + 35] = PEC_THUMBNAIL_HEIGHT;
  uint32_t colours = gPecColourChangeCount + 1u;
  b[p + 48] = static_cast<uint8_t>(colours - 1);
  for (uint32_t i = 0; i < colours && 49 + i < 512; ++i)
    b[p + 49 + i] = static_cast<uint8_t>(gThreadChartNumbers[i % THREAD_CHART_SIZE]);
  uint32_t stitchLength = codeBytes + 17;
  PutU16(b, p + 512, 0);
  b[p + 514] = static_cast<uint8_t>(stitchLength);
  b[p + 515] = static_cast<uint8_t>(stitchLength >> 8);
  b[p + 516] = static_cast<uint8_t>(stitchLength >> 16);
  b[p + 517] = 0x31;
  b[p + 518] = 0xFF;
  b[p + 519] = 0xF0;
  PutU16(b, p + 520, static_cast<uint16_t>(ExtentWidth()));
  PutU16(b, p + 522, static_cast<uint16_t>(ExtentHeight()));
  const uint8_t sizes[4] = {0xE0, 0x01, 0xB0, 0x01};
  std::memcpy(b + p + 524, sizes, 4);
  std::memset(b + p + PEC_CODES_START + codeBytes + 2, 0, 5);
  gRecordCount = p + PEC_CODES_START + codeBytes + PEC_THUMBNAILS_AFTER;
  if (gStitchFileFull == 0) BuildPecThumbnails(colours, count);
}

}  // namespace

int EncodePecStitch(int dx, int dy, uint16_t code) {
  int x = -dx, y = -dy;
  uint8_t hx = static_cast<uint8_t>((x >> 8) & 0x0F), lx = static_cast<uint8_t>(x & 0xFF);
  uint8_t hy = static_cast<uint8_t>((y >> 8) & 0x0F), ly = static_cast<uint8_t>(y & 0xFF);
  uint8_t sx = static_cast<uint8_t>(x & 0x7F), sy = static_cast<uint8_t>(y & 0x7F);
  uint8_t bytes[4] = {};
  uint32_t n = 0;
  auto put = [&](std::initializer_list<uint8_t> list) {
    for (uint8_t v : list) bytes[n++] = v;
  };
  switch (code) {
    case PEC_SHORT: put({sx, sy}); break;
    case PEC_LONG_X: put({static_cast<uint8_t>(0x80 | hx), lx, sy}); break;
    case PEC_LONG_Y: put({sx, static_cast<uint8_t>(0x80 | hy), ly}); break;
    case PEC_LONG_BOTH: put({static_cast<uint8_t>(0x80 | hx), lx, static_cast<uint8_t>(0x80 | hy), ly}); break;
    case PEC_JUMP: put({static_cast<uint8_t>(0xA0 | hx), lx, static_cast<uint8_t>(0xA0 | hy), ly}); break;
    case PEC_BLOCK_MARK: put({0x90, 0x00, 0x90, 0x00}); break;
    case PEC_COLOUR_CHANGE: put({0xFE, 0xB0, static_cast<uint8_t>(gPecColourChangeCount % 2 == 0 ? 2 : 1)}); break;
    case PEC_END: put({0xFF, 0x00}); break;
    default: return 1;
  }
  uint64_t at = static_cast<uint64_t>(sPecStart) + PEC_CODES_START + gRecordCount;
  if (!HasRoom(at, n)) return 1;
  std::memcpy(gStitchFileBuffer + at, bytes, n);
  gRecordCount += n;
  if (code == PEC_COLOUR_CHANGE) ++gPecColourChangeCount;
  return 1;
}

int RasteriseLine(int x0, int y0, int x1, int y1, int* xs, int* ys, int capacity) {
  if (capacity <= 0) return 0;
  if (x0 == x1 && y0 == y1) {
    xs[0] = x0;
    ys[0] = y0;
    return 1;
  }
  float dx = static_cast<float>(x1 - x0), dy = static_cast<float>(y1 - y0);
  float length = std::sqrt(dx * dx + dy * dy);
  int n = 0;
  for (int t = 0; t < length && n < capacity; ++t, ++n) {
    xs[n] = static_cast<int>(x0 + dx * t / length);
    ys[n] = static_cast<int>(y0 + dy * t / length);
  }
  return n;
}

void BuildPesFile() {
  sPecStart = 0;
  gRecordCount = 0;
  if (gStitchList == nullptr || gStitchFileBuffer == nullptr) {
    gStitchFileFull = 1;
    return;
  }
  uint32_t count = gStitchCount < STITCH_LIST_CAPACITY ? gStitchCount : STITCH_LIST_CAPACITY;
  if (count == 0) count = 1;  // entry 0, the origin, is always there
  if (!WritePesBlocks(count)) return;
  WritePecCodes(count);
  uint32_t codeBytes = gRecordCount;
  EncodePecStitch(0, 0, PEC_END);
  if (gStitchFileFull != 0) return;
  FinishPecSection(codeBytes, count);
}

void WritePecLabel(const char* path) {
  uint8_t* b = gStitchFileBuffer;
  if (b == nullptr) return;
  uint32_t p = GetU32(b, 8);
  if (p > STITCH_FILE_BUFFER_SIZE - 3 - PEC_LABEL_CHARS) return;
  std::memcpy(b + p, "LA:", 3);
  std::memset(b + p + 3, ' ', PEC_LABEL_CHARS);
  if (path == nullptr) return;
  const char* name = path;
  for (const char* c = path; *c != '\0'; ++c)
    if (*c == '\\' || *c == '/') name = c + 1;
  for (uint32_t i = 0; i < PEC_LABEL_CHARS && name[i] != '\0' && name[i] != '.'; ++i)
    b[p + 3 + i] = static_cast<uint8_t>(name[i]);
}

// ---- Reading the PEC codes of a PES file -------------------------------------------

namespace {

int Pec7Bit(uint8_t b) { return (b & 0x40) ? (b & 0x7F) - 0x80 : (b & 0x7F); }
int Pec12Bit(uint8_t high, uint8_t low) {
  int v = ((high & 0x0F) << 8) | low;
  return (v & 0x800) ? v - 0x1000 : v;
}
bool IsPecFlagByte(uint8_t b) { return (b & 0x90) == 0x90 || (b & 0xA0) == 0xA0; }

// Entry 0 becomes the centre of the real points after it.
void CentreImportedOrigin(uint32_t last) {
  int32_t minX = INT32_MAX, maxX = INT32_MIN, minY = INT32_MAX, maxY = INT32_MIN;
  for (uint32_t i = 1; i <= last; ++i) {
    StitchPoint p = gStitchList[i];
    if (IsStitchMarker(p.x)) continue;
    minX = p.x < minX ? p.x : minX;
    maxX = p.x > maxX ? p.x : maxX;
    minY = p.y < minY ? p.y : minY;
    maxY = p.y > maxY ? p.y : maxY;
  }
  if (minX > maxX) return;
  gStitchList[0] = {static_cast<int16_t>(minX + (maxX - minX) / 2), static_cast<int16_t>(minY + (maxY - minY) / 2)};
}

}  // namespace

bool ReadPesFile() {
  uint32_t length = LoadedStitchFileLength();
  const uint8_t* b = gStitchFileBuffer;
  ImportedList list{0, 0, 0, IMPORT_DAMAGED};
  bool ended = false;
  int lastColour = -1;
  int16_t chart[THREAD_CHART_SIZE] = {};
  uint32_t p = b != nullptr && length >= 12 ? GetU32(b, 8) : UINT32_MAX;
  if (p <= length && length - p >= PEC_CODES_START) {
    uint16_t width = GetU16(b, p + 520), height = GetU16(b, p + 522);
    list = StartImportedList(width, height);
    AppendImportedMarker(list, MARK_JUMP);
    AppendImportedPoint(list, width / 2, height / 2);
    uint32_t off = p + PEC_CODES_START;
    while (list.result == IMPORT_DONE && off < length) {
      uint32_t left = length - off;
      uint8_t b0 = b[off], b1 = left > 1 ? b[off + 1] : 0, b2 = left > 2 ? b[off + 2] : 0, b3 = left > 3 ? b[off + 3] : 0;
      if (b0 == 0xFF) {
        ended = true;
        break;
      }
      uint32_t need;
      int x = 0, y = 0;
      bool colourChange = false, jump = false;
      if (b0 == 0xFE && b1 == 0xB0) {
        need = 3, colourChange = true;
      } else if (IsPecFlagByte(b0) && IsPecFlagByte(b2)) {
        need = 4, jump = true, x = Pec12Bit(b0, b1), y = Pec12Bit(b2, b3);
      } else if ((b0 & 0xF0) == 0x80) {
        x = Pec12Bit(b0, b1);
        if ((b2 & 0xF0) == 0x80) need = 4, y = Pec12Bit(b2, b3);
        else need = 3, y = Pec7Bit(b2);
      } else {
        x = Pec7Bit(b0);
        if ((b1 & 0xF0) == 0x80) need = 3, y = Pec12Bit(b1, b2);
        else need = 2, y = Pec7Bit(b1);
      }
      if (left < need) break;  // cut short inside a code
      off += need;
      if (colourChange) {
        AppendImportedMarker(list, MARK_COLOUR_CHANGE);
        continue;
      }
      if (jump) AppendImportedMarker(list, MARK_JUMP);
      MoveImportedPen(list, x, y);
    }
    if (ended && list.result == IMPORT_DONE) CentreImportedOrigin(list.last);
    // The colours, read before the file's bytes are cleared.
    lastColour = static_cast<int8_t>(b[p + 48]);
    for (int i = 0; i <= lastColour && i < THREAD_CHART_SIZE; ++i) chart[i] = static_cast<int8_t>(b[p + 49 + i]);
  }
  if (!FinishStitchImport(list, ended, length)) return false;
  for (int i = 0; i <= lastColour && i < THREAD_CHART_SIZE; ++i) gThreadChartNumbers[i] = chart[i];
  MapPecColours(lastColour);
  return true;
}

bool ReadPesFileThunk() { return ReadPesFile(); }

void MapPecColours(int lastColour) {
  int first = 0;
  for (int layer = 1; layer < gCurrentLayer && layer < SLOT_TABLE_LAYERS; ++layer)
    first += gSlotAlphabetColours[layer] + gSlotColourChanges[layer];
  for (int i = 0; i <= lastColour && i < THREAD_CHART_SIZE && first + i < THREAD_CHART_SIZE; ++i) {
    // The PEC byte is a thread number: thread v is entry v - 1; 0 names no thread.
    int thread = gThreadChartNumbers[i];
    if (thread >= 1 && thread <= 64) gThreadColours[first + i] = gPecColourTable[thread - 1];
  }
}
