// Fill patterns: penetration steps and row offsets by pattern code, the per-row set-up, the
// first penetration's distance, and the patterned-fill emitter.
#include "design/fill_patterns.h"

#include <cmath>

#include "design/current_object.h"
#include "design/fill_rows.h"
#include "design/object_list.h"
#include "design/running_stitch.h"

constexpr float TWO_PI = 6.28318f;
constexpr int DEFAULT_PATTERN = PAT_TIGHT;
constexpr float INITIAL_SHIFT = 8.0f;
constexpr double SHORT_ROW_STITCH = 15.0;  // a short row longer than this gets a stitch at 3/4

static float BaseLength(const FillPatternParams& p) { return p.stitchLength / 500.0f * 64.0f; }
static float ConstantOffset(const FillPatternParams& p) { return p.offset / 500.0f * 64.0f * 2.0f; }

float PatternBaseStep(int pattern) {
  FillPatternParams params = {};
  GetFillPatternParams(&params, static_cast<uint16_t>(pattern));
  return 2.0f * BaseLength(params);
}

float ComputePatternStitchLength(int c, int row, const FillPatternParams& params, int phase) {
  float l = BaseLength(params);
  if (c != 9 && c != 11 && c != 19 && c != 20) return l;
  float arg = params.repeat != 0.0f ? static_cast<float>(row) * TWO_PI / params.repeat : 0.0f;
  float wave = c == 20 ? std::cos(arg) : std::sin(arg);
  float w = std::fabs(c == 11 ? wave : wave + 0.5f) * params.stitchLength * 0.1f;
  bool longFirst = c == 9 || c == 20;  // Spades and Hearts: the long step in phase 0
  return (phase == 0) == longFirst ? l - w : w;
}

// The first value of the grid q, trunc(q + p0 * 0.2), ... that is not below v.
static float RoundUpToSquareGrid(float v, float p0) {
  float step = p0 * 0.2f;
  float g = std::trunc(step);
  for (int guard = 0; g < v && guard < 1000; ++guard) g = std::trunc(g + step);
  return g;
}

static bool IsConstantOffsetCode(int c) {
  switch (c) {
    case 3: case 4: case 5: case 10: case 12: case 18: case 21: case 22: return true;
    default: return false;
  }
}

float ComputePatternRowOffset(int c, int row, const FillPatternParams& params) {
  if (IsConstantOffsetCode(c)) return ConstantOffset(params);
  float p0 = params.stitchLength;
  float wave = params.repeat != 0.0f ? std::sin(static_cast<float>(row) * TWO_PI / params.repeat) : 0.0f;
  switch (c) {
    case 6: case 7: return RoundUpToSquareGrid(std::fabs(wave * p0 * 0.75f), p0);  // Square, Rectangle
    case 8: return wave * p0 * 0.75f;                                          // Taffeta
    case 9: case 11: case 13: case 19: case 20: return std::fabs(wave * p0 * 0.1f);
    case 14: return std::fabs(wave * p0 * 0.75f);                              // Cresents
    case 15: return std::fabs(wave * p0 * 0.05f);                              // Moons
    case 16: return std::fabs(wave * p0 * 0.25f);                              // Swirls
    case 17: {                                                                 // Herringbone
      float t = static_cast<float>(row);
      if (t > params.repeat / 2.0f) t = params.repeat - t;
      return params.offset / 500.0f * 64.0f * t;
    }
    default: return static_cast<float>(row);
  }
}

// ---- Emitter state -------------------------------------------------------------------------
// Kept from one patterned fill to the next within a regeneration.
static int sDirection;     // +1: the next row runs from its second point, -1: from its first; 0 none yet
static bool sFromSecond;   // the orientation of the last row

void ResetFillDirection() {
  sDirection = 0;
  sFromSecond = false;
}

// The fill being sewn.
struct PatternedFill {
  FillPatternParams params;
  int code;           // pattern + 2
  float shift;        // offset of this row's penetrations against the previous row's
  float previousOffset;
  int row;            // row counter, 1 at the first row and after every repeat
  float length;       // L' of the current penetration
  double step;        // 2L'
  int phase;
  double refX, refY;  // the last regular penetration of the previous row
};
static PatternedFill sFill;

static void SetupPatternRow() {
  PatternedFill& f = sFill;
  int repeat = std::trunc(f.params.repeat) == 0.0f ? 32767 : static_cast<int>(f.params.repeat);
  if (f.row <= repeat) {
    float offset = ComputePatternRowOffset(f.code, f.row, f.params);
    f.shift = IsConstantOffsetCode(f.code) ? offset : offset - f.previousOffset;
    f.previousOffset = offset;
  } else {
    f.row = 1;
    f.shift = f.previousOffset = 0.0f;
  }
  f.length = std::fmax(1.0f, ComputePatternStitchLength(f.code, f.row, f.params, f.phase));
  f.step = 2.0 * f.length;
  f.shift = std::fmin(f.shift, static_cast<float>(f.step));
}

// Distance along the row from its start (sx, sy) towards (ex, ey) to the foot of the
// perpendicular from the previous row's last regular penetration, moved by the shift.
static double DistanceAlongRow(double sx, double sy, double ex, double ey, bool fromSecond) {
  const PatternedFill& f = sFill;
  double len = std::hypot(ex - sx, ey - sy);
  double toStart = std::hypot(f.refX - sx, f.refY - sy);
  double toLine = len > 0.0 ? std::fabs((ex - sx) * (f.refY - sy) - (ey - sy) * (f.refX - sx)) / len : toStart;
  double u = toLine > toStart ? 0.0 : std::sqrt(toStart * toStart - toLine * toLine);
  if (fromSecond) {
    u += f.shift;
    if (u > f.step) u -= f.step;
  } else {
    u -= f.shift;
    if (u < 0.0) u += f.step;
  }
  return u;
}

// ---- Sewing --------------------------------------------------------------------------------
static void SendAlongRow(double sx, double sy, double ex, double ey, double at, double len) {
  double f = len > 0.0 ? at / len : 0.0;
  SendStitchTo(static_cast<int>(sx + (ex - sx) * f), static_cast<int>(sy + (ey - sy) * f), STITCH_NORMAL);
}

// Running stitches of one step from the pen to (x, y).
static void RunToRowStart(double x, double y, double step) {
  double x0 = gPenX, y0 = gPenY, d = std::hypot(x - x0, y - y0);
  if (d <= step) return;
  for (double at = step; at < d && gGenerationStatus == GEN_OK; at += step) SendAlongRow(x0, y0, x, y, at, d);
  SendStitchTo(static_cast<int>(x), static_cast<int>(y), STITCH_NORMAL);
}

// The penetrations of one row from (sx, sy) to (ex, ey), the first at d0.
static void SewPatternRow(double sx, double sy, double ex, double ey, double d0, bool fromSecond) {
  PatternedFill& f = sFill;
  double len = std::hypot(ex - sx, ey - sy);
  if (len < f.step || len < d0) {  // a short row
    if (len > SHORT_ROW_STITCH) SendAlongRow(sx, sy, ex, ey, 0.75 * len, len);
    SendStitchTo(static_cast<int>(ex), static_cast<int>(ey), STITCH_NORMAL);
    return;
  }
  double initialStep = 2.0 * BaseLength(f.params);
  for (double s = d0; gGenerationStatus == GEN_OK;) {
    f.length = std::fmax(1.0f, ComputePatternStitchLength(f.code, f.row, f.params, f.phase));
    f.step = 2.0 * f.length;
    f.phase ^= 1;
    SendAlongRow(sx, sy, ex, ey, s, len);
    bool initial = (f.phase == 1 && !fromSecond) || (f.phase == 0 && fromSecond);
    if (len - s <= (initial ? initialStep : f.step)) {
      f.refX = gPenX, f.refY = gPenY;
      break;
    }
    s += f.step;
  }
  SendStitchTo(static_cast<int>(ex), static_cast<int>(ey), STITCH_NORMAL);
}

// One row: its orientation and first penetration, the way to its start, its penetrations.
// The first row sewn, and the row after a travel run, keep the orientation of the row before.
static void EmitPatternRow(int32_t i, bool afterRun) {
  PatternedFill& f = sFill;
  SetupPatternRow();
  bool keep = afterRun || sDirection == 0;
  if (!keep) sFromSecond = sDirection == 1;
  double px = gGenPointX[i], py = gGenPointY[i], qx = gGenPointX[i + 1], qy = gGenPointY[i + 1];
  double sx = sFromSecond ? qx : px, sy = sFromSecond ? qy : py;
  double ex = sFromSecond ? px : qx, ey = sFromSecond ? py : qy;
  double d0 = 0.0;
  if (keep) {
    sDirection = 1;
  } else {
    d0 = std::fmin(std::fabs(DistanceAlongRow(sx, sy, ex, ey, sFromSecond)), f.step);
    if (!sFromSecond && f.shift == 0.0f && f.row == 1) d0 = 0.0;
    sDirection = -sDirection;
  }
  RunToRowStart(sx, sy, f.step);
  SewPatternRow(sx, sy, ex, ey, d0, sFromSecond);
  f.row += 1;
}

// Travel through the points of the run opened at i to the row after it; the index after the run.
static int32_t SewTravelRun(int32_t i, int32_t count) {
  int32_t j = i + 1;
  for (; j < count && gGenPointX[j] != MARK_COLOUR_CHANGE; ++j) TravelAlongBorder(gGenPointX[j], gGenPointY[j], sFill.step);
  if (j + 1 < count) TravelAlongBorder(gGenPointX[j + 1], gGenPointY[j + 1], sFill.step);
  return j + 1;
}

// True when the object after `rec` is a jump or jump-trim, or a hole when `holes` is set.
bool FollowedByConnector(uint32_t rec, bool holes) {
  uint32_t next = ListNext(gDesign, gDesignSize, rec);
  if (next == LIST_END) return false;
  uint16_t type = RecType(gDesign, next);
  return IsConnectorType(type) || (holes && type == OBJ_HOLE);
}

void EmitPatternedFill() {
  if (gGenerationStatus != GEN_OK || gGenPointCount < 2) return;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  int pattern = RecUWord(gDesign, rec, REC_PATTERN);
  if (pattern < 1 || pattern > FILL_PATTERN_COUNT || RecWord(gDesign, rec, REC_PARAM32) == 0) pattern = DEFAULT_PATTERN;
  sFill = PatternedFill{};
  GetFillPatternParams(&sFill.params, static_cast<uint16_t>(pattern));  // the table's, never the object's
  sFill.code = pattern + 2;
  sFill.shift = INITIAL_SHIFT;
  sFill.row = 1;
  sFill.step = 2.0 * BaseLength(sFill.params);  // the travel to the first row, before any row's step
  FindNearestRowStart(0, sFill.step);
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY;
  bool afterRun = false;
  for (int32_t i = 0; i < count && gGenerationStatus == GEN_OK;) {
    if (gGenPointX[i] == MARK_JUMP) {
      i = SewTravelRun(i, count);
      afterRun = true;
    } else if (gGenPointX[i] == MARK_COLOUR_CHANGE || i + 1 >= count) {
      ++i;
    } else {
      EmitPatternRow(i, afterRun);
      afterRun = false;
      i += 2;
    }
  }
  PutGenPoint(0, MoveFrameX(gDesign, rec, 0), MoveFrameY(gDesign, rec, 0));
  if (!FollowedByConnector(rec, true)) FindNearestRowStart(0, sFill.step);
}
