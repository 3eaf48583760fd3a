// The design-file image: the header template, packing a list into a file image and unpacking
// it again, the words a read carries into the next save, and refused record chains.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/design_file.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Fixture for packing and unpacking in place: PackDesignForFile turns the list in gDesign into a
// file image in the same buffer, and UnpackDesignFromFile turns such an image back into a list.
// The tests therefore copy out what they want to compare before the next call overwrites it, and
// copy a patched image back into gDesign before unpacking it.
class DesignFileTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // A fixed clock makes the save time in a packed header predictable. The template is built
    // last, from the state the base set-up leaves, because packing copies from gDesignHeader.
    SetFixedSecondsClock(0x5A6B7C8D);
    BuildDesignFileHeader();
  }
  void TearDown() override {
    // Replaces the fixed time so that it does not carry over into later tests.
    SetFixedSecondsClock(-1);
    CoreTest::TearDown();
  }
  static Bytes ListBytes() { return Bytes(gDesign, gDesign + gFreeOffset); }
  // Valid only straight after a successful pack, when gFreeOffset counts the record bytes alone.
  // The 182 further bytes are the 179-byte header in front of the records and the three zero bytes
  // behind them.
  static Bytes ImageBytes() { return Bytes(gDesign, gDesign + gFreeOffset + 182); }
};

// The list's records in list order, each copied whole with its links as they are.
Bytes CompactedRecords() {
  Bytes out;
  // The step limit ends the walk even if damaged links form a loop.
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    out.insert(out.end(), gDesign + rec, gDesign + rec + RecSize(gDesign, rec));
  return out;
}

TEST_F(DesignFileTest, TheTemplateTakesColoursTagUnitsAndStitchParameters) {
  gThreadColours[0] = 0x00112233;
  gThreadColours[23] = 0x00ABCDEF;
  gUnits = UNITS_METRIC;
  gStitchParams.satinDensity = 61;
  gStitchParams.fillAngle = -45;
  gStitchParams.radialDensity = 77;
  gFillOffset = -3.75f;
  // Two marks set before the rebuild: byte 106 has to survive it, while byte 150 has to be
  // cleared.
  gDesignHeader[DH_RESERVED106] = 0x5A;
  gDesignHeader[150] = 0x77;
  BuildDesignFileHeader();
  EXPECT_EQ(GetU32(gDesignHeader, 0), 0x00112233u);
  // Colours take four bytes each, so number 23 starts at 23 * 4 = 92 and the table ends at byte
  // 95.
  EXPECT_EQ(GetU32(gDesignHeader, 92), 0x00ABCDEFu);
  EXPECT_EQ(std::memcmp(gDesignHeader + DH_TAG, "KAVRPP3", 7), 0);
  EXPECT_EQ(GetU16(gDesignHeader, DH_RESERVED104), 0);
  EXPECT_EQ(gDesignHeader[DH_RESERVED106], 0x5A);  // carried over from the last design read
  EXPECT_EQ(GetU16(gDesignHeader, DH_UNITS), UNITS_METRIC);
  EXPECT_EQ(GetU16(gDesignHeader, DH_HEADER_KIND), 3);
  EXPECT_EQ(GetU16(gDesignHeader, DH_SATIN_DENSITY), 61);
  EXPECT_EQ(GetI16(gDesignHeader, 124), -45);
  // The float offset is stored as a whole number, cut toward zero: -3.75 gives -3, where rounding
  // would give -4.
  EXPECT_EQ(GetI16(gDesignHeader, DH_FILL_OFFSET), -3);
  EXPECT_EQ(GetU16(gDesignHeader, DH_RADIAL_DENSITY), 77);
  EXPECT_EQ(gDesignHeader[150], 0);  // 138..177 cleared
  // The save time stays zero in the template; packing fills it in the image.
  for (uint32_t i = DH_SAVE_TIME_LOW; i < DESIGN_HEADER_TEMPLATE_BYTES; ++i) EXPECT_EQ(gDesignHeader[i], 0) << i;
}

TEST_F(DesignFileTest, PackingGivesTheFileImageAndUnpackingTheCompactedList) {
  struct Case {
    const char* label;
    void (*build)();
    uint32_t fileBytes;  // 0: not checked
  } cases[] = {
      {"start jump only", [] { CommitStartJump(); }, 179 + 52 + 3},
      {"walk and satin",
       [] {
         CommitStartJump();
         AddObject(OBJ_WALK, {{10, 20}, {30, 40}});
         AddObject(OBJ_SATIN, {{0, 0}, {0, 9}, {9, 0}, {9, 9}});
       },
       0},
      {"inserted out of offset order",
       [] {
         BuildWalkList(3);
         // The new record is stored behind the existing ones but linked between objects 2 and 3,
         // so list order and offset order differ and packing has to reorder the bytes. The next
         // offset is read from object 2's link before the insertion changes that link.
         gInsertMode = 1;  // object 5 goes in after object 2
         gInsertAfterOffset = FindObjectByNumber(2);
         gInsertNextOffset = RecNext(gDesign, gInsertAfterOffset);
         AddObject(OBJ_WALK, {{1, 1}, {2, 2}, {3, 3}});
         gInsertMode = 0;
       },
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    ResetCoreState();
    BuildDesignFileHeader();
    c.build();
    // Numbers and record bytes are taken now because packing overwrites the list they come from.
    std::vector<int> numbers = ListNumbers();
    Bytes records = CompactedRecords();
    ASSERT_TRUE(PackDesignForFile());
    Bytes image = ImageBytes();
    if (c.fileBytes) {
      EXPECT_EQ(image.size(), c.fileBytes);
    }
    EXPECT_EQ(gFreeOffset, records.size());
    EXPECT_EQ(std::memcmp(image.data(), gDesignHeader, 96), 0);
    EXPECT_EQ(std::memcmp(image.data() + DH_TAG, "KAVRPP3", 7), 0);
    EXPECT_EQ(image[DH_VERSION + 1], 0);
    EXPECT_EQ(GetU16(image.data(), DH_UNITS), gUnits);
    EXPECT_EQ(GetU16(image.data(), DH_HEADER_KIND), 3);
    // The clock value 0x5A6B7C8D is split: its upper half 0x5A6B goes into this word, and the low
    // part begins with its lowest byte, 0x8D.
    EXPECT_EQ(GetU16(image.data(), DH_SAVE_TIME_HIGH), 0x5A6B);
    EXPECT_EQ(image[DH_SAVE_TIME_LOW], 0x8D);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(image[image.size() - k], 0);
    // Records contiguous from byte 179, linked from there, the first without a predecessor.
    const uint8_t* r = image.data() + DESIGN_HEADER_BYTES;
    // Links in the file count from the first record, not from the start of the image. Offset 0 is
    // thus the first record, and a next link of 0 can only mean the end of the chain.
    uint32_t rec = 0, previous = 0;
    for (size_t k = 0; k < numbers.size(); ++k) {
      EXPECT_EQ(RecNumber(r, rec), numbers[k]);
      EXPECT_EQ(RecPrev(r, rec), k == 0 ? 0u : previous);
      uint32_t next = RecNext(r, rec);
      // With the 52-byte start jump first, its next link is 52; the last record's link is 0.
      EXPECT_EQ(next, k + 1 < numbers.size() ? rec + RecSize(r, rec) : 0u);
      previous = rec;
      rec = next;
    }
    EXPECT_EQ(gLastObjectOffset, previous);
    EXPECT_EQ(gSelectionFirst, 0);

    // gDesign still holds the packed image, so it can be unpacked without copying anything back.
    ASSERT_TRUE(UnpackDesignFromFile(static_cast<uint32_t>(image.size())));
    EXPECT_EQ(ListNumbers(), numbers);
    EXPECT_EQ(gFreeOffset, records.size());
    EXPECT_EQ(gLastObjectOffset, previous);
    // The same records, compacted: only the links differ from the list before.
    Bytes after = ListBytes();
    for (uint32_t at = 0, k = 0; k < numbers.size(); ++k) {
      uint32_t bytes = RecSize(after.data(), at);
      // The first 8 bytes of each record hold its links and are left out. Stepping by record size
      // also shows that the records still lie end to end.
      EXPECT_EQ(std::memcmp(after.data() + at + 8, image.data() + DESIGN_HEADER_BYTES + at + 8, bytes - 8), 0);
      at += bytes;
    }
  }
}

TEST_F(DesignFileTest, AReadCarriesItsHeaderWordsIntoTheNextSave) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 20}, {30, 40}});
  ASSERT_TRUE(PackDesignForFile());
  Bytes image = ImageBytes();
  PutU16(image.data(), DH_RESERVED104, 0x1111);
  PutU16(image.data(), DH_RESERVED106, 0xBEEF);
  // Each byte holds its own index, so a block copied back shifted by even one byte would show.
  for (uint32_t i = DH_RESERVED138; i < DH_SAVE_TIME_HIGH; ++i) image[i] = static_cast<uint8_t>(i);
  PutU16(image.data(), DH_SATIN_DENSITY, 71);
  PutI16(image.data(), 124, -30);           // fill angle
  PutU16(image.data(), 130, 7);             // fill pattern
  PutU16(image.data(), 132, 33);            // underlay density
  PutI16(image.data(), DH_FILL_OFFSET, -9);
  PutU16(image.data(), DH_RADIAL_DENSITY, 95);
  std::memcpy(gDesign, image.data(), image.size());
  ASSERT_TRUE(UnpackDesignFromFile(static_cast<uint32_t>(image.size())));
  EXPECT_EQ(gStitchParams.satinDensity, 71);
  EXPECT_EQ(gStitchParams.fillAngle, -30);
  EXPECT_EQ(gStitchParams.fillPattern, 7);
  EXPECT_EQ(gStitchParams.underlayDensity, 33);
  EXPECT_EQ(gStitchParams.radialDensity, 95);
  EXPECT_FLOAT_EQ(gFillOffset, -9.0f);

  // The template must not be rebuilt before this save: BuildDesignFileHeader would clear the
  // carried bytes from 138 on and take in the satin density of 71 just read.
  ASSERT_TRUE(PackDesignForFile());
  Bytes again = ImageBytes();
  EXPECT_EQ(GetU16(again.data(), DH_RESERVED104), 0);  // always written 0
  EXPECT_EQ(GetU16(again.data(), DH_RESERVED106), 0xBEEF);
  EXPECT_EQ(std::memcmp(again.data() + DH_RESERVED138, image.data() + DH_RESERVED138, DH_SAVE_TIME_HIGH - DH_RESERVED138), 0);
  // The stitch words are the template's as last built: a read refreshes only tag, version,
  // the words 104..110 and bytes 138..177.
  EXPECT_EQ(GetU16(again.data(), DH_SATIN_DENSITY), 60);
}

TEST_F(DesignFileTest, OnlyVersionsThreeAndNineTakeTheUnitsAndOnlyAsInchesOrMetric) {
  struct Case {
    char version;
    uint16_t unitsWord;
    uint16_t before;
    uint16_t after;
  } cases[] = {
      {'1', UNITS_METRIC, UNITS_INCH, UNITS_INCH}, {'2', UNITS_METRIC, UNITS_INCH, UNITS_INCH},
      {'3', UNITS_METRIC, UNITS_INCH, UNITS_METRIC}, {'9', UNITS_METRIC, UNITS_INCH, UNITS_METRIC},
      {'3', UNITS_INCH, UNITS_METRIC, UNITS_INCH},
      {'3', 7, UNITS_METRIC, UNITS_INCH},  // neither: inches, so the units list can switch again
  };
  CommitStartJump();
  ASSERT_TRUE(PackDesignForFile());
  Bytes image = ImageBytes();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.version << " " << c.unitsWord);
    image[DH_VERSION] = static_cast<uint8_t>(c.version);
    PutU16(image.data(), DH_UNITS, c.unitsWord);
    std::memcpy(gDesign, image.data(), image.size());
    // The starting unit is chosen so that a wrong decision shows in each case: it differs from the
    // file's word where that word must be ignored, and from the expected result where the unit
    // must change.
    gUnits = c.before;
    ASSERT_TRUE(UnpackDesignFromFile(static_cast<uint32_t>(image.size())));
    EXPECT_EQ(gUnits, c.after);
    EXPECT_EQ(gDesignHeader[DH_VERSION], c.version);
  }
}

TEST_F(DesignFileTest, UnpackingFollowsTheFileChainAcrossGapsAndRefusesUnsoundOnes) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 20}, {30, 40}});
  ASSERT_TRUE(PackDesignForFile());
  Bytes image = ImageBytes();
  // A second record 100 bytes after the first, with a gap of junk between them.
  Bytes gapped(image.begin(), image.begin() + DESIGN_HEADER_BYTES + 52);
  // The first record ends at 52, and 48 junk bytes put the second at 100, which the patched link
  // then names.
  gapped.resize(gapped.size() + 48, 0xEE);
  gapped.insert(gapped.end(), image.begin() + DESIGN_HEADER_BYTES + 52, image.end());
  SetRecNext(gapped.data() + DESIGN_HEADER_BYTES, 0, 100);
  std::memcpy(gDesign, gapped.data(), gapped.size());
  ASSERT_TRUE(UnpackDesignFromFile(static_cast<uint32_t>(gapped.size())));
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2}));
  // Unpacking keeps the offsets of the file; it does not close the gap.
  EXPECT_EQ(RecNext(gDesign, 0), 100u);
  EXPECT_EQ(RecPrev(gDesign, 100), 0u);  // rebuilt: record 1 has no predecessor,
  EXPECT_EQ(gDesign[60], 0);             // and the gap reads as zeros
  EXPECT_EQ(gLastObjectOffset, 100u);

  struct Case {
    const char* label;
    uint32_t next;
    uint32_t length;
  } refused[] = {
      {"link past the end", 4000, static_cast<uint32_t>(image.size())},
      {"link onto itself", 0, static_cast<uint32_t>(image.size())},
      {"link into the record", 20, static_cast<uint32_t>(image.size())},
      {"record cut", 52, DESIGN_HEADER_BYTES + 60},
      {"header only", 52, DESIGN_HEADER_BYTES},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(c.label);
    Bytes bad = image;
    // The first record cannot link to itself, since its offset 0 would read as the end of the
    // chain. The loop is made in the second record, at 52, and this case's next value goes unused.
    if (std::strcmp(c.label, "link onto itself") == 0) SetRecNext(bad.data() + DESIGN_HEADER_BYTES + 52, 0, 52);
    else SetRecNext(bad.data() + DESIGN_HEADER_BYTES, 0, c.next);
    // The whole image is copied even for the cut cases; only the length passed in says where the
    // file ends. With 60 record bytes, just 8 remain for the record at 52.
    std::memcpy(gDesign, bad.data(), bad.size());
    uint16_t units = gUnits;
    EXPECT_FALSE(UnpackDesignFromFile(c.length));
    EXPECT_EQ(gUnits, units);
  }
}

// A record whose point lies outside the design's range (an x that reads as a stitch-list marker)
// is refused before anything is taken from the file.
TEST_F(DesignFileTest, ARecordWithAPointOutsideTheDesignRangeIsRefused) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{10, 20}, {30, 40}});
  ASSERT_TRUE(PackDesignForFile());
  Bytes image = ImageBytes();
  const uint32_t walk = DESIGN_HEADER_BYTES + 52;
  // Only x has an upper bound: DESIGN_X_MAX passes and one more is refused, while the lowest x and
  // both extremes of y are accepted.
  struct Case {
    int16_t x, y;
    bool accepted;
  } cases[] = {{DESIGN_X_MAX, -32768, true}, {DESIGN_X_MAX + 1, 0, false}, {32767, 40, false}, {-32768, 32767, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << " " << c.y);
    Bytes bad = image;
    // Changes just the walk's second point, so a check of first points alone would miss it.
    SetRecPoint(bad.data(), walk, 1, c.x, c.y);
    std::memcpy(gDesign, bad.data(), bad.size());
    EXPECT_EQ(UnpackDesignFromFile(static_cast<uint32_t>(bad.size())), c.accepted);
  }
}

}  // namespace
