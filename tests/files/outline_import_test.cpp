// The outline importer: walk, satin and curve points, parameter commands and the fill,
// complex-fill, column and move blocks built into objects; the value decoders; files cut
// short; and the normalising of an imported design.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/object_list.h"
#include "files/outline_import.h"
#include "tests/support/core_fixture.h"
#include "tests/support/glyph_fixture.h"

namespace {

struct Shape {
  uint16_t type;
  std::vector<std::pair<int, int>> points;
  int colourChange;
  bool operator==(const Shape&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) {
  os << "type " << s.type << " cc " << s.colourChange << ":";
  for (auto [x, y] : s.points) os << " (" << x << "," << y << ")";
  return os;
}

std::vector<Shape> ListShapes() {
  std::vector<Shape> shapes;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
    Shape s{RecType(gDesign, rec), {}, RecUWord(gDesign, rec, REC_COLOUR_CHANGE)};
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i)
      s.points.push_back({RecPointX(gDesign, rec, i), RecPointY(gDesign, rec, i)});
    shapes.push_back(s);
  }
  return shapes;
}

// One command: c, then X and Y each as (high, low) bytes whose signed sum 256 h + l is the value.
void Cmd(Bytes& b, int c, int x, int y) {
  b.push_back(static_cast<uint8_t>(c));
  for (int v : {x, y}) {
    const int low = static_cast<int8_t>(v & 0xFF);
    b.push_back(static_cast<uint8_t>((v - low) / 256));
    b.push_back(static_cast<uint8_t>(low));
  }
}

void LoadOutline(const Bytes& file) {
  std::memcpy(gStitchFileBuffer, file.data(), file.size());
  gStitchCount = static_cast<uint32_t>(file.size());
}

}  // namespace

using OutlineImportTest = CoreTest;

TEST_F(OutlineImportTest, ValueDecoders) {
  EXPECT_EQ(DecodeOutlineValue(100), 18);
  EXPECT_EQ(DecodeOutlineValue(600), 64);  // two thresholds reached
  EXPECT_EQ(DecodeOutlineValue(-60), -11);
  EXPECT_EQ(DecodeBase128Value(0x0105), 133);
  EXPECT_EQ(DecodeBase128Value(0xFF80), 0);
}

TEST_F(OutlineImportTest, CommandsAndBlocksBecomeObjects) {
  Bytes f;
  Cmd(f, 0x01, 100, 100);  // walk (1518, 1482)
  Cmd(f, 0x01, 600, 100);  // walk (1564, 1482)
  Cmd(f, 0x02, 100, 600);  // satin from the pen: five points, completed by the next walk point
  Cmd(f, 0x02, 600, 600);
  Cmd(f, 0x02, 100, 0);
  Cmd(f, 0x02, 600, 0);
  Cmd(f, 0x01, 0, 0);      // (1500, 1500)
  Cmd(f, 0x41, 100, 0);    // x negated: (1482, 1500)
  Cmd(f, 0x87, 0x0D08, 5);     // colour change on the next object
  Cmd(f, 0x87, 0x1300, -128);  // a parameter that decodes to 0: density 60, nothing divided
  Cmd(f, 0x87, 0x0900, 1);     // move block to (1518, 1436)
  Cmd(f, 0x01, 100, 600);
  Cmd(f, 0x07, 0, 0);
  Cmd(f, 0x87, 0x1803, 0);  // complex fill, Y 0 taken as 44
  Cmd(f, 0x00, 0, 0);       // passed over
  Cmd(f, 0x01, 600, 600);
  Cmd(f, 0x01, 600, 100);
  Cmd(f, 0x01, 0, 0);
  Cmd(f, 0x07, 0, 0);
  Cmd(f, 0x87, 0x0715, 0);  // fill block
  Cmd(f, 0x87, 0x0706, 1);  // a parameter right after it is passed over
  Cmd(f, 0x01, 0, 0);       // direction points p0..p3
  Cmd(f, 0x01, 0, 600);
  Cmd(f, 0x01, 100, 0);
  Cmd(f, 0x01, 100, 100);
  Cmd(f, 0x00, 0, 0);  // passed over
  Cmd(f, 0x01, 600, 100);
  Cmd(f, 0x01, 600, 600);
  Cmd(f, 0x01, 100, 600);
  Cmd(f, 0x01, 100, 100);
  Cmd(f, 0x01, 600, 100);  // repeats the first point: dropped
  Cmd(f, 0x07, 0, 0);
  Cmd(f, 0x87, 0x1401, 0);  // column block: five commands passed over
  for (int i = 0; i < 5; ++i) Cmd(f, 0x00, 0, 0);
  Cmd(f, 0x02, 100, 0);
  Cmd(f, 0x03, 600, 0);  // curved; its point is replaced by the next
  Cmd(f, 0x02, 0, 0);
  Cmd(f, 0x07, 0, 0);
  f.push_back(0xFF);
  Cmd(f, 0x01, 9, 9);  // after the end: not read
  LoadOutline(f);
  ImportOutlineFile();

  const std::vector<Shape> expected = {
      {OBJ_JUMP, {{1500, 1500}, {1518, 1482}}, 0},
      {OBJ_WALK, {{1518, 1482}, {1564, 1482}}, 0},
      {OBJ_SATIN, {{1564, 1482}, {1518, 1436}, {1564, 1436}, {1518, 1500}, {1564, 1500}, {1500, 1500}}, 0},
      {OBJ_WALK, {{1500, 1500}, {1482, 1500}}, 0},
      {OBJ_JUMP, {{1482, 1500}, {1518, 1436}}, 1},
      {OBJ_COMPLEX_FILL, {{1518, 1436}, {1564, 1436}, {1564, 1482}, {1500, 1500}, {1518, 1436}}, 0},
      {OBJ_JUMP, {{1500, 1500}, {1500, 1500}}, 0},
      {OBJ_FILL, {{1518, 1482}, {1564, 1482}, {1564, 1436}, {1518, 1436}, {1518, 1482}}, 0},
      {OBJ_STIEL, {{1564, 1482}, {1518, 1500}, {1500, 1500}}, 0},
  };
  EXPECT_EQ(ListShapes(), expected);
  EXPECT_EQ(gStitchCount, 0u);
  uint32_t complexFill = FindObjectByNumber(6), fill = FindObjectByNumber(8), column = FindObjectByNumber(9);
  EXPECT_EQ(RecWord(gDesign, complexFill, REC_DENSITY), 57);
  EXPECT_EQ(RecWord(gDesign, fill, REC_DENSITY), 2 * gStitchParams.fillDensity);
  EXPECT_EQ(RecWord(gDesign, fill, REC_FILL_ANGLE), 0);
  EXPECT_EQ(RecUWord(gDesign, column, REC_CURVED), 1);
  EXPECT_EQ(RecWord(gDesign, column, REC_COLUMN_WIDTH), 185);
}

TEST_F(OutlineImportTest, SatinCountsAndFilesCutShort) {
  // Three satin points keep two (with the pen, three in all: the first two stay); a block cut
  // short inside its direction points commits nothing and reads nothing past the file.
  Bytes f;
  Cmd(f, 0x02, 100, 100);
  Cmd(f, 0x02, 600, 100);
  Cmd(f, 0x01, 0, 0);
  Cmd(f, 0x01, 100, 0);
  Cmd(f, 0x87, 0x0715, 0);
  Cmd(f, 0x01, 0, 0);
  f.push_back(0x01);
  f.push_back(0x00);
  LoadOutline(f);
  ImportOutlineFile();
  const std::vector<Shape> expected = {
      {OBJ_JUMP, {{1500, 1500}, {1500, 1500}}, 0},
      {OBJ_SATIN, {{1500, 1500}, {1518, 1482}}, 0},
      {OBJ_WALK, {{1500, 1500}, {1518, 1500}}, 0},
  };
  EXPECT_EQ(ListShapes(), expected);
}

TEST_F(OutlineImportTest, NormaliseMovesNegativeDesignsAndCloses) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{-30, 10}, {40, 60}});
  NormaliseImportedDesign();
  std::vector<Shape> shapes = ListShapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[1].points, (std::vector<std::pair<int, int>>{{50, 60}, {120, 110}}));
  EXPECT_EQ(shapes[2], (Shape{OBJ_JUMP_TRIM, {{120, 110}, shapes[0].points[0]}, 0}));
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_STITCH_LENGTH), 185);

  // Nothing negative: only the closing jump-trim.
  ResetCoreState();
  CommitStartJump();
  AddObject(OBJ_WALK, {{30, 10}, {40, 60}});
  NormaliseImportedDesign();
  shapes = ListShapes();
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[1].points, (std::vector<std::pair<int, int>>{{30, 10}, {40, 60}}));
  EXPECT_EQ(shapes[2].type, OBJ_JUMP_TRIM);
}
