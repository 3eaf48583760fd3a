// The bundled alphabets: stroke-font letters as satin columns, with slab serifs, joined
// script letters and the three initial sets of the monogram alphabet.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "resources/glyphgen/glyphgen.h"

// Stroke-font frame: the baseline, cap line, x-height and descender line (y downwards).
constexpr double FONT_BASELINE = 9.0;
constexpr double FONT_CAP_LINE = -12.0;
constexpr double FONT_X_HEIGHT = -5.0;
constexpr double FONT_DESCENDER = 16.0;
constexpr double FONT_CAP_HEIGHT = FONT_BASELINE - FONT_CAP_LINE;

// Glyphs are drawn at a base size of 4 inches, so that the quarter steps of the connection
// points fall on whole design units.
constexpr uint16_t ALPHABET_BASE_SIZE = 400;

enum InitialSet { SET_PLAIN = 0, SET_LEFT = 1, SET_MIDDLE = 2, SET_RIGHT = 3 };

struct AlphabetPlan {
  const char* name;
  const char* fontFile;
  uint16_t alphabetClass;
  uint16_t minLetterSize;
  PenShape pen;  // font units
  GlyphStyle style;
  bool serifs;
};

// Columns reach this far (design units at the base size) into the column they join.
constexpr double LETTER_JOIN_OVERLAP = 14.0;
// No satin stitch longer than 7 mm at the largest letter size of 3 inches: wider columns
// are split (design units at the base size of 4 inches, with room for the zigzag's slant).
constexpr double LETTER_LARGEST_SIZE = 300.0;
constexpr double LETTER_SPLIT_WIDTH = 55.0 * ALPHABET_BASE_SIZE / LETTER_LARGEST_SIZE;

static double DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  double dx = b.x - a.x, dy = b.y - a.y;
  double l2 = dx * dx + dy * dy;
  double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// True when no other stroke, and no part of its own stroke beyond the end segment,
// comes within `reach` of the end point of stroke s (atEnd: last point, else first).
static bool StrokeEndIsFree(const std::vector<Stroke>& strokes, size_t s, bool atEnd, double reach) {
  const Stroke& own = strokes[s];
  Vec2 e = atEnd ? own.back() : own.front();
  for (size_t i = 0; i < strokes.size(); ++i) {
    const Stroke& t = strokes[i];
    for (size_t k = 0; k + 1 < t.size(); ++k) {
      if (i == s && ((atEnd && k + 2 == t.size()) || (!atEnd && k == 0))) continue;
      if (DistanceToSegment(e, t[k], t[k + 1]) < reach) return false;
    }
    if (t.size() == 1 && i != s && std::hypot(e.x - t[0].x, e.y - t[0].y) < reach) return false;
  }
  return true;
}

// Serifs: a short bar across every free, upright stroke end that stands on the baseline, the
// cap line, the x-height or the descender line, tapering from the stem to its tips, its outer
// edge on that line; the stem stops just inside it.
static void AddSerifs(std::vector<LetterStroke>* strokes) {
  const double lines[] = {FONT_BASELINE, FONT_CAP_LINE, FONT_X_HEIGHT, FONT_DESCENDER};
  std::vector<Stroke> plain;
  for (const LetterStroke& s : *strokes) plain.push_back(s.points);
  std::vector<LetterStroke> serifs;
  for (size_t s = 0; s < strokes->size(); ++s) {
    const Stroke& st = (*strokes)[s].points;
    if (st.size() < 2) continue;
    for (int end = 0; end < 2; ++end) {
      Vec2 e = end ? st.back() : st.front();
      Vec2 a = end ? st[st.size() - 2] : st[1];
      double dx = e.x - a.x, dy = e.y - a.y;
      if (std::fabs(dx) > 0.6 * std::fabs(dy) || dy == 0.0) continue;
      bool onLine = false;
      for (double l : lines) onLine = onLine || std::fabs(e.y - l) < 0.01;
      if (!onLine || !StrokeEndIsFree(plain, s, end == 1, 0.75)) continue;
      double stem = end ? (*strokes)[s].widths.back() : (*strokes)[s].widths.front();
      double reach = 0.8 * stem + 1.2;
      double root = 0.62 * stem, tip = 0.34 * stem;
      // The stroke arrives from above (dy > 0) at a foot, from below at a head.
      double inward = dy > 0 ? -1.0 : 1.0;
      serifs.push_back(LetterStroke{Stroke{Vec2{e.x - reach, e.y + inward * tip / 2.0}, Vec2{e.x, e.y + inward * root / 2.0},
                                           Vec2{e.x + reach, e.y + inward * tip / 2.0}},
                                    {tip, root, tip}, true});
    }
  }
  for (const LetterStroke& s : serifs) strokes->push_back(s);
}

// Bends one side of a capital onto an arc: at mid-height the letter keeps its width, towards
// the cap line and the baseline the outer half of the rounded side is drawn in by 30 %.
static void RoundOneSide(std::vector<LetterStroke>* strokes, double left, double right, InitialSet set) {
  const double middle = (FONT_CAP_LINE + FONT_BASELINE) / 2.0;
  const double halfHeight = FONT_CAP_HEIGHT / 2.0;
  for (LetterStroke& ls : *strokes) {
    Stroke& s = ls.points;
    std::vector<double> fineWidths;
    Stroke fine;
    for (size_t i = 0; i < s.size(); ++i) {
      if (i > 0) {
        Vec2 a = s[i - 1], b = s[i];
        int pieces = static_cast<int>(std::ceil(std::hypot(b.x - a.x, b.y - a.y) / 1.5));
        for (int j = 1; j < pieces; ++j) {
          fine.push_back(Vec2{a.x + (b.x - a.x) * j / pieces, a.y + (b.y - a.y) * j / pieces});
          fineWidths.push_back(ls.widths[i - 1] + (ls.widths[i] - ls.widths[i - 1]) * j / pieces);
        }
      }
      fine.push_back(s[i]);
      fineWidths.push_back(ls.widths[i]);
    }
    // Only the rounded half moves, so that stems and vertices in the middle keep their places.
    const double centre = (left + right) / 2.0;
    for (Vec2& p : fine) {
      double t = std::clamp((p.y - middle) / halfHeight, -1.0, 1.0);
      double keep = 0.7 + 0.3 * (1.0 - t * t);
      if (set == SET_LEFT && p.x < centre) p.x = centre - (centre - p.x) * keep;
      if (set == SET_RIGHT && p.x > centre) p.x = centre + (p.x - centre) * keep;
    }
    s = fine;
    ls.widths = fineWidths;
  }
}

// A dot in a stroke font is a tiny closed figure, alone or at the head or tail of a
// stroke (a comma, an apostrophe). Each becomes a bar one column width long, and the rest
// of its stroke goes on from where the dot ends.
constexpr double FONT_DOT_SIZE = 2.2;

struct Box {
  double minX, maxX, minY, maxY;
};

// The box of points [from, to) of s.
static Box BoxOf(const Stroke& s, size_t from, size_t to) {
  Box b{s[from].x, s[from].x, s[from].y, s[from].y};
  for (size_t i = from; i < to; ++i) {
    b.minX = std::min(b.minX, s[i].x);
    b.maxX = std::max(b.maxX, s[i].x);
    b.minY = std::min(b.minY, s[i].y);
    b.maxY = std::max(b.maxY, s[i].y);
  }
  return b;
}

static double Extent(const Stroke& s, size_t from, size_t to) {
  Box b = BoxOf(s, from, to);
  return std::max(b.maxX - b.minX, b.maxY - b.minY);
}

// The number of leading points of s that form a dot (0 when they do not).
static size_t DotHead(const Stroke& s) {
  size_t m = 0;
  while (m < s.size() && Extent(s, 0, m + 1) <= FONT_DOT_SIZE) ++m;
  if (m < 4) return 0;
  double path = 0;
  for (size_t i = 1; i < m; ++i) path += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
  return path >= 1.8 * Extent(s, 0, m) ? m : 0;
}

static Stroke DotBar(const Stroke& s, size_t from, size_t to, double width) {
  Box b = BoxOf(s, from, to);
  double cx = (b.minX + b.maxX) / 2, cy = (b.minY + b.maxY) / 2;
  return Stroke{Vec2{cx - width / 2, cy}, Vec2{cx + width / 2, cy}};
}

static void MakeDotsIntoBars(std::vector<Stroke>* strokes, std::vector<double>* widths) {
  std::vector<Stroke> out;
  std::vector<double> outWidths;
  for (size_t i = 0; i < strokes->size(); ++i) {
    Stroke s = (*strokes)[i];
    double w = (*widths)[i];
    if (s.size() >= 2 && Extent(s, 0, s.size()) <= FONT_DOT_SIZE) {
      out.push_back(DotBar(s, 0, s.size(), w));
      outWidths.push_back(w);
      continue;
    }
    for (int end = 0; end < 2; ++end) {
      size_t m = DotHead(s);
      if (m > 0 && m + 1 < s.size()) {
        out.push_back(DotBar(s, 0, m, w));
        outWidths.push_back(w);
        s.erase(s.begin(), s.begin() + static_cast<long>(m) - 1);
      }
      std::reverse(s.begin(), s.end());  // then the tail, and back again
    }
    out.push_back(s);
    outWidths.push_back(w);
  }
  *strokes = out;
  *widths = outWidths;
}

static bool TakesSerifs(int code) {
  return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || code == '1';
}

static double StrokeLength(const Stroke& s) {
  double l = 0;
  for (size_t i = 1; i < s.size(); ++i) l += std::hypot(s[i].x - s[i - 1].x, s[i].y - s[i - 1].y);
  return l;
}

// Stroke fonts thicken a stroke by drawing a second one alongside it. A stroke that runs
// within `reach` of a longer one for four fifths of its length is such a shadow and is dropped:
// the pen gives the stroke its width.
static void DropShadowStrokes(std::vector<Stroke>* strokes, double reach) {
  std::vector<size_t> order(strokes->size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return StrokeLength((*strokes)[a]) > StrokeLength((*strokes)[b]); });
  std::vector<bool> keep(strokes->size(), true);
  for (size_t n = 1; n < order.size(); ++n) {
    const Stroke& s = (*strokes)[order[n]];
    int near = 0, samples = 0;
    for (size_t i = 0; i + 1 < s.size(); ++i) {
      int pieces = std::max(1, static_cast<int>(std::ceil(std::hypot(s[i + 1].x - s[i].x, s[i + 1].y - s[i].y) / 0.5)));
      for (int j = 0; j < pieces; ++j) {
        Vec2 p{s[i].x + (s[i + 1].x - s[i].x) * j / pieces, s[i].y + (s[i + 1].y - s[i].y) * j / pieces};
        ++samples;
        bool close = false;
        for (size_t m = 0; m < n && !close; ++m) {
          const Stroke& t = (*strokes)[order[m]];
          if (!keep[order[m]]) continue;
          for (size_t k = 0; k + 1 < t.size() && !close; ++k) close = DistanceToSegment(p, t[k], t[k + 1]) < reach;
        }
        if (close) ++near;
      }
    }
    if (samples > 0 && near >= 0.8 * samples) keep[order[n]] = false;
  }
  std::vector<Stroke> kept;
  for (size_t i = 0; i < strokes->size(); ++i)
    if (keep[i]) kept.push_back((*strokes)[i]);
  *strokes = kept;
}

// A dot made into a bar keeps the pen's full width.
static bool IsDotBar(const Stroke& s, double width) {
  return s.size() == 2 && s[0].y == s[1].y && std::fabs(s[1].x - s[0].x - width) < 1e-9;
}

// The draft of one stroke-font glyph in design units at the base size.
static GlyphDraft DraftFontGlyph(const StrokeGlyph& g, const AlphabetPlan& plan, int sourceCode, InitialSet set,
                                 double wordSpace) {
  const double scale = ConnectionPointOffset(5, ALPHABET_BASE_SIZE) / FONT_CAP_HEIGHT;
  int advance = static_cast<int>(std::lround((g.right - g.left) * scale));
  if (g.strokes.empty()) return BlankGlyph(g.right > g.left ? advance : static_cast<int>(std::lround(wordSpace)));
  PenShape pen = plan.pen;
  if (set == SET_MIDDLE) pen.width *= 1.2;
  // The font's bounds are drawn for a hairline: the pen's width is added, half on each side.
  advance += static_cast<int>(std::lround(pen.width * scale));
  const double left = g.left - pen.width / 2.0;
  std::vector<Stroke> plain = g.strokes;
  DropShadowStrokes(&plain, 0.5 * pen.width);
  std::vector<double> barWidths(plain.size(), pen.width);
  MakeDotsIntoBars(&plain, &barWidths);
  std::vector<LetterStroke> strokes;
  for (const Stroke& st : plain) {
    std::vector<double> w = IsDotBar(st, pen.width) ? std::vector<double>(st.size(), pen.width) : PenWidths(st, pen);
    strokes.push_back(LetterStroke{st, w, false});
  }
  if (plan.serifs && TakesSerifs(sourceCode)) AddSerifs(&strokes);
  if (set == SET_LEFT || set == SET_RIGHT) RoundOneSide(&strokes, g.left, g.right, set);
  for (LetterStroke& s : strokes) {
    for (Vec2& p : s.points) p = Vec2{(p.x - left) * scale, (p.y - FONT_BASELINE) * scale};
    for (double& w : s.widths) w *= scale;
  }
  LetterColumnPlan columnPlan{{0.0, (FONT_CAP_LINE - FONT_BASELINE) * scale, (FONT_X_HEIGHT - FONT_BASELINE) * scale,
                               (FONT_DESCENDER - FONT_BASELINE) * scale},
                              {-1, 1, 1, -1},
                              LETTER_JOIN_OVERLAP,
                              LETTER_SPLIT_WIDTH,
                              2};
  std::vector<LetterColumn> columns = BuildLetterColumns(strokes, columnPlan);
  // Joins are hairlines of the pen, never wider than a satin stitch may be long.
  PenShape joinPen{std::min(pen.width * scale, LETTER_SPLIT_WIDTH), pen.nibDegrees, pen.thinRatio};
  // Script letters join; its other characters stand alone like block ones.
  bool letter = std::isalpha(sourceCode) != 0;
  GlyphStyle style = plan.style == GLYPH_JOINED && letter ? GLYPH_JOINED : GLYPH_BLOCK;
  bool joinsIn = style == GLYPH_JOINED;
  return DraftLetter(columns, style, advance, ALPHABET_BASE_SIZE, joinPen, joinsIn);
}

static bool BuildAlphabet(const std::string& fontFolder, const AlphabetPlan& plan, BundledFile* file) {
  StrokeFont font;
  if (!LoadStrokeFont(fontFolder + "/" + plan.fontFile, &font)) return false;
  const double scale = ConnectionPointOffset(5, ALPHABET_BASE_SIZE) / FONT_CAP_HEIGHT;
  const StrokeGlyph& space = font.glyphs[0];
  const double wordSpace = (space.right - space.left) * scale;
  const GlyphSetWords words{plan.alphabetClass, plan.minLetterSize, ALPHABET_BASE_SIZE, 0};
  RecordChain chain{{}, 0, 0};
  for (int code = GLYPH_FIRST_CODE; code <= GLYPH_LAST_CODE; ++code) {
    // The code whose shape this code takes, and the initial set it belongs to.
    int source = code;
    InitialSet set = SET_PLAIN;
    if (plan.alphabetClass == 5) {
      if (code >= 'A' && code <= 'Z') set = SET_MIDDLE;
      else if (code >= 'A' - 32 && code <= 'Z' - 32) {
        set = SET_LEFT;
        source = code + 32;
      } else if (code >= 'A' + 32 && code <= 'Z' + 32) {
        set = SET_RIGHT;
        source = code - 32;
      } else if (code != ' ') {
        source = -1;
      }
    }
    GlyphDraft draft = BlankGlyph(static_cast<int>(std::lround(wordSpace)));
    if (source >= STROKE_FONT_FIRST_CODE && source < GLYPH_LAST_CODE)
      draft = DraftFontGlyph(font.glyphs[static_cast<size_t>(source - STROKE_FONT_FIRST_CODE)], plan, source, set,
                             wordSpace);
    AppendGlyphGroups(&chain, code, draft, words);
  }
  file->relativePath = std::string("Monogram Alphabets/") + plan.name + ".mgm";
  file->bytes = BuildGlyphSetFile(GLYPHS_ALPHABET, words, chain);
  return true;
}

bool BuildBundledAlphabets(const std::string& fontFolder, std::vector<BundledFile>* files) {
  // Serif Block and Swash Script modulate like a broad-edged pen; Simple Sans is even.
  const AlphabetPlan plans[] = {
      {"Serif Block", "rowmans.jhf", 6, 35, {3.0, 25.0, 0.45}, GLYPH_BLOCK, true},
      {"Simple Sans", "futural.jhf", 6, 35, {2.7, 0.0, 1.0}, GLYPH_BLOCK, false},
      {"Swash Script", "scripts.jhf", 6, 50, {2.6, 50.0, 0.35}, GLYPH_JOINED, false},
      {"Triad Monogram", "rowmans.jhf", 5, 75, {3.0, 25.0, 0.45}, GLYPH_BLOCK, true},
  };
  std::vector<BundledFile> built;
  for (const AlphabetPlan& plan : plans) {
    BundledFile f;
    if (!BuildAlphabet(fontFolder, plan, &f)) return false;
    built.push_back(f);
  }
  for (BundledFile& f : built) files->push_back(f);
  return true;
}
