// Copy and paste of object ranges: a block copied with its members, pasted onto the end of
// the object it follows and renumbered; pasting in insert mode; pastes that cannot fit.
#include <cstdlib>
#include <cstring>

#include "design/object_clipboard.h"
#include "design/undo.h"
#include "tests/support/core_fixture.h"

namespace {

class ObjectClipboardTest : public CoreTest {
 protected:
  // Start jump, a walk (2), a block marker (3) over two member walks (4, 5), a last walk (6).
  void BuildBlockDesign() {
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 0}, {100, 50}});
    CommitRecord(OBJ_BLOCK, {{200, 200}, {300, 200}, {300, 300}, {200, 300}, {200, 200}}, {{REC_DENSITY, 5}});
    CommitRecord(OBJ_WALK, {{210, 210}, {220, 220}}, {{REC_FLAGS, OBJF_BLOCK_MEMBER}, {REC_PARAM38, 3}});
    CommitRecord(OBJ_WALK, {{230, 230}, {240, 240}}, {{REC_FLAGS, OBJF_BLOCK_MEMBER}, {REC_PARAM38, 3}});
    AddObject(OBJ_WALK, {{500, 500}, {600, 650}});
  }
  bool CopyRange(int first, int last) {
    gSelectionFirst = static_cast<int16_t>(first);
    gSelectionLast = static_cast<int16_t>(last);
    return CopySelectionToClipboard();
  }
};

TEST_F(ObjectClipboardTest, APastedBlockStartsOnTheLastPointAndNamesItsMembersByTheNewNumbers) {
  BuildBlockDesign();
  ASSERT_TRUE(CopyRange(3, 3));  // the marker takes its members along
  EXPECT_EQ(gSelectionLast, 5);
  gDesignModified = 0.0f;
  EXPECT_EQ(PasteObjectClipboard(), PASTE_OK);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(gDesignModified, 1.0f);
  EXPECT_EQ(NewObjectNumber(), 10);
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(gSelectionLast, 0);

  const uint32_t marker = FindObjectByNumber(7);
  EXPECT_EQ(RecType(gDesign, marker), OBJ_BLOCK);
  EXPECT_EQ(RecWord(gDesign, marker, REC_DENSITY), 9);
  // (200, 200) lands on (600, 650): every point moves by (400, 450).
  EXPECT_EQ(RecPointX(gDesign, marker, 0), 600);
  EXPECT_EQ(RecPointY(gDesign, marker, 0), 650);
  EXPECT_EQ(RecPointX(gDesign, marker, 2), 700);
  for (int n : {8, 9}) EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(n), REC_PARAM38), 7) << n;
  EXPECT_EQ(RecPointX(gDesign, FindObjectByNumber(9), 1), 640);
  EXPECT_EQ(gFreeOffset, FindLastObject() + RecSize(gDesign, FindLastObject()));
  // The original block still names its own members.
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(3), REC_DENSITY), 5);
}

TEST_F(ObjectClipboardTest, AMemberCopiedWithoutItsMarkerIsPastedAsAPlainObject) {
  BuildBlockDesign();
  ASSERT_TRUE(CopyRange(5, 6));
  ASSERT_EQ(PasteObjectClipboard(), PASTE_OK);
  const uint32_t pasted = FindObjectByNumber(7);
  EXPECT_EQ(RecFlags(gDesign, pasted) & OBJF_BLOCK_MEMBER, 0);
}

TEST_F(ObjectClipboardTest, InInsertModeThePasteGoesAfterTheInsertPointAndTheRestFollowsInNumberAndMemory) {
  BuildBlockDesign();
  ASSERT_TRUE(CopyRange(6, 6));
  const uint32_t two = FindObjectByNumber(2);
  gInsertAfterOffset = gInsertAnchorOffset = two;
  gInsertNextOffset = RecNext(gDesign, two);
  gInsertMode = 1;
  SetNewObjectNumber(3);
  gDesignModified = 0.0f;
  ASSERT_EQ(PasteObjectClipboard(), PASTE_OK);
  EXPECT_EQ(gDesignModified, 1.0f);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(NewObjectNumber(), 8);
  // Pasted as object 3 from the end of object 2: (500, 500) onto (100, 50).
  const uint32_t pasted = FindObjectByNumber(3);
  EXPECT_EQ(RecPointX(gDesign, pasted, 0), 100);
  EXPECT_EQ(RecPointY(gDesign, pasted, 1), 200);
  // The block behind it still names its last member, and the list is contiguous again.
  const uint32_t marker = FindObjectByNumber(4);
  EXPECT_EQ(RecType(gDesign, marker), OBJ_BLOCK);
  EXPECT_EQ(RecWord(gDesign, marker, REC_DENSITY), 6);
  EXPECT_EQ(RecWord(gDesign, FindObjectByNumber(5), REC_PARAM38), 4);
  uint32_t expected = 0;
  for (uint32_t rec = 0; rec != LIST_END; rec = ListNext(gDesign, gDesignSize, rec)) {
    EXPECT_EQ(rec, expected);
    expected += RecSize(gDesign, rec);
  }
  EXPECT_EQ(gFreeOffset, expected);
  // Insert mode goes on after the pasted object.
  EXPECT_EQ(gInsertMode, 1);
  EXPECT_EQ(gInsertAfterOffset, pasted);
  EXPECT_EQ(gInsertNextOffset, marker);

  // Once insert mode has committed an object, nothing is pasted.
  gInsertMode = 2;
  EXPECT_EQ(PasteObjectClipboard(), PASTE_NOTHING);
  EXPECT_EQ(ListNumbers().size(), 7u);
}

TEST_F(ObjectClipboardTest, APasteThatCannotFitChangesNothing) {
  BuildBlockDesign();
  ASSERT_TRUE(CopyRange(2, 2));
  const std::vector<int> before = ListNumbers();
  const uint32_t free = gFreeOffset;

  gDesignSize = gFreeOffset + 40;  // no room for the 52-byte walk
  EXPECT_EQ(PasteObjectClipboard(), PASTE_NO_ROOM);
  EXPECT_EQ(ListNumbers(), before);
  EXPECT_EQ(gFreeOffset, free);
  gDesignSize = DESIGN_BUFFER_SIZE;

  // A point moved past the design's coordinates.
  SetRecPoint(gDesign, FindLastObject(), 1, 30000 - 1, 650);
  SetRecPoint(gObjectClipboard, 0, 0, -10000, 0);
  EXPECT_EQ(PasteObjectClipboard(), PASTE_NO_ROOM);
  SetRecPoint(gObjectClipboard, 0, 0, 0, 0);

  // A record of more points than the template holds.
  SetRecWord(gObjectClipboard, 0, REC_POINT_COUNT, NEW_OBJECT_MAX_POINTS + 1);
  gObjectClipboardSize = RecordBytes(NEW_OBJECT_MAX_POINTS + 1);  // a block that really holds it
  uint8_t* big = static_cast<uint8_t*>(std::calloc(gObjectClipboardSize, 1));
  std::memcpy(big, gObjectClipboard, RecordBytes(2));
  SetRecWord(big, 0, REC_POINT_COUNT, NEW_OBJECT_MAX_POINTS + 1);
  uint8_t* kept = gObjectClipboard;
  gObjectClipboard = big;
  EXPECT_EQ(PasteObjectClipboard(), PASTE_NO_ROOM);
  gObjectClipboard = kept;
  gObjectClipboardSize = RecordBytes(2);
  std::free(big);
  EXPECT_EQ(ListNumbers(), before);
}

TEST_F(ObjectClipboardTest, NothingIsCopiedWithoutBothEndsOfASelectionAndACopyReplacesTheLastOne) {
  BuildBlockDesign();
  EXPECT_FALSE(CopyRange(2, 0));
  EXPECT_FALSE(CopyRange(0, 3));
  EXPECT_FALSE(CopyRange(4, 2));
  EXPECT_EQ(gObjectClipboard, nullptr);
  EXPECT_EQ(PasteObjectClipboard(), PASTE_NOTHING);

  ASSERT_TRUE(CopyRange(2, 2));
  EXPECT_EQ(gObjectClipboardSize, RecordBytes(2));
  ASSERT_TRUE(CopyRange(4, 6));
  EXPECT_EQ(gObjectClipboardSize, 3 * RecordBytes(2));
  EXPECT_EQ(RecNext(gObjectClipboard, 0), RecordBytes(2));
  EXPECT_EQ(RecPrev(gObjectClipboard, RecordBytes(2)), 0u);
  FreeCoreBlocks();  // the program's shut-down frees it with the other blocks
  EXPECT_EQ(gObjectClipboard, nullptr);
}

}  // namespace
