// Test helpers of the export tests: stitch lists set by hand, exports as Save runs them, and
// regenerated designs with every kind of move.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "design/regenerate.h"
#include "files/export.h"
#include "platform/sys.h"
#include "tests/support/core_fixture.h"

constexpr int16_t J = MARK_JUMP;  // marker entries in the lists of the tests
constexpr int16_t C = MARK_COLOUR_CHANGE;

inline void SetStitchList(const std::vector<StitchPoint>& entries) {
  uint32_t i = 0;
  for (StitchPoint e : entries) gStitchList[i++] = e;
  gStitchCount = i;
}
inline void SetStitchList(std::initializer_list<StitchPoint> entries) { SetStitchList(std::vector<StitchPoint>(entries)); }

// Exports like Save does: the free offset is 0 for the length of the replay.
inline int ExportAs(uint16_t format) {
  uint32_t freeOffset = gFreeOffset;
  gFreeOffset = 0;
  gOutputFormat = format;
  int result = ExportStitchFile();
  gFreeOffset = freeOffset;
  return result;
}

// A hand-made list with jumps after stitches, a run of two jumps, a colour change followed
// by a jump, two colour changes in a row, and stitches and jumps longer than one record of
// any format holds.
inline std::vector<StitchPoint> MixedStitchList() {
  return {{0, 0},     {50, 0},   {50, 121},  {-72, 121}, {J, 0},     {900, -400}, {C, 0},
          {J, 0},     {J, 0},    {-900, 400}, {-900, 30}, {C, 0},     {C, 0},      {-500, 30},
          {-497, 33}, {J, 0},    {-490, 40}, {-300, 60}, {-100, 80}, {J, 0},      {0, 0}};
}

// The start jump, walks, a jump, a bean, a jump-trim, a colour change and a curved walk.
inline void AddMixedObjects() {
  CommitStartJump();
  AddObject(OBJ_WALK, {{0, 0}, {400, 0}, {400, -300}, {-200, 250}});
  AddObject(OBJ_JUMP, {{-200, 250}, {900, 900}});
  AddObject(OBJ_BEAN, {{900, 900}, {1000, 800}, {1200, 950}});
  AddObject(OBJ_JUMP_TRIM, {{1200, 950}, {-800, -900}});
  AddObject(OBJ_WALK, {{-800, -900}, {-700, -600}});
  SetRecWord(gDesign, gLastObjectOffset, REC_COLOUR_CHANGE, 1);
  AddObject(OBJ_WALK, {{-700, -600}, {0, 0}});
  SetRecWord(gDesign, gLastObjectOffset, REC_CURVED, 1);
}

// Regenerates the mixed objects and a satin 300 units wide (stitches longer than most
// records hold) into gStitchList.
inline void RegenerateMixedDesign() {
  SetFixedSecondsClock(1000000);
  AddMixedObjects();
  SetNewObjectDefaults(OBJ_SATIN);
  SetNewObjectWord(REC_FLAGS, OBJF_UNDERLAY);
  const int rails[][2] = {{0, 0}, {0, 300}, {400, 40}, {380, 340}, {900, -200}, {700, 60}};
  for (int i = 0; i < 6; ++i) SetRecPoint(gNewObject, 0, i, rails[i][0], rails[i][1]);
  ASSERT_EQ(CommitNewObject(6), COMMIT_OK);
  ASSERT_EQ(RegenerateStitchList(), GEN_OK);
  ASSERT_GT(gStitchCount, 50u);
  SetFixedSecondsClock(-1);
}
