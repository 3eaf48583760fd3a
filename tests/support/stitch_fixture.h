// Helpers of the stitch-generation tests: reading the flat stitch list and building objects.
#pragma once
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/support/core_fixture.h"

// One entry of gStitchList as (x, y); markers read as (marker, 0).
using Entry = std::pair<int, int>;
inline const Entry kJumpMark{30000, 0};
inline const Entry kColourMark{30001, 0};

// Entries 0 .. gStitchCount - 1 of gStitchList (the whole list after a regeneration).
std::vector<Entry> StitchEntries();
// Entries 3 .. gStitchCount - 1 (after the origin and the start jump's marker and point) as
// x, y, x, y, ...: what the objects after the start jump sewed.
std::vector<int> StitchesAfterStartJump();
// Fills gStitchList with `entries` and sets gStitchCount to their number.
void SetStitchEntries(const std::vector<Entry>& entries);
// Commits an object of `type` with `points` and sets its stitch length; returns its offset.
uint32_t AddObjectWithLength(uint16_t type, std::initializer_list<std::pair<int, int>> points, int stitchLength);
// Marks the design in gDesign as metric (the start jump's curved word 0xFFFF).
void MarkDesignMetric();
