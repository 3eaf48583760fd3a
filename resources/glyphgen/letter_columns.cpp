// Letter strokes into satin columns: pen widths, ends cut along the guide lines, joins that
// stop at the edge of the stroke already there, smoothed curves and split wide columns.
#include <algorithm>
#include <cmath>

#include "resources/glyphgen/glyphgen.h"

static const double kPi = 3.14159265358979323846;

static double Length(Vec2 a) { return std::sqrt(a.x * a.x + a.y * a.y); }
static Vec2 Sub(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}; }
static Vec2 Add(Vec2 a, Vec2 b) { return Vec2{a.x + b.x, a.y + b.y}; }
static Vec2 Scale(Vec2 a, double f) { return Vec2{a.x * f, a.y * f}; }
static Vec2 Lerp(Vec2 a, Vec2 b, double t) { return Vec2{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }
static Vec2 Unit(Vec2 a) {
  double l = Length(a);
  return l > 0 ? Vec2{a.x / l, a.y / l} : Vec2{1.0, 0.0};
}
static Vec2 LeftNormal(Vec2 d) { return Vec2{d.y, -d.x}; }
static Vec2 AsVec(IntPoint p) { return Vec2{double(p.x), double(p.y)}; }
static IntPoint RoundPoint(Vec2 p) { return IntPoint{int(std::lround(p.x)), int(std::lround(p.y))}; }
static double TurnDegrees(Vec2 in, Vec2 out) {
  double c = std::clamp(in.x * out.x + in.y * out.y, -1.0, 1.0);
  return std::acos(c) * 180.0 / kPi;
}

std::vector<double> PenWidths(const Stroke& s, const PenShape& pen) {
  std::vector<double> widths(s.size(), pen.width);
  if (pen.thinRatio >= 1.0 || s.size() < 2) return widths;
  Vec2 nib{std::cos(pen.nibDegrees * kPi / 180.0), -std::sin(pen.nibDegrees * kPi / 180.0)};
  for (size_t i = 0; i < s.size(); ++i) {
    Vec2 d = Unit(Sub(s[std::min(i + 1, s.size() - 1)], s[i > 0 ? i - 1 : 0]));
    double across = std::fabs(d.x * nib.y - d.y * nib.x);
    widths[i] = pen.width * std::max(pen.thinRatio, across);
  }
  return widths;
}

// ---- Coverage ----------------------------------------------------------------------

static bool InsideQuad(Vec2 p, const Vec2 q[4]) {
  bool in = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    if ((q[i].y > p.y) != (q[j].y > p.y) && p.x < (q[j].x - q[i].x) * (p.y - q[i].y) / (q[j].y - q[i].y) + q[i].x)
      in = !in;
  }
  return in;
}

bool ColumnCovers(const SatinColumn& c, Vec2 p) {
  for (size_t k = 0; k + 1 < c.size(); ++k) {
    Vec2 q[4] = {AsVec(c[k].left), AsVec(c[k + 1].left), AsVec(c[k + 1].right), AsVec(c[k].right)};
    double minX = std::min({q[0].x, q[1].x, q[2].x, q[3].x}), maxX = std::max({q[0].x, q[1].x, q[2].x, q[3].x});
    double minY = std::min({q[0].y, q[1].y, q[2].y, q[3].y}), maxY = std::max({q[0].y, q[1].y, q[2].y, q[3].y});
    if (p.x < minX || p.x > maxX || p.y < minY || p.y > maxY) continue;
    if (InsideQuad(p, q)) return true;
  }
  return false;
}

static bool AnyCovers(const std::vector<LetterColumn>& placed, Vec2 p) {
  for (const LetterColumn& c : placed)
    if (ColumnCovers(c.rungs, p)) return true;
  return false;
}

// ---- Polylines ---------------------------------------------------------------------

struct Piece {
  Stroke points;
  std::vector<double> widths;
  bool serif;
  bool closed;
  int order;
  double lineAt[2];  // the guide line each end is cut along; NAN for none
  double rank;       // the length of the stroke before its ends were extended
};

static std::vector<double> ArcLengths(const Stroke& s) {
  std::vector<double> arc(s.size(), 0.0);
  for (size_t i = 1; i < s.size(); ++i) arc[i] = arc[i - 1] + Length(Sub(s[i], s[i - 1]));
  return arc;
}

static Vec2 PointAt(const Stroke& s, const std::vector<double>& arc, double u) {
  if (u <= 0) return s.front();
  for (size_t i = 1; i < s.size(); ++i)
    if (u <= arc[i]) {
      double span = arc[i] - arc[i - 1];
      return Lerp(s[i - 1], s[i], span > 0 ? (u - arc[i - 1]) / span : 0.0);
    }
  return s.back();
}

static double ValueAt(const std::vector<double>& v, const std::vector<double>& arc, double u) {
  if (u <= 0) return v.front();
  for (size_t i = 1; i < v.size(); ++i)
    if (u <= arc[i]) {
      double span = arc[i] - arc[i - 1];
      return v[i - 1] + (v[i] - v[i - 1]) * (span > 0 ? (u - arc[i - 1]) / span : 0.0);
    }
  return v.back();
}

// The part of a piece between arc positions a and b.
static Piece SubPiece(const Piece& p, double a, double b) {
  std::vector<double> arc = ArcLengths(p.points);
  Piece out = p;
  out.points = {PointAt(p.points, arc, a)};
  out.widths = {ValueAt(p.widths, arc, a)};
  for (size_t i = 0; i < p.points.size(); ++i)
    if (arc[i] > a + 1e-6 && arc[i] < b - 1e-6) {
      out.points.push_back(p.points[i]);
      out.widths.push_back(p.widths[i]);
    }
  out.points.push_back(PointAt(p.points, arc, b));
  out.widths.push_back(ValueAt(p.widths, arc, b));
  out.lineAt[0] = a <= 1e-6 ? p.lineAt[0] : NAN;
  out.lineAt[1] = b >= arc.back() - 1e-6 ? p.lineAt[1] : NAN;
  return out;
}

// Corner cutting: every segment gives its points at a quarter and three quarters; the ends
// of an open polyline stay.
static void SmoothPiece(Piece* p, int rounds) {
  for (int r = 0; r < rounds && p->points.size() >= 3; ++r) {
    Stroke pts;
    std::vector<double> w;
    size_t n = p->points.size();
    size_t segments = p->closed ? n : n - 1;
    if (!p->closed) {
      pts.push_back(p->points.front());
      w.push_back(p->widths.front());
    }
    for (size_t i = 0; i < segments; ++i) {
      size_t j = (i + 1) % n;
      bool first = !p->closed && i == 0, last = !p->closed && i + 1 == segments;
      if (!first) {
        pts.push_back(Lerp(p->points[i], p->points[j], 0.25));
        w.push_back(p->widths[i] * 0.75 + p->widths[j] * 0.25);
      }
      if (!last) {
        pts.push_back(Lerp(p->points[i], p->points[j], 0.75));
        w.push_back(p->widths[i] * 0.25 + p->widths[j] * 0.75);
      }
    }
    if (!p->closed) {
      pts.push_back(p->points.back());
      w.push_back(p->widths.back());
    }
    p->points = pts;
    p->widths = w;
  }
}

static Stroke Dedupe(const Stroke& s, const std::vector<double>& w, std::vector<double>* outWidths) {
  Stroke out;
  outWidths->clear();
  for (size_t i = 0; i < s.size(); ++i)
    if (out.empty() || Length(Sub(s[i], out.back())) > 1e-6) {
      out.push_back(s[i]);
      outWidths->push_back(w[i]);
    }
  return out;
}

static double LineAtEnd(Vec2 end, Vec2 inward, const std::vector<double>& lines) {
  Vec2 d = Unit(inward);
  if (std::fabs(d.y) < 0.3) return NAN;  // a flat end is not cut along a line
  for (double l : lines)
    if (std::fabs(end.y - l) < 3.0) return l;
  return NAN;
}

// Moves an end of the piece outwards along its end segment.
static void ExtendEnd(Piece* p, int end, double by) {
  if (by <= 0) return;
  size_t n = p->points.size();
  Vec2 e = end ? p->points[n - 1] : p->points[0];
  Vec2 a = end ? p->points[n - 2] : p->points[1];
  Vec2 moved = Add(e, Scale(Unit(Sub(e, a)), by));
  if (end) p->points[n - 1] = moved;
  else p->points[0] = moved;
}

// How far an end cut along a horizontal line must reach past the line so that both rails
// cross it.
static double LineReach(const Piece& p, int end) {
  size_t n = p.points.size();
  Vec2 d = Unit(end ? Sub(p.points[n - 1], p.points[n - 2]) : Sub(p.points[0], p.points[1]));
  double half = (end ? p.widths[n - 1] : p.widths[0]) / 2.0;
  return std::min(3.0 * half, half * std::fabs(d.x) / std::max(std::fabs(d.y), 0.1)) + 2.0;
}

// Open strokes are cut at sharp turns; each piece reaches half the other's width past the
// corner, so the corner is covered by the piece placed first.
static std::vector<Piece> CutIntoPieces(const LetterStroke& ls, int order, const std::vector<double>& lines) {
  std::vector<double> w;
  Stroke s = Dedupe(ls.points, ls.widths, &w);
  std::vector<Piece> pieces;
  if (s.size() < 2) return pieces;
  bool closed = s.size() >= 4 && Length(Sub(s.front(), s.back())) < 1e-3;
  const size_t n = s.size();
  std::vector<size_t> cuts;
  for (size_t i = 1; i + 1 < n; ++i)
    if (TurnDegrees(Unit(Sub(s[i], s[i - 1])), Unit(Sub(s[i + 1], s[i]))) > SATIN_SPLIT_TURN) cuts.push_back(i);
  if (closed && TurnDegrees(Unit(Sub(s[n - 1], s[n - 2])), Unit(Sub(s[1], s[0]))) <= SATIN_SPLIT_TURN &&
      cuts.empty()) {
    Piece loop{s, w, ls.serif, true, order, {NAN, NAN}, 0.0};
    loop.points.pop_back();
    loop.widths.pop_back();
    pieces.push_back(loop);
    return pieces;
  }
  std::vector<size_t> bounds = {0};
  for (size_t c : cuts) bounds.push_back(c);
  bounds.push_back(n - 1);
  for (size_t k = 0; k + 1 < bounds.size(); ++k) {
    Piece p{Stroke(s.begin() + long(bounds[k]), s.begin() + long(bounds[k + 1]) + 1),
            std::vector<double>(w.begin() + long(bounds[k]), w.begin() + long(bounds[k + 1]) + 1), ls.serif, false,
            order * 100 + int(k), {NAN, NAN}, 0.0};
    p.rank = ArcLengths(p.points).back();
    size_t m = p.points.size();
    p.lineAt[0] = LineAtEnd(p.points[0], Sub(p.points[1], p.points[0]), lines);
    p.lineAt[1] = LineAtEnd(p.points[m - 1], Sub(p.points[m - 2], p.points[m - 1]), lines);
    double reach[2] = {0.0, 0.0};
    if (k > 0) reach[0] = w[bounds[k]] / 2.0;
    if (k + 2 < bounds.size()) reach[1] = w[bounds[k + 1]] / 2.0;
    for (int end = 0; end < 2; ++end) {
      if (!std::isnan(p.lineAt[end])) reach[end] = std::max(reach[end], LineReach(p, end));
      ExtendEnd(&p, end, reach[end]);
    }
    pieces.push_back(p);
  }
  return pieces;
}

// ---- Rails -------------------------------------------------------------------------

// Left and right rails of an open piece: mitred at inner points, square at the ends.
static void BuildRails(const Piece& p, Stroke* left, Stroke* right) {
  size_t n = p.points.size();
  left->assign(n, Vec2{0, 0});
  right->assign(n, Vec2{0, 0});
  for (size_t i = 0; i < n; ++i) {
    Vec2 in = Unit(Sub(p.points[i], p.points[i > 0 ? i - 1 : 0]));
    Vec2 out = Unit(Sub(p.points[std::min(i + 1, n - 1)], p.points[i]));
    if (i == 0) in = out;
    if (i + 1 == n) out = in;
    Vec2 a = LeftNormal(in), b = LeftNormal(out);
    Vec2 m = Unit(Add(a, b));
    double reach = p.widths[i] / 2.0 / std::max(0.5, m.x * a.x + m.y * a.y);
    (*left)[i] = Add(p.points[i], Scale(m, reach));
    (*right)[i] = Sub(p.points[i], Scale(m, reach));
  }
}

// Walks a rail back from one end (end 0: the start) while it lies inside the placed columns
// and returns the arc position where it leaves them, moved `overlap` back towards the end;
// the end itself when it lies outside them. A rail point on the outline of a placed column
// (a bar on the baseline meeting a stem cut along it) counts as inside when a point a little
// towards the other rail is.
static double JoinCut(const Stroke& rail, const std::vector<double>& arc, const Stroke& other,
                      const std::vector<double>& otherArc, int end, const std::vector<LetterColumn>& placed,
                      double overlap) {
  double total = arc.back();
  auto inside = [&](double u) {
    Vec2 p = PointAt(rail, arc, u);
    if (AnyCovers(placed, p)) return true;
    Vec2 q = PointAt(other, otherArc, total > 0 ? u / total * otherArc.back() : 0.0);
    double d = Length(Sub(q, p));
    return d > 6.0 && AnyCovers(placed, Add(p, Scale(Sub(q, p), 3.0 / d)));
  };
  const double step = 1.5;
  double u = end ? total : 0.0;
  if (!inside(u)) return u;
  while (end ? u > total / 2 : u < total / 2) {
    double next = end ? u - step : u + step;
    if (!inside(next)) break;
    u = next;
  }
  return end ? std::min(total, u + overlap) : std::max(0.0, u - overlap);
}

// Walks a rail back from one end, for at most `reach`, while it lies beyond line y = l
// (away from `bodySide`, the sign of y - l on the stroke's side) and returns where it comes
// back across the line; the end itself when it does not lie beyond it.
static double LineCut(const Stroke& rail, const std::vector<double>& arc, int end, double l, double bodySide,
                      double reach) {
  double total = arc.back();
  double u = end ? total : 0.0;
  auto beyond = [&](double at) { return (PointAt(rail, arc, at).y - l) * bodySide < 0; };
  if (!beyond(u)) return u;
  const double step = 1.0;
  for (double walked = 0; walked < reach; walked += step) {
    double next = std::clamp(end ? u - step : u + step, 0.0, total);
    if (!beyond(next)) {
      Vec2 a = PointAt(rail, arc, u), b = PointAt(rail, arc, next);
      double t = std::fabs(a.y - b.y) > 1e-9 ? (a.y - l) / (a.y - b.y) : 0.0;
      return u + (next - u) * std::clamp(t, 0.0, 1.0);
    }
    u = next;
  }
  return end ? total : 0.0;
}

// The column of an open piece whose ends are cut: along guide lines, and at the edges of
// the placed columns the piece runs into (joinedStart, joinedEnd).
static SatinColumn CutColumn(const Piece& p, bool joined[2], const std::vector<LetterColumn>& placed,
                             double overlap) {
  Stroke rails[2];
  BuildRails(p, &rails[0], &rails[1]);
  std::vector<double> arcs[2] = {ArcLengths(rails[0]), ArcLengths(rails[1])};
  double from[2], to[2];
  for (int r = 0; r < 2; ++r) {
    from[r] = 0.0;
    to[r] = arcs[r].back();
    if (joined[0]) from[r] = JoinCut(rails[r], arcs[r], rails[1 - r], arcs[1 - r], 0, placed, overlap);
    if (joined[1]) to[r] = JoinCut(rails[r], arcs[r], rails[1 - r], arcs[1 - r], 1, placed, overlap);
    size_t n = p.points.size();
    double reach = 4.0 * std::max(p.widths.front(), p.widths.back());
    if (!std::isnan(p.lineAt[0]))
      from[r] = std::max(from[r], LineCut(rails[r], arcs[r], 0, p.lineAt[0], p.points[1].y > p.lineAt[0] ? 1 : -1, reach));
    if (!std::isnan(p.lineAt[1]))
      to[r] = std::min(to[r], LineCut(rails[r], arcs[r], 1, p.lineAt[1], p.points[n - 2].y > p.lineAt[1] ? 1 : -1, reach));
    if (to[r] < from[r]) return {};
  }
  SatinColumn column;
  std::vector<Vec2> centres;
  auto push = [&](Vec2 l, Vec2 r) {
    column.push_back(Rung{RoundPoint(l), RoundPoint(r)});
    centres.push_back(Lerp(l, r, 0.5));
  };
  push(PointAt(rails[0], arcs[0], from[0]), PointAt(rails[1], arcs[1], from[1]));
  for (size_t i = 1; i + 1 < p.points.size(); ++i) {
    bool inside = true;
    for (int r = 0; r < 2; ++r) inside = inside && arcs[r][i] > from[r] + 1.0 && arcs[r][i] < to[r] - 1.0;
    if (inside) push(rails[0][i], rails[1][i]);
  }
  push(PointAt(rails[0], arcs[0], to[0]), PointAt(rails[1], arcs[1], to[1]));
  UntangleSatinColumn(&column, &centres);
  return column;
}

// ---- Split satins ------------------------------------------------------------------

static double RungLength(const Rung& r) { return std::hypot(double(r.left.x - r.right.x), double(r.left.y - r.right.y)); }

// A column with rungs longer than `limit` becomes side-by-side columns overlapping by
// `overlap`, each sewn back the way the one before it came.
static void SplitWideColumn(const LetterColumn& c, double limit, double overlap, std::vector<LetterColumn>* out) {
  double widest = 0;
  for (const Rung& r : c.rungs) widest = std::max(widest, RungLength(r));
  int parts = static_cast<int>(std::ceil(widest / limit));
  if (parts <= 1) {
    out->push_back(c);
    return;
  }
  for (int j = 0; j < parts; ++j) {
    LetterColumn part{{}, c.order};
    for (const Rung& r : c.rungs) {
      double len = std::max(RungLength(r), 1.0);
      double extra = overlap / 2.0 / len;
      double a = std::max(0.0, double(j) / parts - extra), b = std::min(1.0, double(j + 1) / parts + extra);
      Vec2 l = AsVec(r.left), rr = AsVec(r.right);
      part.rungs.push_back(Rung{RoundPoint(Lerp(l, rr, a)), RoundPoint(Lerp(l, rr, b))});
    }
    if (j % 2 == 1) std::reverse(part.rungs.begin(), part.rungs.end());
    out->push_back(part);
  }
}

// ---- The letter --------------------------------------------------------------------

// The pieces of the placed columns cut out of an open piece: the runs of its centre line
// outside them, each reaching into the columns it meets far enough for its rails to.
static void PlaceOpenPiece(const Piece& p, const LetterColumnPlan& plan, std::vector<LetterColumn>* placed) {
  std::vector<double> arc = ArcLengths(p.points);
  double total = arc.back();
  double widest = *std::max_element(p.widths.begin(), p.widths.end());
  const double step = 2.0;
  int samples = std::max(2, int(std::ceil(total / step)) + 1);
  std::vector<bool> inside(size_t(samples), false);
  for (int j = 0; j < samples; ++j)
    inside[size_t(j)] = AnyCovers(*placed, PointAt(p.points, arc, total * j / (samples - 1)));
  auto at = [&](int j) { return total * j / (samples - 1); };
  std::vector<LetterColumn> made;
  for (int j = 0; j < samples;) {
    if (inside[size_t(j)]) {
      ++j;
      continue;
    }
    int k = j;
    while (k + 1 < samples && !inside[size_t(k + 1)]) ++k;
    bool joined[2] = {j > 0, k + 1 < samples};
    double reach = 1.5 * widest + plan.overlap;
    double a = 0.0, b = total;
    if (joined[0]) {
      int before = j - 1;
      while (before > 0 && inside[size_t(before - 1)]) --before;
      double mid = before == 0 ? 0.0 : (at(before) + at(j)) / 2;
      a = std::max(mid, at(j) - reach);
    }
    if (joined[1]) {
      int after = k + 1;
      while (after + 1 < samples && inside[size_t(after + 1)]) ++after;
      double mid = after + 1 == samples ? total : (at(after) + at(k)) / 2;
      b = std::min(mid, at(k) + reach);
    }
    // A short stub left over at a stroke's end (a corner reaching past a cut end) is dropped.
    double shortest = joined[0] && joined[1] ? 0.4 * widest : 0.9 * widest;
    if (at(k) - at(j) >= shortest || (!joined[0] && !joined[1])) {
      Piece sub = SubPiece(p, a, b);
      SatinColumn c = CutColumn(sub, joined, *placed, plan.overlap);
      if (c.size() >= 2) made.push_back(LetterColumn{c, p.order});
    }
    j = k + 1;
  }
  for (LetterColumn& c : made) placed->push_back(c);
}

// Points where a piece runs along a guide line move inside it by half the width, fading
// out over one and a half half-widths and as the piece steepens, so that bars and round tops
// and bottoms end on the line.
static void MoveInsideGuideLines(Piece* p, const LetterColumnPlan& plan) {
  if (p->serif || p->points.size() < 2) return;
  const size_t n = p->points.size();
  Stroke moved = p->points;
  for (size_t i = 0; i < n; ++i) {
    size_t a = p->closed ? (i + n - 1) % n : (i > 0 ? i - 1 : 0);
    size_t b = p->closed ? (i + 1) % n : std::min(i + 1, n - 1);
    Vec2 d = Unit(Sub(p->points[b], p->points[a]));
    if (std::fabs(d.y) > 0.7) continue;
    double half = p->widths[i] / 2.0;
    for (size_t l = 0; l < plan.guideLines.size() && l < plan.insideSides.size(); ++l) {
      double off = (p->points[i].y - plan.guideLines[l]) * plan.insideSides[l];
      if (off < -3.0 || off > 1.5 * half) continue;
      double flat = 1.0 - std::fabs(d.y) / 0.7;  // a curve's slope fades the move out as well
      moved[i].y += plan.insideSides[l] * half * std::clamp(1.0 - off / (1.5 * half), 0.0, 1.0) * std::sqrt(flat);
      break;
    }
  }
  p->points = moved;
}

std::vector<LetterColumn> BuildLetterColumns(const std::vector<LetterStroke>& strokes, const LetterColumnPlan& plan) {
  std::vector<Piece> pieces;
  for (size_t i = 0; i < strokes.size(); ++i)
    for (Piece& p : CutIntoPieces(strokes[i], int(i), plan.guideLines)) {
      MoveInsideGuideLines(&p, plan);
      SmoothPiece(&p, plan.smoothing);
      pieces.push_back(p);
    }
  // Closed loops first, then serifs, then the longer strokes (as drawn, before their ends
  // reach out): later pieces stop at them.
  std::stable_sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) {
    if (a.closed != b.closed) return a.closed;
    if (a.serif != b.serif) return a.serif;
    return a.rank > b.rank;
  });
  std::vector<LetterColumn> placed;
  for (const Piece& p : pieces) {
    if (p.closed) {
      Stroke ring = p.points;
      std::vector<double> w = p.widths;
      ring.push_back(ring.front());
      w.push_back(w.front());
      for (SatinColumn& c : BuildSatinColumnsOfWidths(ring, w)) placed.push_back(LetterColumn{c, p.order * 100});
    } else {
      PlaceOpenPiece(p, plan, &placed);
    }
  }
  std::vector<LetterColumn> out;
  for (const LetterColumn& c : placed) SplitWideColumn(c, plan.splitWidth, plan.overlap, &out);
  return out;
}
