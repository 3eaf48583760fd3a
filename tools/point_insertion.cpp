// The point insertions at the mouse: the edited object copied into the template with one
// point, or one rail pair, added at the mouse position.
#include "tools/point_insertion.h"

#include <cstring>

#include "design/object_list.h"
#include "shell/view_geometry.h"
#include "tools/tools_globals.h"

namespace {

// Copies the header words of the edited object into the template, then its points 0..at - 1,
// `copies` points at the mouse, and the rest; false when it cannot.
bool CopyWithMousePoints(int at, int copies) {
  const uint32_t rec = gEditObjectOffset;
  if (!RecordInBuffer(gDesign, gDesignSize, rec)) return false;
  const int count = RecPointCount(gDesign, rec);
  if (at < 0 || at > count || count + copies > NEW_OBJECT_MAX_POINTS) return false;
  const int16_t x = static_cast<int16_t>(ClientToDesignX(gPick.mouseX));
  const int16_t y = static_cast<int16_t>(ClientToDesignY(gPick.mouseY));
  gPick.designX = x;
  gPick.designY = y;
  // The template keeps its object number: it is the list's next number.
  std::memcpy(gNewObject + REC_TYPE, gDesign + rec + REC_TYPE, REC_POINTS - REC_TYPE);
  std::memcpy(gNewObject + RecPointOffset(0, 0), gDesign + RecPointOffset(rec, 0), 4u * static_cast<uint32_t>(at));
  for (int c = 0; c < copies; ++c) SetRecPoint(gNewObject, 0, at + c, x, y);
  std::memcpy(gNewObject + RecPointOffset(0, at + copies), gDesign + RecPointOffset(rec, at),
              4u * static_cast<uint32_t>(count - at));
  SetRecWord(gNewObject, 0, REC_POINT_COUNT, count + copies);
  return true;
}

}  // namespace

int InsertPointAtMouse(int index) { return CopyWithMousePoints(index, 1) ? index : -1; }

int InsertPairAtMouse(int index) {
  if (index < 0) return -1;
  return CopyWithMousePoints(2 * ((index + 1) / 2), 2) ? index + 1 : -1;
}
