// Saved styles: the style list loaded from the styles folder with every file checked before
// it is listed, style records read into the live lettering or the layers' slots, missing
// alphabets and motifs substituted, styles saved (single- or multi-layer) and deleted.
#include "lettering/style_files.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_slots.h"
#include "platform/panel_hooks.h"
#include "platform/sys.h"

const char kStyleMultiLayerTag[] = "STYLEML";
const char kStyleListBlank[] = "               ";
uint8_t* gStyleRecords[STYLE_LIST_CAPACITY];
uint32_t gStyleRecordSizes[STYLE_LIST_CAPACITY];
char gStyleNames[STYLE_LIST_CAPACITY][CATALOGUE_NAME_CHARS];
uint16_t gStyleCount;
uint16_t gStyleDialogResult;

namespace {

constexpr int LAST_SLOT = 49;
constexpr uint32_t MULTI_TAG_LENGTH = 7;
constexpr char kStyleCaption[] = "Ulmora Style Message";
constexpr char kSubstituteAlphabet[] = "Serif Block";
constexpr char kBadStyleName[] =
    "A style name has 1 to 29 characters\nand holds none of \\ / : and no \"..\".";

// The block of the last save whose name the list does not hold (the list keeps the others).
uint8_t* gUnlistedStyleBlock;

int StyleLayerCount() { return gLayerCount < 1 ? 1 : (gLayerCount > LAST_SLOT ? LAST_SLOT : gLayerCount); }
uint32_t StyleFileBytes() { return STYLE_FILE_HEADER_BYTES + STYLE_RECORD_SIZE * StyleLayerCount(); }
uint32_t LayerRecordOffset(int layer) { return STYLE_FILE_HEADER_BYTES + STYLE_RECORD_SIZE * (layer - 1); }

void PointStyleBufferAt(uint8_t* block, uint32_t size) {
  gStyleBuffer = block;
  gStyleBufferSize = block ? size : 0;
}

// Frees a block the style list owns; gStyleBuffer falls back on the start-up style block.
void ReleaseStyleBlock(uint8_t* block) {
  if (block == nullptr) return;
  if (gStyleBuffer == block) PointStyleBufferAt(gStyleRecordBlock, STYLE_RECORD_SIZE);
  FreeFixedBlock(block);
}

// A name field of a record as a terminated text of at most 29 characters.
void ReadRecordName(const uint8_t* field, char* out) {
  CopyBoundedText(out, STYLE_RECORD_NAME_CHARS, reinterpret_cast<const char*>(field), STYLE_RECORD_NAME_CHARS - 1);
}
void WriteRecordName(uint8_t* field, const char* text) {
  CopyBoundedText(reinterpret_cast<char*>(field), STYLE_RECORD_NAME_CHARS, text, STYLE_RECORD_NAME_CHARS - 1);
}

// Record nudge word k is letter (part) k / 2 + 1, y for even k, x for odd k; in the nudge
// arrays letter n has its x in entry 6 - 2n and its y in entry 7 - 2n.
int NudgeEntry(int k) {
  int n = k / 2 + 1;
  return k % 2 == 0 ? 7 - 2 * n : 6 - 2 * n;
}

// The plain u16 words of a record and the slot values they hold.
struct RecordWord {
  uint32_t offset;
  uint16_t LetteringSlot::*value;
};
constexpr RecordWord kRecordWords[] = {
    {SR_STYLE_ID, &LetteringSlot::styleId},
    {SR_LAYOUT_TARGET, &LetteringSlot::layoutTarget},
    {SR_LETTER_SIZE, &LetteringSlot::letterSize},
    {SR_STITCH_SELECTOR, &LetteringSlot::stitchSelector},
    {SR_BOLDNESS, &LetteringSlot::boldness},
    {SR_LETTER_WIDTH, &LetteringSlot::letterWidth},
    {SR_DENSITY_PERCENT, &LetteringSlot::densityPercent},
    {SR_MOTIF_SIZE, &LetteringSlot::motifSize},
    {SR_MOTIF_WIDTH, &LetteringSlot::motifWidth},
    {SR_ENVELOPE_EFFECT, &LetteringSlot::envelopeEffect},
    {SR_ARC_RADIUS, &LetteringSlot::arcRadius},
    {SR_TOP_ARC_RADIUS, &LetteringSlot::topArcRadius},
    {SR_BOTTOM_ARC_RADIUS, &LetteringSlot::bottomArcRadius},
    {SR_LETTERING_MODE, &LetteringSlot::letteringMode},
};

// The fields of a record from a slot's values (names and list indexes are the caller's).
void FillRecord(uint8_t* r, const LetteringSlot& s) {
  for (const RecordWord& w : kRecordWords) PutU16(r, w.offset, s.*w.value);
  PutI16(r, SR_KERNING, s.kerning);
  unsigned char variant = static_cast<unsigned char>(s.variantLetter[0]);
  PutU16(r, SR_MOTIF_VARIANT_LETTER, variant == 0 ? MOTIF_NO_VARIANT : variant);
  for (int k = 0; k < LETTER_NUDGE_COUNT; ++k) {
    PutI16(r, SR_LETTER_NUDGE + 2u * k, s.letterNudge[NudgeEntry(k)]);
    PutI16(r, SR_PART_NUDGE + 2u * k, s.partNudge[NudgeEntry(k)]);
  }
  CopyBoundedText(reinterpret_cast<char*>(r + SR_TEXT), STYLE_RECORD_TEXT_CHARS, s.text, STYLE_RECORD_TEXT_CHARS - 1);
  PutI32(r, SR_TRANSFORM_FLAGS, static_cast<int16_t>(s.partTransformFlags));
  PutF32(r, SR_ROTATION_ANGLE, s.rotationAngle);
}

// The fields of a record into a slot's values (names are the caller's). Every value the
// panel accepts is taken as it stands; an angle that is no number becomes 0.
void ReadRecord(const uint8_t* r, LetteringSlot* s) {
  for (const RecordWord& w : kRecordWords) s->*w.value = GetU16(r, w.offset);
  s->kerning = GetI16(r, SR_KERNING);
  std::memset(s->variantLetter, 0, sizeof s->variantLetter);
  s->variantLetter[0] = static_cast<char>(r[SR_MOTIF_VARIANT_LETTER]);
  for (int k = 0; k < LETTER_NUDGE_COUNT; ++k) {
    s->letterNudge[NudgeEntry(k)] = GetI16(r, SR_LETTER_NUDGE + 2u * k);
    s->partNudge[NudgeEntry(k)] = GetI16(r, SR_PART_NUDGE + 2u * k);
  }
  CopyBoundedText(s->text, sizeof s->text, reinterpret_cast<const char*>(r + SR_TEXT), STYLE_RECORD_TEXT_CHARS - 1);
  s->partTransformFlags = static_cast<uint16_t>(GetU32(r, SR_TRANSFORM_FLAGS));
  float angle = GetF32(r, SR_ROTATION_ANGLE);
  s->rotationAngle = std::isfinite(angle) ? angle : 0.0f;
}

// The first entry among `count` whose text begins with `prefix` (letters in either case), or
// -1; an empty prefix finds nothing.
int FindListEntry(const char (*names)[CATALOGUE_NAME_CHARS], int count, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (n == 0) return -1;
  for (int i = 0; i < count && i < CATALOGUE_CAPACITY; ++i)
    if (strncasecmp(names[i], prefix, n) == 0) return i;
  return -1;
}

// The list entry of a style called exactly `name`, or -1.
int FindListedStyle(const char* name) {
  for (int i = 1; i < gStyleCount && i < STYLE_LIST_CAPACITY; ++i)
    if (std::strcmp(gStyleNames[i], name) == 0) return i;
  return -1;
}

// Alphabet list entry `i` becomes the current alphabet and the glyph source, indexed.
void ChooseAlphabet(int i) {
  gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[i];
  gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[i];
  gAlphabetSelection = static_cast<int16_t>(i);
  SelectPanelListEntry(PANEL_ALPHABET_LIST, i);
  IndexAlphabet();
}

// Motif list entry `i` becomes the current motif and the glyph source; the design name, the
// picture count, the base size and the picture list follow it.
void ChooseMotif(int i) {
  gMotifRecords = gMotifBuffer = gGlyphRecords = gMotifRecordBuffers[i];
  gMotifHeader = gMotifHeaderBlock = gGlyphHeader = gMotifHeaders[i];
  gMotifSelection = static_cast<int16_t>(i);
  SelectPanelListEntry(PANEL_MOTIF_LIST, i);
  CopyBoundedText(gDesignName, sizeof gDesignName, gMotifNames[i], 3);
  gVariantCount = gMotifHeader ? GetU16(gMotifHeader, GH_VARIANT_COUNT) : 0;
  gMotifBaseSize = gMotifHeader ? GetU16(gMotifHeader, GH_BASE_SIZE) : 0;
  ShowMotifVariantList(i);
}

// The display name of a style file: its name up to the first '.'.
void StyleDisplayName(const char* fileName, char* out, size_t size) {
  size_t n = std::strcspn(fileName, ".");
  if (n >= size) n = size - 1;
  std::memcpy(out, fileName, n);
  out[n] = '\0';
}

void ReportStyleName(WindowHandle hwnd, const char* path, const char* outcome = "loaded",
                     const char* caption = "Style Loading") {
  char text[PATH_CAPACITY + 96];
  std::snprintf(text, sizeof text, "%s >>>  has a name that cannot be a style name and has not been %s", path, outcome);
  ShowMessageBox(hwnd, text, caption, MSGBOX_OK);
}

// A style is listed by its file name up to the first '.': a name that starts with one (".",
// ".hidden") would be saved and then refused at every start, so it is refused now, in the
// words the listing would use.
bool StyleNameCanBeListed(WindowHandle hwnd, const char* name) {
  char shown[CATALOGUE_NAME_CHARS];
  StyleDisplayName(name, shown, sizeof shown);
  if (shown[0] != '\0') return true;
  char file[STYLE_NAME_CHARS + 8];
  std::snprintf(file, sizeof file, "%s.sty", name);
  ReportStyleName(hwnd, file, "saved", kStyleCaption);
  return false;
}

// Opens one style file into a block of its own and lists it; the file is refused, with the
// list and gStyleBuffer as they were, when it cannot be read or is not a complete style.
void ListStyleFile(WindowHandle hwnd, const char* fileName) {
  char name[CATALOGUE_NAME_CHARS];
  StyleDisplayName(fileName, name, sizeof name);
  int n = std::snprintf(gFilePath, sizeof gFilePath, "%s%s", gStylesFolder, fileName);
  if (n < 0 || n >= static_cast<int>(sizeof gFilePath) || !StyleNameIsSafe(name)) {
    ReportStyleName(hwnd, fileName);
    return;
  }
  uint8_t* kept = gStyleBuffer;
  uint32_t keptSize = gStyleBufferSize;
  OpenFileOfKind(KIND_STYLE_LOAD, hwnd);  // a new block of the file's length
  if (gLoadResult != 1) return;           // the file layer has said why
  uint8_t* block = gStyleBuffer;
  uint32_t size = gStyleBufferSize;
  if (block == kept || !StyleImageIsSound(block, size)) {
    if (block != kept) FreeFixedBlock(block);
    PointStyleBufferAt(kept, keptSize);
    ReportDamagedStyleFile(hwnd, gFilePath);
    return;
  }
  int position = InsertSortedName(gStyleNames + 1, gStyleCount - 1, STYLE_LIST_CAPACITY - 1, name) + 1;
  if (position < 1) {  // the list is full
    FreeFixedBlock(block);
    PointStyleBufferAt(kept, keptSize);
    return;
  }
  size_t shift = static_cast<size_t>(gStyleCount - position);
  std::memmove(gStyleRecords + position + 1, gStyleRecords + position, shift * sizeof *gStyleRecords);
  std::memmove(gStyleRecordSizes + position + 1, gStyleRecordSizes + position, shift * sizeof *gStyleRecordSizes);
  gStyleRecords[position] = block;
  gStyleRecordSizes[position] = size;
  ++gStyleCount;
}

void RemoveListedStyle(int i) {
  ReleaseStyleBlock(gStyleRecords[i]);
  size_t shift = static_cast<size_t>(gStyleCount - 1 - i);
  std::memmove(gStyleRecords + i, gStyleRecords + i + 1, shift * sizeof *gStyleRecords);
  std::memmove(gStyleRecordSizes + i, gStyleRecordSizes + i + 1, shift * sizeof *gStyleRecordSizes);
  std::memmove(gStyleNames[i], gStyleNames[i + 1], shift * CATALOGUE_NAME_CHARS);
  --gStyleCount;
  gStyleRecords[gStyleCount] = nullptr;
  gStyleRecordSizes[gStyleCount] = 0;
  std::memset(gStyleNames[gStyleCount], 0, CATALOGUE_NAME_CHARS);
}

// A zero-filled block of a whole style file, which becomes gStyleBuffer; null after a message.
uint8_t* NewStyleBlock(WindowHandle hwnd) {
  uint32_t size = StyleFileBytes();
  uint8_t* block = static_cast<uint8_t*>(AllocFixedBlock(size));
  if (block == nullptr) {
    ShowMessageBox(hwnd, "The style could not be saved - memory", kStyleCaption, MSGBOX_OK);
    return nullptr;
  }
  ReleaseStyleBlock(gUnlistedStyleBlock);
  gUnlistedStyleBlock = block;
  PointStyleBufferAt(block, size);
  return block;
}

// Writes gStyleBuffer as the style gStyleName; true only when the whole file was written. A
// listed style of that name takes the new block, so applying it gives what was saved.
bool WriteStyleFile(WindowHandle hwnd) {
  gFileDone = 0;
  SaveFileOfKind(KIND_STYLE, hwnd);
  if (gFileDone != 1) return false;
  int i = FindListedStyle(gStyleName);
  if (i > 0 && gStyleBuffer == gUnlistedStyleBlock) {
    ReleaseStyleBlock(gStyleRecords[i]);
    gStyleRecords[i] = gUnlistedStyleBlock;
    gStyleRecordSizes[i] = gStyleBufferSize;
    gUnlistedStyleBlock = nullptr;
  }
  return true;
}

// A name typed in the style dialog into gStyleName; false, after a message, when it cannot
// be a style name.
bool TakeStyleName(WindowHandle hwnd, const char* name) {
  if (!StyleNameIsSafe(name)) {
    ShowMessageBox(hwnd, kBadStyleName, kStyleCaption, MSGBOX_OK);
    return false;
  }
  CopyBoundedText(gStyleName, sizeof gStyleName, name, STYLE_NAME_CHARS - 1);
  return true;
}

}  // namespace

bool IsMultiLayerStyle(const uint8_t* style, uint32_t size) {
  return style != nullptr && size >= STYLE_MULTI_TAG_OFFSET + MULTI_TAG_LENGTH &&
         std::memcmp(style + STYLE_MULTI_TAG_OFFSET, kStyleMultiLayerTag, MULTI_TAG_LENGTH) == 0;
}

bool StyleImageIsSound(const uint8_t* style, uint32_t size) {
  if (style == nullptr || size < STYLE_RECORD_SIZE || size > STYLE_FILE_MAX_BYTES) return false;
  return !IsMultiLayerStyle(style, size) || size >= StyleFileBytes();
}

int ListStyles(WindowHandle hwnd) {
  FreeStyleBlocks();
  if (gStylesFolder[0] == '\0') return 0;
  int leftOut = 0;
  for (const std::string& file : ListFolder(gStylesFolder, "*.sty")) {
    if (gStyleCount >= STYLE_LIST_CAPACITY) {
      ++leftOut;
      continue;
    }
    ListStyleFile(hwnd, file.c_str());
  }
  SelectPanelListEntry(PANEL_STYLE_LIST, 0);
  return leftOut;
}

int ApplyStyle(WindowHandle hwnd, int index) {
  if (index < 1 || index >= gStyleCount || index >= STYLE_LIST_CAPACITY || gStyleRecords[index] == nullptr)
    return -1;
  PointStyleBufferAt(gStyleRecords[index], gStyleRecordSizes[index]);
  if (IsMultiLayerStyle(gStyleBuffer, gStyleBufferSize)) {
    gSlotDefaultsPending = 0;
    return ApplyMultiLayerStyle(hwnd);
  }
  const uint8_t* r = gStyleBuffer;
  LetteringSlot saved{};
  ReadRecord(r, &saved);

  // Names mode is stored as its own target; a target that does not tell the mode leaves it
  // to the record's mode word.
  if (saved.layoutTarget == LAYOUT_NAMES) {
    gLetteringMode = LETTERING_NAMES;
    gLayoutTarget = LAYOUT_TEXT;
  } else {
    gLayoutTarget = saved.layoutTarget;
    if (saved.layoutTarget == LAYOUT_TEXT) gLetteringMode = LETTERING_INITIALS;
    else if (saved.letteringMode == LETTERING_INITIALS || saved.letteringMode == LETTERING_NAMES)
      gLetteringMode = saved.letteringMode;
  }
  gImportedMotif = 0;

  gLetterSize = saved.letterSize;
  gStitchSelector = saved.stitchSelector;
  gBoldness = saved.boldness;
  gLetterWidth = saved.letterWidth;
  gKerning = saved.kerning;
  gDensityPercent = saved.densityPercent;
  gMotifVariantLetter = saved.variantLetter[0];
  gMotifWidth = saved.motifWidth;
  gArcRadius = saved.arcRadius;
  gTopArcRadius = saved.topArcRadius;
  gBottomArcRadius = saved.bottomArcRadius;
  std::memcpy(gLetterNudge, saved.letterNudge, sizeof gLetterNudge);
  std::memcpy(gPartNudge, saved.partNudge, sizeof gPartNudge);
  gRotationAngle = saved.rotationAngle;
  gPartTransformFlags = saved.partTransformFlags;
  gStyleId = saved.styleId;
  gEnvelopeEffect = saved.envelopeEffect;
  CopyBoundedText(gLetteringText, sizeof gLetteringText, saved.text, STYLE_RECORD_TEXT_CHARS - 1);

  ShowSizeInPanel(PANEL_LETTER_SIZE, gLetterSize / 100.0);
  ShowSizeInPanel(PANEL_GRID_SIZE, gView.gridSize / 1000.0);
  ShowNumberInPanel(PANEL_BOLDNESS, gBoldness);
  ShowNumberInPanel(PANEL_LETTER_WIDTH, gLetterWidth);
  ShowNumberInPanel(PANEL_DENSITY_PERCENT, gDensityPercent);
  ShowNumberInPanel(PANEL_KERNING, gKerning);
  gMotifSize = saved.motifSize > STYLE_MOTIF_SIZE_OFFSET ? saved.motifSize - STYLE_MOTIF_SIZE_OFFSET : 0;
  ShowSizeInPanel(PANEL_MOTIF_SIZE, gMotifSize / 100.0);
  ShowNumberInPanel(PANEL_MOTIF_WIDTH, gMotifWidth);
  ShowLetteringTextInPanel(gLetterOrder);

  char name[STYLE_RECORD_NAME_CHARS];
  ReadRecordName(r + SR_ALPHABET_NAME, name);
  int alphabet = FindListEntry(gAlphabetNames, gAlphabetCount, name);
  if (alphabet >= 0) {
    ChooseAlphabet(alphabet);
    gLayoutTarget = LAYOUT_TEXT;
  }
  ReadRecordName(r + SR_MOTIF_NAME, name);
  int motif = FindListEntry(gMotifNames, gMotifCount, name);  // never the external-file entry
  if (motif >= 0) {
    ChooseMotif(motif);
    gLayoutTarget = LAYOUT_MOTIF;
  }
  return 0;
}

int ApplyMultiLayerStyle(WindowHandle hwnd) {
  for (int layer = 1; layer <= StyleLayerCount(); ++layer) {
    uint32_t at = LayerRecordOffset(layer);
    if (gStyleBuffer == nullptr || at + STYLE_RECORD_SIZE > gStyleBufferSize) break;
    const uint8_t* r = gStyleBuffer + at;
    LetteringSlot& s = gLetteringSlots[layer];
    ReadRecord(r, &s);
    ReadRecordName(r + SR_ALPHABET_NAME, s.alphabetText);
    ReadRecordName(r + SR_MOTIF_NAME, s.motifText);
    s.importedMotif = 0;
    gImportedMotif = 0;
    SubstituteFontAndMotif(hwnd, at, layer);
    ShowSlotInPanel(hwnd, layer);
  }
  return 1;
}

void SubstituteFontAndMotif(WindowHandle hwnd, uint32_t recordOffset, int layer) {
  if (layer < 1 || layer > LAST_SLOT || gStyleBuffer == nullptr || recordOffset > gStyleBufferSize ||
      gStyleBufferSize - recordOffset < STYLE_RECORD_SIZE)
    return;
  const uint8_t* r = gStyleBuffer + recordOffset;
  LetteringSlot& s = gLetteringSlots[layer];
  char name[STYLE_RECORD_NAME_CHARS];
  char text[256];

  ReadRecordName(r + SR_ALPHABET_NAME, name);
  if (std::strlen(name) >= 3) {
    int alphabet = FindListEntry(gAlphabetNames, gAlphabetCount, name);
    if (alphabet < 0) {
      std::snprintf(text, sizeof text,
                    "In Layer %i the font -> %s <-is not included in the program.\n%s has been substituted.  "
                    "Adjustments may be required.",
                    layer, name, kSubstituteAlphabet);
      ShowMessageBox(hwnd, text, "Font Substitution Notice", MSGBOX_OK);
      alphabet = FindListEntry(gAlphabetNames, gAlphabetCount, kSubstituteAlphabet);
    }
    if (alphabet >= 0) ChooseAlphabet(alphabet);
    if (gAlphabetRecords != nullptr) {
      s.glyphRecords = s.alphabetRecords = gAlphabetRecords;
      s.glyphHeader = s.alphabetHeader = gAlphabetHeader;
    }
    gLayoutTarget = LAYOUT_TEXT;
  }

  ReadRecordName(r + SR_MOTIF_NAME, name);
  int motif = name[0] != '\0' ? FindListEntry(gMotifNames, gMotifCount, name) : 0;
  if (motif < 0) {
    std::snprintf(text, sizeof text,
                  "In Layer %i the motif -> %s <-is not included in the program.\nanother motif has been "
                  "substituted.  Adjustments may be required.",
                  layer, name);
    ShowMessageBox(hwnd, text, "Motif Missing Notice", MSGBOX_OK);
    // The other motif is laid out without a picture of the missing one.
    gMotifVariantLetter = 0;
    std::memset(s.variantLetter, 0, sizeof s.variantLetter);
    motif = 0;
  }
  if (motif < gMotifCount) {
    ChooseMotif(motif);
    s.motifRecords = s.motifBuffer = gMotifRecords;
    s.motifHeader = s.motifHeaderBlock = gMotifHeader;
    s.motifBaseSize = gMotifBaseSize;
    gLayoutTarget = LAYOUT_MOTIF;
  }
}

void SaveSingleLayerStyle(WindowHandle hwnd) {
  uint8_t* r = NewStyleBlock(hwnd);
  if (r == nullptr) return;
  int alphabet = CurrentAlphabetListIndex();
  int motif = CurrentMotifListIndex();
  PutU16(r, SR_ALPHABET_INDEX, static_cast<uint16_t>(alphabet < 0 ? 0 : alphabet));
  WriteRecordName(r + SR_ALPHABET_NAME, AlphabetListText(alphabet));
  PutU16(r, SR_MOTIF_INDEX, static_cast<uint16_t>(motif < 0 ? 0 : motif));
  WriteRecordName(r + SR_MOTIF_NAME, MotifListText(motif));
  if (gLetteringMode == LETTERING_NAMES) gLayoutTarget = LAYOUT_NAMES;
  LetteringSlot live{};
  CaptureLiveLettering(&live);
  FillRecord(r, live);
  if (WriteStyleFile(hwnd))
    ShowMessageBox(hwnd, "This layer has been saved and will be available \nthe next time the program is opened.",
                   kStyleCaption, MSGBOX_OK);
}

void SaveMultiLayerStyle(WindowHandle hwnd) {
  uint8_t* block = NewStyleBlock(hwnd);
  if (block == nullptr) return;
  for (int layer = 1; layer <= StyleLayerCount(); ++layer) {
    uint8_t* r = block + LayerRecordOffset(layer);
    const LetteringSlot& s = gLetteringSlots[layer];
    FillRecord(r, s);
    WriteRecordName(r + SR_ALPHABET_NAME, s.alphabetText);
    WriteRecordName(r + SR_MOTIF_NAME, s.motifText);
  }
  for (uint32_t i = 0; i < STYLE_RANDOM_BYTES_END; i += 2) block[i] = static_cast<uint8_t>(NextRandom() % 239);
  std::memcpy(block + STYLE_MULTI_TAG_OFFSET, kStyleMultiLayerTag, MULTI_TAG_LENGTH);
  if (WriteStyleFile(hwnd))
    ShowMessageBox(hwnd,
                   "The Multi-Layer has been saved and will be available \nthe next time the program is opened.",
                   kStyleCaption, MSGBOX_OK);
}

bool SaveStyleNamed(WindowHandle hwnd, const char* name) {
  if (!TakeStyleName(hwnd, name) || !StyleNameCanBeListed(hwnd, name)) return false;
  SaveCurrentIntoSlot(hwnd, gCurrentLayer);
  SaveMultiLayerStyle(hwnd);
  return true;
}

int DeleteStyle(WindowHandle hwnd, const char* name) {
  if (!TakeStyleName(hwnd, name)) return STYLE_NAME_REFUSED;
  SaveFileOfKind(KIND_STYLE_DELETE, hwnd);
  if (gFilePath[0] == '\0') return STYLE_NOT_DELETED;  // no styles folder
  if (GetFileLength(gFilePath) >= 0) {  // still there: the list keeps it too
    char text[PATH_CAPACITY + 64];
    std::snprintf(text, sizeof text, "%s >>>  could not be deleted", gFilePath);
    ShowMessageBox(hwnd, text, "File Error", MSGBOX_OK);
    return STYLE_NOT_DELETED;
  }
  int i = FindListedStyle(name);
  if (i < 1) return STYLE_DELETED_UNLISTED;
  RemoveListedStyle(i);
  return i;
}

void FreeStyleBlocks() {
  for (uint8_t*& block : gStyleRecords) {
    ReleaseStyleBlock(block);
    block = nullptr;
  }
  ReleaseStyleBlock(gUnlistedStyleBlock);
  gUnlistedStyleBlock = nullptr;
  PointStyleBufferAt(gStyleRecordBlock, STYLE_RECORD_SIZE);
  std::memset(gStyleRecordSizes, 0, sizeof gStyleRecordSizes);
  std::memset(gStyleNames, 0, sizeof gStyleNames);
  std::snprintf(gStyleNames[0], CATALOGUE_NAME_CHARS, "%s", kStyleListBlank);
  gStyleCount = 1;
}

void SetSavedStyleStartupDefaults() {
  FreeStyleBlocks();
  gStyleDialogResult = 0;
}
