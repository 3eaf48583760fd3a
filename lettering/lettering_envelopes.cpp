// Lettering envelopes: the arc envelopes that bend a line in the work list, the frame warps
// of the monogram styles, the reshaping of a block's frame and the bilinear warp into it.
#include "lettering/lettering_envelopes.h"

#include <climits>
#include <cmath>

#include "design/connectors.h"
#include "design/current_object.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/undo.h"
#include "design/whole_design.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_work.h"
#include "platform/sys.h"

namespace {

constexpr float kUnitsPerInch = 254.0f;
constexpr int kFramePoints = 5;

// ---- Arc envelopes of the work list ------------------------------------------------------

// Maps every point of the work list (map(rec, x, y, &nx, &ny), each result truncated), then
// moves them all so that the first point keeps its place.
template <typename Map>
void ReshapeWorkAnchored(Map map) {
  uint32_t limit = ListStepLimit(LETTERING_WORK_SIZE);
  uint32_t steps = 0;
  bool anchored = false;
  double ox = 0, oy = 0;
  for (uint32_t rec = WorkFirst(); rec != LIST_END && steps < limit; rec = WorkNext(rec), ++steps) {
    int n = RecPointCount(gLetteringWork, rec);
    for (int i = 0; i < n; ++i) {
      int x = RecPointX(gLetteringWork, rec, i), y = RecPointY(gLetteringWork, rec, i);
      double nx, ny;
      map(rec, x, y, &nx, &ny);
      nx = std::trunc(nx);
      ny = std::trunc(ny);
      if (!anchored) {  // the first point: its shift back carries every point
        anchored = true;
        ox = x - nx;
        oy = y - ny;
      }
      StoreLayoutPoint(gLetteringWork, rec, i, nx + ox, ny + oy);
    }
  }
}

// The middle of the line's x range, in integer halves.
int LineCentreX() {
  WorkBox b = MeasureWorkBox();
  return b.Empty() ? 0 : b.minX + b.Width() / 2;
}

// sqrt(r^2 - d^2) for |d| within r; `outside` beyond it (and where rounding gives less than 0).
double ArcHeight(float r, int d, double outside) {
  float fd = static_cast<float>(d);
  if (std::fabs(fd) > std::fabs(r)) return outside;
  float square = r * r - fd * fd;
  return square < 0 ? 0.0 : std::sqrt(static_cast<double>(square));
}

struct ArcLetters {
  WorkGroup group[LETTERING_TEXT_SIZE];
  float centre[LETTERING_TEXT_SIZE];  // x of each group's box centre
  float half[LETTERING_TEXT_SIZE];    // half the angle the group takes on the circle
  int count = 0;
};

// The letter groups with their centres and half angles on a circle of radius `r` units.
void MeasureArcLetters(ArcLetters* a, float r, float spacing) {
  a->count = FindWorkGroups(a->group, LETTERING_TEXT_SIZE);
  for (int j = 0; j < a->count; ++j) {
    WorkBox b = MeasureWorkGroup(a->group[j]);
    int width = b.Empty() ? 0 : b.Width();
    a->centre[j] = b.Empty() ? 0.0f : static_cast<float>(b.minX + width / 2);
    float gap = RecWord(gLetteringWork, a->group[j].first, REC_PARAM40) / 100.0f;
    a->half[j] = std::atan(width * (spacing - gap) * 0.5f / r);
  }
}

// The angle of each letter: the half angles of the letters before it minus those after it
// (standing on the lower part of the circle), or the other way round (hanging from its
// upper part). Standing letters also carry whole turns of 6.283, accumulated in single
// precision as the layout always has, which turn them by a few ten-thousandths of a radian.
void LetterAngles(const ArcLetters& a, bool standing, float* angle) {
  for (int j = 0; j < a.count; ++j) {
    float before = 0, after = 0;
    for (int k = 0; k < j; ++k) before += a.half[k];
    for (int k = j + 1; k < a.count; ++k) after += a.half[k];
    angle[j] = standing ? static_cast<float>(a.count - 2 - 2 * j) * 6.283f + before - after : after - before;
  }
}

// Turns each letter group by its angle about (cx, cy) after moving its centre onto x = c.
void TurnLettersAbout(const ArcLetters& a, const float* angle, int c, float cy) {
  int j = 0;
  ReshapeWorkAnchored([&](uint32_t rec, int x, int y, double* nx, double* ny) {
    while (j + 1 < a.count && rec > a.group[j].last) ++j;  // records run forwards, group by group
    double cosA = std::cos(static_cast<double>(angle[j])), sinA = std::sin(static_cast<double>(angle[j]));
    double dx = x - a.centre[j], dy = y - static_cast<double>(cy);
    *nx = c + dx * cosA + dy * sinA;
    *ny = cy + dy * cosA - dx * sinA;
  });
}

// ---- Frame warps of a block in the layer -------------------------------------------------

// The marker numbered `number` when it is a lettering-block marker, else LIST_END.
uint32_t LetteringMarker(int number) {
  uint32_t marker = number > 1 ? FindObjectByNumber(number) : LIST_END;
  return marker != LIST_END && RecType(gDesign, marker) == OBJ_LETTERING_BLOCK ? marker : LIST_END;
}

// Visits the members of the block of `marker`: the records after it numbered up to its
// last member, bounded by the buffer.
template <typename Visit>
void WalkMembers(uint32_t marker, Visit visit) {
  int last = RecWord(gDesign, marker, REC_DENSITY);
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = ListNext(gDesign, gDesignSize, marker);
       rec != LIST_END && steps < limit && RecNumber(gDesign, rec) <= last; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    visit(rec);
}

// Visits every point of the records from `first` to the end of the list.
template <typename Visit>
void WalkPointsFrom(uint32_t first, Visit visit) {
  uint32_t limit = ListStepLimit(gDesignSize);
  uint32_t steps = 0;
  for (uint32_t rec = first; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps) {
    int n = RecPointCount(gDesign, rec);
    for (int i = 0; i < n; ++i) visit(rec, i, RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  }
}

struct ListBox {
  int32_t minX, minY, maxX, maxY;
  int32_t Width() const { return maxX - minX; }
  int32_t Height() const { return maxY - minY; }
};

ListBox BoxFrom(uint32_t offset) {
  int32_t b[4];
  MeasureListBox(b, offset);
  return {b[0], b[1], b[2], b[3]};
}

// v of a point: 0 on the box's bottom edge, 1 on its top edge, 0 when the box has no height.
float Rise(const ListBox& b, int y) {
  return b.maxY != b.minY ? static_cast<float>(y - b.maxY) / static_cast<float>(b.minY - b.maxY) : 0.0f;
}

// Scales every x from `first` to the end of the list by `factor` about the box's left edge,
// so that a narrow block far from the origin keeps its coordinates in range.
void ScaleWidthFrom(uint32_t first, const ListBox& b, double factor) {
  WalkPointsFrom(first, [&](uint32_t rec, int i, int x, int y) {
    StoreLayoutPoint(gDesign, rec, i, b.minX + (x - b.minX) * factor, y);
  });
}

// Sets each point's y from `first` to the end of the list: y := ny(x, v).
template <typename Height>
void MapHeightsFrom(uint32_t first, const ListBox& b, Height ny) {
  WalkPointsFrom(first, [&](uint32_t rec, int i, int x, int y) { StoreLayoutPoint(gDesign, rec, i, x, ny(x, Rise(b, y))); });
}

void SetFrame(uint32_t marker, int minX, int minY, int maxX, int maxY) {
  SetRecPoint(gDesign, marker, 0, minX, minY);
  SetRecPoint(gDesign, marker, 1, maxX, minY);
  SetRecPoint(gDesign, marker, 2, maxX, maxY);
  SetRecPoint(gDesign, marker, 3, minX, maxY);
  SetRecPoint(gDesign, marker, 4, minX, minY);
}

// The block the frame warps work on: its marker and first member; false when there is none.
bool FrameWarpBlock(uint32_t* marker, uint32_t* first) {
  *marker = LetteringMarker(gEffectBlockNumber);
  if (*marker == LIST_END || RecPointCount(gDesign, *marker) < kFramePoints) return false;
  *first = LIST_END;
  WalkMembers(*marker, [&](uint32_t rec) {
    if (*first == LIST_END) *first = rec;
  });
  if (*first == LIST_END) return false;
  gSelectionLast = RecWord(gDesign, *marker, REC_DENSITY);
  return true;
}

// After a frame warp: the frame is the new box, the origin and the blocks are centred again.
void FinishFrameWarp(WindowHandle hwnd, uint32_t marker, uint32_t first) {
  ListBox b = BoxFrom(first);
  SetFrame(marker, b.minX, b.minY, b.maxX, b.maxY);
  RecentreDesignOrigin(hwnd, 0);
  CentreLetteringBlocks(hwnd);
}

}  // namespace

// ---- Arc envelopes ---------------------------------------------------------------------

void BendLetteringTopArc(float radius, int lead1, int lead5, int startY, int mode) {
  float r = radius * kUnitsPerInch;
  int d = lead5 - lead1;
  // No circle, or (when stretching) no band between the lead lines to stretch.
  if (r == 0.0f || (mode == 0 && d == 0)) return;
  int c = LineCentreX();
  int b = startY - d;
  float rim = static_cast<float>(static_cast<int>(r + startY));
  ReshapeWorkAnchored([&](uint32_t, int x, int y, double* nx, double* ny) {
    float t = rim - static_cast<float>(ArcHeight(r, c - x, 0.0));
    *nx = x;
    *ny = mode == 0 ? static_cast<float>(y - b) / d * (t - b) + b : y + t - b;
  });
}

void BendLetteringBottomArc(float radius, int lead1, int lead5, int startY, int mode) {
  float r = radius * kUnitsPerInch;
  int d = lead5 - lead1;
  if (r == 0.0f || (mode == 0 && d == 0)) return;
  int c = LineCentreX();
  float floorLine = static_cast<float>(static_cast<int>((startY - d) - r));
  ReshapeWorkAnchored([&](uint32_t, int x, int y, double* nx, double* ny) {
    float u = floorLine + static_cast<float>(ArcHeight(r, c - x, d - r));
    *nx = x;
    *ny = mode == 0 ? startY - static_cast<float>(startY - y) / d * (startY - u) : u - (startY - y);
  });
}

void BendLetteringDoubleArc(float topRadius, float bottomRadius, int lead1, int lead5, int startY) {
  float top = topRadius * kUnitsPerInch, bottom = bottomRadius * kUnitsPerInch;
  int h = (lead5 - lead1) / 2;
  if (h == 0) return;  // no band about the middle line to bend
  int m = startY - h;
  int c = LineCentreX();
  ReshapeWorkAnchored([&](uint32_t, int x, int y, double* nx, double* ny) {
    *nx = x;
    if (y <= m) {
      float v = static_cast<float>(ArcHeight(bottom, c - x, 0.0)) + static_cast<float>(static_cast<int>((m - h) - bottom));
      *ny = m - (m - v) * static_cast<float>(m - y) / h;
    } else {
      float w = static_cast<float>(static_cast<int>(m + h + top)) - static_cast<float>(ArcHeight(top, c - x, 0.0));
      *ny = (w - m) * static_cast<float>(y - m) / h + m;
    }
  });
}

void PlaceLettersOnArc(float radius, int, int, int startY, float spacing) {
  float r = radius * kUnitsPerInch;
  if (r == 0.0f) return;  // no circle to stand on
  ArcLetters a;
  MeasureArcLetters(&a, r, spacing);
  float angle[LETTERING_TEXT_SIZE];
  LetterAngles(a, true, angle);
  TurnLettersAbout(a, angle, LineCentreX(), startY - r);
}

void BendLettersAlongArc(float radius, int, int, int startY, float spacing) {
  float r = radius * kUnitsPerInch;
  if (r == 0.0f) return;
  ArcLetters a;
  MeasureArcLetters(&a, r, spacing);
  float angle[LETTERING_TEXT_SIZE];
  LetterAngles(a, false, angle);
  TurnLettersAbout(a, angle, LineCentreX(), startY + r);
}

// ---- Frame warps -----------------------------------------------------------------------

void MeasureListBox(int32_t box[4], uint32_t offset) {
  int32_t minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
  if (RecordInBuffer(gDesign, gDesignSize, offset))
    WalkPointsFrom(offset, [&](uint32_t, int, int x, int y) {
      if (x < minX) minX = x;
      if (x > maxX) maxX = x;
      if (y < minY) minY = y;
      if (y > maxY) maxY = y;
    });
  if (minX > maxX) minX = minY = maxX = maxY = 0;
  box[0] = minX;
  box[1] = minY;
  box[2] = maxX;
  box[3] = maxY;
}

void ArchLetteringBlock(WindowHandle hwnd) {
  uint32_t marker, first;
  if (!FrameWarpBlock(&marker, &first)) return;
  ListBox b = BoxFrom(first);
  float r = b.Height() * 0.5f;
  // As wide as 0.92 of the height: inside the circle of the block's height. A block without
  // height or width has no proportion to take and keeps its width.
  if (b.Width() > 0 && b.Height() > 0) ScaleWidthFrom(first, b, 2 * r / b.Width() * 0.92f);
  b = BoxFrom(first);
  int cx = b.minX + b.Width() / 2, cy = b.minY + b.Height() / 2;
  MapHeightsFrom(first, b, [&](int x, float v) {
    float dx = static_cast<float>(x - cx);
    float square = r * r - dx * dx;
    // A point beyond the circle (none after the scaling) goes to the middle line.
    float a = square > 0 ? static_cast<float>(std::sqrt(static_cast<double>(square))) : 0.0f;
    return cy + a + v * ((cy - a) - (cy + a));
  });
  LinkConnectorEndpoints();
  FinishFrameWarp(hwnd, marker, first);
}

void StretchLetteringBlock(WindowHandle hwnd) {
  uint32_t marker, first;
  if (!FrameWarpBlock(&marker, &first)) return;
  ListBox b = BoxFrom(first);
  if (b.Width() > 0 && b.Height() > 0)
    ScaleWidthFrom(first, b, static_cast<float>(b.Height()) / b.Width() * gLetterWidth / 100.0f);
  b = BoxFrom(first);
  float h = static_cast<float>(b.Height());
  float mid = b.minX + b.Width() * 0.5f;
  float top = gStyleId == STYLE_MONO_Y ? b.minY : b.minY + h / 3;     // corner heights
  float bottom = gStyleId == STYLE_MONO_X ? b.maxY : b.maxY - h / 3;
  MapHeightsFrom(first, b, [&](int x, float v) {
    float upper, lower;
    if (x < mid) {  // the left half rises from the corners to the points at the middle
      float u = (x - b.minX) / (mid - b.minX);
      upper = top + u * (b.minY - top);
      lower = bottom + u * (b.maxY - bottom);
    } else {
      float u = b.maxX > mid ? (x - mid) / (b.maxX - mid) : 0.0f;
      upper = b.minY + u * (top - b.minY);
      lower = b.maxY + u * (bottom - b.maxY);
    }
    return lower + v * (upper - lower);
  });
  FinishFrameWarp(hwnd, marker, first);
}

void WarpGroupIntoEllipse(WindowHandle hwnd) {
  uint32_t marker, first;
  if (!FrameWarpBlock(&marker, &first)) return;
  ListBox b = BoxFrom(first);
  float hw = b.Width() * 0.5f, hh = b.Height() * 0.5f;
  float a = static_cast<float>(std::sqrt(static_cast<double>(hw * hw + hh * hh)));
  int cx = b.minX + b.Width() / 2, cy = b.minY + b.Height() / 2;
  MapHeightsFrom(first, b, [&](int x, float v) {
    float dx = static_cast<float>(x - cx);
    float share = a > 0 ? 1 - dx * dx / (a * a) : 1.0f;
    float k = share > 0 ? static_cast<float>(std::sqrt(static_cast<double>(share))) : 0.0f;
    return (cy + k * hh) + v * ((cy - k * hh) - (cy + k * hh));
  });
  LinkConnectorEndpoints();
  FinishFrameWarp(hwnd, marker, first);
}

// ---- Frame reshaping and the bilinear warp -----------------------------------------------

void TaperEnvelopeEdge(int side, int percent) {
  gSelectionFirst = gEffectBlockNumber;
  uint32_t marker = gEffectBlockNumber > 1 ? FindObjectByNumber(gEffectBlockNumber) : LIST_END;
  if (marker == LIST_END || !IsBlockMarkerType(RecType(gDesign, marker)) || RecPointCount(gDesign, marker) < 4) return;
  int px[4], py[4];
  for (int k = 0; k < 4; ++k) {
    px[k] = RecPointX(gDesign, marker, k);
    py[k] = RecPointY(gDesign, marker, k);
  }
  if (side >= EFFECT_NARROW_TOP && side <= EFFECT_NARROW_LEFT) {
    // Side k runs from corner k - 1 to corner k (mod 4) along x (top, bottom) or y; both
    // ends move in by the percentage of its length, the length divided by 100 first.
    int from = side - 1, to = side % 4;
    int* axis = side % 2 == 1 ? px : py;
    int d = (axis[to] - axis[from]) / 100 * percent;
    axis[from] += d;
    axis[to] -= d;
  } else if (side == EFFECT_RISE || side == EFFECT_FALL) {
    int e = static_cast<int>((px[2] - px[3]) * 0.5f);  // half the bottom edge
    if (side == EFFECT_RISE) e = -e;
    py[1] += e;
    py[2] += e;
  } else {
    return;
  }
  for (int k = 0; k < 4; ++k) StoreLayoutPoint(gDesign, marker, k, px[k], py[k]);
}

void ApplyEnvelopeWarp() {
  int number = gSelectionFirst;
  uint32_t marker = LIST_END;
  uint32_t steps = 0;
  uint32_t limit = ListStepLimit(gDesignSize);
  if (!ListIsEmpty(gDesign, gDesignSize))
    for (uint32_t rec = 0; rec != LIST_END && steps < limit && static_cast<int>(steps) < number;
         rec = ListNext(gDesign, gDesignSize, rec), ++steps)
      if (RecNumber(gDesign, rec) == number) {
        marker = rec;
        break;
      }
  if (marker == LIST_END) marker = FindObjectByNumber(2);
  if (marker == LIST_END || marker == 0 || !IsBlockMarkerType(RecType(gDesign, marker)) ||
      RecPointCount(gDesign, marker) < kFramePoints)
    return;
  float px[4], py[4];
  for (int k = 0; k < 4; ++k) {
    px[k] = RecPointX(gDesign, marker, k);
    py[k] = RecPointY(gDesign, marker, k);
  }
  WorkBox before, after;
  WalkMembers(marker, [&](uint32_t rec) {
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) before.Add(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
  });
  if (before.Empty()) return;
  int block = RecNumber(gDesign, marker);
  WalkMembers(marker, [&](uint32_t rec) {
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
      int x = RecPointX(gDesign, rec, i), y = RecPointY(gDesign, rec, i);
      float u = before.Width() != 0 ? static_cast<float>(x - before.minX) / before.Width() : 0.0f;
      float v = before.Height() != 0 ? static_cast<float>(y - before.maxY) / (before.minY - before.maxY) : 0.0f;
      float bottomX = px[3] + u * (px[2] - px[3]), bottomY = py[3] + u * (py[2] - py[3]);
      float topX = px[0] + u * (px[1] - px[0]), topY = py[0] + u * (py[1] - py[0]);
      StoreLayoutPoint(gDesign, rec, i, bottomX + v * (topX - bottomX), bottomY + v * (topY - bottomY));
      after.Add(RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i));
    }
    // The members carry their marker's number, whichever way the marker was found.
    SetRecWord(gDesign, rec, REC_PARAM38, block);
    SetRecWord(gDesign, rec, REC_FLAGS, RecFlags(gDesign, rec) | OBJF_BLOCK_MEMBER);
  });
  SetFrame(marker, after.minX, after.minY, after.maxX, after.maxY);
}

void ApplyEnvelopeCommand(WindowHandle, int) {
  MarkDesignModified();
  gSelectionFirst = 0;
  ApplyEnvelopeWarp();
  ShowBusyCursor(CURSOR_ARROW);
}
