// Stitch parameter sets, the fill-pattern table, the new-object template defaults and
// the unit switches that convert the current list.
#include "design/stitch_params.h"

#include "design/object_list.h"

// Field order: underlayDensity, flags, curveMode, radialDensity, fillPattern, fillStitchLength,
// fillDensity, fillAngle, jumpLength, beanLength, columnWidth, walkLength, columnDensity, satinDensity.
const StitchParams kStartupStitchParams = {20, 0, 0, 72, 10, 180, 144, 0, 185, 80, 80, 125, 52, 60};
// Differs from the startup set in beanLength alone, 185 instead of 80.
const StitchParams kInchStitchParams = {20, 0, 0, 72, 10, 180, 144, 0, 185, 185, 80, 125, 52, 60};
// A set of its own, not the inch set run through the conversions below: walkLength is 30, where
// converting 125 would give 32. Densities follow the reciprocal, as 2540 / 20 = 127 for the
// underlay.
const StitchParams kMetricStitchParams = {127, 0, 0, 72, 10, 180, 18, 0, 40, 40, 20, 30, 48, 42};

struct FillPatternEntry {
  const char* label;
  float p0, p1, p2, p3;
};

// Entries must keep the order of the FillPattern enum, because pattern n is read from index n - 1:
// PAT_TIGHT is 10 and finds "Tight" at index 9.
static const FillPatternEntry kFillPatterns[FILL_PATTERN_COUNT] = {
    {"Diagonal", 125, 10, 0, 0},     {"Vertical", 125, 0, 0, 0},      {"Diamonds", 250, 25, 20, 0},
    {"Square", 62, 0, 108, 0},       {"Rectangle", 125, 0, 108, 0},   {"Taffeta", 125, 10, 64, 4},
    {"Spades", 250, 10, 64, 0},      {"Furrow", 240, 50, 0, 0},       {"Oval", 250, 10, 100, 0},
    {"Tight", 150, 50, 0, 0},        {"Shells", 250, 10, 64, 0},      {"Cresents", 125, 10, 108, 0},
    {"Moons", 125, 10, 36, 0},       {"Swirls", 125, 10, 36, 0},      {"Herringbone", 125, 50, 36, 0},
    {"Cross stitch", 240, 50, 5, 0}, {"Arrowheads", 250, 10, 64, 0},  {"Hearts", 250, 10, 64, 0},
    {"Linen", 125, 50, 0, 0},        {"Smooth", 185, 75, 0, 0},
};

const char* FillPatternLabel(int pattern) {
  return (pattern >= 1 && pattern <= FILL_PATTERN_COUNT) ? kFillPatterns[pattern - 1].label : "";
}

// An out-of-range pattern returns without writing *params, so the caller must initialise it. A
// valid one fills the first four fields from p0..p3 and zeroes coef and k.
void GetFillPatternParams(FillPatternParams* params, uint16_t pattern) {
  if (pattern < 1 || pattern > FILL_PATTERN_COUNT) return;
  const FillPatternEntry& e = kFillPatterns[pattern - 1];
  *params = {e.p0, e.p1, e.p2, e.p3, 0.0f, 0.0f};
}

// Sets the template words density .. pattern; a negative value leaves the word alone.
static void SetTemplateMeasures(int density, int stitchLength, int columnWidth, int pattern) {
  // Zero counts as a value and is stored, so passing 0 overwrites whatever the template word held
  // before.
  if (density >= 0) SetNewObjectWord(REC_DENSITY, density);
  if (stitchLength >= 0) SetNewObjectWord(REC_STITCH_LENGTH, stitchLength);
  if (columnWidth >= 0) SetNewObjectWord(REC_COLUMN_WIDTH, columnWidth);
  if (pattern >= 0) SetNewObjectWord(REC_PATTERN, pattern);
}

// Shared by the plain and the complex fill; gradientWords decides whether words 38 and 40 carry
// the gradient globals or the pattern's last values.
static void SetTemplateFillWords(int density, int gradientWords) {
  const StitchParams& sp = gStitchParams;
  // Zeroed first because GetFillPatternParams leaves it untouched for a pattern outside the table;
  // the pattern words then become 0.
  FillPatternParams p = {};
  GetFillPatternParams(&p, sp.fillPattern);
  SetTemplateMeasures(density, sp.fillStitchLength, 1, sp.fillPattern);
  SetNewObjectWord(REC_FILL_ANGLE, sp.fillAngle);
  SetNewObjectWord(REC_PARAM32, static_cast<int>(p.stitchLength));
  SetNewObjectWord(REC_PARAM34, static_cast<int>(p.offset));
  SetNewObjectWord(REC_PARAM36, static_cast<int>(p.repeat));
  if (gradientWords) {
    SetNewObjectWord(REC_PARAM38, gFillGradientStart);
    SetNewObjectWord(REC_PARAM40, gFillGradient);
  } else {
    SetNewObjectWord(REC_PARAM38, static_cast<int>(p.quads));
    SetNewObjectWord(REC_PARAM40, static_cast<int>(p.coef));
  }
}

// Writes the words common to all types, then those of the given type, from the current
// gStitchParams. It only prepares the template; nothing is committed here.
void SetNewObjectDefaults(uint16_t type) {
  const StitchParams& sp = gStitchParams;
  SetNewObjectWord(REC_POINT_COUNT, 0);
  // A nonzero index code replaces the underlay density with a combined number: code 3 with variant
  // 2 stores 32.
  SetNewObjectWord(REC_UNDERLAY_DENSITY, gIndexCode != 0 ? gIndexCode * 10 + gIndexVariant : sp.underlayDensity);
  SetNewObjectWord(REC_CURVED, sp.curveMode);
  // Lasts only for types that reach the default case; the others have it cleared after the switch.
  SetNewObjectWord(REC_FLAGS, sp.flags);
  SetNewObjectWord(REC_TYPE, type);

  switch (type) {
    case OBJ_SATIN:
      SetTemplateMeasures(sp.satinDensity, 185, 0, 0);
      SetNewObjectWord(REC_PARAM32, gFeatherInside);
      SetNewObjectWord(REC_PARAM34, gFeatherOutside);
      break;
    case OBJ_STIEL: SetTemplateMeasures(sp.columnDensity, 0, sp.columnWidth, 0); break;
    case OBJ_JUMP: SetTemplateMeasures(0, sp.jumpLength, 0, 0); break;
    case OBJ_BEAN: SetTemplateMeasures(0, sp.beanLength, 0, 0); break;
    case OBJ_FILL: SetTemplateFillWords(sp.fillDensity, 0); break;
    case OBJ_WALK: SetTemplateMeasures(0, sp.walkLength, 0, 0); break;
    case OBJ_RADIAL:
      SetTemplateMeasures(sp.radialDensity, sp.fillStitchLength, 1, sp.fillPattern);
      SetNewObjectWord(REC_FILL_ANGLE, sp.fillAngle);
      // Radial fills take fixed values here, although their pattern word still comes from
      // fillPattern.
      SetNewObjectWord(REC_PARAM32, 125);
      SetNewObjectWord(REC_PARAM34, 65);
      SetNewObjectWord(REC_PARAM36, 0);
      SetNewObjectWord(REC_PARAM38, gFeatherInside);
      SetNewObjectWord(REC_PARAM40, gFeatherOutside);
      break;
    case OBJ_COMPLEX_FILL: SetTemplateFillWords(sp.fillDensity, 1); break;
    case OBJ_LACE: SetTemplateMeasures(0, 250, 0, gLacePattern); break;
    // Liquid fill has no parameters of its own and borrows the satin density and the walk length.
    case OBJ_LIQUID_FILL: SetTemplateMeasures(sp.satinDensity, sp.walkLength, 0, 0); break;
    default: return;  // jump-trim, hole and block markers keep the words of step 1 only
  }
  SetNewObjectWord(REC_FLAGS, 0);
}

// Rounded conversions; a zero density stays zero rather than dividing by it.
static int InvertDensityRounded(int v) { return v == 0 ? 0 : static_cast<int>(2540.0f / static_cast<float>(v) + 0.5f); }
// Truncates where the rounded version rounds: 144 gives 17 here but 18 there.
static int InvertDensityInteger(int v) { return v == 0 ? 0 : 2540 / v; }
static int ThousandthsToTenthsMm(int v) { return static_cast<int>(v / 100.0 * 25.4 + 0.5); }
// Rounding makes the length conversions inexact inverses: 125 becomes 32 tenths of a millimetre,
// which comes back as 126.
static int TenthsMmToThousandths(int v) { return static_cast<int>(v * 100 / 25.4 + 0.5); }

// Rewrites one record in place, with the type deciding which words hold a density or a length.
// Density uses the same reciprocal both ways, so only the rounding depends on the direction.
static void ConvertRecordUnits(uint32_t rec, bool toMetric) {
  int (*density)(int) = toMetric ? InvertDensityRounded : InvertDensityInteger;
  int (*length)(int) = toMetric ? ThousandthsToTenthsMm : TenthsMmToThousandths;
  switch (RecType(gDesign, rec)) {
    case OBJ_SATIN:
    case OBJ_FILL:
    case OBJ_RADIAL:
    case OBJ_COMPLEX_FILL:
      // Only densities change for these types; their stitch length stays, just as fillStitchLength
      // is 180 in both unit sets.
      SetRecWord(gDesign, rec, REC_DENSITY, density(RecWord(gDesign, rec, REC_DENSITY)));
      SetRecWord(gDesign, rec, REC_UNDERLAY_DENSITY, density(RecWord(gDesign, rec, REC_UNDERLAY_DENSITY)));
      break;
    case OBJ_STIEL:
      // Truncated in both directions, unlike the other densities: 52 becomes 48, which matches
      // columnDensity in the metric set.
      SetRecWord(gDesign, rec, REC_DENSITY, InvertDensityInteger(RecWord(gDesign, rec, REC_DENSITY)));
      SetRecWord(gDesign, rec, REC_COLUMN_WIDTH, length(RecWord(gDesign, rec, REC_COLUMN_WIDTH)));
      break;
    case OBJ_JUMP:
    case OBJ_BEAN:
    case OBJ_WALK:
    case OBJ_JUMP_TRIM:
      SetRecWord(gDesign, rec, REC_STITCH_LENGTH, length(RecWord(gDesign, rec, REC_STITCH_LENGTH)));
      break;
    case OBJ_LIQUID_FILL:
      SetRecWord(gDesign, rec, REC_DENSITY, density(RecWord(gDesign, rec, REC_DENSITY)));
      SetRecWord(gDesign, rec, REC_STITCH_LENGTH, length(RecWord(gDesign, rec, REC_STITCH_LENGTH)));
      break;
    default:
      break;  // lace, holes and block markers keep their values
  }
}

// Does not compare gUnits with the target, so a call for the unit already in use would convert the
// list again. The parameter set is replaced whole, dropping any values changed since the last
// switch.
static void SwitchUnits(bool toMetric) {
  gStitchParams = toMetric ? kMetricStitchParams : kInchStitchParams;
  gUnits = toMetric ? UNITS_METRIC : UNITS_INCH;
  gOutlineThinning = 0;
  // The cast drops the fraction, so a grid of 10 becomes 25 and returns as 9.
  gView.gridSize = static_cast<int16_t>(toMetric ? gView.gridSize * 2.54 : gView.gridSize / 2.54);
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  // The first record's curved word carries the unit with the list: 0xFFFF for metric, 0 for inch.
  SetRecWord(gDesign, 0, REC_CURVED, toMetric ? 0xFFFF : 0);
  if (ListNext(gDesign, gDesignSize, 0) == LIST_END) return;  // only the start jump
  // Bounds the walk, so it ends even if the record chain never reaches LIST_END.
  uint32_t limit = ListStepLimit(gDesignSize);
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit;
       rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    ConvertRecordUnits(rec, toMetric);
}

void SwitchToMetricUnits() { SwitchUnits(true); }
void SwitchToInchUnits() { SwitchUnits(false); }
