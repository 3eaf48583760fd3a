// Glyph editing: one glyph of the current glyph source loaded into the layer for redigitizing,
// the layer written back as that glyph (the source's block grown when the glyph grew), the
// connection points of a whole source aligned, and the source as a file the catalogue loads.
#pragma once
#include <cstdint>
#include <vector>

// Connection-point height k (1..5) above point 1 for a base size of `baseSize` (1/100 inch).
int ConnectionPointOffset(int k, int baseSize);
// Copies glyph (code, variant) of gGlyphRecords into the current list from offset 0, numbered
// from 1 (a body's first record becomes a walk), every record carrying `endPoint`; the template
// then makes objects of that glyph. `code` is held to 31..127 and `endPoint` to 1..5 (anything
// else is 1). False when the source has no such glyph.
bool LoadGlyphIntoLayer(int code, int variant, int endPoint);
// Writes the current list back into the glyph source as glyph (gIndexCode, gIndexVariant),
// the glyphs after it following, and indexes the source again; gFileLength := the records'
// length. A glyph that grew grows the source's block. False when the source cannot take it.
bool StoreGlyphIntoAlphabet();
// Puts the lead-ins' first points and the bodies' end points on the five connection points.
void AlignGlyphConnectionPoints();
// The glyph source as a file: header with its colours, tag and words, then gFileLength bytes
// of records, in the layout the catalogue loader reads.
void BuildGlyphSourceFile(bool motif, std::vector<uint8_t>* file);
