// Alphabet and motif catalogues and the glyph index: start-up load, sorted lists and their
// block arrays, the index walk and the metrics it sets.
#include "lettering/catalogue.h"

#include <cstdio>
#include <cstring>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "files/file_kinds.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"

// Reads the glyph files of two folders into parallel arrays sorted by name, and indexes one chosen
// record chain by code and variant. For each file, OpenFileOfKind leaves a header and a record
// block in globals; a file that passes the checks has both moved into the arrays at its sorted
// position, so one index picks out name, header, records and size together. The arrays own these
// blocks, and the current-selection pointers only refer to them. After gGlyphRecords or
// gGlyphHeader changes, one of the two indexing functions must run before GlyphRecordRange is
// asked for a glyph.
const char kExternalFileEntry[] = "zz- External File -zz";

uint8_t* gAlphabetHeaders[CATALOGUE_CAPACITY];
uint8_t* gAlphabetRecordBuffers[CATALOGUE_CAPACITY];
uint32_t gAlphabetRecordSizes[CATALOGUE_CAPACITY];
char gAlphabetNames[CATALOGUE_CAPACITY][CATALOGUE_NAME_CHARS];
uint16_t gAlphabetCount;
uint8_t* gMotifHeaders[CATALOGUE_CAPACITY];
uint8_t* gMotifRecordBuffers[CATALOGUE_CAPACITY];
uint32_t gMotifRecordSizes[CATALOGUE_CAPACITY];
// Has one row more than the block arrays, because the external-file entry is written at
// gMotifCount, which may equal CATALOGUE_CAPACITY.
char gMotifNames[CATALOGUE_CAPACITY + 1][CATALOGUE_NAME_CHARS];
uint16_t gMotifCount;
uint16_t gMotifListCount;
int16_t gAlphabetSelection;
int16_t gMotifSelection;
uint8_t* gAlphabetHeader;
uint8_t* gAlphabetRecords;
uint8_t* gMotifHeader;
uint8_t* gMotifRecords;
uint8_t* gGlyphHeader;
uint8_t* gGlyphRecords;
uint8_t* gMotifHeaderBlock;
uint8_t* gMotifBuffer;
uint32_t gGlyphIndex[GLYPH_INDEX_ENTRIES];
uint8_t* gIndexedRecords;
uint32_t gIndexedRecordsSize;
uint32_t gIndexedChainEnd;
uint16_t gMinLetterSize;
uint16_t gAlphabetClass;
uint16_t gVariantCount;
uint16_t gAlphabetColourCount;
uint16_t gLayoutTarget;
char gLetteringText[LETTERING_TEXT_SIZE];
uint16_t gLetterOrder;
uint16_t gLetteringMode;
uint16_t gLetteringLineCount;

// Counts the files read, including those later refused, so it can exceed the sum of the two list
// counts.
static uint32_t gCatalogueRecordCount;

// Frees through the arrays alone, since the current pointers are aliases and freeing them too
// would free a block twice. The slot motif blocks are not touched and survive a reload.
void FreeCatalogueBlocks() {
  for (int i = 0; i < gAlphabetCount && i < CATALOGUE_CAPACITY; ++i) {
    FreeFixedBlock(gAlphabetHeaders[i]);
    FreeFixedBlock(gAlphabetRecordBuffers[i]);
  }
  for (int i = 0; i < gMotifCount && i < CATALOGUE_CAPACITY; ++i) {
    FreeFixedBlock(gMotifHeaders[i]);
    FreeFixedBlock(gMotifRecordBuffers[i]);
  }
  std::memset(gAlphabetHeaders, 0, sizeof gAlphabetHeaders);
  std::memset(gAlphabetRecordBuffers, 0, sizeof gAlphabetRecordBuffers);
  std::memset(gMotifHeaders, 0, sizeof gMotifHeaders);
  std::memset(gMotifRecordBuffers, 0, sizeof gMotifRecordBuffers);
  gAlphabetCount = gMotifCount = gMotifListCount = 0;
  gAlphabetHeader = gAlphabetRecords = gMotifHeader = gMotifRecords = nullptr;
  gGlyphHeader = gGlyphRecords = gMotifHeaderBlock = gMotifBuffer = nullptr;
  // With no indexed block, GlyphRecordRange refuses every request until the next indexing.
  gIndexedRecords = nullptr;
}

void SetCatalogueStartupDefaults() {
  // Must come first: the blocks are found through the counts and arrays that are reset here.
  FreeCatalogueBlocks();
  std::memset(gAlphabetRecordSizes, 0, sizeof gAlphabetRecordSizes);
  std::memset(gMotifRecordSizes, 0, sizeof gMotifRecordSizes);
  std::memset(gAlphabetNames, 0, sizeof gAlphabetNames);
  std::memset(gMotifNames, 0, sizeof gMotifNames);
  gAlphabetSelection = gMotifSelection = -1;
  std::memset(gGlyphIndex, 0, sizeof gGlyphIndex);
  gIndexedRecordsSize = gIndexedChainEnd = 0;
  gMinLetterSize = 0;
  gAlphabetClass = 0;
  gVariantCount = 0;
  gAlphabetColourCount = 0;
  gLayoutTarget = 0;
  std::memset(gLetteringText, 0, sizeof gLetteringText);
  gLetterOrder = ORDER_TYPED;
  gLetteringMode = LETTERING_INITIALS;
  gLetteringLineCount = 1;
  gCatalogueRecordCount = 0;
}

// ---- Sorted lists ------------------------------------------------------------------

static unsigned char FoldCase(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

// Bytes are compared unsigned, so characters above 127 sort after the letters. A name that is a
// prefix of another sorts first, because its terminator is the smaller byte. "Anna" and "anna"
// compare as 0.
int CompareCatalogueNames(const char* a, const char* b) {
  for (;; ++a, ++b) {
    unsigned char x = FoldCase(static_cast<unsigned char>(*a)), y = FoldCase(static_cast<unsigned char>(*b));
    if (x != y || x == 0) return x < y ? -1 : (x > y ? 1 : 0);
  }
}

// Searches from the end and stops at the first name not greater than the new one, which puts
// equals after each other. With alpha, Beta, gamma and the new name "beta", the position goes from
// 3 to 2 and gamma moves to row 3. The row at `count` is written, hence the refusal when count
// equals capacity. The caller raises the count.
int InsertSortedName(char names[][CATALOGUE_NAME_CHARS], int count, int capacity, const char* name) {
  if (count < 0 || count >= capacity) return -1;
  int position = count;
  while (position > 0 && CompareCatalogueNames(names[position - 1], name) > 0) --position;
  std::memmove(names[position + 1], names[position], static_cast<size_t>(count - position) * CATALOGUE_NAME_CHARS);
  std::snprintf(names[position], CATALOGUE_NAME_CHARS, "%s", name);
  return position;
}

// The file name up to its first '.', cut to the list's width.
static void DisplayName(const char* fileName, char* out) {
  // "Rose.v2.mgm" is listed as "Rose", so different files can share a list name; both are kept.
  size_t n = std::strcspn(fileName, ".");
  if (n >= CATALOGUE_NAME_CHARS) n = CATALOGUE_NAME_CHARS - 1;
  std::memcpy(out, fileName, n);
  out[n] = '\0';
}

// Appends the catalogue record of a file read; the table ends at a zero first byte.
static void WriteCatalogueRecord(const char* fileName, const uint8_t* header) {
  uint32_t capacity = CATALOGUE_SIZE / CATALOGUE_RECORD_SIZE;
  // The extra 1 keeps the last record free for the zero byte that ends the table.
  if (gCatalogue == nullptr || gCatalogueRecordCount + 1 >= capacity) return;
  uint8_t* record = gCatalogue + gCatalogueRecordCount * CATALOGUE_RECORD_SIZE;
  std::memset(record, 0, CATALOGUE_RECORD_SIZE);
  std::snprintf(reinterpret_cast<char*>(record), 32, "%s", fileName);
  // The two layout marks are stored sign-extended to 32 bits, or as 0 when the file gave no
  // header.
  PutI32(record, 36, header ? GetI16(header, GH_LAYOUT_MARK2) : 0);
  PutI32(record, 48, header ? GetI16(header, GH_LAYOUT_MARK) : 0);
  ++gCatalogueRecordCount;
  gCatalogue[gCatalogueRecordCount * CATALOGUE_RECORD_SIZE] = 0;
}

static bool IsConverted(const uint8_t* header) {
  return header && GetU16(header, GH_CONVERTED_MARK) == GLYPH_CONVERTED_MARK;
}

// Reads one glyph file of a catalogue folder; keeps its blocks in the list when it was
// converted and sound, frees them otherwise.
static void LoadCatalogueFile(WindowHandle hwnd, const char* folder, const char* fileName, bool alphabet) {
  char path[PATH_CAPACITY];
  int n = std::snprintf(path, sizeof path, "%s%s", folder, fileName);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return;
  std::memcpy(gFilePath, path, static_cast<size_t>(n) + 1);
  // Cleared before the open, so that a flag left by an earlier file cannot condemn this one.
  gGlyphFileCorrupt = 0;
  uint16_t kind = alphabet ? KIND_ALPHABET : KIND_MOTIF;
  OpenFileOfKind(kind, hwnd);
  // These are references to the globals the reader fills, so setting them to null below also
  // clears the globals.
  uint8_t*& records = alphabet ? gGlyphRecords : gMotifBuffer;
  uint8_t*& header = alphabet ? gGlyphHeader : gMotifHeaderBlock;
  if (records == nullptr) return;
  // Recorded before the checks, so a refused file still gets its table entry.
  WriteCatalogueRecord(fileName, header);
  bool keep = gGlyphFileCorrupt == 0 && IsConverted(header);
  // The base size is taken from the first record alone; a motif is accepted without one.
  if (keep && alphabet && GetI16(records, REC_PARAM32) == 0) {
    char text[PATH_CAPACITY + 96];
    std::snprintf(text, sizeof text, "The alphabet\n %s \nhas no base size and cannot be used", path);
    ShowMessageBox(hwnd, text, "Font Loading", MSGBOX_OK);
    keep = false;
  }
  int count = alphabet ? gAlphabetCount : gMotifCount;
  char name[CATALOGUE_NAME_CHARS];
  DisplayName(fileName, name);
  int position = keep ? InsertSortedName(alphabet ? gAlphabetNames : gMotifNames, count, CATALOGUE_CAPACITY, name) : -1;
  // A refused file and a full list both arrive here as -1. No array has taken the blocks, so they
  // are freed and the globals cleared to leave no pointer to freed memory.
  if (position < 0) {
    FreeFixedBlock(records);
    FreeFixedBlock(header);
    records = header = nullptr;
    gGlyphFileCorrupt = 0;
    return;
  }
  uint8_t** headers = alphabet ? gAlphabetHeaders : gMotifHeaders;
  uint8_t** buffers = alphabet ? gAlphabetRecordBuffers : gMotifRecordBuffers;
  uint32_t* sizes = alphabet ? gAlphabetRecordSizes : gMotifRecordSizes;
  // InsertSortedName has already moved the names, so the three arrays must open the same gap. With
  // count 5 and position 2, entries 2 to 4 move to 3 to 5. The count is raised only after all four
  // arrays agree.
  size_t shift = static_cast<size_t>(count - position);
  std::memmove(headers + position + 1, headers + position, shift * sizeof *headers);
  std::memmove(buffers + position + 1, buffers + position, shift * sizeof *buffers);
  std::memmove(sizes + position + 1, sizes + position, shift * sizeof *sizes);
  headers[position] = header;
  buffers[position] = records;
  // GlyphRecordBlockSize later returns this value, and it bounds the walk of the chain.
  sizes[position] = static_cast<uint32_t>(gLibraryFileSize);
  if (alphabet) ++gAlphabetCount;
  else ++gMotifCount;
  gGlyphFileCorrupt = 0;
}

static void LoadCatalogueFolder(WindowHandle hwnd, const char* subfolder, const char* pattern, bool alphabet) {
  char folder[PATH_CAPACITY];
  int n = std::snprintf(folder, sizeof folder, "%s%s", gProgramFolder, subfolder);
  if (n < 0 || n >= static_cast<int>(sizeof folder)) return;
  for (const std::string& name : ListFolder(folder, pattern)) {
    // Stops before a further file is opened once this list is full.
    if ((alphabet ? gAlphabetCount : gMotifCount) >= CATALOGUE_CAPACITY) break;
    LoadCatalogueFile(hwnd, folder, name.c_str(), alphabet);
  }
}

// The folder as the user sees it: '/' separators, none doubled.
static void DisplayFolder(const char* folder, char* out, size_t size) {
  size_t n = 0;
  for (const char* p = folder; *p && n + 1 < size; ++p) {
    char c = *p == '\\' ? '/' : *p;
    // Joining a program folder that ends in a separator to a subfolder that starts with one gives
    // a pair: "/opt/qv/" and "\Monogram Alphabets\" become "/opt/qv/Monogram Alphabets/".
    if (c == '/' && n > 0 && out[n - 1] == '/') continue;
    out[n++] = c;
  }
  out[n] = '\0';
}

// Said once at start-up: without an alphabet nothing can be lettered.
static void ReportNoAlphabet(WindowHandle hwnd) {
  char folder[PATH_CAPACITY + 32], shown[PATH_CAPACITY + 32], text[PATH_CAPACITY + 192];
  std::snprintf(folder, sizeof folder, "%s%s", gProgramFolder, "\\Monogram Alphabets\\");
  DisplayFolder(folder, shown, sizeof shown);
  std::snprintf(text, sizeof text, "No alphabet was found in the folder\n %s \nLettering cannot be laid out until alphabet files (*.mgm) are placed there.",
                shown);
  ShowMessageBox(hwnd, text, "Font Loading", MSGBOX_OK);
}

// Replaces everything loaded before, so pointers into the old blocks are invalid after this call.
// The first entry of each list becomes the selection, or -1 when the list is empty.
void LoadAlphabetsAndMotifs(WindowHandle hwnd) {
  FreeCatalogueBlocks();
  gCatalogueRecordCount = 0;
  if (gCatalogue) gCatalogue[0] = 0;
  LoadCatalogueFolder(hwnd, "\\Monogram Alphabets\\", "*.mgm", true);
  gAlphabetSelection = gAlphabetCount > 0 ? 0 : -1;
  if (gAlphabetCount == 0) ReportNoAlphabet(hwnd);
  LoadCatalogueFolder(hwnd, "\\Monogram Motifs\\", "*.mtf", false);
  gMotifSelection = gMotifCount > 0 ? 0 : -1;

  gAlphabetHeader = gAlphabetCount > 0 ? gAlphabetHeaders[0] : nullptr;
  gAlphabetRecords = gAlphabetCount > 0 ? gAlphabetRecordBuffers[0] : nullptr;
  // Set again after loading, because the reader used these globals for each file and the last one
  // read need not be first in the sorted list.
  gGlyphHeader = gAlphabetHeader;
  gGlyphRecords = gAlphabetRecords;
  IndexAlphabet();
  gLayoutTarget = LAYOUT_TEXT;
  gMotifHeader = gMotifCount > 0 ? gMotifHeaders[0] : nullptr;
  gMotifRecords = gMotifCount > 0 ? gMotifRecordBuffers[0] : nullptr;

  // The external-file entry always ends the motif list and has no blocks.
  std::snprintf(gMotifNames[gMotifCount], CATALOGUE_NAME_CHARS, "%s", kExternalFileEntry);
  gMotifListCount = static_cast<uint16_t>(gMotifCount + 1);

  // Slot blocks are allocated on the first load and cleared on later ones. The loop leaves
  // gMotifBuffer on the last slot's block, no longer on a block the motif list owns.
  for (uint8_t*& block : gSlotMotifBuffers) {
    if (block == nullptr) block = static_cast<uint8_t*>(AllocFixedBlock(SLOT_MOTIF_BLOCK_SIZE));
    else std::memset(block, 0, SLOT_MOTIF_BLOCK_SIZE);
    gMotifBuffer = block;
  }
  gMotifHeaderBlock = nullptr;
  gPaintState = 0;
}

// ---- Glyph index -------------------------------------------------------------------

uint32_t GlyphRecordBlockSize(const uint8_t* records) {
  // Null is ruled out first because an unallocated slot entry is null too and would match. Later
  // comparisons are by block start, so a pointer into the middle of a block gives 0.
  if (records == nullptr) return 0;
  for (int i = 0; i < gAlphabetCount; ++i)
    if (gAlphabetRecordBuffers[i] == records) return gAlphabetRecordSizes[i];
  for (int i = 0; i < gMotifCount; ++i)
    if (gMotifRecordBuffers[i] == records) return gMotifRecordSizes[i];
  for (uint8_t* block : gSlotMotifBuffers)
    if (block == records) return SLOT_MOTIF_BLOCK_SIZE;
  return 0;
}

// Walks the chain of gGlyphRecords and records where each (code, variant) group starts.
static void IndexGlyphSource() {
  std::memset(gGlyphIndex, 0, sizeof gGlyphIndex);
  gIndexedRecords = gGlyphRecords;
  gIndexedRecordsSize = GlyphRecordBlockSize(gGlyphRecords);
  gIndexedChainEnd = 0;
  uint8_t* buf = gIndexedRecords;
  uint32_t size = gIndexedRecordsSize;
  // An empty source leaves the chain end at 0, which GlyphRecordRange reads as no index, and
  // leaves the glyph cursor as it was.
  if (ListIsEmpty(buf, size)) return;
  int code = GLYPH_FIRST_CODE, variant = 0;
  for (uint32_t rec = 0;;) {
    bool cut = false;
    // Groups are found by change of key, not by decoding it: a record that differs from the
    // expected key advances the position by exactly one. After keys 310, 310, the key 311 fills
    // entry 1; after 315, the key 320 wraps the variant and fills entry 6. The chain must
    // therefore hold its groups in order without gaps.
    if (RecWord(buf, rec, REC_UNDERLAY_DENSITY) != code * 10 + variant) {
      // Once the last code is reached, the next group change ends the chain at that record. Its
      // link is set to 0 in the block itself, so later walks stop there too.
      cut = code == GLYPH_LAST_CODE;
      if (++variant == GLYPH_VARIANTS) {
        variant = 0;
        ++code;
      }
      if (code <= GLYPH_LAST_CODE) gGlyphIndex[(code - GLYPH_FIRST_CODE) * GLYPH_VARIANTS + variant] = rec;
    }
    uint16_t flags = RecFlags(buf, rec);
    // Rewrites the flags in the source block, keeping just one feather flag, with both-sided
    // taking precedence. Indexing again gives the same result.
    SetRecWord(buf, rec, REC_FLAGS, (flags & OBJF_FEATHER_BOTH) ? OBJF_FEATHER_BOTH : (flags & OBJF_FEATHER_TO) ? OBJF_FEATHER_TO : 0);
    gIndexedChainEnd = rec + RecSize(buf, rec);
    if (cut) SetRecNext(buf, rec, 0);
    uint32_t next = ListNext(buf, size, rec);
    if (next == LIST_END || next < gIndexedChainEnd) break;  // the end, or a link that does not go forward
    rec = next;
  }
  // The indexing is over: objects made from now on are no glyph records.
  gIndexCode = 0;
  gIndexVariant = 0;
}

// Entry numbers run by code, then variant: code 33, variant 2 is (33 - 31) * 6 + 2 = 14. On false,
// the outputs are left unwritten.
bool GlyphRecordRange(int code, int variant, uint32_t* start, uint32_t* end) {
  if (code < GLYPH_FIRST_CODE || code > GLYPH_LAST_CODE || variant < 0 || variant >= GLYPH_VARIANTS) return false;
  if (gIndexedRecords == nullptr || gIndexedChainEnd == 0) return false;
  int entry = (code - GLYPH_FIRST_CODE) * GLYPH_VARIANTS + variant;
  uint32_t first = gGlyphIndex[entry];
  // Offset 0 is real only for entry 0, the first record of the chain; elsewhere it means unset.
  if (first == 0 && entry != 0) return false;  // the walk never reached this glyph
  // A group ends where the next one starts. Entries fill without gaps, so a zero after this one
  // marks the last group reached, which runs to the chain end.
  uint32_t last = gIndexedChainEnd;
  if (entry + 1 < GLYPH_INDEX_ENTRIES && gGlyphIndex[entry + 1] > first) last = gGlyphIndex[entry + 1];
  if (first >= last || last > gIndexedChainEnd || !RecordInBuffer(gIndexedRecords, gIndexedRecordsSize, first))
    return false;
  *start = first;
  *end = last;
  return true;
}

void EmptyCatalogueHook() {}

static void LoadCommonMetrics(const uint8_t* h) {
  gStitchParams.satinDensity = GetU16(h, GH_SATIN_DENSITY);
  gStitchParams.columnDensity = GetU16(h, GH_COLUMN_DENSITY);
  gStitchParams.columnWidth = GetU16(h, GH_COLUMN_WIDTH);
  gStitchParams.fillDensity = GetU16(h, GH_FILL_DENSITY);
}

int IndexAlphabet() {
  gAlphabetColourCount = 1;
  uint32_t size = GlyphRecordBlockSize(gGlyphRecords);
  // A provisional value from the first record, replaced below when the header is converted.
  if (!ListIsEmpty(gGlyphRecords, size)) gMinLetterSize = GetU16(gGlyphRecords, REC_PARAM36);
  IndexGlyphSource();
  const uint8_t* h = gGlyphHeader;
  if (IsConverted(h)) {
    LoadCommonMetrics(h);
    // Fixed here, whereas IndexAlphabetForLayout takes the header's value with 92 as its minimum.
    gStitchParams.radialDensity = 92;
    gMinLetterSize = GetU16(h, GH_MIN_LETTER_SIZE);
    uint16_t cls = GetU16(h, GH_ALPHABET_CLASS);
    gAlphabetClass = cls == CLASS_FULL_OLD ? static_cast<uint16_t>(CLASS_FULL) : cls;
    gVariantCount = GetU16(h, GH_VARIANT_COUNT);
    gFillOffset = static_cast<float>(GetI16(h, GH_FILL_OFFSET));
    gAlphabetColourCount = GetU16(h, GH_COLOUR_COUNT);
  }
  EmptyCatalogueHook();
  return 0;
}

// Leaves the alphabet's class, minimum letter size, fill offset and colour count alone, so a motif
// can be indexed without losing them. The header's colour count goes to gColourChangeCount
// instead.
void IndexAlphabetForLayout() {
  IndexGlyphSource();
  const uint8_t* h = gGlyphHeader;
  if (IsConverted(h)) {
    LoadCommonMetrics(h);
    uint16_t radial = GetU16(h, GH_RADIAL_DENSITY);
    gStitchParams.radialDensity = radial < 92 ? 92 : radial;
    gVariantCount = GetU16(h, GH_VARIANT_COUNT);
    gColourChangeCount = GetU16(h, GH_COLOUR_COUNT);
  }
  EmptyCatalogueHook();
}
