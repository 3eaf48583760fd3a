// The monogram arrangements: how the letter groups of a laid-out line are scaled, moved,
// stacked and sheared by style, in the work list.
#include <cmath>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_globals.h"
#include "lettering/lettering_work.h"

namespace {

// A line holds at most one group per character.
constexpr int kGroupCapacity = LETTERING_TEXT_SIZE;

// group[k] and box[k] belong together. A box is a snapshot taken when the groups were read: moving
// or scaling a group leaves it unchanged, so a stage that needs the new extent must measure again.
struct LineGroups {
  WorkGroup group[kGroupCapacity];
  WorkBox box[kGroupCapacity];
  int count = 0;
};

// The groups of the work list with their boxes; false when fewer than `needed` groups hold
// points.
bool ReadGroups(LineGroups* g, int needed) {
  g->count = FindWorkGroups(g->group, kGroupCapacity);
  for (int k = 0; k < g->count; ++k) g->box[k] = MeasureWorkGroup(g->group[k]);
  // Only the first `needed` groups are checked for points. Later ones may still be empty, so loops
  // running to g.count test Empty() themselves.
  if (g->count < needed) return false;
  for (int k = 0; k < needed; ++k)
    if (g->box[k].Empty()) return false;
  return true;
}

// Scale 1 on both axes keeps the size, so only the shift remains.
void MoveGroup(const WorkGroup& group, double dx, double dy) { TransformWorkGroup(group, 1, dx, 1, dy); }

// Whole units, cut towards zero: half of 7 is 3.
int HalfOf(int length) { return length / 2; }
int CentreX(const WorkBox& b) { return b.minX + HalfOf(b.Width()); }
int CentreY(const WorkBox& b) { return b.minY + HalfOf(b.Height()); }

// Top means minY and bottom maxY, as y grows downward.
enum SmallLetterAlign { ALIGN_CENTRE, ALIGN_TOP, ALIGN_BOTTOM };

// Initials 1 and 2 at 0.65 of their size to the left and right of the large initial 3,
// overlapping it by kerning / 20 of their own width.
void ArrangeAroundLargeLetter(int kerning, SmallLetterAlign align) {
  LineGroups g;
  if (!ReadGroups(&g, 3)) return;
  for (int k = 0; k < 2; ++k) {
    // Scaling with a zero shift works about the origin, so it moves the letter as well as
    // shrinking it. The box is therefore measured again before the letter is placed.
    TransformWorkGroup(g.group[k], 0.65, 0, 0.65, 0);
    g.box[k] = MeasureWorkGroup(g.group[k]);
  }
  const WorkBox& large = g.box[2];
  double overlap = kerning / 20.0;
  for (int k = 0; k < 2; ++k) {
    const WorkBox& b = g.box[k];
    // Solved from the edge that meets the large letter. With kerning 4 the overlap is 0.2, so an
    // initial 1 that is 100 wide ends 20 units inside the large letter's left edge; initial 2
    // mirrors this on the right. Negative kerning leaves a gap instead.
    double dx = k == 0 ? large.minX + overlap * b.Width() - b.maxX : large.maxX - overlap * b.Width() - b.minX;
    int dy = align == ALIGN_TOP      ? large.minY - b.minY
             : align == ALIGN_BOTTOM ? large.maxY - b.maxY
                                     : CentreY(large) - CentreY(b);
    MoveGroup(g.group[k], dx, dy);
  }
}

}  // namespace

void ArrangeStyleM(int kerning) { ArrangeAroundLargeLetter(kerning, ALIGN_CENTRE); }
void ArrangeStyleN(int kerning) { ArrangeAroundLargeLetter(kerning, ALIGN_TOP); }
void ArrangeStyleO(int kerning) { ArrangeAroundLargeLetter(kerning, ALIGN_BOTTOM); }

// Stacks the first and third groups at half size and leaves the second as it stands; kerning has
// no effect here. The line box and the two original boxes are taken before the first change,
// because the later shifts are worked out from the old edges.
void ArrangeStyleS(double) {
  LineGroups g;
  if (!ReadGroups(&g, 3)) return;
  WorkBox line = MeasureWorkBox();
  const WorkBox first = g.box[0], third = g.box[2];
  // Halved towards the line's top (initial 1) and bottom (initial 2, the third group).
  TransformWorkGroup(g.group[0], 0.5, 0, 0.5, line.minY * 0.5 + 0.5);
  // Adding half of maxY keeps the bottom edge fixed while the letter halves: with maxY 300, y 300
  // stays at 300 and y 100 becomes 200, apart from the added 0.5.
  TransformWorkGroup(g.group[2], 0.5, 0, 0.5, line.maxY * 0.5 + 0.5);
  // Both right edges where initial 1's right edge was.
  MoveGroup(g.group[0], first.maxX * 0.5 + 0.5, 0);
  // Halving left this letter's right edge at third.maxX * 0.5, so that amount is taken off again
  // to land on first.maxX.
  MoveGroup(g.group[2], first.maxX - third.maxX * 0.5 + 0.5, 0);
  // The one further right moves onto the other's vertical centre line.
  int c1 = CentreX(MeasureWorkGroup(g.group[0])), c3 = CentreX(MeasureWorkGroup(g.group[2]));
  // With the right edges level, the narrower letter has its centre further right. For widths 40
  // and 60 ending at x 200 the centres are 180 and 170, so the narrower one moves 10 to the left.
  if (c1 > c3) MoveGroup(g.group[0], c3 - c1, 0);
  else if (c3 > c1) MoveGroup(g.group[2], c1 - c3, 0);
}

void ArrangeStylePQ(double) {
  LineGroups g;
  if (!ReadGroups(&g, 1)) return;
  WorkBox line = MeasureWorkBox();
  double h = HalfOf(line.Height()) + 0.5;
  // A negative shift is upward: STYLE_MONO_P raises the first group and lowers the third by half
  // the line height, and the other style does the reverse. The second group stays between them.
  if (gStyleId == STYLE_MONO_P) h = -h;
  MoveGroup(g.group[0], 0, h);
  if (g.count >= 3) MoveGroup(g.group[2], 0, -h);
}

void ArrangeStyleR(int kerning) {
  LineGroups g;
  if (!ReadGroups(&g, 1)) return;
  WorkBox line = MeasureWorkBox();
  int gap = static_cast<int>(line.Height() * 0.1);
  int spacing = static_cast<int>(gap - kerning / 10.0 * gap);
  int cursor = line.minY;
  for (int k = 0; k < g.count; ++k) {
    const WorkBox& b = g.box[k];
    if (b.Empty()) continue;
    // Each letter is centred on the line's old right edge and starts at the cursor, forming a
    // column downward from the line's top. Empty groups were skipped and take no space.
    MoveGroup(g.group[k], line.maxX - HalfOf(b.Width()) - b.minX, cursor - b.minY);
    cursor += b.Height() + spacing;
  }
}

void ArrangeStyle821(int) {
  LineGroups g;
  if (!ReadGroups(&g, 1)) return;
  WorkBox line = MeasureWorkBox();
  int c = CentreX(line);
  float thirdX = 0, thirdY = 0;
  for (int k = 0; k < g.count; ++k) {
    const WorkBox& b = g.box[k];
    if (b.Empty()) continue;
    float dx, dy;
    if (k == 0) {
      // The first letter ends a tenth of its width left of the line's centre and rises by half its
      // height; the second mirrors it to the right and downward. At width 100 the space to the
      // centre is 10.
      dx = static_cast<float>(c - b.maxX) - b.Width() * 0.1f;
      dy = -(HalfOf(b.Height()) + 0.5f);
    } else if (k == 1) {
      dx = b.Width() * 0.1f + static_cast<float>(c - b.minX);
      dy = HalfOf(b.Height()) + 0.5f;
    } else if (k == 2) {
      thirdX = dx = static_cast<float>(c - HalfOf(b.Width()) - b.minX);
      thirdY = dy = 0;
    } else {
      // Groups after the third take its shift, so they keep their distance from it. If the third
      // was empty, the shift is still zero and they stay put.
      dx = thirdX;
      dy = thirdY;
    }
    MoveGroup(g.group[k], dx, dy);
  }
}

void ShearLetterGroup() {
  int first = gSelectionFirst, last = gSelectionLast;
  auto inRange = [&](uint32_t rec) {
    int n = RecNumber(gLetteringWork, rec);
    return n >= first && n <= last;
  };
  WorkBox b;
  // The step limit ends the walk even if the links form a loop.
  uint32_t limit = ListStepLimit(LETTERING_WORK_SIZE);
  uint32_t steps = 0;
  for (uint32_t rec = WorkFirst(); rec != LIST_END && steps < limit; rec = WorkNext(rec), ++steps)
    if (inRange(rec))
      for (int i = 0; i < RecPointCount(gLetteringWork, rec); ++i)
        b.Add(RecPointX(gLetteringWork, rec, i), RecPointY(gLetteringWork, rec, i));
  if (b.Empty()) return;
  // The box is complete before a point is changed, so the lean doesn't depend on the order of the
  // records.
  int d = b.Height() / 3;
  if (gStyleId == STYLE_MONO_T) d = -d;
  int width = b.Width();
  steps = 0;
  for (uint32_t rec = WorkFirst(); rec != LIST_END && steps < limit; rec = WorkNext(rec), ++steps) {
    if (!inRange(rec)) continue;
    for (int i = 0; i < RecPointCount(gLetteringWork, rec); ++i) {
      int x = RecPointX(gLetteringWork, rec, i);
      // The left edge stays and the right edge moves by the full d. For a group 300 high and 200
      // wide d is 100, so a point 50 from the left moves by 25. A group without width has no slope
      // to follow and is left alone, which also avoids dividing by zero.
      double lift = width > 0 ? static_cast<double>(d) * (x - b.minX) / width : 0.0;
      StoreLayoutPoint(gLetteringWork, rec, i, x, RecPointY(gLetteringWork, rec, i) + lift);
    }
  }
}

void WarpAllLetterGroups(double) {
  LineGroups g;
  g.count = FindWorkGroups(g.group, kGroupCapacity);
  for (int k = 0; k < g.count; ++k) {
    // ShearLetterGroup takes its range from the selection globals, so each group is passed through
    // them in turn. The caller's selection is lost, as both are zeroed after the loop.
    gSelectionFirst = static_cast<int16_t>(g.group[k].firstNumber);
    gSelectionLast = static_cast<int16_t>(g.group[k].lastNumber);
    ShearLetterGroup();
  }
  gSelectionFirst = gSelectionLast = 0;
}
