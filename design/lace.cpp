// Lace: the designs of the lace library, the path of a lace (walk divisions or curve
// samples), the placement of a design on each piece of the path, and the lace stitches.
#include "design/lace.h"

#include <cmath>

#include "design/current_object.h"
#include "design/curve_sampling.h"
#include "design/object_list.h"
#include "design/running_stitch.h"

constexpr int LACE_DESIGN_CAPACITY = LACE_LIBRARY_SIZE / 4;  // more points than the library can hold
constexpr double LACE_STITCH = 20.0;  // placed points are joined by stitches of at most this

bool LaceLibraryLoaded() { return gLaceLibrary != nullptr && GetU32(gLaceLibrary, 0) != 0; }

// Appends the points of design n, or returns false when the library has fewer designs.
static bool CollectLaceDesign(int n, int16_t* x, int16_t* y, int capacity, int* count) {
  *count = 0;
  int design = 1;
  uint32_t limit = ListStepLimit(LACE_LIBRARY_SIZE);
  uint32_t rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, 0);  // the head is no part of a design
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, rec), ++steps) {
    if (RecType(gLaceLibrary, rec) == OBJ_JUMP_TRIM) {
      if (design == n) return true;
      ++design;
      continue;
    }
    if (design != n) continue;
    for (int i = 0; i < RecPointCount(gLaceLibrary, rec) && *count < capacity; ++i, ++*count)
      x[*count] = RecPointX(gLaceLibrary, rec, i), y[*count] = RecPointY(gLaceLibrary, rec, i);
  }
  return design == n;  // the last design may end with the list
}

int LoadLaceDesign(int n, int16_t* x, int16_t* y, int capacity) {
  if (!LaceLibraryLoaded()) return 0;
  int count = 0;
  if (n < 1 || !CollectLaceDesign(n, x, y, capacity, &count)) CollectLaceDesign(1, x, y, capacity, &count);
  return count;
}

int LaceDesignCount() {
  if (!LaceLibraryLoaded()) return 0;
  int designs = 0;
  bool open = false;  // records after the last separator
  uint32_t limit = ListStepLimit(LACE_LIBRARY_SIZE);
  uint32_t rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, 0);
  for (uint32_t steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gLaceLibrary, LACE_LIBRARY_SIZE, rec), ++steps) {
    if (RecType(gLaceLibrary, rec) == OBJ_JUMP_TRIM) {
      ++designs;
      open = false;
    } else {
      open = true;
    }
  }
  return designs + (open ? 1 : 0);
}

// ---- Placement ---------------------------------------------------------------------------
// The design relative to its first point, y up; its span is the x of its last point.
static double sDesignX[LACE_DESIGN_CAPACITY], sDesignY[LACE_DESIGN_CAPACITY];
static int sDesignCount;
static double sSpan;
static int32_t sWrite;

static bool LoadPlacedDesign(uint32_t rec) {
  static int16_t x[LACE_DESIGN_CAPACITY], y[LACE_DESIGN_CAPACITY];
  sDesignCount = LoadLaceDesign(RecUWord(gDesign, rec, REC_PATTERN), x, y, LACE_DESIGN_CAPACITY);
  for (int i = 0; i < sDesignCount; ++i) sDesignX[i] = x[i] - x[0], sDesignY[i] = y[0] - y[i];
  sSpan = sDesignCount > 0 ? sDesignX[sDesignCount - 1] : 0.0;
  return sDesignCount > 0 && sSpan != 0.0;
}

// The design stretched over the path piece from (x0, y0) to (x1, y1) and turned with it; a piece
// of no length places nothing. False when the generated arrays are full.
static bool PlaceDesign(int x0, int y0, int x1, int y1) {
  double d = std::hypot(x1 - x0, y1 - y0);
  if (d == 0.0) return true;
  double s = d / sSpan, ux = (x1 - x0) / d, uy = (y1 - y0) / d;  // v = u turned left: (-uy, ux)
  for (int i = 0; i < sDesignCount; ++i) {
    double along = s * sDesignX[i], across = s * sDesignY[i];
    if (!PutComputedGenPoint(sWrite, x0 + along * ux - across * uy, y0 + along * uy + across * ux))
      return false;
    gGenPointCount = sWrite++;
  }
  return true;
}

// Places the design on each piece of the straight path: every segment of the object divided
// as a walk at the lace's stitch length (always thousandths of an inch).
static bool PlaceAlongStraightPath(uint32_t rec) {
  int length = RecWord(gDesign, rec, REC_STITCH_LENGTH);
  double piece = (length < 50 ? 50 : (length > 480 ? 480 : length)) * 254.0 / 1000.0;
  int px = MoveFrameX(gDesign, rec, 0), py = MoveFrameY(gDesign, rec, 0);
  for (int k = 0; k + 1 < RecPointCount(gDesign, rec); ++k) {
    int x0 = MoveFrameX(gDesign, rec, k), y0 = MoveFrameY(gDesign, rec, k);
    int x1 = MoveFrameX(gDesign, rec, k + 1), y1 = MoveFrameY(gDesign, rec, k + 1);
    int n = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / piece) + 1;
    for (int j = 1; j <= n; ++j) {
      int qx = j == n ? x1 : static_cast<int>(x0 + (x1 - x0) * static_cast<double>(j) / n);
      int qy = j == n ? y1 : static_cast<int>(y0 + (y1 - y0) * static_cast<double>(j) / n);
      if (!PlaceDesign(px, py, qx, qy)) return false;
      px = qx, py = qy;
    }
  }
  return true;
}

// Places the design on each piece between the samples of the spline through the object's points.
static bool PlaceAlongCurvedPath(uint32_t rec) {
  int count = RecPointCount(gDesign, rec);
  if (count < 2) return true;
  if (count > SPLINE_MAX_KNOTS) {
    gGenerationStatus = GEN_POINTS_FULL;
    return false;
  }
  for (int i = 0; i < count; ++i)
    gSplineInput[i] = {static_cast<int16_t>(MoveFrameX(gDesign, rec, i)), static_cast<int16_t>(MoveFrameY(gDesign, rec, i))};
  gCurveSamplingMode = SAMPLE_BY_LENGTH;
  if (InterpolateCurvePoints(static_cast<int16_t>(count - 1), CURVE_SIDE_B, RecWord(gDesign, rec, REC_STITCH_LENGTH)) ==
      CURVE_FULL) {
    gGenerationStatus = GEN_POINTS_FULL;
    return false;
  }
  for (int k = 0; k < gCurvePointCount && k + 1 < CURVE_SIDE_CAPACITY; ++k)
    if (!PlaceDesign(gCurveSideB[k].x, gCurveSideB[k].y, gCurveSideB[k + 1].x, gCurveSideB[k + 1].y)) return false;
  return true;
}

// ---- Stitches ----------------------------------------------------------------------------
// One stitch from the pen to (x, y) cut into 1 + trunc(d / 20) equal stitches, as a walk cuts
// its segments.
static void SewLaceStitch(int x, int y) {
  double x0 = gPenX, y0 = gPenY, d = std::hypot(x - x0, y - y0);
  double step = d / (static_cast<int>(d / LACE_STITCH) + 1);
  if (d > step) {
    for (double at = step; gGenerationStatus == GEN_OK; at += step) {
      SendStitchTo(static_cast<int>(x0 + (x - x0) * at / d), static_cast<int>(y0 + (y - y0) * at / d), STITCH_NORMAL);
      if (d - (at + 0.05) <= step) break;
    }
  }
  SendStitchTo(x, y, STITCH_NORMAL);
}

static void EmitLace(bool curved) {
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  if (!LoadPlacedDesign(rec)) {  // a design without a span cannot be stretched: the path as a walk
    if (curved)
      EmitCurvedWalk();
    else
      EmitStraightWalk();
    return;
  }
  BeginSewnObject();
  gGenPointCount = 0;
  sWrite = 0;
  if (!(curved ? PlaceAlongCurvedPath(rec) : PlaceAlongStraightPath(rec))) return;
  for (int32_t i = 0; i < sWrite && gGenerationStatus == GEN_OK; ++i) SewLaceStitch(gGenPointX[i], gGenPointY[i]);
}

void EmitStraightLace() { EmitLace(false); }
void EmitCurvedLace() { EmitLace(true); }
