// Block markers: making and dissolving blocks, centring them on the grid, moving a part,
// finding a part and duplicating a selection.
#include <gtest/gtest.h>

#include <vector>

#include "design/design_globals.h"
#include "design/object_list.h"
#include "lettering/lettering_blocks.h"
#include "lettering/lettering_globals.h"
#include "tests/support/lettering_fixture.h"

class BlocksTest : public LetteringTest {
 protected:
  // Start jump, then `count` walks; walk k runs from (10k, 20k) to (10k + 5, 20k + 8).
  void Walks(int count) {
    for (int k = 1; k <= count; ++k) AddObject(OBJ_WALK, {{10 * k, 20 * k}, {10 * k + 5, 20 * k + 8}});
  }
  // Wraps objects first..last in a block marker (lettering block with `chars` slots when > 0).
  bool Wrap(int first, int last, int chars = 0) {
    gSelectionFirst = static_cast<int16_t>(first);
    gSelectionLast = static_cast<int16_t>(last);
    gSelectedBlock = static_cast<int16_t>(chars > 0 ? -first : first);
    SetNewObjectWord(REC_POINT_COUNT, 5 + chars);
    return MakeBlockFromSelection();
  }
  uint32_t At(int number) { return FindObjectByNumber(number); }
  int Word(int number, RecordField f) { return RecWord(gDesign, At(number), f); }
  std::pair<int, int> Point(int number, int i) { return {RecPointX(gDesign, At(number), i), RecPointY(gDesign, At(number), i)}; }
};

TEST_F(BlocksTest, MakingABlockPutsTheMarkerBeforeItsMembersAndRenumbersTheRest) {
  Walks(5);
  ASSERT_TRUE(Wrap(4, 5));  // walks 3 and 4 (objects 4 and 5) into a block
  ASSERT_TRUE(Wrap(2, 3, 3));  // walks 1 and 2 into a lettering block of 3 characters

  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The lettering marker is object 2, its members 3 and 4; the block marker moved to 5.
  EXPECT_EQ(RecType(gDesign, At(2)), OBJ_LETTERING_BLOCK);
  EXPECT_EQ(RecPointCount(gDesign, At(2)), 8);
  EXPECT_EQ(Word(2, REC_PARAM38), 3);
  EXPECT_EQ(Word(2, REC_DENSITY), 4);
  EXPECT_EQ(RecType(gDesign, At(5)), OBJ_BLOCK);
  EXPECT_EQ(RecPointCount(gDesign, At(5)), 5);
  EXPECT_EQ(Word(5, REC_DENSITY), 7);
  for (int member : {3, 4}) {
    EXPECT_TRUE(RecFlags(gDesign, At(member)) & OBJF_BLOCK_MEMBER);
    EXPECT_EQ(Word(member, REC_PARAM38), 2);
  }
  for (int member : {6, 7}) EXPECT_EQ(Word(member, REC_PARAM38), 5);
  EXPECT_FALSE(RecFlags(gDesign, At(8)) & OBJF_BLOCK_MEMBER);
  // The frame is the members' box: walks 1 and 2 span (10, 20)..(25, 48).
  EXPECT_EQ(Point(2, 0), std::make_pair(10, 20));
  EXPECT_EQ(Point(2, 1), std::make_pair(25, 20));
  EXPECT_EQ(Point(2, 2), std::make_pair(25, 48));
  EXPECT_EQ(Point(2, 3), std::make_pair(10, 48));
  EXPECT_EQ(Point(2, 4), std::make_pair(10, 20));
  EXPECT_EQ(gSelectionFirst, 0);
  EXPECT_EQ(NewObjectNumber(), 9);
}

TEST_F(BlocksTest, ABlockIsNotMadeOverAMarkerOrAnInvalidRange) {
  Walks(4);
  ASSERT_TRUE(Wrap(3, 4));  // marker 3, members 4 and 5
  std::vector<uint8_t> before(gDesign, gDesign + gFreeOffset);
  struct {
    int first, last;
  } refused[] = {{2, 4}, {3, 3}, {0, 4}, {4, 2}, {4, 7}, {5, 0}};
  for (auto r : refused) {
    EXPECT_FALSE(Wrap(r.first, r.last)) << r.first << ".." << r.last;
    EXPECT_EQ(std::vector<uint8_t>(gDesign, gDesign + gFreeOffset), before) << r.first << ".." << r.last;
    EXPECT_EQ(gSelectionFirst, 0);
  }
}

TEST_F(BlocksTest, DissolvingKeepsTheMembersAndTheirFeathering) {
  Walks(2);
  AddObject(OBJ_SATIN, {{0, 0}, {0, 10}, {20, 0}, {20, 10}});
  SetRecWord(gDesign, At(4), REC_FLAGS, OBJF_FEATHER_BOTH | OBJF_UNDERLAY);
  Walks(1);
  ASSERT_TRUE(Wrap(3, 4, 2));  // walk 2 and the satin

  gSelectionFirst = 3;
  EXPECT_TRUE(DissolveBlock());
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(RecType(gDesign, At(4)), OBJ_SATIN);
  EXPECT_EQ(RecFlags(gDesign, At(4)), OBJF_FEATHER_BOTH | OBJF_UNDERLAY);
  for (int number : {3, 4}) EXPECT_EQ(Word(number, REC_PARAM38), 0);
  EXPECT_EQ(Point(3, 0), std::make_pair(20, 40));
  EXPECT_EQ(gSelectionFirst, 0);

  gSelectionFirst = 3;  // a walk, not a marker
  EXPECT_FALSE(DissolveBlock());
  EXPECT_EQ(ListNumbers().size(), 5u);
}

TEST_F(BlocksTest, FindPartBlockAnswersByMode) {
  Walks(6);
  struct Case {
    int mode;
    int none, motif, oneLine, twoLines, imported;
  } cases[] = {{1, 0, 1, 1, 1, 1}, {4, 0, 0, 0, 0, 1}, {2, 0, 0, 2, 2, 2}, {3, 0, 0, 0, 3, 3}, {5, 0, 0, 0, 0, 0}};
  auto check = [&](int Case::*column, const char* stage) {
    for (const Case& c : cases) EXPECT_EQ(FindPartBlock(c.mode), c.*column) << "mode " << c.mode << " " << stage;
  };
  check(&Case::none, "no blocks");
  Wrap(2, 3);
  check(&Case::motif, "motif");
  Wrap(5, 5, 1);
  check(&Case::oneLine, "one line");
  Wrap(7, 8, 2);
  check(&Case::twoLines, "two lines");
  gImportedMotif = 1;
  check(&Case::imported, "imported");
}

TEST_F(BlocksTest, MovingAPartMovesItsBlockByThreeStepsOfTheZoom) {
  Walks(4);
  Wrap(2, 3);        // motif: marker 2, walks at 3 and 4
  Wrap(5, 6, 4);     // first line: marker 5 with 4 slots, walks at 6 and 7
  uint32_t line = At(5);
  SetRecPoint(gDesign, line, 5, 'A', 7);
  gView.zoomDivisor = 4;
  struct {
    int direction, dx, dy;
  } moves[] = {{1, -24, 0}, {2, 0, -24}, {3, 24, 0}, {4, 0, 24}};
  for (auto m : moves) {
    auto before = Point(6, 0);
    auto frame = Point(5, 4);
    gSelectedPart = PART_MONO_NAME;
    MovePartBlock(nullptr, m.direction, 2);
    EXPECT_EQ(Point(6, 0), std::make_pair(before.first + m.dx, before.second + m.dy)) << m.direction;
    EXPECT_EQ(Point(5, 4), std::make_pair(frame.first + m.dx, frame.second + m.dy)) << m.direction;
    EXPECT_EQ(Point(5, 5), std::make_pair(int{'A'}, 7)) << "the character slots stay";
  }
  EXPECT_EQ(Point(3, 0), std::make_pair(10, 20)) << "the motif did not move";
  EXPECT_EQ(gClickDragMode, 1);
  EXPECT_EQ(PanelLog::checks[PANEL_CLICK_DRAG_CHECK], 1);

  // Part 3 has no block: nothing moves.
  std::vector<uint8_t> before(gDesign, gDesign + gFreeOffset);
  gSelectedPart = PART_SECOND_NAME;
  MovePartBlock(nullptr, 3, 5);
  EXPECT_EQ(std::vector<uint8_t>(gDesign, gDesign + gFreeOffset), before);
}

TEST_F(BlocksTest, CentringPutsEveryBlockOnTheGridCentreWithTwoLinesAboveAndBelow) {
  gLetterSize = 100;  // o = 1.00 x 72 x 4 x 0.55 = 158.4 units
  gLetteringLineCount = 2;
  AddObject(OBJ_WALK, {{100, 100}, {140, 160}});  // the motif
  AddObject(OBJ_WALK, {{0, 0}, {30, 10}});        // line 1
  AddObject(OBJ_WALK, {{500, 500}, {521, 531}});  // line 2
  Wrap(2, 2);
  Wrap(4, 4, 1);
  Wrap(6, 6, 1);
  ASSERT_TRUE(CentreLetteringBlocks(nullptr));

  // Each box centre lands on (800, 600); the first line 158 higher, the second 158 lower.
  EXPECT_EQ(Point(3, 0), std::make_pair(780, 570));
  EXPECT_EQ(Point(5, 1), std::make_pair(815, 446));  // (30, 10) moved by (785, trunc(595 - 158.4))
  EXPECT_EQ(Point(7, 1), std::make_pair(811, 774));  // box centre (510, 515) moved by (290, trunc(85 + 158.4))
  EXPECT_EQ(Point(4, 0), std::make_pair(785, 436)) << "the marker's frame moves along";
  EXPECT_EQ(Point(1, 0), std::make_pair(kCentreX, kCentreY));
  // The list now ends with a jump-trim back to the start, without a colour change (two
  // lettering markers exist).
  uint32_t last = FindLastObject();
  EXPECT_EQ(RecType(gDesign, last), OBJ_JUMP_TRIM);
  EXPECT_EQ(RecWord(gDesign, last, REC_STITCH_LENGTH), 185);
  EXPECT_EQ(RecPointX(gDesign, last, 1), kCentreX);
  EXPECT_EQ(RecPointY(gDesign, last, 1), kCentreY);
  EXPECT_EQ(RecWord(gDesign, last, REC_COLOUR_CHANGE), 0);
  // The lettering after the motif starts with a new colour.
  EXPECT_EQ(Word(5, REC_COLOUR_CHANGE), 1);
  EXPECT_EQ(gSelectionLast, RecNumber(gDesign, last));

  // Centring again moves nothing and appends nothing.
  int count = static_cast<int>(ListNumbers().size());
  ASSERT_TRUE(CentreLetteringBlocks(nullptr));
  EXPECT_EQ(static_cast<int>(ListNumbers().size()), count);
  EXPECT_EQ(Point(5, 1), std::make_pair(815, 446));
}

TEST_F(BlocksTest, TheClosingJumpTrimStartsANewColourOnlyForTheSecondLineOfAMultiColourAlphabet) {
  struct Case {
    int lines, colours, markers;
    bool lastIsJump;
    int colourChange;
  } cases[] = {{2, 2, 1, false, 1}, {2, 1, 1, false, 0}, {1, 2, 1, false, 0}, {2, 2, 2, false, 0}, {2, 2, 1, true, -1}};
  for (const Case& c : cases) {
    ResetCoreState();
    CommitStartJump();
    gView.gridCentreX = kCentreX / 4;
    gView.gridCentreY = kCentreY / 4;
    gLetteringLineCount = static_cast<uint16_t>(c.lines);
    gAlphabetColourCount = static_cast<uint16_t>(c.colours);
    for (int m = 0; m < c.markers; ++m) {
      AddObject(OBJ_WALK, {{10, 10}, {20, 20}});
      Wrap(2 + 2 * m, 2 + 2 * m, 1);
    }
    if (c.lastIsJump) AddObject(OBJ_JUMP, {{20, 20}, {30, 30}});
    int count = static_cast<int>(ListNumbers().size());
    ASSERT_TRUE(CentreLetteringBlocks(nullptr));
    uint32_t last = FindLastObject();
    if (c.lastIsJump) {
      // A closing jump is re-aimed at the start instead.
      EXPECT_EQ(static_cast<int>(ListNumbers().size()), count);
      EXPECT_EQ(RecType(gDesign, last), OBJ_JUMP);
    } else {
      EXPECT_EQ(RecType(gDesign, last), OBJ_JUMP_TRIM);
      EXPECT_EQ(RecWord(gDesign, last, REC_COLOUR_CHANGE), c.colourChange)
          << c.lines << " lines, " << c.colours << " colours, " << c.markers << " markers";
    }
    EXPECT_EQ(RecPointX(gDesign, last, 1), kCentreX);
    EXPECT_EQ(RecPointY(gDesign, last, 1), kCentreY);
  }
}

TEST_F(BlocksTest, DuplicatingTranslatesTheCopyToTheEndOfTheList) {
  AddObject(OBJ_WALK, {{100, 100}, {150, 120}});
  AddObject(OBJ_SATIN, {{0, 0}, {0, 10}, {40, 0}, {40, 10}});  // object 3
  AddObject(OBJ_WALK, {{40, 10}, {70, 90}});                    // object 4, ends at (70, 90)
  Wrap(3, 4, 2);  // lettering marker 3 with members 4 (satin) and 5 (walk)
  SetRecPoint(gDesign, At(3), 5, 'A', 0);

  gSelectionFirst = 3;  // the marker takes its block along
  gSelectionLast = 0;
  DuplicateSelection();

  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The copy of the marker is a block marker of 5 points naming its own last member.
  EXPECT_EQ(RecType(gDesign, At(6)), OBJ_BLOCK);
  EXPECT_EQ(RecPointCount(gDesign, At(6)), 5);
  EXPECT_EQ(Word(6, REC_DENSITY), 8);
  for (int member : {7, 8}) {
    EXPECT_EQ(Word(member, REC_PARAM38), 6);
    EXPECT_TRUE(RecFlags(gDesign, At(member)) & OBJF_BLOCK_MEMBER);
  }
  // Translated, not turned: the marker's first point lands on the end of the list (70, 90)
  // and every point keeps its offset from it.
  int dx = 70 - RecPointX(gDesign, At(3), 0), dy = 90 - RecPointY(gDesign, At(3), 0);
  for (int original : {3, 4, 5})
    for (int i = 0; i < RecPointCount(gDesign, At(original + 3)); ++i)
      EXPECT_EQ(Point(original + 3, i), std::make_pair(Point(original, i).first + dx, Point(original, i).second + dy))
          << "copy of " << original << " point " << i;
  EXPECT_EQ(gSelectionFirst, 0);
}

TEST_F(BlocksTest, DuplicatingInInsertModePutsTheCopyAtTheInsertionPoint) {
  Walks(3);
  gInsertMode = 1;
  gInsertAfterOffset = At(2);
  gSelectionFirst = 4;
  gSelectionLast = 0;
  DuplicateSelection();
  EXPECT_EQ(gInsertMode, 0);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5}));
  // The copy of walk 3 follows walk 1 and starts where walk 1 ends (15, 28).
  EXPECT_EQ(Point(3, 0), std::make_pair(15, 28));
  EXPECT_EQ(Point(3, 1), std::make_pair(20, 36));
  EXPECT_EQ(Point(4, 0), std::make_pair(20, 40)) << "walk 2 follows the copy";
}

TEST_F(BlocksTest, DuplicatingWithoutRoomCopiesNothing) {
  Walks(2);
  uint32_t size = gDesignSize;
  gDesignSize = gFreeOffset + 20;  // less than one more record
  std::vector<uint8_t> before(gDesign, gDesign + gFreeOffset);
  gSelectionFirst = 2;
  gSelectionLast = 3;
  DuplicateSelection();
  EXPECT_EQ(std::vector<uint8_t>(gDesign, gDesign + gFreeOffset), before);
  EXPECT_EQ(ListNumbers().size(), 3u);
  gDesignSize = size;
}
