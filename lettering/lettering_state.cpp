// Definitions of the lettering globals and their start-up state.
#include "lettering/lettering_state.h"

#include "lettering/lettering_globals.h"
#include "lettering/style_files.h"
#include "platform/sys.h"

// Owns the storage of the lettering globals and brings them to their start-up state. A reset frees
// the old blocks before allocating one motif buffer per slot, so it can run repeatedly without
// leaking. Freeing also clears each pointer through a reference, which leaves no stale address in
// the array.
uint8_t* gSlotMotifBuffers[SLOT_MOTIF_BLOCK_COUNT];
uint16_t gMotifBaseSize;
uint16_t gMotifSize;
uint16_t gColourChangeCount;
uint16_t gLetterSize;
uint16_t gBoldness;
uint16_t gLetterWidth;
int16_t gKerning;
uint16_t gDensityPercent;

void FreeLetteringBlocks() {
  FreeCatalogueBlocks();
  FreeStyleBlocks();
  for (uint8_t*& block : gSlotMotifBuffers) {
    FreeFixedBlock(block);
    block = nullptr;
  }
}

void ResetLetteringState() {
  FreeLetteringBlocks();
  for (uint8_t*& block : gSlotMotifBuffers) block = static_cast<uint8_t*>(AllocFixedBlock(SLOT_MOTIF_BLOCK_SIZE));
  gMotifBaseSize = 0;
  gMotifSize = 0;
  gColourChangeCount = 0;
  SetCatalogueStartupDefaults();
  gLetterSize = 0;
  gBoldness = gLetterWidth = gDensityPercent = 100;
  gKerning = 0;
  SetLayoutStartupDefaults();
  SetStyleStartupDefaults();
  SetSavedStyleStartupDefaults();
}
