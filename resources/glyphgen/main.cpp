// Build step: writes the bundled alphabets, motifs and lace library into the program folder.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "resources/glyphgen/glyphgen.h"

// Collects the output in memory first and writes it afterwards, so unreadable stroke fonts end the
// run with 1 before the loop below writes anything. A wrong argument count returns 2, a failed
// read or write 1. A failed write stops at that file and leaves the earlier ones in place.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: glyphgen <stroke-font folder> <program folder>\n");
    return 2;
  }
  std::vector<BundledFile> files;
  if (!BuildBundledAlphabets(argv[1], &files)) {
    std::fprintf(stderr, "glyphgen: cannot read the stroke fonts in %s\n", argv[1]);
    return 1;
  }
  BuildBundledMotifs(&files);
  BuildBundledLaceLibrary(&files);
  for (const BundledFile& f : files) {
    std::filesystem::path path = std::filesystem::path(argv[2]) / f.relativePath;
    std::error_code error;
    // The error code only keeps this call from throwing; a folder that could not be made shows up
    // as a failed stream in the check below.
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(f.bytes.data()), static_cast<std::streamsize>(f.bytes.size()));
    if (!out) {
      std::fprintf(stderr, "glyphgen: cannot write %s\n", path.string().c_str());
      return 1;
    }
  }
  return 0;
}
