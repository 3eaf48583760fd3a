// The bundled glyph-set generator: stroke fonts, satin columns, record chains and the
// alphabet, motif and lace-library file images it writes into the program folder.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// ---- Geometry ----------------------------------------------------------------------
struct Vec2 {
  double x;
  double y;
};

struct IntPoint {
  int x;
  int y;
};

typedef std::vector<Vec2> Stroke;  // a pen-down polyline

// One stroke-font glyph: its strokes and its left and right bounds (y grows downwards).
struct StrokeGlyph {
  double left;
  double right;
  std::vector<Stroke> strokes;
};

// A stroke font: glyphs for the codes 32..127 (index code - 32); missing glyphs are empty.
constexpr int STROKE_FONT_FIRST_CODE = 32;
constexpr int STROKE_FONT_CODES = 96;
struct StrokeFont {
  std::vector<StrokeGlyph> glyphs;
  int glyphCount;  // glyph lines read from the file
};

// Parses the text of a stroke-font file: one glyph per entry, entries in code order from 32.
// An entry is a 5-column number, a 3-column vertex count and that many coordinate pairs
// (letters, 'R' = 0), the first pair being the bounds and " R" lifting the pen; an entry may
// run over several lines. Returns false when the text holds no entry.
bool ParseStrokeFont(const std::string& text, StrokeFont* font);
bool LoadStrokeFont(const std::string& path, StrokeFont* font);

// ---- Satin columns -----------------------------------------------------------------
// One rung of a satin column: its point on the left rail and on the right rail, seen in the
// direction of sewing (y downwards, as records hold them).
struct Rung {
  IntPoint left;
  IntPoint right;
};
typedef std::vector<Rung> SatinColumn;

// Turns sharper than this (degrees) end one column and start the next.
constexpr double SATIN_SPLIT_TURN = 60.0;
// A split turn up to this angle is closed by a shared mitre rung; sharper ones get square ends.
constexpr double SATIN_MITRE_LIMIT = 120.0;

// The satin columns of a stroke: rails offset by half the width on either side, turns
// mitred, columns split at sharp turns, and every pair of neighbouring rungs checked so
// that neither the rungs nor the rails cross (an inner rail holds its point where the
// stroke turns more tightly than half the width). A closed stroke (first point = last)
// is joined by a mitre where it closes. Columns of fewer than two rungs are dropped.
std::vector<SatinColumn> BuildSatinColumns(const Stroke& stroke, double width);
// The same with a width at every point of the stroke.
std::vector<SatinColumn> BuildSatinColumnsOfWidths(const Stroke& stroke, const std::vector<double>& widths);
// Makes every neighbouring rung pair simple with both rails moving forward; `centres` holds
// the stroke point of each rung and is kept in step.
void UntangleSatinColumn(SatinColumn* column, std::vector<Vec2>* centres);

// True when the quadrilateral of two neighbouring rungs is simple: the rungs do not cross
// each other and the two rail segments do not cross each other.
bool RungPairIsSimple(const Rung& a, const Rung& b);

// ---- Letter columns ----------------------------------------------------------------
// A broad-edged pen: the column is `width` wide across the nib, which is held at
// `nibDegrees` above the horizontal; strokes along the nib are `thinRatio` of that.
// A thin-to-thick ratio of 1 gives an even width.
struct PenShape {
  double width;
  double nibDegrees;
  double thinRatio;
};
// The width of the pen at every point of a stroke, from the stroke's direction there.
std::vector<double> PenWidths(const Stroke& s, const PenShape& pen);

// A stroke of a letter with its width at every point; serifs are placed before the other
// strokes, so that the stems stop at them.
struct LetterStroke {
  Stroke points;
  std::vector<double> widths;
  bool serif;
};

// A satin column of a letter; `order` keeps the writing order of the stroke it came from.
struct LetterColumn {
  SatinColumn rungs;
  int order;
};

struct LetterColumnPlan {
  std::vector<double> guideLines;  // y of the baseline, cap line, x-height ...: ends on them are cut along them
  std::vector<int> insideSides;    // for each guide line the sign of y - line on the letter's side
  double overlap;                  // how far a column reaches into the one it joins
  double splitWidth;               // wider columns are split into side-by-side columns
  int smoothing;                   // corner-cutting rounds for curves
};

// The columns of a letter. Strokes are cut at sharp turns; closed loops go first, then
// serifs, then the longer strokes: each later stroke keeps only what lies outside the columns already
// placed, and stops `overlap` inside the edge of each one it meets (where it crosses one,
// it is cut in two). Ends on a guide line are cut along it, and strokes that run along one
// (bars, round tops and bottoms) are moved inside it by half their width; curves are smoothed;
// columns wider than the split width become side-by-side columns.
std::vector<LetterColumn> BuildLetterColumns(const std::vector<LetterStroke>& strokes, const LetterColumnPlan& plan);
// True when point p lies inside one of the quadrilaterals between the column's rungs.
bool ColumnCovers(const SatinColumn& c, Vec2 p);

// ---- Record chains -----------------------------------------------------------------
// A chain of object records packed from offset 0, numbered from 1, linked both ways.
struct RecordChain {
  std::vector<uint8_t> bytes;
  uint32_t lastOffset;
  int recordCount;
};

// Header words of a new record besides its type and points.
struct RecordWords {
  uint16_t type;
  int16_t density;
  int16_t stitchLength;
  int16_t key;  // underlayDensity: the glyph key in glyph sets
  int16_t param32;
  int16_t param34;
  int16_t param36;
};

void AppendRecord(RecordChain* chain, const RecordWords& words, const std::vector<IntPoint>& points);

// Stitch words of the bundled records: satin density (lines per inch), satin, walk and jump
// stitch lengths (1/1000 inch).
constexpr int16_t GLYPH_SATIN_DENSITY = 60;
constexpr int16_t GLYPH_SATIN_LENGTH = 185;
constexpr int16_t GLYPH_WALK_LENGTH = 125;
constexpr int16_t GLYPH_JUMP_LENGTH = 185;

// ---- Glyph sets --------------------------------------------------------------------
enum GlyphSetKind { GLYPHS_ALPHABET = 1, GLYPHS_MOTIF = 2 };

// The words of a glyph-set header that the bundled files set.
struct GlyphSetWords {
  uint16_t alphabetClass;
  uint16_t minLetterSize;  // 1/100 inch
  uint16_t baseSize;       // 1/100 inch
  uint16_t variantCount;
};

constexpr uint32_t GLYPH_FILE_HEADER_SIZE = 179;
constexpr int GLYPH_FIRST_CODE = 31;
constexpr int GLYPH_LAST_CODE = 127;
constexpr int GLYPH_VARIANTS = 6;  // 0 the body, 1..5 the lead-ins from the connection points

// The height in design units of connection point k (1..5) above connection point 1, for a
// glyph set of base size b (1/100 inch): a quarter of the base size per step.
int ConnectionPointOffset(int k, int baseSize);

// The file image of an alphabet ("MGMHEAD") or a motif ("MTFHEAD"): colours, tag, the
// glyph-set words, then the records from byte 179, links counted from there.
std::vector<uint8_t> BuildGlyphSetFile(GlyphSetKind kind, const GlyphSetWords& words, const RecordChain& chain);
// The file image of a design (the lace library): the 179-byte design header with the
// start-up stitch parameters in inch units, the records, three trailing bytes.
std::vector<uint8_t> BuildDesignFile(const RecordChain& chain);

// ---- Glyphs ------------------------------------------------------------------------
// How the strokes of a glyph are ordered and how its body leaves for the next letter.
enum GlyphStyle {
  GLYPH_BLOCK = 0,   // nearest stroke next; a jump from the last column to the exit point
  GLYPH_JOINED = 1,  // writing order; a walk from the end of the exit stroke to the exit point
};

// A glyph ready to be written: its satin columns in sewing order, in design units at the
// base size, y downwards, connection point 1 at the origin.
struct GlyphDraft {
  std::vector<SatinColumn> columns;
  int advance;             // x of the exit point
  int exitPoint;           // connection point 1..5 at which the body ends
  uint16_t connectorType;  // OBJ_JUMP, or OBJ_WALK for a letter that joins the next
  int exitColumn;          // column whose end the connector leaves from; -1 for the last
  double walkReach;        // travel between strokes up to this length is a walk, longer a jump
  // When not empty: the travel record before each column (OBJ_WALK, OBJ_JUMP or
  // OBJ_JUMP_TRIM; the first entry is not used), in place of the walk reach.
  std::vector<uint16_t> travel;
  // When not empty (a joined letter): for lead-in k (1..5) a joining column from connection
  // point k towards the body, or an empty column for a trimmed jump into it.
  std::vector<SatinColumn> leadIns;
};

// Travel inside a letter hidden under a column sewn later is a walk; a visible one a jump,
// and a jump-trim when longer than this (design units at the base size of the alphabets).
constexpr double LETTER_TRIM_REACH = 34.0;

// A letter's draft from its columns: block letters take the nearest column end next from
// the origin; joined letters keep the writing order and sew their exit stroke last, which
// is carried on to the exit point by a column of the pen (`joinPen`), and letters that join
// in (`joinsIn`) get a joining column from each connection point near enough to the body.
GlyphDraft DraftLetter(const std::vector<LetterColumn>& columns, GlyphStyle style, int advance, int baseSize,
                       const PenShape& joinPen, bool joinsIn);

// Orders and orients strokes (design units, each with its column width) for sewing and
// builds their columns. A stroke no larger than its width is a dot: a short bar. Block
// glyphs take the nearest stroke end next, starting from the origin. Joined glyphs start
// with the stroke that begins furthest left, keep the writing order of the others, and
// leave by a walk from the stroke that ends furthest right when that end is a tail near
// the advance (at the connection point nearest its height); otherwise by a jump.
GlyphDraft DraftGlyph(const std::vector<Stroke>& strokes, const std::vector<double>& widths, GlyphStyle style,
                      int advance, int baseSize);
// A blank: no columns, `advance` wide.
GlyphDraft BlankGlyph(int advance);

// Appends the six groups of one code: the body (columns with their travel and, last, the
// connector to the exit point, every record carrying the exit point in param34), then
// the lead-ins 1..5, each a jump from its connection point to the body's first point, or
// for a joined letter a walk from the connection point and then its joining column or a
// jump-trim into the body.
// A blank's body is one jump of its advance along connection point 1. The first record
// of the chain carries the base and minimum sizes.
void AppendGlyphGroups(RecordChain* chain, int code, const GlyphDraft& draft, const GlyphSetWords& words);

// ---- The bundled content -----------------------------------------------------------
struct BundledFile {
  std::string relativePath;  // below the program folder
  std::vector<uint8_t> bytes;
};

// Alphabets from the stroke fonts in `fontFolder`; false (and nothing added) when a font
// cannot be read.
bool BuildBundledAlphabets(const std::string& fontFolder, std::vector<BundledFile>* files);
void BuildBundledMotifs(std::vector<BundledFile>* files);
void BuildBundledLaceLibrary(std::vector<BundledFile>* files);
