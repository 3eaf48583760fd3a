// The stitch-to-object recogniser: a flat stitch list rebuilt as satins (zig-zags between two
// rails), fills (parallel rows joined at alternate ends), jumps (runs of jump marks, carrying
// the colour changes) and walks of at most 200 points.
#pragma once
#include <cstdint>

// Rebuilds the current list (gDesign) from gStitchList entries 0 .. gRecordCount (the last
// index, as the readers and the list converter leave it): record 1 is always the start jump.
// Leaves gUnits 1, gSelectStepMode 0, gSelectionFirst 0 and gStitchCount 0.
void RecogniseStitchObjects();

// The current layer's imported design (its block of gSlotMotifBuffers) regenerated into the
// stitch list and rebuilt by the recogniser in place, then centred like a converted stitch
// list; gDesign and its list state are kept. False when the layer has no imported design or
// its stitches could not be generated.
bool RecogniseImportedDesign();

// Recogniser parts with a result worth checking on their own.
// Reversal test of entries k..k+3: 10 when the path does not zig-zag there, else 0 with the
// signs of the two steps in sx0, sy0, sx1, sy1.
int ClassifyStitchTriple(uint32_t k, int* sx0, int* sy0, int* sx1, int* sy1);
// The stitch from k + 1 to k + 2 after the one from k to k + 1: 0 continues it, 1 turns back,
// -1 neither (or no step).
int ClassifyStitchPair(uint32_t k);
