// Fuzz target: a style file through the style list's checks and, when it is listed, through
// applying it (single-layer into the live lettering, multi-layer into every layer's slot with
// the alphabet and motif substitutions) against a small catalogue held in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/style_files.h"
#include "platform/sys.h"

static std::string gStyleFolder;
static std::string gStyleFile;
static LetteringSlot gStartSlots[LETTERING_SLOT_COUNT];

// A converted glyph set: one two-point walk per glyph 31/0 .. 127/5, base size 100.
static void AddGlyphSet(bool motif, int index, const char* name) {
  constexpr int kGlyphs = (127 - 31 + 1) * 6;
  uint32_t size = RecordBytes(2) * kGlyphs;
  uint8_t* records = static_cast<uint8_t*>(AllocFixedBlock(size));
  uint8_t* header = static_cast<uint8_t*>(AllocFixedBlock(GLYPH_HEADER_SIZE));
  for (int g = 0; g < kGlyphs; ++g) {
    uint32_t rec = RecordBytes(2) * g;
    SetRecNext(records, rec, g + 1 < kGlyphs ? rec + RecordBytes(2) : 0);
    SetRecWord(records, rec, REC_NUMBER, g + 1);
    SetRecWord(records, rec, REC_POINT_COUNT, 2);
    SetRecWord(records, rec, REC_TYPE, OBJ_WALK);
    SetRecWord(records, rec, REC_UNDERLAY_DENSITY, (31 + g / 6) * 10 + g % 6);
    SetRecPoint(records, rec, 1, 10, -50);
  }
  SetRecWord(records, 0, REC_PARAM32, 100);
  PutU16(header, GH_CONVERTED_MARK, GLYPH_CONVERTED_MARK);
  PutU16(header, GH_ALPHABET_CLASS, CLASS_FULL);
  PutU16(header, GH_VARIANT_COUNT, motif ? 3 : 0);
  PutU16(header, GH_BASE_SIZE, 100);
  PutU16(header, GH_MIN_LETTER_SIZE, 40);
  (motif ? gMotifRecordBuffers : gAlphabetRecordBuffers)[index] = records;
  (motif ? gMotifHeaders : gAlphabetHeaders)[index] = header;
  (motif ? gMotifRecordSizes : gAlphabetRecordSizes)[index] = size;
  std::snprintf((motif ? gMotifNames : gAlphabetNames)[index], CATALOGUE_NAME_CHARS, "%s", name);
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ResetCoreState();
  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  char folder[] = "/tmp/qv-style-fuzz-XXXXXX";
  if (mkdtemp(folder) == nullptr) std::abort();
  std::snprintf(gStylesFolder, sizeof gStylesFolder, "%s/", folder);
  gStyleFolder = folder;
  gStyleFile = gStyleFolder + "/Fuzzed.sty";
  std::atexit([] {
    std::remove(gStyleFile.c_str());
    std::remove(gStyleFolder.c_str());
  });
  AddGlyphSet(false, 0, "Serif Block");
  AddGlyphSet(false, 1, "Simple Sans");
  gAlphabetCount = 2;
  AddGlyphSet(true, 0, "-Frame");
  gMotifCount = 1;
  std::snprintf(gMotifNames[1], CATALOGUE_NAME_CHARS, "%s", kExternalFileEntry);
  gMotifListCount = 2;
  gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[0];
  gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[0];
  gMotifRecords = gMotifRecordBuffers[0];
  gMotifHeader = gMotifHeaders[0];
  IndexAlphabet();
  InitialiseSlots();
  std::memcpy(gStartSlots, gLetteringSlots, sizeof gStartSlots);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > STYLE_FILE_MAX_BYTES + 1) return 0;
  FILE* f = std::fopen(gStyleFile.c_str(), "wb");
  if (f == nullptr) return 0;
  if (size > 0) std::fwrite(data, 1, size, f);
  std::fclose(f);
  // Every run starts from the same slots and live lettering.
  std::memcpy(gLetteringSlots, gStartSlots, sizeof gLetteringSlots);
  gSlotDefaultsPending = 1;
  ShowSlotInPanel(nullptr, 1);
  ListStyles(nullptr);
  if (gStyleCount > 1) {
    ApplyStyle(nullptr, 1);
    uint32_t sum = static_cast<uint32_t>(std::strlen(gLetteringText)) + gLetterSize + gMotifSize;
    for (int layer = 1; layer <= gLayerCount; ++layer)
      sum += static_cast<uint32_t>(std::strlen(gLetteringSlots[layer].text)) + gLetteringSlots[layer].letterSize;
    (void)sum;
  }
  return 0;
}
