// Catalogues: the start-up load of a program folder, the sorted lists and their block
// arrays, the glyph index and the metrics it loads.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/file_kinds.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_text.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

// Writes small glyph files into a temporary program folder, runs the start-up load and checks the
// global lists, block arrays and glyph index it fills. The files must be in place before
// LoadAlphabetsAndMotifs is called, as it reads them from gProgramFolder. Some tests then point
// gGlyphHeader and gGlyphRecords at another entry and index again, which is how one alphabet or
// motif replaces another. The last test calls the sorted insert directly, without a folder load.
class CatalogueTest : public CoreTest {
 protected:
  std::string program;
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    program = MakeTempFolder("program");
    std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", program.c_str());
  }
  void TearDown() override {
    RemoveTree(program);
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  void AddAlphabet(const char* name, const GlyphFileLayout& layout, std::vector<Bytes> records) {
    WriteBytes(program + "/Monogram Alphabets/" + name, BuildGlyphFile(layout, records));
  }
  // The layout is taken by value, so changing its tag here leaves the caller's copy alone and the
  // caller can reuse it for a second file. A tag that already starts with MTF is kept.
  void AddMotif(const char* name, GlyphFileLayout layout, std::vector<Bytes> records) {
    if (std::strncmp(layout.tag, "MTF", 3) != 0) layout.tag = "MTFHEAD";
    WriteBytes(program + "/Monogram Motifs/" + name, BuildGlyphFile(layout, records));
  }
  // The minimum letter size serves as a fingerprint: it shows which file a header block came from
  // after sorting.
  static GlyphFileLayout WithMinSize(uint16_t size) {
    GlyphFileLayout layout;
    layout.minLetterSize = size;
    return layout;
  }
};

// The files are added out of order, with mixed case and one extension in capitals. Each has its
// own size, so a name that moved without its blocks would show.
TEST_F(CatalogueTest, ListsAreSortedAndTheBlockArraysFollowThem) {
  const char* names[] = {"zeta.mgm", "Alpha.mgm", "beta.x.mgm", "beta.mgm", "Gamma.MGM"};
  uint16_t sizes[] = {10, 20, 30, 31, 40};
  for (int i = 0; i < 5; ++i) AddAlphabet(names[i], WithMinSize(sizes[i]), MinimalAlphabetRecords());
  AddMotif("Shell.mtf", GlyphFileLayout{}, MinimalAlphabetRecords());
  LoadAlphabetsAndMotifs(nullptr);
  ASSERT_EQ(gAlphabetCount, 5);
  const char* order[] = {"Alpha", "beta", "beta", "Gamma", "zeta"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(gAlphabetNames[i], order[i]) << i;
  // Entry n's blocks are the file shown at n.
  EXPECT_EQ(GetU16(gAlphabetHeaders[0], GH_MIN_LETTER_SIZE), 20);
  EXPECT_EQ(GetU16(gAlphabetHeaders[3], GH_MIN_LETTER_SIZE), 40);
  EXPECT_EQ(GetU16(gAlphabetHeaders[4], GH_MIN_LETTER_SIZE), 10);
  uint16_t betas = static_cast<uint16_t>(GetU16(gAlphabetHeaders[1], GH_MIN_LETTER_SIZE) +
                                         GetU16(gAlphabetHeaders[2], GH_MIN_LETTER_SIZE));
  // The two may come in either order, so their sum is checked: 30 + 31 = 61. One file listed twice
  // would give 60 or 62.
  EXPECT_EQ(betas, 61);  // both files with the display name "beta" are listed
  for (int i = 0; i < 5; ++i) EXPECT_EQ(GlyphRecordBlockSize(gAlphabetRecordBuffers[i]), gAlphabetRecordSizes[i]);
  // The first alphabet is current and indexed; the external entry ends the motif list.
  EXPECT_EQ(gAlphabetSelection, 0);
  EXPECT_EQ(gGlyphRecords, gAlphabetRecordBuffers[0]);
  EXPECT_EQ(gMinLetterSize, 20);
  EXPECT_EQ(gLayoutTarget, LAYOUT_TEXT);
  EXPECT_EQ(gMotifCount, 1);
  // gMotifCount counts the loaded motifs only, while gMotifListCount also includes the external
  // entry, which has a name but no file in the folder.
  EXPECT_EQ(gMotifListCount, 2);
  EXPECT_STREQ(gMotifNames[1], "zz- External File -zz");
  EXPECT_EQ(gMotifRecords, gMotifRecordBuffers[0]);
  // The catalogue table holds one record per file read, then a zero byte.
  EXPECT_STREQ(reinterpret_cast<const char*>(gCatalogue), "Alpha.mgm");
  // Five alphabets and one motif make six records of 52 bytes, so the closing zero is at offset
  // 312.
  EXPECT_EQ(gCatalogue[6 * 52], 0);
  for (uint8_t* block : gSlotMotifBuffers) ASSERT_NE(block, nullptr);
  EXPECT_EQ(gMotifBuffer, gSlotMotifBuffers[SLOT_MOTIF_BLOCK_COUNT - 1]);
  EXPECT_EQ(gPaintState, 0);
}

// Four files are written and one is listed. The file with the wrong tag is passed over without a
// message, while the corrupt one and the one without a base size are each reported.
TEST_F(CatalogueTest, OnlySoundConvertedAlphabetsWithABaseSizeAreListed) {
  AddAlphabet("Good.mgm", GlyphFileLayout{}, MinimalAlphabetRecords());
  GlyphFileLayout untagged;
  untagged.tag = "NOTHEAD";
  AddAlphabet("Untagged.mgm", untagged, MinimalAlphabetRecords());
  AddAlphabet("Flat.mgm", GlyphFileLayout{}, MinimalAlphabetRecords(0));
  Bytes corrupt = BuildGlyphFile(GlyphFileLayout{}, MinimalAlphabetRecords());
  // Damages the link of a record inside the otherwise valid image. The value is 4 below 2^32, far
  // beyond the end of such a small file.
  SetRecNext(corrupt.data() + 179 + 52, 0, 0xFFFFFFFCu);
  WriteBytes(program + "/Monogram Alphabets/Broken.mgm", corrupt);
  LoadAlphabetsAndMotifs(nullptr);
  ASSERT_EQ(gAlphabetCount, 1);
  EXPECT_STREQ(gAlphabetNames[0], "Good");
  ASSERT_EQ(ScriptedUi::messages.size(), 2u);  // the corrupt file and the one without a base size
  // The order of the messages is not fixed here, so all of them are searched for the one naming
  // Flat.mgm.
  bool baseSizeMessage = false;
  for (auto& [text, caption] : ScriptedUi::messages)
    if (text.find("Flat.mgm") != std::string::npos && text.find("no base size") != std::string::npos) baseSizeMessage = true;
  EXPECT_TRUE(baseSizeMessage);
}

TEST_F(CatalogueTest, EmptyFoldersStillFinishAndTextLaysOutNothing) {
  LoadAlphabetsAndMotifs(nullptr);
  EXPECT_EQ(gAlphabetCount, 0);
  // With no alphabet the record pointer is null, so GlyphRecordRange below has to return false
  // without reading through it.
  EXPECT_EQ(gGlyphRecords, nullptr);
  EXPECT_EQ(gMotifListCount, 1);
  EXPECT_STREQ(gMotifNames[0], "zz- External File -zz");
  for (uint8_t* block : gSlotMotifBuffers) ASSERT_NE(block, nullptr);
  uint32_t start, end;
  EXPECT_FALSE(GlyphRecordRange('A', 0, &start, &end));
  std::snprintf(gLetteringText, sizeof gLetteringText, "ABC");
  gLayoutTarget = LAYOUT_TEXT;
  // Cleared first, so that an alert number left from earlier cannot be taken for one raised by
  // this call.
  gAlertNumber = 0;
  BuildLettering(nullptr, nullptr);
  EXPECT_EQ(gAlertNumber, 0);  // no alert: there is no alphabet to lay the text out in
}

TEST_F(CatalogueTest, IndexFindsEveryGlyphAndCutsAfterCode127) {
  GlyphFileLayout layout;
  layout.alphabetClass = 40;
  AddAlphabet("Block.mgm", layout, MinimalAlphabetRecords());
  LoadAlphabetsAndMotifs(nullptr);
  ASSERT_EQ(gAlphabetCount, 1);
  EXPECT_EQ(gAlphabetClass, CLASS_FULL);
  EXPECT_EQ(gStitchParams.satinDensity, 70);
  EXPECT_EQ(gStitchParams.radialDensity, 92);
  EXPECT_EQ(gVariantCount, 0);
  EXPECT_FLOAT_EQ(gFillOffset, 6.0f);
  uint32_t start, end;
  ASSERT_TRUE(GlyphRecordRange(31, 0, &start, &end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, 52u);
  ASSERT_TRUE(GlyphRecordRange('A', 0, &start, &end));
  // Records are 52 bytes, and a range covers every record of its glyph, so two records give 104.
  EXPECT_EQ(end - start, 104u);  // two records
  // In glyph records the underlay density field holds the glyph key, code * 10 + variant: 'A' is
  // 65, so variant 0 has 650 and variant 1 has 651.
  EXPECT_EQ(RecWord(gGlyphRecords, start, REC_UNDERLAY_DENSITY), 650);
  ASSERT_TRUE(GlyphRecordRange('A', 1, &start, &end));
  EXPECT_EQ(RecWord(gGlyphRecords, start, REC_UNDERLAY_DENSITY), 651);
  EXPECT_EQ(RecFlags(gGlyphRecords, start), OBJF_FEATHER_BOTH);  // flags reduced to feathering
  ASSERT_TRUE(GlyphRecordRange(127, 1, &start, &end));
  // Indexing writes this end into the chain, so walking the records stops here, and the lookup of
  // 127/2 below finds nothing.
  EXPECT_EQ(RecNext(gGlyphRecords, start), 0u);  // the chain ends after 127/1's first record
  EXPECT_EQ(end - start, 52u);
  EXPECT_FALSE(GlyphRecordRange(127, 2, &start, &end));
  // Codes run from 31 to 127 and variants from 0 to 5. The cases step just outside each bound,
  // then go further out with code 200.
  struct Case {
    int code, variant;
  } outside[] = {{30, 0}, {128, 0}, {-1, 0}, {65, 6}, {65, -1}, {200, 3}};
  for (const Case& c : outside) EXPECT_FALSE(GlyphRecordRange(c.code, c.variant, &start, &end)) << c.code;
}

TEST_F(CatalogueTest, IndexIsClearedBeforeEachIndexing) {
  AddAlphabet("Full.mgm", GlyphFileLayout{}, MinimalAlphabetRecords());
  std::vector<Bytes> shortSet;  // glyphs 31/0 .. 32/5 only
  // Six variants are made for each code: k = 7 gives code 32, variant 1 and so the key 321.
  for (int k = 0; k < 12; ++k) shortSet.push_back(GlyphRecordImage(k + 1, (31 + k / 6) * 10 + k % 6, 2));
  // The loader refuses an alphabet without a base size, so this hand-made set must carry one in
  // its first record.
  SetRecWord(shortSet[0].data(), 0, REC_PARAM32, 100);
  AddAlphabet("Short.mgm", GlyphFileLayout{}, shortSet);
  LoadAlphabetsAndMotifs(nullptr);
  ASSERT_EQ(gAlphabetCount, 2);
  uint32_t start, end;
  EXPECT_TRUE(GlyphRecordRange('Z', 0, &start, &end));
  // IndexAlphabet works on whatever these two pointers name, so both must be moved to the same
  // entry before the call.
  gGlyphRecords = gAlphabetRecordBuffers[1];
  gGlyphHeader = gAlphabetHeaders[1];
  IndexAlphabet();
  EXPECT_TRUE(GlyphRecordRange(32, 5, &start, &end));
  EXPECT_FALSE(GlyphRecordRange('Z', 0, &start, &end));  // nothing left from the first alphabet

  // Objects made after an indexing carry the normal underlay density, not a glyph key.
  SetNewObjectDefaults(OBJ_SATIN);
  // The field that holds the key in glyph records is a real density in design objects, so a key
  // left in the defaults would end up in new objects.
  EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 20);
}

TEST_F(CatalogueTest, MotifIndexingLoadsTheMotifsMetrics) {
  GlyphFileLayout layout;
  layout.radialDensity = 50;
  layout.colourCount = 3;
  layout.variantCount = 4;
  AddMotif("Heart.mtf", layout, MinimalAlphabetRecords());
  // The first file is already written, so this change reaches only the second one.
  layout.radialDensity = 120;
  AddMotif("Star.mtf", layout, MinimalAlphabetRecords());
  LoadAlphabetsAndMotifs(nullptr);
  ASSERT_EQ(gMotifCount, 2);
  // A stored radial density of 50 is loaded as 92, while 120 is kept as it is.
  struct Case {
    int entry;
    uint16_t radial;
  } cases[] = {{0, 92}, {1, 120}};
  for (const Case& c : cases) {
    // Reset for each motif, otherwise the second could pass on the 3 left by the first.
    gColourChangeCount = 0;
    gGlyphHeader = gMotifHeaders[c.entry];
    gGlyphRecords = gMotifRecordBuffers[c.entry];
    IndexAlphabetForLayout();
    EXPECT_EQ(gStitchParams.radialDensity, c.radial);
    EXPECT_EQ(gColourChangeCount, 3);
    EXPECT_EQ(gVariantCount, 4);
  }
}

TEST_F(CatalogueTest, NamesCollateWithoutCaseAndEqualNamesKeepTheirOrder) {
  static char names[4][CATALOGUE_NAME_CHARS];
  int count = 0;
  struct Case {
    const char* name;
    int position;
  } cases[] = {{"b", 0}, {"A", 0}, {"B", 2}, {"a", 1}};
  // The count is passed before the insert and then raised. The list grows as b; A b; A b B; A a b
  // B, so a name equal but for case goes after the one already there.
  for (const Case& c : cases) EXPECT_EQ(InsertSortedName(names, count++, 4, c.name), c.position) << c.name;
  // All four places are taken, so the insert returns -1 instead of writing past the array.
  EXPECT_EQ(InsertSortedName(names, 4, 4, "c"), -1);
  // The hyphen collates before a letter, so the external entry comes before a name such as "zzz".
  EXPECT_LT(CompareCatalogueNames("zz- External File -zz", "zzz"), 0);
}
