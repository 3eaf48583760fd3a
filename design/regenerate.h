// Stitch-list regeneration: the pass over the object list through every generator.
#pragma once
#include <cstdint>

#include "design/connectors.h"
#include "design/current_object.h"
#include "design/design_globals.h"

// Rebuilds gStitchList from the list of gDesign. Returns the GenerationStatus (also left
// in gGenerationStatus): a generation that would overflow stops cleanly at that point.
int RegenerateStitchList();
// Runs the geometry generator of an object type (straight or curved) on the object numbered
// gSelectionFirst, leaving its points in the generated arrays; types without one do nothing.
void RunGeometryGenerator(uint16_t type, bool curved);
