// The panel's own artwork: every bitmap the panel loads is drawn, each distinct, and the
// arrows and cursors show what their buttons and zooms do.
#include <set>
#include <vector>

#include "resources/artwork.h"
#include "resources/resource_ids.h"
#include "tests/shell/shell_fixture.h"

namespace {

std::vector<int> PanelBitmapIds() {
  std::vector<int> ids;
  for (int id = 203; id <= 238; ++id) ids.push_back(id);
  for (int id = 247; id <= 251; ++id) ids.push_back(id);
  return ids;
}

int Ink(const ArtworkImage& a, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += a.pixels[static_cast<size_t>(y) * a.width + x] != ARTWORK_FACE;
  return n;
}

TEST(ArtworkTest, EveryLoadedBitmapIsDrawnOnTheButtonFaceAndNoTwoAreAlike) {
  std::set<std::vector<uint32_t>> seen;
  for (int id : PanelBitmapIds()) {
    ArtworkImage a;
    ASSERT_TRUE(DrawPanelBitmap(id, &a)) << id;
    ASSERT_EQ(a.pixels.size(), static_cast<size_t>(a.width) * a.height) << id;
    EXPECT_EQ(a.pixels[0], ARTWORK_FACE) << id;  // the corners stay the button's face
    int ink = Ink(a, 0, 0, a.width, a.height);
    EXPECT_GT(ink, a.width * a.height / 16) << id;
    EXPECT_LT(ink, a.width * a.height * 3 / 4) << id;
    EXPECT_TRUE(seen.insert(a.pixels).second) << id << " repeats another bitmap";
  }
  ArtworkImage a;
  EXPECT_FALSE(DrawPanelBitmap(202, &a));
  EXPECT_FALSE(DrawPanelBitmap(239, &a));
}

TEST(ArtworkTest, BitmapsFitTheirButtonsAtTheSmallestFullPanel) {
  // At a client height of 500 (u = 5): style buttons 35 x 35, letter styles 40 x 20, part pad
  // 17 x 17, spin buttons 15 x 10, nudge arrows 10 x 10.
  struct Case {
    int first, last, width, height;
  };
  const Case cases[] = {{203, 220, 35, 35}, {223, 234, 40, 20}, {235, 238, 17, 17},
                        {221, 222, 15, 10}, {248, 251, 10, 10}};
  for (const Case& c : cases)
    for (int id = c.first; id <= c.last; ++id) {
      ArtworkImage a;
      ASSERT_TRUE(DrawPanelBitmap(id, &a));
      EXPECT_LE(a.width, c.width) << id;
      EXPECT_LE(a.height, c.height) << id;
    }
}

TEST(ArtworkTest, ArrowsPointTheirWay) {
  struct Case {
    int id, dx, dy;
  };
  const Case cases[] = {{IDB_SPIN_UP, 0, -1},   {IDB_SPIN_DOWN, 0, 1},    {IDB_PART_UP, 0, -1},
                        {IDB_PART_DOWN, 0, 1},  {IDB_PART_RIGHT, 1, 0},   {IDB_PART_LEFT, -1, 0},
                        {IDB_NUDGE_UP, 0, -1},  {IDB_NUDGE_DOWN, 0, 1},   {IDB_NUDGE_LEFT, -1, 0},
                        {IDB_NUDGE_RIGHT, 1, 0}};
  for (const Case& c : cases) {
    ArtworkImage a;
    ASSERT_TRUE(DrawPanelBitmap(c.id, &a));
    int w = a.width, h = a.height;
    // The tip is the thin end: less ink in the half the arrow points to.
    int toward = c.dy < 0 ? Ink(a, 0, 0, w, h / 2) : c.dy > 0 ? Ink(a, 0, h - h / 2, w, h)
               : c.dx < 0 ? Ink(a, 0, 0, w / 2, h) : Ink(a, w - w / 2, 0, w, h);
    int away = c.dy < 0 ? Ink(a, 0, h - h / 2, w, h) : c.dy > 0 ? Ink(a, 0, 0, w, h / 2)
             : c.dx < 0 ? Ink(a, w - w / 2, 0, w, h) : Ink(a, 0, 0, w / 2, h);
    EXPECT_LT(toward, away) << c.id;
  }
}

TEST(ArtworkTest, MagnifierCursorsShowPlusAndMinusAroundTheirHotSpot) {
  ArtworkImage in, out;
  ASSERT_TRUE(DrawMagnifierCursor(IDC_ZOOM_IN_CURSOR, &in));
  ASSERT_TRUE(DrawMagnifierCursor(IDC_ZOOM_OUT_CURSOR, &out));
  EXPECT_FALSE(DrawMagnifierCursor(182, &in));
  ASSERT_EQ(in.width, out.width);
  EXPECT_EQ(in.pixels[0] >> 24, 0u);  // transparent outside the glass
  auto at = [](const ArtworkImage& a, int x, int y) { return a.pixels[static_cast<size_t>(y) * a.width + x]; };
  // The plus has a vertical bar through the hot spot; the minus has only the horizontal one.
  EXPECT_EQ(at(in, in.hotX, in.hotY - 3), 0xFF000000u);
  EXPECT_NE(at(out, out.hotX, out.hotY - 3), 0xFF000000u);
  EXPECT_EQ(at(in, in.hotX - 3, in.hotY), 0xFF000000u);
  EXPECT_EQ(at(out, out.hotX - 3, out.hotY), 0xFF000000u);
}

}  // namespace
