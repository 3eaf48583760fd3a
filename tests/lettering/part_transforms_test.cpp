// Part transforms on a small list: the block of each part, flips that undo themselves, the
// word applied whole or a kind at a time, rotations, the vertical mirror of a selection, and
// the exact quarter turn of the whole design.
#include <cstring>
#include <vector>

#include "design/whole_design.h"
#include "lettering/layout_stages.h"
#include "lettering/lettering_globals.h"
#include "lettering/part_transforms.h"
#include "tests/support/core_fixture.h"

namespace {

class PartTransformsTest : public CoreTest {
 protected:
  // Start jump at (1000, 1000); 2 the first lettering block (3, 4), 5 the second (6), 7 a
  // motif block (8).
  void SetUp() override {
    CoreTest::SetUp();
    CommitStartJump();
    SetRecPoint(gDesign, 0, 0, 1000, 1000);
    Marker(OBJ_LETTERING_BLOCK, 4, 900);
    CommitRecord(OBJ_WALK, {{900, 900}, {950, 980}}, {});
    CommitRecord(OBJ_SATIN, {{960, 900}, {980, 900}, {960, 990}, {980, 990}}, {});
    Marker(OBJ_LETTERING_BLOCK, 6, 1100);
    CommitRecord(OBJ_WALK, {{1100, 1100}, {1150, 1180}}, {});
    Marker(OBJ_BLOCK, 8, 1200);
    CommitRecord(OBJ_WALK, {{1200, 1200}, {1250, 1290}}, {});
  }
  static void Marker(uint16_t type, int last, int at) {
    std::vector<std::pair<int, int>> points = {{at, at}, {at + 100, at}, {at + 100, at + 100}, {at, at + 100}, {at, at}};
    if (type == OBJ_LETTERING_BLOCK) points.push_back({65, 1});  // a character slot
    CommitRecord(type, points, {{REC_DENSITY, last}});
  }
  static std::vector<int> Coordinates(int number) {
    std::vector<int> out;
    const uint32_t rec = FindObjectByNumber(number);
    for (int i = 0; i < RecPointCount(gDesign, rec); ++i) {
      out.push_back(RecPointX(gDesign, rec, i));
      out.push_back(RecPointY(gDesign, rec, i));
    }
    return out;
  }
  static std::vector<uint8_t> Bytes() { return std::vector<uint8_t>(gDesign, gDesign + gFreeOffset); }
};

TEST_F(PartTransformsTest, EachPartMaskSelectsItsBlockAndAMissingBlockNothing) {
  struct Case {
    uint16_t mask;
    int first, last;
  };
  for (const Case& c : {Case{1, 2, 4}, Case{2, 2, 4}, Case{4, 5, 6}, Case{8, 7, 8}}) {
    SelectPartRange(c.mask);
    EXPECT_EQ(gSelectionFirst, c.first) << c.mask;
    EXPECT_EQ(gSelectionLast, c.last) << c.mask;
  }
  // A list with only the first block.
  CoreTest::TearDown();
  CoreTest::SetUp();
  CommitStartJump();
  Marker(OBJ_LETTERING_BLOCK, 3, 900);
  CommitRecord(OBJ_WALK, {{900, 900}, {950, 980}}, {});
  SelectPartRange(4);
  EXPECT_EQ(gSelectionFirst, 0);
  SelectPartRange(8);
  EXPECT_EQ(gSelectionFirst, 0);
  const std::vector<uint8_t> before = Bytes();
  gPartTransformFlags = 0x8888;
  ApplyPartTransforms();
  EXPECT_EQ(Bytes(), before);
}

TEST_F(PartTransformsTest, FlippingTheInitialsTwiceRestoresThemExactlyAndTheSlotsNeverMove) {
  const std::vector<uint8_t> before = Bytes();
  gPartTransformFlags = 0x0001;
  ApplyPartTransforms();
  EXPECT_EQ(Coordinates(3), (std::vector<int>{1100, 900, 1050, 980}));  // x := 2000 - x
  EXPECT_EQ(Coordinates(2)[10], 65);                                    // the slot
  EXPECT_EQ(Coordinates(6), (std::vector<int>{1100, 1100, 1150, 1180}));  // other parts stay
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gSelectionLast, 0);
  ApplyPartTransforms();
  EXPECT_EQ(Bytes(), before);
}

TEST_F(PartTransformsTest, TheWholeWordAppliesEveryKindToEveryFlaggedPart) {
  // Initials flipped left to right, motif top to bottom: applied whole, both parts get both.
  gPartTransformFlags = 0x0001 | 0x0080;
  ApplyPartTransforms();
  EXPECT_EQ(Coordinates(3), (std::vector<int>{1100, 1100, 1050, 1020}));
  EXPECT_EQ(Coordinates(8), (std::vector<int>{800, 800, 750, 710}));
  EXPECT_EQ(Coordinates(6), (std::vector<int>{1100, 1100, 1150, 1180}));
}

TEST_F(PartTransformsTest, RotationsTurnAboutTheStartJumpCounterClockwiseOrClockwise) {
  gRotationAngle = 90.0f;
  gPartTransformFlags = 0x8000;  // the motif counter-clockwise on the screen
  ApplyPartTransforms();
  // (1200, 1200) is 200 right and 200 below: it turns to 200 right and 200 above, within a unit.
  const std::vector<int> turned = Coordinates(8);
  EXPECT_NEAR(turned[0], 1200, 1);
  EXPECT_NEAR(turned[1], 800, 1);
  gPartTransformFlags = 0x0800;  // clockwise by the same angle turns it back
  ApplyPartTransforms();
  EXPECT_NEAR(Coordinates(8)[0], 1200, 2);
  EXPECT_NEAR(Coordinates(8)[1], 1200, 2);
}

TEST_F(PartTransformsTest, TheVerticalMirrorTakesTheSelectionOrTheOneSelectedObject) {
  gSelectionFirst = 6;
  gSelectionLast = 8;
  MirrorSelectionVertically();
  EXPECT_EQ(Coordinates(6), (std::vector<int>{1100, 900, 1150, 820}));
  EXPECT_EQ(Coordinates(8), (std::vector<int>{1200, 800, 1250, 710}));
  EXPECT_EQ(Coordinates(3)[1], 900);
  gSelectionFirst = 3;
  gSelectionLast = 0;
  MirrorSelectionVertically();
  EXPECT_EQ(Coordinates(3), (std::vector<int>{900, 1100, 950, 1020}));
  EXPECT_EQ(Coordinates(4)[1], 900);
  gSelectionFirst = gSelectionLast = 0;
  const std::vector<uint8_t> before = Bytes();
  MirrorSelectionVertically();
  EXPECT_EQ(Bytes(), before);
}

TEST_F(PartTransformsTest, FourQuarterTurnsGiveBackTheDesignByteForByte) {
  AddObject(OBJ_FILL, {{1000, 1000}, {1300, 1010}, {1210, 1377}, {1000, 1000}});
  SetRecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE, 300);
  for (uint16_t rotation : {ROT_LEFT, ROT_RIGHT}) {
    const std::vector<uint8_t> before = Bytes();
    gDesignRotation = rotation;
    for (int turn = 0; turn < 4; ++turn) ASSERT_TRUE(RotateDesign90());
    EXPECT_EQ(Bytes(), before) << rotation;
  }
  gDesignRotation = ROT_LEFT;
  ASSERT_TRUE(RotateDesign90());
  EXPECT_EQ(RecWord(gDesign, FindLastObject(), REC_FILL_ANGLE), 30);
  EXPECT_EQ(Coordinates(9)[2], 1010);  // 300 right turns to 300 above, exactly
  EXPECT_EQ(Coordinates(9)[3], 700);
}

}  // namespace
