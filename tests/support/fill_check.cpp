// Checks of generated fill rows against the area they fill.
#include "tests/support/fill_check.h"

#include <cmath>
#include <cstdio>

#include "design/design_globals.h"

// Turns the generator's flat point arrays into rows and travel runs, then tests those rows against
// the polygon they should fill. CheckFillRows works both ways: samples along each row must lie in
// the area, and grid points of the area must have a row nearby. Stored outlines have y down and
// generated rows y up, so outline y values are negated before the two are compared.
FillRows ReadGeneratedRows() {
  FillRows out;
  for (int32_t k = 0; k < gGenPointCount;) {
    // A run lasts from a jump mark to the next colour change mark, and neither mark is kept.
    // Without a closing mark the points are still kept, but the result is flagged and reading
    // ends.
    if (gGenPointX[k] == MARK_JUMP) {
      std::vector<std::pair<int, int>> run;
      int32_t j = k + 1;
      for (; j < gGenPointCount && gGenPointX[j] != MARK_COLOUR_CHANGE; ++j) run.emplace_back(gGenPointX[j], gGenPointY[j]);
      if (j >= gGenPointCount) out.wellFormed = false;
      out.runs.push_back(run);
      k = j + 1;
      continue;
    }
    if (k + 1 >= gGenPointCount || gGenPointX[k + 1] == MARK_JUMP) {
      out.wellFormed = false;
      // Only the lone point is skipped, so a jump mark right after it still opens its run.
      ++k;
      continue;
    }
    out.rows.push_back({static_cast<double>(gGenPointX[k]), static_cast<double>(gGenPointY[k]),
                        static_cast<double>(gGenPointX[k + 1]), static_cast<double>(gGenPointY[k + 1])});
    k += 2;
  }
  return out;
}

namespace {

struct Edge {
  double x0, y0, x1, y1;
};

std::vector<Edge> EdgesOf(const FillPolygon& outline, const std::vector<FillPolygon>& holes) {
  std::vector<Edge> edges;
  auto add = [&](const FillPolygon& p) {
    for (size_t i = 0; i < p.size(); ++i) {
      // The modulo joins the last point to the first, so a polygon need not repeat its starting
      // point.
      auto a = p[i], b = p[(i + 1) % p.size()];
      edges.push_back({double(a.first), -double(a.second), double(b.first), -double(b.second)});
    }
  };
  add(outline);
  for (const FillPolygon& h : holes) add(h);
  return edges;
}

// Counts the edges crossed by a ray to the right; an odd number means inside. Holes simply add
// crossings, whatever their direction. The one-sided y test counts a shared vertex once and skips
// level edges, which would divide by zero.
bool Inside(const std::vector<Edge>& edges, double x, double y) {
  bool in = false;
  for (const Edge& e : edges)
    if ((e.y0 > y) != (e.y1 > y) && x < e.x0 + (y - e.y0) * (e.x1 - e.x0) / (e.y1 - e.y0)) in = !in;
  return in;
}

double DistanceToBoundary(const std::vector<Edge>& edges, double x, double y) {
  double best = INFINITY;
  for (const Edge& e : edges) {
    double dx = e.x1 - e.x0, dy = e.y1 - e.y0, l2 = dx * dx + dy * dy;
    // Position of the nearest point along the edge, clamped to 0..1 so that the ends count beyond
    // it. An edge of no length is treated as its first point.
    double t = l2 > 0 ? ((x - e.x0) * dx + (y - e.y0) * dy) / l2 : 0;
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    best = std::fmin(best, std::hypot(x - (e.x0 + t * dx), y - (e.y0 + t * dy)));
  }
  return best;
}

}  // namespace

std::vector<std::string> CheckFillRows(const FillRows& rows, const FillPolygon& outline,
                                       const std::vector<FillPolygon>& holes, double angleDegrees, double spacing,
                                       double offset, double tolerance) {
  std::vector<std::string> problems;
  auto note = [&](const char* what, double x, double y) {
    char text[120];
    std::snprintf(text, sizeof text, "%s at (%.1f, %.1f)", what, x, y);
    // Stops at 12 entries, as one bad fill could fail at thousands of grid points.
    if (problems.size() < 12) problems.push_back(text);
  };
  std::vector<Edge> edges = EdgesOf(outline, holes);
  double a = angleDegrees * M_PI / 180.0;
  // At 0 degrees this is (1, 0), so the rows themselves run along (0, 1), straight up.
  double nx = std::cos(a), ny = std::sin(a);  // across the rows
  double dx = -ny, dy = nx;                   // along them
  struct Span {
    double u, v0, v1;
  };
  std::vector<Span> spans;
  for (const FillRow& r : rows.rows) {
    double length = std::hypot(r.x1 - r.x0, r.y1 - r.y0);
    if (length <= 2 * offset) continue;  // a row of no length at a vertex
    double ux = (r.x1 - r.x0) / length, uy = (r.y1 - r.y0) / length;
    // A positive offset moves both ends inward: a row from 0 to 100 with offset 5 is checked from
    // 5 to 95.
    double x0 = r.x0 + ux * offset, y0 = r.y0 + uy * offset, x1 = r.x1 - ux * offset, y1 = r.y1 - uy * offset;
    // Both ends are truncated to whole units, which may tilt a row by up to 2.8 units.
    if (std::fabs((x1 - x0) * nx + (y1 - y0) * ny) > 2.8) note("row across the fill angle", x0, y0);
    // 41 evenly spaced samples, both ends included.
    for (int k = 0; k <= 40; ++k) {
      double x = x0 + (x1 - x0) * k / 40, y = y0 + (y1 - y0) * k / 40;
      if (!Inside(edges, x, y) && DistanceToBoundary(edges, x, y) > tolerance) {
        char what[60];
        std::snprintf(what, sizeof what, "row outside the area by %.1f", DistanceToBoundary(edges, x, y));
        note(what, x, y);
      }
    }
    double v0 = x0 * dx + y0 * dy, v1 = x1 * dx + y1 * dy;
    // A row is kept as its position across the fill and its range along it, sorted so that rows
    // stitched in either direction compare alike.
    spans.push_back({x0 * nx + y0 * ny, std::fmin(v0, v1), std::fmax(v0, v1)});
  }
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (auto [x, y] : outline) minX = std::fmin(minX, x), maxX = std::fmax(maxX, x), minY = std::fmin(minY, -y), maxY = std::fmax(maxY, -y);
  for (double y = minY; y <= maxY; y += 2.0) {
    for (double x = minX; x <= maxX; x += 2.0) {
      // Points close to the boundary may stay bare; only those deeper than the tolerance need a
      // row.
      if (!Inside(edges, x, y) || DistanceToBoundary(edges, x, y) <= tolerance) continue;
      double u = x * nx + y * ny, v = x * dx + y * dy;
      bool covered = false;
      // With spacing 4 and tolerance 1, a row up to 3 units away covers the point if its range,
      // widened by 1 at each end, reaches it.
      for (const Span& s : spans)
        if (std::fabs(s.u - u) <= spacing / 2 + tolerance && v >= s.v0 - tolerance && v <= s.v1 + tolerance) {
          covered = true;
          break;
        }
      if (!covered) note("point without a row", x, y);
    }
  }
  return problems;
}
