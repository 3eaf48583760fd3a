// The clean-up step that ends New design.
#pragma once

// Frees and clears every undo and redo snapshot of every layer; the layer buffers stay.
void CleanUpAfterNewDesign();
