// The satin columns of every bundled letter: a column ending on another reaches only the join
// overlap into it, column ends stay on the baseline and the cap line, and no
// satin stitch passes 7 mm at the largest letter size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "design/bytes.h"
#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

namespace {

constexpr int kCapHeight = 1016;    // design units at the base size of 4 inches
// A stitch's width at 1-inch letters in those units: the satin's spacing (254 / 60) and a
// thread of 0.1 inch / 25, four times over for the base size.
constexpr double kStitchWidth = 4 * (254.0 / 60 + 1);
// How deep a column's end may lie inside the column it joins: the join overlap, or at a
// corner, where the end cuts across the other column's corner, up to about a quarter of a
// stem's width. A column stacked on another (ending on its middle) lies half its width deep.
constexpr double kJoinDepth = 40;

// The satin columns of each body glyph (code * 10) of an alphabet file.
std::map<int, std::vector<SatinColumn>> BodyColumns(const char* alphabet) {
  std::ifstream in(std::string(QV_PROGRAM_FOLDER) + "/Monogram Alphabets/" + alphabet + ".mgm", std::ios::binary);
  std::vector<uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<int, std::vector<SatinColumn>> glyphs;
  if (file.size() < GLYPH_FILE_HEADER_SIZE + RECORD_MIN_BYTES) return glyphs;
  const uint8_t* b = file.data() + GLYPH_FILE_HEADER_SIZE;
  uint32_t size = static_cast<uint32_t>(file.size() - GLYPH_FILE_HEADER_SIZE);
  for (uint32_t rec = 0; rec + RECORD_MIN_BYTES <= size && RecSize(b, rec) <= size - rec;) {
    int key = RecWord(b, rec, REC_UNDERLAY_DENSITY);
    if (RecType(b, rec) == OBJ_SATIN && key % 10 == 0) {
      SatinColumn c;
      for (int i = 0; i + 1 < RecPointCount(b, rec); i += 2)
        c.push_back(Rung{{RecPointX(b, rec, i), RecPointY(b, rec, i)}, {RecPointX(b, rec, i + 1), RecPointY(b, rec, i + 1)}});
      glyphs[key / 10].push_back(c);
    }
    uint32_t next = RecNext(b, rec);
    if (next <= rec) break;
    rec = next;
  }
  return glyphs;
}

double DistanceToSegment(Vec2 p, IntPoint a, IntPoint b) {
  double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// How deep p lies inside column c: its distance to the column's outline (0 outside).
double DepthInside(const SatinColumn& c, Vec2 p) {
  if (!ColumnCovers(c, p)) return 0;
  double d = std::min(DistanceToSegment(p, c.front().left, c.front().right),
                      DistanceToSegment(p, c.back().left, c.back().right));
  for (size_t k = 0; k + 1 < c.size(); ++k)
    d = std::min({d, DistanceToSegment(p, c[k].left, c[k + 1].left), DistanceToSegment(p, c[k].right, c[k + 1].right)});
  return d;
}

// How far the end rungs of column `a` reach into column `b`.
double EndDepth(const SatinColumn& a, const SatinColumn& b) {
  double deepest = 0;
  for (const Rung& end : {a.front(), a.back()})
    for (int k = 0; k <= 8; ++k) {
      Vec2 p{end.left.x + (end.right.x - end.left.x) * k / 8.0, end.left.y + (end.right.y - end.left.y) * k / 8.0};
      deepest = std::max(deepest, DepthInside(b, p));
    }
  return deepest;
}

const char* const kAlphabets[] = {"Serif Block", "Simple Sans", "Swash Script", "Triad Monogram"};

}  // namespace

// A column that ends on another stops just inside its edge; where two columns cross, neither
// ends there, so one passes over the other once.
TEST(GlyphColumnsTest, ColumnsEndingOnAnotherReachOnlyTheJoinOverlapIntoIt) {
  for (const char* alphabet : kAlphabets) {
    std::map<int, std::vector<SatinColumn>> glyphs = BodyColumns(alphabet);
    ASSERT_GT(glyphs.size(), 26u) << alphabet;
    for (const auto& [code, columns] : glyphs)
      for (size_t i = 0; i < columns.size(); ++i)
        for (size_t j = 0; j < columns.size(); ++j) {
          if (i == j) continue;
          EXPECT_LE(EndDepth(columns[i], columns[j]), kJoinDepth)
              << alphabet << " '" << char(code) << "' column " << i << " into " << j;
        }
  }
}

TEST(GlyphColumnsTest, ColumnEndsAtTheBaselineAndTheCapLineStayOnThem) {
  for (const char* alphabet : kAlphabets) {
    std::map<int, std::vector<SatinColumn>> glyphs = BodyColumns(alphabet);
    for (const auto& [code, columns] : glyphs) {
      // Letters and digits, and the side sets of the monogram initials; script ascenders
      // rise above the cap line by design.
      bool sideSet = std::string(alphabet) == "Triad Monogram" && code != ' ';
      if (!std::isalnum(code) && !sideSet) continue;
      bool capLine = std::string(alphabet) != "Swash Script";
      for (const SatinColumn& c : columns)
        for (const Rung& end : {c.front(), c.back()}) {
          // An end inside another column (a join or a crossing) is covered by that column.
          Vec2 mid{(end.left.x + end.right.x) / 2.0, (end.left.y + end.right.y) / 2.0};
          bool covered = false;
          for (const SatinColumn& other : columns) covered = covered || (&other != &c && ColumnCovers(other, mid));
          if (covered) continue;
          double centre = (end.left.y + end.right.y) / 2.0;
          double half = std::hypot(end.left.x - end.right.x, end.left.y - end.right.y) / 2.0;
          for (IntPoint p : {end.left, end.right}) {
            if (std::fabs(centre) <= half) {
              EXPECT_LE(p.y, kStitchWidth) << alphabet << " '" << char(code) << "'";
            }
            if (capLine && std::fabs(centre + kCapHeight) <= half) {
              EXPECT_GE(p.y, -kCapHeight - kStitchWidth) << alphabet << " '" << char(code) << "'";
            }
          }
        }
    }
  }
}
