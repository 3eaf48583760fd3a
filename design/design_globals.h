// Globals of the design model and stitch generation: buffers, list state, template,
// selection, stitch parameters, thread tables, undo, view.
#pragma once
#include <cstdint>

#include "design/object_record.h"

// ---- Fixed block sizes -------------------------------------------------------------
constexpr uint32_t DESIGN_BUFFER_SIZE = 2000000;
constexpr int LAYER_BUFFER_COUNT = 51;         // layers 1..50 and the merged design
constexpr int MERGED_BUFFER_INDEX = 50;
constexpr uint32_t LACE_LIBRARY_SIZE = 30000;
constexpr uint32_t CATALOGUE_SIZE = 100000;
constexpr uint32_t STITCH_LIST_BYTES = 4000000;
constexpr uint32_t STITCH_LIST_CAPACITY = STITCH_LIST_BYTES / 4;  // StitchPoint entries
constexpr uint32_t STITCH_FILE_BUFFER_SIZE = 4000000;
constexpr uint32_t WORK_BUFFER_SIZE = 2000000;
constexpr uint32_t STYLE_RECORD_SIZE = 380;
constexpr int NEW_OBJECT_MAX_POINTS = 1118;
constexpr uint32_t NEW_OBJECT_BYTES = RecordBytes(NEW_OBJECT_MAX_POINTS);

// ---- Blocks ------------------------------------------------------------------------
struct StitchPoint {
  int16_t x;
  int16_t y;
};

extern uint8_t* gLayerBuffers[LAYER_BUFFER_COUNT];  // entry n - 1 is layer n
extern uint8_t* gMergedDesign;                      // gLayerBuffers[50]
extern uint8_t* gLaceLibrary;
extern uint8_t* gCatalogue;
extern StitchPoint* gStitchList;
extern uint8_t* gStitchFileBuffer;
extern uint8_t* gWorkBuffer;
// The block of the style being loaded, saved or applied: the style record block of start-up
// (gStyleRecordBlock) or a block the style list keeps.
extern uint8_t* gStyleBuffer;
extern uint32_t gStyleBufferSize;  // bytes of the block gStyleBuffer points to
extern uint8_t* gStyleRecordBlock;  // the one-record style block allocated at start-up

// ---- Current list ------------------------------------------------------------------
extern uint8_t* gDesign;        // the list every operation works on
extern uint32_t gDesignSize;    // size in bytes of the buffer gDesign points to
extern uint32_t gLastObjectOffset;
extern uint32_t gFreeOffset;
extern uint8_t gNewObject[NEW_OBJECT_BYTES];  // new-object template, a record image at offset 0

extern int16_t gSelectionFirst;
extern int16_t gSelectionLast;
extern int16_t gSelectedBlock;
extern uint16_t gSelectStepMode;

extern int16_t gInsertMode;
extern uint32_t gInsertAfterOffset;
extern uint32_t gInsertNextOffset;
extern uint32_t gInsertAnchorOffset;

extern int16_t gCurrentLayer;
extern int16_t gLayerCount;

// Flat stitch list state shared with the sink, the readers and the encoders.
extern uint32_t gStitchCount;
extern uint32_t gRecordCount;

// ---- Stitch parameters -------------------------------------------------------------
struct StitchParams {
  uint16_t underlayDensity;
  uint16_t flags;
  uint16_t curveMode;
  uint16_t radialDensity;
  uint16_t fillPattern;
  uint16_t fillStitchLength;
  uint16_t fillDensity;
  int16_t fillAngle;
  uint16_t jumpLength;
  uint16_t beanLength;
  uint16_t columnWidth;
  uint16_t walkLength;
  uint16_t columnDensity;
  uint16_t satinDensity;
};

enum Units : uint16_t { UNITS_METRIC = 0, UNITS_INCH = 1 };

extern StitchParams gStitchParams;
extern uint16_t gUnits;
extern uint16_t gFeatherInside;
extern uint16_t gFeatherOutside;
extern uint16_t gFillGradientStart;
extern uint16_t gFillGradient;
extern uint16_t gLacePattern;
extern uint16_t gOutlineThinning;
// Set while an alphabet is indexed: glyph records then carry code * 10 + variant.
extern int16_t gIndexCode;
extern int16_t gIndexVariant;

// ---- Thread colours (COLORREF = 0x00BBGGRR) ----------------------------------------
typedef uint32_t ColorRef;
constexpr int THREAD_TABLE_SIZE = 35;
constexpr int SLOT_TABLE_LAYERS = 50;
constexpr int NUMBERED_THREAD_COUNT = 46;
constexpr int THREAD_CHART_SIZE = 64;

extern const ColorRef gNumberedThreadColours[NUMBERED_THREAD_COUNT];
extern uint16_t gSlotThreadNumbers[SLOT_TABLE_LAYERS][THREAD_TABLE_SIZE];
extern ColorRef gSlotThreadColours[SLOT_TABLE_LAYERS][THREAD_TABLE_SIZE];
extern uint16_t gSlotColourGroup[SLOT_TABLE_LAYERS];
// The running colour number (live counterpart of gSlotColourGroup): 1 for the first colour
// during an export replay, the colour group shown alone in the view (0 all).
extern int16_t gColourCounter;
extern ColorRef gThreadColours[THREAD_CHART_SIZE];
extern ColorRef gThreadColourCopy[THREAD_CHART_SIZE];
extern int16_t gThreadChartNumbers[THREAD_CHART_SIZE];
extern uint16_t gThreadNumbers[32];
extern uint16_t gColourChartMode;

// ---- Undo --------------------------------------------------------------------------
constexpr int UNDO_DEPTH = 18;
constexpr int REDO_DEPTH = 10;

struct DesignSnapshot {
  uint8_t* bytes;   // the list at its buffer offsets
  uint32_t length;  // gFreeOffset when taken
};

extern float gDesignModified;
// Snapshots belong to their layer buffer (index as gLayerBuffers), newest first.
extern DesignSnapshot gUndoSnapshots[LAYER_BUFFER_COUNT][UNDO_DEPTH];
extern DesignSnapshot gRedoSnapshots[LAYER_BUFFER_COUNT][REDO_DEPTH];

// ---- View --------------------------------------------------------------------------
struct ViewRect {
  int32_t left, top, right, bottom;
};

struct ViewState {
  int16_t zoomDivisor;
  int16_t zoomMultiplier;
  int16_t scrollX;
  int16_t scrollY;
  ViewRect drawingArea;
  int16_t gridSize;
  int16_t gridCentreX;
  int16_t gridCentreY;
};

extern ViewState gView;
extern uint16_t gGridShown;

// ---- Curves: spline workspace and curve sampling -----------------------------------
constexpr int SPLINE_MAX_KNOTS = 5000;        // knots of one spline, and of one curve side
constexpr int SPLINE_INPUT_CAPACITY = 10000;  // control points gSplineInput holds
constexpr int CURVE_SIDE_CAPACITY = 5000;     // samples each curve side holds
constexpr float SPLINE_ZERO_SEGMENT_LENGTH = 5.0f;  // a zero-length control segment counts this long

// Chord-length spline workspace for two curve sides: side B (a single curve, a centre line
// or the first rail of a satin) and side A (the second rail). Points have y upwards.
struct CurveSplineWork {
  float bx[SPLINE_MAX_KNOTS], by[SPLINE_MAX_KNOTS];
  float ax[SPLINE_MAX_KNOTS], ay[SPLINE_MAX_KNOTS];
  float bx2[SPLINE_MAX_KNOTS], by2[SPLINE_MAX_KNOTS];
  float ax2[SPLINE_MAX_KNOTS], ay2[SPLINE_MAX_KNOTS];
  float lengthB[SPLINE_MAX_KNOTS], lengthA[SPLINE_MAX_KNOTS];  // cumulative chord length per knot
  float paramB[SPLINE_MAX_KNOTS], paramA[SPLINE_MAX_KNOTS];    // knot parameters, 0 to 1
  float sampleStep;                                            // sample spacing, design units
  int32_t knotCountB;                                          // control points held in bx/by
};

struct CurvePoint {
  int16_t x;
  int16_t y;
};

enum CurveSampling : uint16_t { SAMPLE_NORMAL = 1, SAMPLE_FINE = 2, SAMPLE_BY_LENGTH = 10 };

extern CurveSplineWork gCurveSpline;
extern CurvePoint gSplineInput[SPLINE_INPUT_CAPACITY];
extern CurvePoint gCurveSideA[CURVE_SIDE_CAPACITY];
extern CurvePoint gCurveSideB[CURVE_SIDE_CAPACITY];
extern int16_t gCurvePointCount;     // samples of the last sampling
extern uint16_t gCurveSamplingMode;  // CurveSampling; back to SAMPLE_NORMAL after every sampling
extern uint32_t gEditObjectOffset;   // object of the point tools; every sampling clears it

// ---- Stitch generation: sink, flat stitch list, generated points, pen ---------------
// Values of StitchPoint.x that are not positions; every x of 30000 or more is a marker.
enum StitchMarker : int16_t {
  MARK_JUMP = 30000,           // the point that follows is reached by a jump
  MARK_COLOUR_CHANGE = 30001,  // thread change before the next stitch
  MARK_END = 31000,            // written past the last entry by the list-to-object converter
};
constexpr int16_t MARK_FIRST = 30000;
inline bool IsStitchMarker(int16_t x) { return x >= MARK_FIRST; }

// The flag of every move (the control bits of a DST record's third byte where it has them).
enum StitchFlag : uint16_t {
  STITCH_NORMAL = 0,
  STITCH_JUMP = 128,
  STITCH_COLOUR_CHANGE = 192,
  STITCH_TRIM = 222,
  STITCH_SEW_END = 10,
  STITCH_END = 240,
};

// The kind of every move; 0 or less makes a record that nothing appends.
enum StitchRecordKind : int16_t {
  REC_FILLER = 1,  // (0, 0) filler at the start of the DAT formats
  REC_STITCH = 3,  // every stitch, jump, trim, colour change and end
};

// The machine format of the next export (gOutputFormat).
enum OutputFormat : uint16_t {
  FMT_NONE = 0,
  FMT_DST = 10,
  FMT_DST_ALT = 11,
  FMT_DAT = 12,
  FMT_DAT_ALT = 13,
  FMT_EXP = 14,
  FMT_SEW = 15,
  FMT_PES = 16,
  FMT_JEF = 17,
  FMT_EXP_DECO = 18,
  FMT_JEF_PLUS = 20,
  FMT_LARGE_HOOP = 0xFFFF,
};

// Outcome of the last stitch generation. A generation that would pass the end of the
// stitch list or of the generated arrays stops there and leaves the status for the shell.
enum GenerationStatus : uint16_t {
  GEN_OK = 0,
  GEN_STITCH_LIST_FULL = 1,  // the flat stitch list reached its 1,000,000 entries
  GEN_POINTS_FULL = 2,       // an object needed more than the 50,000 generated points
};

constexpr int32_t GEN_POINT_CAPACITY = 50000;

extern uint16_t gOutputFormat;
extern uint16_t gGenerationStatus;
// Generated points of the current object, design units with y up (the frame of the moves).
extern int16_t gGenPointX[GEN_POINT_CAPACITY];
extern int16_t gGenPointY[GEN_POINT_CAPACITY];
// Count or last index of the generated points, by type; wider than 16 bits so that it
// can address every entry.
extern int32_t gGenPointCount;
// The pen: the position the last move reached, in the frame of the moves. gPenPlaced is 0
// until the first object of a regeneration has placed it.
extern float gPenX;
extern float gPenY;
extern uint16_t gPenPlaced;
extern uint16_t gTieIn;          // 1: sew a tie-in at the start of an object after a jump
extern int16_t gLongStitchMode;  // -1 slow speed, 2 long stitches, 0 neither
// Entry 0 of the last regenerated list, kept for the magnifier and the zoom commands.
extern int16_t gMagnifierDone;
extern int16_t gMagnifierDone2;

// ---- Whole-design operations -------------------------------------------------------
struct ExtentRect {
  int32_t minX, minY, maxX, maxY;
};

constexpr int MERGED_COLOUR_LIMIT = 26;
constexpr int COLOUR_GROUP_LIMIT = 500;

extern float gDesignWidthInches;    // (max x - min x) / 254 of the last measured list
extern float gDesignHeightInches;
extern ExtentRect gExtentRect;      // extents of the last MeasureDesignExtents
extern uint16_t gAllLayersView;     // 1 while the layers are shown or processed merged
extern uint16_t gColourSort;        // 0 off, 1 on, 2 while a save merges in colour-sort mode
extern int16_t gLayerTabCount;      // layers merged by MergeLayersIntoDesign
extern uint16_t gSlotColourChanges[SLOT_TABLE_LAYERS];   // per layer: its gColourChangeCount
extern uint16_t gSlotAlphabetColours[SLOT_TABLE_LAYERS]; // per layer: colours per glyph
extern uint16_t gMergedColourCount;
extern int16_t gPaintState;         // 1 painting suppressed, -1 right after a paint, 0 otherwise
extern float gFillOffset;           // fill rows are lengthened by this at both ends
// Cosine and sine of the fill angle of the last complex fill generated.
extern double gFillCos;
extern double gFillSin;

// A quarter turn of the merged design chosen in the sizing dialog of a save; the panel's next
// action lays the lettering out again and clears it.
enum DesignRotation : uint16_t { ROT_NONE = 0, ROT_RIGHT = 1, ROT_LEFT = 2 };
extern uint16_t gDesignRotation;

// The coordinates a design point may take: 16-bit, and x below the stitch-list marker values so
// that every stitch sewn there still reads as a point.
constexpr int32_t DESIGN_COORD_MIN = -32768;
constexpr int32_t DESIGN_X_MAX = MARK_FIRST - 1;
constexpr int32_t DESIGN_Y_MAX = 32767;
inline bool IsDesignCoordinate(int64_t x, int64_t y) {
  return x >= DESIGN_COORD_MIN && x <= DESIGN_X_MAX && y >= DESIGN_COORD_MIN && y <= DESIGN_Y_MAX;
}

// The whole-design globals at their start-up values.
void SetWholeDesignStartupDefaults();
