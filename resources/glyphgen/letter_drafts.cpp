// Letter drafts from their columns: sewing order, travel hidden under later columns or
// jumped (and trimmed when long), the exit stroke carried on to the exit point, and the
// joining columns of the lead-ins.
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

static Vec2 AsVec(IntPoint p) { return Vec2{double(p.x), double(p.y)}; }
static Vec2 Centre(const Rung& r) { return Vec2{(r.left.x + r.right.x) / 2.0, (r.left.y + r.right.y) / 2.0}; }
static double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

static void ReverseColumn(SatinColumn* c) { std::reverse(c->begin(), c->end()); }

// True when the straight travel from `from` to `to` runs under the columns from index
// `first` on, or, for a short step, over the column just sewn (`last`); its two ends, on the
// rails, may lie a little outside.
static bool TravelIsHidden(const std::vector<SatinColumn>& columns, size_t first, const SatinColumn* last,
                           Vec2 from, Vec2 to) {
  double d = Distance(from, to);
  bool shortStep = d <= 45.0;
  int steps = std::max(1, int(std::ceil(d / 2.0)));
  for (int s = 0; s <= steps; ++s) {
    double u = d * s / steps;
    if (u < 3.0 || d - u < 3.0) continue;
    Vec2 p{from.x + (to.x - from.x) * u / d, from.y + (to.y - from.y) * u / d};
    bool covered = shortStep && last != nullptr && ColumnCovers(*last, p);
    for (size_t j = first; j < columns.size() && !covered; ++j) covered = ColumnCovers(columns[j], p);
    if (!covered) return false;
  }
  return true;
}

// A column turned for sewing: backwards (`reverse`) and with its rails swapped (`swap`).
static SatinColumn Turned(const SatinColumn& c, bool reverse, bool swap) {
  SatinColumn out = c;
  if (reverse) ReverseColumn(&out);
  if (swap)
    for (Rung& r : out) std::swap(r.left, r.right);
  return out;
}

// From `at`, the column (of `pool`, from index `first` up to `end`) and the way round to sew next:
// the nearest start reached by hidden travel, else the nearest start. The choice is moved
// to index `first`.
static void TakeNext(std::vector<SatinColumn>* pool, size_t first, size_t end, Vec2 at, const SatinColumn* last) {
  size_t best = first;
  SatinColumn bestColumn = (*pool)[first];
  double bestCost = std::numeric_limits<double>::max();
  for (size_t i = first; i < end; ++i)
    for (int way = 0; way < 4; ++way) {
      SatinColumn c = Turned((*pool)[i], way & 1, way & 2);
      Vec2 to = AsVec(c.front().left);
      double d = Distance(at, to);
      if (d > bestCost) continue;
      std::vector<SatinColumn> later(pool->begin() + long(first), pool->end());
      later[i - first] = c;
      double cost = (d <= 6.0 || TravelIsHidden(later, 0, last, at, to)) ? d : d + 100000.0;
      if (cost < bestCost) bestCost = cost, best = i, bestColumn = c;
    }
  (*pool)[best] = (*pool)[first];
  (*pool)[first] = bestColumn;
}

// The number of visible travels of an order (each a jump, or a trimmed jump when long),
// counting a long one as two, and the length of all travel.
static std::pair<int, double> TravelCost(const std::vector<SatinColumn>& order) {
  int visible = 0;
  double length = 0;
  for (size_t i = 1; i < order.size(); ++i) {
    Vec2 from = AsVec(order[i - 1].back().right), to = AsVec(order[i].front().left);
    double d = Distance(from, to);
    length += d;
    if (d > 6.0 && !TravelIsHidden(order, i, &order[i - 1], from, to)) visible += d > LETTER_TRIM_REACH ? 2 : 1;
  }
  return {visible, length};
}

// Block order: each column end in turn as the start (the lead-in jumps to wherever the body
// starts), the next column as `TakeNext` chooses; the order with the least visible travel.
static std::vector<SatinColumn> NearestOrder(const std::vector<LetterColumn>& columns) {
  std::vector<SatinColumn> pool;
  for (const LetterColumn& c : columns) pool.push_back(c.rungs);
  std::vector<SatinColumn> best;
  std::pair<int, double> bestCost{1 << 30, 0.0};
  const size_t starts = std::min<size_t>(pool.size(), 8);
  for (size_t first = 0; first < starts; ++first)
    for (int way = 0; way < 4; ++way) {
      std::vector<SatinColumn> order = pool;
      std::swap(order[0], order[first]);
      order[0] = Turned(order[0], way & 1, way & 2);
      for (size_t i = 1; i < order.size(); ++i)
        TakeNext(&order, i, order.size(), AsVec(order[i - 1].back().right), &order[i - 1]);
      std::pair<int, double> cost = TravelCost(order);
      if (best.empty() || cost < bestCost) best = order, bestCost = cost;
    }
  return best;
}

static void Untangle(SatinColumn* c) {
  std::vector<Vec2> centres;
  for (const Rung& r : *c) centres.push_back(Centre(r));
  UntangleSatinColumn(c, &centres);
}

// A straight column of the pen's width from a to b.
static SatinColumn PenColumn(Vec2 a, Vec2 b, const PenShape& pen) {
  std::vector<double> w = PenWidths(Stroke{a, b}, pen);
  std::vector<SatinColumn> c = BuildSatinColumnsOfWidths(Stroke{a, b}, w);
  return c.empty() ? SatinColumn{} : c.front();
}

// Joined order: the entry column first, the others in the order that hides most travel, and
// the column whose end lies furthest right (the exit stroke) last.
static std::vector<SatinColumn> WritingOrder(std::vector<LetterColumn> columns, double entryReach) {
  std::stable_sort(columns.begin(), columns.end(),
                   [](const LetterColumn& a, const LetterColumn& b) { return a.order < b.order; });
  std::vector<SatinColumn> out;
  for (const LetterColumn& c : columns) out.push_back(c.rungs);
  // The entry: the column end nearest the left edge between the baseline and the x-height
  // (`entryReach` high), where the previous letter joins; it is sewn from that end.
  size_t entry = 0, exit = 0;
  bool entryBackwards = false;
  double entryDistance = std::numeric_limits<double>::max();
  for (size_t i = 0; i < out.size(); ++i) {
    for (int end = 0; end < 2; ++end) {
      Vec2 p = Centre(end ? out[i].back() : out[i].front());
      double d = std::hypot(p.x, std::max(0.0, p.y) + std::max(0.0, -p.y - entryReach));
      if (d < entryDistance) entryDistance = d, entry = i, entryBackwards = end == 1;
    }
    if (Centre(out[i].back()).x > Centre(out[exit].back()).x) exit = i;
  }
  if (entry == exit) entryBackwards = false;  // the exit stroke keeps its way
  SatinColumn first = entryBackwards ? Turned(out[entry], true, true) : out[entry], last = out[exit];
  std::vector<SatinColumn> ordered;
  if (entry != exit || out.size() == 1) ordered.push_back(first);
  for (size_t i = 0; i < out.size(); ++i)
    if (i != entry && i != exit) ordered.push_back(out[i]);
  if (entry != exit) ordered.push_back(last);
  // The columns between the entry and the exit stroke: each in turn (either way round) next
  // after the entry, the rest as `TakeNext` chooses; the order with the least visible travel.
  size_t middle = ordered.size() - (entry != exit ? 1 : 0);
  if (middle <= 2) return ordered;
  std::vector<SatinColumn> best;
  std::pair<int, double> bestCost{1 << 30, 0.0};
  for (size_t second = 1; second < std::min<size_t>(middle, 9); ++second)
    for (int way = 0; way < 4; ++way) {
      std::vector<SatinColumn> order = ordered;
      std::swap(order[1], order[second]);
      order[1] = Turned(order[1], way & 1, way & 2);
      for (size_t i = 2; i < middle; ++i) TakeNext(&order, i, middle, AsVec(order[i - 1].back().right), &order[i - 1]);
      std::pair<int, double> cost = TravelCost(order);
      if (best.empty() || cost < bestCost) best = order, bestCost = cost;
    }
  return best;
}

GlyphDraft DraftLetter(const std::vector<LetterColumn>& columns, GlyphStyle style, int advance, int baseSize,
                       const PenShape& joinPen, bool joinsIn) {
  GlyphDraft draft = BlankGlyph(advance);
  if (columns.empty()) return draft;
  draft.columns = style == GLYPH_BLOCK ? NearestOrder(columns)
                                       : WritingOrder(columns, 0.6 * ConnectionPointOffset(5, baseSize));
  if (style == GLYPH_JOINED) {
    // A tail that reaches the advance is carried on to the nearest connection point.
    Vec2 tail = Centre(draft.columns.back().back());
    if (tail.x >= advance - 2.0 * joinPen.width) {
      int best = 1;
      for (int k = 2; k <= 5; ++k)
        if (std::fabs(-tail.y - ConnectionPointOffset(k, baseSize)) <
            std::fabs(-tail.y - ConnectionPointOffset(best, baseSize)))
          best = k;
      draft.exitPoint = best;
      draft.connectorType = OBJ_WALK;
      Vec2 exit{double(advance), -double(ConnectionPointOffset(best, baseSize))};
      if (Distance(tail, exit) > joinPen.width * joinPen.thinRatio) {
        // On the baseline or the cap line the column stops half its width inside the line.
        Vec2 reach = exit;
        double half = PenWidths(Stroke{tail, exit}, joinPen).back() / 2.0;
        if (best == 1) reach.y -= half;
        if (best == 5) reach.y += half;
        SatinColumn join = PenColumn(tail, reach, joinPen);
        if (join.size() >= 2) {
          join.front() = draft.columns.back().back();  // starts where the tail ends
          if (RungPairIsSimple(join[0], join[1])) draft.columns.push_back(join);
        }
      }
    }
  }
  // Every neighbouring rung pair simple, also in the split and joining columns.
  for (SatinColumn& c : draft.columns) Untangle(&c);
  draft.columns.erase(std::remove_if(draft.columns.begin(), draft.columns.end(),
                                     [](const SatinColumn& c) { return c.size() < 2; }),
                      draft.columns.end());
  // Travel before each column.
  draft.travel.assign(draft.columns.size(), OBJ_WALK);
  for (size_t i = 1; i < draft.columns.size(); ++i) {
    Vec2 from = AsVec(draft.columns[i - 1].back().right), to = AsVec(draft.columns[i].front().left);
    double d = Distance(from, to);
    if (d <= 6.0 || TravelIsHidden(draft.columns, i, &draft.columns[i - 1], from, to)) draft.travel[i] = OBJ_WALK;
    else draft.travel[i] = d > LETTER_TRIM_REACH ? OBJ_JUMP_TRIM : OBJ_JUMP;
  }
  if (joinsIn) {
    // Lead-ins that join: a column from the connection point into the body's first column.
    Vec2 start = Centre(draft.columns.front().front());
    draft.leadIns.assign(6, SatinColumn{});
    for (int k = 1; k <= 5; ++k) {
      Vec2 from{0.0, -double(ConnectionPointOffset(k, baseSize))};
      double d = Distance(from, start);
      double cap = ConnectionPointOffset(5, baseSize);
      if (d < 0.5 * joinPen.width || d > 0.5 * cap || std::fabs(start.y - from.y) > 0.35 * cap || start.x < from.x)
        continue;
      SatinColumn join = PenColumn(from, start, joinPen);
      Untangle(&join);
      if (join.size() >= 2) draft.leadIns[size_t(k)] = join;
    }
  }
  return draft;
}
