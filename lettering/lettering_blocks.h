// Block markers of a list: dissolving a block into its members.
#pragma once

// Dissolves the block whose marker is object gSelectionFirst (1 counts as 2): its members
// leave the block and the marker is deleted. False when that object is not a marker.
bool DissolveBlock();
