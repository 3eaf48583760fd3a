// Alphabet and motif catalogues: the start-up load of the program folder's glyph files, the
// sorted lists with their parallel block arrays, and the glyph index with its metrics.
#pragma once
#include <cstdint>

#include "lettering/lettering_globals.h"
#include "platform/ui_hooks.h"

// Reads every alphabet and motif of the program folder (start-up only).
void LoadAlphabetsAndMotifs(WindowHandle hwnd);
// Indexes gGlyphRecords and loads the alphabet's metrics; returns 0.
int IndexAlphabet();
// Indexes gGlyphRecords for a motif layout and loads the motif's metrics.
void IndexAlphabetForLayout();
void EmptyCatalogueHook();

// The list order: names compare byte by byte with letters folded to lower case; a name
// goes after the names equal to it. Returns the position where `name` was inserted into
// `names` (count entries before), or -1 when the list is full.
int InsertSortedName(char names[][CATALOGUE_NAME_CHARS], int count, int capacity, const char* name);
int CompareCatalogueNames(const char* a, const char* b);

// Size in bytes of a glyph record block the catalogues or the lettering slots hold; 0 for
// a block they do not know.
uint32_t GlyphRecordBlockSize(const uint8_t* records);
// The records of glyph (code, variant) in the indexed block: [start, end). False for a code
// outside 31..127, a variant outside 0..5, or a glyph the index does not hold.
bool GlyphRecordRange(int code, int variant, uint32_t* start, uint32_t* end);
