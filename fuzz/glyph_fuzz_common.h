// Shared set-up of the glyph-file fuzz targets: a core in its start-up state with the bundled
// catalogue, the conversion and indexing of one file image as an alphabet or a motif, and a
// glyph set that survives laid out in several styles, regenerated and exported.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "files/glyph_files.h"
#include "fuzz/road.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

// Loads the bytes the way the file layer loads a glyph file, converts them, and when they
// survive, lists the blocks for a moment so that they can be indexed and every glyph looked up.
inline void FuzzGlyphImage(const uint8_t* data, size_t size, bool alphabet) {
  if (size > WORK_BUFFER_SIZE) return;
  uint32_t length = static_cast<uint32_t>(size);
  uint32_t blockSize = length + (alphabet ? ALPHABET_BLOCK_EXTRA : MOTIF_BLOCK_EXTRA);
  uint8_t* records = static_cast<uint8_t*>(AllocFixedBlock(blockSize));
  uint8_t* header = static_cast<uint8_t*>(AllocFixedBlock(GLYPH_HEADER_SIZE));
  if (length) std::memcpy(records, data, length);
  gLibraryFileSize = static_cast<int32_t>(blockSize);
  gGlyphFileLength = length;
  std::strcpy(gFilePath, "fuzz.mgm");
  if (alphabet) {
    gGlyphRecords = records, gGlyphHeader = header;
    if (RecogniseAlphabetTag(records, length) != GLYPH_TAG_NONE) ConvertAlphabetRecords(nullptr);
  } else {
    gMotifBuffer = records, gMotifHeaderBlock = header;
    if (RecogniseMotifTag(records, length) != GLYPH_TAG_NONE) ConvertMotifRecords();
  }
  if (gLibraryFileSize != -1) {
    // Listed after the bundled sets for the length of the run, and chosen.
    uint8_t** headers = alphabet ? gAlphabetHeaders : gMotifHeaders;
    uint8_t** buffers = alphabet ? gAlphabetRecordBuffers : gMotifRecordBuffers;
    uint32_t* sizes = alphabet ? gAlphabetRecordSizes : gMotifRecordSizes;
    uint16_t& count = alphabet ? gAlphabetCount : gMotifCount;
    int slot = count;
    headers[slot] = header, buffers[slot] = records, sizes[slot] = blockSize, ++count;
    gGlyphRecords = records, gGlyphHeader = header;
    if (alphabet) IndexAlphabet();
    else IndexAlphabetForLayout();
    uint32_t start, end, sum = 0;
    for (int code = 0; code <= 130; ++code)
      for (int variant = -1; variant <= 6; ++variant)
        if (GlyphRecordRange(code, variant, &start, &end)) sum += RecNumber(records, start) + end;
    (void)sum;

    ClearFuzzedLayer();
    uint8_t* keptHeader = alphabet ? gAlphabetHeader : gMotifHeader;
    uint8_t* keptRecords = alphabet ? gAlphabetRecords : gMotifRecords;
    char keptVariant = gMotifVariantLetter;
    if (alphabet) {
      gAlphabetHeader = header, gAlphabetRecords = records;
      gLetteringMode = LETTERING_INITIALS;
      LayOutInStyles(LAYOUT_TEXT, "AbC", kFuzzedStyles, kFuzzedStyleCount);
      gLetteringMode = LETTERING_NAMES;
      LayOutInStyles(LAYOUT_TEXT, "Ab 19\r\nxY", kFuzzedStyles, 2);
      gLetteringMode = LETTERING_INITIALS;
      gAlphabetHeader = keptHeader, gAlphabetRecords = keptRecords;
    } else {
      gMotifHeader = gMotifHeaderBlock = header, gMotifRecords = records;
      gMotifVariantLetter = static_cast<char>('A' + (size > 0 ? data[size - 1] % 3 : 0));
      LayOutInStyles(LAYOUT_MOTIF, "", kFuzzedStyles, 2);
      gMotifVariantLetter = keptVariant;
      gMotifHeader = keptHeader, gMotifRecords = keptRecords;
    }
    ClearFuzzedLayer();
    headers[slot] = nullptr, buffers[slot] = nullptr, sizes[slot] = 0, --count;
  }
  FreeFixedBlock(records);
  FreeFixedBlock(header);
  gGlyphRecords = gAlphabetRecords, gGlyphHeader = gAlphabetHeader;
  gMotifBuffer = gSlotMotifBuffers[SLOT_MOTIF_BLOCK_COUNT - 1];
  gMotifHeaderBlock = nullptr;
  gIndexedRecords = nullptr;
}
