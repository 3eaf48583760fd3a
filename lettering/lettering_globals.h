// Globals of the lettering and monogram engine: imported designs, the catalogues, the glyph
// source and its index, the lettering text and its modes.
#pragma once
#include <cstdint>

// ---- Imported designs and motif sizes ------------------------------------------------
constexpr int SLOT_MOTIF_BLOCK_COUNT = 50;
constexpr uint32_t SLOT_MOTIF_BLOCK_SIZE = 100000;

// One block per lettering slot; entry n holds the imported stitch design of layer n.
extern uint8_t* gSlotMotifBuffers[SLOT_MOTIF_BLOCK_COUNT];
extern uint16_t gMotifBaseSize;  // 1/100 inch
extern uint16_t gMotifSize;      // 1/100 inch
extern uint16_t gColourChangeCount;

// ---- Lettering size and shape (the panel's value fields) ---------------------------
extern uint16_t gLetterSize;      // 1/100 inch
extern uint16_t gBoldness;        // percent
extern uint16_t gLetterWidth;     // percent
extern int16_t gKerning;          // gap between letters: kerning / 20
extern uint16_t gDensityPercent;  // percent

// ---- Catalogues --------------------------------------------------------------------
constexpr uint32_t GLYPH_HEADER_SIZE = 500;          // GlyphSetHeader block
constexpr uint32_t CATALOGUE_RECORD_SIZE = 52;
constexpr int CATALOGUE_CAPACITY = 1900;             // files a catalogue list can hold
constexpr int CATALOGUE_NAME_CHARS = 128;            // display names are cut to this
constexpr uint16_t GLYPH_CONVERTED_MARK = 1234;
extern const char kExternalFileEntry[];              // "zz- External File -zz"

// GlyphSetHeader: byte offsets of the words of a header block.
enum GlyphHeaderField : uint32_t {
  GH_COLOURS = 0,            // 24 x u32 COLORREF
  GH_TAG = 96,               // 8 bytes
  GH_CONVERTED_MARK = 104,
  GH_COLOUR_COUNT = 106,
  GH_SATIN_DENSITY = 112,
  GH_COLUMN_DENSITY = 114,
  GH_COLUMN_WIDTH = 118,
  GH_FILL_DENSITY = 126,
  GH_FILL_OFFSET = 134,      // i16
  GH_RADIAL_DENSITY = 136,
  GH_MIN_LETTER_SIZE = 142,
  GH_ALPHABET_CLASS = 144,
  GH_VARIANT_COUNT = 146,
  GH_BASE_SIZE = 148,
  GH_LAYOUT_MARK = 150,
  GH_LAYOUT_MARK2 = 152,
};

// The lists of the panel, sorted by display name; entry i of the pointer arrays belongs to
// list entry i. The motif list has one more entry than gMotifCount: the external-file entry.
extern uint8_t* gAlphabetHeaders[CATALOGUE_CAPACITY];
extern uint8_t* gAlphabetRecordBuffers[CATALOGUE_CAPACITY];
extern uint32_t gAlphabetRecordSizes[CATALOGUE_CAPACITY];
extern char gAlphabetNames[CATALOGUE_CAPACITY][CATALOGUE_NAME_CHARS];
extern uint16_t gAlphabetCount;
extern uint8_t* gMotifHeaders[CATALOGUE_CAPACITY];
extern uint8_t* gMotifRecordBuffers[CATALOGUE_CAPACITY];
extern uint32_t gMotifRecordSizes[CATALOGUE_CAPACITY];
extern char gMotifNames[CATALOGUE_CAPACITY + 1][CATALOGUE_NAME_CHARS];
extern uint16_t gMotifCount;
extern uint16_t gMotifListCount;        // entries of the motif list, the external entry included
extern int16_t gAlphabetSelection;      // selected list entries (-1 none)
extern int16_t gMotifSelection;

// The chosen alphabet and motif, and the glyph source that is indexed and laid out.
extern uint8_t* gAlphabetHeader;
extern uint8_t* gAlphabetRecords;
extern uint8_t* gMotifHeader;
extern uint8_t* gMotifRecords;
extern uint8_t* gGlyphHeader;
extern uint8_t* gGlyphRecords;
// The blocks the last motif load left (header and records).
extern uint8_t* gMotifHeaderBlock;
extern uint8_t* gMotifBuffer;

// Glyph index: entry (code - 31) * 6 + variant is the offset of the glyph's first record.
constexpr int GLYPH_FIRST_CODE = 31;
constexpr int GLYPH_LAST_CODE = 127;
constexpr int GLYPH_VARIANTS = 6;
constexpr int GLYPH_INDEX_ENTRIES = (GLYPH_LAST_CODE - GLYPH_FIRST_CODE + 1) * GLYPH_VARIANTS;  // 582
extern uint32_t gGlyphIndex[GLYPH_INDEX_ENTRIES];
extern uint8_t* gIndexedRecords;        // the record block gGlyphIndex describes
extern uint32_t gIndexedRecordsSize;    // its size in bytes
extern uint32_t gIndexedChainEnd;       // offset just past the last record of its chain

// Metrics of the glyph source.
extern uint16_t gMinLetterSize;         // 1/100 inch
extern uint16_t gAlphabetClass;         // AlphabetClass
extern uint16_t gVariantCount;
extern uint16_t gAlphabetColourCount;   // thread colours per glyph

enum LayoutTarget : uint16_t { LAYOUT_MOTIF = 1, LAYOUT_TEXT = 2, LAYOUT_IMPORTED = 3, LAYOUT_NAMES = 4 };
extern uint16_t gLayoutTarget;

// ---- Lettering text ----------------------------------------------------------------
constexpr int LETTERING_TEXT_SIZE = 256;
constexpr int INITIAL_FIELD_CHARS = 4;   // characters read from one initials field
constexpr int NAME_FIELD_CHARS = 59;     // characters read from the names field
constexpr int LINE_WRAP_CHARS = 28;      // a longer single line is broken here

enum AlphabetClass : uint16_t {
  CLASS_UPPER = 1,
  CLASS_UPPER_DIGITS = 2,
  CLASS_UPPER_LOWER = 3,
  CLASS_FULL = 4,
  CLASS_MONOGRAM = 5,
  CLASS_ANY = 6,
  CLASS_ANY_2 = 7,
  CLASS_NEWER_FIRST = 8,
  CLASS_NEWER_LAST = 13,
  CLASS_FULL_OLD = 40,   // stored by older alphabets; read as CLASS_FULL
  CLASS_ANY_SATIN = 61,
};
enum LetterOrder : uint16_t { ORDER_TYPED = 1, ORDER_MONOGRAM = 2 };
enum LetteringMode : uint16_t { LETTERING_INITIALS = 1, LETTERING_NAMES = 2 };

// Control ids of the panel fields the readers take the text from.
enum LetteringFieldId : int {
  FIELD_LETTER1 = 69,
  FIELD_LETTER2 = 71,
  FIELD_LETTER3 = 73,
  FIELD_NAMES = 90,
};

extern char gLetteringText[LETTERING_TEXT_SIZE];
extern uint16_t gLetterOrder;
extern uint16_t gLetteringMode;
extern uint16_t gLetteringLineCount;
extern uint16_t gEffectAngle;          // effect angle; the floppy output mode reads it as its file index

// The catalogue and lettering-text globals at their start-up values; frees the blocks the
// catalogues hold (the per-slot blocks are the lettering state's).
void SetCatalogueStartupDefaults();
void FreeCatalogueBlocks();
