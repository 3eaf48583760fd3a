// Whole-design operations: extents, recentring, the move to the origin, the tidy pass,
// merging the layers, colour regrouping and joining satins.
#include <gtest/gtest.h>

#include <vector>

#include "design/whole_design.h"
#include "lettering/lettering_globals.h"
#include "tests/support/core_fixture.h"

using WholeDesignTest = CoreTest;

// Follows the links from the record at offset 0 instead of stepping by record size, so a wrong
// link shows up as a wrong sequence. The step limit ends the walk if the links form a loop, which
// makes the test fail instead of hang.
static std::vector<int> ListTypes() {
  std::vector<int> types;
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    types.push_back(RecType(gDesign, rec));
  return types;
}

static std::vector<int> ListColourChanges() {
  std::vector<int> changes;
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    changes.push_back(RecUWord(gDesign, rec, REC_COLOUR_CHANGE));
  return changes;
}

// Layers are numbered from 1 here, the buffers from 0. The calls that follow act on whichever
// buffer was made current last.
static void UseLayer(int layer) { SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE); }

TEST_F(WholeDesignTest, ExtentsOfADesignLeftOfAndAboveTheOrigin) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{-300, -200}, {-100, -50}});
  int32_t out[4];
  // The four results are width, height, centre x and centre y. Here x runs from -300 to -100,
  // which gives width 200 and centre -200; y runs from -200 to -50, which gives height 150 and
  // centre -125.
  MeasureDesignExtents(out);
  EXPECT_EQ(out[0], 200);
  EXPECT_EQ(out[1], 150);
  EXPECT_EQ(out[2], -200);
  EXPECT_EQ(out[3], -125);
  // Both maxima are negative, so a search that started its maximum at 0 would fail here.
  EXPECT_EQ(gExtentRect.maxX, -100);
  EXPECT_EQ(gExtentRect.maxY, -50);
  ComputeDesignSizeInches();
  // Coordinates count 254 units to the inch, so a width of 200 is about 0.79 inches.
  EXPECT_FLOAT_EQ(gDesignWidthInches, 200.0f / 254.0f);
  EXPECT_FLOAT_EQ(gDesignHeightInches, 150.0f / 254.0f);
}

TEST_F(WholeDesignTest, ExtentsLeaveOutMarkersAndFollowASelection) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {10, 10}});
  AddObject(OBJ_BLOCK, {{-900, -900}, {900, -900}, {900, 900}, {-900, 900}, {-900, -900}});
  AddObject(OBJ_WALK, {{100, 100}, {120, 140}});
  AddObject(OBJ_WALK, {{500, 500}, {600, 600}});
  int32_t out[4];
  // The walks span 0 to 600 on both axes. Counting the block's frame, which runs from -900 to 900,
  // would give 1800.
  MeasureDesignExtents(out);  // whole design: the marker's frame does not count
  EXPECT_EQ(out[0], 600);
  EXPECT_EQ(out[1], 600);
  // Object 4 is the walk from (100, 100) to (120, 140): 20 wide, 40 high, with its centre at (110,
  // 120). The walk after it must not count.
  gSelectionFirst = 4;
  gSelectionLast = 0;  // one object
  MeasureDesignExtents(out);
  EXPECT_EQ(out[0], 20);
  EXPECT_EQ(out[1], 40);
  EXPECT_EQ(out[2], 110);
  EXPECT_EQ(out[3], 120);
  // In a block marker the density word holds the number of the last member, not a density. With 4
  // the block covers the walk that follows it.
  SetRecWord(gDesign, FindObjectByNumber(3), REC_DENSITY, 4);  // the marker's last member
  gSelectionFirst = 3;
  gSelectionLast = 0;
  MeasureDesignExtents(out);  // a selected marker counts with its frame and takes its members
  // Measuring changes the selection too: its end moves from 0 to the last member, 4. The width is
  // the frame's, 900 - (-900) = 1800.
  EXPECT_EQ(gSelectionLast, 4);
  EXPECT_EQ(out[0], 1800);
}

TEST_F(WholeDesignTest, RecentringAListWithOnlyTheStartJump) {
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, 10, 20);
  SetRecPoint(gDesign, 0, 1, 31, 61);
  // With nothing to centre on, both ends of the jump go to its own midpoint. The halves are cut
  // off: (10 + 31) / 2 gives 20 and (20 + 61) / 2 gives 40.
  RecentreDesignOrigin(nullptr, 0);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(RecPointX(gDesign, 0, i), 20);
    EXPECT_EQ(RecPointY(gDesign, 0, i), 40);
  }
  ComputeDesignSizeInches();
  EXPECT_FLOAT_EQ(gDesignWidthInches, 0.0f);
}

TEST_F(WholeDesignTest, RecentringAimsTheJumpsAtTheDesign) {
  CommitStartJump();
  AddObject(OBJ_BLOCK, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  AddObject(OBJ_WALK, {{100, 100}, {300, 200}});
  AddObject(OBJ_JUMP, {{300, 200}, {300, 200}});
  RecentreDesignOrigin(nullptr, 0);
  // The walk from (100, 100) to (300, 200) has its centre at (200, 150). That is the design's
  // origin, where the start jump begins.
  EXPECT_EQ(RecPointX(gDesign, 0, 0), 200);
  EXPECT_EQ(RecPointY(gDesign, 0, 0), 150);
  EXPECT_EQ(RecPointX(gDesign, 0, 1), 100);  // the first object after the marker
  EXPECT_EQ(RecPointY(gDesign, 0, 1), 100);
  EXPECT_EQ(RecPointX(gDesign, gLastObjectOffset, 1), 200);  // the last jump returns to the origin
  EXPECT_EQ(RecPointY(gDesign, gLastObjectOffset, 1), 150);
}

// A design with no negative minimum stays where it is. If either minimum is negative, both axes
// move by 50, and a negative axis also by its own distance below 0: (-30, 10) moves by 30 + 50 =
// 80 and by 50, which puts the minimum at (50, 60).
TEST_F(WholeDesignTest, MoveToOriginShiftsOnlyNegativeDesigns) {
  struct Case {
    int minX, minY, dx, dy;
  } cases[] = {{10, 20, 0, 0}, {-30, 10, 80, 50}, {5, -7, 50, 57}, {0, 0, 0, 0}};
  for (const Case& c : cases) {
    // The cases share one buffer, so without the reset object 2 would still be the walk of the
    // first case.
    ResetCoreState();
    CommitStartJump();
    SetRecPoint(gDesign, 0, 1, c.minX, c.minY);
    AddObject(OBJ_WALK, {{c.minX, c.minY}, {c.minX + 100, c.minY + 100}});
    MoveDesignToOrigin();
    uint32_t walk = FindObjectByNumber(2);
    EXPECT_EQ(RecPointX(gDesign, walk, 0), c.minX + c.dx) << c.minX << "," << c.minY;
    EXPECT_EQ(RecPointY(gDesign, walk, 0), c.minY + c.dy) << c.minX << "," << c.minY;
  }
}

TEST_F(WholeDesignTest, TidyMergesJumpRunsAndDissolvesBlocks) {
  CommitStartJump();
  AddObject(OBJ_JUMP, {{0, 0}, {10, 0}});
  AddObject(OBJ_JUMP_TRIM, {{10, 0}, {20, 0}});
  AddObject(OBJ_LETTERING_BLOCK, {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  // The marker is object 4 and the satin becomes object 5, so the block has the satin as its one
  // member.
  SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 5);
  SetNewObjectWord(REC_FLAGS, 0);
  AddObject(OBJ_SATIN, {{20, 0}, {20, 10}, {40, 0}, {40, 10}});
  // Two flags are set so that the check below can tell clearing the member bit from clearing the
  // whole word.
  SetRecWord(gDesign, gLastObjectOffset, REC_FLAGS, OBJF_BLOCK_MEMBER | OBJF_UNDERLAY);
  AddObject(OBJ_JUMP, {{40, 10}, {50, 10}});
  AddObject(OBJ_JUMP, {{50, 10}, {60, 10}});
  AddObject(OBJ_WALK, {{60, 10}, {90, 10}});
  TidyDesign(nullptr);
  // Objects 1 to 3 are one run of jumps and become one jump, as do objects 6 and 7. The marker
  // goes while its satin stays, so eight records shrink to four, numbered anew.
  EXPECT_EQ(ListTypes(), (std::vector<int>{OBJ_JUMP, OBJ_SATIN, OBJ_JUMP, OBJ_WALK}));
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4}));
  uint32_t satin = FindObjectByNumber(2);
  EXPECT_EQ(RecFlags(gDesign, satin), OBJF_UNDERLAY);  // no longer a block member
  EXPECT_EQ(gLastObjectOffset, FindObjectByNumber(4));
  // The satin and the walk span x 20 to 90, so the centre is 55. Had the leading jumps from x = 0
  // counted, it would be 45.
  EXPECT_EQ(RecPointX(gDesign, 0, 0), 55);  // centred on the design
}

TEST_F(WholeDesignTest, MergeSkipsEmptyLayersAndLeadsEachLayerToTheNext) {
  UseLayer(1);
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {100, 0}});
  UseLayer(2);
  CommitStartJump();  // only the start jump: skipped
  UseLayer(3);
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, 500, 500);
  AddObject(OBJ_WALK, {{600, 600}, {700, 600}});
  AddObject(OBJ_JUMP, {{700, 600}, {0, 0}});
  UseLayer(4);
  CommitStartJump();
  SetRecPoint(gDesign, 0, 0, -40, -40);
  AddObject(OBJ_WALK, {{-50, -50}, {-60, -60}});
  UseLayer(1);
  gLayerTabCount = 15;
  MergeLayersIntoDesign(nullptr);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  // Layer 1's walk is no jump: a connector leads to layer 3's origin and carries the change.
  EXPECT_EQ(ListTypes(), (std::vector<int>{OBJ_JUMP, OBJ_WALK, OBJ_JUMP, OBJ_JUMP, OBJ_WALK, OBJ_JUMP, OBJ_JUMP,
                                           OBJ_WALK}));
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  // The change sits on the record that leads out of a layer: the added connector, object 3, and
  // layer 3's own closing jump, object 6. The skipped layer 2 adds no change, so three merged
  // layers give two.
  EXPECT_EQ(ListColourChanges(), (std::vector<int>{0, 0, 1, 0, 0, 1, 0, 0}));
  uint32_t walk1 = FindObjectByNumber(2), connector = FindObjectByNumber(3);
  EXPECT_EQ(RecPointX(gDesign, walk1, 1), 100);  // the walk keeps its own end
  EXPECT_EQ(RecPointX(gDesign, connector, 0), 100);
  EXPECT_EQ(RecPointX(gDesign, connector, 1), 500);
  // Layer 3 ends with a jump: that jump is re-aimed at layer 4's origin.
  uint32_t jump3 = FindObjectByNumber(6);
  EXPECT_EQ(RecPointX(gDesign, jump3, 1), -40);
  EXPECT_EQ(RecPointY(gDesign, jump3, 1), -40);
  EXPECT_EQ(NewObjectNumber(), 9);
  // Links are offsets in the merged buffer. The first walk must point back to the start jump,
  // which lies at offset 0.
  EXPECT_EQ(RecPrev(gDesign, FindObjectByNumber(2)), 0u);
}

TEST_F(WholeDesignTest, MergeTakesTheLayersColoursUpToTwentySix) {
  for (int layer = 1; layer <= 3; ++layer) {
    UseLayer(layer);
    CommitStartJump();
    AddObject(OBJ_WALK, {{0, 0}, {10, 0}});
    gSlotColourGroup[layer] = 10;
    // The colour value carries its source: the layer in the third byte and the index in the
    // lowest, so 0x020000 is layer 2's first colour.
    for (int j = 0; j < 10; ++j) gSlotThreadColours[layer][j] = 0x010000u * layer + j;
  }
  UseLayer(1);
  gLayerTabCount = 3;
  MergeLayersIntoDesign(nullptr);
  // Three layers of ten would make 30 colours, but the merged palette stops at 26. The last one
  // kept, index 25, is the sixth of layer 3, 0x030005.
  EXPECT_EQ(gMergedColourCount, 26);
  EXPECT_EQ(gThreadColours[0], 0x010000u);
  EXPECT_EQ(gThreadColours[10], 0x020000u);
  EXPECT_EQ(gSlotThreadColours[0][25], 0x030005u);
  // The merge writes to its own buffer and leaves the layer that was current in place, which is
  // why other tests switch to gMergedDesign before they look at the result.
  EXPECT_EQ(gDesign, gLayerBuffers[0]);
}

// Three letters of two colours each: the second colour of a letter and the first of the
// next letter start with a colour change.
static void BuildThreeTwoColourLetters() {
  // Leaves a start jump and six walks on layer 1, at x = 0, 10, 100, 110, 200 and 210. The x value
  // tells the letter and the colour apart after the records have been reordered.
  UseLayer(1);
  CommitStartJump();
  for (int letter = 0; letter < 3; ++letter) {
    int x = 100 * letter;
    SetNewObjectWord(REC_COLOUR_CHANGE, letter > 0 ? 1 : 0);
    AddObject(OBJ_WALK, {{x, 0}, {x + 10, 0}});
    uint32_t first = gLastObjectOffset;
    SetRecWord(gDesign, first, REC_COLOUR_CHANGE, letter > 0 ? 1 : 0);
    AddObject(OBJ_WALK, {{x + 10, 10}, {x + 20, 10}});
    SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  }
  gSlotColourGroup[1] = 3;  // the regrouping reads colours per glyph as this - 1
  gSlotColourChanges[1] = 0;
  gSlotAlphabetColours[1] = 2;
}

TEST_F(WholeDesignTest, ColourSortGroupsAndRegroupsByColour) {
  BuildThreeTwoColourLetters();
  gLayerTabCount = 1;
  gColourSort = 2;
  MergeLayersIntoDesign(nullptr);
  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);
  // With the colour sort on, the word holds a colour group number instead of a change flag: 1 and
  // 2 alternate through the letters, and the start jump belongs to group 1.
  EXPECT_EQ(ListColourChanges(), (std::vector<int>{1, 1, 2, 1, 2, 1, 2}));
  gColourCounter = 3;
  EXPECT_EQ(RegroupObjectsByColour(), 0);
  EXPECT_EQ(gAlphabetColourCount, 2);
  // All first colours, a trim after each run, then all second colours.
  std::vector<int> xs;
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    if (RecType(gDesign, rec) == OBJ_WALK) xs.push_back(RecPointX(gDesign, rec, 0));
  EXPECT_EQ(xs, (std::vector<int>{0, 100, 200, 10, 110, 210}));
  // Seven records and six added trims make thirteen. The fourth trim, at index 7, stands between
  // the two colour groups.
  EXPECT_EQ(ListTypes(), (std::vector<int>{OBJ_JUMP, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_WALK,
                                           OBJ_JUMP_TRIM, OBJ_JUMP_TRIM, OBJ_WALK, OBJ_JUMP_TRIM, OBJ_WALK,
                                           OBJ_JUMP_TRIM, OBJ_WALK}));
  // Regrouping turns the group numbers back into change flags. A total of 1 together with the
  // check on index 8 shows that no group number is left behind.
  std::vector<int> changes = ListColourChanges();
  int total = 0;
  for (int c : changes) total += c;
  EXPECT_EQ(total, 1);  // one change of thread between the two colour groups
  EXPECT_EQ(changes[8], 1);  // on the first record of the second colour
  EXPECT_EQ(ListNumbers().back(), 13);
  EXPECT_EQ(NewObjectNumber(), 14);
  // The free offset must be the end of the last record, or the next append would overwrite data or
  // leave a gap.
  EXPECT_EQ(gFreeOffset, gLastObjectOffset + RecSize(gDesign, gLastObjectOffset));
}

TEST_F(WholeDesignTest, RegroupTakesTheLargestGroupAndLosesNoRecord) {
  CommitStartJump();
  // The walks start at x = 0, 10, 20 and 30, so sorting by group gives 20, 0, 30, 10. If the last
  // record's 3 were taken as the highest group, the walk of group 5 at x = 10 would be lost.
  int groups[] = {2, 5, 1, 3};  // the last record is not the largest group; group 4 is unused
  for (int k = 0; k < 4; ++k) {
    AddObject(OBJ_WALK, {{10 * k, 0}, {10 * k + 5, 0}});
    SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, groups[k]);
  }
  SetRecWord(gDesign, 0, REC_COLOUR_CHANGE, 1);
  RegroupObjectsByColour();
  std::vector<int> xs;
  uint32_t limit = ListStepLimit(gDesignSize), steps = 0;
  for (uint32_t rec = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    if (RecType(gDesign, rec) == OBJ_WALK) xs.push_back(RecPointX(gDesign, rec, 0));
  EXPECT_EQ(xs, (std::vector<int>{20, 0, 30, 10}));  // groups 1, 2, 3, 5
  int total = 0;
  for (int c : ListColourChanges()) total += c;
  EXPECT_EQ(total, 3);  // four groups, three changes: the unused number adds none
}

TEST_F(WholeDesignTest, JoinTakesTheFirstObjectsParametersAndBothPointRuns) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {10, 0}});
  SetNewObjectDefaults(OBJ_SATIN);
  SetNewObjectWord(REC_DENSITY, 77);
  AddObject(OBJ_SATIN, {{0, 0}, {0, 5}, {1, 0}, {1, 5}, {2, 0}, {2, 5}});
  uint32_t a = gLastObjectOffset;
  SetRecWord(gDesign, a, REC_DENSITY, 77);
  // The first pair of points is a decoy at (9, 9): the join leaves out the second satin's opening
  // pair.
  AddObject(OBJ_SATIN, {{9, 9}, {9, 9}, {3, 0}, {3, 5}, {4, 0}, {4, 5}, {5, 0}, {5, 5}});
  AddObject(OBJ_WALK, {{5, 5}, {50, 5}});
  gSelectionFirst = 3;
  JoinWithFollowingSatin(nullptr);
  EXPECT_EQ(ListNumbers(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(ListTypes(), (std::vector<int>{OBJ_JUMP, OBJ_WALK, OBJ_SATIN, OBJ_WALK}));
  uint32_t joined = FindObjectByNumber(3);
  // Six points of the first satin and eight less two of the second make twelve. The x values then
  // run 0, 0, 1, 1 up to 5, 5, which is i / 2, so a kept decoy or a swapped run would show.
  ASSERT_EQ(RecPointCount(gDesign, joined), 12);
  EXPECT_EQ(RecWord(gDesign, joined, REC_DENSITY), 77);
  for (int i = 0; i < 12; ++i) EXPECT_EQ(RecPointX(gDesign, joined, i), i / 2) << i;
  // The selection is cleared because the join removes a record and renumbers what follows: the
  // last walk goes from 5 to 4.
  EXPECT_EQ(gSelectionFirst, 0);
}

TEST_F(WholeDesignTest, JoinDoesNothingWithoutAFollowingSatin) {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {10, 0}});
  AddObject(OBJ_WALK, {{10, 0}, {20, 0}});
  gSelectionFirst = 2;
  // Neither the selected walk nor the one after it is a satin, so the list has to stay as it was.
  JoinWithFollowingSatin(nullptr);
  EXPECT_EQ(ListTypes(), (std::vector<int>{OBJ_JUMP, OBJ_WALK, OBJ_WALK}));
}
