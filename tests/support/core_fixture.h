// Test fixture and builders shared by the core tests: a clean core per test.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/stitch_params.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetCoreState(); }
  void TearDown() override { FreeCoreBlocks(); }
};

// Fills the template for `type` with `points` and commits it; returns CommitNewObject's result.
int AddObject(uint16_t type, std::initializer_list<std::pair<int, int>> points);
// Fills the template for `type`, sets the header words given as (field, value) and the points,
// and commits it; returns the new record's offset (LIST_END when nothing was committed).
uint32_t CommitRecord(uint16_t type, const std::vector<std::pair<int, int>>& points,
                      std::initializer_list<std::pair<RecordField, int>> words);
// Commits the start jump and then `count` two-point walks; object k + 1 runs from (10k, 0).
void BuildWalkList(int count);
// Object numbers in list order, walking from the start jump.
std::vector<int> ListNumbers();
