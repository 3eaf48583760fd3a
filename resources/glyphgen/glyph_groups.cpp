// Glyphs from strokes: sewing order, satin columns, and the six record groups of a code
// (body with travel and connector, lead-ins from the five connection points).
#include <algorithm>
#include <cmath>
#include <limits>

#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

// Turns pen strokes into satin columns and writes them as the records of one character code.
// DraftGlyph orders and orients the strokes, has each built into columns and chooses where the
// glyph ends. AppendGlyphGroups then writes the draft as a body group, with travel between columns
// and a connector to the exit, followed by five lead-in groups, one for each connection point. The
// y axis points down from a baseline at 0, so heights above it are negated throughout.
static double Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
static double Distance(IntPoint a, IntPoint b) { return std::hypot(double(a.x - b.x), double(a.y - b.y)); }

// A stroke that fits inside its own column width becomes a short horizontal bar.
static Stroke DotAsBar(const Stroke& s, double width) {
  // Reads s[0], so the stroke must have a point; DraftGlyph drops empty strokes beforehand.
  double minX = s[0].x, maxX = s[0].x, minY = s[0].y, maxY = s[0].y;
  for (const Vec2& p : s) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  // The larger side of the box decides. At width 12, a 10 by 6 figure becomes a bar 12 long about
  // its centre, and so does a single point.
  if (std::max(maxX - minX, maxY - minY) > width) return s;
  double cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
  return Stroke{Vec2{cx - width / 2, cy}, Vec2{cx + width / 2, cy}};
}

// Four points are the least a closed triangle needs: three corners and the first one repeated.
static bool StrokeIsClosed(const Stroke& s) { return s.size() >= 4 && Distance(s.front(), s.back()) < 1e-3; }

// Defaults for a glyph that joins nothing: a jump connector to connection point 1, on the
// baseline, and exit column -1, meaning no move back to an earlier tail.
GlyphDraft BlankGlyph(int advance) { return GlyphDraft{{}, advance, 1, OBJ_JUMP, -1, 0.0, {}, {}}; }

GlyphDraft DraftGlyph(const std::vector<Stroke>& input, const std::vector<double>& widths, GlyphStyle style,
                      int advance, int baseSize) {
  std::vector<Stroke> strokes;
  std::vector<double> strokeWidths;
  for (size_t i = 0; i < input.size(); ++i) {
    // The width is skipped along with its empty stroke, which keeps both vectors aligned by index.
    if (input[i].empty()) continue;
    strokes.push_back(DotAsBar(input[i], widths[i]));
    strokeWidths.push_back(widths[i]);
  }
  GlyphDraft draft = BlankGlyph(advance);
  if (strokes.empty()) return draft;
  double widest = *std::max_element(strokeWidths.begin(), strokeWidths.end());
  draft.walkReach = 1.5 * widest;

  // Sewing order: indices into `strokes`, each oriented.
  std::vector<size_t> order;
  std::vector<bool> used(strokes.size(), false);
  // Block glyphs are ordered greedily from the origin: the unused stroke with the nearest end
  // comes next, entered from that end.
  if (style == GLYPH_BLOCK) {
    Vec2 at{0.0, 0.0};
    for (size_t step = 0; step < strokes.size(); ++step) {
      size_t best = 0;
      bool reverse = false;
      double bestDistance = std::numeric_limits<double>::max();
      for (size_t i = 0; i < strokes.size(); ++i) {
        if (used[i]) continue;
        double d0 = Distance(at, strokes[i].front());
        // Equal distances fail the strict comparison below, so a closed stroke keeps its drawn
        // direction.
        double d1 = StrokeIsClosed(strokes[i]) ? d0 : Distance(at, strokes[i].back());
        if (d0 < bestDistance) {
          bestDistance = d0;
          best = i;
          reverse = false;
        }
        if (d1 < bestDistance) {
          bestDistance = d1;
          best = i;
          reverse = true;
        }
      }
      // Reversed in place, so that back() is the sewn end for the next search and for the column
      // builder.
      if (reverse) std::reverse(strokes[best].begin(), strokes[best].end());
      used[best] = true;
      order.push_back(best);
      at = strokes[best].back();
    }
  } else {
    // Joined letters start with the stroke that begins furthest left. The others keep their input
    // order, and none is reversed, so back() remains the drawn tail.
    size_t entry = 0;
    for (size_t i = 1; i < strokes.size(); ++i)
      if (strokes[i].front().x < strokes[entry].front().x) entry = i;
    order.push_back(entry);
    for (size_t i = 0; i < strokes.size(); ++i)
      if (i != entry) order.push_back(i);
  }
  size_t exitStroke = order.back();
  if (style == GLYPH_JOINED) {
    for (size_t i = 0; i < strokes.size(); ++i)
      if (strokes[i].back().x > strokes[exitStroke].back().x) exitStroke = i;
  }

  int exitColumnOfStroke = -1;
  for (size_t i : order) {
    std::vector<SatinColumn> columns = BuildSatinColumns(strokes[i], strokeWidths[i]);
    for (SatinColumn& c : columns) draft.columns.push_back(c);
    if (i == exitStroke && !columns.empty()) exitColumnOfStroke = static_cast<int>(draft.columns.size()) - 1;
  }
  if (style == GLYPH_JOINED && exitColumnOfStroke >= 0) {
    // A tail that reaches the advance joins the next letter at the nearest connection point.
    Vec2 tail = strokes[exitStroke].back();
    // With a widest stroke of 20 and an advance of 300, the tail must reach x = 260 to join;
    // otherwise the jump to the baseline stays.
    if (tail.x >= advance - 2.0 * widest) {
      draft.connectorType = OBJ_WALK;
      double height = -tail.y;
      // Ties keep the lower point. At base size 200 the points stand at 0, 127, 254, 381 and 508,
      // so a tail 100 high takes point 2.
      int best = 1;
      for (int k = 2; k <= 5; ++k)
        if (std::fabs(height - ConnectionPointOffset(k, baseSize)) <
            std::fabs(height - ConnectionPointOffset(best, baseSize)))
          best = k;
      draft.exitPoint = best;
      // Needed only when other columns are sewn after the exit stroke, as the needle then has to
      // return to the tail.
      if (exitColumnOfStroke != static_cast<int>(draft.columns.size()) - 1) draft.exitColumn = exitColumnOfStroke;
    }
  }
  return draft;
}

static RecordWords Words(uint16_t type, int key, int param34) {
  int16_t length = type == OBJ_SATIN ? GLYPH_SATIN_LENGTH : (type == OBJ_WALK ? GLYPH_WALK_LENGTH : GLYPH_JUMP_LENGTH);
  return RecordWords{type, static_cast<int16_t>(type == OBJ_SATIN ? GLYPH_SATIN_DENSITY : 0), length,
                     static_cast<int16_t>(key), 0, static_cast<int16_t>(param34), 0};
}

// Appends a record; the chain's first record also carries the base and minimum sizes.
static void AppendGlyphRecord(RecordChain* chain, RecordWords w, const std::vector<IntPoint>& points,
                              const GlyphSetWords& set) {
  if (chain->recordCount == 0) {
    w.param32 = static_cast<int16_t>(set.baseSize);
    w.param36 = static_cast<int16_t>(set.minLetterSize);
  }
  AppendRecord(chain, w, points);
}

void AppendGlyphGroups(RecordChain* chain, int code, const GlyphDraft& draft, const GlyphSetWords& set) {
  // The last digit is left free for the lead-ins: code 65 gives 650 for the body and 651 to 655
  // for its connection points.
  const int bodyKey = code * 10;
  IntPoint bodyStart{0, 0};
  if (draft.columns.empty()) {
    AppendGlyphRecord(chain, Words(OBJ_JUMP, bodyKey, 1), {{0, 0}, {draft.advance, 0}}, set);
  } else {
    bodyStart = draft.columns.front().front().left;
    IntPoint at{0, 0};
    for (size_t i = 0; i < draft.columns.size(); ++i) {
      const SatinColumn& c = draft.columns[i];
      if (i > 0) {
        // A walk for short travel and across the mitre that joins two columns of a stroke.
        IntPoint to = c.front().left;
        const Rung& end = draft.columns[i - 1].back();
        bool mitre = end.left.x == to.x && end.left.y == to.y && end.right.x == at.x && end.right.y == at.y;
        // At a mitre the next column starts on the left end of the rung just sewn, so the walk is
        // chosen even if that rung is longer than walkReach.
        uint16_t travel = (mitre || Distance(at, to) <= draft.walkReach) ? OBJ_WALK : OBJ_JUMP;
        // A draft's own travel list overrides this choice. It is indexed by the column being
        // entered, so it needs an entry for each column.
        if (!draft.travel.empty()) travel = draft.travel[i];
        AppendGlyphRecord(chain, Words(travel, bodyKey, draft.exitPoint), {at, to}, set);
      }
      // Points alternate left and right, two per rung, so a column is entered at its first left
      // point and left at its last right one.
      std::vector<IntPoint> rails;
      for (const Rung& r : c) {
        rails.push_back(r.left);
        rails.push_back(r.right);
      }
      AppendGlyphRecord(chain, Words(OBJ_SATIN, bodyKey, draft.exitPoint), rails, set);
      at = c.back().right;
    }
    if (draft.exitColumn >= 0) {
      IntPoint tail = draft.columns[static_cast<size_t>(draft.exitColumn)].back().right;
      AppendGlyphRecord(chain, Words(OBJ_JUMP, bodyKey, draft.exitPoint), {at, tail}, set);
      at = tail;
    }
    // Uses the same height function as the lead-ins below, so exit point k is level with lead-in
    // k.
    IntPoint exit{draft.advance, -ConnectionPointOffset(draft.exitPoint, set.baseSize)};
    AppendGlyphRecord(chain, Words(draft.connectorType, bodyKey, draft.exitPoint), {at, exit}, set);
  }
  for (int k = 1; k <= 5; ++k) {
    IntPoint from{0, -ConnectionPointOffset(k, set.baseSize)};
    // A blank glyph gets jumps of no length, so all five lead-in groups exist for it too.
    IntPoint to = draft.columns.empty() ? from : bodyStart;
    // Indexed by k itself, so slot 0 is not read. A column needs two rungs to count as a join.
    if (static_cast<size_t>(k) < draft.leadIns.size() && draft.leadIns[static_cast<size_t>(k)].size() >= 2) {
      // A joining lead-in: a walk onto its column, the column, and on into the body.
      const SatinColumn& join = draft.leadIns[static_cast<size_t>(k)];
      AppendGlyphRecord(chain, Words(OBJ_WALK, bodyKey + k, 0), {from, join.front().left}, set);
      std::vector<IntPoint> rails;
      for (const Rung& r : join) {
        rails.push_back(r.left);
        rails.push_back(r.right);
      }
      AppendGlyphRecord(chain, Words(OBJ_SATIN, bodyKey + k, 0), rails, set);
      continue;
    }
    if (!draft.leadIns.empty() && !draft.columns.empty()) {
      // A joined letter that cannot join from this point: the previous letter's walk stops
      // here (the first record takes its place), then a trimmed jump into the body.
      AppendGlyphRecord(chain, Words(OBJ_WALK, bodyKey + k, 0), {from, from}, set);
      AppendGlyphRecord(chain, Words(OBJ_JUMP_TRIM, bodyKey + k, 0), {from, to}, set);
      continue;
    }
    // Reached by blank glyphs and by drafts without lead-in columns, such as those from
    // DraftGlyph.
    AppendGlyphRecord(chain, Words(OBJ_JUMP, bodyKey + k, 0), {from, to}, set);
  }
}
