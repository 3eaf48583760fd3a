// Fixture of the letter-style tests: glyph sets of box letters whose geometry is easy to
// follow through the arrangements, envelopes and effects, and readers of the laid-out
// letters by their letter group.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "lettering/lettering_globals.h"
#include "tests/support/lettering_fixture.h"

// A box letter in glyph units: a walk up its left side, across its top and down its right
// side, (0, 0) (0, -height) (width, -height) (width, 0), then a jump that leaves it at
// (width, 0), where the next letter starts.
struct BoxLetter {
  int width = 40;
  int height = 100;
};

// Glyphs of box letters (codes not listed keep the fixture's default letter; ' ' is a blank
// 30 units wide). Every lead-in starts where the body does, except lead-in 5, which starts
// `lead5Height` above it: the height between the two lead lines.
GlyphTable BoxLetterTable(const std::map<char, BoxLetter>& letters, int lead5Height = 100);

// Box of a set of points (design units).
struct PointsBox {
  int minX = 1 << 30, minY = 1 << 30, maxX = -(1 << 30), maxY = -(1 << 30);
  void Add(int x, int y);
  int Width() const { return maxX - minX; }
  int Height() const { return maxY - minY; }
  int CentreX() const { return minX + Width() / 2; }
  int CentreY() const { return minY + Height() / 2; }
};

struct LetterPoint {
  int x, y;
};

class StyleTest : public LetteringTest {
 protected:
  // A clean core with layer 1's start jump and the glyphs as the chosen alphabet; base size
  // 100 at letter size 100, so one glyph unit is one design unit.
  void Fresh(const GlyphTable& table);
  void Fresh(const std::map<char, BoxLetter>& letters, int lead5Height = 100) {
    Fresh(BoxLetterTable(letters, lead5Height));
  }
  // Lays out `text` in `style` (and `effect`) in the lettering mode.
  void LayOut(const char* text, uint16_t style, uint16_t effect = 0, uint16_t mode = LETTERING_INITIALS);
  // The walk of each letter group of the first lettering block (its four corners).
  std::map<int, std::vector<LetterPoint>> LetterWalks();
  std::map<int, PointsBox> LetterBoxes();
  // Every point of the first lettering block's members, and their box.
  std::vector<LetterPoint> MemberPoints();
  PointsBox MemberBox();
  // The list bytes of the layer.
  std::vector<uint8_t> LayerBytes();
};
