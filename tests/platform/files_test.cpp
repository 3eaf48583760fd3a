// Headless folder and file services: folders, listing, whole-file read and write, deletion,
// login name and local time.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "platform/sys.h"

namespace {

// Exercises the folder and file services against a temporary folder that each test creates and
// removes. SetUp points HOME at that folder, so profile and documents lookups resolve inside it,
// and TearDown puts HOME back. Put and Get go through plain stdio, which keeps the checks on file
// contents independent of the services being tested. The injected write failure and the program
// folder override live outside the fixture, so TearDown resets both even when a test stops early.
class FileServicesTest : public ::testing::Test {
 protected:
  std::string root;
  std::string savedHome;
  bool hadHome = false;

  void SetUp() override {
    // mkdtemp replaces the X characters in place, so this has to be a writable array.
    char templ[] = "/tmp/qv-files-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root = templ;
    // The value is copied because setenv may invalidate the pointer from getenv; hadHome tells an
    // unset variable from an empty one.
    if (const char* h = std::getenv("HOME")) {
      hadHome = true;
      savedHome = h;
    }
    setenv("HOME", root.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    // -1 switches the injected failure off.
    SetWriteFailureAfter(-1);
  }
  void TearDown() override {
    SetWriteFailureAfter(-1);
    SetProgramFolderOverride(nullptr);
    if (hadHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
    std::string cmd = "rm -rf '" + root + "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
  }
  std::string Path(const std::string& name) const { return root + "/" + name; }
  void Put(const std::string& name, const std::string& bytes) const {
    FILE* f = std::fopen(Path(name).c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
  }
  std::string Get(const std::string& name) const {
    std::string out;
    FILE* f = std::fopen(Path(name).c_str(), "rb");
    // The marker lets a test tell an absent file from an empty one.
    if (!f) return "<missing>";
    char buf[256];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.append(buf, n);
    std::fclose(f);
    return out;
  }
};

TEST_F(FileServicesTest, ProfileAndDocumentsFolders) {
  EXPECT_EQ(GetProfileFolder(), root);
  // Without a user-dirs file the documents folder is <home>/Documents.
  EXPECT_EQ(GetDocumentsFolder(), root + "/Documents");

  // Put does not create folders, so .config must exist first.
  ASSERT_TRUE(CreateFolder((root + "/.config").c_str()));
  // The comment and the desktop entry have to be passed over, and $HOME expanded to the current
  // HOME.
  Put(".config/user-dirs.dirs", "# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
  EXPECT_EQ(GetDocumentsFolder(), root + "/Papers");
  // A documents entry naming the home folder itself means "none set up".
  Put(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n");
  EXPECT_EQ(GetDocumentsFolder(), root + "/Documents");
  Put(".config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n");
  EXPECT_EQ(GetDocumentsFolder(), "/srv/docs");
}

TEST_F(FileServicesTest, ProgramFolderIsTheExecutablesFolderUnlessOverridden) {
  std::string folder = GetProgramFolder();
  ASSERT_FALSE(folder.empty());
  char exe[4096];
  // readlink adds no terminator, so one byte is held back for the zero written below.
  ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(n, 0);
  exe[n] = 0;
  // rfind from position 0 is a prefix test: the folder has no trailing slash and the executable
  // lies below it.
  EXPECT_EQ(std::string(exe).rfind(folder + "/", 0), 0u);
  SetProgramFolderOverride("C:\\fixtures\\\\catalogues\\");
  EXPECT_EQ(GetProgramFolder(), "C:/fixtures/catalogues");
  SetProgramFolderOverride(nullptr);
  EXPECT_EQ(GetProgramFolder(), folder);
}

TEST_F(FileServicesTest, CreateFolderAcceptsExistingFoldersAndBackslashes) {
  // The styles folder is built with a doubled separator; the system accepts it.
  std::string products = root + "\\Documents\\Quorvane\\";
  // CreateFolder makes one level only, as the missing/child case below shows, so the parent comes
  // first.
  ASSERT_TRUE(CreateFolder((root + "/Documents").c_str()));
  EXPECT_TRUE(CreateFolder(products.c_str()));
  EXPECT_TRUE(CreateFolder((products + "\\Monogram Styles\\").c_str()));
  // Looking with forward slashes proves that real nested folders were made, not one name
  // containing backslashes.
  struct stat st;
  ASSERT_EQ(stat((root + "/Documents/Quorvane/Monogram Styles").c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_TRUE(CreateFolder(products.c_str()));  // exists already
  Put("plain", "x");
  EXPECT_FALSE(CreateFolder(Path("plain").c_str()));  // a file is in the way
  EXPECT_FALSE(CreateFolder(Path("missing/child").c_str()));
  EXPECT_NE(LastFileError(), 0);
}

TEST_F(FileServicesTest, WildcardsIgnoreCase) {
  // The pattern must cover the whole name, so "a.mgmx" fails "*.mgm". A star may stand for
  // nothing, as in ".mgm", while a question mark needs exactly one character. In "mono*.s?y" the
  // star takes "gram" and the question mark takes "T".
  struct Case {
    const char* name;
    const char* pattern;
    bool match;
  } cases[] = {
      {"Script.MGM", "*.mgm", true},  {"script.mgm", "*.MGM", true}, {"a.mgmx", "*.mgm", false},
      {"frame.mtf", "*.mgm", false},  {".mgm", "*.mgm", true},       {"x.sty", "?.sty", true},
      {"xy.sty", "?.sty", false},     {"abc", "*", true},            {"a.b.sty", "*.sty", true},
      {"Monogram.STY", "mono*.s?y", true}, {"", "*", true},          {"", "?", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST_F(FileServicesTest, ListingReturnsMatchingFilesSortedWithoutCase) {
  Put("zeta.mgm", "1");
  Put("Alpha.MGM", "2");
  Put("beta.Mgm", "3");
  Put("notes.txt", "4");
  ASSERT_TRUE(CreateFolder(Path("folder.mgm").c_str()));  // folders are never listed
  std::vector<std::string> names = ListFolder(root.c_str(), "*.mgm");
  EXPECT_EQ(names, (std::vector<std::string>{"Alpha.MGM", "beta.Mgm", "zeta.mgm"}));
  EXPECT_TRUE(ListFolder(Path("absent").c_str(), "*").empty());
  EXPECT_EQ(ListFolder((root + "\\").c_str(), "*.TXT"), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(FileServicesTest, WholeFileReadReportsLengthAndStaysInsideTheBuffer) {
  Put("data.bin", "0123456789");
  EXPECT_EQ(GetFileLength(Path("data.bin").c_str()), 10);
  EXPECT_EQ(GetFileLength(Path("absent").c_str()), -1);
  EXPECT_EQ(GetFileLength(root.c_str()), -1);  // a folder has no file length

  char buffer[16];
  // The filler makes stray writes visible: a "#" right behind the data shows that neither extra
  // bytes nor a terminator were added.
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(ReadWholeFile(Path("data.bin").c_str(), buffer, sizeof buffer), 10);
  EXPECT_EQ(std::string(buffer, 11), "0123456789#");

  // A file longer than the buffer: its length is reported, nothing beyond the capacity is written.
  std::memset(buffer, '#', sizeof buffer);
  // The result is the file's full length, 10, even though only 4 bytes fit, so a caller can detect
  // a short buffer by comparing the two.
  EXPECT_EQ(ReadWholeFile(Path("data.bin").c_str(), buffer, 4), 10);
  EXPECT_EQ(std::string(buffer, 5), "0123#");

  EXPECT_EQ(ReadWholeFile(Path("absent").c_str(), buffer, sizeof buffer), -1);
  EXPECT_NE(LastFileError(), 0);
}

TEST_F(FileServicesTest, WriteReplacesTheWholeFileAndAFailedWriteKeepsTheOldOne) {
  Put("design.dst", std::string(100, 'o'));
  ASSERT_TRUE(WriteWholeFile((root + "\\design.dst").c_str(), "new", 3));
  EXPECT_EQ(Get("design.dst"), "new");  // a longer old file leaves nothing behind
  // A successful write also clears the error code.
  EXPECT_EQ(LastFileError(), 0);

  // The write now fails after 2 of the 6 bytes in "longer". An existing target must keep its old
  // content, and a new one must not appear at all.
  SetWriteFailureAfter(2);
  EXPECT_FALSE(WriteWholeFile(Path("design.dst").c_str(), "longer", 6));
  EXPECT_NE(LastFileError(), 0);
  EXPECT_EQ(Get("design.dst"), "new");
  EXPECT_FALSE(WriteWholeFile(Path("fresh.dst").c_str(), "longer", 6));
  EXPECT_EQ(Get("fresh.dst"), "<missing>");
  SetWriteFailureAfter(-1);

  // No temporary file is left behind by either outcome.
  EXPECT_EQ(ListFolder(root.c_str(), "*"), (std::vector<std::string>{"design.dst"}));
  // The parent folder is not created on demand.
  EXPECT_FALSE(WriteWholeFile(Path("absent/x.dst").c_str(), "x", 1));

  EXPECT_TRUE(RemoveFile(Path("design.dst").c_str()));
  EXPECT_EQ(Get("design.dst"), "<missing>");
  EXPECT_FALSE(RemoveFile(Path("design.dst").c_str()));
}

// Saves killed at random moments leave the complete old or new file and, once the next save
// into the folder is done, nothing else; a leftover of an older killed save goes too.
TEST_F(FileServicesTest, KilledWritesLeaveNoTemporaryFileBehind) {
  // Stands in for the leftover of an earlier killed save; the first successful write below has to
  // remove it.
  Put(".qv-write-left0ver", "from a save killed before the rename");
  // Old and new content are both 3,145,728 bytes, so the length check in the loop accepts either
  // complete file and fails on a partial one. The size also makes it likely that a kill lands in
  // the middle of a write.
  const std::string oldBytes(3u << 20, 'o'), newBytes(3u << 20, 'n');
  ASSERT_TRUE(WriteWholeFile(Path("design.dst").c_str(), oldBytes.data(), static_cast<uint32_t>(oldBytes.size())));
  EXPECT_EQ(ListFolder(root.c_str(), "*"), (std::vector<std::string>{"design.dst"}));
  // The fixed seed repeats the same delays on each run, though where a kill lands still depends on
  // scheduling.
  std::srand(15);
  // The counter hides the function of the same name, which is why the call below is written
  // ::kill.
  for (int kill = 0; kill < 25; ++kill) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never leaves this loop, so it cannot return into the test framework and run the
      // remaining tests a second time.
      for (;;) WriteWholeFile(Path("design.dst").c_str(), newBytes.data(), static_cast<uint32_t>(newBytes.size()));
    }
    // Waits between 1000 and 20999 microseconds.
    usleep(static_cast<useconds_t>(1000 + std::rand() % 20000));
    ::kill(child, SIGKILL);
    // Waiting for the child ensures it is gone before the file is measured, and leaves no zombie
    // process.
    waitpid(child, nullptr, 0);
    int64_t length = GetFileLength(Path("design.dst").c_str());
    ASSERT_EQ(length, static_cast<int64_t>(oldBytes.size())) << kill;
  }
  // Interrupted saves may leave temporary files, so the listing is checked only after this
  // complete save.
  ASSERT_TRUE(WriteWholeFile(Path("design.dst").c_str(), "done", 4));
  EXPECT_EQ(Get("design.dst"), "done");
  EXPECT_EQ(ListFolder(root.c_str(), "*"), (std::vector<std::string>{"design.dst"}));
}

TEST_F(FileServicesTest, LoginNameIsBoundedAndLocalTimeFollowsTheClock) {
  // Room for three characters and the terminator, so a longer login name has to be cut.
  char name[4];
  std::memset(name, '#', sizeof name);
  GetLoginName(name, sizeof name);
  EXPECT_GT(std::strlen(name), 0u);
  EXPECT_LT(std::strlen(name), sizeof name);

  const char* oldTz = std::getenv("TZ");
  // Copied before setenv, which may invalidate the pointer.
  std::string saved = oldTz ? oldTz : "";
  setenv("TZ", "UTC", 1);
  tzset();
  SetFixedSecondsClock(1709294645);  // 2024-03-01 12:04:05 UTC, a leap year
  // The time is taken while UTC and the fixed clock are in force; both are undone before the
  // checks.
  LocalTime t = GetLocalTime();
  SetFixedSecondsClock(-1);
  if (oldTz) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
  EXPECT_EQ(t.year, 2024);
  EXPECT_EQ(t.month, 3);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 12);
  EXPECT_EQ(t.minute, 4);
  EXPECT_EQ(t.second, 5);
  // Days count from 0: January's 31 and February's 29 come before 1 March, which gives 60.
  // Weekdays count from Sunday as 0, so 5 is a Friday.
  EXPECT_EQ(t.yearDay, 60);
  EXPECT_EQ(t.weekDay, 5);
}

}  // namespace
