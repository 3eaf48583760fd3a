// Initials, names and motifs laid out in the bundled alphabets and motifs: the blocks and
// their slots, centring on the grid, size and kerning with real glyphs, replacement, layer
// switching, and stitches regenerated from the result.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_slots.h"
#include "tests/support/lettering_fixture.h"

// Lays text and a motif out through the lettering generator and checks the records this leaves in
// gDesign. A test loads an alphabet, sets globals such as gLetterSize and gLetteringMode, calls
// LayOutText and finds the block marker by its part name. The helpers take that marker's offset
// and read the members' points, slots and flags. Markers are looked up again after each layout,
// because a layout replaces blocks in the list. Most tests end by regenerating the stitches, so
// the records must also be usable and not only well placed.
class BundledLayoutTest : public LetteringTest {
 protected:
  // The box starts inside out, so the first point sets all four edges. With no points it stays
  // inside out and both centres come to 0, so check for members before relying on a centre.
  struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
    // Half the width is added to the left edge, so an odd width rounds towards the minimum on
    // either side of zero: 10..15 gives 12, and -5..0 gives -3.
    int CentreX() const { return minX + (maxX - minX) / 2; }
    int CentreY() const { return minY + (maxY - minY) / 2; }
  };
  std::vector<uint32_t> Members(uint32_t marker) { return BlockMembers(marker); }
  Box MemberBox(uint32_t marker) {
    Box b;
    for (uint32_t rec : Members(marker))
      for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
        int x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
        b.minX = std::min(b.minX, x);
        b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y);
        b.maxY = std::max(b.maxY, y);
      }
    return b;
  }
  std::vector<int> Slots(uint32_t marker) { return MarkerSlots(marker); }
  // Every member is marked with its block; the frame is the members' box; satins carry a
  // density of the table; the layer regenerates.
  void ExpectSoundBlock(uint32_t marker, const std::string& what) {
    int number = RecNumber(gDesign, marker);
    std::vector<uint32_t> members = Members(marker);
    // A failed ASSERT leaves only this helper, not the test that called it, so the caller's later
    // checks still run.
    ASSERT_FALSE(members.empty()) << what;
    // On a marker this word is not a density: it holds the block's own number plus its member
    // count. Block 3 with 4 members holds 7.
    EXPECT_EQ(RecWord(gDesign, marker, REC_DENSITY) - number, static_cast<int>(members.size())) << what;
    for (uint32_t rec : members) {
      EXPECT_TRUE(RecFlags(gDesign, rec) & OBJF_BLOCK_MEMBER) << what;
      EXPECT_EQ(RecWord(gDesign, rec, REC_PARAM38), number) << what;
      uint16_t type = RecType(gDesign, rec);
      EXPECT_FALSE(IsBlockMarkerType(type)) << what;
      if (type == OBJ_SATIN) {
        EXPECT_GE(RecWord(gDesign, rec, REC_DENSITY), 46) << what;
        EXPECT_LE(RecWord(gDesign, rec, REC_DENSITY), 70) << what;
      }
    }
    Box b = MemberBox(marker);
    // Points 0 and 2 of the marker are opposite corners of the frame, the minimum and the maximum,
    // so these four checks fix the whole rectangle.
    EXPECT_EQ(RecPointX(gDesign, marker, 0), b.minX) << what;
    EXPECT_EQ(RecPointY(gDesign, marker, 0), b.minY) << what;
    EXPECT_EQ(RecPointX(gDesign, marker, 2), b.maxX) << what;
    EXPECT_EQ(RecPointY(gDesign, marker, 2), b.maxY) << what;
  }
  void ExpectRegenerates(const std::string& what) {
    EXPECT_EQ(RegenerateStitchList(), GEN_OK) << what;
    // GEN_OK alone would also pass for a nearly empty result, so a minimum number of stitches is
    // required too.
    EXPECT_GT(gStitchCount, 20u) << what;
  }
};

// The kerning marks ^ and < keep slots of their own. In the Triad case the slots are 33, 67 and
// 98: the first letter moves down by 32 to the left set, the third stays as typed for the middle,
// and the second moves up by 32 to the right set and comes last.
TEST_F(BundledLayoutTest, InitialsInEveryAlphabetMakeOneCentredBlockWithTheirCharacters) {
  struct Case {
    const char* alphabet;
    const char* text;
    std::vector<int> slots;
  } cases[] = {
      {"Serif Block", "ABC", {'A', 'B', 'C'}},
      {"Simple Sans", "X^yZ", {'X', '^', 'y', 'Z'}},
      {"Swash Script", "A<bc", {'A', '<', 'b', 'c'}},
      {"Triad Monogram", "ABC", {'A' - 32, 'C', 'B' + 32}},  // left, middle and right sets
  };
  for (const Case& c : cases) {
    LoadBundled(c.alphabet);
    gLetterSize = 100;
    gLetteringMode = LETTERING_INITIALS;
    LayOutText(c.text);
    std::string what = std::string(c.alphabet) + " " + c.text;
    EXPECT_TRUE(ScriptedUi::alerts.empty()) << what;
    ASSERT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 1u) << what;
    uint32_t marker = FindPartMarker(PART_MONO_NAME);
    EXPECT_EQ(Slots(marker), c.slots) << what;
    ExpectSoundBlock(marker, what);
    Box b = MemberBox(marker);
    EXPECT_EQ(b.CentreX(), kCentreX) << what;
    EXPECT_EQ(b.CentreY(), kCentreY) << what;
    // Offset 0 is the first record of the list. Together with the last point of the last object it
    // shows that the design starts and ends at the horizontal centre.
    EXPECT_EQ(RecPointX(gDesign, 0, 0), kCentreX);
    uint32_t last = FindLastObject();
    EXPECT_EQ(RecPointX(gDesign, last, RecPointCount(gDesign, last) - 1), kCentreX) << what;
    ExpectRegenerates(what);
  }
}

TEST_F(BundledLayoutTest, LetterSizeScalesTheRealGlyphs) {
  LoadBundled("Serif Block");
  int heights[2];
  int sizes[2] = {100, 200};
  for (int k = 0; k < 2; ++k) {
    gLetterSize = static_cast<uint16_t>(sizes[k]);
    // Boldness is the same in both runs, so the size is the only thing that can change the height.
    gBoldness = 100;
    LayOutText("H");
    Box b = MemberBox(FindPartMarker(PART_MONO_NAME));
    heights[k] = b.maxY - b.minY;
  }
  // Coordinates are whole units, so doubling is only approximate: a height of 180 at size 100
  // allows 357 to 363 at size 200.
  EXPECT_NEAR(heights[1], 2 * heights[0], 3);
  EXPECT_GT(heights[0], 150) << "a one-inch letter is most of 254 units high";
  EXPECT_LT(heights[0], 300);
}

TEST_F(BundledLayoutTest, AKerningMarkMovesTheNextLetterByTwentyGlyphUnits) {
  LoadBundled("Simple Sans");
  gLetterSize = 100;  // base size 400: 20 glyph units are 5 design units
  // Returns the offset from the block's first point to the first point of its last member. A
  // distance inside the block is unaffected by centring, which shifts both letters together when a
  // kerning mark changes the total width.
  auto letterB = [&](const char* text) {
    LayOutText(text);
    std::vector<uint32_t> members = Members(FindPartMarker(PART_MONO_NAME));
    // The last member is the second letter's last stroke; measure it from the first.
    uint32_t last = members.back();
    return std::make_pair(RecPointX(gDesign, last, 0) - RecPointX(gDesign, members.front(), 0),
                          RecPointY(gDesign, last, 0) - RecPointY(gDesign, members.front(), 0));
  };
  auto plain = letterB("HH");
  auto closer = letterB("H<H");
  auto farther = letterB("H>H");
  // Subtracting the unkerned distance removes the letter width and normal spacing and leaves the
  // kerning alone: 20 * 100 / 400 = 5 units, with 1 allowed for rounding.
  EXPECT_NEAR(closer.first - plain.first, -5, 1);
  EXPECT_NEAR(farther.first - plain.first, 5, 1);
  EXPECT_EQ(closer.second, plain.second);
}

TEST_F(BundledLayoutTest, NamesOfOneAndTwoLinesSitAboveAndBelowTheCentre) {
  for (const char* alphabet : {"Simple Sans", "Swash Script"}) {
    LoadBundled(alphabet);
    gLetterSize = 100;  // each line 158 units off the centre
    gLetteringMode = LETTERING_NAMES;
    LayOutText("Anna Maria\r\nBerg");
    ASSERT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 2u) << alphabet;
    uint32_t first = FindPartMarker(PART_MONO_NAME), second = FindPartMarker(PART_SECOND_NAME);
    // "Anna Maria" has nine letters and a space, and the space takes a slot as well.
    EXPECT_EQ(Slots(first).size(), 10u);
    EXPECT_EQ(Slots(second), (std::vector<int>{'B', 'e', 'r', 'g'}));
    ExpectSoundBlock(first, alphabet);
    ExpectSoundBlock(second, alphabet);
    Box top = MemberBox(first), bottom = MemberBox(second);
    EXPECT_EQ(top.CentreX(), kCentreX) << alphabet;
    EXPECT_EQ(bottom.CentreX(), kCentreX) << alphabet;
    // Y grows downwards in the design, so the first line has the smaller value.
    EXPECT_NEAR(top.CentreY(), kCentreY - 158, 1) << alphabet;
    EXPECT_NEAR(bottom.CentreY(), kCentreY + 158, 1) << alphabet;
    ExpectRegenerates(alphabet);

    // A long name without a break is split after 28 characters; a short one replaces both.
    LayOutText("Abcdefghijklmnopqrstuvwxyzabcdef");
    EXPECT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 2u);
    // The text has 32 characters and no break, so 28 fill the first block and the other 4 are left
    // for the second.
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)).size(), 28u);
    LayOutText("Bo");
    EXPECT_EQ(RecordsOfType(OBJ_LETTERING_BLOCK).size(), 1u);
    EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'B', 'o'}));
    // A single line sits on the centre itself, without the 158 unit offset used for two lines.
    EXPECT_EQ(MemberBox(FindPartMarker(PART_MONO_NAME)).CentreY(), kCentreY);
    ExpectRegenerates(alphabet);
  }
}

TEST_F(BundledLayoutTest, AMotifAndInitialsShareTheCentreAndTheLetteringStartsANewColour) {
  LoadBundled("Serif Block");
  gLetterSize = 100;
  LayOutText("ABC");
  gMotifVariantLetter = 'A';
  gMotifSize = 200;
  gMotifWidth = 100;
  // The same BuildLettering call lays out text or a motif depending on this target, so it must be
  // set before the call.
  gLayoutTarget = LAYOUT_MOTIF;
  BuildLettering(nullptr, nullptr);
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  // The record after the one at offset 0 has to be the motif, although the lettering was laid out
  // first.
  uint32_t motif = ListNext(gDesign, gDesignSize, 0);
  ASSERT_EQ(RecType(gDesign, motif), OBJ_BLOCK);
  ExpectSoundBlock(motif, "motif");
  Box m = MemberBox(motif);
  EXPECT_EQ(m.CentreX(), kCentreX);
  EXPECT_EQ(m.CentreY(), kCentreY);
  EXPECT_NEAR(m.maxY - m.minY, 508, 20) << "two inches high";
  uint32_t lettering = FindPartMarker(PART_MONO_NAME);
  ASSERT_NE(lettering, LIST_END);
  // A higher offset means a later place in the list, so the lettering is sewn after the motif. The
  // next check reads the colour change from the record following the marker, the first one of the
  // lettering.
  EXPECT_GT(lettering, motif);
  EXPECT_EQ(RecWord(gDesign, ListNext(gDesign, gDesignSize, lettering), REC_COLOUR_CHANGE), 1);
  EXPECT_EQ(MemberBox(lettering).CentreX(), kCentreX);
  ExpectRegenerates("motif and initials");
}

TEST_F(BundledLayoutTest, EachLayerKeepsItsLetteringAcrossLayerSwitches) {
  LoadBundled("Serif Block");
  gLetteringMode = LETTERING_INITIALS;
  gLetterSize = 100;
  InitialiseSlots();
  LayOutText("ABC");
  std::vector<uint8_t> layer1(gDesign, gDesign + gFreeOffset);
  int serif = gAlphabetSelection;

  // A layer switch has three steps in this order: save the current state into its slot, change
  // gCurrentLayer, then show the other slot. Showing first would replace the state before it was
  // saved.
  SaveCurrentIntoSlot(nullptr, 1);
  gCurrentLayer = 2;
  ShowSlotInPanel(nullptr, 2);
  ChooseAlphabet("Triad Monogram");
  int triad = gAlphabetSelection;
  LayOutText("XYZ");
  EXPECT_EQ(Slots(FindPartMarker(PART_MONO_NAME)), (std::vector<int>{'X' - 32, 'Z', 'Y' + 32}));

  SaveCurrentIntoSlot(nullptr, 2);
  gCurrentLayer = 1;
  ShowSlotInPanel(nullptr, 1);
  // Only the bytes up to gFreeOffset are compared, since that is the used part of the block. They
  // must match exactly, not just look alike.
  EXPECT_EQ(std::vector<uint8_t>(gDesign, gDesign + gFreeOffset), layer1);
  EXPECT_EQ(PanelLog::selections[PANEL_ALPHABET_LIST], serif);
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER1], "A");
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER3], "C");
  LayOutText("ABC");
  // Laying the same text out again must give identical bytes, so nothing from layer 2's monogram
  // may linger in the restored settings.
  EXPECT_EQ(std::vector<uint8_t>(gDesign, gDesign + gFreeOffset), layer1) << "the same lettering again";

  SaveCurrentIntoSlot(nullptr, 1);
  gCurrentLayer = 2;
  ShowSlotInPanel(nullptr, 2);
  // The second visit to layer 2 brings back its alphabet, class and letters from the slot saved
  // above, with no new choice of alphabet.
  EXPECT_EQ(PanelLog::selections[PANEL_ALPHABET_LIST], triad);
  EXPECT_EQ(gAlphabetClass, CLASS_MONOGRAM);
  EXPECT_EQ(PanelLog::texts[PANEL_LETTER2], "Y");
  ExpectRegenerates("layer 2");
}
