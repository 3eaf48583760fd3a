// Program entry: starts the core; the main window and its panel are built on top of it.
#include <cstdio>

#include "design/core_state.h"
#include "design/design_globals.h"

int main() {
  ResetCoreState();
  if (gMergedDesign == nullptr || gStitchList == nullptr || gStitchFileBuffer == nullptr || gWorkBuffer == nullptr) {
    std::fprintf(stderr, "Memory Allocation failure please restart the program\n");
    return 1;
  }
  std::printf("Quorvane core started.\n");
  FreeCoreBlocks();
  return 0;
}
