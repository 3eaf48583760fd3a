// Record chains and the file images of glyph sets and of the lace-library design file.
#include <cstring>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "design/object_record.h"
#include "design/stitch_params.h"
#include "resources/glyphgen/glyphgen.h"

void AppendRecord(RecordChain* chain, const RecordWords& words, const std::vector<IntPoint>& points) {
  uint32_t rec = static_cast<uint32_t>(chain->bytes.size());
  int n = static_cast<int>(points.size());
  chain->bytes.resize(rec + RecordBytes(n), 0);
  uint8_t* b = chain->bytes.data();
  SetRecNext(b, rec, 0);
  SetRecPrev(b, rec, chain->recordCount > 0 ? chain->lastOffset : 0);
  if (chain->recordCount > 0) SetRecNext(b, chain->lastOffset, rec);
  SetRecWord(b, rec, REC_NUMBER, chain->recordCount + 1);
  SetRecWord(b, rec, REC_POINT_COUNT, n);
  SetRecWord(b, rec, REC_TYPE, words.type);
  SetRecWord(b, rec, REC_DENSITY, words.density);
  SetRecWord(b, rec, REC_STITCH_LENGTH, words.stitchLength);
  SetRecWord(b, rec, REC_UNDERLAY_DENSITY, words.key);
  SetRecWord(b, rec, REC_PARAM32, words.param32);
  SetRecWord(b, rec, REC_PARAM34, words.param34);
  SetRecWord(b, rec, REC_PARAM36, words.param36);
  for (int i = 0; i < n; ++i) SetRecPoint(b, rec, i, points[static_cast<size_t>(i)].x, points[static_cast<size_t>(i)].y);
  chain->lastOffset = rec;
  chain->recordCount += 1;
}

int ConnectionPointOffset(int k, int baseSize) {
  if (k >= 5) return static_cast<int>(baseSize / 100.0 * 254.0);
  return static_cast<int>((k - 1) * baseSize / 400.0 * 254.0);
}

static void PutText(uint8_t* b, uint32_t off, const char* text, uint32_t length) {
  for (uint32_t i = 0; i < length; ++i) b[off + i] = static_cast<uint8_t>(text[i]);
}

static void PutColourTable(uint8_t* b) {
  for (uint32_t i = 0; i < 24; ++i) PutU32(b, 4 * i, gNumberedThreadColours[i]);
}

// The stitch words shared by the design header and the glyph-set header (offsets 112..136).
static void PutStitchWords(uint8_t* b, const StitchParams& p, uint16_t radialDensity) {
  PutU16(b, 112, p.satinDensity);
  PutU16(b, 114, p.columnDensity);
  PutU16(b, 116, p.walkLength);
  PutU16(b, 118, p.columnWidth);
  PutU16(b, 120, p.beanLength);
  PutU16(b, 122, p.jumpLength);
  PutI16(b, 124, p.fillAngle);
  PutU16(b, 126, p.fillDensity);
  PutU16(b, 128, p.fillStitchLength);
  PutU16(b, 130, p.fillPattern);
  PutU16(b, 132, p.underlayDensity);
  PutI16(b, 134, 0);  // fill offset
  PutU16(b, 136, radialDensity);
}

std::vector<uint8_t> BuildGlyphSetFile(GlyphSetKind kind, const GlyphSetWords& words, const RecordChain& chain) {
  std::vector<uint8_t> file(GLYPH_FILE_HEADER_SIZE + chain.bytes.size(), 0);
  uint8_t* b = file.data();
  PutColourTable(b);
  PutText(b, 96, kind == GLYPHS_ALPHABET ? "MGMHEAD" : "MTFHEAD", 8);
  PutU16(b, 106, 1);         // thread colours per glyph
  PutU16(b, 108, UNITS_INCH);  // the stitch words are in inch units
  // Glyph sets carry the radial density that indexing a motif raises to at least 92.
  PutStitchWords(b, kStartupStitchParams, 92);
  PutU16(b, 142, words.minLetterSize);
  PutU16(b, 144, words.alphabetClass);
  PutU16(b, 146, words.variantCount);
  PutU16(b, 148, words.baseSize);
  // 150, 152: layout words 0 (the short 179-byte header).
  if (!chain.bytes.empty()) std::memcpy(b + GLYPH_FILE_HEADER_SIZE, chain.bytes.data(), chain.bytes.size());
  return file;
}

std::vector<uint8_t> BuildDesignFile(const RecordChain& chain) {
  // Header, records from byte 179, and three trailing bytes; the save time is 0 so that
  // every build writes the same bytes.
  std::vector<uint8_t> file(GLYPH_FILE_HEADER_SIZE + chain.bytes.size() + 3, 0);
  uint8_t* b = file.data();
  PutColourTable(b);
  PutText(b, 96, "KAVRPP3", 7);
  PutU16(b, 108, UNITS_INCH);
  PutU16(b, 110, 3);
  PutStitchWords(b, kStartupStitchParams, kStartupStitchParams.radialDensity);
  if (!chain.bytes.empty()) std::memcpy(b + GLYPH_FILE_HEADER_SIZE, chain.bytes.data(), chain.bytes.size());
  return file;
}
