// Per-layer lettering slots: the start-up slots, saving and showing a layer's lettering when
// layers are switched, defaults for unused layers, exchanging two layers, and what the panel
// is shown.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "files/files_globals.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "lettering/lettering_text.h"
#include "tests/support/lettering_fixture.h"

// Gives every test the same start: alphabets at list entries 0 and 1, one motif set with three
// pictures, initials mode and freshly initialised slots. The tests then work on the live globals:
// they set them, save them into a slot, usually disturb them, show the slot again and compare the
// globals and PanelLog with what was saved.
class SlotsTest : public LetteringTest {
 protected:
  // The slots point into the installed alphabets and motifs, so InitialiseSlots has to run after
  // the InstallGlyphSet calls. The list index decides an alphabet's entry, not the order of
  // installing: Alpha Block goes in after Beta Script and still becomes entry 0.
  void SetUp() override {
    LetteringTest::SetUp();
    GlyphSetOptions first, second, motif;
    first.name = "Alpha Block";
    second.name = "Beta Script";
    second.listIndex = 1;
    motif.name = "Frames";
    motif.variantCount = 3;
    InstallGlyphSet({}, second);
    InstallGlyphSet({}, first);
    InstallGlyphSet({}, motif, true);
    gLetteringMode = LETTERING_INITIALS;
    InitialiseSlots();
  }
  // The layer tab: save the current slot, make the layer current, show its slot.
  void SwitchTo(int layer) {
    // Saving has to come before gCurrentLayer changes, because it stores the live globals under
    // the number it is given. With the order reversed, the old layer's lettering would land in the
    // new layer's slot.
    SaveCurrentIntoSlot(nullptr, gCurrentLayer);
    gCurrentLayer = static_cast<int16_t>(layer);
    ShowSlotInPanel(nullptr, layer);
  }
  // Moves the alphabet pointers, the glyph pointers and the selection index together, so that the
  // three never name different list entries.
  void ChooseListEntry(int i) {
    gAlphabetHeader = gGlyphHeader = gAlphabetHeaders[i];
    gAlphabetRecords = gGlyphRecords = gAlphabetRecordBuffers[i];
    gAlphabetSelection = static_cast<int16_t>(i);
  }
  // Copies only the used part of the current layer, up to gFreeOffset. Being a copy, it can still
  // be compared after gDesign has moved to another buffer.
  std::vector<uint8_t> LayerBytes() { return std::vector<uint8_t>(gDesign, gDesign + gFreeOffset); }
};

TEST_F(SlotsTest, StartUpGivesLayers1To49AStartJumpAndTheFirstAlphabetAndMotif) {
  // Live values at start-up, some of which every slot starts without.
  gLetterSize = 80;
  gKerning = 3;
  gStyleId = STYLE_MONO_M;
  gImportedMotif = 1;
  gStitchSelector = 2;
  gUnderlayOn = 1;
  gPartTransformFlags = 0x0011;
  gLetteringLineCount = 2;
  LetterNudgeX(1) = 9;
  PartNudgeY(3) = 4;
  std::snprintf(gLetteringText, sizeof gLetteringText, "XYZ");
  // Entry 1 is made live so that the loop below can tell that start-up gives the slots entry 0 and
  // not whatever alphabet happens to be selected.
  ChooseListEntry(1);
  SetCurrentDesign(gLayerBuffers[2], DESIGN_BUFFER_SIZE);
  AddObject(OBJ_WALK, {{1, 1}, {2, 2}});  // layer 3 had something before
  InitialiseSlots();

  // Buffers count from 0 and slots from 1, so layer n is gLayerBuffers[n - 1] but
  // gLetteringSlots[n]. Size, kerning, style, imported motif, part nudges and text come from the
  // live values. Selector, underlay, transform flags and letter nudges start at 0, and the line
  // count at 1 although 2 was live.
  for (int n = 1; n <= 49; ++n) {
    const uint8_t* layer = gLayerBuffers[n - 1];
    EXPECT_EQ(RecType(layer, 0), OBJ_JUMP) << n;
    EXPECT_EQ(RecNext(layer, 0), 0u) << n;
    EXPECT_EQ(RecNumber(layer, 0), 1) << n;
    EXPECT_EQ(RecPointX(layer, 0, 1), 1) << n;
    EXPECT_EQ(RecPointY(layer, 0, 1), 1) << n;
    const LetteringSlot& s = gLetteringSlots[n];
    EXPECT_EQ(s.glyphRecords, gAlphabetRecordBuffers[0]) << n;
    EXPECT_EQ(s.alphabetHeader, gAlphabetHeaders[0]) << n;
    EXPECT_EQ(s.motifRecords, gMotifRecordBuffers[0]) << n;
    EXPECT_EQ(s.letterSize, 80) << n;
    EXPECT_EQ(s.kerning, 3) << n;
    EXPECT_EQ(s.styleId, STYLE_MONO_M) << n;
    EXPECT_EQ(s.importedMotif, 1) << n;
    EXPECT_EQ(s.stitchSelector, 0) << n;
    EXPECT_EQ(s.underlayOn, 0) << n;
    EXPECT_EQ(s.partTransformFlags, 0) << n;
    EXPECT_EQ(s.lineCount, 1) << n;
    EXPECT_EQ(s.letterNudge[4], 0) << n;
    EXPECT_EQ(s.partNudge[1], 4) << n;
    EXPECT_STREQ(s.text, "XYZ") << n;
    for (int j = 0; j < 31; ++j) {
      EXPECT_EQ(gSlotThreadColours[n][j], gThreadColourCopy[j]) << n << "/" << j;
      EXPECT_EQ(gSlotThreadNumbers[n][j], j + 1) << n << "/" << j;
    }
  }
  EXPECT_TRUE(ListIsEmpty(gLayerBuffers[49], DESIGN_BUFFER_SIZE)) << "layer 50 gets no start jump";
  EXPECT_EQ(gThreadNumbers[0], 1);
  EXPECT_EQ(gThreadNumbers[30], 31);
  EXPECT_EQ(gCurrentLayer, 1);
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  // The start jump already has number 1, so the next object gets 2.
  EXPECT_EQ(NewObjectNumber(), 2);
}

TEST_F(SlotsTest, SwitchingLayersKeepsEachLayersLetteringAndShowsItAgain) {
  gLetterSize = 100;
  gKerning = 2;
  gThreadColours[5] = 0x123456;
  LayOutText("AB");
  std::vector<uint8_t> layer1 = LayerBytes();

  SwitchTo(2);
  EXPECT_EQ(gDesign, gLayerBuffers[1]);
  EXPECT_EQ(NewObjectNumber(), 2) << "layer 2 holds only its start jump";
  // Slot 2 has not been saved yet, and 100 was set only after InitialiseSlots. The value gets
  // there because saving a slot also refreshes the defaults of slots that were never used.
  EXPECT_EQ(gLetterSize, 100) << "a layer never used takes the values live at the first switch";
  EXPECT_EQ(gThreadColours[5], 0x123456u);
  ChooseListEntry(1);
  gLetteringMode = LETTERING_NAMES;
  gLetterSize = 150;
  gKerning = -4;
  gThreadColours[5] = 0x654321;
  LayOutText("Cd");
  std::vector<uint8_t> layer2 = LayerBytes();

  SwitchTo(1);
  // SwitchTo(1) first saves layer 2, which uses alphabet entry 1, so the style record describes
  // the layer being left and not the one being shown.
  EXPECT_EQ(GetU16(gStyleBuffer, 2), 1) << "the saved layer's alphabet index in the style record";
  EXPECT_EQ(GetU16(gStyleBuffer, 34), 0) << "and its motif index";
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
  EXPECT_EQ(LayerBytes(), layer1);
  EXPECT_STREQ(gLetteringText, "AB");
  EXPECT_EQ(gLetterSize, 100);
  EXPECT_EQ(gKerning, 2);
  EXPECT_EQ(gAlphabetRecords, gAlphabetRecordBuffers[0]);
  EXPECT_EQ(gThreadColours[5], 0x123456u);
  EXPECT_EQ(gThreadColourCopy[5], 0x123456u);
  // Sizes are held in hundredths of an inch, so 100 reads "1.00". Kerning is padded to three
  // characters.
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER_SIZE], "1.00");
  EXPECT_EQ(PanelLog::texts[PANEL_KERNING], "  2");
  EXPECT_EQ(PanelLog::texts[PANEL_BOLDNESS], "100");
  EXPECT_EQ(PanelLog::selections[PANEL_ALPHABET_LIST], 0);
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], "A");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER2], "B");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER3], "");
  // Names mode was live when layer 2 was left, so a set initials radio shows that the mode too
  // comes back from the slot.
  EXPECT_EQ(PanelLog::checks[PANEL_INITIALS_RADIO], 1);
  EXPECT_EQ(PanelLog::checks[PANEL_NAMES_RADIO], 0);
  // Laying it out again gives the same records.
  LayOutText(std::string(gLetteringText).c_str());
  // Equal bytes mean that everything the layout depends on here was restored, not just the values
  // checked one by one above.
  EXPECT_EQ(LayerBytes(), layer1);

  SwitchTo(2);
  EXPECT_EQ(LayerBytes(), layer2);
  EXPECT_STREQ(gLetteringText, "Cd");
  EXPECT_EQ(gKerning, -4);
  EXPECT_EQ(gAlphabetRecords, gAlphabetRecordBuffers[1]);
  EXPECT_EQ(PanelLog::selections[PANEL_ALPHABET_LIST], 1);
  EXPECT_EQ(PanelLog::texts[PANEL_NAMES], "Cd");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER_SIZE], "1.50");
  EXPECT_EQ(PanelLog::checks[PANEL_NAMES_RADIO], 1);
  EXPECT_EQ(gThreadColours[5], 0x654321u);
  EXPECT_STREQ(gLetteringSlots[2].alphabetText, "Beta Script");
  EXPECT_STREQ(gLetteringSlots[2].motifText, "Frames");
}

TEST_F(SlotsTest, TheInitialsFieldsGetTheTextInTextOrderWithinTheirTwoCharacters) {
  // A field holds one initial with at most one mark before it. "^A<BC" splits into "^A", "<B" and
  // "C"; in "<<<AB" only the last mark stays with the A; the D of "ABCD" has no field. A mark
  // without a letter, as in "^", is still shown.
  struct Case {
    const char* text;
    const char* fields[3];
  } cases[] = {
      {"ABC", {"A", "B", "C"}},         {"^A<BC", {"^A", "<B", "C"}}, {"A", {"A", "", ""}},
      {"XZY", {"X", "Z", "Y"}},         {"<<<AB", {"<A", "B", ""}},   {"ABCD", {"A", "B", "C"}},
      {"^", {"^", "", ""}},             {"", {"", "", ""}},
  };
  for (const Case& c : cases) {
    std::snprintf(gLetteringText, sizeof gLetteringText, "%s", c.text);
    gLetteringMode = LETTERING_INITIALS;
    SaveCurrentIntoSlot(nullptr, 1);
    ShowSlotInPanel(nullptr, 1);
    EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], c.fields[0]) << c.text;
    EXPECT_EQ(PanelLog::texts[PANEL_LETTER2], c.fields[1]) << c.text;
    EXPECT_EQ(PanelLog::texts[PANEL_LETTER3], c.fields[2]) << c.text;
    EXPECT_STREQ(gLetteringText, c.text) << "the text itself is kept whole";
  }
}

// Text built by ReadInitialsMonogramOrder has the third field in the middle, and the panel has to
// undo that. Text written straight into gLetteringText, as in the test above, is shown in its own
// order.
TEST_F(SlotsTest, InitialsInMonogramOrderAreShownAsTypedSoThatReadingThemBackKeepsTheText) {
  // The fields as the user typed them: A, B, <C; the text in monogram order is "A<CB".
  ScriptedUi::fields = {{FIELD_LETTER1, "A"}, {FIELD_LETTER2, "B"}, {FIELD_LETTER3, "<C"}};
  gLetteringMode = LETTERING_INITIALS;
  ReadInitialsMonogramOrder();
  ASSERT_STREQ(gLetteringText, "A<CB");
  SaveCurrentIntoSlot(nullptr, 1);
  ShowSlotInPanel(nullptr, 1);
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], "A");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER2], "B");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER3], "<C");
  // What the panel shows becomes the next input. Had it shown text order, the fields would be A,
  // <C, B and reading them would give "AB<C", so the initials would change places with each layer
  // switch.
  ScriptedUi::fields = {{FIELD_LETTER1, PanelLog::texts[PANEL_LETTER1]},
                        {FIELD_LETTER2, PanelLog::texts[PANEL_LETTER2]},
                        {FIELD_LETTER3, PanelLog::texts[PANEL_LETTER3]}};
  ReadInitialsMonogramOrder();
  EXPECT_STREQ(gLetteringText, "A<CB");
}

TEST_F(SlotsTest, TheMotifPictureListNamesEveryPictureAndNoneForNoLetter) {
  // Entry 0 is " None" and the pictures follow, so letter 'B' selects 'B' - 'A' + 1 = 2. A zero
  // letter, '@' just below 'A', and 'Z', which would be 26 in a list of three pictures, fall back
  // to 0. A motif name starting with '-' has its pictures lettered instead of numbered.
  struct Case {
    const char* motif;
    char letter;
    std::vector<std::string> entries;
    int selected;
  } cases[] = {
      {"Frames", 'B', {" None", "Frames  1", "Frames  2", "Frames  3"}, 2},
      {"Frames", 0, {" None", "Frames  1", "Frames  2", "Frames  3"}, 0},
      {"Frames", '@', {" None", "Frames  1", "Frames  2", "Frames  3"}, 0},
      {"Frames", 'Z', {" None", "Frames  1", "Frames  2", "Frames  3"}, 0},
      {"-Orn", 'A', {" None", "-Orn  A", "-Orn  B", "-Orn  C"}, 1},
  };
  for (const Case& c : cases) {
    std::snprintf(gMotifNames[0], CATALOGUE_NAME_CHARS, "%s", c.motif);
    gMotifVariantLetter = c.letter;
    SaveCurrentIntoSlot(nullptr, 1);
    // A different live letter makes sure that the one checked below comes from the slot.
    gMotifVariantLetter = 'Q';
    ShowSlotInPanel(nullptr, 1);
    EXPECT_EQ(PanelLog::lists[PANEL_MOTIF_VARIANT_LIST], c.entries) << c.motif;
    EXPECT_EQ(PanelLog::selections[PANEL_MOTIF_VARIANT_LIST], c.selected) << c.motif << " " << int{c.letter};
    // The letter is restored unchanged even when no picture matches it: 'Z' selects " None" but
    // stays 'Z'.
    EXPECT_EQ(gMotifVariantLetter, c.letter);
    EXPECT_EQ(PanelLog::selections[PANEL_MOTIF_LIST], 0);
    EXPECT_EQ(std::string(gDesignName), std::string(c.motif).substr(0, 3));
  }
}

TEST_F(SlotsTest, ThePanelShowsTheSlotsChoicesAndSizesInTheCurrentUnit) {
  // The flip and rotate boxes are expected for the selected part: 0x0002 ticks horizontal flip for
  // the motif, 0x0020 vertical flip for the second name, and 0x8100 rotation for the monogram
  // name. Selector 1 means satin and 2 fill; 0 sets neither radio.
  struct Case {
    uint16_t part, selector, underlay, flags, units;
    int motif, name, second, satin, fill, under, flipH, flipV, rotate;
    const char* size;
  } cases[] = {
      {PART_MOTIF, 1, 0, 0x0002, UNITS_INCH, 1, 0, 0, 1, 0, 0, 1, 0, 0, "1.25"},
      {PART_SECOND_NAME, 2, 1, 0x0020, UNITS_INCH, 0, 0, 1, 0, 1, 1, 0, 1, 0, "1.25"},
      {PART_MONO_NAME, 0, 0, 0x8100, UNITS_METRIC, 0, 1, 0, 0, 0, 0, 0, 0, 1, "31.75"},
  };
  for (const Case& c : cases) {
    gSelectedPart = c.part;
    gStitchSelector = c.selector;
    gUnderlayOn = c.underlay;
    gPartTransformFlags = c.flags;
    gUnits = c.units;
    // The stored size does not depend on the unit; only its display does. 125 is 1.25 inches,
    // shown in metric as 1.25 * 25.4 = 31.75.
    gLetterSize = 125;
    SaveCurrentIntoSlot(nullptr, 1);
    // Clearing the live values means the checks can pass only if showing the slot brings them
    // back. gUnits is left alone because the display follows the current unit.
    gSelectedPart = 0;
    gStitchSelector = gUnderlayOn = gPartTransformFlags = 0;
    ShowSlotInPanel(nullptr, 1);
    EXPECT_EQ(gSelectedPart, c.part);
    EXPECT_EQ(gPartTransformFlags, c.flags);
    EXPECT_EQ(PanelLog::checks[PANEL_PART_MOTIF_RADIO], c.motif);
    EXPECT_EQ(PanelLog::checks[PANEL_PART_MONO_NAME_RADIO], c.name);
    EXPECT_EQ(PanelLog::checks[PANEL_PART_SECOND_NAME_RADIO], c.second);
    EXPECT_EQ(PanelLog::checks[PANEL_SATIN_RADIO], c.satin);
    EXPECT_EQ(PanelLog::checks[PANEL_FILL_RADIO], c.fill);
    EXPECT_EQ(PanelLog::checks[PANEL_UNDERLAY_RADIO], c.under);
    EXPECT_EQ(PanelLog::checks[PANEL_FLIP_HORIZ_CHECK], c.flipH);
    EXPECT_EQ(PanelLog::checks[PANEL_FLIP_VERT_CHECK], c.flipV);
    EXPECT_EQ(PanelLog::checks[PANEL_ROTATE_CHECK], c.rotate);
    EXPECT_EQ(PanelLog::texts[PANEL_LETTER_SIZE], c.size);
  }
  gStitchSelector = 4;  // slow speed
  gLongStitchMode = 0;
  SaveCurrentIntoSlot(nullptr, 1);
  ShowSlotInPanel(nullptr, 1);
  // The mode was 0 before saving, so the -1 is derived from selector 4 and not merely carried
  // through the slot.
  EXPECT_EQ(gLongStitchMode, -1);
}

TEST_F(SlotsTest, SlotTextsAreBoundedAndTerminated) {
  std::string longText(200, 'N');
  std::snprintf(gLetteringText, sizeof gLetteringText, "%s", longText.c_str());
  std::string longName(60, 'L');
  std::snprintf(gAlphabetNames[0], CATALOGUE_NAME_CHARS, "%s", longName.c_str());
  std::snprintf(gMotifNames[0], CATALOGUE_NAME_CHARS, "%s", longName.c_str());
  // The slot is chosen by the argument alone: slot 5 is written while layer 1 is current.
  SaveCurrentIntoSlot(nullptr, 5);
  const LetteringSlot& s = gLetteringSlots[5];
  EXPECT_EQ(std::strlen(s.text), 99u);
  EXPECT_EQ(std::strlen(s.alphabetText), 29u);
  EXPECT_EQ(std::strlen(s.motifText), 29u);
  // The rest of the text field is zero-filled, so no remains of a longer earlier text stay behind
  // the terminator.
  for (size_t i = 99; i < sizeof s.text; ++i) EXPECT_EQ(s.text[i], '\0');
  EXPECT_EQ(std::strlen(gLetteringSlots[7].alphabetText), 29u) << "the defaults of unused slots too";
  gCurrentLayer = 5;
  ShowSlotInPanel(nullptr, 5);
  EXPECT_EQ(std::strlen(gLetteringText), 99u);
  EXPECT_EQ(std::string(gLetteringText), longText.substr(0, 99));
  // Slots outside 1..49 are neither written nor read.
  gLetterSize = 777;
  // Slot 0 exists in the array but belongs to no layer, so its size staying 0 shows that the save
  // was refused. The live 777 surviving shows that showing slot -1 changed nothing.
  SaveCurrentIntoSlot(nullptr, 50);
  SaveCurrentIntoSlot(nullptr, 0);
  ShowSlotInPanel(nullptr, -1);
  EXPECT_EQ(gLetteringSlots[0].letterSize, 0);
  EXPECT_EQ(gLetterSize, 777);
}

TEST_F(SlotsTest, SwappingExchangesTwoLayersWithEverythingThatBelongsToThem) {
  // Layer 3: a walk, alphabet 0, selector 1, underlay, class 4; layer 4: a satin, alphabet 1,
  // selector 2, no underlay, class 5.
  auto fill = [&](int layer, uint16_t type, int alphabet, uint16_t selector, uint16_t underlay, uint16_t cls,
                  uint32_t colourBase, const char* text) {
    gCurrentLayer = static_cast<int16_t>(layer);
    SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
    // The snapshot has to be taken once this layer is current and before the object is added. Undo
    // history is kept per layer, counted from 0, so layer 3 finds its snapshot in
    // gUndoSnapshots[2].
    MarkDesignModified();  // an undo snapshot of this layer
    AddObject(type, {{layer, layer}, {10 * layer, 10 * layer}});
    ChooseListEntry(alphabet);
    gStitchSelector = selector;
    gUnderlayOn = underlay;
    gAlphabetClass = cls;
    std::snprintf(gLetteringText, sizeof gLetteringText, "%s", text);
    for (int j = 0; j < SLOT_COLOURS; ++j) {
      gThreadColours[j] = colourBase + j;
      // Gives each layer its own run of thread numbers: base 0x300 yields 3 + j and base 0x400
      // yields 4 + j, so a mixed-up exchange would show.
      gThreadNumbers[j] = static_cast<uint16_t>(colourBase / 0x100 + j);
    }
    gColourChangeCount = static_cast<uint16_t>(layer);
    SaveCurrentIntoSlot(nullptr, layer);
  };
  fill(3, OBJ_WALK, 0, 1, 1, CLASS_FULL, 0x300, "THREE");
  fill(4, OBJ_SATIN, 1, 2, 0, CLASS_MONOGRAM, 0x400, "FOUR");
  // These pointers are noted before the swap because the swap exchanges the buffer pointers, not
  // the bytes in the buffers.
  uint8_t* buffer3 = gLayerBuffers[2];
  uint8_t* buffer4 = gLayerBuffers[3];
  uint8_t* motif3 = gSlotMotifBuffers[3];
  DesignSnapshot undo3 = gUndoSnapshots[2][0];
  // Without this check, the later comparison of snapshot pointers would also pass if both were
  // null.
  ASSERT_NE(undo3.bytes, nullptr);

  // The last argument is the direction: layer 3 with 1 trades places with layer 4, and -1 would
  // mean layer 2.
  SwapSlots(nullptr, 3, 1);
  EXPECT_EQ(gLayerBuffers[2], buffer4);
  EXPECT_EQ(gLayerBuffers[3], buffer3);
  EXPECT_EQ(gSlotMotifBuffers[4], motif3);
  EXPECT_EQ(gUndoSnapshots[3][0].bytes, undo3.bytes) << "the undo history follows its layer";
  const LetteringSlot& moved = gLetteringSlots[4];
  EXPECT_STREQ(moved.text, "THREE");
  EXPECT_EQ(moved.alphabetRecords, gAlphabetRecordBuffers[0]);
  EXPECT_EQ(moved.stitchSelector, 1);
  EXPECT_EQ(moved.underlayOn, 1);
  EXPECT_EQ(moved.alphabetClass, CLASS_FULL);
  EXPECT_STREQ(moved.alphabetText, "Alpha Block");
  for (int j = 0; j < SLOT_COLOURS; ++j) {
    EXPECT_EQ(gSlotThreadColours[4][j], 0x300u + j) << j;
    EXPECT_EQ(gSlotThreadNumbers[4][j], 3 + j) << j;
    EXPECT_EQ(gSlotThreadColours[3][j], 0x400u + j) << j;
  }
  EXPECT_EQ(gSlotColourChanges[4], 3);
  EXPECT_STREQ(gLetteringSlots[3].text, "FOUR");
  EXPECT_EQ(gLetteringSlots[3].stitchSelector, 2);
  EXPECT_STREQ(gLetteringSlots[3].alphabetText, "Beta Script");

  // The user follows the moved layer to its new number.
  gCurrentLayer = 4;
  ShowSlotInPanel(nullptr, 4);
  EXPECT_EQ(gDesign, buffer3);
  // Record 0 is the start jump, so the walk added to the old layer 3 is the record after it.
  EXPECT_EQ(RecType(gDesign, ListNext(gDesign, gDesignSize, 0)), OBJ_WALK);
  EXPECT_STREQ(gLetteringText, "THREE");
  EXPECT_EQ(gStitchSelector, 1);
  // Entry 31 lies beyond the 31 colours checked at start-up, so this also covers the upper part of
  // the table: 3 + 31 = 34.
  EXPECT_EQ(gThreadNumbers[31], 3 + 31);

  // Layer 1 cannot move left nor layer 49 right.
  uint8_t* first = gLayerBuffers[0];
  // The neighbours would be 0 and 50, outside the lettering layers 1 to 49, so both calls have to
  // leave everything in place.
  SwapSlots(nullptr, 1, -1);
  SwapSlots(nullptr, 49, 1);
  EXPECT_EQ(gLayerBuffers[0], first);
}

TEST_F(SlotsTest, ClearingTheLetterNudgesLeavesThePartNudges) {
  // Each nudge gets its own nonzero value, for example 2, -2 and 20 for n = 2, so a clear that
  // reached into the part nudges would be noticed.
  for (int n = 1; n <= 3; ++n) {
    LetterNudgeX(n) = static_cast<int16_t>(n);
    LetterNudgeY(n) = static_cast<int16_t>(-n);
    PartNudgeX(n) = static_cast<int16_t>(10 * n);
  }
  ClearLetterNudges();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(LetterNudgeX(n), 0);
    EXPECT_EQ(LetterNudgeY(n), 0);
    EXPECT_EQ(PartNudgeX(n), 10 * n);
  }
}
