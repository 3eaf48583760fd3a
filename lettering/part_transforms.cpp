// Part transforms: the block of each flagged part selected and flipped or rotated about the
// start jump's first point, and the vertical mirror of a selection.
#include "lettering/part_transforms.h"

#include <cmath>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_work.h"

namespace {

// Points of a record that are coordinates: a lettering block's character slots are not.
int CoordinateCount(uint32_t rec) {
  // Only the first five points of a lettering block are moved; changing the later slots would
  // alter its characters.
  const int n = RecPointCount(gDesign, rec);
  return RecType(gDesign, rec) == OBJ_LETTERING_BLOCK && n > 5 ? 5 : n;
}

// Calls visit(rec) for every record numbered gSelectionFirst..gSelectionLast in list order.
template <typename Visit>
void ForEachSelected(Visit visit) {
  if (gSelectionFirst < 1 || ListIsEmpty(gDesign, gDesignSize)) return;
  const int last = gSelectionLast < gSelectionFirst ? gSelectionFirst : gSelectionLast;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    const int number = RecNumber(gDesign, rec);
    // Leaving at the first higher number relies on object numbers rising along the list.
    if (number > last) return;
    if (number >= gSelectionFirst) visit(rec);
  }
}

}  // namespace

void SelectPartRange(uint16_t mask) {
  // Cleared first, so that a missing block leaves a selection that ForEachSelected ignores.
  gSelectionFirst = gSelectionLast = 0;
  if (ListIsEmpty(gDesign, gDesignSize)) return;
  int letteringBlocks = 0;
  const uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    const uint16_t type = RecType(gDesign, rec);
    bool chosen = false;
    if (type == OBJ_BLOCK && (mask & 0x88)) chosen = true;
    if (type == OBJ_LETTERING_BLOCK) {
      ++letteringBlocks;
      // Masks 1 and 2 both choose the first lettering block and 4 the second, while 8 matches only
      // the block marker test above.
      chosen = ((mask & 0x3333) && letteringBlocks == 1) || ((mask & 0x4444) && letteringBlocks == 2);
    }
    if (chosen) {
      gSelectionFirst = RecNumber(gDesign, rec);
      // For these block records the density word is read as the number of the block's last object.
      gSelectionLast = RecWord(gDesign, rec, REC_DENSITY);
      return;
    }
  }
}

void TransformSelectedRange() {
  const uint16_t word = gPartTransformFlags;
  const bool flipX = word & XFORM_FLIP_H, flipY = word & XFORM_FLIP_V;
  const bool rotate = word & (XFORM_ROTATE_LEFT | XFORM_ROTATE_RIGHT);
  // A right turn becomes the matching left turn: 90 degrees gives 270.
  const float degrees = (word & XFORM_ROTATE_RIGHT) ? 360.0f - gRotationAngle : gRotationAngle;
  const float radians = degrees * 0.017453292f;
  const float c = std::cos(radians), s = std::sin(radians);
  // The pivot is read before any point is stored, because the first record may itself be in the
  // selection and move.
  const int x0 = RecPointX(gDesign, 0, 0), y0 = RecPointY(gDesign, 0, 0);
  ForEachSelected([&](uint32_t rec) {
    for (int i = 0, n = CoordinateCount(rec); i < n; ++i) {
      double x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
      // Reflection about the pivot: with x0 = 100, a point at 130 goes to 70. Flips come before
      // the rotation, which then turns the flipped point.
      if (flipX) x = 2.0 * x0 - x;
      if (flipY) y = 2.0 * y0 - y;
      if (rotate) {
        // At 90 degrees to the left, an offset of (10, 0) from the pivot becomes (0, -10).
        const float dx = static_cast<float>(x - x0), dy = static_cast<float>(y - y0);
        x = std::trunc(dy * s + dx * c) + x0;
        y = std::trunc(dy * c - dx * s) + y0;
      }
      StoreLayoutPoint(gDesign, rec, i, x, y);  // clamped into the design's coordinates
    }
  });
}

void MirrorSelectionVertically() {
  // An empty design has no first point to read; the 0 is then unused, as the walk visits nothing.
  const int y0 = ListIsEmpty(gDesign, gDesignSize) ? 0 : RecPointY(gDesign, 0, 0);
  ForEachSelected([&](uint32_t rec) {
    for (int i = 0, n = CoordinateCount(rec); i < n; ++i)
      StoreLayoutPoint(gDesign, rec, i, RecPointX(gDesign, rec, i), 2.0 * y0 - RecPointY(gDesign, rec, i));
  });
}

void ApplyPartTransforms() {
  // The first value collects one part's bit from all four hex digits, the second is its selection
  // mask: flags 0x0010 match 0x1111 and so select with mask 1.
  constexpr uint16_t kParts[4][2] = {{0x1111, 1}, {0x2222, 2}, {0x4444, 4}, {0x8888, 8}};
  if (!ListIsEmpty(gDesign, gDesignSize))
    for (const auto& part : kParts) {
      if ((gPartTransformFlags & part[0]) == 0) continue;
      SelectPartRange(part[1]);
      TransformSelectedRange();
    }
  // Runs even for an empty design, so that no later operation acts on the last part's range; a
  // selection held before the call is lost too.
  gSelectedBlock = gSelectionFirst = gSelectionLast = 0;
}
