// The stitch picture: picture size, the BMP header and palette byte by byte, the pixels of
// stitches, jumps and colour changes, the bounds on colours and size, and pictures refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "design/design_globals.h"
#include "files/files_globals.h"
#include "files/stitch_picture.h"
#include "platform/sys.h"
#include "tests/support/glyph_fixture.h"
#include "tests/support/stitch_fixture.h"

namespace {

// A list whose real points span 1,000 x 200 units: a stitched corner in colour 1, a jump, a
// stitch in colour 2 and a last stitch in colour 3. Mirrored about entry 0 and shifted, a point
// (x, y) lands on pixel (x + 52, 450 - y) of a 1,304 x 500 picture.
const std::vector<Entry> kCornerList = {
    {100, 100}, kJumpMark, {100, 100}, {1100, 100}, {1100, 300}, kColourMark, kJumpMark,
    {600, 300}, {600, 200}, kColourMark, {700, 200},
};

void PutLe(Bytes& b, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) b.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

class StitchPictureTest : public CoreTest {
 protected:
  std::string folder;
  void SetUp() override {
    CoreTest::SetUp();
    ScriptedUi::Install();
    folder = MakeTempFolder("picture");
    gThreadColours[0] = 0x00112233;
    gThreadColours[1] = 0x00445566;
    gThreadColours[2] = 0x00778899;
  }
  void TearDown() override {
    RemoveTree(folder);
    ScriptedUi::Remove();
    CoreTest::TearDown();
  }
  // Saves the picture of `entries` through a scripted save dialog; the file's bytes.
  Bytes SavePicture(const std::vector<Entry>& entries, int* result = nullptr) {
    SetStitchEntries(entries);
    std::string path = folder + "/design.bmp";
    ScriptedUi::dialogAnswers = {path};
    int written = SaveStitchBitmap(nullptr, nullptr);
    if (result) *result = written;
    return written ? ReadBytes(path) : Bytes{};
  }
};

TEST_F(StitchPictureTest, WidthIsTheNextMultipleOfFourAboveTheDesignAndItsMargins) {
  struct Case {
    int span, width;
  } cases[] = {{1000, 1304}, {997, 1300}, {0, 304}, {1, 304}, {3, 304}, {4, 308}};
  for (const Case& c : cases) {
    int32_t width, height;
    PictureSize(c.span, 40, &width, &height);
    EXPECT_EQ(width, c.width) << c.span;
    EXPECT_EQ(height, 340);
  }
}

TEST_F(StitchPictureTest, HeaderAndPaletteAreWrittenByteByByte) {
  int written = 0;
  Bytes file = SavePicture(kCornerList, &written);
  ASSERT_EQ(written, 1);
  const uint32_t w = 1304, h = 500;
  ASSERT_EQ(file.size(), w * h + 1080);

  Bytes header = {'B', 'M'};
  PutLe(header, w * h + 1080, 4);
  PutLe(header, 0, 4);
  PutLe(header, 1078, 4);
  PutLe(header, 40, 4);
  PutLe(header, w, 4);
  PutLe(header, h, 4);
  PutLe(header, 1, 2);
  PutLe(header, 8, 2);
  PutLe(header, 0, 4);
  PutLe(header, w * h, 4);
  PutLe(header, 11811, 4);
  PutLe(header, 11811, 4);
  PutLe(header, 0, 4);
  PutLe(header, 0, 4);
  // Palette (blue, green, red, 0) of COLORREF 0x00BBGGRR: white, the three thread colours
  // drawn, light grey, then nothing.
  Bytes palette(1024, 0);
  const uint8_t used[][4] = {{255, 255, 255, 0}, {0x11, 0x22, 0x33, 0}, {0x44, 0x55, 0x66, 0},
                             {0x77, 0x88, 0x99, 0}, {248, 248, 248, 0}};
  for (int e = 0; e < 5; ++e) std::copy(used[e], used[e] + 4, palette.begin() + 4 * e);
  header.insert(header.end(), palette.begin(), palette.end());

  ASSERT_EQ(header.size(), 1078u);
  for (size_t i = 0; i < header.size(); ++i) EXPECT_EQ(file[i], header[i]) << "offset " << i;
  EXPECT_EQ(file[file.size() - 2], 0);
  EXPECT_EQ(file[file.size() - 1], 0);
  EXPECT_EQ(gPicture, nullptr);  // the block went with the write
  EXPECT_EQ(ScriptedUi::dialogs.size(), 1u);
  EXPECT_STREQ(ScriptedUi::dialogs[0].filters, "Bit Map (*.BMP)");
}

TEST_F(StitchPictureTest, PixelsShowEveryStitchAsFiveByFiveBlocksAndNoJumps) {
  Bytes file = SavePicture(kCornerList);
  ASSERT_FALSE(file.empty());
  const int w = 1304, h = 500;
  // The expected picture from the geometry alone: each segment covers the rectangle of its
  // end points widened by the pen block (columns x - 4 .. x, rows y - 2 .. y + 2), painted in
  // list order so later stitches cover earlier ones.
  std::vector<uint8_t> expect(static_cast<size_t>(w) * h, 0);
  auto segment = [&](int x1, int y1, int x2, int y2, uint8_t pen) {
    for (int y = std::min(y1, y2) - 2; y <= std::max(y1, y2) + 2; ++y)
      for (int x = std::min(x1, x2) - 4; x <= std::max(x1, x2); ++x) expect[static_cast<size_t>(y) * w + x] = pen;
  };
  segment(152, 350, 1152, 350, 1);  // (100, 100) - (1100, 100)
  segment(1152, 350, 1152, 150, 1); // down to (1100, 300)
  segment(652, 150, 652, 250, 2);   // after the jump to (600, 300): up to (600, 200)
  segment(652, 250, 752, 250, 3);   // the last stitch, to (700, 200)
  std::vector<uint8_t> got(file.begin() + 1078, file.begin() + 1078 + w * h);
  int wrong = 0;
  for (size_t i = 0; i < got.size(); ++i) wrong += got[i] != expect[i];
  EXPECT_EQ(wrong, 0);
  // The top rows, stored last, are the design's top margin; the jump path stays white.
  for (int x = 0; x < w; ++x) EXPECT_EQ(got[static_cast<size_t>(h - 1) * w + x], 0);
  EXPECT_EQ(got[static_cast<size_t>(150) * w + 900], 0);
}

TEST_F(StitchPictureTest, ListsWithoutStitchesWriteNoPictureAndSayWhy) {
  const std::vector<std::vector<Entry>> lists = {
      {},
      {{100, 100}},
      {{100, 100}, {200, 200}},
      {{100, 100}, kJumpMark, kColourMark, kColourMark},
  };
  for (const auto& list : lists) {
    ScriptedUi::messages.clear();
    ScriptedUi::dialogs.clear();
    int written = 1;
    SavePicture(list, &written);
    EXPECT_EQ(written, 0) << list.size();
    EXPECT_TRUE(ScriptedUi::dialogs.empty());
    ASSERT_EQ(ScriptedUi::messages.size(), 1u);
    EXPECT_NE(ScriptedUi::messages[0].first.find("no stitches"), std::string::npos);
    EXPECT_EQ(ScriptedUi::messages[0].second, "Stitch Alert");
    EXPECT_EQ(gPicture, nullptr);
  }
}

TEST_F(StitchPictureTest, DesignTooLargeForAPictureIsRefusedWithTheListUntouched) {
  const std::vector<Entry> wide = {{0, 0}, {-16000, 0}, {16000, 10}};
  int written = 1;
  SavePicture(wide, &written);
  EXPECT_EQ(written, 0);
  EXPECT_EQ(StitchEntries(), wide);
  ASSERT_EQ(ScriptedUi::messages.size(), 1u);
  EXPECT_NE(ScriptedUi::messages[0].first.find("too large"), std::string::npos);
  EXPECT_TRUE(ScriptedUi::dialogs.empty());

  // Just inside the limit the picture is made: its points stay points, not markers.
  const std::vector<Entry> tall = {{0, 0}, {0, -14000}, {10, 15000}};
  ScriptedUi::messages.clear();
  Bytes file = SavePicture(tall, &written);
  EXPECT_EQ(written, 1);
  EXPECT_EQ(file.size(), 312u * 29300 + 1080);
  for (const Entry& e : StitchEntries()) EXPECT_LT(e.first, 30000);
}

TEST_F(StitchPictureTest, ColoursPastThePaletteWrapInsteadOfOverrunning) {
  std::vector<Entry> list = {{100, 100}, {110, 100}};
  for (int c = 0; c < 300; ++c) {
    list.push_back(kColourMark);
    list.push_back({110 + c, 100});
  }
  SetStitchEntries(list);
  EXPECT_EQ(DrawStitchesIntoBitmap(nullptr, nullptr, PICTURE_PIXEL_OFFSET, 304, 304), 301);  // no block: counts only

  for (int k = 0; k < 64; ++k) gThreadColours[k] = 0x000100 * static_cast<uint32_t>(k + 1);
  Bytes file = SavePicture(list);
  ASSERT_FALSE(file.empty());
  auto entry = [&](int k) { return Bytes(file.begin() + 54 + 4 * k, file.begin() + 58 + 4 * k); };
  for (int k = 1; k <= 254; ++k) {
    uint32_t c = gThreadColours[(k - 1) % 33];
    EXPECT_EQ(entry(k), (Bytes{static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 0}))
        << k;
  }
  EXPECT_EQ(entry(255), (Bytes{248, 248, 248, 0}));
  EXPECT_EQ(PicturePenIndex(254), 254);
  EXPECT_EQ(PicturePenIndex(255), 1);
  EXPECT_EQ(PicturePenIndex(301), 47);
  // Every pixel carries white or a colour pen, never the grey or an index past it.
  uint8_t highest = *std::max_element(file.begin() + 1078, file.end());
  EXPECT_EQ(highest, 254);
}

TEST_F(StitchPictureTest, CancelledSaveWritesNothingAndFreesThePicture) {
  SetStitchEntries(kCornerList);
  ScriptedUi::dialogAnswers = {""};
  EXPECT_EQ(SaveStitchBitmap(nullptr, nullptr), 0);
  EXPECT_EQ(gPicture, nullptr);
  EXPECT_EQ(gPictureSize, 0u);
  EXPECT_TRUE(ListFolder(folder.c_str(), "*").empty());
}

TEST_F(StitchPictureTest, DrawingStaysInsideTheBlockItIsGiven) {
  // A picture block smaller than the pixel rows asked for is not drawn into.
  SetStitchEntries(kCornerList);
  gPicture = static_cast<uint8_t*>(AllocFixedBlock(2000));
  gPictureSize = 2000;
  EXPECT_EQ(DrawStitchesIntoBitmap(nullptr, nullptr, PICTURE_PIXEL_OFFSET, 1304, 500), 3);
  EXPECT_TRUE(std::all_of(gPicture, gPicture + 2000, [](uint8_t b) { return b == 0; }));
  FreeFixedBlock(gPicture);
  gPicture = nullptr;
  gPictureSize = 0;
}

}  // namespace
