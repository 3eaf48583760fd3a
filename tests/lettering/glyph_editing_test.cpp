// Glyph editing: a glyph loaded into the layer, redigitized, stored and saved, then reloaded
// from its file and laid out with the change while the other letters stay as they were; the
// code and end-point limits; the source's block growing; connection points aligned.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "design/core_state.h"
#include "files/file_kinds.h"
#include "files/files_globals.h"
#include "lettering/catalogue.h"
#include "lettering/glyph_editing.h"
#include "lettering/lettering_globals.h"
#include "tests/support/lettering_fixture.h"

namespace {

using Points = std::vector<std::pair<int, int>>;

class GlyphEditingTest : public LetteringTest {
 protected:
  void TearDown() override {
    if (!folder.empty()) RemoveTree(folder);
    LetteringTest::TearDown();
  }
  // Every point of the layer's records that are not block markers.
  Points LayerPoints() {
    Points points;
    for (uint32_t rec : Records()) {
      const uint16_t type = RecType(gDesign, rec);
      if (rec == 0 || type == OBJ_BLOCK || type == OBJ_LETTERING_BLOCK) continue;
      for (int i = 0; i < RecPointCount(gDesign, rec); ++i) points.push_back({RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i)});
    }
    return points;
  }
  Points LayOut(const char* text) {
    LayOutText(text);
    return LayerPoints();
  }
  std::string folder;
};

}  // namespace

TEST_F(GlyphEditingTest, EditedGlyphSavedAndReloadedLaysOutWithItsChange) {
  LoadBundled("Simple Sans");
  // "AB": the line's last record (the exit of its last letter) is not laid out.
  const Points originalA = LayOut("AB"), originalB = LayOut("B");
  ASSERT_FALSE(originalA.empty());

  // The body of 'A' into the layer, ending at connection point 3.
  ASSERT_TRUE(LoadGlyphIntoLayer('A', 0, 3));
  const std::vector<uint32_t> loaded = Records();
  ASSERT_FALSE(loaded.empty());
  EXPECT_EQ(RecType(gDesign, 0), OBJ_WALK) << "the body's first record becomes a walk";
  for (size_t k = 0; k < loaded.size(); ++k) {
    EXPECT_EQ(RecNumber(gDesign, loaded[k]), static_cast<int>(k) + 1);
    EXPECT_EQ(RecWord(gDesign, loaded[k], REC_PARAM34), 3);
    EXPECT_EQ(RecWord(gDesign, loaded[k], REC_UNDERLAY_DENSITY), 650);
  }
  // The first record's second point moved 80 units to the right, and a stroke added before
  // the body's last record (its exit, which the layout joins to the next letter).
  const int movedX = RecPointX(gDesign, 0, 1) + 80, movedY = RecPointY(gDesign, 0, 1);
  SetRecPoint(gDesign, 0, 1, movedX, movedY);
  SetNewObjectDefaults(OBJ_WALK);
  EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 650) << "objects digitized next belong to the glyph";

  const uint8_t* before = gGlyphRecords;
  const uint32_t blockBefore = GlyphRecordBlockSize(gGlyphRecords);
  ASSERT_TRUE(StoreGlyphIntoAlphabet());
  EXPECT_GT(static_cast<uint32_t>(gFileLength), 0u);
  if (static_cast<uint32_t>(gFileLength) > blockBefore) {
    EXPECT_NE(gGlyphRecords, before) << "the grown glyph grew the block";
    EXPECT_GE(GlyphRecordBlockSize(gGlyphRecords), static_cast<uint32_t>(gFileLength));
  }

  // Saved as a file and read back by the alphabet loader, as the catalogue reads it.
  std::vector<uint8_t> file;
  BuildGlyphSourceFile(false, &file);
  ASSERT_GT(file.size(), 179u);
  folder = MakeTempFolder("glyph-edit");
  const std::string path = folder + "/Edited Sans.mgm";
  WriteBytes(path, file);
  ASSERT_EQ(LoadFileOfKind(nullptr, path.c_str(), KIND_ALPHABET), 1);
  ASSERT_NE(gGlyphRecords, nullptr) << "the saved alphabet is not corrupt";
  const int n = gAlphabetCount++;
  gAlphabetHeaders[n] = gGlyphHeader;
  gAlphabetRecordBuffers[n] = gGlyphRecords;
  gAlphabetRecordSizes[n] = static_cast<uint32_t>(gLibraryFileSize);
  std::snprintf(gAlphabetNames[n], CATALOGUE_NAME_CHARS, "%s", "Edited Sans");
  ChooseAlphabet("Edited Sans");
  CommitStartJump();  // the layer starts again, as after the store command

  const Points editedA = LayOut("AB");
  uint32_t start = 0, end = 0;
  ASSERT_TRUE(GlyphRecordRange('A', 0, &start, &end));
  EXPECT_EQ(RecPointX(gGlyphRecords, start, 1), movedX) << "the saved file holds the change";
  EXPECT_EQ(RecPointY(gGlyphRecords, start, 1), movedY);
  EXPECT_EQ(editedA.size(), originalA.size());
  EXPECT_NE(editedA, originalA) << "the layout shows the change";
  EXPECT_EQ(LayOut("B"), originalB) << "the glyphs after the edited one are kept";
}

TEST_F(GlyphEditingTest, CodeAndEndPointAreHeldToTheirRanges) {
  InstallGlyphSet({}, {});
  ASSERT_TRUE(LoadGlyphIntoLayer(20, 0, 0));  // below 31: the first code; end point 0: 1
  EXPECT_EQ(gIndexCode, 31);
  EXPECT_EQ(RecWord(gDesign, 0, REC_PARAM34), 1);
  EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 310);
  ASSERT_TRUE(LoadGlyphIntoLayer(200, 1, 9));  // above 127: the last code
  EXPECT_EQ(gIndexCode, 127);
  EXPECT_EQ(RecWord(gDesign, 0, REC_PARAM34), 1);
  EXPECT_EQ(NewObjectWord(REC_UNDERLAY_DENSITY), 1271);
}

TEST_F(GlyphEditingTest, ConnectionPointsAligned) {
  // 'B' ends at connection point 3; base size 100: the points lie 0, 63, 127, 190 and 254 up.
  GlyphRecordShape body;
  body.points = {{10, 0}, {30, -100}, {40, 5}};
  body.connection = 3;
  InstallGlyphSet({{{'B', 0}, {body}}}, {});
  AlignGlyphConnectionPoints();
  uint32_t start = 0, end = 0;
  IndexAlphabet();
  ASSERT_TRUE(GlyphRecordRange('B', 1, &start, &end));
  const int p1x = RecPointX(gGlyphRecords, start, 0), p1y = RecPointY(gGlyphRecords, start, 0);
  const int expected[] = {0, 0, 63, 127, 190, 254};
  for (int v = 2; v <= 5; ++v) {
    ASSERT_TRUE(GlyphRecordRange('B', v, &start, &end));
    EXPECT_EQ(RecPointX(gGlyphRecords, start, 0), p1x);
    EXPECT_EQ(RecPointY(gGlyphRecords, start, 0), p1y - expected[v]) << v;
  }
  ASSERT_TRUE(GlyphRecordRange('B', 0, &start, &end));
  uint32_t lastBody = start;
  for (uint32_t rec = start; rec < end; rec = RecNext(gGlyphRecords, rec)) {
    lastBody = rec;
    if (RecNext(gGlyphRecords, rec) == 0) break;
  }
  EXPECT_EQ(RecPointY(gGlyphRecords, lastBody, RecPointCount(gGlyphRecords, lastBody) - 1), p1y - 127);
}

TEST_F(GlyphEditingTest, GlyphThatGrowsGrowsItsSourceBlock) {
  InstallGlyphSet({}, {});
  const uint32_t blockBefore = GlyphRecordBlockSize(gGlyphRecords);
  uint32_t start = 0, end = 0;
  ASSERT_TRUE(GlyphRecordRange('B', 0, &start, &end));
  const uint32_t bRecords = end - start;
  ASSERT_TRUE(LoadGlyphIntoLayer('A', 0, 2));
  for (int k = 0; k < 60; ++k) {
    SetNewObjectDefaults(OBJ_WALK);
    for (int i = 0; i < 40; ++i) SetRecPoint(gNewObject, 0, i, 10 * i, k);
    ASSERT_EQ(CommitNewObject(40), COMMIT_OK);
  }
  ASSERT_TRUE(StoreGlyphIntoAlphabet());
  EXPECT_GT(static_cast<uint32_t>(gFileLength), blockBefore);
  EXPECT_GE(GlyphRecordBlockSize(gGlyphRecords), static_cast<uint32_t>(gFileLength));
  EXPECT_EQ(gAlphabetRecords, gGlyphRecords);
  EXPECT_EQ(gAlphabetRecordBuffers[0], gGlyphRecords);
  ASSERT_TRUE(GlyphRecordRange('B', 0, &start, &end)) << "the glyphs after it are indexed again";
  EXPECT_EQ(end - start, bRecords);
  ASSERT_TRUE(GlyphRecordRange('A', 0, &start, &end));
  EXPECT_GT(end - start, 60u * RecordBytes(40));
}
