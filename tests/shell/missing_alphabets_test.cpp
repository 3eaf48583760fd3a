// The program started without any alphabet (folder missing, empty, or a file in its place):
// one message at start-up names the folder, and typing initials lays nothing out quietly.
#include <filesystem>
#include <fstream>

#include "lettering/lettering_globals.h"
#include "platform/sys.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "tests/shell/program_fixture.h"

namespace fs = std::filesystem;

namespace {

class MissingAlphabetsTest : public ProgramTest {
 protected:
  void TearDown() override {
    ProgramTest::TearDown();
    SetProgramFolderOverride(nullptr);
  }
  // A program folder with the build's motifs and lace library and the alphabets folder as
  // `prepare` leaves it.
  std::string ProgramFolderWithout(void (*prepare)(const fs::path& alphabets)) {
    fs::path built = GetProgramFolder();
    fs::path folder = fs::path(TestFolder()) / "program";
    fs::create_directories(folder);
    fs::copy(built / "Monogram Motifs", folder / "Monogram Motifs", fs::copy_options::recursive);
    fs::copy_file(built / "LaceObjects.ldf", folder / "LaceObjects.ldf");
    prepare(folder / "Monogram Alphabets");
    return folder.string();
  }
};

int Count(const char* kind, const char* name) {
  int n = 0;
  for (const DialogRecord& r : DialogRecords()) n += r.kind == kind && r.name == name;
  return n;
}

TEST_F(MissingAlphabetsTest, OneMessageNamesTheFolderAndInitialsLayOutNothing) {
  struct Case {
    const char* name;
    void (*prepare)(const fs::path&);
  } cases[] = {
      {"missing", [](const fs::path&) {}},
      {"empty", [](const fs::path& a) { fs::create_directories(a); }},
      {"a file in its place", [](const fs::path& a) { std::ofstream(a) << "not a folder"; }},
      {"only other files", [](const fs::path& a) {
         fs::create_directories(a);
         std::ofstream(a / "readme.txt") << "alphabets go here";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string folder = ProgramFolderWithout(c.prepare);
    SetProgramFolderOverride(folder.c_str());
    ScriptMessageBox(IDOK);
    ASSERT_TRUE(Start(1008, 642));
    ASSERT_EQ(Count("message box", "Font Loading"), 1);
    for (const DialogRecord& r : DialogRecords()) {
      if (r.kind != "message box") continue;
      EXPECT_NE(r.text.find(folder + "/Monogram Alphabets/"), std::string::npos) << r.text;
    }
    EXPECT_EQ(gAlphabetCount, 0);
    EXPECT_GT(gMotifCount, 0);  // the motifs are still there

    TypeIntoField(gLetter1Edit, "A");
    TypeIntoField(gLetter2Edit, "B");
    TypeIntoField(gLetter3Edit, "C");
    PressTab();
    EXPECT_EQ(DialogRecords().size(), 1u);  // nothing more was said
    EXPECT_TRUE(HarnessFailures().empty());
    EXPECT_TRUE(IsWindow(gMainWindow));
    TearDown();
    SetUp();
  }
}

}  // namespace
