// Globals of the lettering and monogram engine.
#pragma once
#include <cstdint>

// ---- Imported designs and motif sizes ------------------------------------------------
constexpr int SLOT_MOTIF_BLOCK_COUNT = 50;
constexpr uint32_t SLOT_MOTIF_BLOCK_SIZE = 100000;

// One block per lettering slot; entry n holds the imported stitch design of layer n.
extern uint8_t* gSlotMotifBuffers[SLOT_MOTIF_BLOCK_COUNT];
extern uint16_t gMotifBaseSize;  // 1/100 inch
extern uint16_t gMotifSize;      // 1/100 inch
extern uint16_t gColourChangeCount;
