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
// Commits the start jump and then `count` two-point walks; object k + 1 runs from (10k, 0).
void BuildWalkList(int count);
// Object numbers in list order, walking from the start jump.
std::vector<int> ListNumbers();
