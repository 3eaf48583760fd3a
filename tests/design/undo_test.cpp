// Undo and redo of user edits, per layer, with their depths.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "design/undo.h"
#include "tests/support/core_fixture.h"

using UndoTest = CoreTest;

// Copies the current list up to gFreeOffset, so two lists compare byte for byte, links and numbers
// included, while leftovers past the end are ignored.
static std::vector<uint8_t> ListBytes() { return std::vector<uint8_t>(gDesign, gDesign + gFreeOffset); }

// One user edit: mark, then append a walk.
static void EditAddWalk(int x) {
  // The mark has to come first: it takes the snapshot, which must hold the list as it was before
  // the append.
  MarkDesignModified();
  AddObject(OBJ_WALK, {{x, 0}, {x + 5, 5}});
}

TEST_F(UndoTest, UndoRestoresTheListAndRedoReappliesIt) {
  BuildWalkList(2);
  std::vector<uint8_t> before = ListBytes();
  EditAddWalk(500);
  std::vector<uint8_t> after = ListBytes();
  EXPECT_EQ(gDesignModified, 1.0f);

  UndoDesign();
  EXPECT_EQ(ListBytes(), before);
  // The start jump and two walks make three objects, so the next number is 4 again. The counters
  // have to go back along with the bytes.
  EXPECT_EQ(NewObjectNumber(), 4);
  EXPECT_EQ(gLastObjectOffset, 104u);

  RedoDesign();
  EXPECT_EQ(ListBytes(), after);
  EXPECT_EQ(NewObjectNumber(), 5);

  UndoDesign();  // the pre-Redo list went onto the undo stack
  EXPECT_EQ(ListBytes(), before);
}

TEST_F(UndoTest, ANewEditDropsTheRedoSnapshots) {
  BuildWalkList(1);
  EditAddWalk(500);
  UndoDesign();
  EditAddWalk(600);
  std::vector<uint8_t> current = ListBytes();
  RedoDesign();
  EXPECT_EQ(ListBytes(), current);
}

TEST_F(UndoTest, StacksKeepTheirDepth) {
  BuildWalkList(1);
  std::vector<std::vector<uint8_t>> states;
  for (int k = 0; k < 25; ++k) {
    states.push_back(ListBytes());
    EditAddWalk(100 + k);
  }
  int undone = 0;
  while (gUndoSnapshots[0][0].bytes != nullptr) {
    UndoDesign();
    ++undone;
    // states[k] is the list before edit k, so the first undo must give states[24], the next
    // states[23], and so on.
    EXPECT_EQ(ListBytes(), states[25 - undone]);
  }
  EXPECT_EQ(undone, UNDO_DEPTH);
  int redone = 0;
  while (gRedoSnapshots[0][0].bytes != nullptr) {
    RedoDesign();
    ++redone;
  }
  EXPECT_EQ(redone, REDO_DEPTH);
  // 3 is the next number of the starting list and 7 the edits still applied once the undo stack is
  // empty. The redos must replay the edits that directly follow that state.
  EXPECT_EQ(NewObjectNumber(), 3 + 7 + REDO_DEPTH);
}

TEST_F(UndoTest, EmptyStacksAndRepeatedMarksChangeNothing) {
  BuildWalkList(1);
  std::vector<uint8_t> list = ListBytes();
  UndoDesign();
  RedoDesign();
  EXPECT_EQ(ListBytes(), list);

  MarkDesignModified();
  MarkDesignModified();  // the same edit marking twice keeps one snapshot
  EXPECT_NE(gUndoSnapshots[0][0].bytes, nullptr);
  EXPECT_EQ(gUndoSnapshots[0][1].bytes, nullptr);
}

TEST_F(UndoTest, SnapshotsBelongToTheirLayer) {
  BuildWalkList(1);
  EditAddWalk(500);
  std::vector<uint8_t> layer1 = ListBytes();

  SetCurrentDesign(gLayerBuffers[1], DESIGN_BUFFER_SIZE);
  BuildWalkList(1);
  // If the stacks were shared, this call would bring layer 1's snapshot into layer 2's buffer.
  UndoDesign();  // layer 2 has nothing to undo
  EXPECT_EQ(NewObjectNumber(), 3);

  SetCurrentDesign(gLayerBuffers[0], DESIGN_BUFFER_SIZE);
  EXPECT_EQ(ListBytes(), layer1);
  UndoDesign();
  EXPECT_EQ(NewObjectNumber(), 3);

  SetCurrentDesign(gMergedDesign, DESIGN_BUFFER_SIZE);  // the merged design keeps no snapshots
  BuildWalkList(1);
  MarkDesignModified();
  EXPECT_EQ(gUndoSnapshots[MERGED_BUFFER_INDEX][0].bytes, nullptr);
}
