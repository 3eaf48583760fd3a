// Appending to a file of the user's cache folder: where it goes, and what it never writes
// through.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sys.h"

namespace {

class CacheFileTest : public ::testing::Test {
 protected:
  std::string root;
  std::pair<bool, std::string> home, cache;

  static std::pair<bool, std::string> Saved(const char* name) {
    const char* v = std::getenv(name);
    return {v != nullptr, v ? v : ""};
  }
  static void Restore(const char* name, const std::pair<bool, std::string>& v) {
    if (v.first) setenv(name, v.second.c_str(), 1);
    else unsetenv(name);
  }
  void SetUp() override {
    char templ[] = "/tmp/qv-cache-XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    root = templ;
    home = Saved("HOME");
    cache = Saved("XDG_CACHE_HOME");
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
  }
  void TearDown() override {
    Restore("HOME", home);
    Restore("XDG_CACHE_HOME", cache);
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const char* text) { std::ofstream(path) << text; }
};

TEST_F(CacheFileTest, LinesAreAppendedToAnOwnerOnlyFileInTheProgramsCacheFolder) {
  EXPECT_EQ(GetCacheFolder(), root + "/cache/quorvane");
  EXPECT_TRUE(AppendToCacheFile("Trace.log", "one\n"));
  EXPECT_TRUE(AppendToCacheFile("Trace.log", "two\n"));
  std::string path = root + "/cache/quorvane/Trace.log";
  EXPECT_EQ(Read(path), "one\ntwo\n");
  struct stat folder, file;
  ASSERT_EQ(stat((root + "/cache/quorvane").c_str(), &folder), 0);
  ASSERT_EQ(stat(path.c_str(), &file), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(file.st_mode & 0777, 0600u);

  // A cache folder that is not an absolute path is not used: the profile's .cache is.
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(GetCacheFolder(), root + "/.cache/quorvane");
  EXPECT_TRUE(AppendToCacheFile("Trace.log", "three\n"));
  EXPECT_EQ(Read(root + "/.cache/quorvane/Trace.log"), "three\n");
}

TEST_F(CacheFileTest, NothingIsWrittenThroughALinkOrIntoAnotherUsersFile) {
  std::string folder = root + "/cache/quorvane";
  std::filesystem::create_directories(folder);
  std::string target = root + "/precious.txt";
  Write(target, "keep\n");

  // The log is a symbolic link to another file.
  ASSERT_EQ(symlink(target.c_str(), (folder + "/Trace.log").c_str()), 0);
  EXPECT_FALSE(AppendToCacheFile("Trace.log", "x\n"));
  EXPECT_EQ(Read(target), "keep\n");

  // The log is a hard link to another of the user's files.
  std::filesystem::remove(folder + "/Trace.log");
  ASSERT_EQ(link(target.c_str(), (folder + "/Trace.log").c_str()), 0);
  EXPECT_FALSE(AppendToCacheFile("Trace.log", "x\n"));
  EXPECT_EQ(Read(target), "keep\n");

  // The program's folder is a symbolic link to another folder.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(root + "/elsewhere");
  ASSERT_EQ(symlink((root + "/elsewhere").c_str(), folder.c_str()), 0);
  EXPECT_FALSE(AppendToCacheFile("Trace.log", "x\n"));
  EXPECT_FALSE(std::filesystem::exists(root + "/elsewhere/Trace.log"));
  std::filesystem::remove(folder);

  // A folder in the way of the file, and names that would leave the folder.
  std::filesystem::create_directories(folder + "/Trace.log");
  EXPECT_FALSE(AppendToCacheFile("Trace.log", "x\n"));
  EXPECT_FALSE(AppendToCacheFile("../precious.txt", "x\n"));
  EXPECT_FALSE(AppendToCacheFile("", "x\n"));
  EXPECT_EQ(Read(target), "keep\n");

  // A file of another user (only root can make one here).
  if (geteuid() == 0) {
    std::string foreign = folder + "/Foreign.log";
    Write(foreign, "theirs\n");
    ASSERT_EQ(chown(foreign.c_str(), 4321, 4321), 0);
    EXPECT_FALSE(AppendToCacheFile("Foreign.log", "x\n"));
    EXPECT_EQ(Read(foreign), "theirs\n");
    ASSERT_EQ(chown(folder.c_str(), 4321, 4321), 0);
    EXPECT_FALSE(AppendToCacheFile("Trace2.log", "x\n")) << "nor into another user's folder";
  }
}

}  // namespace
