// Saved styles: saving single- and multi-layer styles, the files they make, listing the styles
// folder with its checks and limit, applying a style to the live lettering or every layer's
// slot with the substitutions of missing alphabets and motifs, and deleting styles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>
#include <vector>

#include "design/bytes.h"
#include "design/design_globals.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/style_files.h"
#include "platform/sys.h"
#include "tests/support/lettering_fixture.h"

namespace {

constexpr uint32_t kFileBytes = 289 + 380 * 15;

class StyleFilesTest : public LetteringTest {
 protected:
  void SetUp() override {
    LetteringTest::SetUp();
    GlyphSetOptions alpha, serif, crest, frames;
    alpha.name = "Alpha Block";
    serif.name = "Serif Block";
    serif.listIndex = 1;
    crest.name = "-Crest";
    crest.variantCount = 3;
    crest.baseSize = 150;
    frames.name = "Frames";
    frames.variantCount = 2;
    frames.listIndex = 1;
    InstallGlyphSet({}, serif);
    InstallGlyphSet({}, alpha);
    InstallGlyphSet({}, frames, true);
    InstallGlyphSet({}, crest, true);
    std::snprintf(gMotifNames[2], CATALOGUE_NAME_CHARS, "%s", kExternalFileEntry);
    gMotifListCount = 3;
    folder = MakeTempFolder("styles");
    std::snprintf(gStylesFolder, sizeof gStylesFolder, "%s/", folder.c_str());
    gLetteringMode = LETTERING_INITIALS;
    InitialiseSlots();
  }
  void TearDown() override {
    SetWriteFailureAfter(-1);
    RemoveTree(folder);
    LetteringTest::TearDown();
  }
  std::string PathOf(const std::string& name) const { return folder + "/" + name + ".sty"; }
  static int Listed(const char* name) {
    for (int i = 1; i < gStyleCount; ++i)
      if (std::strcmp(gStyleNames[i], name) == 0) return i;
    return -1;
  }
  static void Choose(int alphabet, int motif) {
    gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[alphabet];
    gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[alphabet];
    gMotifRecords = gMotifRecordBuffers[motif];
    gMotifHeader = gMotifHeaders[motif];
  }
  // Live values far from every value a case saves.
  static void Scramble() {
    Choose(0, 1);
    gLetterSize = gBoldness = gLetterWidth = gDensityPercent = gMotifSize = gMotifWidth = 1;
    gKerning = 1;
    gStyleId = STYLE_MONO_Z;
    gEnvelopeEffect = EFFECT_FALL;
    gArcRadius = gTopArcRadius = gBottomArcRadius = 1;
    std::memset(gLetterNudge, 0, sizeof gLetterNudge);
    std::memset(gPartNudge, 0, sizeof gPartNudge);
    gPartTransformFlags = 0;
    gRotationAngle = 99.0f;
    gStitchSelector = 2;
    gMotifVariantLetter = 'C';
    std::snprintf(gLetteringText, sizeof gLetteringText, "%s", "ZZZ");
  }
  std::string folder;
};

// The fields a style keeps; `motifLess` is what applying takes off the motif size.
void ExpectSameLettering(const LetteringSlot& saved, const LetteringSlot& now, int motifLess) {
  EXPECT_EQ(now.styleId, saved.styleId);
  EXPECT_EQ(now.letterSize, saved.letterSize);
  EXPECT_EQ(now.stitchSelector, saved.stitchSelector);
  EXPECT_EQ(now.boldness, saved.boldness);
  EXPECT_EQ(now.letterWidth, saved.letterWidth);
  EXPECT_EQ(now.kerning, saved.kerning);
  EXPECT_EQ(now.densityPercent, saved.densityPercent);
  EXPECT_EQ(now.variantLetter[0], saved.variantLetter[0] == 0 ? '@' : saved.variantLetter[0]);
  EXPECT_EQ(now.motifSize, saved.motifSize - motifLess);
  EXPECT_EQ(now.motifWidth, saved.motifWidth);
  EXPECT_EQ(now.envelopeEffect, saved.envelopeEffect);
  EXPECT_EQ(now.arcRadius, saved.arcRadius);
  EXPECT_EQ(now.topArcRadius, saved.topArcRadius);
  EXPECT_EQ(now.bottomArcRadius, saved.bottomArcRadius);
  EXPECT_EQ(std::memcmp(now.letterNudge, saved.letterNudge, sizeof now.letterNudge), 0);
  EXPECT_EQ(std::memcmp(now.partNudge, saved.partNudge, sizeof now.partNudge), 0);
  EXPECT_STREQ(now.text, saved.text);
  EXPECT_EQ(now.partTransformFlags, saved.partTransformFlags);
  EXPECT_FLOAT_EQ(now.rotationAngle, saved.rotationAngle);
  EXPECT_EQ(now.letteringMode, saved.letteringMode);
  EXPECT_EQ(now.alphabetRecords, saved.alphabetRecords);
  EXPECT_EQ(now.motifRecords, saved.motifRecords);
}

// Distinct live lettering for a case: `k` makes the values of one layer differ from another's.
void SetLiveLettering(int k, uint16_t mode, const char* text, int alphabet, int motif, char variant) {
  gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[alphabet];
  gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[alphabet];
  gMotifRecords = gMotifRecordBuffers[motif];
  gMotifHeader = gMotifHeaders[motif];
  gLetteringMode = mode;
  gLayoutTarget = LAYOUT_MOTIF;  // the motif was laid out last
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text);
  gStyleId = mode == LETTERING_NAMES ? STYLE_ARC_BEND : STYLE_MONO_M;
  gEnvelopeEffect = mode == LETTERING_NAMES ? EFFECT_NARROW_LEFT : EFFECT_NONE;
  gLetterSize = static_cast<uint16_t>(150 + k);
  gBoldness = static_cast<uint16_t>(120 + k);
  gLetterWidth = static_cast<uint16_t>(90 + k);
  gKerning = static_cast<int16_t>(-7 - k);
  gDensityPercent = static_cast<uint16_t>(80 + k);
  gMotifSize = static_cast<uint16_t>(205 + k);
  gMotifWidth = static_cast<uint16_t>(110 + k);
  gArcRadius = static_cast<uint16_t>(310 + k);
  gTopArcRadius = static_cast<uint16_t>(320 + k);
  gBottomArcRadius = static_cast<uint16_t>(330 + k);
  for (int i = 0; i < LETTER_NUDGE_COUNT; ++i) {
    gLetterNudge[i] = static_cast<int16_t>(i + 1 + 10 * k);
    gPartNudge[i] = static_cast<int16_t>(-i - 1 - 10 * k);
  }
  gPartTransformFlags = static_cast<uint16_t>(0xF00F >> (k % 4));
  gRotationAngle = 12.5f + static_cast<float>(k);
  gStitchSelector = static_cast<uint16_t>(1 + k % 2);
  gMotifVariantLetter = variant;
}

TEST_F(StyleFilesTest, SavedStylesComeBackThroughTheListAndGoWhenDeleted) {
  struct Case {
    const char* name;
    bool multi;
    uint16_t mode;
    const char* text;
    int alphabet, motif;
    char variant;
  } cases[] = {
      {"Initials", false, LETTERING_INITIALS, "<A^B>C", 1, 1, 'B'},
      {"Names", false, LETTERING_NAMES, "Anna Bell", 0, 0, 0},
      {"Three Layers", true, LETTERING_INITIALS, "XYZ", 1, 0, 'C'},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi::messages.clear();
    LetteringSlot saved[4] = {};
    if (c.multi) {
      // Layers 2 and 3 get lettering of their own (layer 3 in names mode); layer 1 is live.
      for (int layer = 3; layer >= 1; --layer) {
        SetLiveLettering(layer, layer == 3 ? static_cast<uint16_t>(LETTERING_NAMES) : c.mode, layer == 1 ? c.text : "Layer", layer % 2,
                         layer % 2, c.variant);
        gCurrentLayer = static_cast<int16_t>(layer);
        CaptureLiveLettering(&saved[layer]);
        if (layer > 1) SaveCurrentIntoSlot(nullptr, layer);
      }
      ASSERT_TRUE(SaveStyleNamed(nullptr, c.name));
    } else {
      SetLiveLettering(0, c.mode, c.text, c.alphabet, c.motif, c.variant);
      CaptureLiveLettering(&saved[1]);
      std::snprintf(gStyleName, sizeof gStyleName, "%s", c.name);
      SaveSingleLayerStyle(nullptr);
    }
    ASSERT_EQ(ScriptedUi::messages.size(), 1u);
    EXPECT_EQ(ScriptedUi::messages[0].second, "Ulmora Style Message");
    EXPECT_EQ(ScriptedUi::messages[0].first,
              c.multi ? "The Multi-Layer has been saved and will be available \nthe next time the program is opened."
                      : "This layer has been saved and will be available \nthe next time the program is opened.");
    EXPECT_EQ(ReadBytes(PathOf(c.name)).size(), kFileBytes);

    Scramble();
    for (int layer = 1; layer <= 3; ++layer) std::memset(gLetteringSlots[layer].text, 0, SLOT_TEXT_ENTRY);
    ListStyles(nullptr);
    int index = Listed(c.name);
    ASSERT_GT(index, 0);
    EXPECT_EQ(ApplyStyle(nullptr, index), c.multi ? 1 : 0);
    if (c.multi) {
      for (int layer = 1; layer <= 3; ++layer) {
        SCOPED_TRACE(layer);
        ExpectSameLettering(saved[layer], gLetteringSlots[layer], 0);
        EXPECT_EQ(gLetteringSlots[layer].glyphRecords, saved[layer].alphabetRecords);
      }
      EXPECT_EQ(gSlotDefaultsPending, 0);
    } else {
      LetteringSlot now{};
      CaptureLiveLettering(&now);
      ExpectSameLettering(saved[1], now, 5);
      EXPECT_EQ(gLayoutTarget, LAYOUT_MOTIF);  // the motif was found last
      EXPECT_EQ(gGlyphRecords, gMotifRecords);
      if (c.mode == LETTERING_NAMES) {
        EXPECT_EQ(PanelLog::texts[PANEL_NAMES], c.text);
        EXPECT_EQ(PanelLog::checks[PANEL_NAMES_RADIO], 1);
        EXPECT_EQ(PanelLog::checks[PANEL_INITIALS_RADIO], 0);
      } else {
        EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], "<A");
        EXPECT_EQ(PanelLog::texts[PANEL_LETTER2], "^B");
        EXPECT_EQ(PanelLog::texts[PANEL_LETTER3], ">C");
        EXPECT_EQ(PanelLog::checks[PANEL_INITIALS_RADIO], 1);
      }
      EXPECT_EQ(PanelLog::texts[PANEL_LETTER_SIZE], "1.50");
      EXPECT_EQ(PanelLog::texts[PANEL_KERNING], " -7");
    }
    EXPECT_TRUE(ScriptedUi::messages.size() == 1u) << ScriptedUi::messages.back().first;

    int count = gStyleCount;
    EXPECT_EQ(DeleteStyle(nullptr, c.name), index);
    EXPECT_FALSE(std::filesystem::exists(PathOf(c.name)));
    EXPECT_EQ(Listed(c.name), -1);
    EXPECT_EQ(gStyleCount, count - 1);
    EXPECT_EQ(gStyleBuffer, gStyleRecordBlock);  // the applied block went with its entry
  }
}

TEST_F(StyleFilesTest, TheFilesHoldEveryFieldWhereOtherReadersLookForIt) {
  SetLiveLettering(0, LETTERING_NAMES, "Anna", 1, 0, 0);
  gPartTransformFlags = 0xF00F;
  std::snprintf(gStyleName, sizeof gStyleName, "%s", "Single");
  SaveSingleLayerStyle(nullptr);
  Bytes single = ReadBytes(PathOf("Single"));
  ASSERT_EQ(single.size(), kFileBytes);
  const uint8_t* r = single.data();
  EXPECT_EQ(GetU16(r, SR_STYLE_ID), STYLE_ARC_BEND);
  EXPECT_EQ(GetU16(r, SR_ALPHABET_INDEX), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(r + SR_ALPHABET_NAME), "Serif Block");
  EXPECT_EQ(GetU16(r, SR_MOTIF_INDEX), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(r + SR_MOTIF_NAME), "-Crest");
  EXPECT_EQ(GetU16(r, SR_LAYOUT_TARGET), LAYOUT_NAMES);
  EXPECT_EQ(GetU16(r, SR_LETTER_SIZE), 150);
  EXPECT_EQ(GetI16(r, SR_KERNING), -7);
  EXPECT_EQ(GetU16(r, SR_MOTIF_VARIANT_LETTER), 0x40);  // no picture chosen
  EXPECT_EQ(GetU16(r, SR_MOTIF_SIZE), 205);
  EXPECT_EQ(GetU16(r, SR_ENVELOPE_EFFECT), EFFECT_NARROW_LEFT);
  EXPECT_EQ(GetU16(r, SR_ARC_RADIUS), 310);
  // Nudges: letter 1 y, letter 1 x, ... letter 3 x.
  EXPECT_EQ(GetI16(r, SR_LETTER_NUDGE), LetterNudgeY(1));
  EXPECT_EQ(GetI16(r, SR_LETTER_NUDGE + 2), LetterNudgeX(1));
  EXPECT_EQ(GetI16(r, SR_LETTER_NUDGE + 10), LetterNudgeX(3));
  EXPECT_EQ(GetI16(r, SR_PART_NUDGE), PartNudgeY(1));
  EXPECT_EQ(GetI16(r, SR_PART_NUDGE + 6), PartNudgeX(2));
  EXPECT_STREQ(reinterpret_cast<const char*>(r + SR_TEXT), "Anna");
  EXPECT_EQ(GetU32(r, SR_TRANSFORM_FLAGS), 0xFFFFF00Fu);  // sign-extended
  EXPECT_FLOAT_EQ(GetF32(r, SR_ROTATION_ANGLE), 12.5f);
  EXPECT_EQ(GetU16(r, SR_LETTERING_MODE), LETTERING_NAMES);
  for (uint32_t i = SR_RESERVED; i < SR_TRANSFORM_FLAGS; ++i) EXPECT_EQ(r[i], 0) << i;
  EXPECT_EQ(GetU16(r, SR_RESERVED2), 0);
  for (uint32_t i = STYLE_RECORD_SIZE; i < kFileBytes; ++i) ASSERT_EQ(r[i], 0) << i;

  SaveCurrentIntoSlot(nullptr, 1);
  std::snprintf(gLetteringSlots[2].text, sizeof gLetteringSlots[2].text, "%s", "Second");
  ASSERT_TRUE(SaveStyleNamed(nullptr, "Multi"));
  Bytes multi = ReadBytes(PathOf("Multi"));
  ASSERT_EQ(multi.size(), kFileBytes);
  EXPECT_EQ(std::memcmp(multi.data() + 88, "STYLEML", 7), 0);
  for (uint32_t i = 0; i < 289; ++i) {
    if (i >= 88 && i <= 94) continue;
    if (i % 2 == 0 && i < 279) EXPECT_LE(multi[i], 238) << i;
    else EXPECT_EQ(multi[i], 0) << i;
  }
  for (int layer = 1; layer <= 15; ++layer) {
    const uint8_t* rec = multi.data() + 289 + 380 * (layer - 1);
    SCOPED_TRACE(layer);
    EXPECT_STREQ(reinterpret_cast<const char*>(rec + SR_TEXT), gLetteringSlots[layer].text);
    EXPECT_STREQ(reinterpret_cast<const char*>(rec + SR_ALPHABET_NAME), gLetteringSlots[layer].alphabetText);
    EXPECT_EQ(GetU16(rec, SR_ALPHABET_INDEX), 0);
    EXPECT_EQ(GetU16(rec, SR_MOTIF_INDEX), 0);
    EXPECT_EQ(GetU16(rec, SR_LETTER_SIZE), gLetteringSlots[layer].letterSize);
  }
  EXPECT_STREQ(reinterpret_cast<const char*>(multi.data() + 289 + 380 + SR_TEXT), "Second");
}

void PutNames(uint8_t* record, const char* alphabet, const char* motif) {
  std::snprintf(reinterpret_cast<char*>(record + SR_ALPHABET_NAME), 30, "%s", alphabet);
  std::snprintf(reinterpret_cast<char*>(record + SR_MOTIF_NAME), 30, "%s", motif);
}

// A single-layer style file: one record, as saved with "Serif Block" and "-Crest".
Bytes StyleRecordFile(const std::function<void(uint8_t*)>& edit) {
  Bytes file(kFileBytes, 0);
  uint8_t* r = file.data();
  PutNames(r, "Serif Block", "-Crest");
  PutU16(r, SR_LAYOUT_TARGET, LAYOUT_TEXT);
  PutU16(r, SR_LETTERING_MODE, LETTERING_INITIALS);
  PutU16(r, SR_LETTER_SIZE, 120);
  PutU16(r, SR_BOLDNESS, 100);
  PutU16(r, SR_LETTER_WIDTH, 100);
  PutU16(r, SR_DENSITY_PERCENT, 100);
  PutU16(r, SR_MOTIF_SIZE, 105);
  PutU16(r, SR_MOTIF_WIDTH, 100);
  PutU16(r, SR_MOTIF_VARIANT_LETTER, '@');
  std::snprintf(reinterpret_cast<char*>(r + SR_TEXT), 100, "%s", "AB");
  edit(r);
  return file;
}

TEST_F(StyleFilesTest, ASingleLayerRecordSetsTheLiveLetteringAndThePanel) {
  struct Case {
    const char* label;
    std::function<void(uint8_t*)> edit;
    std::function<void()> before;
    std::function<void()> check;
  } cases[] = {
      {"names mode: names and target 2",
       [](uint8_t* r) {
         PutU16(r, SR_LAYOUT_TARGET, LAYOUT_NAMES);
         PutU16(r, SR_LETTERING_MODE, LETTERING_NAMES);
         r[SR_MOTIF_NAME] = 0;  // no motif: the alphabet decides the target
       },
       [] {},
       [] {
         EXPECT_EQ(gLetteringMode, LETTERING_NAMES);
         EXPECT_EQ(gLayoutTarget, LAYOUT_TEXT);
         EXPECT_EQ(PanelLog::texts[PANEL_NAMES], "AB");
       }},
      {"motif size 105 shows 1.00 in",
       [](uint8_t*) {}, [] {},
       [] {
         EXPECT_EQ(gMotifSize, 100);
         EXPECT_EQ(PanelLog::texts[PANEL_MOTIF_SIZE], "1.00");
         EXPECT_EQ(PanelLog::texts[PANEL_GRID_SIZE], "0.50");
       }},
      {"and 25.40 mm", [](uint8_t*) {}, [] { gUnits = UNITS_METRIC; },
       [] { EXPECT_EQ(PanelLog::texts[PANEL_MOTIF_SIZE], "25.40"); }},
      {"a motif size below 5 gives 0", [](uint8_t* r) { PutU16(r, SR_MOTIF_SIZE, 3); }, [] {},
       [] { EXPECT_EQ(gMotifSize, 0); }},
      {"an initials style laid out last as a motif stays initials",
       [](uint8_t* r) { PutU16(r, SR_LAYOUT_TARGET, LAYOUT_MOTIF); },
       [] { gLetteringMode = LETTERING_NAMES; },
       [] {
         EXPECT_EQ(gLetteringMode, LETTERING_INITIALS);
         EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], "A");
       }},
      {"the envelope is the record's own in initials mode",
       [](uint8_t* r) {
         PutU16(r, SR_STYLE_ID, STYLE_ARC_BEND);
         PutU16(r, SR_ENVELOPE_EFFECT, EFFECT_NONE);
       },
       [] {},
       [] {
         EXPECT_EQ(gStyleId, STYLE_ARC_BEND);
         EXPECT_EQ(gEnvelopeEffect, EFFECT_NONE);
       }},
      {"an angle that is no number is 0",
       [](uint8_t* r) { PutF32(r, SR_ROTATION_ANGLE, std::numeric_limits<float>::quiet_NaN()); }, [] {},
       [] { EXPECT_EQ(gRotationAngle, 0.0f); }},
      {"the transform word's low half",
       [](uint8_t* r) { PutU32(r, SR_TRANSFORM_FLAGS, 0x7FFF0F0F); }, [] {},
       [] { EXPECT_EQ(gPartTransformFlags, 0x0F0F); }},
      {"an unterminated text keeps 99 characters",
       [](uint8_t* r) { std::memset(r + SR_TEXT, 'A', 100); }, [] {},
       [] { EXPECT_EQ(std::strlen(gLetteringText), 99u); }},
      {"a picture letter selects its entry",
       [](uint8_t* r) { PutU16(r, SR_MOTIF_VARIANT_LETTER, 'C'); }, [] {},
       [] {
         EXPECT_EQ(gMotifVariantLetter, 'C');
         EXPECT_EQ(PanelLog::selections[PANEL_MOTIF_VARIANT_LIST], 3);
         EXPECT_EQ(PanelLog::lists[PANEL_MOTIF_VARIANT_LIST].size(), 4u);
         EXPECT_EQ(PanelLog::lists[PANEL_MOTIF_VARIANT_LIST][3], "-Crest  C");
         EXPECT_STREQ(gDesignName, "-Cr");
         EXPECT_EQ(gVariantCount, 3);
         EXPECT_EQ(gMotifBaseSize, 150);
       }},
      {"names matched by their beginning, letters in either case",
       [](uint8_t* r) { PutNames(r, "serif", "FRA"); },
       [] {},
       [] {
         EXPECT_EQ(gAlphabetRecords, gAlphabetRecordBuffers[1]);
         EXPECT_EQ(gMotifRecords, gMotifRecordBuffers[1]);
         EXPECT_EQ(PanelLog::selections[PANEL_ALPHABET_LIST], 1);
         EXPECT_EQ(PanelLog::selections[PANEL_MOTIF_LIST], 1);
       }},
      {"missing, empty or external names keep the current ones silently",
       [](uint8_t* r) { PutNames(r, "Gothic", "zz- External"); },
       [] {},
       [] {
         EXPECT_EQ(gAlphabetRecords, gAlphabetRecordBuffers[0]);
         EXPECT_EQ(gMotifRecords, gMotifRecordBuffers[1]);
         EXPECT_EQ(gLayoutTarget, LAYOUT_TEXT);
         EXPECT_TRUE(ScriptedUi::messages.empty());
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    gUnits = UNITS_INCH;
    Scramble();
    Choose(0, 1);
    gLetteringMode = LETTERING_INITIALS;
    PanelLog::texts.clear();
    PanelLog::selections.clear();
    ScriptedUi::messages.clear();
    c.before();
    WriteBytes(PathOf("Case"), StyleRecordFile(c.edit));
    ListStyles(nullptr);
    ASSERT_EQ(gStyleCount, 2);
    EXPECT_EQ(ApplyStyle(nullptr, 1), 0);
    c.check();
  }
  EXPECT_EQ(ApplyStyle(nullptr, 0), -1);  // the blank entry
  EXPECT_EQ(ApplyStyle(nullptr, 2), -1);
}

TEST_F(StyleFilesTest, AMultiLayerStyleSubstitutesWhatTheProgramLacks) {
  Bytes file(kFileBytes, 0);
  std::memcpy(file.data() + 88, "STYLEML", 7);
  struct Layer {
    const char* alphabet;
    const char* motif;
    char variant;
  } layers[] = {{"Gothic Deluxe", "Stars", 'B'}, {"Al", "", 'A'}, {"serif", "Frames", 'B'}};
  for (int k = 0; k < 3; ++k) {
    uint8_t* r = file.data() + 289 + 380 * k;
    PutNames(r, layers[k].alphabet, layers[k].motif);
    PutU16(r, SR_MOTIF_VARIANT_LETTER, static_cast<uint8_t>(layers[k].variant));
    PutU16(r, SR_LETTER_SIZE, static_cast<uint16_t>(100 + k));
    PutU16(r, SR_LAYOUT_TARGET, LAYOUT_TEXT);
    PutU16(r, SR_LETTERING_MODE, LETTERING_INITIALS);
  }
  WriteBytes(PathOf("Layers"), file);
  uint8_t* slot2Alphabet = gLetteringSlots[2].alphabetRecords = gAlphabetRecordBuffers[0];
  ListStyles(nullptr);
  ASSERT_EQ(gStyleCount, 2);
  EXPECT_EQ(ApplyStyle(nullptr, 1), 1);

  ASSERT_EQ(ScriptedUi::messages.size(), 2u);
  EXPECT_EQ(ScriptedUi::messages[0].second, "Font Substitution Notice");
  EXPECT_EQ(ScriptedUi::messages[0].first,
            "In Layer 1 the font -> Gothic Deluxe <-is not included in the program.\nSerif Block has been "
            "substituted.  Adjustments may be required.");
  EXPECT_EQ(ScriptedUi::messages[1].second, "Motif Missing Notice");
  EXPECT_EQ(ScriptedUi::messages[1].first,
            "In Layer 1 the motif -> Stars <-is not included in the program.\nanother motif has been substituted.  "
            "Adjustments may be required.");
  const LetteringSlot& one = gLetteringSlots[1];
  EXPECT_EQ(one.alphabetRecords, gAlphabetRecordBuffers[1]);
  EXPECT_EQ(one.glyphRecords, gAlphabetRecordBuffers[1]);
  EXPECT_EQ(one.motifRecords, gMotifRecordBuffers[0]);
  EXPECT_EQ(one.variantLetter[0], 0);  // no picture of the missing motif on the other one
  EXPECT_EQ(one.letterSize, 100);
  const LetteringSlot& two = gLetteringSlots[2];
  EXPECT_EQ(two.alphabetRecords, slot2Alphabet);  // a name under 3 characters changes nothing
  EXPECT_EQ(two.motifRecords, gMotifRecordBuffers[0]);  // no motif named: the first
  EXPECT_EQ(two.variantLetter[0], 'A');
  const LetteringSlot& three = gLetteringSlots[3];
  EXPECT_EQ(three.alphabetRecords, gAlphabetRecordBuffers[1]);
  EXPECT_EQ(three.motifRecords, gMotifRecordBuffers[1]);
  EXPECT_EQ(three.motifHeaderBlock, gMotifHeaders[1]);
  EXPECT_EQ(three.variantLetter[0], 'B');
  EXPECT_EQ(gSlotDefaultsPending, 0);
}

TEST_F(StyleFilesTest, TheListIsSortedAfterTheBlankEntryAndRefusesDamagedFiles) {
  Bytes good = StyleRecordFile([](uint8_t*) {});
  auto named = [&](const char* text) {
    return StyleRecordFile([text](uint8_t* r) { std::snprintf(reinterpret_cast<char*>(r + SR_TEXT), 100, "%s", text); });
  };
  WriteBytes(folder + "/beta.sty", named("beta"));
  WriteBytes(folder + "/Alpha.sty", named("alpha"));
  WriteBytes(folder + "/gamma.v2.sty", named("gamma"));
  WriteBytes(folder + "/notes.txt", good);
  Bytes multiCut(289 + 380 * 14, 0);
  std::memcpy(multiCut.data() + 88, "STYLEML", 7);
  struct Damaged {
    const char* file;
    Bytes bytes;
  } damaged[] = {
      {"empty.sty", {}},
      {"short.sty", Bytes(good.begin(), good.begin() + 379)},
      {"cut multi.sty", multiCut},
      {"huge.sty", Bytes(STYLE_FILE_MAX_BYTES + 1, 0)},
      {"a name far too long for any style.sty", good},
  };
  for (const Damaged& d : damaged) WriteBytes(folder + "/" + d.file, d.bytes);
  EXPECT_EQ(ListStyles(nullptr), 0);
  ASSERT_EQ(gStyleCount, 4);
  EXPECT_STREQ(gStyleNames[0], kStyleListBlank);
  EXPECT_STREQ(gStyleNames[1], "Alpha");
  EXPECT_STREQ(gStyleNames[2], "beta");
  EXPECT_STREQ(gStyleNames[3], "gamma");
  EXPECT_EQ(gStyleRecords[0], nullptr);
  EXPECT_EQ(gStyleRecords[4], nullptr);
  ASSERT_EQ(ScriptedUi::messages.size(), std::size(damaged));
  for (const auto& m : ScriptedUi::messages) {
    EXPECT_EQ(m.second, "Style Loading");
    EXPECT_NE(m.first.find("has not been loaded"), std::string::npos) << m.first;
  }
  EXPECT_EQ(PanelLog::selections[PANEL_STYLE_LIST], 0);
  // The blocks follow the names.
  const char* texts[] = {"alpha", "beta", "gamma"};
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(ApplyStyle(nullptr, i), 0);
    EXPECT_STREQ(gLetteringText, texts[i - 1]);
  }
}

TEST_F(StyleFilesTest, TheListHoldsAtMost149StylesAndSaysWhenFilesWereLeftOut) {
  struct Case {
    int files;
    int listed;
    int leftOut;
  } cases[] = {{149, 149, 0}, {151, 149, 2}};
  Bytes one(STYLE_RECORD_SIZE, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files);
    for (int i = 0; i < c.files; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "/s%03d.sty", i);
      WriteBytes(folder + name, one);
    }
    EXPECT_EQ(ListStyles(nullptr), c.leftOut);
    EXPECT_EQ(gStyleCount, c.listed + 1);
    EXPECT_STREQ(gStyleNames[c.listed], "s148");
  }
}

// A name the list could never show is refused on save, in the words the list would use, and
// nothing is written; a name that merely holds a dot is saved and listed by its first part.
TEST_F(StyleFilesTest, NamesTheListCannotShowAreRefusedWhenSaving) {
  for (const char* name : {".", ".hidden", ".sty"}) {
    SCOPED_TRACE(name);
    ScriptedUi::messages.clear();
    EXPECT_FALSE(SaveStyleNamed(nullptr, name));
    ASSERT_EQ(ScriptedUi::messages.size(), 1u);
    EXPECT_EQ(ScriptedUi::messages[0].first,
              std::string(name) + ".sty >>>  has a name that cannot be a style name and has not been saved");
    EXPECT_FALSE(std::filesystem::exists(PathOf(name)));
  }
  EXPECT_TRUE(ListFolder(folder.c_str(), "*").empty());
  ScriptedUi::messages.clear();
  ASSERT_TRUE(SaveStyleNamed(nullptr, "Mr. Smith"));
  EXPECT_EQ(ListStyles(nullptr), 0);
  EXPECT_EQ(Listed("Mr"), 1);
  EXPECT_EQ(ScriptedUi::messages.size(), 1u);  // only the saved message: the file loads
}

TEST_F(StyleFilesTest, DeletingTheThirdStyleRemovesTheThirdEntryAndItsRecord) {
  for (const char* name : {"A", "B", "C", "D"}) WriteBytes(PathOf(name), StyleRecordFile([](uint8_t*) {}));
  ListStyles(nullptr);
  ASSERT_EQ(gStyleCount, 5);
  uint8_t* fourth = gStyleRecords[4];
  EXPECT_EQ(DeleteStyle(nullptr, "C"), 3);
  EXPECT_EQ(gStyleCount, 4);
  EXPECT_STREQ(gStyleNames[3], "D");
  EXPECT_EQ(gStyleRecords[3], fourth);
  EXPECT_EQ(gStyleRecords[4], nullptr);
  EXPECT_FALSE(std::filesystem::exists(PathOf("C")));

  WriteBytes(PathOf("Late"), StyleRecordFile([](uint8_t*) {}));  // saved after the list was made
  EXPECT_EQ(DeleteStyle(nullptr, "Late"), STYLE_DELETED_UNLISTED);
  EXPECT_FALSE(std::filesystem::exists(PathOf("Late")));
  EXPECT_EQ(gStyleCount, 4);

  ScriptedUi::messages.clear();
  EXPECT_EQ(DeleteStyle(nullptr, "../A"), STYLE_NAME_REFUSED);
  EXPECT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(PathOf("A")));

  if (geteuid() != 0) {  // a folder the user may not change keeps its files, and the list its entry
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    EXPECT_EQ(DeleteStyle(nullptr, "A"), STYLE_NOT_DELETED);
    EXPECT_EQ(Listed("A"), 1);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
  }
}

TEST_F(StyleFilesTest, SavingReplacesTheListedCopyOnlyWhenTheWholeFileWasWritten) {
  WriteBytes(PathOf("Wedding"), StyleRecordFile([](uint8_t*) {}));
  ListStyles(nullptr);
  ASSERT_EQ(Listed("Wedding"), 1);
  std::snprintf(gStyleName, sizeof gStyleName, "%s", "Wedding");
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", "CD");
  SaveSingleLayerStyle(nullptr);
  Scramble();
  ApplyStyle(nullptr, 1);
  EXPECT_STREQ(gLetteringText, "CD");  // what was saved, not what was loaded at start-up

  ScriptedUi::messages.clear();
  ScriptedUi::alerts.clear();
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", "EF");
  SetWriteFailureAfter(100);
  SaveSingleLayerStyle(nullptr);
  SetWriteFailureAfter(-1);
  EXPECT_EQ(ScriptedUi::alerts, std::vector<int>{ALERT_DEVICE_FULL});
  EXPECT_TRUE(ScriptedUi::messages.empty());  // no word of a save that did not happen
  Scramble();
  ApplyStyle(nullptr, 1);
  EXPECT_STREQ(gLetteringText, "CD");
  EXPECT_STREQ(reinterpret_cast<const char*>(ReadBytes(PathOf("Wedding")).data() + SR_TEXT), "CD");

  ScriptedUi::messages.clear();
  EXPECT_FALSE(SaveStyleNamed(nullptr, "a:b"));
  EXPECT_FALSE(SaveStyleNamed(nullptr, ""));
  EXPECT_EQ(ScriptedUi::messages.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(folder + "/a:b.sty"));
}

}  // namespace
