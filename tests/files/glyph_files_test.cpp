// Alphabet and motif files: tags, header sizes, chain conversion and corrupt chains.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/file_kinds.h"
#include "files/glyph_files.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

// Loads glyph files through the open dispatcher. An alphabet ends up in gGlyphRecords and
// gGlyphHeader, a motif in gMotifBuffer and gMotifHeaderBlock. These blocks outlive the load, so
// the fixture frees them.
class GlyphFileTest : public CoreTest {
 protected:
  std::string folder;
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    folder = MakeTempFolder("glyph");
  }
  void TearDown() override {
    FreeFixedBlock(gGlyphRecords);
    FreeFixedBlock(gGlyphHeader);
    FreeFixedBlock(gMotifBuffer);
    FreeFixedBlock(gMotifHeaderBlock);
    // The pointers are cleared so that the next test does not find, or free again, blocks that are
    // gone.
    gGlyphRecords = gGlyphHeader = gMotifBuffer = gMotifHeaderBlock = nullptr;
    RemoveTree(folder);
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  // Writes the file and opens it as `kind` the way the catalogue loader does.
  void Open(const Bytes& file, uint16_t kind, const char* name = "Test.mgm") {
    std::string path = folder + "/" + name;
    WriteBytes(path, file);
    // These kinds take their path straight from gFilePath, so no dialog answer is needed.
    std::snprintf(gFilePath, sizeof gFilePath, "%s", path.c_str());
    OpenFileOfKind(kind, nullptr);
  }
  // The records have 2, 3 and 2 points and are 52, 56 and 52 bytes long. They therefore start at
  // 0, 52 and 108, the offsets the tests below look for.
  static std::vector<Bytes> ThreeRecords() {
    return {GlyphRecordImage(1, 310, 2), GlyphRecordImage(2, 311, 3), GlyphRecordImage(3, 312, 2)};
  }
};

TEST_F(GlyphFileTest, EveryTagConvertsWithItsHeaderSize) {
  struct Case {
    const char* tag;
    bool shifted;
    uint16_t layoutMark;
    uint16_t kind;
    uint32_t headerSize;
  } cases[] = {
      {"MGMHEAD", false, 0, KIND_ALPHABET, 179},      {"MGMHEAD", false, 0xE9B2, KIND_ALPHABET, 289},
      {"MGMHEAD", true, 0, KIND_ALPHABET, 179},       {"MGMHEAD", true, 0xE9B2, KIND_ALPHABET, 289},
      {"MGM1HED", false, 0xE9B2, KIND_ALPHABET, 279}, {"MGMDHED", false, 0, KIND_ALPHABET, 179},
      {"MTFHEAD", false, 0xE9B2, KIND_MOTIF, 289},    {"MTF1HED", false, 0, KIND_MOTIF, 279},
      {"MTFDHED", false, 0, KIND_MOTIF, 179},
  };
  // The tag alone does not settle where the records begin: MGMHEAD has 179 bytes of header with a
  // layout mark of 0 and 289 with 0xE9B2, whether it is shifted or not. Taking the wrong size
  // would start the list 110 bytes off.
  for (const Case& c : cases) {
    GlyphFileLayout layout;
    layout.tag = c.tag;
    layout.shifted = c.shifted;
    layout.layoutMark = c.layoutMark;
    ASSERT_EQ(GlyphLayoutHeaderSize(layout), c.headerSize);
    Bytes file = BuildGlyphFile(layout, ThreeRecords());
    Open(file, c.kind);
    SCOPED_TRACE(std::string(c.tag) + (c.shifted ? " shifted" : ""));
    ASSERT_EQ(gLoadResult, 1);
    uint8_t* records = c.kind == KIND_ALPHABET ? gGlyphRecords : gMotifBuffer;
    uint8_t* header = c.kind == KIND_ALPHABET ? gGlyphHeader : gMotifHeaderBlock;
    ASSERT_NE(records, nullptr);
    // The size noted is larger than the file, by 141 bytes for an alphabet and 4096 for a motif.
    EXPECT_EQ(gLibraryFileSize, static_cast<int32_t>(file.size() + (c.kind == KIND_ALPHABET ? 141 : 4096)));
    // 1234 marks a header that has been converted. The tests for untagged and tiny files rely on
    // its absence.
    EXPECT_EQ(GetU16(header, GH_CONVERTED_MARK), 1234);
    EXPECT_EQ(GetU32(header, 4), 0x00102031u);
    EXPECT_EQ(GetU16(header, GH_SATIN_DENSITY), 70);
    EXPECT_EQ(GetU16(header, GH_BASE_SIZE), 100);
    EXPECT_EQ(GetU16(header, GH_LAYOUT_MARK), c.kind == KIND_ALPHABET ? c.layoutMark : 0);  // motifs stop at 148
    EXPECT_EQ(header[GH_TAG], 0);  // the tag is not copied
    // The list starts at offset 0 with rebuilt links.
    EXPECT_EQ(RecNext(records, 0), 52u);
    EXPECT_EQ(RecPrev(records, 0), 0u);
    EXPECT_EQ(RecNext(records, 52), 108u);
    EXPECT_EQ(RecPrev(records, 108), 52u);
    EXPECT_EQ(RecNext(records, 108), 0u);
    EXPECT_EQ(RecWord(records, 52, REC_UNDERLAY_DENSITY), 311);
    EXPECT_EQ(RecPointX(records, 52, 2), 20);
    // Each pass loads into new blocks, so the old ones have to go first.
    FreeFixedBlock(gGlyphRecords), FreeFixedBlock(gGlyphHeader), FreeFixedBlock(gMotifBuffer);
    FreeFixedBlock(gMotifHeaderBlock);
    gGlyphRecords = gGlyphHeader = gMotifBuffer = gMotifHeaderBlock = nullptr;
  }
}

TEST_F(GlyphFileTest, BackLinksAreZeroForRecordsNumberedBelowTwo) {
  std::vector<Bytes> records = ThreeRecords();
  SetRecWord(records[2].data(), 0, REC_NUMBER, 1);  // a third record numbered below 2
  Open(BuildGlyphFile(GlyphFileLayout{}, records), KIND_ALPHABET);
  ASSERT_NE(gGlyphRecords, nullptr);
  EXPECT_EQ(RecPrev(gGlyphRecords, 52), 0u);
  // The record before this one is at 52, but a number below 2 gives a back link of 0. The 0 at
  // record 52 is no exception: its predecessor really is at offset 0.
  EXPECT_EQ(RecPrev(gGlyphRecords, 108), 0u);
  EXPECT_EQ(RecNext(gGlyphRecords, 52), 108u);
}

TEST_F(GlyphFileTest, NextOffsetOneTakesTheRealLinkFromTheBackLink) {
  std::vector<Bytes> records = {GlyphRecordImage(1, 310, 2)};
  // With the first record this makes seven of 52 bytes, so the seventh starts at 6 x 52 = 312. The
  // x values rise by 100 a record, which makes it recognisable by its 500.
  for (int k = 0; k < 6; ++k) records.push_back(GlyphRecordImage(2 + k, 311, 2, 6, 100 * k));  // 52 bytes each
  Bytes file = BuildGlyphFile(GlyphFileLayout{}, records);
  // A next link of 1 cannot be a record's offset. It says that the real link stands in the back
  // link field.
  SetRecNext(file.data() + 179, 0, 1);
  SetRecPrev(file.data() + 179, 0, 312);  // the record at relative 312 (the seventh)
  Open(file, KIND_ALPHABET);
  ASSERT_NE(gGlyphRecords, nullptr);
  EXPECT_EQ(RecNext(gGlyphRecords, 0), 312u);
  EXPECT_EQ(RecPointX(gGlyphRecords, 312, 0), 500);
  // The back link is rebuilt from the chain as it was followed, and there the record before this
  // one is the first, at 0.
  EXPECT_EQ(RecPrev(gGlyphRecords, 312), 0u);
}

TEST_F(GlyphFileTest, FileWithoutATagIsReadButNotConverted) {
  GlyphFileLayout layout;
  layout.tag = "XXXHEAD";
  Bytes file = BuildGlyphFile(layout, ThreeRecords());
  Open(file, KIND_ALPHABET);
  EXPECT_EQ(gLoadResult, 1);
  ASSERT_NE(gGlyphRecords, nullptr);
  EXPECT_NE(GetU16(gGlyphHeader, GH_CONVERTED_MARK), 1234);
  // The whole file is in the record block, its header included, so the records do not start at
  // offset 0 here.
  EXPECT_EQ(std::memcmp(gGlyphRecords, file.data(), file.size()), 0);
}

// One bad link costs the whole alphabet: both blocks are dropped, the size becomes -1 and
// gGlyphFileCorrupt is set. A file named hires.mgm, in capitals or not, is dropped without a
// message.
TEST_F(GlyphFileTest, CorruptAlphabetChainsAreDropped) {
  struct Case {
    const char* name;
    int badRecord;
    uint32_t link;
    bool message;
  } cases[] = {
      {"Script.mgm", 1, 0xFFFFFFFCu, true},  // -4
      {"Script.mgm", 1, 100000, true},        // past the file
      {"Script.mgm", 2, 52, true},            // back onto an earlier record
      {"Script.mgm", 0, 50, true},            // into the middle of its own record
      {"HIRes.mgm", 1, 0xFFFFFFFCu, false},
      {"hires.MGM", 1, 100000, false},
  };
  for (const Case& c : cases) {
    ScriptedUi::messages.clear();
    Bytes file = BuildGlyphFile(GlyphFileLayout{}, ThreeRecords());
    // The records' places in the file, after the 179-byte header. The links themselves count from
    // the first record, so a link of 50 falls inside record 0, which covers 0 to 51, and 52 in the
    // third record would close a loop.
    uint32_t at[] = {179, 179 + 52, 179 + 108};
    SetRecNext(file.data() + at[c.badRecord], 0, c.link);
    Open(file, KIND_ALPHABET, c.name);
    SCOPED_TRACE(std::string(c.name) + " link " + std::to_string(c.link));
    EXPECT_EQ(gLoadResult, 1);  // the load reports success; the catalogue skips the file
    EXPECT_EQ(gGlyphRecords, nullptr);
    EXPECT_EQ(gGlyphHeader, nullptr);
    EXPECT_EQ(gLibraryFileSize, -1);
    EXPECT_EQ(gGlyphFileCorrupt, 1);
    ASSERT_EQ(ScriptedUi::messages.size(), c.message ? 1u : 0u);
    if (c.message) {
      EXPECT_EQ(ScriptedUi::messages[0].second, "Corrupted Font Encountered");
      EXPECT_NE(ScriptedUi::messages[0].first.find("is corrupetd and should be deleted"), std::string::npos);
    }
  }
}

// The links are all sound here. What fails is the length: the third record starts at 108 and needs
// 52 bytes, up to 160.
TEST_F(GlyphFileTest, AlphabetWhoseLastRecordRunsPastTheFileIsDropped) {
  Bytes file = BuildGlyphFile(GlyphFileLayout{}, ThreeRecords());
  file.resize(file.size() - 8);  // the last record is cut short
  Open(file, KIND_ALPHABET);
  EXPECT_EQ(gGlyphRecords, nullptr);
  EXPECT_EQ(ScriptedUi::messages.size(), 1u);
}

// Unlike an alphabet, a motif with a bad link is kept up to the record that holds it, and no
// message appears. The bad link is replaced by 0, which ends the chain.
TEST_F(GlyphFileTest, CorruptMotifChainKeepsTheSoundRecords) {
  GlyphFileLayout layout;
  layout.tag = "MTFHEAD";
  Bytes file = BuildGlyphFile(layout, ThreeRecords());
  SetRecNext(file.data() + 179 + 52, 0, 0xFFFFFFF0u);
  Open(file, KIND_MOTIF, "Shell.mtf");
  ASSERT_NE(gMotifBuffer, nullptr);
  EXPECT_TRUE(ScriptedUi::messages.empty());
  EXPECT_EQ(RecNext(gMotifBuffer, 0), 52u);
  EXPECT_EQ(RecNext(gMotifBuffer, 52), 0u);  // the motif ends at the last sound record
  EXPECT_EQ(RecType(gMotifBuffer, 108), 0);   // nothing of the file is left behind it
}

TEST_F(GlyphFileTest, TinyFilesAreReadWithoutTouchingAHeaderTheyDoNotHave) {
  // 153 bytes can hold the tag but not the 179-byte header, and 180 leave a single byte for
  // records.
  for (uint32_t size : {0u, 1u, 100u, 153u, 180u}) {
    Bytes file(size, 0);
    // The tag covers bytes 96 to 102, so it is written only into files long enough to hold it.
    if (size > 103) std::memcpy(file.data() + 96, "MGMHEAD", 7);
    Open(file, KIND_ALPHABET);
    SCOPED_TRACE(size);
    // Whether a block is left behind is not laid down here. If there is one, it must not be marked
    // as converted, and it is freed before the next size.
    if (gGlyphRecords) {
      EXPECT_NE(GetU16(gGlyphHeader, GH_CONVERTED_MARK), 1234);
      FreeFixedBlock(gGlyphRecords), FreeFixedBlock(gGlyphHeader);
      gGlyphRecords = gGlyphHeader = nullptr;
    }
  }
}

TEST_F(GlyphFileTest, MissingMemoryIsReportedAndTheFileSkipped) {
  Bytes file = BuildGlyphFile(GlyphFileLayout{}, ThreeRecords());
  // Makes the allocation for this file fail. It is switched off right after the load so that later
  // blocks are not refused.
  SetFixedBlockFailureSize(static_cast<uint32_t>(file.size()));
  Open(file, KIND_ALPHABET, "Big.mgm");
  SetFixedBlockFailureSize(0);
  // Lack of memory gives -1, whereas a corrupt alphabet reports 1 and is known by its missing
  // blocks.
  EXPECT_EQ(gLoadResult, -1);
  EXPECT_EQ(gGlyphRecords, nullptr);
  ASSERT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_EQ(ScriptedUi::messages[0].second, "Font Loading");
  EXPECT_NE(ScriptedUi::messages[0].first.find(" >>>  could not be loaded - memory"), std::string::npos);
}
