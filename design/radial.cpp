// Radial columns: spacing, the radial variant of the column zigzag with its own pull
// fractions, feathering, and the emitter with staggered cuts.
#include "design/radial.h"

#include <cmath>

#include "design/current_object.h"
#include "design/move_length.h"
#include "design/object_list.h"
#include "design/running_stitch.h"
#include "design/satin.h"

// Turns the current radial object into stitches in two steps that share the generated point
// arrays. A generator hands the shared column zigzag its spacing and short-stitch table, then
// feathers the result if the record asks for it. The emitter must run afterwards: it walks those
// points as consecutive stitches and cuts the long ones at staggered places.
const float gRadialShortStitchFractions[RADIAL_SHORT_FRACTION_COUNT] = {
    0.20f, 0.06f, 0.04f, 0.28f, 0.07f, 0.32f, 0.04f, 0.38f, 0.07f, 0.45f,
    0.02f, 0.45f, 0.07f, 0.45f, 0.10f, 0.45f, 0.04f, 0.45f, 0.07f, 0.45f,
};
const float gCurvedRadialShortStitchFractions[RADIAL_SHORT_FRACTION_COUNT] = {
    0.10f, 0.06f, 0.04f, 0.28f, 0.07f, 0.32f, 0.04f, 0.38f, 0.07f, 0.45f,
    0.02f, 0.45f, 0.07f, 0.45f, 0.10f, 0.45f, 0.04f, 0.45f, 0.07f, 0.45f,
};

constexpr int RADIAL_DEFAULT_DENSITY = 72;  // lines per inch
constexpr int CURVED_RADIAL_OLD_DENSITY = 60;

float RadialSpacing(uint32_t rec, bool curved) {
  int density = RecWord(gDesign, rec, REC_DENSITY);
  bool metric = DesignIsMetric();
  if (density <= 0) density = metric ? 2540 / RADIAL_DEFAULT_DENSITY : RADIAL_DEFAULT_DENSITY;
  if (!metric) return 254.0f / static_cast<float>(density);
  // A metric density is the line spacing in 0.01 mm: 2540 / density lines per inch.
  float lines = curved ? static_cast<float>(2540 / density) : 2540.0f / static_cast<float>(density);
  // Also guards the division below: a curved metric density above 2540 divides to 0 lines.
  if (lines < 1.0f) lines = 1.0f;  // spacings above an inch are sewn an inch apart
  return 254.0f / lines;
}

static void GenerateRadial(bool curved) {
  // Cleared before the lookup, so a missing object leaves the emitter nothing to sew.
  gGenPointCount = 0;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  // Must precede RadialSpacing, which reads the density from the record again; the change stays in
  // the design.
  if (curved && RecWord(gDesign, rec, REC_DENSITY) == CURVED_RADIAL_OLD_DENSITY)
    SetRecWord(gDesign, rec, REC_DENSITY, RADIAL_DEFAULT_DENSITY);
  uint16_t flags = RecFlags(gDesign, rec);
  ZigzagScheme scheme = {curved ? gCurvedRadialShortStitchFractions : gRadialShortStitchFractions, 0.0f, 3.0f, true,
                         (flags & OBJF_SKIP_FIRST_ROW) != 0};
  bool shortStitches = false;
  if (!GenerateColumnZigzag(rec, curved, RadialSpacing(rec, curved), scheme, &shortStitches)) return;
  if (shortStitches) SetRecWord(gDesign, rec, REC_FLAGS, flags | OBJF_RADIAL_MARK);
  if (flags & (OBJF_FEATHER_BOTH | OBJF_FEATHER_TO)) FeatherColumnStitches(rec);
}

void GenerateStraightRadial() { GenerateRadial(false); }
void GenerateCurvedRadial() { GenerateRadial(true); }

// ---- Emitter ---------------------------------------------------------------------------
constexpr double RADIAL_PIECE = 40.0;   // long stitches are cut into pieces of this length
constexpr int64_t RADIAL_PIECE_SQUARED = 40 * 40;
constexpr double RADIAL_STAGGER = 14.0;  // the first piece grows by this per stitch, twice

void EmitRadialStitches() {
  if (gGenerationStatus != GEN_OK || gGenPointCount < 1) return;
  if (BeginSewnObject() == LIST_END) return;
  double first = RADIAL_PIECE;
  int counter = 1;
  // The loop reads point j + 1, so the cap keeps that index inside the arrays.
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY - 1;
  for (int32_t j = 0; j < count && gGenerationStatus == GEN_OK; ++j) {
    int x0 = gGenPointX[j], y0 = gGenPointY[j];
    int x1 = gGenPointX[j + 1], y1 = gGenPointY[j + 1];
    if (SquaredMoveLength(x1 - x0, y1 - y0) >= RADIAL_PIECE_SQUARED) {
      double d = std::hypot(static_cast<double>(x1 - x0), static_cast<double>(y1 - y0));
      double s = first;
      for (;; s += RADIAL_PIECE) {
        SendStitchTo(static_cast<int>(x0 + (x1 - x0) * s / d), static_cast<int>(y0 + (y1 - y0) * s / d), STITCH_NORMAL);
        // Stops once at most one piece remains; the stitch to (x1, y1) below covers the rest.
        if (d - RADIAL_PIECE <= s) break;
      }
      // The leftover plus 14 or 28 sets the next long stitch's first cut. Two stitches of 100:
      // cuts at 40 and 80 leave 20, so first is 34; cuts at 34 and 74 leave 26, and 28 + 26 = 54
      // wraps to 14. Shorter stitches leave first and counter unchanged.
      first = RADIAL_STAGGER * counter + (d - s);
      if (first > RADIAL_PIECE) first -= RADIAL_PIECE;
      counter = counter < 2 ? counter + 1 : 1;
    }
    SendStitchTo(x1, y1, STITCH_NORMAL);
  }
}
