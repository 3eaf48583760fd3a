// Satin generation: rails by pass, the zigzag along straight rails or rail splines with short
// stitches on the inner rail, feathering, and the satin emitter with its long-stitch splits.
#include "design/satin.h"

#include <cmath>

#include "design/current_object.h"
#include "design/curve_sampling.h"
#include "design/move_length.h"
#include "design/object_list.h"
#include "design/running_stitch.h"
#include "design/spline.h"
#include "design/stitch_params.h"
#include "platform/sys.h"

const float gSatinShortStitchFractions[SATIN_SHORT_FRACTION_COUNT] = {
    0.20f, 0.10f, 0.04f, 0.28f, 0.07f, 0.32f, 0.04f, 0.38f, 0.07f, 0.45f,
    0.02f, 0.45f, 0.07f, 0.45f, 0.10f, 0.45f, 0.04f, 0.45f, 0.07f, 0.45f,
};

// Every pair a record's 16-bit point count can describe.
constexpr int SATIN_MAX_PAIRS = 16384;
constexpr float UNDERLAY_PULL = 0.95f;  // an underlay rail keeps 95 % of the column width

enum SatinPass { PASS_TOP, PASS_UNDERLAY_OUT, PASS_UNDERLAY_BACK };

// The straight rails of the pass being generated (y up).
static float sRailBX[SATIN_MAX_PAIRS], sRailBY[SATIN_MAX_PAIRS];
static float sRailAX[SATIN_MAX_PAIRS], sRailAY[SATIN_MAX_PAIRS];
// State of the generation in progress: pairs per rail, the record's flags, the next index of
// the generated arrays, and the rail lengths of the curved pass.
static int sPairs;
static uint16_t sFlags;
static int32_t sWriteIndex;
static float sTotalB, sTotalA;

// The layout of the pass in progress: the satin's own, or the radial's variant of it.
static const ZigzagScheme kStraightSatinScheme = {gSatinShortStitchFractions, 1.0f, 2.0f, true, false};
static const ZigzagScheme kCurvedSatinScheme = {gSatinShortStitchFractions, 1.0f, 2.0f, false, false};
static const ZigzagScheme* sScheme = &kStraightSatinScheme;
static bool sShortStitchesUsed;  // some segment of the pass had short stitches

// ---- Numbers ---------------------------------------------------------------------------
static float Distance(float x0, float y0, float x1, float y1) {
  float dx = x1 - x0;
  float dy = y1 - y0;
  return std::sqrt(dx * dx + dy * dy);
}

// ---- Spacing ---------------------------------------------------------------------------
// Inch designs store lines per inch, metric designs the line spacing in 0.01 mm.
static float SpacingOf(int density, bool metric, int defaultDensity) {
  if (density <= 0) density = defaultDensity;
  return metric ? static_cast<float>(density) / 10.0f : 254.0f / static_cast<float>(density);
}

float SatinTopSpacing(uint32_t rec) {
  bool metric = DesignIsMetric();
  int fallback = metric ? kMetricStitchParams.satinDensity : kInchStitchParams.satinDensity;
  return SpacingOf(RecWord(gDesign, rec, REC_DENSITY), metric, fallback);
}

float SatinUnderlaySpacing(uint32_t rec) {
  bool metric = DesignIsMetric();
  int fallback = metric ? kMetricStitchParams.underlayDensity : kInchStitchParams.underlayDensity;
  return SpacingOf(RecWord(gDesign, rec, REC_UNDERLAY_DENSITY), metric, fallback);
}

// ---- Rails -----------------------------------------------------------------------------
// Fills the rails of one pass: pair k of the record is rail B point 2k and rail A point 2k+1;
// an underlay pass pulls each pair in by 5 % of its width from both sides, the return pass
// also takes the pairs in reverse order.
static void LoadRails(uint32_t rec, SatinPass pass, float* bx, float* by, float* ax, float* ay) {
  for (int k = 0; k < sPairs; ++k) {
    int pair = pass == PASS_UNDERLAY_BACK ? sPairs - 1 - k : k;
    float pbx = MoveFrameX(gDesign, rec, 2 * pair), pby = MoveFrameY(gDesign, rec, 2 * pair);
    float pax = MoveFrameX(gDesign, rec, 2 * pair + 1), pay = MoveFrameY(gDesign, rec, 2 * pair + 1);
    if (pass != PASS_TOP) {
      float nax = pbx + UNDERLAY_PULL * (pax - pbx), nay = pby + UNDERLAY_PULL * (pay - pby);
      float nbx = pax + UNDERLAY_PULL * (pbx - pax), nby = pay + UNDERLAY_PULL * (pby - pay);
      pax = nax, pay = nay, pbx = nbx, pby = nby;
    }
    bx[k] = pbx, by[k] = pby, ax[k] = pax, ay[k] = pay;
  }
}

// ---- Zigzag ----------------------------------------------------------------------------
// Short stitches of one segment: every cycle of c0 + 1 inner-rail points leaves the first
// point alone and pulls the others towards the outer rail by the fraction table.
struct ShortStitches {
  bool active;
  float ratio;    // R: steps per spacing of the inner rail
  float advance;  // R - 1
  int cycle;      // c0
  int counter;    // c
  int index;      // i, into gSatinShortStitchFractions
  int toggle;     // t
  float accumulator;
};

static void ApplyShortStitch(ShortStitches& s, int* px, int* py, int qx, int qy) {
  if (s.counter == s.cycle) s.accumulator += s.advance;
  if (s.accumulator < std::trunc(s.ratio)) return;
  float factor = s.counter == 1 ? 1.0f : static_cast<float>(NextRandom()) / 32767.0f + 1.0f;
  s.counter -= 1;
  // Bends sharper than the table reaches use its last entry.
  int i = s.index < 0 ? 0 : (s.index >= SATIN_SHORT_FRACTION_COUNT ? SATIN_SHORT_FRACTION_COUNT - 1 : s.index);
  float f = sScheme->fractions[i] * factor;
  *px = TruncateToInt(static_cast<float>(*px) + static_cast<float>(qx - *px) * f);
  *py = TruncateToInt(static_cast<float>(*py) + static_cast<float>(qy - *py) * f);
  if (s.toggle == 1) {
    s.index = s.cycle - s.counter;
    s.toggle = 0;
  } else {
    s.index = s.counter == 1 ? 1 : s.counter - 1;
    s.toggle = 1;
  }
  if (s.counter == 0) {
    s.counter = s.cycle;
    s.index = 0;
    s.accumulator = 0.0f;
  }
}

// Writes the next generated point; false when the arrays are full.
static bool PutNext(int x, int y) {
  if (!PutGenPoint(sWriteIndex, ClampDesignX(x), ClampDesignY(y))) return false;
  gGenPointCount = sWriteIndex++;
  return true;
}

static bool ZigzagPass(const SplineRail& b, const SplineRail& a, bool curved, float spacing) {
  const ZigzagScheme& z = *sScheme;
  ShortStitches shorts = {};
  for (int k = 0; k + 1 < sPairs; ++k) {
    bool last = k + 2 == sPairs;
    float lB = Distance(b.x[k], b.y[k], b.x[k + 1], b.y[k + 1]);
    float lA = Distance(a.x[k], a.y[k], a.x[k + 1], a.y[k + 1]);
    if (lB == 0.0f) lB = SPLINE_ZERO_SEGMENT_LENGTH;
    if (lA == 0.0f) lA = SPLINE_ZERO_SEGMENT_LENGTH;
    bool innerB = lB < lA;
    float longer = innerB ? lA : lB;
    float shorter = innerB ? lB : lA;
    float steps = std::trunc(longer / spacing + z.stepsAdded);
    if (!(steps >= 1.0f)) steps = 1.0f;
    float stepB = lB / steps;
    float stepA = lA / steps;

    float ratio = steps / (shorter / spacing);
    shorts.active = ratio > z.shortStitchRatio;
    if (shorts.active) {
      sShortStitchesUsed = true;
      shorts.ratio = ratio;
      shorts.advance = ratio - 1.0f;
      float cycle = std::trunc(shorts.advance);
      shorts.cycle = cycle > 1e9f ? 1000000000 : static_cast<int>(cycle);
      shorts.counter = shorts.cycle;
      shorts.index = 0;
      shorts.toggle = 0;
      if (z.clearAccumulator) shorts.accumulator = 0.0f;  // else the pass carries it over
    }

    bool skip = z.skipFirstRow && k == 0;  // the first segment starts one step in
    for (float sB = skip ? std::trunc(stepB) : 0.0f, sA = skip ? stepA : 0.0f; sB <= lB; sA += stepA, sB += stepB) {
      int x, y;
      RailPointAt(b, curved, k, sB, lB, &x, &y);
      if (shorts.active && innerB) {
        bool first = sWriteIndex == 0;  // nothing before it to pull towards
        ApplyShortStitch(shorts, &x, &y, first ? x : gGenPointX[sWriteIndex - 1], first ? y : gGenPointY[sWriteIndex - 1]);
      }
      if (!PutNext(x, y)) return false;
      int qx = x, qy = y;
      RailPointAt(a, curved, k, sA, lA, &x, &y);
      if (shorts.active && !innerB) ApplyShortStitch(shorts, &x, &y, qx, qy);
      if (!PutNext(x, y)) return false;

      if (last && sB + stepB >= lB) {
        if (sFlags & OBJF_NO_END_PAIR) return true;
        if (lB - sB <= 0.3f * stepB) sWriteIndex -= 2;  // the end pair replaces this one
        return PutNext(TruncateToInt(b.x[k + 1]), TruncateToInt(b.y[k + 1])) &&
               PutNext(TruncateToInt(a.x[k + 1]), TruncateToInt(a.y[k + 1]));
      }
      // The next segment starts on the shared knots.
      if (!last && lA < 1.3f * stepA + sA) break;
    }
  }
  return true;
}

bool GenerateSatinZigzag(float spacing) {
  SplineRail b = {sRailBX, sRailBY, nullptr, nullptr, nullptr, nullptr, 0.0f, sPairs};
  SplineRail a = {sRailAX, sRailAY, nullptr, nullptr, nullptr, nullptr, 0.0f, sPairs};
  return ZigzagPass(b, a, false, spacing);
}

bool SampleCurvedSatinRails() {
  CurveSplineWork& w = gCurveSpline;
  if (sPairs < 2) return true;
  sTotalB = FitChordLengthSpline(w.bx, w.by, sPairs, w.lengthB, w.paramB, w.bx2, w.by2);
  sTotalA = FitChordLengthSpline(w.ax, w.ay, sPairs, w.lengthA, w.paramA, w.ax2, w.ay2);
  SplineRail b = {w.bx, w.by, w.bx2, w.by2, w.lengthB, w.paramB, sTotalB, sPairs};
  SplineRail a = {w.ax, w.ay, w.ax2, w.ay2, w.lengthA, w.paramA, sTotalA, sPairs};
  return ZigzagPass(b, a, true, w.sampleStep);
}

// ---- Generators ------------------------------------------------------------------------
// Overwrites the last generated point with point i of the record.
static void EndPassOn(uint32_t rec, int i) {
  PutGenPoint(gGenPointCount, MoveFrameX(gDesign, rec, i), MoveFrameY(gDesign, rec, i));
}

// Sets up the generation of the column `rec`; false when it has fewer than two pairs.
static bool BeginColumn(uint32_t rec) {
  gGenPointCount = 0;
  sWriteIndex = 0;
  if (rec == LIST_END) return false;
  int count = RecPointCount(gDesign, rec);
  sPairs = count > 0 ? count / 2 : 0;
  sFlags = RecFlags(gDesign, rec);
  return sPairs >= 2;
}

// The record of the current satin ready for generation, or LIST_END (nothing to generate).
static uint32_t BeginSatinGeneration() {
  uint32_t rec = FindCurrentObject();
  return BeginColumn(rec) ? rec : LIST_END;
}

// Fills the straight rails or the rail splines of one pass and zigzags them.
static bool ZigzagRails(uint32_t rec, SatinPass which, bool curved, float spacing) {
  if (!curved) {
    LoadRails(rec, which, sRailBX, sRailBY, sRailAX, sRailAY);
    return GenerateSatinZigzag(spacing);
  }
  CurveSplineWork& w = gCurveSpline;
  LoadRails(rec, which, w.bx, w.by, w.ax, w.ay);
  w.sampleStep = spacing;
  return SampleCurvedSatinRails();
}

static void GenerateSatin(uint32_t rec, bool curved) {
  sScheme = curved ? &kCurvedSatinScheme : &kStraightSatinScheme;
  auto pass = [&](SatinPass which, float spacing) { return ZigzagRails(rec, which, curved, spacing); };
  if (sFlags & (OBJF_UNDERLAY | OBJF_UNDERLAY_ALT)) {
    float spacing = SatinUnderlaySpacing(rec);
    if (!PutNext(MoveFrameX(gDesign, rec, 0), MoveFrameY(gDesign, rec, 0))) return;
    if (!pass(PASS_UNDERLAY_OUT, spacing)) return;
    EndPassOn(rec, RecPointCount(gDesign, rec) - 1);
    if (!pass(PASS_UNDERLAY_BACK, spacing)) return;
    EndPassOn(rec, 0);
  }
  if (!pass(PASS_TOP, SatinTopSpacing(rec))) return;
  if (sFlags & (OBJF_FEATHER_BOTH | OBJF_FEATHER_TO)) FeatherColumnStitches(rec);
}

void GenerateStraightSatin() {
  SeedRandom(GetSecondsClock());
  NextRandom();
  uint32_t rec = BeginSatinGeneration();
  if (rec != LIST_END) GenerateSatin(rec, false);
}

// False (with GEN_POINTS_FULL) when the rails have more knots than a spline holds.
static bool RailsFitSpline() {
  if (sPairs <= SPLINE_MAX_KNOTS) return true;
  gGenerationStatus = GEN_POINTS_FULL;
  return false;
}

void GenerateCurvedSatin() {
  NextRandom();
  uint32_t rec = BeginSatinGeneration();
  if (rec == LIST_END || !RailsFitSpline()) return;
  GenerateSatin(rec, true);
}

bool GenerateColumnZigzag(uint32_t rec, bool curved, float spacing, const ZigzagScheme& scheme, bool* shortStitches) {
  sShortStitchesUsed = false;
  bool ok = true;
  if (BeginColumn(rec) && (!curved || RailsFitSpline())) {
    sScheme = &scheme;
    ok = ZigzagRails(rec, PASS_TOP, curved, spacing);
    sScheme = &kStraightSatinScheme;
  }
  if (shortStitches != nullptr) *shortStitches = sShortStitchesUsed;
  return ok && gGenerationStatus == GEN_OK;
}

// ---- Feathering ------------------------------------------------------------------------
// Reads a feather percentage, clamps it to lo..hi and stores a clamped value back.
static int FeatherPercent(uint32_t rec, RecordField field, int lo, int hi) {
  int v = RecWord(gDesign, rec, field);
  int clamped = v < lo ? lo : (v > hi ? hi : v);
  if (clamped != v) SetRecWord(gDesign, rec, field, clamped);
  return clamped;
}

void FeatherColumnStitches(uint32_t rec) {
  bool radial = RecType(gDesign, rec) == OBJ_RADIAL;
  int inside = FeatherPercent(rec, radial ? REC_PARAM38 : REC_PARAM32, 10, 100);
  int outside = FeatherPercent(rec, radial ? REC_PARAM40 : REC_PARAM34, 100, 220);
  // Seeded by the record's place in its list, so an unchanged list feathers identically.
  SeedRandom(rec);
  int step = (RecFlags(gDesign, rec) & OBJF_FEATHER_BOTH) ? 1 : 2;
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY - 1;
  for (int32_t j = 0; j < count; j += step) {
    float f = (static_cast<float>(NextRandom()) / 32767.0f * static_cast<float>(outside - inside) +
               static_cast<float>(inside)) / 100.0f;
    float x = gGenPointX[j], y = gGenPointY[j];
    PutGenPoint(j + 1, TruncateToInt(x + (gGenPointX[j + 1] - x) * f), TruncateToInt(y + (gGenPointY[j + 1] - y) * f));
  }
}

// ---- Emitter ---------------------------------------------------------------------------
constexpr int LONG_STITCH = 120;       // longer stitches are sewn in two halves
constexpr int SLOW_SPEED_STITCH = 88;  // in slow speed longer ones are cut into pieces

// Sends the stitch from (x0, y0) to (x1, y1) of length d in slow-speed pieces: r/2, 60 (m-1
// times), 80, 60 (m-1 times), r/2, where r starts at d - 80 and loses 120 per extra 60 pair.
static void SendSlowSpeedPieces(int x0, int y0, int x1, int y1, double d) {
  double r = d - 80.0;
  int m = 1;
  while (r > 130.0) {
    r -= 120.0;
    m += 1;
  }
  double at = 0.0;
  auto piece = [&](double length) {
    at += length;
    double f = at / d;
    SendStitchTo(TruncateToInt(x0 + (x1 - x0) * f), TruncateToInt(y0 + (y1 - y0) * f), STITCH_NORMAL);
  };
  piece(r / 2.0);
  for (int i = 1; i < m; ++i) piece(60.0);
  piece(80.0);
  for (int i = 1; i < m; ++i) piece(60.0);
  SendStitchTo(x1, y1, STITCH_NORMAL);
}

void EmitSatinStitches(int extended) {
  if (gLongStitchMode == 2) extended = 1;
  if (gGenerationStatus != GEN_OK) return;  // the generation stopped: nothing more is sewn
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END || RecPointCount(gDesign, rec) < 4) return;  // no segment, no stitches
  BeginSewnObject();
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY - 1;
  for (int32_t j = 0; j < count && gGenerationStatus == GEN_OK; ++j) {
    int x0 = gGenPointX[j], y0 = gGenPointY[j];
    int x1 = gGenPointX[j + 1], y1 = gGenPointY[j + 1];
    int64_t squared = SquaredMoveLength(x1 - x0, y1 - y0);
    if (gLongStitchMode == -1) {
      if (squared > SLOW_SPEED_STITCH * SLOW_SPEED_STITCH)
        SendSlowSpeedPieces(x0, y0, x1, y1, std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0)));
      else
        SendStitchTo(x1, y1, STITCH_NORMAL);
    } else if (squared <= LONG_STITCH * LONG_STITCH) {
      SendStitchTo(x1, y1, STITCH_NORMAL);
    } else {
      NextRandom();
      SendStitchTo(TruncateToInt(x0 + (x1 - x0) * 0.5), TruncateToInt(y0 + (y1 - y0) * 0.5),
                   extended == 1 ? STITCH_JUMP : STITCH_NORMAL);
      SendStitchTo(x1, y1, STITCH_NORMAL);
    }
  }
}
