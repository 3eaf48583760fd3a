// Picture tracing: an 8-bit picture of three regions traced into three complex fills with one
// colour change, saved as DST that decodes to the view's list; pictures refused on opening;
// the size limit, the bottom rows, a picture without free palette indices, and the objects
// already in the design left in place.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <zlib.h>

#include "design/bytes.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "files/dst.h"
#include "files/export.h"
#include "files/trace_picture_file.h"
#include "platform/sys.h"
#include "tests/files/dst_decode.h"
#include "tests/support/glyph_fixture.h"
#include "tests/tools/tool_fixture.h"
#include "tools/picture_trace.h"
#include "tools/tools_globals.h"

namespace {

struct Rect {
  int row0, row1, col0, col1;  // rows counted bottom-up as stored
  uint8_t colour;
};

// An 8-bit BMP file of width x height pixels at 72 per inch, background 0, with the rectangles.
Bytes PictureFile(int width, int height, std::initializer_list<Rect> rects, int colours = 3, int ppm = 2835) {
  const int stride = (width + 3) & ~3;
  const uint32_t offset = 14 + 40 + 4 * 256;
  Bytes b(offset + static_cast<size_t>(stride) * height, 0);
  b[0] = 'B', b[1] = 'M';
  PutU32(b.data(), 2, static_cast<uint32_t>(b.size()));
  PutU32(b.data(), 10, offset);
  PutU32(b.data(), 14, 40);
  PutU32(b.data(), 18, static_cast<uint32_t>(width));
  PutU32(b.data(), 22, static_cast<uint32_t>(height));
  PutU16(b.data(), 26, 1);
  PutU16(b.data(), 28, 8);
  PutU32(b.data(), 38, static_cast<uint32_t>(ppm));
  PutU32(b.data(), 42, static_cast<uint32_t>(ppm));
  PutU32(b.data(), 46, static_cast<uint32_t>(colours));
  for (const Rect& r : rects)
    for (int row = r.row0; row <= r.row1; ++row)
      for (int col = r.col0; col <= r.col1; ++col) b[offset + static_cast<size_t>(row) * stride + col] = r.colour;
  return b;
}

std::string WritePicture(const Bytes& file, const char* name = "picture.bmp") {
  std::string path = TestFolder() + "/" + name;
  EXPECT_TRUE(WriteWholeFile(path.c_str(), file.data(), static_cast<uint32_t>(file.size())));
  return path;
}

bool OpenPicture(const Bytes& file) {
  std::string path = WritePicture(file);
  return LoadPictureForTracing(nullptr, path.c_str(), static_cast<uint32_t>(file.size())) == 1;
}

std::vector<uint32_t> RecordsOfType(uint16_t type) {
  std::vector<uint32_t> found;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec))
    if (RecType(gDesign, rec) == type) found.push_back(rec);
  return found;
}

// A PNG file of 8-bit RGB pixels, rows top-down, each pixel from `colour` (row, column).
Bytes PngFile(int width, int height, uint32_t (*colour)(int row, int column)) {
  auto chunk = [](Bytes& out, const char* type, const Bytes& data) {
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(data.size() >> (8 * i)));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    const uLong crc = crc32(0, body.data(), static_cast<uInt>(body.size()));
    for (int i = 3; i >= 0; --i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  };
  Bytes raw;
  for (int row = 0; row < height; ++row) {
    raw.push_back(0);  // no filter
    for (int column = 0; column < width; ++column) {
      const uint32_t c = colour(row, column);
      raw.insert(raw.end(), {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c)});
    }
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  Bytes packed(size);
  compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size()));
  packed.resize(size);
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header(13, 0);
  PutU32(header.data(), 0, 0);
  header[0] = 0, header[1] = 0, header[2] = static_cast<uint8_t>(width >> 8), header[3] = static_cast<uint8_t>(width);
  header[6] = static_cast<uint8_t>(height >> 8), header[7] = static_cast<uint8_t>(height);
  header[8] = 8, header[9] = 2;  // 8 bits, RGB
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  return png;
}

}  // namespace

class PictureTraceTest : public ToolTest {
 protected:
  static inline std::vector<std::string> messages;
  static int RecordMessage(WindowHandle, const char* text, const char*, uint32_t) {
    messages.push_back(text);
    return MSGBOX_ANSWER_OK;
  }
  void SetUp() override {
    ToolTest::SetUp();
    messages.clear();
    SetMessageBoxHook(RecordMessage);
  }
  void TearDown() override {
    SetMessageBoxHook(nullptr);
    FreePictureForTracing();
    ToolTest::TearDown();
  }
};

TEST_F(PictureTraceTest, ThreeRegionsBecomeThreeFillsWithOneColourChangeAndSaveAsTheViewsList) {
  // Width 61: rows padded to 64 bytes, so that rows are found by stride.
  ASSERT_TRUE(OpenPicture(PictureFile(61, 60, {{15, 26, 5, 16, 1}, {15, 26, 25, 36, 1}, {35, 46, 10, 21, 2}})));
  gTraceOffset = 72;
  AutoTraceCommand(window_, nullptr);
  const std::vector<uint32_t> fills = RecordsOfType(OBJ_COMPLEX_FILL);
  ASSERT_EQ(fills.size(), 3u);
  EXPECT_EQ(RecUWord(gDesign, fills[0], REC_COLOUR_CHANGE), 0);
  EXPECT_EQ(RecUWord(gDesign, fills[1], REC_COLOUR_CHANGE), 0);
  EXPECT_EQ(RecUWord(gDesign, fills[2], REC_COLOUR_CHANGE), 1);
  for (uint32_t fill : fills) {
    EXPECT_EQ(RecType(gDesign, ListNext(gDesign, gDesignSize, fill)), OBJ_JUMP) << "each fill is followed by a jump";
    EXPECT_GE(RecPointCount(gDesign, fill), 4);
  }
  // The first square (columns 5..16 at 72 per inch: 3.53 units a pixel), moved by the offset.
  int minX = 1 << 20, maxX = -1;
  for (int k = 0; k < RecPointCount(gDesign, fills[0]); ++k) {
    minX = std::min(minX, static_cast<int>(RecPointX(gDesign, fills[0], k)));
    maxX = std::max(maxX, static_cast<int>(RecPointX(gDesign, fills[0], k)));
  }
  EXPECT_EQ(minX, 72 + static_cast<int>(5 * (254.0f / (2835 / 39.37f))));
  EXPECT_EQ(maxX, 72 + static_cast<int>(16 * (254.0f / (2835 / 39.37f))));

  // The view's list, saved as DST, decodes to the same moves.
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  std::vector<StitchPoint> view(gStitchList, gStitchList + gStitchCount);
  const uint32_t freeOffset = gFreeOffset;
  gFreeOffset = 0;
  gOutputFormat = FMT_DST;
  ASSERT_EQ(ExportStitchFile(), 0);
  gFreeOffset = freeOffset;
  int x = 0, y = 0, colourChanges = 0;
  std::vector<std::pair<int, int>> decoded;
  for (uint32_t r = 0; r < gRecordCount; ++r) {
    DstMove m = DecodeDstRecord(gStitchFileBuffer + DST_HEADER_BYTES + 3 * r);
    ASSERT_TRUE(m.valid);
    if (m.flag == STITCH_END) break;
    if (m.flag == STITCH_COLOUR_CHANGE) ++colourChanges;
    x += m.dx, y += m.dy;
    decoded.push_back({x, y});
  }
  EXPECT_EQ(colourChanges, 1);
  // Every stitch point of the list the export replayed (the view's list with stitches shorter
  // than 0.3 mm merged away) is a position the file reaches, relative to the first; every
  // point of the view's list lies within 0.3 mm of one.
  auto positions = [](const std::vector<StitchPoint>& list) {
    std::vector<std::pair<int, int>> out;
    for (size_t i = 1; i < list.size(); ++i)
      if (!IsStitchMarker(list[i].x)) out.push_back({list[i].x - list[0].x, list[0].y - list[i].y});
    return out;
  };
  const std::vector<std::pair<int, int>> replayed = positions(std::vector<StitchPoint>(gStitchList, gStitchList + gStitchCount));
  ASSERT_GT(replayed.size(), 10u);
  for (const auto& p : replayed) EXPECT_NE(std::find(decoded.begin(), decoded.end(), p), decoded.end());
  for (const auto& p : positions(view)) {
    double nearest = 1e9;
    for (const auto& q : decoded) nearest = std::min(nearest, std::hypot(p.first - q.first, p.second - q.second));
    EXPECT_LE(nearest, 3.0);
  }
}

TEST_F(PictureTraceTest, SmallRegionsBottomRowsAndTheDesignBeforeStayOut) {
  // A 9 x 9 region is too small at 72 per inch; a region reaching into the bottom rows is
  // entered from above them.
  const uint32_t walk = Add(OBJ_WALK, {{10, 10}, {50, 10}, {50, 40}});
  const uint32_t before = gFreeOffset;
  const Points existing = RecordPoints(walk);
  const int startX = RecPointX(gDesign, 0, 0), startY = RecPointY(gDesign, 0, 0);
  ASSERT_TRUE(OpenPicture(PictureFile(40, 40, {{20, 28, 2, 10, 1}, {2, 20, 20, 31, 2}})));
  gTraceOffset = 72;
  AutoTraceCommand(window_, nullptr);
  EXPECT_EQ(RecordsOfType(OBJ_COMPLEX_FILL).size(), 1u);
  EXPECT_EQ(RecordPoints(walk), existing) << "the objects already in the design stay";
  EXPECT_EQ(RecPointX(gDesign, 0, 0), startX);
  EXPECT_EQ(RecPointY(gDesign, 0, 0), startY);
  EXPECT_GT(gFreeOffset, before);
  EXPECT_TRUE(ShownAlerts().empty());
}

TEST_F(PictureTraceTest, PicturesThatCannotBeTraced) {
  // Every palette index in use: no marks are free.
  Bytes full = PictureFile(256, 20, {});
  for (int row = 0; row < 20; ++row)
    for (int col = 0; col < 256; ++col) full[14 + 40 + 1024 + row * 256 + col] = static_cast<uint8_t>(col);
  ASSERT_TRUE(OpenPicture(full));
  AutoTraceCommand(window_, nullptr);
  EXPECT_TRUE(RecordsOfType(OBJ_COMPLEX_FILL).empty());
  EXPECT_EQ(messages.size(), 1u);

  // A 24-bit picture: alert 11.
  Bytes colour = PictureFile(8, 8, {});
  PutU16(colour.data(), 28, 24);
  PutU32(colour.data(), 22, 2);  // two rows of 24 bytes
  ASSERT_TRUE(OpenPicture(colour));
  AutoTraceCommand(window_, nullptr);
  ASSERT_FALSE(ShownAlerts().empty());
  EXPECT_EQ(ShownAlerts().back(), ALERT_BITMAP_NOT_256_COLOURS);
}

TEST_F(PictureTraceTest, DamagedPictureFilesAreRefusedAndTheOldOneKept) {
  ASSERT_TRUE(OpenPicture(PictureFile(20, 20, {})));
  uint8_t* kept = gTraceSourcePicture;
  Bytes negative = PictureFile(20, 20, {});
  PutU32(negative.data(), 22, static_cast<uint32_t>(-20));
  Bytes pastEnd = PictureFile(20, 20, {});
  pastEnd.resize(pastEnd.size() - 30);
  Bytes offsetPastEnd = PictureFile(20, 20, {});
  PutU32(offsetPastEnd.data(), 10, 5000);
  Bytes unknownHeader = PictureFile(20, 20, {});
  PutU32(unknownHeader.data(), 14, 20);
  for (const Bytes* file : {&negative, &pastEnd, &offsetPastEnd, &unknownHeader}) {
    messages.clear();
    EXPECT_FALSE(OpenPicture(*file));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("picture.bmp >>>  "), std::string::npos) << messages[0];
    EXPECT_EQ(gTraceSourcePicture, kept);
  }
  // A resolution of 0 is read as 72 per inch.
  Bytes noResolution = PictureFile(20, 20, {}, 3, 0);
  ASSERT_TRUE(OpenPicture(noResolution));
  TracePictureInfo info;
  const char* reason = nullptr;
  ASSERT_TRUE(ReadTracePictureInfo(gTraceSourcePicture, gTraceSourceSize, gTraceSourcePixelOffset, &info, &reason));
  EXPECT_EQ(info.ppmX, DEFAULT_PIXELS_PER_METRE);
}

TEST_F(PictureTraceTest, PngPictureIsReducedToAPaletteAndTraced) {
  // White with a red square of 14 x 14 pixels and a blue one of 16 x 16 (large enough at 96 per
  // inch, the reader's resolution for a PNG that names none).
  const Bytes png = PngFile(48, 48, [](int row, int column) -> uint32_t {
    if (row >= 10 && row < 24 && column >= 6 && column < 20) return 0xFF0000;
    if (row >= 28 && row < 44 && column >= 24 && column < 40) return 0x0000FF;
    return 0xFFFFFF;
  });
  const std::string path = WritePicture(png, "picture.png");
  ASSERT_EQ(LoadPictureForTracing(nullptr, path.c_str(), static_cast<uint32_t>(png.size())), 1);
  TracePictureInfo info;
  const char* reason = nullptr;
  ASSERT_TRUE(ReadTracePictureInfo(gTraceSourcePicture, gTraceSourceSize, gTraceSourcePixelOffset, &info, &reason));
  EXPECT_EQ(info.bitCount, 8);
  EXPECT_EQ(info.width, 48);
  EXPECT_EQ(info.height, 48);
  AutoTraceCommand(window_, nullptr);
  const std::vector<uint32_t> fills = RecordsOfType(OBJ_COMPLEX_FILL);
  ASSERT_EQ(fills.size(), 2u);
  EXPECT_EQ(RecUWord(gDesign, fills[1], REC_COLOUR_CHANGE), 1);
  EXPECT_TRUE(messages.empty());
}

TEST_F(PictureTraceTest, RegionsAtTheRowEdgesAreNotJoinedAcrossRows) {
  // Width 40 (no padding): one region against the right edge, one of the same colour against
  // the left edge a row higher, where the next pixel of the first region's row would wrap to.
  ASSERT_TRUE(OpenPicture(PictureFile(40, 40, {{10, 22, 28, 39, 1}, {11, 23, 0, 11, 1}})));
  AutoTraceCommand(window_, nullptr);
  const std::vector<uint32_t> fills = RecordsOfType(OBJ_COMPLEX_FILL);
  ASSERT_EQ(fills.size(), 2u);
  for (uint32_t fill : fills) {
    int minX = 1 << 20, maxX = -1;
    for (int k = 0; k < RecPointCount(gDesign, fill); ++k) {
      minX = std::min(minX, static_cast<int>(RecPointX(gDesign, fill, k)));
      maxX = std::max(maxX, static_cast<int>(RecPointX(gDesign, fill, k)));
    }
    EXPECT_LT(maxX - minX, 15 * 4) << "each outline spans its own twelve columns";
  }
}
