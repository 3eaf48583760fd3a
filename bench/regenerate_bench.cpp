// Regeneration of a large design of walks, beans and jump-trims, in stitches per second,
// at three design sizes so that the cost per stitch can be compared.
#include <benchmark/benchmark.h>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/stitch_params.h"

namespace {

// `objects` objects after the start jump: rows of ten-point zigzag walks with a bean every
// eighth object and a jump-trim to the next row every 25 objects.
void BuildBenchDesign(int objects) {
  ResetCoreState();
  CommitStartJump();
  int x = 0, y = 0;
  for (int k = 0; k < objects; ++k) {
    if (k % 25 == 24) {
      SetNewObjectDefaults(OBJ_JUMP_TRIM);
      SetRecPoint(gNewObject, 0, 0, x, y);
      x = 0;
      y += 40;
      if (y > 20000) y = 0;
      SetRecPoint(gNewObject, 0, 1, x, y);
      CommitNewObject(2);
      continue;
    }
    SetNewObjectDefaults(k % 8 == 7 ? OBJ_BEAN : OBJ_WALK);
    for (int i = 0; i < 10; ++i) SetRecPoint(gNewObject, 0, i, x + 12 * i, y + (i % 2) * 30);
    CommitNewObject(10);
    x += 120;
  }
}

void BM_RegenerateWalkDesign(benchmark::State& state) {
  BuildBenchDesign(static_cast<int>(state.range(0)));
  uint64_t stitches = 0;
  for (auto _ : state) {
    if (RegenerateStitchList() != GEN_OK) state.SkipWithError("regeneration stopped");
    stitches += gStitchCount;
    benchmark::DoNotOptimize(gStitchList[gStitchCount - 1]);
  }
  state.counters["stitches"] = static_cast<double>(gStitchCount);
  state.counters["stitches_per_second"] = benchmark::Counter(static_cast<double>(stitches), benchmark::Counter::kIsRate);
  FreeCoreBlocks();
}
// About 25,000, 100,000 and 400,000 stitches.
BENCHMARK(BM_RegenerateWalkDesign)->Arg(825)->Arg(3300)->Arg(13200)->Unit(benchmark::kMillisecond);

}  // namespace
