// The per-layer lettering slots: start-up slots, saving and showing a layer's lettering,
// defaults for unused layers, and exchanging two layers with all that belongs to them.
#include "lettering/lettering_slots.h"

#include <cstdio>
#include <cstring>
#include <utility>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"

namespace {

// Slots count from 1 and index the slot tables directly, while the design buffers and the undo and
// redo tables count from 0: slot 5 belongs with gLayerBuffers[4].
constexpr int FIRST_SLOT = 1;
constexpr int LAST_SLOT = 49;
constexpr int INITIAL_FIELD_ROOM = 2;    // characters an initials field holds

bool IsSlot(int slot) { return slot >= FIRST_SLOT && slot <= LAST_SLOT; }

// Writes a list index into the style record, when the style block holds that word.
void PutStyleIndex(uint32_t offset, int index) {
  // The word takes two bytes, so the block must reach offset + 2. An index of -1 (no list entry)
  // is stored as 0, the same value as the first entry.
  if (gStyleBuffer != nullptr && gStyleBufferSize >= offset + 2)
    PutU16(gStyleBuffer, offset, static_cast<uint16_t>(index < 0 ? 0 : index));
}

// The list entry whose record block is `records`, or -1.
int ListIndexOf(uint8_t* const* blocks, int count, const uint8_t* records) {
  // Without this test a null pointer would match the first empty entry of `blocks` and pass for a
  // real list index.
  if (records == nullptr) return -1;
  // Addresses are compared, not contents, so a copy of a catalogue block is not found.
  for (int i = 0; i < count && i < CATALOGUE_CAPACITY; ++i)
    if (blocks[i] == records) return i;
  return -1;
}

// The u16 words, pointers and nudges of the live lettering.
void SaveLiveValues(LetteringSlot* s) {
  // Only the pointers are stored, so slots can share one catalogue block, which must outlive them.
  // Text, variant letter, rotation and list texts are not written here; each caller sets those it
  // needs.
  s->glyphRecords = gGlyphRecords;
  s->glyphHeader = gGlyphHeader;
  s->alphabetRecords = gAlphabetRecords;
  s->alphabetHeader = gAlphabetHeader;
  s->motifBuffer = gMotifBuffer;
  s->motifHeaderBlock = gMotifHeaderBlock;
  s->motifRecords = gMotifRecords;
  s->motifHeader = gMotifHeader;
  s->letterSize = gLetterSize;
  s->boldness = gBoldness;
  s->letterWidth = gLetterWidth;
  s->kerning = gKerning;
  s->densityPercent = gDensityPercent;
  s->motifSize = gMotifSize;
  s->motifWidth = gMotifWidth;
  s->motifBaseSize = gMotifBaseSize;
  s->layoutTarget = gLayoutTarget;
  s->letteringMode = gLetteringMode;
  s->lineCount = gLetteringLineCount;
  s->letterOrder = gLetterOrder;
  s->styleId = gStyleId;
  s->envelopeEffect = gEnvelopeEffect;
  s->arcRadius = gArcRadius;
  s->topArcRadius = gTopArcRadius;
  s->bottomArcRadius = gBottomArcRadius;
  s->letterStyleParam = gLetterStyleParam;
  s->effectAngle = gEffectAngle;
  s->selectedPart = gSelectedPart;
  s->stitchSelector = gStitchSelector;
  s->underlayOn = gUnderlayOn;
  s->partTransformFlags = gPartTransformFlags;
  s->importedMotif = gImportedMotif;
  std::memcpy(s->letterNudge, gLetterNudge, sizeof gLetterNudge);
  std::memcpy(s->partNudge, gPartNudge, sizeof gPartNudge);
  s->alphabetClass = gAlphabetClass;
}

// These counts live in tables beside gLetteringSlots, so a save of the slot alone does not cover
// them. A counter of -1 is kept as 65535, and ShowSlotInPanel's cast to int16_t turns it back into
// -1.
void SaveColourCounts(int slot) {
  gSlotColourChanges[slot] = gColourChangeCount;
  gSlotAlphabetColours[slot] = gAlphabetColourCount;
  gSlotColourGroup[slot] = static_cast<uint16_t>(gColourCounter);
}

void SaveThreads(int slot, const ColorRef* colours, const uint16_t* numbers) {
  for (int j = 0; j < SLOT_COLOURS; ++j) {
    gSlotThreadColours[slot][j] = colours[j];
    gSlotThreadNumbers[slot][j] = numbers[j];
  }
}

// The initials fields from the text: each takes the run of '<', '>' and '^' before a character
// and that character, as far as the field's two characters go. A text in monogram order holds
// the first, third and second initial: the fields show them as they were typed, so that
// reading the fields in monogram order gives the same text again.
void ShowInitialsInPanel(const char* text, uint16_t order) {
  const int typedFields[3] = {PANEL_LETTER1, PANEL_LETTER2, PANEL_LETTER3};
  // Typed initials A, B, C stand in the text as "ACB": the second group, C, goes to the third
  // field and the third group, B, to the second.
  const int monogramFields[3] = {PANEL_LETTER1, PANEL_LETTER3, PANEL_LETTER2};
  const int* fields = order == ORDER_MONOGRAM ? monogramFields : typedFields;
  int i = 0;
  for (int k = 0; k < 3; ++k) {
    int start = i;
    while (text[i] == '<' || text[i] == '>' || text[i] == '^') ++i;
    // At the end of the text `i` stays on the terminator, so the remaining groups are empty and
    // their fields are cleared: "AB" gives "A", "B" and "".
    if (text[i] != '\0') ++i;
    int length = i - start;
    // For "<<^A" the group is 4 long and i is 4, so copying starts at 2 and the field gets "^A".
    // "<A" fits and is taken whole.
    int from = length > INITIAL_FIELD_ROOM ? i - INITIAL_FIELD_ROOM : start;  // the character and what is nearest it
    char field[INITIAL_FIELD_ROOM + 1];
    CopyBoundedText(field, sizeof field, text + from, i - from);
    SetPanelText(fields[k], field);
  }
}

}  // namespace

void CopyBoundedText(char* dst, int size, const char* src, int maxChars) {
  int n = 0;
  // One byte is kept back for the terminator: size 4 with maxChars 10 leaves room for 3
  // characters.
  int room = maxChars < size - 1 ? maxChars : size - 1;
  if (src != nullptr)
    while (n < room && src[n] != '\0') {
      dst[n] = src[n];
      ++n;
    }
  // As n is at most size - 1, this writes at least one zero and so ends the string. It also wipes
  // the rest of a longer earlier text. A null `src` gives an all-zero field.
  std::memset(dst + n, 0, static_cast<size_t>(size - n));
}

int CurrentAlphabetListIndex() {
  // The block in use decides; the panel's selection counts only when that block is not in the
  // catalogue.
  int i = ListIndexOf(gAlphabetRecordBuffers, gAlphabetCount, gAlphabetRecords);
  return i >= 0 ? i : gAlphabetSelection;
}

int CurrentMotifListIndex() {
  int i = ListIndexOf(gMotifRecordBuffers, gMotifCount, gMotifRecords);
  return i >= 0 ? i : gMotifSelection;
}

// The -1 of a failed search is a valid argument and gives "", so callers need no test of their
// own.
const char* AlphabetListText(int i) { return i >= 0 && i < gAlphabetCount ? gAlphabetNames[i] : ""; }
const char* MotifListText(int i) { return i >= 0 && i < gMotifListCount ? gMotifNames[i] : ""; }

void ShowSizeInPanel(int control, double inches) {
  char text[32];
  double value = inches;
  // A size of 2.5 inches is shown as "2.50", or as "63.50" in metric units. Only the shown text is
  // converted; the stored size stays in inches.
  if (gUnits == UNITS_METRIC) value *= 25.4;
  std::snprintf(text, sizeof text, "%#1.2f", value);
  SetPanelText(control, text);
}

void ShowNumberInPanel(int control, int value) {
  char text[16];
  // Values are padded to three places, 5 becoming "  5"; longer ones are not cut.
  std::snprintf(text, sizeof text, "%3d", value);
  SetPanelText(control, text);
}

void ShowLetteringTextInPanel(uint16_t order) {
  // Every mode other than LETTERING_NAMES is shown as initials. Only the fields of the chosen mode
  // are written; the other mode's fields keep their text.
  if (gLetteringMode == LETTERING_NAMES) {
    SetPanelText(PANEL_NAMES, gLetteringText);
    SetPanelCheck(PANEL_NAMES_RADIO, 1);
    SetPanelCheck(PANEL_INITIALS_RADIO, 0);
  } else {
    ShowInitialsInPanel(gLetteringText, order);
    SetPanelCheck(PANEL_INITIALS_RADIO, 1);
    SetPanelCheck(PANEL_NAMES_RADIO, 0);
  }
}

void FormatMotifVariantEntry(char* out, size_t size, const char* name, int index) {
  if (name[0] == '-') {
    // Index 0 gives 'A' and 25 gives 'Z', so the index must stay below 26 here;
    // ShowMotifVariantList stops there.
    char letter[2] = {static_cast<char>('A' + index), '\0'};
    std::snprintf(out, size, "%3s  %1s", name, letter);
  } else {
    // Name "12" with index 2 gives " 12  3"; a name "-5" takes the branch above and gives " -5
    // C".
    std::snprintf(out, size, "%3s  %1d", name, index + 1);
  }
}

void ShowMotifVariantList(int motifIndex) {
  ClearPanelList(PANEL_MOTIF_VARIANT_LIST);
  AddPanelListEntry(PANEL_MOTIF_VARIANT_LIST, " None");
  // Without a motif header the list holds just " None". The count comes from gMotifHeader and the
  // name from `motifIndex`, so the caller must have both set for the same motif.
  int count = gMotifHeader != nullptr ? GetU16(gMotifHeader, GH_VARIANT_COUNT) : 0;
  const char* name = MotifListText(motifIndex);
  for (int j = 0; j < count && j < 26; ++j) {
    char entry[CATALOGUE_NAME_CHARS + 16];
    FormatMotifVariantEntry(entry, sizeof entry, name, j);
    AddPanelListEntry(PANEL_MOTIF_VARIANT_LIST, entry);
  }
  // 0 and '@' both mean no picture: the " None" entry.
  int selected = static_cast<unsigned char>(gMotifVariantLetter) - MOTIF_NO_VARIANT;
  // " None" is entry 0, so picture numbers from 1 match the list entries: 'C' less '@' is 3, the
  // third picture. A letter of 0 gives a negative number and falls back to " None".
  SelectPanelListEntry(PANEL_MOTIF_VARIANT_LIST, selected >= 1 && selected <= count ? selected : 0);
}

void CaptureLiveLettering(LetteringSlot* s) {
  SaveLiveValues(s);
  CopyBoundedText(s->text, sizeof s->text, gLetteringText, SLOT_TEXT_CHARS - 1);
  std::memset(s->variantLetter, 0, sizeof s->variantLetter);
  s->variantLetter[0] = gMotifVariantLetter;
  s->rotationAngle = gRotationAngle;
}

void ClearLetterNudges() { std::memset(gLetterNudge, 0, sizeof gLetterNudge); }

void InitialiseSlots() {
  // An empty catalogue gives null pointers, which ListIndexOf later reports as not found.
  uint8_t* firstAlphabet = gAlphabetCount > 0 ? gAlphabetRecordBuffers[0] : nullptr;
  uint8_t* firstAlphabetHeader = gAlphabetCount > 0 ? gAlphabetHeaders[0] : nullptr;
  uint8_t* firstMotif = gMotifCount > 0 ? gMotifRecordBuffers[0] : nullptr;
  uint8_t* firstMotifHeader = gMotifCount > 0 ? gMotifHeaders[0] : nullptr;
  gInsertMode = 0;
  for (int n = FIRST_SLOT; n <= LAST_SLOT; ++n) {
    if (gLayerBuffers[n - 1] != nullptr) {
      // The layer's buffer has to be current before the start jump is written, because the calls
      // below work on the current design. A layer without a buffer skips this but still gets its
      // slot.
      SetCurrentDesign(gLayerBuffers[n - 1], DESIGN_BUFFER_SIZE);
      CommitStartJump();
      SetRecPoint(gDesign, 0, 1, 1, 1);  // from (0, 0) to (1, 1)
    }
    LetteringSlot& s = gLetteringSlots[n];
    // The live values go in first and the start-up values below replace some of them; the other
    // way round the live pointers would overwrite the first alphabet and motif.
    SaveLiveValues(&s);
    s.glyphRecords = s.alphabetRecords = firstAlphabet;
    s.glyphHeader = s.alphabetHeader = firstAlphabetHeader;
    s.motifRecords = firstMotif;
    s.motifHeader = firstMotifHeader;
    s.lineCount = 1;
    s.stitchSelector = 0;
    s.underlayOn = 0;
    s.partTransformFlags = 0;
    std::memset(s.letterNudge, 0, sizeof s.letterNudge);
    CopyBoundedText(s.text, sizeof s.text, gLetteringText, SLOT_TEXT_CHARS - 1);
    std::memset(s.variantLetter, 0, sizeof s.variantLetter);
    s.rotationAngle = 0.0f;
    SaveColourCounts(n);
    // Thread numbers run from 1 while the index runs from 0: entry 0 gets number 1 and entry 30
    // gets 31.
    for (int j = 0; j < 31; ++j) {
      gSlotThreadColours[n][j] = gThreadColourCopy[j];
      gSlotThreadNumbers[n][j] = static_cast<uint16_t>(j + 1);
    }
  }
  std::memcpy(gThreadNumbers, gSlotThreadNumbers[FIRST_SLOT], sizeof gThreadNumbers);
  gCurrentLayer = 1;
  // The loop leaves the last layer that has a buffer as the current design, so layer 1 must be
  // chosen again.
  if (gLayerBuffers[0] != nullptr) SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
}

void FillSlotDefaults() {
  int alphabet = CurrentAlphabetListIndex();
  PutStyleIndex(SR_ALPHABET_INDEX, alphabet);
  // Slot 1 is left out. In the others the lettering text, variant letter, rotation and motif text
  // keep what they held, since SaveLiveValues does not touch them.
  for (int n = 2; n <= LAST_SLOT; ++n) {
    LetteringSlot& s = gLetteringSlots[n];
    SaveLiveValues(&s);
    CopyBoundedText(s.alphabetText, sizeof s.alphabetText, AlphabetListText(alphabet), SLOT_LIST_TEXT_CHARS - 1);
    SaveColourCounts(n);
    SaveThreads(n, gThreadColours, gThreadNumbers);
  }
}

void SaveCurrentIntoSlot(WindowHandle, int slot) {
  if (!IsSlot(slot)) return;
  if (gSlotDefaultsPending == 1) {
    // The flag is cleared so that the fill runs once; a second run would overwrite the layers
    // saved in slots 2..49 since.
    gSlotDefaultsPending = 0;
    FillSlotDefaults();
  }
  LetteringSlot& s = gLetteringSlots[slot];
  CaptureLiveLettering(&s);
  SaveColourCounts(slot);
  SaveThreads(slot, gThreadColours, gThreadNumbers);

  int alphabet = CurrentAlphabetListIndex();
  int motif = CurrentMotifListIndex();
  // The style record and the slot's list texts are taken from the same two indexes, so they name
  // the same entries.
  PutStyleIndex(SR_ALPHABET_INDEX, alphabet);
  PutStyleIndex(SR_MOTIF_INDEX, motif);
  CopyBoundedText(s.alphabetText, sizeof s.alphabetText, AlphabetListText(alphabet), SLOT_LIST_TEXT_CHARS - 1);
  CopyBoundedText(s.motifText, sizeof s.motifText, MotifListText(motif), SLOT_LIST_TEXT_CHARS - 1);
}

void ShowSlotInPanel(WindowHandle, int slot) {
  if (!IsSlot(slot)) return;
  const LetteringSlot& s = gLetteringSlots[slot];
  // The design buffer follows gCurrentLayer and the lettering follows `slot`; they belong together
  // only when the two are equal.
  if (gCurrentLayer >= 1 && gCurrentLayer <= LAYER_BUFFER_COUNT - 1 && gLayerBuffers[gCurrentLayer - 1] != nullptr)
    SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);

  // The pointers are restored before anything is shown, because the list searches and
  // ShowMotifVariantList below read them.
  gGlyphRecords = s.glyphRecords;
  gGlyphHeader = s.glyphHeader;
  gAlphabetRecords = s.alphabetRecords;
  gAlphabetHeader = s.alphabetHeader;
  gMotifBuffer = s.motifBuffer;
  gMotifHeaderBlock = s.motifHeaderBlock;
  gMotifRecords = s.motifRecords;
  gMotifHeader = s.motifHeader;
  gLayoutTarget = s.layoutTarget;
  gLetteringMode = s.letteringMode;
  gColourChangeCount = gSlotColourChanges[slot];
  gLetteringLineCount = s.lineCount;
  gRotationAngle = s.rotationAngle;
  gImportedMotif = s.layoutTarget == LAYOUT_IMPORTED ? 1 : 0;

  gLetterSize = s.letterSize;
  gBoldness = s.boldness;
  gLetterWidth = s.letterWidth;
  gKerning = s.kerning;
  gDensityPercent = s.densityPercent;
  gMotifSize = s.motifSize;
  gMotifWidth = s.motifWidth;
  gMotifBaseSize = s.motifBaseSize;
  // Sizes are stored in hundredths of an inch: 250 becomes 2.5. Dividing by 100.0 keeps the
  // fraction that a whole-number division would drop.
  ShowSizeInPanel(PANEL_LETTER_SIZE, gLetterSize / 100.0);
  ShowSizeInPanel(PANEL_MOTIF_SIZE, gMotifSize / 100.0);
  ShowNumberInPanel(PANEL_BOLDNESS, gBoldness);
  ShowNumberInPanel(PANEL_LETTER_WIDTH, gLetterWidth);
  ShowNumberInPanel(PANEL_KERNING, gKerning);
  ShowNumberInPanel(PANEL_DENSITY_PERCENT, gDensityPercent);
  ShowNumberInPanel(PANEL_MOTIF_WIDTH, gMotifWidth);

  // The alphabet list shows the glyph source (the alphabet when the last layout was a motif).
  int alphabet = ListIndexOf(gAlphabetRecordBuffers, gAlphabetCount, gGlyphRecords);
  if (alphabet < 0) alphabet = ListIndexOf(gAlphabetRecordBuffers, gAlphabetCount, gAlphabetRecords);
  // When neither block is in the catalogue, the selection and the list stay as they were.
  if (alphabet >= 0) {
    gAlphabetSelection = static_cast<int16_t>(alphabet);
    SelectPanelListEntry(PANEL_ALPHABET_LIST, alphabet);
  }
  int motif = ListIndexOf(gMotifRecordBuffers, gMotifCount, gMotifRecords);
  if (motif < 0) motif = ListIndexOf(gMotifRecordBuffers, gMotifCount, gMotifBuffer);
  if (motif >= 0) {
    gMotifSelection = static_cast<int16_t>(motif);
    SelectPanelListEntry(PANEL_MOTIF_LIST, motif);
    CopyBoundedText(gDesignName, sizeof gDesignName, MotifListText(motif), 3);
  }
  // This must be set before the list is rebuilt, which picks its selected entry from it. `motif`
  // may still be -1 here; the entries then carry no name.
  gMotifVariantLetter = s.variantLetter[0];
  ShowMotifVariantList(motif);

  CopyBoundedText(gLetteringText, sizeof gLetteringText, s.text, SLOT_TEXT_CHARS - 1);
  // The order is taken from the slot because gLetterOrder is not restored until further down;
  // gLetteringMode and the text must already be in place.
  ShowLetteringTextInPanel(s.letterOrder);

  gStyleId = s.styleId;
  gEnvelopeEffect = s.envelopeEffect;
  gArcRadius = s.arcRadius;
  gTopArcRadius = s.topArcRadius;
  gBottomArcRadius = s.bottomArcRadius;
  gLetterStyleParam = s.letterStyleParam;
  gEffectAngle = s.effectAngle;
  gAlphabetClass = s.alphabetClass;
  std::memcpy(gPartNudge, s.partNudge, sizeof gPartNudge);
  gSelectedPart = s.selectedPart;
  gAlphabetColourCount = gSlotAlphabetColours[slot];
  gStitchSelector = s.stitchSelector;
  gUnderlayOn = s.underlayOn;
  gPartTransformFlags = s.partTransformFlags;
  gLetterOrder = s.letterOrder;
  // Each radio is set or cleared by its own comparison, so a part that matches none of the three
  // leaves all of them off.
  SetPanelCheck(PANEL_PART_MOTIF_RADIO, gSelectedPart == PART_MOTIF);
  SetPanelCheck(PANEL_PART_MONO_NAME_RADIO, gSelectedPart == PART_MONO_NAME);
  SetPanelCheck(PANEL_PART_SECOND_NAME_RADIO, gSelectedPart == PART_SECOND_NAME);
  SetPanelCheck(PANEL_SATIN_RADIO, gStitchSelector == 1);
  SetPanelCheck(PANEL_FILL_RADIO, gStitchSelector == 2);
  SetPanelCheck(PANEL_UNDERLAY_RADIO, gUnderlayOn != 0);
  SetPanelCheck(PANEL_FLIP_HORIZ_CHECK, (gPartTransformFlags & XFORM_FLIP_H) != 0);
  SetPanelCheck(PANEL_FLIP_VERT_CHECK, (gPartTransformFlags & XFORM_FLIP_V) != 0);
  // One box stands for both directions; which of them applies is seen only in the flags.
  SetPanelCheck(PANEL_ROTATE_CHECK, (gPartTransformFlags & (XFORM_ROTATE_RIGHT | XFORM_ROTATE_LEFT)) != 0);
  if (gStitchSelector == 4) gLongStitchMode = -1;

  std::memcpy(gLetterNudge, s.letterNudge, sizeof gLetterNudge);
  gColourCounter = static_cast<int16_t>(gSlotColourGroup[slot]);
  for (int j = 0; j < SLOT_COLOURS; ++j) {
    gThreadNumbers[j] = gSlotThreadNumbers[slot][j];
    // The copy is written along with the live colours, so both hold the slot's colours afterwards.
    gThreadColours[j] = gThreadColourCopy[j] = gSlotThreadColours[slot][j];
  }
}

void SwapSlots(WindowHandle, int slot, int delta) {
  int a = slot, b = slot + delta;
  // Both ends are tested before anything moves, so a refused exchange changes nothing: slot 49
  // with delta 1 would be 50 and is ignored.
  if (!IsSlot(a) || !IsSlot(b) || a == b) return;
  // Pointers change places, not the design data. The live values and gCurrentLayer are not
  // touched, so live changes that have not been saved into a slot take no part in the exchange.
  std::swap(gLayerBuffers[a - 1], gLayerBuffers[b - 1]);
  // The undo history belongs to its buffer and moves with it.
  for (int k = 0; k < UNDO_DEPTH; ++k) std::swap(gUndoSnapshots[a - 1][k], gUndoSnapshots[b - 1][k]);
  for (int k = 0; k < REDO_DEPTH; ++k) std::swap(gRedoSnapshots[a - 1][k], gRedoSnapshots[b - 1][k]);
  // This table is indexed by slot number, without the - 1 of the design and undo tables.
  std::swap(gSlotMotifBuffers[a], gSlotMotifBuffers[b]);
  // The whole slot goes along: every colour and thread number, the stitch selector, the
  // underlay, the class and the list texts.
  std::swap(gLetteringSlots[a], gLetteringSlots[b]);
  for (int j = 0; j < THREAD_TABLE_SIZE; ++j) {
    std::swap(gSlotThreadColours[a][j], gSlotThreadColours[b][j]);
    std::swap(gSlotThreadNumbers[a][j], gSlotThreadNumbers[b][j]);
  }
  // The three counts lie outside LetteringSlot and have to be exchanged one by one; otherwise
  // ShowSlotInPanel would load the other layer's counts.
  std::swap(gSlotColourGroup[a], gSlotColourGroup[b]);
  std::swap(gSlotColourChanges[a], gSlotColourChanges[b]);
  std::swap(gSlotAlphabetColours[a], gSlotAlphabetColours[b]);
}
