// The pixel rows of a packed bitmap: header and colour table sizes, checked against the block.
#include <vector>

#include "design/bytes.h"
#include "files/files_globals.h"
#include "shell/design_view.h"
#include "tests/shell/shell_fixture.h"

namespace {

class PictureBitsTest : public ShellTest {
 protected:
  void TearDown() override {
    gPicture = nullptr;
    gPictureSize = 0;
    ShellTest::TearDown();
  }
  // A picture block of `size` bytes with an info header of `headerSize` bytes.
  void MakePicture(uint32_t size, uint32_t headerSize, int bits, uint32_t used = 0) {
    block_.assign(size, 0);
    if (size >= 4) PutU32(block_.data(), 0, headerSize);
    if (headerSize == 12 && size >= 12) PutU16(block_.data(), 10, static_cast<uint16_t>(bits));
    if (headerSize >= 16 && size >= 16) PutU16(block_.data(), 14, static_cast<uint16_t>(bits));
    if (headerSize >= 36 && size >= 36) PutU32(block_.data(), 32, used);
    gPicture = block_.data();
    gPictureSize = size;
  }
  long Offset() {
    const uint8_t* p = GetBitmapBitsPointer();
    return p == nullptr ? -1 : static_cast<long>(p - gPicture);
  }
  std::vector<uint8_t> block_;
};

TEST_F(PictureBitsTest, PixelRowsFollowTheHeaderAndItsColourTable) {
  struct Case {
    uint32_t headerSize;
    int bits;
    uint32_t used;
    long offset;
  };
  const Case cases[] = {
      {40, 8, 0, 40 + 256 * 4},  // 2^8 entries of 4 bytes
      {40, 8, 16, 40 + 16 * 4},  // the used-colour count when given
      {40, 1, 0, 40 + 2 * 4},
      {40, 4, 0, 40 + 16 * 4},
      {40, 24, 0, 40},           // no table
      {12, 8, 0, 12 + 256 * 3},  // the core header's 3-byte entries
      {12, 24, 0, 12},
      {124, 8, 3, 124 + 3 * 4},  // a later header with its own size
  };
  for (const Case& c : cases) {
    MakePicture(4000, c.headerSize, c.bits, c.used);
    EXPECT_EQ(Offset(), c.offset) << c.headerSize << " " << c.bits << " " << c.used;
  }
}

TEST_F(PictureBitsTest, AHeaderOrTableOutsideTheBlockGivesNoPixels) {
  EXPECT_EQ(GetBitmapBitsPointer(), nullptr);  // no picture
  struct Case {
    uint32_t size, headerSize;
    int bits;
    uint32_t used;
  };
  const Case cases[] = {
      {3, 40, 8, 0},             // not even the header size
      {30, 40, 24, 0},           // the header passes the block
      {40, 40, 24, 0},           // no byte of pixels after the header
      {1000, 40, 8, 0},          // the 256-entry table passes the block
      {4000, 40, 8, 0xFFFFFFFF}, // a used-colour count far past the block
      {4000, 0, 8, 0},
      {4000, 0xFFFFFFF0, 8, 0},  // a header size far past the block
      {4000, 13, 8, 0},          // neither the core header nor a full info header
  };
  for (const Case& c : cases) {
    MakePicture(c.size, c.headerSize, c.bits, c.used);
    EXPECT_EQ(GetBitmapBitsPointer(), nullptr) << c.size << " " << c.headerSize << " " << c.used;
  }
}

}  // namespace
