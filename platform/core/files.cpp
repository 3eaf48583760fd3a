// Headless folder and file services: program, profile and documents folders, folder creation,
// wildcard listing, whole-file read, write through a temporary file named only when complete
// and renamed over the target, deletion, login name and local time.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <dirent.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "platform/sys.h"

// Gives the rest of the program its file services on top of POSIX calls; paths handed in by
// callers pass through NativePath first, so either separator works. Failures leave an errno value
// in gLastFileError, which the next call may overwrite, so LastFileError has to be read straight
// after the failing call. The longest path is WriteWholeFile: it clears leftovers, gets a
// descriptor from OpenTemporary, fills it with WriteAll, has NameTemporary name it if it is still
// unnamed, and renames it over the target. Until that rename the old target stays whole.
static std::string gProgramFolderOverride;
static int gLastFileError = 0;
// Number of bytes a write may put out before it is made to fail as if the disk were full; negative
// means no limit.
static int64_t gWriteFailureAfter = -1;

// '\' becomes '/', runs of separators collapse to one (a leading "//" stays a single root).
static std::string NativePath(const char* path) {
  std::string out;
  if (path == nullptr) return out;
  for (const char* p = path; *p; ++p) {
    // A backslash is a legal character in a Linux file name, but after this step such a name can
    // no longer be reached. "styles\//a.sty" becomes "styles/a.sty": the first separator is kept
    // and the two after it are dropped.
    char c = *p == '\\' ? '/' : *p;
    if (c == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(c);
  }
  return out;
}

static std::string WithoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string GetProgramFolder() {
  if (!gProgramFolderOverride.empty()) return gProgramFolderOverride;
  char buffer[4096];
  // readlink does not terminate its result; asking for one byte less than the buffer leaves room
  // for the zero written at buffer[n].
  ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (n <= 0) return ".";
  buffer[n] = 0;
  std::string path(buffer);
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For a program directly in the root, slash is 0 and substr would give an empty text, hence the
  // explicit "/".
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

void SetProgramFolderOverride(const char* folder) {
  // A null or empty folder clears the override, and GetProgramFolder goes back to the folder of
  // the running executable.
  gProgramFolderOverride = (folder && *folder) ? WithoutTrailingSeparator(NativePath(folder)) : std::string();
}

std::string GetProfileFolder() {
  const char* home = std::getenv("HOME");
  if (home && *home) return WithoutTrailingSeparator(NativePath(home));
  struct passwd* pw = getpwuid(getuid());
  if (pw && pw->pw_dir && *pw->pw_dir) return WithoutTrailingSeparator(pw->pw_dir);
  return "/tmp";
}

// Reads XDG_DOCUMENTS_DIR="..." from the user-dirs file; "$HOME" at its start is expanded.
static std::string DocumentsFromUserDirs(const std::string& home) {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string file = (config && *config) ? std::string(config) : home + "/.config";
  file += "/user-dirs.dirs";
  FILE* f = std::fopen(file.c_str(), "r");
  if (!f) return std::string();
  std::string result;
  char line[1024];
  while (std::fgets(line, sizeof line, f)) {
    const char* key = "XDG_DOCUMENTS_DIR=";
    const char* p = line;
    while (*p == ' ' || *p == '\t') ++p;
    if (std::strncmp(p, key, std::strlen(key)) != 0) continue;
    p += std::strlen(key);
    std::string value;
    bool quoted = *p == '"';
    if (quoted) ++p;
    for (; *p && *p != '\n' && *p != '\r' && !(quoted && *p == '"'); ++p) value.push_back(*p);
    // With home "/home/u", "$HOME/Papers" becomes "/home/u" plus "/Papers".
    if (value.compare(0, 5, "$HOME") == 0) value = home + value.substr(5);
    // Values that are not absolute paths are ignored; if several lines qualify, the last one wins.
    if (!value.empty() && value[0] == '/') result = WithoutTrailingSeparator(value);
  }
  std::fclose(f);
  return result;
}

std::string GetDocumentsFolder() {
  std::string home = GetProfileFolder();
  std::string documents = DocumentsFromUserDirs(home);
  // The user-dirs file names the home folder itself when no documents folder is set up.
  if (documents.empty() || documents == home) return home + "/Documents";
  return documents;
}

bool CreateFolder(const char* path) {
  std::string p = WithoutTrailingSeparator(NativePath(path));
  if (p.empty()) return false;
  // mkdir makes only the last folder of the path, so its parents must already exist.
  if (mkdir(p.c_str(), 0777) == 0) {
    gLastFileError = 0;
    return true;
  }
  struct stat st;
  // A folder that is already there counts as success; a plain file of that name does not, and
  // EEXIST is reported.
  if (errno == EEXIST && stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    gLastFileError = 0;
    return true;
  }
  gLastFileError = errno;
  return false;
}

static char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool MatchesWildcard(const char* name, const char* pattern) {
  // Iterative match with one backtrack point for the last '*'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*pattern == '*') {
      star = pattern++;
      resume = name;
    } else if (*pattern == '?' || (*pattern && LowerAscii(*pattern) == LowerAscii(*name))) {
      ++pattern;
      ++name;
    } else if (star) {
      // The '*' takes one more character and matching restarts behind it. For "a.b.sty" against
      // "*.sty", the first '.' fits but 'b' is not 's', so the search resumes at 'b' and then
      // succeeds at ".sty".
      pattern = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*pattern == '*') ++pattern;
  // Pattern text left over means no match, so "*.*" does not accept a name without a dot.
  return *pattern == 0;
}

static bool LessIgnoringCase(const std::string& a, const std::string& b) {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = LowerAscii(a[i]), y = LowerAscii(b[i]);
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  if (a.size() != b.size()) return a.size() < b.size();
  // Reached only for names equal apart from case; the byte comparison gives "A.sty" and "a.sty" a
  // fixed order.
  return a < b;
}

std::vector<std::string> ListFolder(const char* folder, const char* pattern) {
  std::vector<std::string> names;
  std::string dir = WithoutTrailingSeparator(NativePath(folder));
  if (dir.empty()) dir = ".";
  DIR* d = opendir(dir.c_str());
  // An empty list alone does not tell an unreadable folder from one without matches; the error
  // code does.
  if (!d) {
    gLastFileError = errno;
    return names;
  }
  while (struct dirent* entry = readdir(d)) {
    const char* name = entry->d_name;
    if (!MatchesWildcard(name, pattern ? pattern : "*")) continue;
    struct stat st;
    std::string full = dir + "/" + name;
    // stat follows symbolic links, so a link to a plain file is listed, while folders and broken
    // links are skipped.
    if (stat(full.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end(), LessIgnoringCase);
  gLastFileError = 0;
  return names;
}

int64_t GetFileLength(const char* path) {
  struct stat st;
  std::string p = NativePath(path);
  if (stat(p.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    gLastFileError = errno ? errno : ENOENT;
    return -1;
  }
  return static_cast<int64_t>(st.st_size);
}

// Returns the file's full length even when only `capacity` bytes were read: a 5000-byte file with
// capacity 4096 fills 4096 bytes and returns 5000. Callers detect a cut-off read by comparing the
// result with their capacity.
int64_t ReadWholeFile(const char* path, void* buffer, uint32_t capacity) {
  std::string p = NativePath(path);
  int fd = open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    gLastFileError = errno;
    return -1;
  }
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    gLastFileError = errno ? errno : EISDIR;
    close(fd);
    return -1;
  }
  int64_t length = st.st_size;
  uint64_t want = std::min<uint64_t>(static_cast<uint64_t>(length), capacity);
  uint64_t done = 0;
  auto* out = static_cast<uint8_t*>(buffer);
  while (done < want) {
    ssize_t n = read(fd, out + done, want - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<uint64_t>(n);
  }
  // Saved before close, which may change errno.
  int error = errno;
  close(fd);
  if (done < want) {
    gLastFileError = error ? error : EIO;
    return -1;
  }
  gLastFileError = 0;
  return length;
}

void SetWriteFailureAfter(int64_t bytes) { gWriteFailureAfter = bytes; }

// Temporary files of a write carry this prefix; a save killed between naming one and putting it
// in place leaves it behind, and the next write into that folder removes it.
static const char kTemporaryPrefix[] = ".qv-write-";

static void RemoveLeftoverTemporaries(const std::string& folder) {
  DIR* d = opendir(folder.c_str());
  if (!d) return;
  while (struct dirent* entry = readdir(d)) {
    if (std::strncmp(entry->d_name, kTemporaryPrefix, sizeof kTemporaryPrefix - 1) != 0) continue;
    struct stat st;
    // The link itself is examined, not what it points to, so only plain files carrying the prefix
    // are removed.
    if (fstatat(dirfd(d), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
      unlinkat(dirfd(d), entry->d_name, 0);
  }
  closedir(d);
}

// A fresh temporary name in `folder` (not created).
static std::string TemporaryName(const std::string& folder) {
  static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = (folder == "/" ? std::string() : folder) + "/" + kTemporaryPrefix;
  // The mix only makes clashes unlikely; the callers create the name exclusively and try again
  // when it is taken.
  uint64_t v = (static_cast<uint64_t>(getpid()) << 32) ^ static_cast<uint64_t>(clock()) ^
               static_cast<uint64_t>(time(nullptr)) * 2654435761u ^ static_cast<uint64_t>(random());
  for (int i = 0; i < 10; ++i, v /= 36) name.push_back(digits[v % 36]);
  return name;
}

// Opens the file the bytes go to: unnamed when the file system allows it, so that nothing is
// left if the program dies while writing; else a named temporary file. `named` tells which.
static int OpenTemporary(const std::string& folder, std::string* named) {
  named->clear();
#ifdef O_TMPFILE
  int fd = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) return fd;
  // These codes can mean that unnamed files are not supported here, so the named way is tried;
  // other errors are final. ENOENT is ambiguous, so the folder itself is checked next.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL && errno != ENOENT) return -1;
  if (errno == ENOENT) {
    struct stat st;
    if (stat(folder.c_str(), &st) != 0) return -1;  // the folder is missing
  }
#endif
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(folder);
    int named_fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (named_fd >= 0) {
      *named = name;
      return named_fd;
    }
    if (errno != EEXIST) return -1;
  }
  return -1;
}

// Gives the unnamed file of `fd` a temporary name in `folder`.
static bool NameTemporary(int fd, const std::string& folder, std::string* named) {
  char proc[64];
  std::snprintf(proc, sizeof proc, "/proc/self/fd/%d", fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryName(folder);
    // Linking through /proc gives the open file its first name. linkat never replaces an existing
    // name, which is why the target cannot be linked directly and a rename has to follow.
    if (linkat(AT_FDCWD, proc, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      *named = name;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

static int WriteAll(int fd, const uint8_t* in, uint64_t allowed) {
  uint64_t done = 0;
  while (done < allowed) {
    ssize_t n = write(fd, in + done, allowed - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return errno ? errno : EIO;
    done += static_cast<uint64_t>(n);
  }
  return 0;
}

bool WriteWholeFile(const char* path, const void* data, uint32_t length) {
  std::string target = NativePath(path);
  std::string folder = ".";
  size_t slash = target.rfind('/');
  // The temporary file must share the target's folder, because rename does not work across file
  // systems.
  if (slash != std::string::npos) folder = slash == 0 ? "/" : target.substr(0, slash);
  RemoveLeftoverTemporaries(folder);
  std::string named;
  int fd = OpenTemporary(folder, &named);
  if (fd < 0) {
    gLastFileError = errno;
    return false;
  }
  uint64_t allowed = length;
  if (gWriteFailureAfter >= 0) allowed = std::min<uint64_t>(allowed, static_cast<uint64_t>(gWriteFailureAfter));
  int error = WriteAll(fd, static_cast<const uint8_t*>(data), allowed);
  // With length 100 and a limit of 40, 40 bytes are written, then the write fails here and the
  // target is untouched.
  if (allowed < length && error == 0) error = ENOSPC;
  // The data must reach the disk before the rename, or a crash could leave the target name on an
  // incomplete file.
  if (error == 0 && fsync(fd) != 0) error = errno;
  // A new file gets the usual permissions; an existing one keeps its own.
  struct stat st;
  mode_t mode = 0666;
  if (stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    // The mask can only be read by setting it, so it is put back at once. A mask of 022 turns 0666
    // into 0644.
    mode_t mask = umask(0);
    umask(mask);
    mode &= ~mask;
  }
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  // The complete file is named only now, and at once renamed over the target.
  if (error == 0 && named.empty() && !NameTemporary(fd, folder, &named)) error = errno ? errno : EIO;
  // close may report a delayed write error, so it counts as a failure too, but an earlier error is
  // kept.
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(named.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    // An unnamed file vanished with close; only a named one has to be deleted.
    if (!named.empty()) unlink(named.c_str());
    gLastFileError = error;
    return false;
  }
  gLastFileError = 0;
  return true;
}

bool RemoveFile(const char* path) {
  std::string p = NativePath(path);
  if (unlink(p.c_str()) != 0) {
    gLastFileError = errno;
    return false;
  }
  gLastFileError = 0;
  return true;
}

int LastFileError() { return gLastFileError; }

std::string SystemErrorText(int error) { return std::strerror(error); }

void GetLoginName(char* out, uint32_t size) {
  if (out == nullptr || size == 0) return;
  const char* name = nullptr;
  struct passwd* pw = getpwuid(getuid());
  if (pw && pw->pw_name && *pw->pw_name) name = pw->pw_name;
  if (!name) name = std::getenv("LOGNAME");
  if (!name || !*name) name = std::getenv("USER");
  if (!name || !*name) name = "user";
  // A name too long for `size` is cut, and the result is always terminated.
  std::snprintf(out, size, "%s", name);
}

LocalTime GetLocalTime() {
  time_t seconds = static_cast<time_t>(GetSecondsClock());
  struct tm t {};
  localtime_r(&seconds, &t);
  // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 become 2024 and 1; the day of the
  // year and the weekday stay zero-based, with Sunday as 0.
  return LocalTime{t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, t.tm_yday, t.tm_wday};
}
