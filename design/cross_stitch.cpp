// Cross-stitch fills: the grid from the density, rows snapped onto it, the two zigzags of
// each row and the short travel stitches.
#include "design/cross_stitch.h"

#include <cmath>

#include "design/current_object.h"
#include "design/fill_patterns.h"
#include "design/fill_rows.h"
#include "design/object_list.h"
#include "design/running_stitch.h"

constexpr double SHORT_TRAVEL = 15.0;

double SnapRowStart(double penX, double startX, double endX, double grid) {
  // Measured from the start towards the row's other end, so that the row starts inside.
  double inward = endX < startX ? -1.0 : 1.0;
  double u = (penX - startX) * inward;
  for (int guard = 0; u > grid && guard < 100000; ++guard) u -= grid;
  for (int guard = 0; u < grid / 2.0 && guard < 100000; ++guard) u += grid;
  return startX + u * inward;
}

void TravelInShortStitches(double x, double y) {
  double x0 = gPenX, y0 = gPenY;
  double d = std::trunc(std::hypot(x - x0, y - y0));
  if (d >= SHORT_TRAVEL + 1.0) {
    for (double k = SHORT_TRAVEL; gGenerationStatus == GEN_OK; k += SHORT_TRAVEL) {
      SendStitchTo(static_cast<int>(x0 + (x - x0) * k / d), static_cast<int>(y0 + (y - y0) * k / d), STITCH_NORMAL);
      if (d - k < SHORT_TRAVEL + 1.0) break;
    }
  }
  SendStitchTo(static_cast<int>(x), static_cast<int>(y), STITCH_NORMAL);
}

void SewRowInSteps(double x0, double y, double x1, bool down, double grid) {
  static int px[GEN_POINT_CAPACITY], py[GEN_POINT_CAPACITY];
  double dx = x1 - x0, sign = dx < 0.0 ? -1.0 : 1.0;
  int n = 0;
  for (double k = 0.0; k < std::fabs(dx) + grid && n < GEN_POINT_CAPACITY; k += grid, down = !down) {
    px[n] = static_cast<int>(x0 + sign * k);
    py[n] = static_cast<int>(down ? y - grid : y);
    ++n;
  }
  for (int i = 0; i < n && gGenerationStatus == GEN_OK; ++i) SendStitchTo(px[i], py[i], STITCH_NORMAL);
  for (int i = n - 2; i >= 0 && gGenerationStatus == GEN_OK; --i) SendStitchTo(px[i], py[i], STITCH_NORMAL);
}

// Travel through the run opened at i to the row after it, in short stitches; the index after it.
static int32_t TravelThroughRun(int32_t i, int32_t count) {
  int32_t j = i + 1;
  for (; j < count && gGenPointX[j] != MARK_COLOUR_CHANGE; ++j) TravelInShortStitches(gGenPointX[j], gGenPointY[j]);
  if (j + 1 < count) TravelInShortStitches(gGenPointX[j + 1], gGenPointY[j + 1]);
  return j + 1;
}

// One row of crosses from its start snapped onto the grid; back at the grid column of its
// start, at the y where the next row starts.
static void SewCrossRow(int32_t i, int32_t count, bool first, double grid) {
  double y = gGenPointY[i], x1 = gGenPointX[i + 1];
  double x0 = first ? gGenPointX[0] : SnapRowStart(gPenX, gGenPointX[i], x1, grid);
  TravelInShortStitches(x0, y);
  if (static_cast<int>(x1) == static_cast<int>(x0)) return;  // a row of no length
  SewRowInSteps(x0, y, x1, false, grid);
  SendStitchTo(static_cast<int>(x0), static_cast<int>(y), STITCH_NORMAL);
  SendMove(0, -static_cast<int>(grid), STITCH_NORMAL);
  SewRowInSteps(x0, y, x1, true, grid);
  bool nextRow = i + 2 < count && gGenPointX[i + 2] != MARK_JUMP && gGenPointX[i + 2] != MARK_COLOUR_CHANGE;
  SendStitchTo(static_cast<int>(x0), nextRow ? gGenPointY[i + 2] : static_cast<int>(y), STITCH_NORMAL);
}

void EmitCrossStitchFill() {
  if (gGenerationStatus != GEN_OK || gGenPointCount < 2) return;
  uint32_t rec = FindCurrentObject();
  if (rec == LIST_END) return;
  double grid = std::fmax(1.0, std::trunc(254.0 / FillLinesPerInch(rec)));
  double step = PatternBaseStep(PAT_CROSS_STITCH);
  FindNearestRowStart(0, step);
  TravelInShortStitches(gGenPointX[0], gGenPointY[0]);
  int32_t count = gGenPointCount < GEN_POINT_CAPACITY ? gGenPointCount : GEN_POINT_CAPACITY;
  bool first = true;
  for (int32_t i = 0; i < count && gGenerationStatus == GEN_OK;) {
    if (gGenPointX[i] == MARK_JUMP) {
      i = TravelThroughRun(i, count);
    } else if (gGenPointX[i] == MARK_COLOUR_CHANGE || i + 1 >= count) {
      ++i;
    } else {
      SewCrossRow(i, count, first, grid);
      first = false;
      i += 2;
    }
  }
  PutGenPoint(0, MoveFrameX(gDesign, rec, 0), MoveFrameY(gDesign, rec, 0));
  if (!FollowedByConnector(rec, false)) FindNearestRowStart(0, step);
}
