// The segment hit test over the edited object: vertical and horizontal segments by a band of
// 5 units, others by their widened box and the line's height at the mouse.
#include "tools/segment_hit_test.h"

#include <algorithm>
#include <cstdlib>

#include "design/object_list.h"
#include "shell/view_geometry.h"
#include "tools/tools_globals.h"

namespace {

constexpr int kBand = 5;

bool StrictlyBetween(int v, int lo, int hi) { return lo < v && v < hi; }

// Points of the rails of paired objects are joined along each rail.
int SegmentStep(uint16_t type) {
  return (type == OBJ_SATIN || type == OBJ_RADIAL || type == OBJ_LIQUID_FILL) ? 2 : 1;
}

}  // namespace

bool SegmentNearPoint(int ax, int ay, int bx, int by, int x, int y) {
  if (ax == bx)
    return std::abs(x - ax) <= kBand && StrictlyBetween(y, std::min(ay, by) - kBand, std::max(ay, by) + kBand);
  if (ay == by)
    return std::abs(y - ay) <= kBand && StrictlyBetween(x, std::min(ax, bx) - kBand, std::max(ax, bx) + kBand);
  if (!StrictlyBetween(x, std::min(ax, bx) - kBand, std::max(ax, bx) + kBand) ||
      !StrictlyBetween(y, std::min(ay, by) - kBand, std::max(ay, by) + kBand))
    return false;
  const double t = static_cast<double>(x - ax) / (bx - ax);
  if (!(t > 0.0 && t < 1.0)) return false;
  const double height = ay + t * (by - ay) - y;
  return std::abs(static_cast<int>(height)) <= kBand;
}

int16_t HitTestObjectSegment(int16_t) {
  gPick.designX = static_cast<int16_t>(ClientToDesignX(gPick.mouseX));
  gPick.designY = static_cast<int16_t>(ClientToDesignY(gPick.mouseY));
  const uint32_t rec = gEditObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, rec)) return 0;
  const int k = SegmentStep(RecType(gDesign, rec));
  int count = RecPointCount(gDesign, rec);
  if (RecType(gDesign, rec) == OBJ_LETTERING_BLOCK && count > 5) count = 5;  // then character slots
  for (int i = 0; i + k < count; ++i)
    if (SegmentNearPoint(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i), RecPointX(gDesign, rec, i + k),
                         RecPointY(gDesign, rec, i + k), gPick.designX, gPick.designY))
      return static_cast<int16_t>(i + 1);
  return 0;
}
