// File kinds: dialog set-up, the open and save dispatchers, design images through a staging
// block, complete-or-nothing writes, style names and the start-up lace library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "design/design_file.h"
#include "files/file_kinds.h"
#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

// Points HOME at a temporary folder, so the documents folder the code looks up lies inside it and
// no test writes to the real one. ScriptedUi stands in for dialogs, message boxes and alerts: a
// test sets the answers there and afterwards reads back what was shown.
class FileKindTest : public CoreTest {
 protected:
  std::string home, savedHome;
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    home = MakeTempFolder("home");
    const char* h = std::getenv("HOME");
    // The value is copied because the pointer from getenv may not survive the setenv below. An
    // unset HOME is remembered, and later put back, as an empty string.
    savedHome = h ? h : "";
    setenv("HOME", home.c_str(), 1);
    std::filesystem::create_directories(home + "/Documents/Quorvane");
  }
  void TearDown() override {
    // The short-write test ends with its limit of 64 bytes still set, so it has to be lifted here
    // before another test writes a file.
    SetWriteFailureAfter(-1);
    setenv("HOME", savedHome.c_str(), 1);
    RemoveTree(home);
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  std::string Docs() const { return home + "/Documents/Quorvane/"; }
  // Lays down the start jump, a walk of two points and a satin of four. With these three objects
  // in the list the next free number is 4. The jump's record is 52 bytes long, so the walk starts
  // at offset 52.
  static void BuildDesign() {
    BuildDesignFileHeader();  // as start-up does
    CommitStartJump();
    AddObject(OBJ_WALK, {{10, 20}, {30, 40}});
    AddObject(OBJ_SATIN, {{0, 0}, {0, 9}, {9, 0}, {9, 9}});
  }
  // gFreeOffset is the end of the used part, so bytes lying behind the list in the buffer do not
  // enter the comparison.
  static Bytes ListBytes() { return Bytes(gDesign, gDesign + gFreeOffset); }
};

TEST_F(FileKindTest, SetupFillsFiltersFoldersPresetsAndExtensions) {
  struct Case {
    uint16_t kind;
    uint16_t format;
    const char* firstFilter;
    const char* extension;
  } cases[] = {
      {KIND_DESIGN, FMT_DST, "Kavrel Files  (*.KVR)", "kvr"},
      {KIND_ALPHABET, FMT_DST, "Alphabet Files (*.ALF)", "fnt"},
      {KIND_RAW, FMT_EXP, "Kavrel Files  (*.KVR)", "cad"},
      // A name typed without an extension gets the one of the format being written.
      {KIND_STITCH_EXPORT, FMT_DST, "Tajima Files (*.DST)", "dst"},
      {KIND_STITCH_EXPORT, FMT_DAT, "Barudan DAT Files (*.DAT)", "dat"},
      {KIND_STITCH_EXPORT, FMT_SEW, "Marvek SEW Files (*.SEW)", "sew"},
      {KIND_STITCH_EXPORT, FMT_PES, "Brother PES Files V1.0(*.PES)", "pes"},
      {KIND_STITCH_EXPORT, FMT_JEF, "Marvek JEF Files (*.JEF)", "jef"},
      {KIND_STITCH_EXPORT, FMT_EXP_DECO, "Melco Files (*.EXP)", "exp"},
      {KIND_STITCH_EXPORT, FMT_JEF_PLUS, "Marvek JEF+ Files (*.JEF+)", "jef+"},
      {KIND_STITCH_BITMAP, FMT_DST, "Bit Map (*.BMP)", "bmp"},
      {KIND_STYLE, FMT_DST, "Style Files (*.STY)", "sty"},
      {KIND_LACE_OBJECTS, FMT_DST, "Lace Objects (*.LDF)", "ldf"},
  };
  // The format is set before the set-up call because the stitch export takes both its filter and
  // its extension from gOutputFormat.
  for (const Case& c : cases) {
    gOutputFormat = c.format;
    SetupFileDialog(nullptr, c.kind);
    SCOPED_TRACE(c.kind);
    EXPECT_STREQ(gFileDialog.filters, c.firstFilter);
    EXPECT_STREQ(gFileDialog.defaultExtension, c.extension);
  }
  gOutputFormat = FMT_DST;
  SetupFileDialog(nullptr, KIND_LACE_OBJECTS);
  EXPECT_EQ(std::string(gFilePath), GetDocumentsFolder() + "\\Quorvane\\\\LaceObjects.ldf");
  SetupFileDialog(nullptr, KIND_PREFERENCES);
  EXPECT_EQ(std::string(gFilePath), GetDocumentsFolder() + "\\Quorvane\\Prefs.pxx");
  gImportFormat = IMP_DAT;
  // A name is left in the path on purpose: setting up an import has to clear it, while the lace
  // and preferences kinds above fill in a preset.
  std::snprintf(gFilePath, sizeof gFilePath, "old");
  SetupFileDialog(nullptr, KIND_STITCH_IMPORT);
  EXPECT_STREQ(gFileDialog.filters, "Barudan DAT Files (*.DAT)");
  EXPECT_EQ(std::string(gFileDialog.initialFolder), GetDocumentsFolder() + "\\Quorvane\\Barudan\\");
  EXPECT_STREQ(gFilePath, "");
}

// Takes one design through the save dispatcher and back through the open one. The file is 182
// bytes longer than the list: 179 bytes of header before the first record and 3 bytes after the
// last.
TEST_F(FileKindTest, DesignSaveOffersItsOwnExtensionAndKeepsTheBaseName) {
  BuildDesign();
  Bytes before = ListBytes();
  std::snprintf(gDesignBaseName, sizeof gDesignBaseName, "Rose");
  ScriptedUi::dialogAnswers = {Docs() + "Rose.kvr"};
  SetFixedSecondsClock(0x12345678);
  SaveFileOfKind(KIND_DESIGN, nullptr);
  SetFixedSecondsClock(-1);
  ASSERT_EQ(ScriptedUi::dialogs.size(), 1u);
  EXPECT_EQ(ScriptedUi::dialogDefaultExtensions[0], "kvr");
  EXPECT_EQ(ScriptedUi::dialogFirstFilters[0], "Kavrel Files  (*.KVR)");
  EXPECT_STREQ(gDesignBaseName, "Rose");
  EXPECT_EQ(gFileDone, 1);
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(ListBytes(), before);  // the list is back after the file image was written
  Bytes file = ReadBytes(Docs() + "Rose.kvr");
  ASSERT_EQ(file.size(), before.size() + 182);
  EXPECT_EQ(std::memcmp(file.data() + 96, "KAVRPP3", 7), 0);
  // The word at 176 is the upper half of the clock's seconds: 0x12345678 gives 0x1234.
  EXPECT_EQ(GetU16(file.data(), 176), 0x1234);
  // Links count from the first record, at byte 179 of the file, and not from the start of the
  // file.
  EXPECT_EQ(RecNext(file.data() + 179, 0), 52u);
  // Reading the file back gives the same list.
  std::memset(gDesign, 0, gDesignSize);
  ScriptedUi::dialogAnswers = {Docs() + "Rose.kvr"};
  OpenFileOfKind(KIND_DESIGN, nullptr);
  EXPECT_EQ(gLoadResult, 1);
  // Clearing the buffer does not touch gFreeOffset, so the size alone would not show that the file
  // was read. The walk's second x, 30, does.
  EXPECT_EQ(ListBytes().size(), before.size());
  EXPECT_EQ(RecPointX(gDesign, 52, 1), 30);
  EXPECT_EQ(NewObjectNumber(), 4);
}

// An empty answer stands for Cancel. The offered base name is still in gFilePath afterwards,
// without folder or extension, and gFileDone is 0.
TEST_F(FileKindTest, CancelledDesignSaveWritesNothing) {
  BuildDesign();
  Bytes before = ListBytes();
  std::snprintf(gDesignBaseName, sizeof gDesignBaseName, "Rose");
  ScriptedUi::dialogAnswers = {""};
  SaveFileOfKind(KIND_DESIGN, nullptr);
  EXPECT_STREQ(gFilePath, "Rose");
  EXPECT_STREQ(gDesignBaseName, "Rose");
  EXPECT_EQ(gFileDone, 0);
  EXPECT_EQ(ListBytes(), before);
}

TEST_F(FileKindTest, DialogErrorsShowTheSystemErrorBox) {
  struct Case {
    uint32_t code;
    const char* text;
  } cases[] = {{0xFFFF, "The system encountered a CDERR_DIALOGFAILURE"},
               {0x3003, "The system encountered a FNERR_BUFFERTOOSMALL"},
               {42, "The system encountered an undefined error"}};
  for (const Case& c : cases) {
    // Messages pile up from call to call, so without this the count of 1 below would fail from the
    // second case on.
    ScriptedUi::messages.clear();
    ScriptedUi::answerError = c.code;
    ScriptedUi::dialogAnswers = {""};
    char path[PATH_CAPACITY] = "", title[FILE_TITLE_CAPACITY] = "";
    EXPECT_EQ(RunSaveFileDialog(nullptr, path, title), 0);
    ASSERT_EQ(ScriptedUi::messages.size(), 1u);
    EXPECT_EQ(ScriptedUi::messages[0].first, c.text);
    EXPECT_EQ(ScriptedUi::messages[0].second, "System Error");
  }
}

// With 100 records, FMT_DST takes 3 bytes each after 512 bytes of header, 812 in all. FMT_DAT
// counts 42 more records of 3 bytes for its header, 426 in all. The EXP and JEF formats take 2
// bytes a record, and FMT_SEW adds 7544 to that. For FMT_PES the record count is already the
// length in bytes.
TEST_F(FileKindTest, ExportLengthFollowsTheFormat) {
  struct Case {
    uint16_t format;
    uint32_t length;
  } cases[] = {{FMT_DST, 3 * 100 + 512}, {FMT_DST_ALT, 812},   {FMT_DAT, 3 * 142}, {FMT_EXP, 200},
               {FMT_EXP_DECO, 200},      {FMT_JEF, 200},       {FMT_JEF_PLUS, 200}, {FMT_SEW, 200 + 7544},
               {FMT_PES, 100}};
  gRecordCount = 100;
  for (const Case& c : cases) {
    gOutputFormat = c.format;
    EXPECT_EQ(StitchExportLength(), c.length) << c.format;
  }
}

// The old file has 5000 bytes and the new one 3 x 10 + 512 = 542, so writing over the old file
// without cutting it would leave old bytes at the end.
TEST_F(FileKindTest, OverwritingALongerStitchFileLeavesExactlyTheNewLength) {
  std::string path = Docs() + "rose.dst";
  WriteBytes(path, Bytes(5000, 0xAB));
  gOutputFormat = FMT_DST;
  gRecordCount = 10;
  // The filler covers more than the 542 bytes written and holds no letters, so the name found
  // below must have been put in by the save.
  std::memset(gStitchFileBuffer, 0x11, 600);
  ScriptedUi::dialogAnswers = {path};
  SaveFileOfKind(KIND_STITCH_EXPORT, nullptr);
  Bytes file = ReadBytes(path);
  EXPECT_EQ(file.size(), 542u);
  EXPECT_EQ(gFileDone, 1);
  EXPECT_NE(std::string(reinterpret_cast<const char*>(gStitchFileBuffer), 20).find("ROSE"), std::string::npos);
}

TEST_F(FileKindTest, ShortWriteShowsTheDeviceFullAlertAndKeepsTheOldFile) {
  std::string path = Docs() + "rose.dst";
  Bytes old(900, 0x5A);
  WriteBytes(path, old);
  gOutputFormat = FMT_DST;
  gRecordCount = 100;
  // The export is 3 x 100 + 512 = 812 bytes long, so the write breaks off part way.
  SetWriteFailureAfter(64);
  EXPECT_EQ(WriteFileOfKind(nullptr, path.c_str(), KIND_STITCH_EXPORT), 0);
  // This holds as long as the new bytes do not touch the target before all of them are written.
  EXPECT_EQ(ReadBytes(path), old);
  ASSERT_EQ(ScriptedUi::alerts.size(), 1u);
  EXPECT_EQ(ScriptedUi::alerts[0], ALERT_DEVICE_FULL);
  // The error code travels to the alert in gRecordCount, which is why that global has to be
  // restored afterwards.
  EXPECT_EQ(ScriptedUi::alertRecordCounts[0], static_cast<uint32_t>(ENOSPC));  // the code the alert shows
  EXPECT_EQ(gRecordCount, 100u);  // put back after the alert
  EXPECT_EQ(gAlertNumber, ALERT_DEVICE_FULL);  // left for the Save command
  // Through the dispatcher a failed write is no success.
  ScriptedUi::dialogAnswers = {path};
  // The limit of 64 bytes has not been lifted, so this save breaks off as well.
  SaveFileOfKind(KIND_STITCH_EXPORT, nullptr);
  EXPECT_EQ(gFileDone, 0);
}

// A target that cannot be opened is handled apart from a full device: it gives a message box with
// the system's number and words, and no alert.
TEST_F(FileKindTest, FileThatCannotBeCreatedIsReported) {
  gOutputFormat = FMT_DST;
  gRecordCount = 1;
  std::string path = home + "/missing/folder/rose.dst";
  EXPECT_EQ(WriteFileOfKind(nullptr, path.c_str(), KIND_STITCH_EXPORT), 0);
  ASSERT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_NE(ScriptedUi::messages[0].first.find("could not be created (error 2: No such file or directory)"),
            std::string::npos)
      << ScriptedUi::messages[0].first;
  EXPECT_TRUE(ScriptedUi::alerts.empty());

  // A folder where the file should be: the system's words, not just its number.
  ScriptedUi::messages.clear();
  std::string folder = home + "/rose.dst";
  ASSERT_TRUE(CreateFolder(folder.c_str()));
  EXPECT_EQ(WriteFileOfKind(nullptr, folder.c_str(), KIND_STITCH_EXPORT), 0);
  ASSERT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_NE(ScriptedUi::messages[0].first.find("(error 21: Is a directory)"), std::string::npos)
      << ScriptedUi::messages[0].first;
}

// Styles are saved and deleted by gStyleName inside the styles folder, without a dialog, so the
// name has to be checked before it becomes part of a path.
TEST_F(FileKindTest, StyleFilesHaveTheirFullLengthAndSafeNames) {
  BuildStylesFolder();
  ASSERT_TRUE(std::filesystem::is_directory(home + "/Documents/Quorvane/Monogram Styles"));
  std::memset(gStyleBuffer, 0x42, gStyleBufferSize);
  std::snprintf(gStyleName, sizeof gStyleName, "Wedding");
  SaveFileOfKind(KIND_STYLE, nullptr);
  Bytes file = ReadBytes(home + "/Documents/Quorvane/Monogram Styles/Wedding.sty");
  ASSERT_EQ(file.size(), 5989u);  // 289 + 380 x 15, also from a one-record block
  // The block in memory is one record of 380 bytes. Byte 379 is its last, and from there on the
  // file is filled up with zeros instead of the memory behind the block.
  EXPECT_EQ(file[379], 0x42);
  EXPECT_EQ(file[380], 0);
  const char* unsafe[] = {"../../escape", "a/b", "a\\b", "..", "", "c:x"};
  for (const char* name : unsafe) {
    ScriptedUi::messages.clear();
    std::snprintf(gStyleName, sizeof gStyleName, "%s", name);
    SaveFileOfKind(KIND_STYLE, nullptr);
    EXPECT_EQ(ScriptedUi::messages.size(), 1u) << name;
    // Two steps up from Monogram Styles lead to Documents, so this is where the first name would
    // have landed.
    EXPECT_FALSE(std::filesystem::exists(home + "/Documents/escape.sty"));
  }
  // The loop leaves a refused name in gStyleName, and the delete works on whatever name stands
  // there.
  std::snprintf(gStyleName, sizeof gStyleName, "Wedding");
  SaveFileOfKind(KIND_STYLE_DELETE, nullptr);
  EXPECT_FALSE(std::filesystem::exists(home + "/Documents/Quorvane/Monogram Styles/Wedding.sty"));
}

// The block is not filled here, so the second save is checked by its length alone.
TEST_F(FileKindTest, LaceBlockIsWrittenOnlyAfterOk) {
  std::string path = Docs() + "lace.ldf";
  ScriptedUi::dialogAnswers = {""};
  SaveFileOfKind(KIND_LACE_BLOCK, nullptr);
  EXPECT_FALSE(std::filesystem::exists(path));
  ScriptedUi::dialogAnswers = {path};
  SaveFileOfKind(KIND_LACE_BLOCK, nullptr);
  EXPECT_EQ(ReadBytes(path).size(), 28400u);
}

TEST_F(FileKindTest, RefusedDesignFilesLeaveTheCurrentListAlone) {
  BuildDesign();
  Bytes before = ListBytes();
  SaveFileOfKind(KIND_PREFERENCES, nullptr);  // packed and unpacked, not written
  EXPECT_EQ(ListBytes(), before);
  // A small well-formed file to spoil: 179 header bytes with the tag at 96, one 52-byte record and
  // 3 closing bytes, 234 in all. The lambdas below work on copies, so one case does not affect the
  // next. The link of 4000 points far past these 234 bytes, and the cut at 200 leaves 21 bytes of
  // the record.
  Bytes good(179, 0);
  std::memcpy(good.data() + 96, "KAVRPP3", 7);
  Bytes record = GlyphRecordImage(1, 0, 2, OBJ_JUMP);
  good.insert(good.end(), record.begin(), record.end());
  good.resize(good.size() + 3);
  struct Case {
    const char* label;
    Bytes file;
  } cases[] = {
      {"no tag", Bytes(400, 0x20)},
      {"shifted tag", [&] { Bytes b = good; std::memmove(b.data() + 97, b.data() + 96, 7); b[96] = 0; return b; }()},
      {"link outside", [&] { Bytes b = good; SetRecNext(b.data() + 179, 0, 4000); return b; }()},
      {"link back", [&] { Bytes b = good; b.insert(b.end(), record.begin(), record.end());
                          SetRecNext(b.data() + 179, 0, 52); SetRecNext(b.data() + 179 + 52, 0, 0); return b; }()},
      {"cut record", Bytes(good.begin(), good.begin() + 200)},
      {"longer than its buffer", [&] { Bytes b = good; b.resize(DESIGN_BUFFER_SIZE + 1); return b; }()},
  };
  for (const Case& c : cases) {
    ScriptedUi::alerts.clear();
    std::string path = Docs() + "bad.kvr";
    WriteBytes(path, c.file);
    ScriptedUi::dialogAnswers = {path};
    OpenFileOfKind(KIND_DESIGN, nullptr);
    SCOPED_TRACE(c.label);
    EXPECT_EQ(gLoadResult, -1);
    EXPECT_EQ(ListBytes(), before);
    // NewObjectNumber reports the next number without using it up, so each pass gets 4 again.
    EXPECT_EQ(NewObjectNumber(), 4);
  }
  // "link back" makes the second record point at itself.
}

// Builds the Mac form out of a file the save command wrote, so the list loaded from it can be
// compared byte for byte with the list in memory. The 179 header bytes and the 3 closing bytes are
// copied as they are.
TEST_F(FileKindTest, MacDesignGivesTheSameObjectsAsItsLittleEndianTwin) {
  BuildDesign();
  ScriptedUi::dialogAnswers = {Docs() + "twin.kvr"};
  SaveFileOfKind(KIND_DESIGN, nullptr);
  Bytes twin = ReadBytes(Docs() + "twin.kvr");
  Bytes list = ListBytes();
  // The Mac form: a 228-byte prefix and every record in big-endian order.
  Bytes mac(228, 0);
  mac.insert(mac.end(), twin.begin(), twin.end());
  for (uint32_t rec = 0; rec < list.size();) {
    uint8_t* r = mac.data() + 228 + 179 + rec;
    // The size comes from the untouched list, because the copy at r can no longer be read as
    // little-endian once it has been turned round.
    uint32_t bytes = RecSize(list.data(), rec);
    std::reverse(r, r + 4);
    std::reverse(r + 4, r + 8);
    // Bytes 8 to 33 are 16-bit words. Bytes 34 to 41 keep their order.
    for (uint32_t w = 8; w <= 32; w += 2) std::swap(r[w], r[w + 1]);
    // A point is turned as one 32-bit value, so its two halves change places too. The record's
    // last two bytes are left out: 52 bytes give points at 42 and 46 and stop at 50.
    for (uint32_t p = 42; p + 4 <= bytes - 2; p += 4) std::reverse(r + p, r + p + 4);
    rec += bytes;
  }
  WriteBytes(Docs() + "mac.mkq", mac);
  std::memset(gDesign, 0, gDesignSize);
  ScriptedUi::dialogAnswers = {Docs() + "mac.mkq"};
  ScriptedUi::answerFilterIndex = 2;
  OpenFileOfKind(KIND_DESIGN, nullptr);
  ASSERT_EQ(gLoadResult, 1);
  EXPECT_EQ(ListBytes(), list);
}

TEST_F(FileKindTest, StitchFilesAreReadWholeOrNotAtAll) {
  std::string path = Docs() + "in.dst";
  WriteBytes(path, Bytes(1000, 7));
  gImportFormat = IMP_DST;
  ScriptedUi::dialogAnswers = {path};
  OpenFileOfKind(KIND_STITCH_IMPORT, nullptr);
  EXPECT_EQ(gLoadResult, 1);
  // After the open, gStitchCount is the file's length in bytes and not yet a number of stitches.
  // The stitch readers start from that value.
  EXPECT_EQ(gStitchCount, 1000u);
  EXPECT_EQ(gStitchFileBuffer[999], 7);
  // The DAT list refines the format by the entry chosen.
  gImportFormat = IMP_DAT;
  ScriptedUi::dialogAnswers = {path};
  ScriptedUi::answerFilterIndex = 2;
  OpenFileOfKind(KIND_STITCH_IMPORT, nullptr);
  EXPECT_EQ(gImportFormat, IMP_U08);
  // A file longer than the machine-file buffer is refused before anything is read.
  WriteBytes(path, Bytes(STITCH_FILE_BUFFER_SIZE + 1, 9));
  gImportFormat = IMP_DST;
  ScriptedUi::dialogAnswers = {path};
  OpenFileOfKind(KIND_STITCH_IMPORT, nullptr);
  EXPECT_EQ(gLoadResult, -1);
  // The first byte is still the 7 of the earlier file and not the 9 of the long one.
  EXPECT_EQ(gStitchFileBuffer[0], 7);
}

// Without a file the start of the block is zeroed and one alert is raised, with no message box.
// With a file, an ordinary design file is unpacked into gLaceLibrary and not into gDesign.
TEST_F(FileKindTest, LaceLibraryLoadsIntoItsBlockOrRaisesItsAlert) {
  gLaceLibrary[0] = 0x99;
  LoadLaceLibrary(nullptr);
  ASSERT_EQ(ScriptedUi::alerts.size(), 1u);
  EXPECT_EQ(ScriptedUi::alerts[0], ALERT_LACE_FILE_MISSING);
  EXPECT_EQ(GetU32(gLaceLibrary, 0), 0u);
  EXPECT_TRUE(ScriptedUi::messages.empty());

  BuildDesign();
  Bytes list = ListBytes();
  ScriptedUi::dialogAnswers = {GetDocumentsFolder() + "/Quorvane/LaceObjects.ldf"};
  SaveFileOfKind(KIND_DESIGN, nullptr);
  // With the design buffer cleared, the match below can only come from the file. The block
  // receives the records without the header in front of them.
  std::memset(gDesign, 0, gDesignSize);
  ScriptedUi::alerts.clear();
  LoadLaceLibrary(nullptr);
  EXPECT_TRUE(ScriptedUi::alerts.empty());
  EXPECT_EQ(std::memcmp(gLaceLibrary, list.data(), list.size()), 0);
}

// The names are numbered from 1, so index 34 is number 35. FMT_DST pads to three digits, the other
// two formats to two.
TEST_F(FileKindTest, FloppyNamesFollowTheFormat) {
  struct Case {
    uint16_t format;
    const char* first;
    const char* last;
  } cases[] = {{FMT_DST, "a:\\g001.dst", "a:\\g035.dst"}, {FMT_DAT_ALT, "a:\\a01.dat", "a:\\a35.dat"},
               {FMT_EXP_DECO, "a:\\m01.exp", "a:\\m35.exp"}};
  for (const Case& c : cases) {
    gOutputFormat = c.format;
    BuildFloppyFileNames();
    EXPECT_STREQ(gFloppyNames[0], c.first);
    EXPECT_STREQ(gFloppyNames[34], c.last);
  }
}

// The name starts after the last separator of either kind and ends at its first dot, so
// Rose.tar.kvr gives Rose and not Rose.tar.
TEST_F(FileKindTest, StripFolderAndExtensionTakesEitherSeparator) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"C:\\a\\Rose.tar.kvr", "Rose"}, {"/home/x/Lily.kvr", "Lily"}, {"Plain", "Plain"}, {"a/b\\c.d", "c"}};
  for (const Case& c : cases) {
    std::snprintf(gFilePath, sizeof gFilePath, "%s", c.in);
    StripFolderAndExtension();
    EXPECT_STREQ(gFilePath, c.out);
  }
}

TEST_F(FileKindTest, StyleReadsStayInsideTheirBlocks) {
  BuildStylesFolder();
  std::string path = std::string(gStylesFolder) + "Big.sty";
  WriteBytes(home + "/Documents/Quorvane/Monogram Styles/Big.sty", Bytes(5989, 0x33));
  std::memset(gStyleBuffer, 0x44, gStyleBufferSize);
  // Into the one-record style block: longer than the block, refused before anything is read.
  std::snprintf(gStyleName, sizeof gStyleName, "Big");
  // The file has 5989 bytes and the block one record of 380. The 0x44 still in place shows that
  // nothing was copied before the refusal.
  OpenFileOfKind(KIND_STYLE, nullptr);
  EXPECT_EQ(gLoadResult, -1);
  EXPECT_EQ(gStyleBuffer[0], 0x44);
  // A style load takes a new block of the file's length.
  uint8_t* recordBlock = gStyleBuffer;
  // This kind takes its path from gFilePath, where the one above went by gStyleName.
  std::snprintf(gFilePath, sizeof gFilePath, "%s", path.c_str());
  OpenFileOfKind(KIND_STYLE_LOAD, nullptr);
  EXPECT_EQ(gLoadResult, 1);
  EXPECT_NE(gStyleBuffer, recordBlock);
  EXPECT_EQ(gStyleBufferSize, 5989u);
  EXPECT_EQ(gStyleBuffer[5988], 0x33);
  FreeFixedBlock(gStyleBuffer);  // the style list would keep it; here it goes back
  // The pointer and its size go back together, since the size of 5989 belongs to the block just
  // freed.
  gStyleBuffer = recordBlock;
  gStyleBufferSize = STYLE_RECORD_SIZE;
}

// gFileLength says how much to write, and it is checked against the block before a file is made.
// 1000 bytes do not fit a picture of 600, so no file appears; 600 do.
TEST_F(FileKindTest, AlphabetAndPictureWritesStayInsideTheirBlocks) {
  std::string path = Docs() + "out.bin";
  gFileLength = 1000;
  EXPECT_EQ(WriteFileOfKind(nullptr, path.c_str(), KIND_ALPHABET), 0);  // no alphabet block
  // The picture has to be a block from AllocFixedBlock because the save at the end frees it.
  gPicture = static_cast<uint8_t*>(AllocFixedBlock(600));
  gPictureSize = 600;
  ScriptedUi::alerts.clear();
  EXPECT_EQ(WriteFileOfKind(nullptr, path.c_str(), KIND_STITCH_BITMAP), 0);  // more than the picture holds
  EXPECT_FALSE(std::filesystem::exists(path));
  gFileLength = 600;
  ScriptedUi::dialogAnswers = {path};
  SaveFileOfKind(KIND_STITCH_BITMAP, nullptr);
  EXPECT_EQ(ReadBytes(path).size(), 600u);
  EXPECT_EQ(gPicture, nullptr);  // freed after the write
}

TEST_F(FileKindTest, ADesignFileReadAndSavedAgainIsTheSameFileByteForByte) {
  BuildDesign();
  // The clock stands still over both saves because its value goes into the header, and a second's
  // difference could make the files unequal.
  SetFixedSecondsClock(0x0BADF00D);
  ScriptedUi::dialogAnswers = {Docs() + "first.kvr"};
  SaveFileOfKind(KIND_DESIGN, nullptr);
  Bytes first = ReadBytes(Docs() + "first.kvr");
  ASSERT_EQ(first.size(), ListBytes().size() + 182);
  // Another design fills the buffer before the file is read back and saved again.
  std::memset(gDesign, 0x5C, gDesignSize);
  ScriptedUi::dialogAnswers = {Docs() + "first.kvr"};
  OpenFileOfKind(KIND_DESIGN, nullptr);
  ASSERT_EQ(gLoadResult, 1);
  ScriptedUi::dialogAnswers = {Docs() + "second.kvr"};
  SaveFileOfKind(KIND_DESIGN, nullptr);
  SetFixedSecondsClock(-1);
  EXPECT_EQ(ReadBytes(Docs() + "second.kvr"), first);
  // Byte 103 follows the seven-character tag at 96, and the last byte closes the file. Both must
  // be zero and not the 0x5C left in the buffer.
  EXPECT_EQ(first[103], 0);
  EXPECT_EQ(first[first.size() - 1], 0);
}

TEST_F(FileKindTest, AStyleWithoutAStylesFolderIsWrittenNowhere) {
  std::filesystem::path working = std::filesystem::current_path();
  // With an empty folder the path would shrink to Loose.sty, relative to the working folder.
  // Moving that to the temporary home makes such a stray file show up there.
  std::filesystem::current_path(home);
  gStylesFolder[0] = '\0';
  std::snprintf(gStyleName, sizeof gStyleName, "Loose");
  SaveFileOfKind(KIND_STYLE, nullptr);
  EXPECT_FALSE(std::filesystem::exists(home + "/Loose.sty"));
  // This must happen before TearDown, which deletes the folder the test is working in.
  std::filesystem::current_path(working);
}
