// Fixture for window tests and the reader of the image a printed PDF page holds.
#include "tests/support/window/window_fixture.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {
// Runs each window test on a freshly reset headless layer, and decodes the picture in a printed
// PDF so that its pixels can be checked. TestFolder notes here each folder it creates, and
// TearDown deletes them and empties the list.
std::vector<std::string> gFolders;
}

void WindowTest::SetUp() {
  StartHeadless();
  ResetWindowLayer();
}

void WindowTest::TearDown() {
  // Failures and unused answers are read before the reset, so that it cannot discard them first.
  for (const std::string& f : HarnessFailures()) ADD_FAILURE() << "harness: " << f;
  EXPECT_EQ(PendingScriptAnswers(), 0) << "scripted answers were left unused";
  ResetWindowLayer();
  for (const std::string& f : gFolders) {
    // Setting this variable, to whatever value, keeps the folders for inspection.
    if (std::getenv("QV_KEEP_TEST_FOLDERS")) continue;
    std::string cmd = "rm -rf '" + f + "'";
    if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << f;
  }
  gFolders.clear();
}

// mkdtemp fills in the X's in place, hence the writable array. If it fails, /tmp itself is
// returned but not noted, so TearDown never deletes it.
std::string TestFolder() {
  char templ[] = "/tmp/qv-window-test-XXXXXX";
  if (!mkdtemp(templ)) return "/tmp";
  gFolders.push_back(templ);
  return templ;
}

HWND CreateTestWindow(const char* className, WNDPROC proc, int width, int height, DWORD style) {
  WNDCLASS wc{};
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = proc;
  wc.lpszClassName = className;
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClass(&wc);
  return CreateWindow(className, className, style, 0, 0, width, height, nullptr, nullptr, GetModuleHandle(nullptr),
                      nullptr);
}

HWND CreateChild(HWND parent, const char* className, const char* text, DWORD style, int x, int y, int width,
                 int height, int id) {
  // For a child window the menu argument carries the control id, widened to pointer size before
  // the cast.
  return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                      reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandle(nullptr), nullptr);
}

// Gives -1 when the key is missing or starts beyond `limit`, which keeps a later object's value
// from being taken for this one's.
static long NumberAfter(const std::string& s, size_t from, const char* key, size_t limit) {
  size_t at = s.find(key, from);
  if (at == std::string::npos || at > limit) return -1;
  return std::strtol(s.c_str() + at + std::strlen(key), nullptr, 10);
}

// Finds the first image dictionary by text search, settles the length of its data and inflates it.
// `width` and `height` are written only on success; `rgb` may already have changed when false is
// returned.
bool ReadPdfImage(const std::string& path, int* width, int* height, std::vector<uint8_t>* rgb) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t image = pdf.find("/Subtype /Image");
  if (image == std::string::npos) return false;
  // Searches backwards, because the image's keys may stand before its subtype.
  size_t dictStart = pdf.rfind("<<", image);
  size_t stream = pdf.find("stream", image);
  if (dictStart == std::string::npos || stream == std::string::npos) return false;
  long w = NumberAfter(pdf, dictStart, "/Width ", stream);
  long h = NumberAfter(pdf, dictStart, "/Height ", stream);
  long length = NumberAfter(pdf, dictStart, "/Length ", stream);
  // The length may be an indirect object: "/Length 8 0 R" with "8 0 obj 12345 endobj".
  size_t lengthAt = pdf.find("/Length ", dictStart);
  if (lengthAt != std::string::npos && lengthAt < stream) {
    char* end = nullptr;
    // The 8 skips "/Length ". For "/Length 8 0 R" this reads 8 and leaves `end` at " 0 R", which
    // marks a reference and not a length.
    long object = std::strtol(pdf.c_str() + lengthAt + 8, &end, 10);
    if (end && std::strncmp(end, " 0 R", 4) == 0) {
      // The leading newline keeps object 8 from matching inside "18 0 obj".
      std::string key = "\n" + std::to_string(object) + " 0 obj";
      size_t def = pdf.find(key);
      if (def == std::string::npos) return false;
      length = std::strtol(pdf.c_str() + def + key.size(), nullptr, 10);
    }
  }
  if (w <= 0 || h <= 0 || length <= 0) return false;
  // A missing filter gives npos, which is also greater than `stream`, so data without this filter
  // is refused too.
  if (pdf.find("/FlateDecode", dictStart) > stream) return false;
  // Skips the word "stream" and its line end, either LF or CR LF.
  size_t data = stream + 6;
  if (data < pdf.size() && pdf[data] == '\r') ++data;
  if (data < pdf.size() && pdf[data] == '\n') ++data;
  if (data + static_cast<size_t>(length) > pdf.size()) return false;
  // Three bytes a pixel: 200 by 100 needs 60000. uncompress fails if the data needs more room and
  // sets `size` to what it wrote, so the later comparison catches a picture that is too short.
  uLongf size = static_cast<uLongf>(w) * h * 3;
  rgb->assign(size, 0);
  if (uncompress(rgb->data(), &size, reinterpret_cast<const Bytef*>(pdf.data() + data), static_cast<uLong>(length)) != Z_OK)
    return false;
  if (size != static_cast<uLongf>(w) * h * 3) return false;
  *width = static_cast<int>(w);
  *height = static_cast<int>(h);
  return true;
}
