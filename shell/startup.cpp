// Start-up, the message loop and shut-down: the whole life of the program.
#include "shell/startup.h"

#include <cstring>

#include "design/core_state.h"
#include "design/design_file.h"
#include "design/design_globals.h"
#include "design/thread_colours.h"
#include "files/file_kinds.h"
#include "lettering/lettering_globals.h"
#include "platform/ui_hooks.h"
#include "shell/shell_globals.h"

static const char kMemoryFailureText[] = "Memory Allocation failure please restart the program";
static const char kMemoryFailureCaption[] = "Alert";

bool AllStartupBlocksPresent() {
  for (uint8_t* buffer : gLayerBuffers)
    if (buffer == nullptr) return false;
  const void* blocks[] = {gLaceLibrary, gCatalogue, gStitchList, gStitchFileBuffer, gWorkBuffer, gStyleBuffer};
  for (const void* block : blocks)
    if (block == nullptr) return false;
  for (uint8_t* block : gSlotMotifBuffers)
    if (block == nullptr) return false;
  return true;
}

void CopyPaletteToLayerTables() {
  constexpr int kPaletteColours = 33;
  for (int layer = 1; layer <= STARTUP_LAYER_COUNT; ++layer)
    for (int i = 0; i < THREAD_TABLE_SIZE; ++i)
      gSlotThreadColours[layer][i] = i < kPaletteColours ? gThreadColours[i] : 0;
}

bool PrepareStartupState() {
  // Every block is allocated zero-filled and every core global gets its start-up value.
  ResetCoreState();
  SetShellStartupDefaults();
  if (!AllStartupBlocksPresent()) {
    ShowMessageBox(nullptr, kMemoryFailureText, kMemoryFailureCaption, MSGBOX_OK);
    FreeCoreBlocks();
    return false;
  }
  FindProgramFolder();
  SetDefaultPalette();
  BuildStylesFolder();
  BuildDesignFileHeader();
  CommitStartJump();
  gOutputFormat = FMT_DST;
  return true;
}
