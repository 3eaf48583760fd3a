// Builders shared by the core tests.
#include "tests/support/core_fixture.h"

#include <vector>

// Builds object lists in the current design through the shared gNewObject template: defaults
// first, then header words and points, then the commit. Defaults must come first, or they could
// overwrite what was set. ListNumbers reads the result back along the links.
int AddObject(uint16_t type, std::initializer_list<std::pair<int, int>> points) {
  SetNewObjectDefaults(type);
  int i = 0;
  for (auto [x, y] : points) SetRecPoint(gNewObject, 0, i++, x, y);
  return CommitNewObject(i);
}

uint32_t CommitRecord(uint16_t type, const std::vector<std::pair<int, int>>& points,
                      std::initializer_list<std::pair<RecordField, int>> words) {
  SetNewObjectDefaults(type);
  for (auto [field, value] : words) SetNewObjectWord(field, value);
  int i = 0;
  for (auto [x, y] : points) SetRecPoint(gNewObject, 0, i++, x, y);
  return CommitNewObject(i) == COMMIT_OK ? gLastObjectOffset : LIST_END;
}

void BuildWalkList(int count) {
  CommitStartJump();
  for (int k = 1; k <= count; ++k) AddObject(OBJ_WALK, {{10 * k, 0}, {10 * k + 5, 5}});
}

std::vector<int> ListNumbers() {
  std::vector<int> numbers;
  if (ListIsEmpty(gDesign, gDesignSize)) return numbers;
  uint32_t limit = ListStepLimit(gDesignSize);
  // The step limit ends the walk even when damaged links form a loop.
  for (uint32_t rec = 0, steps = 0; rec != LIST_END && steps < limit; rec = ListNext(gDesign, gDesignSize, rec), ++steps)
    numbers.push_back(RecNumber(gDesign, rec));
  return numbers;
}
