// Glyph editing: loading a glyph into the layer, storing the layer back into the glyph source
// with the source's block grown as needed, aligning connection points, and the file image.
#include "lettering/glyph_editing.h"

#include <cstring>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

namespace {

// Copies one glyph from the glyph source into the layer and puts the edited layer back, moving the
// glyphs behind it; it also aligns connection points and builds the bytes of a glyph file. Loading
// sets gIndexCode and gIndexVariant, which storing uses to find the group to replace. Storing
// leaves the chain's length in gFileLength, which the file builder takes as the number of record
// bytes. Both loading and storing index the source first, because stored offsets go stale when a
// glyph changes length.
constexpr uint32_t GLYPH_FILE_HEADER_BYTES = 179;
constexpr uint32_t GLYPH_FILE_LONG_HEADER_BYTES = 289;
constexpr uint16_t GLYPH_LONG_HEADER_MARK = 0xE9B2;
constexpr uint32_t GLYPH_BLOCK_SLACK = 16384;  // room added each time a block grows

// Codes are held at the nearer limit: 20 becomes 31 and 200 becomes 127.
int HeldCode(int code) { return code < GLYPH_FIRST_CODE ? GLYPH_FIRST_CODE : code > GLYPH_LAST_CODE ? GLYPH_LAST_CODE : code; }
// An end point out of range becomes 1 rather than the nearer limit, so 7 gives 1.
int HeldEndPoint(int endPoint) { return endPoint >= 1 && endPoint <= 5 ? endPoint : 1; }

// Points every catalogue entry, the chosen source and the index at `grown` instead of `old`.
void ReplaceRecordBlock(uint8_t* old, uint8_t* grown, uint32_t size) {
  // Pointer and size change together, since GlyphRecordBlockSize finds the size by the pointer.
  for (int i = 0; i < gAlphabetCount; ++i)
    if (gAlphabetRecordBuffers[i] == old) gAlphabetRecordBuffers[i] = grown, gAlphabetRecordSizes[i] = size;
  for (int i = 0; i < gMotifCount; ++i)
    if (gMotifRecordBuffers[i] == old) gMotifRecordBuffers[i] = grown, gMotifRecordSizes[i] = size;
  if (gAlphabetRecords == old) gAlphabetRecords = grown;
  if (gMotifRecords == old) gMotifRecords = grown;
  if (gGlyphRecords == old) gGlyphRecords = grown;
  if (gIndexedRecords == old) gIndexedRecords = grown, gIndexedRecordsSize = size;
}

bool IsMotifSource() {
  for (int i = 0; i < gMotifCount; ++i)
    if (gMotifRecordBuffers[i] == gGlyphRecords) return true;
  return false;
}

// A motif takes the layout variant so that the alphabet's own metrics stay in force.
void IndexSource() {
  if (IsMotifSource()) IndexAlphabetForLayout();
  else IndexAlphabet();
}

}  // namespace

// Points 1 to 5 divide the base size, scaled by 2.54, into four equal steps, truncated to whole
// units. Base size 100 gives 0, 63, 127, 190 and 254; any other k gives 0.
int ConnectionPointOffset(int k, int baseSize) {
  if (k == 5) return static_cast<int>(baseSize / 100.0f * 254.0f);
  if (k < 1 || k > 5) return 0;
  return static_cast<int>((k - 1) * baseSize / 400.0f * 254.0f);
}

bool LoadGlyphIntoLayer(int code, int variant, int endPoint) {
  code = HeldCode(code);
  endPoint = HeldEndPoint(endPoint);
  if (variant < 0 || variant >= GLYPH_VARIANTS) variant = 0;
  IndexSource();
  uint32_t start = 0, end = 0;
  // The layer has not been written yet, so an unknown glyph leaves it as it was.
  if (!GlyphRecordRange(code, variant, &start, &end)) return false;
  const uint8_t* src = gIndexedRecords;
  const uint32_t srcSize = gIndexedRecordsSize;
  uint32_t out = 0, previous = 0;
  int number = 1;
  for (uint32_t rec = start; rec != LIST_END && rec < end; rec = ListNext(src, srcSize, rec)) {
    const uint32_t bytes = RecSize(src, rec);
    // Compared by subtraction so that the sum cannot wrap. A glyph too long for the layer is cut
    // after the last record that fits.
    if (bytes > gDesignSize - out) break;
    // Fields before REC_POINT_COUNT and REC_PARAM34 are not taken from the source, whose links are
    // offsets in another block. The layer's own number, links and end point are written below.
    std::memset(gDesign + out, 0, REC_POINTS);
    std::memcpy(gDesign + out + REC_POINT_COUNT, src + rec + REC_POINT_COUNT, REC_PARAM34 - REC_POINT_COUNT);
    std::memcpy(gDesign + out + REC_PARAM36, src + rec + REC_PARAM36, REC_POINTS - REC_PARAM36);
    std::memcpy(gDesign + out + REC_POINTS, src + rec + REC_POINTS, bytes - REC_POINTS);
    SetRecWord(gDesign, out, REC_NUMBER, number);
    SetRecWord(gDesign, out, REC_PARAM34, endPoint);
    if (variant == 0 && number == 1) SetRecWord(gDesign, out, REC_TYPE, OBJ_WALK);
    SetRecPrev(gDesign, out, number > 1 ? previous : 0);
    // The forward link is written one record late, when the offset of its target is known to hold
    // a record.
    if (number > 1) SetRecNext(gDesign, previous, out);
    previous = out;
    out += bytes;
    ++number;
  }
  if (number == 1) return false;
  gLastObjectOffset = previous;
  gFreeOffset = out;
  // Set after the copy because IndexSource zeroes this cursor.
  gIndexCode = static_cast<int16_t>(code);
  gIndexVariant = static_cast<int16_t>(variant);
  // Objects drawn next continue the glyph: after three records the next number is 4, and the key
  // for code 65, variant 2 is 652, which indexing needs to keep them in this group.
  SetNewObjectNumber(number);
  SetNewObjectWord(REC_PARAM34, endPoint);
  SetNewObjectWord(REC_UNDERLAY_DENSITY, code * 10 + variant);
  return true;
}

bool StoreGlyphIntoAlphabet() {
  const int code = gIndexCode, variant = gIndexVariant;
  IndexSource();  // the index of this source (indexing clears the glyph cursor, kept above)
  uint8_t* block = gGlyphRecords;
  const uint32_t blockSize = GlyphRecordBlockSize(block);
  if (block == nullptr || blockSize == 0 || gIndexedRecords != block) return false;
  uint32_t start = 0, end = 0;
  if (!GlyphRecordRange(code, variant, &start, &end)) return false;
  const uint32_t tailEnd = gIndexedChainEnd;

  // The new records: the layer's list, then the glyphs after the edited one, renumbered.
  std::vector<uint8_t> staged;
  auto stage = [&](const uint8_t* buf, uint32_t size, uint32_t from, uint32_t until) {
    // The step limit ends the walk even when links form a loop.
    const uint32_t limit = ListStepLimit(size);
    uint32_t steps = 0;
    for (uint32_t rec = from; rec != LIST_END && rec < until && steps < limit; rec = ListNext(buf, size, rec), ++steps) {
      const uint32_t bytes = RecSize(buf, rec);
      staged.insert(staged.end(), buf + rec, buf + rec + bytes);
      if (RecNext(buf, rec) != 0 && RecNext(buf, rec) <= rec) break;  // a link that does not go forward
    }
  };
  if (!ListIsEmpty(gDesign, gDesignSize)) stage(gDesign, gDesignSize, 0, gDesignSize);
  // The tail is copied out before anything is written, because a longer glyph would overwrite it
  // in place. With the glyph at 1000 to 1300, the chain end at 3300 and a layer of 500 bytes, 2500
  // bytes are staged and the total is 3500.
  if (end < tailEnd) stage(block, blockSize, end, tailEnd);
  const uint64_t total = static_cast<uint64_t>(start) + staged.size();
  // The length must fit the signed 32-bit gFileLength.
  if (total > 0x7FFFFFFF) return false;

  if (total > blockSize) {
    const uint32_t size = static_cast<uint32_t>(total) + GLYPH_BLOCK_SLACK;
    uint8_t* grown = static_cast<uint8_t*>(AllocFixedBlock(size));
    if (grown == nullptr) return false;
    std::memset(grown, 0, size);
    // Only the part before the glyph is copied; the staged records supply everything from `start`
    // on.
    std::memcpy(grown, block, start);
    // Redirected before the old block is freed, so these globals do not refer to freed memory.
    ReplaceRecordBlock(block, grown, size);
    FreeFixedBlock(block);
    block = grown;
  }
  std::memcpy(block + start, staged.data(), staged.size());
  // Links and numbers over the whole chain: records at increasing offsets, numbered from 1.
  uint32_t rec = 0, previous = 0;
  // The staged links are offsets in the layer or at the old positions, so all are rebuilt from
  // record sizes. The last link is 0, which cuts off any bytes left over from a longer chain.
  for (int number = 1; rec < total; ++number) {
    const uint32_t bytes = RecSize(block, rec);
    SetRecWord(block, rec, REC_NUMBER, number);
    SetRecPrev(block, rec, number > 1 ? previous : 0);
    SetRecNext(block, rec, rec + bytes < total ? rec + bytes : 0);
    previous = rec;
    rec += bytes;
  }
  // Later glyphs have moved, so their index entries must be renewed.
  IndexSource();
  gFileLength = static_cast<int32_t>(total);
  SetNewObjectNumber(1);
  return true;
}

void AlignGlyphConnectionPoints() {
  uint8_t* buf = gGlyphRecords;
  const uint32_t size = GlyphRecordBlockSize(buf);
  if (ListIsEmpty(buf, size)) return;
  const int base = RecWord(buf, 0, REC_PARAM32);
  // The starting key 5 belongs to no glyph, so the first record counts as a new code.
  int code = 0, variant = 5, endPoint = 1;
  int p1x = 0, p1y = 0;
  uint32_t previous = LIST_END;
  const uint32_t limit = ListStepLimit(size);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; previous = rec, rec = ListNext(buf, size, rec), ++steps) {
    const int key = RecWord(buf, rec, REC_UNDERLAY_DENSITY);
    // Only the first record with points in each group is handled; the loop step still updates
    // `previous` for skipped records.
    if (key == code * 10 + variant || RecPointCount(buf, rec) < 1) continue;
    const bool newCode = key / 10 != code;
    code = key / 10;
    variant = key % 10;
    if (newCode) {
      const int e = RecWord(buf, rec, REC_PARAM34);
      endPoint = e >= 1 && e <= 5 ? e : 1;  // no end point (0) is connection point 1
    } else if (variant == 1) {
      p1x = RecPointX(buf, rec, 0);
      p1y = RecPointY(buf, rec, 0);
      // The record before variant 1 closes variant 0. Its last point keeps its x and takes the
      // height of the end point: base 100, end point 3 and p1y 200 give 200 - 127 = 73.
      if (previous != LIST_END && RecPointCount(buf, previous) > 0) {
        const int last = RecPointCount(buf, previous) - 1;
        SetRecPoint(buf, previous, last, RecPointX(buf, previous, last), p1y - ConnectionPointOffset(endPoint, base));
      }
    } else if (variant >= 2 && variant <= 5) {
      // Variants 2 to 5 start directly in line with variant 1; with base 100 and p1y 200, variant
      // 5 starts at -54.
      SetRecPoint(buf, rec, 0, p1x, p1y - ConnectionPointOffset(variant, base));
    }
  }
}

void BuildGlyphSourceFile(bool motif, std::vector<uint8_t>* file) {
  // Cleared first, so the early return for a missing or too short block leaves an empty file.
  file->clear();
  const uint8_t* header = gGlyphHeader;
  const bool longHeader = header != nullptr && GetU16(header, GH_LAYOUT_MARK) == GLYPH_LONG_HEADER_MARK;
  const uint32_t headerBytes = longHeader ? GLYPH_FILE_LONG_HEADER_BYTES : GLYPH_FILE_HEADER_BYTES;
  const uint32_t records = gFileLength > 0 ? static_cast<uint32_t>(gFileLength) : 0;
  const uint32_t size = GlyphRecordBlockSize(gGlyphRecords);
  if (gGlyphRecords == nullptr || records > size) return;
  file->assign(headerBytes, 0);
  if (header != nullptr) {
    // Bytes 96 to 105 are not copied; the 8-byte tag, terminator included, fills 96 to 103. Header
    // bytes from 154 on stay zero.
    std::memcpy(file->data(), header, 96);
    std::memcpy(file->data() + 106, header + 106, 48);
  }
  std::memcpy(file->data() + 96, motif ? "MTFHEAD" : "MGMHEAD", 8);
  file->insert(file->end(), gGlyphRecords, gGlyphRecords + records);
}
