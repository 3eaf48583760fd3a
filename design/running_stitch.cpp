// Running-stitch emitters of walks, beans, jumps and jump-trims, and the shared frame of
// every sewn object: the pen's reset, tie-in, travel and tie-off.
#include "design/running_stitch.h"

#include <cmath>
#include <initializer_list>

#include "design/current_object.h"
#include "design/curve_sampling.h"
#include "design/object_list.h"
#include "design/stitch_sink.h"

// ---- Pen ------------------------------------------------------------------------------
void ResetPen() {
  gPenX = gPenY = 0.0f;
  gPenPlaced = 0;
}

// ---- Units ----------------------------------------------------------------------------
double RecordStitchLength(uint32_t rec, int lo, int hi) {
  int length = RecWord(gDesign, rec, REC_STITCH_LENGTH);
  if (DesignIsMetric()) {
    double units = length, low = lo * 0.254, high = hi * 0.254;
    return units < low ? low : (units > high ? high : units);
  }
  if (length < lo) length = lo;
  if (length > hi) length = hi;
  return length * 254.0 / 1000.0;
}

// ---- Segments -------------------------------------------------------------------------
struct Segment {
  int x0, y0, x1, y1;
  double length;
};

static Segment RecordSegment(uint32_t rec, int k) {
  Segment s = {MoveFrameX(gDesign, rec, k), MoveFrameY(gDesign, rec, k), MoveFrameX(gDesign, rec, k + 1),
               MoveFrameY(gDesign, rec, k + 1), 0.0};
  double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  s.length = std::sqrt(dx * dx + dy * dy);
  return s;
}

// Sends the move to the point at distance `at` along the segment, truncated toward zero.
static void SendAlong(const Segment& s, double at, uint16_t flag) {
  double f = at / s.length;
  SendStitchTo(static_cast<int>(s.x0 + (s.x1 - s.x0) * f), static_cast<int>(s.y0 + (s.y1 - s.y0) * f), flag);
}

static bool GenerationStopped() { return gGenerationStatus != GEN_OK; }

// ---- Travel and ties ------------------------------------------------------------------
// The first point of the current object; places an unplaced pen there.
static bool TravelTarget(int* qx, int* qy) {
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END || RecPointCount(gDesign, rec) < 1) return false;
  *qx = MoveFrameX(gDesign, rec, 0);
  *qy = MoveFrameY(gDesign, rec, 0);
  if (!gPenPlaced) PlacePen(static_cast<float>(*qx), static_cast<float>(*qy));
  return true;
}

// Travel from the pen to (qx, qy) in pieces of `piece` units, the first at `first`.
static void Travel(int qx, int qy, double first, double piece, uint16_t flag) {
  Segment s = {static_cast<int>(gPenX), static_cast<int>(gPenY), qx, qy, 0.0};
  double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  s.length = std::sqrt(dx * dx + dy * dy);
  for (double at = first;; at += piece) {
    SendAlong(s, at, flag);
    if (s.length - at <= piece || GenerationStopped()) break;
  }
  SendStitchTo(qx, qy, flag);
}

void RunToObjectStart() {
  int qx, qy;
  if (!TravelTarget(&qx, &qy)) return;
  double dx = qx - static_cast<int>(gPenX), dy = qy - static_cast<int>(gPenY);
  double d = std::sqrt(dx * dx + dy * dy);
  if (d > 64.0)
    Travel(qx, qy, 64.0, 64.0, STITCH_NORMAL);
  else if (dx != 0.0 || dy != 0.0)
    SendStitchTo(qx, qy, STITCH_NORMAL);
}

void JumpToObjectStart() {
  int qx, qy;
  if (!TravelTarget(&qx, &qy)) return;
  if (static_cast<int>(gPenX) == qx && static_cast<int>(gPenY) == qy) return;
  Travel(qx, qy, 0.0, 30.0, STITCH_JUMP);
}

void SewTieIn() {
  SendMove(5, 0, STITCH_NORMAL);
  SendMove(-5, 0, STITCH_NORMAL);
  SendMove(0, 5, STITCH_NORMAL);
  SendMove(0, -5, STITCH_NORMAL);
}

// Sews the back-tack from the pen at `from` along the segment to `to`, in pieces of 10 to
// under 20 units, and then one piece forward again.
static void BackTack(int fromX, int fromY, int toX, int toY, double d) {
  int n = static_cast<int>(std::trunc(d)) / 10;
  int lastX = fromX, lastY = fromY, px = fromX, py = fromY;
  for (int i = 1; i <= n; ++i) {
    lastX = px;
    lastY = py;
    px = i == n ? toX : static_cast<int>(fromX + (toX - fromX) * static_cast<double>(i) / n);
    py = i == n ? toY : static_cast<int>(fromY + (toY - fromY) * static_cast<double>(i) / n);
    SendStitchTo(px, py, STITCH_NORMAL);
  }
  SendStitchTo(lastX, lastY, STITCH_NORMAL);  // the last piece once more, forward
}

void SewTieOff() {
  if (gStitchList == nullptr || gStitchCount < 2 || gStitchCount - 2 >= STITCH_LIST_CAPACITY) return;
  uint32_t i1 = LastRealPointIndex(gStitchCount - 2);
  if (i1 == 0) return;
  uint32_t i2 = LastRealPointIndex(i1 - 1);
  if (i2 == 0) return;
  uint32_t i3 = LastRealPointIndex(i2 - 1);
  int x1 = gStitchList[i1].x, y1 = -gStitchList[i1].y;
  int x2 = gStitchList[i2].x, y2 = -gStitchList[i2].y;
  int x3 = gStitchList[i3].x, y3 = -gStitchList[i3].y;
  double d1 = std::hypot(x1 - x2, y1 - y2), d2 = std::hypot(x2 - x3, y2 - y3);
  if (d1 < 10.0 && d2 < 10.0) return;
  PlacePen(static_cast<float>(x1), static_cast<float>(y1));
  if (d1 >= 10.0) {
    BackTack(x1, y1, x2, y2, d1);
  } else {
    SendStitchTo(x2, y2, STITCH_NORMAL);
    BackTack(x2, y2, x3, y3, d2);
  }
}

uint32_t BeginSewnObject() {
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return LIST_END;
  if (gSelectionFirst > 1 && gTieIn == 1 && IsConnectorType(PreviousObjectType(rec))) SewTieIn();
  RunToObjectStart();
  return rec;
}

// ---- Walk and bean --------------------------------------------------------------------
// One stitch to (x, y); a bean stitch is sewn forward, back and forward again.
static void SewStitch(int x, int y, bool bean) {
  int fromX = static_cast<int>(gPenX), fromY = static_cast<int>(gPenY);
  SendStitchTo(x, y, STITCH_NORMAL);
  if (!bean) return;
  SendStitchTo(fromX, fromY, STITCH_NORMAL);
  SendStitchTo(x, y, STITCH_NORMAL);
}

// Sews every segment of the current walk or bean in equal stitches of about its length.
static void SewRunningSegments(uint32_t rec, bool bean) {
  double length = RecordStitchLength(rec, 50, 480);
  int count = RecPointCount(gDesign, rec);
  for (int k = 0; k + 1 < count && !GenerationStopped(); ++k) {
    Segment s = RecordSegment(rec, k);
    double step = s.length / (static_cast<int>(s.length / length) + 1);
    if (s.length <= step) {  // one stitch, or a zero stitch for coincident points
      SewStitch(s.x1, s.y1, bean);
      continue;
    }
    for (double at = step;; at += step) {
      double f = at / s.length;
      SewStitch(static_cast<int>(s.x0 + (s.x1 - s.x0) * f), static_cast<int>(s.y0 + (s.y1 - s.y0) * f), bean);
      if (s.length - (at + 0.05) <= step) {
        SewStitch(s.x1, s.y1, bean);
        break;
      }
      if (GenerationStopped()) break;
    }
  }
}

void EmitStraightWalk() {
  uint32_t rec = BeginSewnObject();
  if (rec != LIST_END) SewRunningSegments(rec, false);
}

void EmitBeanStitches() {
  uint32_t rec = BeginSewnObject();
  if (rec != LIST_END) SewRunningSegments(rec, true);
}

void EmitCurvedWalk() {
  uint32_t rec = BeginSewnObject();
  if (rec == LIST_END) return;
  int count = RecPointCount(gDesign, rec);
  if (count < 2) return;  // a single point makes no curve
  if (count > SPLINE_MAX_KNOTS) {
    gGenerationStatus = GEN_POINTS_FULL;
    return;
  }
  for (int i = 0; i < count; ++i)
    gSplineInput[i] = {static_cast<int16_t>(MoveFrameX(gDesign, rec, i)), static_cast<int16_t>(MoveFrameY(gDesign, rec, i))};
  // The sampler takes the spacing in thousandths of an inch; a metric length is 0.1 mm.
  int length = RecWord(gDesign, rec, REC_STITCH_LENGTH);
  if (DesignIsMetric()) length = static_cast<int>(std::lround(length / 0.254));
  gCurveSamplingMode = SAMPLE_BY_LENGTH;
  if (InterpolateCurvePoints(static_cast<int16_t>(count - 1), CURVE_SIDE_B, length) == CURVE_FULL)
    gGenerationStatus = GEN_POINTS_FULL;
  for (int k = 1; k <= gCurvePointCount && k < CURVE_SIDE_CAPACITY; ++k)
    SendMove(gCurveSideB[k].x - gCurveSideB[k - 1].x, gCurveSideB[k].y - gCurveSideB[k - 1].y, STITCH_NORMAL);
}

// ---- Jumps ----------------------------------------------------------------------------
// The object's own jumps, segment by segment, in whole pieces with the remainder last.
static void SewJumpSegments(uint32_t rec) {
  double length = RecordStitchLength(rec, 80, 185);
  int count = RecPointCount(gDesign, rec);
  for (int k = 0; k + 1 < count && !GenerationStopped(); ++k) {
    Segment s = RecordSegment(rec, k);
    if (s.length > length) {
      for (double at = length;; at += length) {
        SendAlong(s, at, STITCH_JUMP);
        if (s.length - at <= length || GenerationStopped()) break;
      }
    }
    SendStitchTo(s.x1, s.y1, STITCH_JUMP);
  }
}

static bool TieOffBeforeJump(uint16_t previous) {
  switch (previous) {
    case OBJ_JUMP:
    case OBJ_JUMP_TRIM:
    case OBJ_FILL:
    case OBJ_WALK:
    case OBJ_BLOCK:
    case OBJ_LETTERING_BLOCK:
      return false;
    default:
      return true;
  }
}

void EmitJump() {
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  if (gSelectionFirst > 1 && TieOffBeforeJump(PreviousObjectType(rec)) &&
      RecUWord(gDesign, rec, REC_COLOUR_CHANGE) != 1)
    SewTieOff();
  JumpToObjectStart();
  SewJumpSegments(rec);
}

void EmitJumpTrim() {
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  if (gSelectionFirst > 1 && !IsConnectorType(PreviousObjectType(rec))) {
    if (RecUWord(gDesign, rec, REC_COLOUR_CHANGE) != 1) SewTieOff();
    for (int dx : {8, -8, 8, -8}) SendMove(dx, 0, STITCH_JUMP);
  }
  JumpToObjectStart();
  SewJumpSegments(rec);
}
