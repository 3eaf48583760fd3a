// Headless system services: fixed zero-filled memory blocks, the seconds clock, the program's
// random generator, the cursor hook, folders and whole-file services, login name, local time.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Fixed, zero-filled block of `size` bytes that stays in place until freed; null on failure.
void* AllocFixedBlock(uint32_t size);
// Releases a block from AllocFixedBlock; null is ignored.
void FreeFixedBlock(void* block);
// Tests: make every allocation of at least `size` bytes fail (0 turns it off).
void SetFixedBlockFailureSize(uint32_t size);

// Seconds since the epoch; a fixed value while one is set (tests).
uint32_t GetSecondsClock();
void SetFixedSecondsClock(int64_t seconds);  // negative: use the real clock again

// The program's random generator: values 0..32767, reseedable.
void SeedRandom(uint32_t seed);
int NextRandom();

// Wait cursor on or off while a long operation runs; no effect without a window system.
enum CursorShape { CURSOR_ARROW = 0, CURSOR_WAIT = 1 };
void ShowBusyCursor(CursorShape shape);
// The window back end installs the function that really changes the cursor; returns the hook
// it replaces.
using CursorHook = void (*)(CursorShape shape);
CursorHook SetCursorHook(CursorHook hook);
// A long operation (a paint of large layers, an export, a print): the wait cursor shows from
// the outermost Begin to its End, whatever shapes ShowBusyCursor is given in between.
void BeginBusyOperation();
void EndBusyOperation();
CursorShape CurrentBusyCursor();

// ---- Folders, files, login name and local time (headless) ----
// Paths use '/'; a '\' in any path given to these services is taken as '/', and doubled
// separators are accepted. Folders are returned without a trailing separator.
// The folder of the running executable (or the folder set for tests).
std::string GetProgramFolder();
// Tests: use `folder` as the program folder (null or empty: the executable's folder again).
void SetProgramFolderOverride(const char* folder);
// The user's profile folder: $HOME, else the password entry's home folder.
std::string GetProfileFolder();
// The desktop's documents folder (XDG_DOCUMENTS_DIR of the user-dirs file), else
// <profile>/Documents.
std::string GetDocumentsFolder();

// Creates one folder; true when it exists afterwards (also when it existed already).
bool CreateFolder(const char* path);

// Names (not paths) of the regular files in `folder` matching `pattern` ('*' any run, '?' one
// character), compared without regard to case; sorted the same way. Empty when the folder
// cannot be read.
std::vector<std::string> ListFolder(const char* folder, const char* pattern);
// True when `name` matches `pattern` as ListFolder compares.
bool MatchesWildcard(const char* name, const char* pattern);

// Length of a regular file in bytes; -1 when it cannot be found.
int64_t GetFileLength(const char* path);
// Reads at most `capacity` bytes of the file into `buffer` with one read; returns the file's
// whole length (which may exceed what was read), or -1 when it cannot be opened or read.
int64_t ReadWholeFile(const char* path, void* buffer, uint32_t capacity);
// Writes `length` bytes to a temporary file in the target's folder and renames it over the
// target, so a failed write never leaves a half-written or truncated file. The temporary file
// has no name until it is complete, and leftovers of a killed write are removed at the next
// write into the folder. False on failure,
// with the system's error code in LastFileError().
bool WriteWholeFile(const char* path, const void* data, uint32_t length);
// Deletes a file; false when it could not be deleted.
bool RemoveFile(const char* path);
// The system's error code of the last failed file service (0 after a success).
int LastFileError();
// The system's own text for an error code ("Is a directory" for EISDIR).
std::string SystemErrorText(int error);
// Tests: make WriteWholeFile fail after `bytes` bytes as a full device would (-1 turns it off).
void SetWriteFailureAfter(int64_t bytes);

// The user's login name (at most `size` - 1 characters, always terminated).
void GetLoginName(char* out, uint32_t size);

// Local time of the seconds clock (GetSecondsClock, so a fixed clock fixes it too).
struct LocalTime {
  int year;     // e.g. 2024
  int month;    // 1..12
  int day;      // 1..31
  int hour;     // 0..23
  int minute;   // 0..59
  int second;   // 0..60
  int yearDay;  // 0..365, 0 = 1 January
  int weekDay;  // 0..6, 0 = Sunday
};
LocalTime GetLocalTime();

// ---- The user's cache folder (headless) ----
// The program's folder in the user's cache folder: $XDG_CACHE_HOME when it is an absolute
// path, else <profile>/.cache, followed by "/quorvane".
std::string GetCacheFolder();
// Appends `text` to the file `name` of the cache folder, creating the folders (owner only)
// and the file (owner read and write) when missing. Nothing is written through a symbolic
// link, into another user's file or folder, or into anything but a plain file. False when
// nothing was written.
bool AppendToCacheFile(const char* name, const char* text);
