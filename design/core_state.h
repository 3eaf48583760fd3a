// The core's blocks and start-up state: allocation, reset to start-up values, release.
#pragma once

// Frees everything and puts the core back into its start-up state: fresh zero-filled blocks,
// every core global at its start-up value, the default palette, gDesign on layer 1.
void ResetCoreState();
// Allocates the fixed blocks (missing ones stay null) and points gDesign at layer 1.
void AllocateCoreBlocks();
void FreeCoreBlocks();
// The design-model globals at their start-up values (blocks untouched).
void SetDesignStartupDefaults();
// The stitch-generation globals (sink, generated points, pen) at their start-up values.
void SetStitchStartupDefaults();
// Commits the start jump (a two-point jump at the origin) as record 1 of gDesign.
int CommitStartJump();
