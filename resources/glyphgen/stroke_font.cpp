// Reader of stroke-font files: glyph entries of coordinate letters into strokes and bounds.
#include <fstream>
#include <sstream>

#include "resources/glyphgen/glyphgen.h"

// Reads the number in columns [from, from + width) of `line`; -1 when it holds no digit.
static int ReadColumnNumber(const std::string& text, size_t from, size_t width) {
  // Stays -1 until the first digit, so a blank field differs from a written 0. Blanks are skipped
  // wherever they stand: " 12" gives 1, then 1 * 10 + 2 = 12.
  int value = -1;
  for (size_t i = from; i < from + width && i < text.size(); ++i) {
    char c = text[i];
    if (c >= '0' && c <= '9') value = (value < 0 ? 0 : value * 10) + (c - '0');
    else if (c != ' ') return -1;
  }
  return value;
}

// Walks the entries one after another: a five-column number, a three-column pair count, then the
// coordinate pairs. A malformed or cut-off entry ends the reading but keeps the glyphs before it,
// so the result is false only when no glyph was read.
bool ParseStrokeFont(const std::string& text, StrokeFont* font) {
  font->glyphs.assign(STROKE_FONT_CODES, StrokeGlyph{0.0, 0.0, {}});
  font->glyphCount = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string::npos) end = text.size();
    if (end - pos < 8) {  // blank or short line between entries
      pos = end + 1;
      continue;
    }
    int count = ReadColumnNumber(text, pos + 5, 3);
    // The entry's own number is only checked, not stored: glyphs are filed by their order in the
    // text.
    if (ReadColumnNumber(text, pos, 5) < 0 || count < 1) return font->glyphCount > 0;
    // Collect 2 * count coordinate letters, continuing over line breaks.
    std::string pairs;
    // Letters are taken by count, not by line, which lets an entry wrap over several lines.
    size_t at = pos + 8;
    while (pairs.size() < static_cast<size_t>(2 * count) && at < text.size()) {
      char c = text[at++];
      if (c != '\n' && c != '\r') pairs.push_back(c);
    }
    if (pairs.size() < static_cast<size_t>(2 * count)) return font->glyphCount > 0;
    // The first pair holds the two bounds and is part of the count, so strokes start at pair 1.
    // 'R' is zero: 'M' gives -5 and 'W' gives 5.
    StrokeGlyph glyph{static_cast<double>(pairs[0] - 'R'), static_cast<double>(pairs[1] - 'R'), {}};
    Stroke current;
    for (int i = 1; i < count; ++i) {
      char cx = pairs[2 * i];
      char cy = pairs[2 * i + 1];
      // Testing for an empty stroke keeps repeated pen-ups from adding strokes without points.
      if (cx == ' ' && cy == 'R') {  // pen up
        if (current.size() > 0) glyph.strokes.push_back(current);
        current.clear();
        continue;
      }
      current.push_back(Vec2{static_cast<double>(cx - 'R'), static_cast<double>(cy - 'R')});
    }
    if (current.size() > 0) glyph.strokes.push_back(current);
    // Glyphs beyond the table are counted but not stored, so glyphCount can exceed
    // STROKE_FONT_CODES.
    if (font->glyphCount < STROKE_FONT_CODES) font->glyphs[font->glyphCount] = glyph;
    ++font->glyphCount;
    pos = text.find('\n', at);
    if (pos == std::string::npos) break;
    ++pos;
  }
  return font->glyphCount > 0;
}

bool LoadStrokeFont(const std::string& path, StrokeFont* font) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  return ParseStrokeFont(text.str(), font);
}
