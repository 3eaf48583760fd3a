// Appending to a file of the user's cache folder without writing through symbolic or hard links
// or into files that are not the user's own.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/sys.h"

static const char kCacheSubfolder[] = "quorvane";

static std::string CacheBaseFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg);
  return GetProfileFolder() + "/.cache";
}

std::string GetCacheFolder() { return CacheBaseFolder() + "/" + kCacheSubfolder; }

// True when the descriptor is this user's own folder, or plain file with no other name (a hard
// link would make the append land in another of the user's files).
static bool OwnedByUser(int fd, bool folder) {
  struct stat st;
  if (fstat(fd, &st) != 0 || st.st_uid != geteuid()) return false;
  return folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode) && st.st_nlink == 1;
}

bool AppendToCacheFile(const char* name, const char* text) {
  if (name == nullptr || text == nullptr || name[0] == '\0' || std::strchr(name, '/')) return false;
  std::string base = CacheBaseFolder();
  if (mkdir(base.c_str(), 0700) != 0 && errno != EEXIST) return false;
  int baseFd = open(base.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (baseFd < 0) return false;
  if (mkdirat(baseFd, kCacheSubfolder, 0700) != 0 && errno != EEXIST) {
    close(baseFd);
    return false;
  }
  int dirFd = openat(baseFd, kCacheSubfolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  close(baseFd);
  if (dirFd < 0) return false;
  if (!OwnedByUser(dirFd, true)) {
    close(dirFd);
    return false;
  }
  int fd = openat(dirFd, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
  close(dirFd);
  if (fd < 0) return false;
  bool written = OwnedByUser(fd, false);
  size_t length = std::strlen(text);
  for (size_t done = 0; written && done < length;) {
    ssize_t n = write(fd, text + done, length - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) written = false;
    else done += static_cast<size_t>(n);
  }
  close(fd);
  return written;
}
