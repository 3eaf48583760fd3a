// Regeneration of large designs (walks, beans and jump-trims; satins and walks), in stitches
// per second, at three design sizes so that the cost per stitch can be compared.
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

// Regenerates the design in gDesign at every iteration; reports stitches per second.
void MeasureRegeneration(benchmark::State& state) {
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

void BM_RegenerateWalkDesign(benchmark::State& state) {
  BuildBenchDesign(static_cast<int>(state.range(0)));
  MeasureRegeneration(state);
}
// About 25,000, 100,000 and 400,000 stitches.
BENCHMARK(BM_RegenerateWalkDesign)->Arg(825)->Arg(3300)->Arg(13200)->Unit(benchmark::kMillisecond);

// `objects` objects after the start jump in rows: satin columns of four pairs 40 units apart
// and 30 wide (every second one over an underlay, every third one curved, every fifth one
// feathered), each followed by a short walk to the next column.
void BuildSatinBenchDesign(int objects) {
  ResetCoreState();
  CommitStartJump();
  int x = 0, y = 0;
  for (int k = 0; k < objects; ++k) {
    if (k % 2 == 1) {
      SetNewObjectDefaults(OBJ_WALK);
      SetRecPoint(gNewObject, 0, 0, x + 120, y);
      SetRecPoint(gNewObject, 0, 1, x + 140, y);
      CommitNewObject(2);
      x += 140;
      if (x > 20000) {
        x = 0;
        y += 60;
        if (y > 20000) y = 0;
      }
      continue;
    }
    int satin = k / 2;
    SetNewObjectDefaults(OBJ_SATIN);
    uint16_t flags = 0;
    if (satin % 2 == 0) flags |= OBJF_UNDERLAY;
    if (satin % 5 == 0) flags |= OBJF_FEATHER_BOTH;
    SetNewObjectWord(REC_FLAGS, flags);
    SetNewObjectWord(REC_CURVED, satin % 3 == 0 ? 1 : 0);
    for (int i = 0; i < 4; ++i) {
      SetRecPoint(gNewObject, 0, 2 * i, x + 40 * i, y + (i % 2) * 8);
      SetRecPoint(gNewObject, 0, 2 * i + 1, x + 40 * i, y + 30 + (i % 2) * 8);
    }
    CommitNewObject(8);
  }
}

void BM_RegenerateSatinDesign(benchmark::State& state) {
  BuildSatinBenchDesign(static_cast<int>(state.range(0)));
  MeasureRegeneration(state);
}
// About 25,000, 100,000 and 400,000 stitches.
BENCHMARK(BM_RegenerateSatinDesign)->Arg(550)->Arg(2200)->Arg(8800)->Unit(benchmark::kMillisecond);

}  // namespace
