// Records with out-of-range words and points, as a damaged design file brings them: every
// generator and emitter finishes with a status and stays inside its arrays and the stitch list.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "design/regenerate.h"
#include "tests/support/stitch_fixture.h"

namespace {

using GeneratorInputsTest = CoreTest;

// A lace library of one design, so that laces are placed rather than walked.
void LoadSmallLaceLibrary() {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {25, 10}, {50, 0}});
  AddObject(OBJ_JUMP_TRIM, {{50, 0}, {100, 0}});
  ASSERT_GE(CopyDesignToLaceLibrary(), 0);
  // The length to clear is gFreeOffset itself, so this has to run before the next line sets it to
  // 0.
  std::memset(gDesign, 0, gFreeOffset);
  gFreeOffset = gLastObjectOffset = 0;
}

TEST_F(GeneratorInputsTest, RandomRecordsRegenerateWithAStatus) {
  // The fixed seed repeats the same draws on each run. All rounds share one generator, so
  // reproducing a failing round means running the rounds before it too.
  std::mt19937 rng(7);
  const uint16_t types[] = {OBJ_STIEL, OBJ_RADIAL, OBJ_FILL, OBJ_COMPLEX_FILL, OBJ_HOLE, OBJ_LACE, OBJ_LIQUID_FILL, OBJ_SATIN};
  // Four kinds of word, equally likely: 0, the signed 16-bit range -32768 to 32767, 0 to 299, and
  // -49 to 0. The casts come before the minus signs because rng() is unsigned.
  auto word = [&]() {
    switch (rng() % 4) {
      case 0: return 0;
      case 1: return static_cast<int>(rng() % 65536) - 32768;
      case 2: return static_cast<int>(rng() % 300);
      default: return -static_cast<int>(rng() % 50);
    }
  };
  for (int round = 0; round < 40; ++round) {
    ResetCoreState();
    if (round % 3 == 0) LoadSmallLaceLibrary();
    CommitStartJump();
    if (rng() % 2) MarkDesignMetric();
    for (int k = 0, objects = 1 + static_cast<int>(rng() % 6); k < objects; ++k) {
      SetNewObjectDefaults(types[rng() % 8]);
      for (RecordField f : {REC_DENSITY, REC_STITCH_LENGTH, REC_COLUMN_WIDTH, REC_FILL_ANGLE, REC_PARAM32, REC_PARAM34,
                            REC_PARAM38, REC_PARAM40})
        SetNewObjectWord(f, word());
      SetNewObjectWord(REC_PATTERN, static_cast<int>(rng() % 30));
      SetNewObjectWord(REC_FLAGS, static_cast<int>(rng() % 512));
      SetNewObjectWord(REC_CURVED, static_cast<int>(rng() % 2));
      // n runs from 2 to 41. About one object in three spreads over -30000 to 29999, the others
      // over -400 to 399.
      int n = 2 + static_cast<int>(rng() % 40), scale = rng() % 3 == 0 ? 30000 : 400;
      for (int i = 0; i < n; ++i)
        SetRecPoint(gNewObject, 0, i, static_cast<int>(rng() % (2 * scale)) - scale, static_cast<int>(rng() % (2 * scale)) - scale);
      // About half of the outlines are closed by repeating the first point; with n = 2 that leaves
      // two coinciding points.
      if (rng() % 2) SetRecPoint(gNewObject, 0, n - 1, RecPointX(gNewObject, 0, 0), RecPointY(gNewObject, 0, 0));
      CommitNewObject(n);
    }
    int status = RegenerateStitchList();
    EXPECT_TRUE(status == GEN_OK || status == GEN_POINTS_FULL || status == GEN_STITCH_LIST_FULL) << round;
    EXPECT_LE(gStitchCount, STITCH_LIST_CAPACITY) << round;
    EXPECT_LE(gGenPointCount, GEN_POINT_CAPACITY) << round;
  }
}

}  // namespace
