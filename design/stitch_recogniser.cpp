// The stitch-to-object recogniser: the walk over the stitch list, jumps from mark runs, the
// zig-zag scan and satin builder with its rail simplification, the row scan and fill builder
// with its outline simplification, and the recognising of a layer's imported design.
#include "design/stitch_recogniser.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_list_ops.h"
#include "lettering/lettering_globals.h"

namespace {

constexpr int RAIL_CAPACITY = 4500;
constexpr int FILL_ROW_LIMIT = 1500;
constexpr int WALK_LIMIT = 200;
constexpr int OBJECT_POINT_LIMIT = NEW_OBJECT_MAX_POINTS - 2;  // room for a closing point
constexpr float SATIN_TOLERANCE = 2.0f;
constexpr float FILL_TOLERANCE = 0.2f;
constexpr double DEGREES = 57.295;

struct Recogniser {
  uint32_t n;        // entries 0 .. n - 1
  uint32_t i;        // the current entry
  int penX, penY;
  uint32_t runStart;
  int walkCount;     // points of the pending walk in gNewObject
  float r1x[RAIL_CAPACITY], r1y[RAIL_CAPACITY];
  float r2x[RAIL_CAPACITY], r2y[RAIL_CAPACITY];
};

Recogniser gRec;

// Entries past either end of the list count as marks.
bool IsMark(int64_t k) { return k < 0 || k >= static_cast<int64_t>(gRec.n) || IsStitchMarker(gStitchList[k].x); }
int X(uint32_t k) { return gStitchList[k].x; }
int Y(uint32_t k) { return gStitchList[k].y; }
int Sign(int v) { return (v > 0) - (v < 0); }

// Slope angle of the step P -> Q in degrees, -90..90 (90 when vertical).
double SlopeAngle(double px, double py, double qx, double qy) {
  if (px == qx) return 90.0;
  return std::atan((py - qy) / (px - qx)) * DEGREES;
}

// Distance of (x, y) from the line through S and E.
float ChordDistance(float sx, float sy, float ex, float ey, float x, float y) {
  if (sx == ex) ex += 1.0f;
  const float m = (sy - ey) / (sx - ex);
  return std::fabs(m * x - y + (sy - m * sx)) / std::sqrt(m * m + 1.0f);
}

void SetTemplatePoint(int index, int x, int y) { SetRecPoint(gNewObject, 0, index, x, y); }

// ---- Walks and jumps ------------------------------------------------------------------

void StartWalk() {
  SetNewObjectWord(REC_TYPE, OBJ_WALK);
  SetTemplatePoint(0, gRec.penX, gRec.penY);
  gRec.walkCount = 1;
}

void CommitPendingWalk() {
  if (NewObjectWord(REC_TYPE) == OBJ_WALK && gRec.walkCount > 1) {
    CommitNewObject(gRec.walkCount);
    StartWalk();
  }
}

void AppendToWalk(uint32_t k) {
  if (NewObjectWord(REC_TYPE) != OBJ_WALK || gRec.walkCount < 1) StartWalk();
  gRec.penX = X(k);
  gRec.penY = Y(k);
  SetTemplatePoint(gRec.walkCount++, gRec.penX, gRec.penY);
  if (gRec.walkCount >= WALK_LIMIT) CommitPendingWalk();
}

// A run of jump marks from entry i becomes one jump from the pen to the last landing point.
void MakeJumpFromMarks() {
  SetNewObjectWord(REC_TYPE, OBJ_JUMP);
  SetNewObjectWord(REC_COLUMN_WIDTH, 0);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_FLAGS, 0);
  SetTemplatePoint(0, gRec.penX, gRec.penY);
  bool landed = false;
  uint32_t& i = gRec.i;
  while (i < gRec.n && X(i) == MARK_JUMP) {
    uint32_t t = i + 1;
    if (t < gRec.n && X(t) == MARK_COLOUR_CHANGE) {
      SetNewObjectWord(REC_COLOUR_CHANGE, 1);
      ++t;
    }
    if (IsMark(t)) {  // a jump without its landing point
      i = t;
      break;
    }
    gRec.penX = X(t);
    gRec.penY = Y(t);
    SetTemplatePoint(1, gRec.penX, gRec.penY);
    landed = true;
    i = t + 1;
  }
  if (landed) CommitNewObject(2);
  gRec.walkCount = 0;
}

void HandleMarks() {
  while (gRec.i < gRec.n && IsMark(gRec.i)) {
    const int x = X(gRec.i);
    if (x == MARK_JUMP) {
      CommitPendingWalk();
      MakeJumpFromMarks();
    } else {
      if (x == MARK_COLOUR_CHANGE) SetNewObjectWord(REC_COLOUR_CHANGE, 1);
      ++gRec.i;
    }
  }
}

// Angle 0..180 of the stitch from entry a to entry b.
double StitchDirection(uint32_t a, uint32_t b) {
  double angle = SlopeAngle(X(a), Y(a), X(b), Y(b));
  return angle < 0 ? angle + 180.0 : angle;
}

bool IsWalkContinuation() {
  const uint32_t i = gRec.i;
  int s[4];
  if (i == 0 || ClassifyStitchTriple(i - 1, &s[0], &s[1], &s[2], &s[3]) == 10) return true;
  const double change = StitchDirection(i, i + 1) - StitchDirection(i - 1, i);
  return change > 30.0 || change == 0.0;
}

// ---- Satins ---------------------------------------------------------------------------

// Slope of the stitch from entry a to entry b; 0 when vertical.
double StitchSlope(uint32_t a, uint32_t b, bool* vertical) {
  *vertical = X(a) == X(b);
  return *vertical ? 0.0 : static_cast<double>(Y(a) - Y(b)) / (X(a) - X(b));
}

double TurnBetween(uint32_t a, uint32_t b, uint32_t c) {
  bool v1, v2;
  const double m2 = StitchSlope(a, b, &v2), m1 = StitchSlope(b, c, &v1);
  const double denominator = 1.0 + m1 * m2;
  double phi = denominator == 0.0 ? M_PI / 2 : std::fabs(std::atan((m2 - m1) / denominator));
  if (v1 != v2) phi = M_PI / 2 - phi;
  return phi * DEGREES;
}

// 2 when the last stitch before entry t turns by more than `limit` degrees, 1 when the one
// before it does, else 0.
int TestRailTurn(double limit, uint32_t t) {
  if (t < 3 || IsMark(t) || IsMark(t - 1) || IsMark(t - 2) || IsMark(t - 3)) return 0;
  if (TurnBetween(t - 2, t - 1, t) > limit) return 2;
  if (TurnBetween(t - 3, t - 2, t - 1) > limit) return 1;
  return 0;
}

// The pair between s and e whose rail point lies farthest from its rail's chord (above the
// tolerance), or 0.
int FindFarthestRailPoint(int s, int e) {
  float best = SATIN_TOLERANCE;
  int found = 0;
  for (int j = s + 1; j < e; ++j) {
    const float d1 = ChordDistance(gRec.r1x[s], gRec.r1y[s], gRec.r1x[e], gRec.r1y[e], gRec.r1x[j], gRec.r1y[j]);
    const float d2 = ChordDistance(gRec.r2x[s], gRec.r2y[s], gRec.r2x[e], gRec.r2y[e], gRec.r2x[j], gRec.r2y[j]);
    const float d = d1 > d2 ? d1 : d2;
    if (d > best) {
      best = d;
      found = j;
    }
  }
  return found;
}

void SetSatinTemplate() {
  SetNewObjectWord(REC_TYPE, OBJ_SATIN);
  SetNewObjectWord(REC_DENSITY, gStitchParams.satinDensity);
  SetNewObjectWord(REC_STITCH_LENGTH, 185);
  SetNewObjectWord(REC_COLUMN_WIDTH, 0);
  SetNewObjectWord(REC_PATTERN, 0);
  SetNewObjectWord(REC_FLAGS, gStitchParams.flags);
  SetNewObjectWord(REC_UNDERLAY_DENSITY, gStitchParams.underlayDensity);
}

// Commits the zig-zag from the run start to `end` as a satin; the number of entries used, or
// 0 when it gives fewer than two pairs.
uint32_t BuildSatinFromZigzag(uint32_t end) {
  const uint32_t s0 = gRec.runStart;
  if ((end - s0) % 2 == 1) ++end;
  int pairs = 0;
  for (uint32_t k = s0 + 2; k + 1 < end && pairs < RAIL_CAPACITY; k += 2) {
    if (IsMark(k) || IsMark(k + 1)) break;
    gRec.r1x[pairs] = X(k), gRec.r1y[pairs] = Y(k);
    gRec.r2x[pairs] = X(k + 1), gRec.r2y[pairs] = Y(k + 1);
    ++pairs;
    if (pairs >= 4 && TestRailTurn(35.0, k + 2) != 0) break;
  }
  if (pairs < 2) return 0;
  CommitPendingWalk();
  SetSatinTemplate();
  SetTemplatePoint(0, X(s0), Y(s0));
  SetTemplatePoint(1, X(s0 + 1), Y(s0 + 1));
  int count = 2, s = 0, e = pairs - 1, lastTaken = 0;
  const int last = pairs - 1;
  auto take = [&](int j) {
    SetTemplatePoint(count++, static_cast<int>(gRec.r1x[j]), static_cast<int>(gRec.r1y[j]));
    SetTemplatePoint(count++, static_cast<int>(gRec.r2x[j]), static_cast<int>(gRec.r2y[j]));
    lastTaken = j;
  };
  while (last - s >= 3 && count + 2 <= OBJECT_POINT_LIMIT) {
    const int f = FindFarthestRailPoint(s, e);
    if (f == 0 || f - s < 3) {
      take(e);
      s = e;
      e = last;
    } else {
      e = f;
    }
  }
  // The last pair always ends the satin (a satin at the template's size ends where it stopped).
  if (count + 2 <= OBJECT_POINT_LIMIT && lastTaken != last) take(last);
  gRec.penX = static_cast<int>(gRec.r2x[lastTaken]);
  gRec.penY = static_cast<int>(gRec.r2y[lastTaken]);
  CommitNewObject(count);
  gRec.walkCount = 0;
  return 2 + 2 * static_cast<uint32_t>(lastTaken + 1);
}

// Step 5: the zig-zag scan from entry i; returns the entry where it ended.
uint32_t ScanZigzag() {
  uint32_t k = gRec.i;
  bool yPhase = false, retest = false;
  int s[4];
  while (ClassifyStitchTriple(k, &s[0], &s[1], &s[2], &s[3]) != 10) {
    const int first = yPhase ? s[1] : s[0], second = yPhase ? s[3] : s[2];
    if (first != second) {
      ++k;
      retest = false;
      if (first == 0) yPhase = !yPhase;
    } else if (retest) {
      break;
    } else {
      yPhase = !yPhase;
      retest = true;
    }
  }
  return k;
}

// ---- Fills ----------------------------------------------------------------------------

// Absolute slope angle of row k (rail 1 point k to rail 2 point k).
double RowAngle(int k) {
  return std::fabs(SlopeAngle(gRec.r1x[k], gRec.r1y[k], gRec.r2x[k], gRec.r2y[k]));
}

double RowAngleIfParallel(int k) {
  const double a = RowAngle(k), b = RowAngle(k - 1);
  return std::fabs(a - b) <= 15.0 ? b : 500.0;
}

// The outline point between s and e farthest from their chord (above the tolerance), or 0.
int FindFarthestOutlinePoint(int s, int e) {
  float best = FILL_TOLERANCE;
  int found = 0;
  for (int j = s + 1; j < e; ++j) {
    const float d = ChordDistance(gRec.r1x[s], gRec.r1y[s], gRec.r1x[e], gRec.r1y[e], gRec.r1x[j], gRec.r1y[j]);
    if (d > best) {
      best = d;
      found = j;
    }
  }
  return found;
}

// Appends the outline points from s to end kept by the chord test; false when the template
// is full.
bool SimplifyOutlineRun(int s, int end, int* count) {
  int e = end;
  while (s < end) {
    const int f = e - s >= 2 ? FindFarthestOutlinePoint(s, e) : 0;
    if (f == 0 || f - s < 2) {
      const int next = f == s + 1 ? f : e;
      if (*count >= OBJECT_POINT_LIMIT) return false;
      SetTemplatePoint((*count)++, static_cast<int>(gRec.r1x[next]), static_cast<int>(gRec.r1y[next]));
      s = next;
      e = end;
    } else {
      e = f;
    }
  }
  return true;
}

// Commits the m rows as a closed fill; false (nothing committed) when its outline does not fit.
bool BuildFillFromRows(int m, double a) {
  if (m < 2 || 2 * m > RAIL_CAPACITY) return false;
  CommitPendingWalk();
  SetSatinTemplate();
  SetNewObjectWord(REC_TYPE, OBJ_FILL);
  int angle = 90 - static_cast<int>(a);
  // Rail 1 reversed, then rail 2: down one side of the rows and up the other.
  for (int j = 0; j < m / 2; ++j) {
    std::swap(gRec.r1x[j], gRec.r1x[m - 1 - j]);
    std::swap(gRec.r1y[j], gRec.r1y[m - 1 - j]);
  }
  if (gRec.r1x[0] < gRec.r1x[m - 1] || gRec.r1y[0] < gRec.r1y[m - 1]) angle = 270 - static_cast<int>(a);
  for (int j = 0; j < m; ++j) {
    gRec.r1x[m + j] = gRec.r2x[j];
    gRec.r1y[m + j] = gRec.r2y[j];
  }
  SetNewObjectWord(REC_FILL_ANGLE, angle);
  SetTemplatePoint(0, static_cast<int>(gRec.r1x[0]), static_cast<int>(gRec.r1y[0]));
  int count = 1;
  if (!SimplifyOutlineRun(0, m, &count) || !SimplifyOutlineRun(m, 2 * m - 1, &count) || count < 3) {
    SetNewObjectWord(REC_TYPE, OBJ_WALK);
    gRec.walkCount = 0;
    return false;
  }
  SetTemplatePoint(count++, static_cast<int>(gRec.r1x[0]), static_cast<int>(gRec.r1y[0]));
  const uint16_t thinning = gOutlineThinning;
  gOutlineThinning = count > 50 ? 40 : 0;
  CommitNewObject(count);
  gOutlineThinning = thinning;
  gRec.walkCount = 0;
  return true;
}

struct FillScan {
  int accepted;     // turns taken
  int directTurns;  // turns in a row without a continuation between them
  uint32_t lastTurn;
  double rowAngle;
};

// Step 7: rows from entry `start`; the number of complete rows when the run is a fill, else 0.
int ScanFillRows(uint32_t start, FillScan& scan) {
  scan = {0, 0, start, 0.0};
  if (IsMark(start) || IsMark(start + 1)) return 0;
  gRec.r1x[0] = X(start), gRec.r1y[0] = Y(start);
  int continuations = 0;
  for (uint32_t k = start;; ++k) {
    if (IsMark(k + 1) || IsMark(k + 2)) break;
    const int r = ClassifyStitchPair(k);
    if (r == -1) break;
    if (r == 0) {
      ++continuations;
      continue;
    }
    if (continuations > 0 && scan.directTurns > 4) break;
    if (continuations > 0) continuations = scan.directTurns = 0;
    else ++scan.directTurns;
    if (scan.accepted + 1 >= 2 * FILL_ROW_LIMIT) break;
    ++scan.accepted;
    const int t = scan.accepted;
    float* xs = t % 2 == 1 ? gRec.r2x : gRec.r1x;
    float* ys = t % 2 == 1 ? gRec.r2y : gRec.r1y;
    xs[t / 2] = X(k + 1);
    ys[t / 2] = Y(k + 1);
    scan.lastTurn = k + 1;
    if (t % 2 == 1 && t > 3) {
      const double angle = RowAngleIfParallel(t / 2);
      if (angle == 500.0) {
        --scan.accepted;
        break;
      }
      scan.rowAngle = angle;
    }
  }
  if (scan.accepted < 7 || scan.accepted - scan.directTurns < 5) return 0;
  return (scan.accepted + 1) / 2;
}

void RecogniseRun() {
  if (NewObjectWord(REC_TYPE) != OBJ_WALK || gRec.walkCount < 1) StartWalk();
  while (gRec.i < gRec.n && !IsMark(gRec.i) && IsWalkContinuation()) {
    AppendToWalk(gRec.i);
    ++gRec.i;
  }
  if (gRec.i >= gRec.n || IsMark(gRec.i)) return;
  gRec.runStart = gRec.i;
  const uint32_t end = ScanZigzag();
  if (end - gRec.runStart > 2) {
    const uint32_t used = BuildSatinFromZigzag(end);
    if (used > 0) {
      gRec.i = gRec.runStart + used;
      return;
    }
  }
  // The fill scan starts at the pen's entry, the start of the stitch into the run.
  FillScan scan;
  const uint32_t from = gRec.runStart - 1;
  const int rows = gRec.runStart > 0 ? ScanFillRows(from, scan) : 0;
  if (rows > 0 && BuildFillFromRows(rows, scan.rowAngle)) {
    gRec.i = scan.lastTurn + 1;
    gRec.penX = X(scan.lastTurn);
    gRec.penY = Y(scan.lastTurn);
    return;
  }
  AppendToWalk(gRec.runStart);
  gRec.i = gRec.runStart + 1;
}

}  // namespace

int ClassifyStitchTriple(uint32_t k, int* sx0, int* sy0, int* sx1, int* sy1) {
  if (IsMark(k) || IsMark(k + 1) || IsMark(static_cast<int64_t>(k) + 2)) return 10;
  const int x0 = X(k), y0 = Y(k), x1 = X(k + 1), y1 = Y(k + 1), x2 = X(k + 2), y2 = Y(k + 2);
  if (!IsMark(static_cast<int64_t>(k) + 3) && k == gRec.runStart) {
    // P0 and P3 on the same side of the line P1 P2: no zig-zag.
    const long ax = x2 - x1, ay = y2 - y1;
    const long c0 = ax * (y0 - y1) - ay * (x0 - x1);
    const long c3 = ax * (Y(k + 3) - y1) - ay * (X(k + 3) - x1);
    if ((c0 > 0 && c3 > 0) || (c0 < 0 && c3 < 0)) return 10;
  }
  const int dx0 = Sign(x1 - x0), dx1 = Sign(x2 - x1), dy0 = Sign(y1 - y0), dy1 = Sign(y2 - y1);
  const bool yRunsOn = dy0 != 0 && dy0 == dy1 && dx0 * dx1 >= 0;
  const bool xRunsOn = dx0 != 0 && dx0 == dx1 && dy0 * dy1 >= 0;
  if (yRunsOn || xRunsOn) return 10;
  *sx0 = Sign(x0 - x1), *sy0 = Sign(y0 - y1), *sx1 = Sign(x1 - x2), *sy1 = Sign(y1 - y2);
  return 0;
}

int ClassifyStitchPair(uint32_t k) {
  if (IsMark(k) || IsMark(k + 1) || IsMark(static_cast<int64_t>(k) + 2)) return -1;
  const double ax = X(k + 1) - X(k), ay = Y(k + 1) - Y(k);
  const double bx = X(k + 2) - X(k + 1), by = Y(k + 2) - Y(k + 1);
  const double l1 = std::hypot(ax, ay), l2 = std::hypot(bx, by);
  if (l1 == 0.0 || l2 == 0.0) return -1;
  // Short stitches are judged by the half-plane of the first one's direction.
  if (l1 < 13.0 || l2 < 13.0) return ax * bx + ay * by >= 0.0 ? 0 : 1;
  double turn = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by)) * DEGREES;
  if (turn < 15.0) return 0;
  if (turn > 165.0) return 1;
  return -1;
}

void RecogniseStitchObjects() {
  gRec.n = 0;
  gRec.walkCount = 0;
  StartConvertedListTemplate();
  gUnits = UNITS_INCH;
  gSelectStepMode = 0;
  gSelectionFirst = 0;
  gStitchCount = 0;
  if (gStitchList == nullptr) return;
  const uint64_t entries = static_cast<uint64_t>(gRecordCount) + 1;
  gRec.n = static_cast<uint32_t>(entries < STITCH_LIST_CAPACITY ? entries : STITCH_LIST_CAPACITY);
  if (IsMark(0)) return;
  gOutlineThinning = 20;
  gRec.penX = X(0);
  gRec.penY = Y(0);
  gRec.i = 1;
  // Record 1 is the start jump: the list's own first jump, or one made at the origin.
  if (gRec.n <= 1 || X(1) != MARK_JUMP) {
    SetNewObjectWord(REC_TYPE, OBJ_JUMP);
    SetTemplatePoint(0, gRec.penX, gRec.penY);
    SetTemplatePoint(1, gRec.penX, gRec.penY);
    CommitNewObject(2);
  }
  while (gRec.i < gRec.n) {
    HandleMarks();
    if (gRec.i >= gRec.n) break;
    RecogniseRun();
  }
  CommitPendingWalk();
  gOutlineThinning = 0;
  gStitchCount = 0;
}

bool RecogniseImportedDesign() {
  const int slot = gCurrentLayer;
  if (slot < 0 || slot >= SLOT_MOTIF_BLOCK_COUNT || gSlotMotifBuffers[slot] == nullptr) return false;
  uint8_t* block = gSlotMotifBuffers[slot];
  if (ListIsEmpty(block, SLOT_MOTIF_BLOCK_SIZE)) return false;
  const KeptDesign kept = KeepCurrentDesign();
  SetCurrentDesign(block, SLOT_MOTIF_BLOCK_SIZE);
  const bool generated = RegenerateStitchList() == GEN_OK && gStitchCount > 1;
  if (generated) {
    gRecordCount = gStitchCount - 1;
    // Room is kept for the closing jump-trim, as for a converted list.
    gDesignSize = SLOT_MOTIF_BLOCK_SIZE - RecordBytes(2);
    RecogniseStitchObjects();
    gDesignSize = SLOT_MOTIF_BLOCK_SIZE;
    FinishImportedDesignBlock();
  }
  RestoreCurrentDesign(kept);
  return generated;
}
