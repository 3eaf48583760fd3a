// Complex-fill geometry: outline and holes in the row frame, the piece-by-piece scan with
// its chains, cuts, splits and bridged holes, and the travel runs between pieces.
#include "design/complex_fill.h"

#include <cmath>

#include "design/current_object.h"
#include "design/fill_travel.h"
#include "design/object_list.h"
#include "design/stitch_params.h"
#include "design/undo.h"

double gFillCos;
double gFillSin;

void SetComplexFillStartupDefaults() { gFillCos = gFillSin = 0.0; }

constexpr double DEGREES_TO_RADIANS = 0.01745329277777778;
constexpr int INCH_DEFAULT_LINES = 144;   // lines per inch of a record without its width word
constexpr int METRIC_DEFAULT_SPACING = 17;  // 0.01 mm, the metric counterpart
constexpr double NEARLY_VERTICAL = 2.0;   // chain edges narrower than this are passed at the start
constexpr double GRADIENT_CATCH_UP = 1.05;
constexpr int MAX_PASSES = 4 * COMPLEX_FILL_MAX_POINTS;

// ---- Outlines ------------------------------------------------------------------------------
// A closed outline in the row frame: point `last` repeats point 0.
struct Outline {
  double x[COMPLEX_FILL_MAX_POINTS];
  double y[COMPLEX_FILL_MAX_POINTS];
  int last;
};

struct HoleEntry {
  int first, count;  // ring of points in the hole pool
  int tip;           // its rightmost vertex
  bool active;       // not yet bridged into the outline
};

struct PieceEntry {
  int first, count;  // closed outline in the piece pool
  double cutX;       // the row it was cut along
};

static Outline sWork, sBackup;
static double sHoleX[COMPLEX_FILL_MAX_POINTS], sHoleY[COMPLEX_FILL_MAX_POINTS];
static HoleEntry sHoles[COMPLEX_FILL_MAX_HOLES];
static int sHoleCount, sHolePoolUsed;
static double sPieceX[COMPLEX_FILL_PIECE_POINTS], sPieceY[COMPLEX_FILL_PIECE_POINTS];
static PieceEntry sPieces[COMPLEX_FILL_MAX_PIECES];
static int sPieceTop, sPiecePoolUsed;

enum ScanState { SCAN_DONE = 0, SCAN_CUT = 1, SCAN_SPLIT = 2, SCAN_POPPED = 3 };

// The generation in progress.
struct ComplexScan {
  double cx, cy;                  // rotation centre
  double s, sBase, g0, q;         // row spacing, its base, gradient start fraction and growth
  double progress, wholeWidth;    // distance from the whole outline's right edge, its width
  bool firstPiece;
  bool gridSet;                   // the outline and holes are on the row grid
  double cutX;                    // the row the working outline was cut along (NaN: none)
  int m;                          // distinct vertices of the working outline
  int R;                          // its rightmost vertex
  double minX, maxX;
  int ls, le, us, ue;             // lower chain edge ls -> le (backwards), upper us -> ue
  double rowX, rowLowY, rowHighY;  // the last row, before lengthening
  double endX, endY;              // its last end, where the next travel starts
  int state;
  bool done;                      // the chains closed on a shared vertex
  bool stopped;                   // a table or the generated arrays are full
  int32_t write;
};
static ComplexScan sScan;

static bool Stop() {
  sScan.stopped = true;
  gGenerationStatus = GEN_POINTS_FULL;
  return false;
}

// True when point b, between a and c, is the tip of a spike of no width: the outline runs out
// to it and straight back along the same line.
static bool IsSpike(double ax, double ay, double bx, double by, double cx, double cy) {
  double ux = bx - ax, uy = by - ay, vx = cx - bx, vy = cy - by;
  double cross = ux * vy - uy * vx;
  return std::fabs(cross) <= 1e-9 * (std::fabs(ux) + std::fabs(uy)) * (std::fabs(vx) + std::fabs(vy)) &&
         ux * vx + uy * vy < 0.0;
}

// Copies a ring of n points into an outline without repeats of the point before and without
// spikes of no width (what cuts along a row leave where vertices lie on it), and closes it;
// false (a stop) when it does not fit.
static bool SetOutline(Outline* o, const double* x, const double* y, int n) {
  int k = 0;
  for (int i = 0; i < n; ++i) {
    if (k > 0 && x[i] == o->x[k - 1] && y[i] == o->y[k - 1]) continue;
    if (k + 1 >= COMPLEX_FILL_MAX_POINTS) return Stop();
    o->x[k] = x[i], o->y[k] = y[i], ++k;
    while (k >= 3 && IsSpike(o->x[k - 3], o->y[k - 3], o->x[k - 2], o->y[k - 2], o->x[k - 1], o->y[k - 1])) {
      o->x[k - 2] = o->x[k - 1], o->y[k - 2] = o->y[k - 1], --k;
      if (o->x[k - 1] == o->x[k - 2] && o->y[k - 1] == o->y[k - 2]) --k;
    }
  }
  // Where the ring closes on itself: repeats of the first point and spikes across the seam.
  for (bool changed = true; changed && k >= 3;) {
    changed = false;
    if (o->x[k - 1] == o->x[0] && o->y[k - 1] == o->y[0]) {
      --k, changed = true;
    } else if (IsSpike(o->x[k - 2], o->y[k - 2], o->x[k - 1], o->y[k - 1], o->x[0], o->y[0])) {
      --k, changed = true;
    } else if (IsSpike(o->x[k - 1], o->y[k - 1], o->x[0], o->y[0], o->x[1], o->y[1])) {
      for (int i = 1; i < k; ++i) o->x[i - 1] = o->x[i], o->y[i - 1] = o->y[i];
      --k, changed = true;
    }
  }
  if (k < 3) k = 0;
  o->x[k] = o->x[0], o->y[k] = o->y[0];
  o->last = k;
  return true;
}

static int RingNext(int i) { return i + 1 == sScan.m ? 0 : i + 1; }
static int RingPrev(int i) { return i == 0 ? sScan.m - 1 : i - 1; }
static double WX(int i) { return sWork.x[i]; }
static double WY(int i) { return sWork.y[i]; }

// ---- Frames ----------------------------------------------------------------------------------
static void RotateIn(double* x, double* y) {
  double dx = *x - sScan.cx, dy = *y - sScan.cy;
  *x = dx * gFillCos + dy * gFillSin + sScan.cx;
  *y = dy * gFillCos - dx * gFillSin + sScan.cy;
}

// Appends a point of the row frame, rotated back into design units (y up) and truncated.
static bool PutRowFramePoint(double xr, double yr) {
  double dx = xr - sScan.cx, dy = yr - sScan.cy;
  double x = dx * gFillCos - dy * gFillSin + sScan.cx;
  double y = dx * gFillSin + dy * gFillCos + sScan.cy;
  if (!PutComputedGenPoint(sScan.write, x, y)) return Stop();
  ++sScan.write;
  return true;
}

static bool PutMarker(int16_t marker) {
  if (!PutGenPoint(sScan.write, marker, marker)) return Stop();
  ++sScan.write;
  return true;
}

// ---- Outline preparation ---------------------------------------------------------------------
// Outlines run anticlockwise (y up): from the top towards the left side.
static void NormaliseOutlineOrientation() {
  int n = sWork.last;
  if (SignedArea2(sWork.x, sWork.y, n) >= 0.0) return;
  for (int i = 0, j = n - 1; i < j; ++i, --j) {
    std::swap(sWork.x[i], sWork.x[j]);
    std::swap(sWork.y[i], sWork.y[j]);
  }
  sWork.x[n] = sWork.x[0], sWork.y[n] = sWork.y[0];
}

// The largest grid value top - k * step not above x.
static double GridBelow(double x, double top, double step) {
  double k = std::ceil((top - x) / step - 1e-9);
  return k > 0.0 ? top - k * step : top;
}

// Restarts the working outline at its leftmost vertex. The first time, the outline and the
// holes are moved down onto the row grid below the outline's rightmost x: every x to the largest
// grid value not above it. Later pieces keep their points: their corners are on that grid
// already, and the ends of the rows they were cut along lie on the outline.
static void StartOutlineAtLeftmost() {
  static double x[COMPLEX_FILL_MAX_POINTS], y[COMPLEX_FILL_MAX_POINTS];
  int n = sWork.last;
  if (n < 1) return;
  int left = 0;
  double maxX = sWork.x[0];
  for (int i = 1; i < n; ++i) {
    if (sWork.x[i] < sWork.x[left]) left = i;
    if (sWork.x[i] > maxX) maxX = sWork.x[i];
  }
  bool snap = !sScan.gridSet;
  double step = std::trunc(sScan.sBase) >= 1.0 ? std::trunc(sScan.sBase) : 1.0;
  double top = std::trunc(maxX);
  sScan.gridSet = true;
  for (int i = 0; i < n; ++i) {
    int k = (left + i) % n;
    x[i] = snap ? GridBelow(sWork.x[k], top, step) : sWork.x[k], y[i] = sWork.y[k];
  }
  if (snap)
    for (int i = 0; i < sHolePoolUsed; ++i) sHoleX[i] = GridBelow(sHoleX[i], top, step);
  SetOutline(&sWork, x, y, n);
}

// Cross stitch: every x up onto the integral row grid from the first point, holes included.
static void SnapOutlineToCrossGrid() {
  double s = sScan.sBase;
  double x0 = std::round(sWork.x[0]);
  auto up = [&](double x) { return x0 + std::ceil((x - x0) / s - 1e-9) * s; };
  sWork.x[0] = sWork.x[sWork.last] = x0;
  for (int i = 1; i < sWork.last; ++i) sWork.x[i] = up(sWork.x[i]);
  for (int i = 0; i < sHolePoolUsed; ++i) sHoleX[i] = up(sHoleX[i]);
  sBackup = sWork;
}

// ---- Holes -----------------------------------------------------------------------------------
// Takes every hole record directly after `rec`; false (a stop) when they do not fit.
static bool CollectHoles(uint32_t rec) {
  sHoleCount = sHolePoolUsed = 0;
  for (uint32_t h = ListNext(gDesign, gDesignSize, rec); h != LIST_END && RecType(gDesign, h) == OBJ_HOLE;
       h = ListNext(gDesign, gDesignSize, h)) {
    int n = RecPointCount(gDesign, h);
    if (n > 1 && RecPointX(gDesign, h, n - 1) == RecPointX(gDesign, h, 0) &&
        RecPointY(gDesign, h, n - 1) == RecPointY(gDesign, h, 0))
      --n;  // the closing repeat
    if (n < 3) continue;
    if (sHoleCount == COMPLEX_FILL_MAX_HOLES || sHolePoolUsed + n > COMPLEX_FILL_MAX_POINTS) return Stop();
    HoleEntry& e = sHoles[sHoleCount];
    e = {sHolePoolUsed, n, 0, true};
    for (int i = 0; i < n; ++i) {
      sHoleX[e.first + i] = RecPointX(gDesign, h, i);
      sHoleY[e.first + i] = -static_cast<double>(RecPointY(gDesign, h, i));
    }
    if (SignedArea2(sHoleX + e.first, sHoleY + e.first, n) == 0.0) continue;  // no inside to leave out
    sHolePoolUsed += n;
    ++sHoleCount;
  }
  return true;
}

static void FindHoleTips() {
  for (int k = 0; k < sHoleCount; ++k) {
    HoleEntry& e = sHoles[k];
    e.tip = 0;
    for (int i = 1; i < e.count; ++i)
      if (sHoleX[e.first + i] > sHoleX[e.first + e.tip]) e.tip = i;
  }
}

// ---- Chains ----------------------------------------------------------------------------------
// y of the edge from vertex a to vertex b at x; an edge of almost no width gives its start.
static double EdgeY(int a, int b, double x) {
  double dx = WX(b) - WX(a);
  if (dx > -0.01 && dx < 0.05) return WY(a);
  return WY(a) + (x - WX(a)) * (WY(b) - WY(a)) / dx;
}

// y of the lower or the upper chain at x, walking back over the vertices it has passed.
static double ChainY(bool lower, double x) {
  int a = lower ? sScan.ls : sScan.us, b = lower ? sScan.le : sScan.ue;
  for (int guard = 0; x > WX(a) && a != sScan.R && guard < sScan.m; ++guard) {
    b = a;
    a = lower ? RingNext(a) : RingPrev(a);
  }
  return EdgeY(a, b, x);
}

static bool StrictlyBetweenChains(double x, double y) {
  return ChainY(true, x) + 1e-9 < y && y < ChainY(false, x) - 1e-9;
}

// Bounding box, rightmost vertex and the chains' first edges past the first row.
static void SetUpChains() {
  ComplexScan& c = sScan;
  c.m = sWork.last;
  c.R = 0;
  c.minX = c.maxX = WX(0);
  // The rightmost vertex, the lowest of several: there the outline arrives from below.
  for (int i = 1; i < c.m; ++i) {
    if (WX(i) > c.maxX || (WX(i) == c.maxX && WY(i) < WY(c.R))) c.maxX = WX(i), c.R = i;
    if (WX(i) < c.minX) c.minX = WX(i);
  }
  c.ls = c.us = c.R;
  c.le = RingPrev(c.R);
  c.ue = RingNext(c.R);
  auto pass = [&](int a, int b) { return WX(b) >= c.maxX - c.s || std::fabs(WX(b) - WX(a)) < NEARLY_VERTICAL; };
  for (int guard = 0; c.le != c.ue && pass(c.ls, c.le) && guard < c.m; ++guard) c.ls = c.le, c.le = RingPrev(c.le);
  for (int guard = 0; c.ue != c.le && pass(c.us, c.ue) && guard < c.m; ++guard) c.us = c.ue, c.ue = RingNext(c.ue);
  c.rowX = c.maxX;
  c.rowLowY = ChainY(true, c.maxX);
  c.rowHighY = ChainY(false, c.maxX);
}

// ---- Rows ------------------------------------------------------------------------------------
// The row at x between the chains, lengthened at both ends.
static bool EmitComplexFillRow(double x) {
  ComplexScan& c = sScan;
  double low = ChainY(true, x), high = ChainY(false, x);
  c.rowX = x, c.rowLowY = low, c.rowHighY = high;
  c.endX = x, c.endY = high + gFillOffset;
  return PutRowFramePoint(x, low - gFillOffset) && PutRowFramePoint(x, high + gFillOffset);
}

// ---- Cutting the outline ---------------------------------------------------------------------
// The first vertex from the rightmost one along the upper (forward) or lower chain that is not
// right of the current row: where that chain crosses it.
static int ChainCrossing(bool lower) {
  int i = sScan.R;
  for (int guard = 0; guard < sScan.m; ++guard) {
    i = lower ? RingPrev(i) : RingNext(i);
    if (WX(i) <= sScan.rowX) break;
  }
  return i;
}

// Appends ring vertices from a forwards to b (both included) to (x, y) from n; the new n.
static int AppendRing(int a, int b, double* x, double* y, int n) {
  for (int i = a, guard = 0; guard < sScan.m && n < COMPLEX_FILL_MAX_POINTS; i = RingNext(i), ++guard) {
    x[n] = WX(i), y[n] = WY(i), ++n;
    if (i == b) break;
  }
  return n;
}

static int AppendPoint(double px, double py, double* x, double* y, int n) {
  if (n < COMPLEX_FILL_MAX_POINTS) x[n] = px, y[n] = py, ++n;
  return n;
}

// Appends hole k from its tip against the outline's direction back to the tip, the tip moved
// onto the current row so that the bridge runs along it.
static int AppendHole(const HoleEntry& e, double* x, double* y, int n) {
  int step = SignedArea2(sHoleX + e.first, sHoleY + e.first, e.count) > 0.0 ? -1 : 1;
  for (int k = 0; k <= e.count; ++k) {
    int i = ((e.tip + step * k) % e.count + e.count) % e.count;
    n = AppendPoint(k == 0 || k == e.count ? sScan.rowX : sHoleX[e.first + i], sHoleY[e.first + i], x, y, n);
  }
  return n;
}

// The working outline becomes what the scan has not reached: the ends of the current row, with
// hole `hole` bridged in between when it is not negative, then the outline from the upper
// chain's crossing round to the lower chain's.
static void CutOutlineAtRow(int hole) {
  static double x[COMPLEX_FILL_MAX_POINTS], y[COMPLEX_FILL_MAX_POINTS];
  ComplexScan& c = sScan;
  int n = AppendPoint(c.rowX, c.rowLowY, x, y, 0);
  if (hole >= 0) n = AppendHole(sHoles[hole], x, y, n);
  n = AppendPoint(c.rowX, c.rowHighY, x, y, n);
  n = AppendRing(ChainCrossing(false), ChainCrossing(true), x, y, n);
  if (n >= COMPLEX_FILL_MAX_POINTS) {
    Stop();
    return;
  }
  if (!SetOutline(&sWork, x, y, n)) return;
  if (hole >= 0) sBackup = sWork;
  c.cutX = c.rowX;
  c.state = SCAN_CUT;
}

static void TrimOutlineAtUpperChain() { CutOutlineAtRow(-1); }

static void InsertHoleIntoOutline(int hole) {
  sHoles[hole].active = false;
  CutOutlineAtRow(hole);
}

// Pushes a closed outline of n points as a new piece; false (a stop) when the stack is full.
static bool PushPiece(const double* x, const double* y, int n) {
  if (sPieceTop == COMPLEX_FILL_MAX_PIECES || sPiecePoolUsed + n > COMPLEX_FILL_PIECE_POINTS) return Stop();
  sPieces[sPieceTop++] = {sPiecePoolUsed, n, sScan.rowX};
  for (int i = 0; i < n; ++i) sPieceX[sPiecePoolUsed + i] = x[i], sPieceY[sPiecePoolUsed + i] = y[i];
  sPiecePoolUsed += n;
  return true;
}

// Splits the piece along the current row through the projection of vertex v: the part below v
// stays the working outline, the part above it goes onto the stack.
static void SplitPieceAtVertex(int v) {
  static double x[COMPLEX_FILL_MAX_POINTS], y[COMPLEX_FILL_MAX_POINTS];
  ComplexScan& c = sScan;
  int upper = ChainCrossing(false), lower = ChainCrossing(true);
  int n = AppendPoint(c.rowX, WY(v), x, y, 0);
  n = AppendPoint(c.rowX, c.rowHighY, x, y, n);
  n = AppendRing(upper, v, x, y, n);
  if (n >= COMPLEX_FILL_MAX_POINTS || !PushPiece(x, y, n)) {
    Stop();
    return;
  }
  n = AppendPoint(c.rowX, WY(v), x, y, 0);
  n = AppendRing(v, lower, x, y, n);
  n = AppendPoint(c.rowX, c.rowLowY, x, y, n);
  if (n >= COMPLEX_FILL_MAX_POINTS || !SetOutline(&sWork, x, y, n)) {
    Stop();
    return;
  }
  StartOutlineAtLeftmost();
  c.cutX = c.rowX;
  c.state = SCAN_SPLIT;
}

// ---- Chain advance ---------------------------------------------------------------------------
static void AdvanceLowerChain() {
  ComplexScan& c = sScan;
  for (int guard = 0; guard < c.m; ++guard) {
    c.ls = c.le;
    c.le = RingPrev(c.le);
    if (c.le == c.ue || WX(c.le) != c.rowX) break;  // edges ending on the row are passed
  }
  if (c.le != c.ue && WX(c.le) > c.rowX) CutOutlineAtRow(-1);  // the outline turns back
}

static void AdvanceUpperChain() {
  ComplexScan& c = sScan;
  for (int guard = 0; guard < c.m; ++guard) {
    c.us = c.ue;
    c.ue = RingNext(c.ue);
    if (c.ue == c.le || (WX(c.ue) != c.rowX && WX(c.ue) != WX(c.us))) break;  // and vertical edges
  }
  if (c.ue != c.le && WX(c.ue) > c.rowX) TrimOutlineAtUpperChain();
}

// The rightmost vertex not yet reached by either chain that lies strictly between them and in
// the strip from `right` (exclusive) down to the next row xn (exclusive); -1 for none.
static int FindSplitVertex(double xn, double right) {
  ComplexScan& c = sScan;
  int best = -1;
  for (int i = RingNext(c.ue), guard = 0; i != c.le && guard < c.m; i = RingNext(i), ++guard) {
    double x = WX(i);
    if (x > xn && x <= c.rowX && x > right && (best < 0 || x > WX(best)) && StrictlyBetweenChains(x, WY(i))) best = i;
  }
  return best;
}

// The not yet bridged hole whose tip lies strictly between the chains in the same strip; -1.
static int FindHoleInStrip(double xn, double right, double* tipX) {
  int best = -1;
  for (int k = 0; k < sHoleCount; ++k) {
    const HoleEntry& e = sHoles[k];
    double x = sHoleX[e.first + e.tip];
    if (!e.active || !(x > xn && x <= sScan.rowX && x > right) || (best >= 0 && x <= *tipX)) continue;
    if (StrictlyBetweenChains(x, sHoleY[e.first + e.tip])) best = k, *tipX = x;
  }
  return best;
}

// Everything the scan meets before the next row at xn, rightmost first: chain vertices (a row
// through a vertex that only one chain passes), splits of the piece and holes to bridge.
static void ProcessStrip(double xn) {
  ComplexScan& c = sScan;
  for (int guard = 0; guard < 4 * c.m + 8 && c.state == SCAN_DONE && !c.stopped; ++guard) {
    if (!(xn > c.minX)) return;
    bool passLower = xn < WX(c.le), passUpper = xn < WX(c.ue);
    if (c.le == c.ue) {  // the chains closed on one vertex
      c.done = passLower;
      return;
    }
    double right = std::fmax(passLower ? WX(c.le) : -INFINITY, passUpper ? WX(c.ue) : -INFINITY);
    int v = FindSplitVertex(xn, right);
    double holeX = -INFINITY;
    int hole = FindHoleInStrip(xn, right, &holeX);
    if (hole >= 0 && (v < 0 || holeX >= WX(v))) return InsertHoleIntoOutline(hole);
    if (v >= 0) return SplitPieceAtVertex(v);
    if (passLower && passUpper) {
      AdvanceLowerChain();
      if (c.state == SCAN_DONE) AdvanceUpperChain();
    } else if (passLower) {
      if (WX(c.le) < c.rowX && !EmitComplexFillRow(WX(c.le))) return;
      AdvanceLowerChain();
    } else if (passUpper) {
      if (WX(c.ue) < c.rowX && !EmitComplexFillRow(WX(c.ue))) return;
      AdvanceUpperChain();
    } else {
      return;
    }
  }
}

// ---- Pieces ----------------------------------------------------------------------------------
// The travel run from the last row end to the piece's start vertex: along the working outline
// after a cut, else along the backup outline.
static bool TravelToPiece() {
  static double x[COMPLEX_FILL_MAX_POINTS + 2], y[COMPLEX_FILL_MAX_POINTS + 2];
  const Outline& along = sScan.state == SCAN_CUT ? sWork : sBackup;
  InsetOutlineForTravel(along.last + 1, along.x, along.y);
  int n = TravelAlongOutline(sScan.endX, sScan.endY, WX(sScan.R), WY(sScan.R), nullptr, x, y, COMPLEX_FILL_MAX_POINTS + 2);
  if (!PutMarker(MARK_JUMP)) return false;
  for (int i = 0; i < n; ++i)
    if (!PutRowFramePoint(x[i], y[i])) return false;
  return PutMarker(MARK_COLOUR_CHANGE);
}

static void CatchUpGradient() {
  ComplexScan& c = sScan;
  if (c.wholeWidth <= 0.0 || !(c.g0 < c.progress / c.wholeWidth)) return;
  for (double at = c.g0 * c.wholeWidth; at < c.progress;) {
    at += c.s;
    c.s *= GRADIENT_CATCH_UP;
  }
}

// One pass over the working outline from its rightmost x towards its leftmost.
static void FillComplexFillPiece() {
  ComplexScan& c = sScan;
  c.s = c.sBase;
  c.done = false;
  if (sWork.last < 3) {  // nothing left to fill
    c.state = SCAN_DONE;
    return;
  }
  SetUpChains();
  double width = c.maxX - c.minX;
  if (c.firstPiece) c.wholeWidth = width, c.firstPiece = false;
  else c.progress = c.wholeWidth - width;
  if (c.state != SCAN_DONE && !TravelToPiece()) return;
  c.state = SCAN_DONE;
  CatchUpGradient();
  // A piece that starts on the row it was cut along does not sew that row again.
  bool onCut = c.maxX == c.cutX;
  for (double p = 0.0; p < width && !c.done;) {
    double x = c.maxX - p;
    if (!(p == 0.0 && onCut) && x >= WX(c.le) && x >= WX(c.ue) && !EmitComplexFillRow(x)) return;
    c.progress += c.s;
    if (c.wholeWidth > 0.0 && c.g0 < c.progress / c.wholeWidth) c.s *= c.q;
    ProcessStrip(c.maxX - (p + c.s));
    if (c.state != SCAN_DONE || c.stopped) return;
    p += c.s;
  }
}

// Runs the passes of the working outline until it is used up.
static void FillUntilDone(int* passes) {
  do {
    FillComplexFillPiece();
  } while (sScan.state != SCAN_DONE && !sScan.stopped && ++*passes < MAX_PASSES);
  if (*passes >= MAX_PASSES) Stop();
}

static void PopPiece() {
  const PieceEntry& e = sPieces[--sPieceTop];
  SetOutline(&sWork, sPieceX + e.first, sPieceY + e.first, e.count);
  sPiecePoolUsed = e.first;
  StartOutlineAtLeftmost();
  sScan.cutX = e.cutX;
  sScan.state = SCAN_POPPED;
}

// ---- Generator -------------------------------------------------------------------------------
// Row spacing from the record's density, read by the design's unit mark; a record without its
// width word takes the default density, which it keeps.
static double ComplexFillSpacing(uint32_t rec, int pattern) {
  bool metric = DesignIsMetric();
  int fallback = metric ? METRIC_DEFAULT_SPACING : INCH_DEFAULT_LINES;
  if (RecWord(gDesign, rec, REC_COLUMN_WIDTH) == 0 && RecWord(gDesign, rec, REC_DENSITY) != fallback) {
    MarkDesignModified();
    SetRecWord(gDesign, rec, REC_DENSITY, fallback);
  }
  int density = RecWord(gDesign, rec, REC_DENSITY);
  if (density <= 0) density = fallback;
  int lines = metric ? 2540 / density : density;
  if (lines < 1) lines = 1;  // spacings above an inch are filled an inch apart
  float s = 254.0f / static_cast<float>(lines);
  if (pattern == PAT_CROSS_STITCH) s = std::fmax(1.0f, std::round(s));
  return s;
}

// The record's outline (y up) as the working outline, anticlockwise; false when it has no inside.
static bool LoadOutline(uint32_t rec) {
  static double x[COMPLEX_FILL_MAX_POINTS], y[COMPLEX_FILL_MAX_POINTS];
  int n = RecPointCount(gDesign, rec);
  if (n >= COMPLEX_FILL_MAX_POINTS) return Stop();
  for (int i = 0; i < n; ++i) x[i] = RecPointX(gDesign, rec, i), y[i] = -static_cast<double>(RecPointY(gDesign, rec, i));
  if (!SetOutline(&sWork, x, y, n) || sWork.last < 3) return false;
  NormaliseOutlineOrientation();
  return true;
}

// Fill angle and rotation centre: (r, -r) for the distance r of the outline's box centre.
static void SetRotation(uint32_t rec) {
  double a = RecWord(gDesign, rec, REC_FILL_ANGLE) * DEGREES_TO_RADIANS;
  gFillCos = std::cos(a);
  gFillSin = std::sin(a);
  double minX = 32767, maxY = -32000, maxX = 0, minY = 0;
  for (int i = 0; i < sWork.last; ++i) {
    minX = std::fmin(minX, WX(i)), maxX = std::fmax(maxX, WX(i));
    minY = std::fmin(minY, WY(i)), maxY = std::fmax(maxY, WY(i));
  }
  double cx0 = (minX + maxX) / 2.0, cy0 = (minY + maxY) / 2.0;
  double r = std::sqrt(cx0 * cx0 + cy0 * cy0);
  sScan.cx = std::fmax(cx0, r);
  sScan.cy = std::fmin(cy0, -r);
}

static void RotateIntoRowFrame() {
  for (int i = 0; i <= sWork.last; ++i) RotateIn(&sWork.x[i], &sWork.y[i]);
  for (int i = 0; i < sHolePoolUsed; ++i) RotateIn(&sHoleX[i], &sHoleY[i]);
}

// Spacing, gradient and the prepared outline of `rec`; false when there is nothing to fill.
static bool PrepareComplexFill(uint32_t rec, bool complex) {
  ComplexScan& c = sScan;
  int pattern = RecUWord(gDesign, rec, REC_PATTERN);
  c.s = c.sBase = ComplexFillSpacing(rec, pattern);
  c.g0 = complex ? RecWord(gDesign, rec, REC_PARAM38) / 100.0 : 1.0;
  c.q = complex ? 1.0 + RecWord(gDesign, rec, REC_PARAM40) / 100.0 : 1.0;
  sHoleCount = sHolePoolUsed = 0;
  if ((complex && !CollectHoles(rec)) || !LoadOutline(rec)) return false;
  SetRotation(rec);
  RotateIntoRowFrame();
  sBackup = sWork;
  StartOutlineAtLeftmost();
  if (pattern == PAT_CROSS_STITCH) SnapOutlineToCrossGrid();
  FindHoleTips();
  return sWork.last >= 3;
}

// The scan of `rec`: with its holes and gradient for a complex fill.
static void ScanFill(uint32_t rec, bool complex) {
  gGenPointCount = 0;
  sScan = ComplexScan{};
  sScan.cutX = NAN;
  sPieceTop = sPiecePoolUsed = 0;
  if (PrepareComplexFill(rec, complex)) {
    sScan.firstPiece = true;
    int passes = 0;
    FillUntilDone(&passes);
    while (sPieceTop > 0 && !sScan.stopped) {
      PopPiece();
      FillUntilDone(&passes);
    }
  }
  gGenPointCount = sScan.write;
}

void GenerateComplexFill() {
  gGenPointCount = 0;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  if (gOutlineThinning != 0) MarkDesignModified();
  ThinFillOutline(gSelectionFirst);
  ScanFill(rec, true);
}

void GenerateConcaveFillRows(uint32_t rec) { ScanFill(rec, false); }
