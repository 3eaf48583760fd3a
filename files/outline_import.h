// Outline files: five-byte commands of walk, satin and curve points, parameter commands and
// fill, column and move blocks, turned into objects of the current list; and the step that
// moves an imported design onto positive coordinates and closes it.
#pragma once
#include <cstdint>

// Builds the current list (gDesign) from the outline file in gStitchFileBuffer (gStitchCount
// bytes, set to 0): a start jump at (1500, 1500), then the file's objects. Reads never pass
// the file's length; a command cut short ends the file.
void ImportOutlineFile();
// Moves every object of the current list by 50 - (lowest x) and 50 - (lowest y) when one of
// them is negative, then commits a jump-trim from the last point back to the first.
void NormaliseImportedDesign();

// The value decoders of the commands.
int DecodeOutlineValue(int v);
int DecodeBase128Value(int v);
// The fill angle of the direction points p0..p3 (x, y pairs).
int ReadFillDirection(const double px[4], const double py[4]);

// The outline file in gStitchFileBuffer as the current layer's imported design (its block of
// gSlotMotifBuffers), normalised and centred like a converted stitch list; gDesign and its
// list state are kept. False when the file gave no object.
bool ImportOutlineFileIntoLayer();
