// Letter-style test fixture: box-letter glyph sets and readers of the laid-out letters.
#include "tests/support/style_fixture.h"

#include <cstring>

#include "design/core_state.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_generator.h"
#include "lettering/lettering_globals.h"

// Builds alphabets of plain boxes, lays text out with them and measures the letters that result. A
// test calls Fresh, then LayOut, then the readers, which look at the design's first lettering
// block. Points are gathered by letter group and reduced to boxes; a box starts inverted, so its
// first point sets all four limits.
void PointsBox::Add(int x, int y) {
  if (x < minX) minX = x;
  if (x > maxX) maxX = x;
  if (y < minY) minY = y;
  if (y > maxY) maxY = y;
}

static GlyphRecordShape Jump(std::vector<std::pair<int, int>> points) {
  GlyphRecordShape g;
  g.type = OBJ_JUMP;
  g.points = points;
  return g;
}

GlyphTable BoxLetterTable(const std::map<char, BoxLetter>& letters, int lead5Height) {
  GlyphTable table;
  for (const auto& [code, box] : letters) {
    GlyphRecordShape walk;
    walk.points = {{0, 0}, {0, -box.height}, {box.width, -box.height}, {box.width, 0}};
    table[{code, 0}] = {walk, Jump({{box.width, 0}, {box.width, 0}})};
    // With the default height, lead-in 5 runs from (0, -100) to (0, 0); the other four have no
    // length.
    for (int k = 1; k <= 5; ++k) table[{code, k}] = {Jump({{0, k == 5 ? -lead5Height : 0}, {0, 0}})};
  }
  // Written after the loop, so the blank replaces a ' ' passed in `letters`.
  table[{' ', 0}] = {Jump({{0, 0}, {30, 0}})};
  for (int k = 1; k <= 5; ++k) table[{' ', k}] = {Jump({{0, 0}, {0, 0}})};
  return table;
}

// The reset comes first, since it would undo the settings that follow. Alerts are cleared last,
// leaving only those raised by the layout under test.
void StyleTest::Fresh(const GlyphTable& table) {
  ResetCoreState();
  CommitStartJump();
  gView.gridCentreX = kCentreX / 4;
  gView.gridCentreY = kCentreY / 4;
  gLetterSize = 100;
  InstallGlyphSet(table, GlyphSetOptions{});
  ScriptedUi::alerts.clear();
}

// Style, effect and mode reach the generator through globals, so they are set before the layout
// runs.
void StyleTest::LayOut(const char* text, uint16_t style, uint16_t effect, uint16_t mode) {
  gStyleId = style;
  gEnvelopeEffect = effect;
  gLetteringMode = mode;
  LayOutText(text);
}

// Walks that share a group are joined in list order. Jumps are skipped, so LetterBoxes measures
// only the drawn outline.
std::map<int, std::vector<LetterPoint>> StyleTest::LetterWalks() {
  std::map<int, std::vector<LetterPoint>> walks;
  for (uint32_t rec : BlockMembers(FindPartMarker(PART_MONO_NAME))) {
    if (RecType(gDesign, rec) != OBJ_WALK) continue;
    std::vector<LetterPoint>& w = walks[RecWord(gDesign, rec, REC_UNDERLAY_DENSITY)];
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) w.push_back({RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i)});
  }
  return walks;
}

std::map<int, PointsBox> StyleTest::LetterBoxes() {
  std::map<int, PointsBox> boxes;
  for (auto& [group, points] : LetterWalks())
    for (const LetterPoint& p : points) boxes[group].Add(p.x, p.y);
  return boxes;
}

// Unlike LetterWalks, this takes jumps too, so MemberBox can be larger than the letters' outlines.
std::vector<LetterPoint> StyleTest::MemberPoints() {
  std::vector<LetterPoint> points;
  for (uint32_t rec : BlockMembers(FindPartMarker(PART_MONO_NAME)))
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) points.push_back({RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i)});
  return points;
}

PointsBox StyleTest::MemberBox() {
  PointsBox b;
  for (const LetterPoint& p : MemberPoints()) b.Add(p.x, p.y);
  return b;
}

// Copies everything below the free offset, so two layouts can be compared byte by byte.
std::vector<uint8_t> StyleTest::LayerBytes() { return std::vector<uint8_t>(gDesign, gDesign + gFreeOffset); }
