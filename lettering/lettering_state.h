// Start-up state of the lettering globals: the per-slot blocks and the counters.
#pragma once

// Frees and reallocates the zero-filled per-slot blocks; counters back to zero.
void ResetLetteringState();
void FreeLetteringBlocks();
