// Satin columns from strokes: offset rails, mitred turns, splits at sharp turns, and the
// check that keeps neighbouring rungs and rails from crossing.
#include <cmath>

#include "resources/glyphgen/glyphgen.h"

static const double kPi = 3.14159265358979323846;

static double Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
static Vec2 Sub(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }
static Vec2 Unit(Vec2 a) {
  double l = Length(a);
  return Vec2{a.x / l, a.y / l};
}
// The normal to the left of direction d on a y-down page.
static Vec2 LeftNormal(Vec2 d) { return Vec2{d.y, -d.x}; }
static double TurnDegrees(Vec2 in, Vec2 out) {
  double c = in.x * out.x + in.y * out.y;
  if (c > 1.0) c = 1.0;
  if (c < -1.0) c = -1.0;
  return std::acos(c) * 180.0 / kPi;
}

static int64_t Orient(IntPoint a, IntPoint b, IntPoint c) {
  int64_t v = static_cast<int64_t>(b.x - a.x) * (c.y - a.y) - static_cast<int64_t>(b.y - a.y) * (c.x - a.x);
  return v > 0 ? 1 : (v < 0 ? -1 : 0);
}
// Segments cross at a point inside both (touching ends and collinear overlaps do not count).
static bool SegmentsCross(IntPoint p1, IntPoint p2, IntPoint p3, IntPoint p4) {
  return Orient(p1, p2, p3) * Orient(p1, p2, p4) < 0 && Orient(p3, p4, p1) * Orient(p3, p4, p2) < 0;
}

bool RungPairIsSimple(const Rung& a, const Rung& b) {
  return !SegmentsCross(a.left, a.right, b.left, b.right) && !SegmentsCross(a.left, b.left, a.right, b.right);
}

static IntPoint RoundPoint(Vec2 p) {
  return IntPoint{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))};
}

// Rung across direction d at p.
static Rung SquareRung(Vec2 p, Vec2 d, double half) {
  Vec2 n = LeftNormal(d);
  return Rung{RoundPoint(Vec2{p.x + n.x * half, p.y + n.y * half}), RoundPoint(Vec2{p.x - n.x * half, p.y - n.y * half})};
}
// Rung along the bisector of the turn from `in` to `out` at p, reaching both offset lines.
static Rung MitreRung(Vec2 p, Vec2 in, Vec2 out, double half) {
  Vec2 a = LeftNormal(in);
  Vec2 b = LeftNormal(out);
  Vec2 m = Unit(Vec2{a.x + b.x, a.y + b.y});
  double reach = half / (m.x * a.x + m.y * a.y);
  return Rung{RoundPoint(Vec2{p.x + m.x * reach, p.y + m.y * reach}),
              RoundPoint(Vec2{p.x - m.x * reach, p.y - m.y * reach})};
}

static int64_t Forward(IntPoint from, IntPoint to, Vec2 d) {
  return std::llround((to.x - from.x) * d.x + (to.y - from.y) * d.y);
}

// Walks the rungs in order and makes every neighbouring pair simple, with both rails
// moving forward along the stroke: a rail that would step back or cross holds its point.
void UntangleSatinColumn(SatinColumn* column, std::vector<Vec2>* centres) {
  for (size_t k = 0; k + 1 < column->size();) {
    Rung& a = (*column)[k];
    Rung& b = (*column)[k + 1];
    Vec2 d = Sub((*centres)[k + 1], (*centres)[k]);
    int64_t fl = Forward(a.left, b.left, d);
    int64_t fr = Forward(a.right, b.right, d);
    if (RungPairIsSimple(a, b) && fl >= 0 && fr >= 0) {
      ++k;
      continue;
    }
    if (fl <= fr) b.left = a.left;
    else b.right = a.right;
    fl = Forward(a.left, b.left, d);
    fr = Forward(a.right, b.right, d);
    if (!RungPairIsSimple(a, b) || fl < 0 || fr < 0) {
      b.left = a.left;
      b.right = a.right;
    }
    if (b.left.x == a.left.x && b.left.y == a.left.y && b.right.x == a.right.x && b.right.y == a.right.y) {
      // A repeated rung adds nothing; the later centre stays for the direction.
      column->erase(column->begin() + static_cast<long>(k) + 1);
      centres->erase(centres->begin() + static_cast<long>(k));
      if (k > 0) --k;
    } else {
      ++k;
    }
  }
}

std::vector<SatinColumn> BuildSatinColumns(const Stroke& stroke, double width) {
  return BuildSatinColumnsOfWidths(stroke, std::vector<double>(stroke.size(), width));
}

std::vector<SatinColumn> BuildSatinColumnsOfWidths(const Stroke& stroke, const std::vector<double>& widths) {
  std::vector<SatinColumn> columns;
  Stroke p;
  std::vector<double> halves;
  for (size_t i = 0; i < stroke.size(); ++i) {
    if (p.empty() || Length(Sub(stroke[i], p.back())) > 1e-6) {
      p.push_back(stroke[i]);
      halves.push_back(widths[i] / 2.0);
    }
  }
  if (p.size() < 2) return columns;
  bool closed = p.size() >= 4 && Length(Sub(p.front(), p.back())) < 1e-3;
  if (closed) {
    p.pop_back();
    halves.pop_back();
  }
  const size_t n = p.size();

  // Directions into and out of every vertex; the ends of an open stroke have only one.
  std::vector<Vec2> in(n), out(n);
  std::vector<double> lenIn(n, 0.0), lenOut(n, 0.0);
  for (size_t i = 0; i < n; ++i) {
    bool hasNext = closed || i + 1 < n;
    bool hasPrev = closed || i > 0;
    if (hasNext) {
      Vec2 e = Sub(p[(i + 1) % n], p[i]);
      out[i] = Unit(e);
      lenOut[i] = Length(e);
    }
    if (hasPrev) {
      Vec2 e = Sub(p[i], p[(i + n - 1) % n]);
      in[i] = Unit(e);
      lenIn[i] = Length(e);
    }
  }
  if (!closed) {
    in[0] = out[0];
    out[n - 1] = in[n - 1];
  }
  std::vector<bool> split(n, false);
  std::vector<bool> mitred(n, true);
  for (size_t i = 0; i < n; ++i) {
    bool end = !closed && (i == 0 || i + 1 == n);
    double turn = TurnDegrees(in[i], out[i]);
    if (end) {
      split[i] = true;
      mitred[i] = false;
    } else if (turn > SATIN_SPLIT_TURN) {
      split[i] = true;
      double setback = halves[i] * std::tan(turn * kPi / 360.0);
      mitred[i] = turn <= SATIN_MITRE_LIMIT && setback <= 0.8 * std::min(lenIn[i], lenOut[i]);
    }
  }

  // The pieces between split vertices; a closed stroke without one is a single loop.
  std::vector<size_t> starts;
  for (size_t i = 0; i < n; ++i)
    if (split[i]) starts.push_back(i);
  size_t pieceCount = closed ? (starts.empty() ? 1 : starts.size()) : starts.size() - 1;
  for (size_t s = 0; s < pieceCount; ++s) {
    size_t first = starts.empty() ? 0 : starts[s];
    size_t last;
    size_t steps;
    if (closed) {
      last = starts.empty() ? 0 : starts[(s + 1) % starts.size()];
      steps = (last + n - first) % n;
      if (steps == 0) steps = n;
    } else {
      last = starts[s + 1];
      steps = last - first;
    }
    SatinColumn column;
    std::vector<Vec2> centres;
    for (size_t j = 0; j <= steps; ++j) {
      size_t i = (first + j) % n;
      Rung r;
      if (j > 0 && j < steps) r = MitreRung(p[i], in[i], out[i], halves[i]);
      else if (mitred[i]) r = MitreRung(p[i], in[i], out[i], halves[i]);
      else r = SquareRung(p[i], j == 0 ? out[i] : in[i], halves[i]);
      column.push_back(r);
      centres.push_back(p[i]);
    }
    UntangleSatinColumn(&column, &centres);
    if (column.size() >= 2) columns.push_back(column);
  }
  return columns;
}
