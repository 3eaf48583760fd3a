// The modified mark and the per-layer undo and redo snapshots of the object list.
#pragma once

#include "design/design_globals.h"

// Starts a user edit of gDesign: marks the design modified, keeps the list as it was for Undo
// and drops the Redo snapshots of that layer.
void MarkDesignModified();
void PushDesignSnapshot();
void UndoDesign();
void RedoDesign();
// Frees the Redo snapshots of the layer of gDesign.
void DiscardRedoSnapshots();
// Frees every snapshot of every layer.
void DiscardAllSnapshots();
// The layer buffer index of gDesign whose snapshots are kept, or -1 (merged or other buffers).
int SnapshotLayerIndex();
