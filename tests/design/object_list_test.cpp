// Object list: commit, insertion, compaction, deletion, renumbering, swaps, thinning.
#include <gtest/gtest.h>

#include "tests/support/core_fixture.h"

using ObjectListTest = CoreTest;

TEST_F(ObjectListTest, FirstCommitMakesTheStartJump) {
  ASSERT_EQ(CommitStartJump(), COMMIT_OK);
  EXPECT_EQ(RecNumber(gDesign, 0), 1);
  EXPECT_EQ(RecPrev(gDesign, 0), 0u);
  EXPECT_EQ(RecNext(gDesign, 0), 0u);
  EXPECT_EQ(RecType(gDesign, 0), OBJ_JUMP);
  EXPECT_EQ(gFreeOffset, 52u);
  EXPECT_EQ(NewObjectNumber(), 2);
}
