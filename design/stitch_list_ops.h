// Operations on the flat stitch list as a whole: deleting an entry, cleaning up short
// stitches, and turning an imported list into walk and jump-trim objects.
#pragma once
#include <cstdint>

// Removes the entry at byte offset `offset` (4 x index) of gStitchList.
void DeleteStitch(uint32_t offset);
// Removes or smooths stitches shorter than 0.3 mm.
void CleanUpStitchList();
// Turns the stitch list read from a machine file into the imported design of the current
// layer (its block of gSlotMotifBuffers), as walks of at most 200 points and jump-trims.
void ConvertStitchListToObjects();
// Empties the list in gDesign and starts the template as its first walk, as a conversion of
// stitches into objects begins.
void StartConvertedListTemplate();
// For an imported design built as objects in gDesign (the layer's imported-design block):
// counts its colours into gColourChangeCount, puts the first point on the centre of the other
// objects and takes its height as gMotifBaseSize and gMotifSize.
void FinishImportedDesignBlock();
