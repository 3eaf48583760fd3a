// The shipped alphabets, motifs and lace library through the program's own loaders: no
// message or alert, every glyph indexed, the metrics loaded, the lace designs in place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "design/bytes.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "files/file_kinds.h"
#include "lettering/catalogue.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

// Runs the program's loaders over the alphabets, motifs and lace library in QV_PROGRAM_FOLDER and
// checks the global tables they fill. ScriptedUi collects messages and alerts, so a load that
// complains shows up as a non-empty list. Each alphabet or motif is made current by pointing
// gGlyphHeader and gGlyphRecords at its buffers, then indexed, and only then walked, because the
// glyph lookups read whichever source is current. The lace test works in a temporary home folder,
// which TearDown removes after putting the environment back.
class ShippedFilesLoadTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    std::snprintf(gProgramFolder, sizeof gProgramFolder, "%s", QV_PROGRAM_FOLDER);
  }
  void TearDown() override {
    // The home path stays empty unless UseTemporaryProfile ran, so other tests leave the
    // environment untouched and remove no folder.
    if (!home.empty()) {
      RestoreVariable("HOME", savedHome);
      RestoreVariable("XDG_CONFIG_HOME", savedConfig);
      RemoveTree(home);
    }
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  // A profile folder of its own for the product folder, without a user-dirs file.
  void UseTemporaryProfile() {
    home = MakeTempFolder("home");
    savedHome = SavedVariable("HOME");
    savedConfig = SavedVariable("XDG_CONFIG_HOME");
    setenv("HOME", home.c_str(), 1);
    // Without this variable the XDG rules place the configuration under HOME, so a value set
    // outside the test cannot lead back to the real profile.
    unsetenv("XDG_CONFIG_HOME");
  }
  // The flag tells an unset variable from one set to an empty text. The value is copied because a
  // later setenv may invalidate the pointer from getenv.
  static std::pair<bool, std::string> SavedVariable(const char* name) {
    const char* v = std::getenv(name);
    return {v != nullptr, v ? v : ""};
  }
  static void RestoreVariable(const char* name, const std::pair<bool, std::string>& saved) {
    if (saved.first) setenv(name, saved.second.c_str(), 1);
    else unsetenv(name);
  }
  std::string home;
  std::pair<bool, std::string> savedHome, savedConfig;
  // Every glyph of the indexed source has records, each carrying its own key.
  static void ExpectEveryGlyphIndexed() {
    for (int code = 31; code <= 127; ++code) {
      for (int variant = 0; variant <= 5; ++variant) {
        if (code == 127 && variant > 1) continue;  // the index ends after 127/1's first record
        uint32_t start, end;
        // A failed assertion leaves only this helper; the calling test goes on with its next
        // alphabet or motif.
        ASSERT_TRUE(GlyphRecordRange(code, variant, &start, &end)) << code << "/" << variant;
        ASSERT_LT(start, end);
        // A next offset of 0 also ends the walk. The key is code * 10 + variant, so code 65 with
        // variant 2 must carry 652; variants stop at 5, so no two glyphs share a key.
        for (uint32_t rec = start; rec < end && rec != 0; rec = RecNext(gGlyphRecords, rec))
          EXPECT_EQ(RecWord(gGlyphRecords, rec, REC_UNDERLAY_DENSITY), code * 10 + variant) << rec;
      }
    }
  }
};

TEST_F(ShippedFilesLoadTest, AlphabetsAndMotifsLoadWithoutAMessageAndIndexEveryGlyph) {
  LoadAlphabetsAndMotifs(nullptr);
  EXPECT_TRUE(ScriptedUi::messages.empty());
  EXPECT_TRUE(ScriptedUi::alerts.empty());

  struct AlphabetCase {
    const char* name;
    uint16_t alphabetClass;
    uint16_t minLetterSize;
  } alphabets[] = {{"Serif Block", CLASS_ANY, 35},
                   {"Simple Sans", CLASS_ANY, 35},
                   {"Swash Script", CLASS_ANY, 50},
                   {"Triad Monogram", CLASS_MONOGRAM, 75}};
  ASSERT_EQ(gAlphabetCount, 4);
  EXPECT_EQ(gGlyphRecords, gAlphabetRecordBuffers[0]);  // Serif Block, first in the list, is current
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(alphabets[i].name);
    EXPECT_STREQ(gAlphabetNames[i], alphabets[i].name);
    gGlyphHeader = gAlphabetHeaders[i];
    gGlyphRecords = gAlphabetRecordBuffers[i];
    EXPECT_EQ(IndexAlphabet(), 0);
    EXPECT_EQ(gAlphabetClass, alphabets[i].alphabetClass);
    EXPECT_EQ(gMinLetterSize, alphabets[i].minLetterSize);
    EXPECT_EQ(gStitchParams.satinDensity, 60);
    ExpectEveryGlyphIndexed();
  }

  const char* motifs[] = {"Frames", "Ornaments"};
  ASSERT_EQ(gMotifCount, 2);
  // The entry just past the two loaded motifs is a name of its own that gMotifCount leaves out.
  EXPECT_STREQ(gMotifNames[2], "zz- External File -zz");
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(motifs[i]);
    EXPECT_STREQ(gMotifNames[i], motifs[i]);
    gGlyphHeader = gMotifHeaders[i];
    gGlyphRecords = gMotifRecordBuffers[i];
    // Cleared for each motif so that the count of 1 expected below cannot include a colour change
    // counted earlier.
    gColourChangeCount = 0;
    IndexAlphabetForLayout();
    EXPECT_EQ(gVariantCount, 3);
    EXPECT_EQ(gColourChangeCount, 1);
    EXPECT_GE(gStitchParams.radialDensity, 92);
    ExpectEveryGlyphIndexed();
    for (int picture = 'A'; picture < 'A' + 3; ++picture) {
      uint32_t start, end;
      ASSERT_TRUE(GlyphRecordRange(picture, 0, &start, &end));
      EXPECT_EQ(RecType(gGlyphRecords, start), OBJ_SATIN) << char(picture);
    }
  }
  // Checked again because the first check came before the indexing of the alphabets and motifs.
  EXPECT_TRUE(ScriptedUi::messages.empty());
}

TEST_F(ShippedFilesLoadTest, TheLaceLibraryLoadsFromTheProductFolderAndKeepsTheStitchDefaults) {
  // The lace library copied into the product folder, as the run command installs it.
  UseTemporaryProfile();
  CreateFolder(GetDocumentsFolder().c_str());
  CreateFolder((GetDocumentsFolder() + "/Quorvane").c_str());
  WriteBytes(GetDocumentsFolder() + "/Quorvane/LaceObjects.ldf",
             ReadBytes(std::string(QV_PROGRAM_FOLDER) + "/LaceObjects.ldf"));

  LoadLaceLibrary(nullptr);
  EXPECT_EQ(gLoadResult, 1);
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  EXPECT_TRUE(ScriptedUi::messages.empty());
  ASSERT_NE(GetU32(gLaceLibrary, 0), 0u);  // loaded
  int designs = 0;
  // The walk is bounded by a step limit taken from the library size, so links that form a loop
  // fail the count instead of hanging the test. Offset 0 is the first record here; LIST_END marks
  // the end.
  uint32_t limit = ListStepLimit(LACE_LIBRARY_SIZE);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, rec), ++steps)
    if (RecType(gLaceLibrary, rec) == OBJ_JUMP_TRIM) ++designs;
  EXPECT_EQ(designs, 6);
  EXPECT_EQ(gUnits, UNITS_INCH);
  // Compares the whole structure byte by byte, so a change to any one parameter during the load is
  // noticed.
  EXPECT_EQ(std::memcmp(&gStitchParams, &kStartupStitchParams, sizeof gStitchParams), 0);
}
