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

// The catalogue and lettering-text globals at their start-up values; frees the blocks the
// catalogues hold (the per-slot blocks are the lettering state's).
void SetCatalogueStartupDefaults();
void FreeCatalogueBlocks();
// ---- Lettering layout: parameters, work buffer, blocks and per-layer slots ------------
// Values of the shared lettering parameters and the records the generator, the blocks and
// the slots keep. The glyph sources, the text and its modes are declared above.

// The parts of the lettering, each wrapped in a block marker (gSelectedPart).
enum LetteringPart : uint16_t { PART_MOTIF = 1, PART_MONO_NAME = 2, PART_SECOND_NAME = 3 };

// Flips and rotations per part (gPartTransformFlags): one bit per part in each nibble,
// 1 initials, 2 first name line, 4 second name line, 8 motif.
enum PartTransformFlags : uint16_t {
  XFORM_FLIP_H = 0x000F,
  XFORM_FLIP_V = 0x00F0,
  XFORM_ROTATE_RIGHT = 0x0F00,
  XFORM_ROTATE_LEFT = 0xF000,
};

// The alert of a refused text is this + the class code of the text check.
constexpr int16_t ALERT_LETTERING_CLASS_BASE = 30;

// Panel controls the slots and blocks show their values in (the ids of the main window's
// child controls).
enum LetteringPanelControl : int {
  PANEL_ALPHABET_LIST = 34,
  PANEL_MOTIF_LIST = 35,
  PANEL_MOTIF_VARIANT_LIST = 36,
  PANEL_STYLE_LIST = 37,
  PANEL_LETTER_SIZE = 39,
  PANEL_GRID_SIZE = 41,
  PANEL_BOLDNESS = 43,
  PANEL_LETTER_WIDTH = 45,
  PANEL_KERNING = 47,
  PANEL_DENSITY_PERCENT = 49,
  PANEL_MOTIF_SIZE = 51,
  PANEL_MOTIF_WIDTH = 53,
  PANEL_LETTER1 = 69,
  PANEL_LETTER2 = 71,
  PANEL_LETTER3 = 73,
  PANEL_INITIALS_RADIO = 89,
  PANEL_NAMES = 90,
  PANEL_NAMES_RADIO = 91,
  PANEL_CLICK_DRAG_CHECK = 93,
  PANEL_FLIP_HORIZ_CHECK = 95,
  PANEL_FLIP_VERT_CHECK = 97,
  PANEL_ROTATE_CHECK = 99,
  PANEL_PART_MOTIF_RADIO = 153,
  PANEL_PART_MONO_NAME_RADIO = 155,
  PANEL_PART_SECOND_NAME_RADIO = 157,
  PANEL_SATIN_RADIO = 168,
  PANEL_FILL_RADIO = 169,
  PANEL_UNDERLAY_RADIO = 170,
};

constexpr int LETTER_END_CAPACITY = 50;           // letters of one line
constexpr uint32_t LETTERING_WORK_SIZE = 2000000;  // the per-line work buffer
constexpr int LETTER_NUDGE_COUNT = 6;
constexpr uint16_t MOTIF_NO_VARIANT = 64;         // '@': no motif picture chosen

// Lettering parameters (start-up values in SetLayoutStartupDefaults).
extern uint16_t gMotifWidth;        // percent
extern char gMotifVariantLetter;    // 'A' the first picture; 0 or '@' none
extern uint16_t gImportedMotif;     // 1: the layer's imported design stands in the motif position
extern uint16_t gKeepGlyphTrims;    // 1 keeps the glyphs' jumps, 0 turns them into walks
extern uint16_t gUnderlayOn;        // 1: every satin gets underlay
extern uint16_t gStitchSelector;    // 0 as designed, 1 satin, 2 fill, 4 slow speed
// Offsets per letter (design units) and per part (steps): letter or part n has its x in
// entry 6 - 2n and its y in entry 7 - 2n.
extern int16_t gLetterNudge[LETTER_NUDGE_COUNT];
extern int16_t gPartNudge[LETTER_NUDGE_COUNT];
extern uint16_t gPartTransformFlags;  // PartTransformFlags
extern uint16_t gCentreLettering;     // 1: each line is centred on the start jump
extern float gRotationAngle;          // degrees of the part rotations
extern uint16_t gSelectedPart;        // LetteringPart
extern uint16_t gClickDragMode;       // 1 while parts are moved with the mouse

// Layout results.
extern uint16_t gLetteringCharCount;  // characters of the last line laid out
extern uint8_t* gLetteringWork;       // the per-line work buffer while a line is laid out
// The work list: records packed from offset 0 of gLetteringWork in list order.
extern uint32_t gLetteringWorkCount;  // records in the list (0: empty)
extern uint32_t gLetteringWorkLast;   // offset of its last record
extern uint32_t gLetteringWorkFree;   // offset past its last record, where the next one goes
extern uint32_t gLetterEnds[LETTER_END_CAPACITY];  // work offset of each letter's last record
extern int16_t gLetterEndCount;

inline int16_t& LetterNudgeX(int n) { return gLetterNudge[6 - 2 * n]; }
inline int16_t& LetterNudgeY(int n) { return gLetterNudge[7 - 2 * n]; }
inline int16_t& PartNudgeX(int n) { return gPartNudge[6 - 2 * n]; }
inline int16_t& PartNudgeY(int n) { return gPartNudge[7 - 2 * n]; }

// One layer's saved lettering (slots 1..49; slot 0 is the temporary of a swap). The
// colour counts and thread tables of a slot are the gSlot* arrays of the design model.
constexpr int LETTERING_SLOT_COUNT = 50;
constexpr int SLOT_TEXT_CHARS = 100;   // characters of the text a slot keeps
constexpr int SLOT_TEXT_ENTRY = 255;
constexpr int SLOT_LIST_TEXT_CHARS = 30;
constexpr int SLOT_COLOURS = 32;       // colours and thread numbers a slot keeps

struct LetteringSlot {
  uint8_t* glyphRecords;
  uint8_t* glyphHeader;
  uint8_t* alphabetRecords;
  uint8_t* alphabetHeader;
  uint8_t* motifBuffer;
  uint8_t* motifHeaderBlock;
  uint8_t* motifRecords;
  uint8_t* motifHeader;
  uint16_t letterSize, boldness, letterWidth;
  int16_t kerning;
  uint16_t densityPercent, motifSize, motifWidth, motifBaseSize;
  uint16_t layoutTarget, letteringMode, lineCount, letterOrder, styleId, envelopeEffect;
  uint16_t arcRadius, topArcRadius, bottomArcRadius;
  int16_t letterStyleParam;
  uint16_t effectAngle, selectedPart, stitchSelector, underlayOn, partTransformFlags, importedMotif;
  int16_t letterNudge[LETTER_NUDGE_COUNT];
  int16_t partNudge[LETTER_NUDGE_COUNT];
  uint16_t alphabetClass;
  char text[SLOT_TEXT_ENTRY];
  char variantLetter[5];
  float rotationAngle;
  char alphabetText[SLOT_LIST_TEXT_CHARS];
  char motifText[SLOT_LIST_TEXT_CHARS];
};

extern LetteringSlot gLetteringSlots[LETTERING_SLOT_COUNT];
extern uint16_t gSlotDefaultsPending;  // 1: the first save fills slots 2..49 with defaults

// The layout, block and slot globals at their start-up values.
void SetLayoutStartupDefaults();

// ---- Letter styles, envelopes and effects -------------------------------------------
// How the letters of a monogram or a lettering line are arranged (gStyleId; also the
// fillAngle word of a lettering-block marker).
enum StyleId : uint16_t {
  STYLE_PLAIN = 0,
  STYLE_ARC_BEND = 4,
  STYLE_SLANT_UP = 5,
  STYLE_TOP_ARC = 6,
  STYLE_TOP_ARC_SHIFTED = 7,
  STYLE_BOTTOM_ARC = 8,
  STYLE_DOUBLE_ARC = 9,
  STYLE_BOTTOM_ARC_SHIFTED = 10,
  STYLE_ARC_PLACE = 55,
  STYLE_MONO_M = 77,
  STYLE_MONO_N = 78,
  STYLE_MONO_O = 79,
  STYLE_MONO_P = 80,
  STYLE_MONO_Q = 81,
  STYLE_MONO_R = 82,
  STYLE_MONO_S = 83,
  STYLE_MONO_T = 84,
  STYLE_MONO_U = 85,
  STYLE_MONO_V = 86,
  STYLE_MONO_W = 87,
  STYLE_MONO_X = 88,
  STYLE_MONO_Y = 89,
  STYLE_MONO_Z = 90,
  STYLE_MONO_821 = 821,
};

// The envelope effect applied to a text block after its layout (gEnvelopeEffect).
enum EnvelopeEffect : uint16_t {
  EFFECT_NONE = 0,
  EFFECT_NARROW_TOP = 1,
  EFFECT_NARROW_RIGHT = 2,
  EFFECT_NARROW_BOTTOM = 3,
  EFFECT_NARROW_LEFT = 4,
  EFFECT_RISE = 5,
  EFFECT_FALL = 6,
};

// The style, its envelope radii and slant, and the effect of the next text layout (start-up
// values in SetStyleStartupDefaults).
extern uint16_t gStyleId;            // StyleId
extern int16_t gLetterStyleParam;    // slant angle, degrees
extern uint16_t gArcRadius;          // 1/100 inch: bend along and place on an arc
extern uint16_t gTopArcRadius;       // 1/100 inch
extern uint16_t gBottomArcRadius;    // 1/100 inch
extern uint16_t gEnvelopeEffect;     // EnvelopeEffect
// Percent of the shortening effects, -60..60 (a spin takes it back to 0 once it has left
// that range); the group-edit dialog keeps its choice 1..6 here and the floppy output mode
// reads it as its file index.
extern int16_t gEffectAngle;
constexpr int16_t EFFECT_ANGLE_LIMIT = 60;
extern int16_t gEffectBlockNumber;   // marker of the block just laid out
// 1 once a point of the layout under way would have left the 16-bit design range; the
// generator then refuses the layout and leaves the layer as it was.
extern uint16_t gLayoutOutOfRange;
// An alert number the layouts store in gAlertNumber without showing it (0: every alert is
// shown): a run of layouts over many layers says a thing once.
extern int16_t gQuietLayoutAlert;

void SetStyleStartupDefaults();

// ---- Saved styles ------------------------------------------------------------------
// StyleRecord: the 380-byte saved arrangement, byte offsets of its fields (little-endian).
enum StyleRecordField : uint32_t {
  SR_STYLE_ID = 0,
  SR_ALPHABET_INDEX = 2,       // list index when saved (0 in multi-layer records; not read back)
  SR_ALPHABET_NAME = 4,        // char[30]: the alphabet list's text
  SR_MOTIF_INDEX = 34,
  SR_MOTIF_NAME = 36,          // char[30]: the motif list's text
  SR_LAYOUT_TARGET = 66,       // LayoutTarget; LAYOUT_NAMES in names mode
  SR_LETTER_SIZE = 68,
  SR_STITCH_SELECTOR = 70,
  SR_BOLDNESS = 72,
  SR_LETTER_WIDTH = 74,
  SR_KERNING = 76,             // i16
  SR_DENSITY_PERCENT = 78,
  SR_MOTIF_VARIANT_LETTER = 80,  // 'A' the first picture, '@' none
  SR_MOTIF_SIZE = 82,          // applied less STYLE_MOTIF_SIZE_OFFSET
  SR_MOTIF_WIDTH = 84,
  SR_ENVELOPE_EFFECT = 86,
  SR_ARC_RADIUS = 88,
  SR_TOP_ARC_RADIUS = 90,
  SR_BOTTOM_ARC_RADIUS = 92,
  SR_LETTER_NUDGE = 94,        // i16[6]: letter 1 y, x, letter 2 y, x, letter 3 y, x
  SR_PART_NUDGE = 106,         // i16[6]: part 1 y, x, part 2 y, x, part 3 y, x
  SR_TEXT = 118,               // char[100]
  SR_RESERVED = 218,           // 150 zero bytes
  SR_TRANSFORM_FLAGS = 368,    // i32, gPartTransformFlags sign-extended
  SR_ROTATION_ANGLE = 372,     // f32, degrees
  SR_LETTERING_MODE = 376,     // LetteringMode
  SR_RESERVED2 = 378,
};
constexpr int STYLE_RECORD_NAME_CHARS = 30;   // bytes of a name field (29 characters and a zero)
constexpr int STYLE_RECORD_TEXT_CHARS = 100;  // bytes of the text field
constexpr uint16_t STYLE_MOTIF_SIZE_OFFSET = 5;

// A multi-layer style file: a 289-byte header holding "STYLEML" at 88..94 (every other even
// byte below 279 random 0..238, odd bytes 0), then one record per layer.
constexpr uint32_t STYLE_MULTI_TAG_OFFSET = 88;
extern const char kStyleMultiLayerTag[];      // "STYLEML"
constexpr uint32_t STYLE_RANDOM_BYTES_END = 279;

// The style list of the panel: entry 0 is the blank entry, entries 1.. the loaded styles in
// list order, each with its block; gStyleCount counts the entries (styles + 1).
constexpr int STYLE_LIST_CAPACITY = 150;
extern const char kStyleListBlank[];          // the blank first entry
extern uint8_t* gStyleRecords[STYLE_LIST_CAPACITY];
extern uint32_t gStyleRecordSizes[STYLE_LIST_CAPACITY];
extern char gStyleNames[STYLE_LIST_CAPACITY][CATALOGUE_NAME_CHARS];
extern uint16_t gStyleCount;
// The selection of the style dialog's list (0-based), STYLE_DIALOG_NONE when none or cancelled.
constexpr uint16_t STYLE_DIALOG_NONE = 0xFFFF;
extern uint16_t gStyleDialogResult;
