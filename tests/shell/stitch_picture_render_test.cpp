// The stitch picture as a user gets it: saved through the real save dialog, loaded back as a
// picture file, and compared pixel by pixel with the design drawn from its geometry.
#include <cstdlib>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/stitch_picture.h"
#include "shell/alert_dialog.h"
#include "tests/shell/dialog_fixture.h"

namespace {

uint32_t AsPixel(ColorRef c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }

class StitchPictureRenderTest : public ProgramDialogTest {
 protected:
  void SetUp() override {
    ProgramDialogTest::SetUp();
    InstallWindowHooks();
  }
  void TearDown() override {
    RemoveWindowHooks();
    ProgramDialogTest::TearDown();
  }
};

TEST_F(StitchPictureRenderTest, TheSavedPictureShowsTheStitchesInTheirThreadColours) {
  // A satin-like zigzag in colour 1, a jump, a square outline in colour 2.
  std::vector<StitchPoint> list = {{400, 400}, {MARK_JUMP, 0}, {200, 300}};
  for (int k = 0; k < 10; ++k) list.push_back({static_cast<int16_t>(200 + 20 * k), static_cast<int16_t>(k % 2 ? 340 : 300)});
  list.push_back({MARK_COLOUR_CHANGE, 0});
  list.push_back({MARK_JUMP, 0});
  list.push_back({450, 450});
  for (StitchPoint p : {StitchPoint{600, 450}, StitchPoint{600, 600}, StitchPoint{450, 600}, StitchPoint{450, 450}})
    list.push_back(p);
  for (size_t i = 0; i < list.size(); ++i) gStitchList[i] = list[i];
  gStitchCount = static_cast<uint32_t>(list.size());
  gThreadColours[0] = RGB(200, 30, 30);
  gThreadColours[1] = RGB(20, 40, 220);

  std::string path = TestFolder() + "/monogram.bmp";
  ScriptSaveFile(path.c_str());
  EXPECT_EQ(SaveStitchBitmap(owner, nullptr), 1);
  ASSERT_EQ(DialogRecords().back().kind, "save");
  ASSERT_EQ(DialogRecords().back().filters.size(), 1u);
  EXPECT_EQ(DialogRecords().back().filters[0].first, "Bit Map (*.BMP)");

  HBITMAP picture = static_cast<HBITMAP>(LoadImage(nullptr, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE));
  ASSERT_NE(picture, nullptr);
  Capture shown = CaptureBitmap(picture);
  DeleteObject(picture);
  // Real points span x 200..600 and, mirrored about y 400, y 200..500: 700 x 600 pixels.
  ASSERT_EQ(shown.width, 704);
  ASSERT_EQ(shown.height, 600);

  // The expected picture, top row first: a point (x, y) of the list lies at column x - 48 and,
  // mirrored about y 400 and shifted to row 750 - y from the bottom, at row y - 151 from the top. Each segment
  // covers its end points' rectangle widened by the pen (4 columns left, 2 rows up and down).
  std::vector<uint32_t> expect(static_cast<size_t>(shown.width) * shown.height, 0xFFFFFF);
  auto segment = [&](StitchPoint a, StitchPoint b, ColorRef colour) {
    int x1 = a.x - 48, x2 = b.x - 48, y1 = a.y - 151, y2 = b.y - 151;
    if (x1 != x2 && y1 != y2) {  // a slanted stitch: its samples step along the line
      int steps = std::abs(x2 - x1) > std::abs(y2 - y1) ? std::abs(x2 - x1) : std::abs(y2 - y1);
      for (int t = 0; t <= steps; ++t) {
        int x = x1 + (x2 - x1) * t / steps, y = y1 + (y2 - y1) * t / steps;
        for (int yy = y - 2; yy <= y + 2; ++yy)
          for (int xx = x - 4; xx <= x; ++xx) expect[static_cast<size_t>(yy) * shown.width + xx] = AsPixel(colour);
      }
      return;
    }
    for (int y = std::min(y1, y2) - 2; y <= std::max(y1, y2) + 2; ++y)
      for (int x = std::min(x1, x2) - 4; x <= std::max(x1, x2); ++x)
        expect[static_cast<size_t>(y) * shown.width + x] = AsPixel(colour);
  };
  for (int k = 0; k + 1 < 10; ++k)
    segment(list[3 + k], list[4 + k], gThreadColours[0]);
  for (int k = 0; k < 4; ++k) segment(list[15 + k], list[16 + k], gThreadColours[1]);

  // Along the slanted stitches the picture samples at unit distances and the expectation at
  // whole steps: there a pixel may differ only on the edge, where a neighbour has its value.
  auto expected = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= shown.width || y >= shown.height) return 0xFFFFFFu;
    return expect[static_cast<size_t>(y) * shown.width + x];
  };
  int wrong = 0, edge = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x) {
      uint32_t got = shown.At(x, y);
      if (got == expected(x, y)) continue;
      bool slanted = x >= 148 && x <= 332 && y >= 147 && y <= 191;
      bool neighbour = false;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) neighbour |= expected(x + dx, y + dy) == got;
      (slanted && neighbour ? edge : wrong) += 1;
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_LT(edge, 400);
  // Both colours are there; the jumps between the parts left no trace.
  EXPECT_EQ(shown.At(600 - 48, 525 - 151), AsPixel(gThreadColours[1]));
  EXPECT_EQ(shown.At(420 - 48, 420 - 151), 0xFFFFFFu);  // on the jump from the zigzag's end
  if (const char* keep = std::getenv("QV_CAPTURE_DIR")) SavePng(shown, (std::string(keep) + "/stitch_picture.png").c_str());
}

}  // namespace
