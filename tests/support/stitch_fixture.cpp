// Helpers of the stitch-generation tests.
#include "tests/support/stitch_fixture.h"

// Reads and writes the global stitch list for tests and adds objects to the design. Both readers
// stop at the list's capacity, even when gStitchCount is larger.
std::vector<Entry> StitchEntries() {
  std::vector<Entry> entries;
  for (uint32_t i = 0; i < gStitchCount && i < STITCH_LIST_CAPACITY; ++i) entries.emplace_back(gStitchList[i].x, gStitchList[i].y);
  return entries;
}

std::vector<int> StitchesAfterStartJump() {
  std::vector<int> flat;
  for (uint32_t i = 3; i < gStitchCount && i < STITCH_LIST_CAPACITY; ++i) {
    flat.push_back(gStitchList[i].x);
    flat.push_back(gStitchList[i].y);
  }
  return flat;
}

// Replaces the list from entry 0; coordinates are narrowed to 16 bits.
void SetStitchEntries(const std::vector<Entry>& entries) {
  uint32_t i = 0;
  for (auto [x, y] : entries) gStitchList[i++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
  gStitchCount = i;
}

// AddObject must run first, because it sets the gLastObjectOffset used here.
uint32_t AddObjectWithLength(uint16_t type, std::initializer_list<std::pair<int, int>> points, int stitchLength) {
  AddObject(type, points);
  SetRecWord(gDesign, gLastObjectOffset, REC_STITCH_LENGTH, stitchLength);
  return gLastObjectOffset;
}

void MarkDesignMetric() { SetRecWord(gDesign, 0, REC_CURVED, 0xFFFF); }
