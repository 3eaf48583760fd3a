// The bundled motifs and lace library: frames and ornaments drawn as satin columns, and
// small running-stitch lace designs.
#include <cmath>

#include "design/object_record.h"
#include "resources/glyphgen/glyphgen.h"

static const double kPi = 3.14159265358979323846;

// Motif pictures are drawn about 2 inches high: y from -508 (top) to 0 (bottom).
constexpr uint16_t MOTIF_BASE_SIZE = 200;

struct MotifPicture {
  std::vector<Stroke> strokes;
  std::vector<double> widths;
  int width;  // the picture's advance
};

static Stroke Circle(Vec2 c, double r, int segments) {
  Stroke s;
  for (int i = 0; i <= segments; ++i) {
    double a = 2.0 * kPi * (i % segments) / segments;
    s.push_back(Vec2{c.x + r * std::cos(a), c.y - r * std::sin(a)});
  }
  return s;
}

// The arc from a to b whose middle stands `bulge` times the chord to the left of the
// direction a -> b (bulge below one half: the shorter arc), as `segments` pieces.
static Stroke Arc(Vec2 a, Vec2 b, double bulge, int segments) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double chord = std::hypot(dx, dy);
  double sagitta = bulge * chord;
  double r = (chord * chord / 4 + sagitta * sagitta) / (2 * sagitta);
  Vec2 left{dy / chord, -dx / chord};
  Vec2 centre{(a.x + b.x) / 2 - left.x * (r - sagitta), (a.y + b.y) / 2 - left.y * (r - sagitta)};
  double a0 = std::atan2(a.y - centre.y, a.x - centre.x);
  double sweep = std::remainder(std::atan2(b.y - centre.y, b.x - centre.x) - a0, 2 * kPi);
  Stroke s;
  for (int i = 0; i <= segments; ++i) {
    double t = a0 + sweep * i / segments;
    s.push_back(Vec2{centre.x + r * std::cos(t), centre.y + r * std::sin(t)});
  }
  s.front() = a;
  s.back() = b;
  return s;
}

static MotifPicture RingFrame() {
  return MotifPicture{{Circle(Vec2{254, -254}, 236, 72)}, {28}, 508};
}

static MotifPicture DoubleRingFrame() {
  return MotifPicture{{Circle(Vec2{254, -254}, 240, 72), Circle(Vec2{254, -254}, 204, 64)}, {22, 12}, 508};
}

static MotifPicture DiamondFrame() {
  Stroke s{{254, -6}, {502, -254}, {254, -502}, {6, -254}, {254, -6}};
  return MotifPicture{{s}, {26}, 508};
}

// An S-shaped scroll: a spiral curling in at each end, joined through the middle.
static MotifPicture ScrollOrnament() {
  const Vec2 middle{380, -254};
  Stroke half;  // from the middle out to the left spiral's centre
  const Vec2 c{150, -300};
  const int steps = 40;
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    double r = 120.0 - 90.0 * t;
    double a = kPi / 2 + 2.2 * kPi * t;  // starting at the top, turning anticlockwise on the page
    half.push_back(Vec2{c.x + r * std::cos(a), c.y - r * std::sin(a)});
  }
  // Sewn from the left spiral's centre outwards, across the middle on an S-curve that
  // leaves and meets the spirals along their own direction, and into the right spiral,
  // which is the left one turned half round about the middle.
  Stroke s(half.rbegin(), half.rend());
  Vec2 from = half.front();
  Vec2 to{2 * middle.x - from.x, 2 * middle.y - from.y};
  double pull = 0.5 * (to.x - from.x);
  for (int j = 1; j < 16; ++j) {
    double t = j / 16.0, u = 1 - t;
    double x = u * u * u * from.x + 3 * u * u * t * (from.x + pull) + 3 * u * t * t * (to.x - pull) + t * t * t * to.x;
    double y = u * u * u * from.y + 3 * u * u * t * from.y + 3 * u * t * t * to.y + t * t * t * to.y;
    s.push_back(Vec2{x, y});
  }
  for (const Vec2& p : half) s.push_back(Vec2{2 * middle.x - p.x, 2 * middle.y - p.y});
  return MotifPicture{{s}, {24}, 760};
}

// Four pointed petals around a small ring.
static MotifPicture FlowerOrnament() {
  MotifPicture m{{}, {}, 508};
  const Vec2 c{254, -254};
  for (int k = 0; k < 4; ++k) {
    double a = kPi / 4 + k * kPi / 2;
    Vec2 inner{c.x + 46 * std::cos(a), c.y - 46 * std::sin(a)};
    Vec2 tip{c.x + 236 * std::cos(a), c.y - 236 * std::sin(a)};
    Stroke out = Arc(inner, tip, 0.22, 16);
    Stroke back = Arc(tip, inner, 0.22, 16);
    Stroke petal = out;
    for (size_t i = 1; i < back.size(); ++i) petal.push_back(back[i]);
    m.strokes.push_back(petal);
    m.widths.push_back(18);
  }
  m.strokes.push_back(Circle(c, 30, 24));
  m.widths.push_back(16);
  return m;
}

static MotifPicture HeartOrnament() {
  Stroke s;
  const int steps = 96;
  for (int i = 0; i <= steps; ++i) {
    double t = 2 * kPi * (i % steps) / steps;
    double x = 16 * std::pow(std::sin(t), 3);
    double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    s.push_back(Vec2{254 + 14.5 * x, -262 - 14.5 * y});
  }
  return MotifPicture{{s}, {22}, 508};
}

static BundledFile BuildMotif(const char* name, const std::vector<MotifPicture>& pictures) {
  const GlyphSetWords words{0, 100, MOTIF_BASE_SIZE, static_cast<uint16_t>(pictures.size())};
  RecordChain chain{{}, 0, 0};
  for (int code = GLYPH_FIRST_CODE; code <= GLYPH_LAST_CODE; ++code) {
    size_t picture = static_cast<size_t>(code - 'A');
    GlyphDraft draft = BlankGlyph(0);
    if (code >= 'A' && picture < pictures.size()) {
      const MotifPicture& m = pictures[picture];
      draft = DraftGlyph(m.strokes, m.widths, GLYPH_BLOCK, m.width, MOTIF_BASE_SIZE);
    }
    AppendGlyphGroups(&chain, code, draft, words);
  }
  return BundledFile{std::string("Monogram Motifs/") + name + ".mtf", BuildGlyphSetFile(GLYPHS_MOTIF, words, chain)};
}

void BuildBundledMotifs(std::vector<BundledFile>* files) {
  files->push_back(BuildMotif("Frames", {RingFrame(), DoubleRingFrame(), DiamondFrame()}));
  files->push_back(BuildMotif("Ornaments", {ScrollOrnament(), FlowerOrnament(), HeartOrnament()}));
}

// ---- Lace library ------------------------------------------------------------------
// Each design runs from (0, 0) to (100, 0) with y upwards; a design may use several records.
static std::vector<std::vector<Vec2>> LaceDesign(int n) {
  std::vector<Vec2> p;
  switch (n) {
    case 1:  // zigzag
      return {{{0, 0}, {25, 30}, {75, -30}, {100, 0}}};
    case 2:  // scallop
      for (int i = 0; i <= 12; ++i) p.push_back(Vec2{50 - 50 * std::cos(kPi * i / 12), 40 * std::sin(kPi * i / 12)});
      return {p};
    case 3:  // running loops
      for (int i = 0; i <= 24; ++i) {
        double t = i / 24.0;
        p.push_back(Vec2{100 * t - 28 * std::sin(2 * kPi * t), 28 * (1 - std::cos(2 * kPi * t))});
      }
      return {p};
    case 4:  // wave
      for (int i = 0; i <= 16; ++i) p.push_back(Vec2{100 * i / 16.0, 30 * std::sin(2 * kPi * i / 16)});
      return {p};
    case 5:  // battlement
      return {{{0, 0}, {0, 25}, {50, 25}, {50, -25}, {100, -25}, {100, 0}}};
    default:  // diamond with its middle line, in two records
      return {{{0, 0}, {50, 30}, {100, 0}}, {{50, -30}, {0, 0}, {100, 0}}};
  }
}
constexpr int LACE_DESIGN_COUNT = 6;

void BuildBundledLaceLibrary(std::vector<BundledFile>* files) {
  // The head is the design's start jump; the designs stand side by side on the page, each
  // followed by a jump-trim that separates it from the next.
  std::vector<std::vector<std::vector<IntPoint>>> designs;
  for (int n = 1; n <= LACE_DESIGN_COUNT; ++n) {
    std::vector<std::vector<IntPoint>> records;
    for (const std::vector<Vec2>& r : LaceDesign(n)) {
      std::vector<IntPoint> pts;
      for (const Vec2& v : r)
        pts.push_back(IntPoint{static_cast<int>(std::lround(v.x)) + 160 * (n - 1), -static_cast<int>(std::lround(v.y))});
      records.push_back(pts);
    }
    designs.push_back(records);
  }
  RecordChain chain{{}, 0, 0};
  AppendRecord(&chain, RecordWords{OBJ_JUMP, 0, GLYPH_JUMP_LENGTH, 0, 0, 0, 0}, {{0, 0}, designs[0][0][0]});
  for (size_t n = 0; n < designs.size(); ++n) {
    for (const std::vector<IntPoint>& r : designs[n])
      AppendRecord(&chain, RecordWords{OBJ_WALK, 0, GLYPH_WALK_LENGTH, 0, 0, 0, 0}, r);
    IntPoint end = designs[n].back().back();
    IntPoint next = n + 1 < designs.size() ? designs[n + 1][0][0] : end;
    AppendRecord(&chain, RecordWords{OBJ_JUMP_TRIM, 0, GLYPH_JUMP_LENGTH, 0, 0, 0, 0}, {end, next});
  }
  files->push_back(BundledFile{"LaceObjects.ldf", BuildDesignFile(chain)});
}
