// Regeneration of large designs (walks, beans and jump-trims; satins and walks; fills, complex
// fills and the other column and area types), in stitches per second, at three design sizes so
// that the cost per stitch can be compared.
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

// Commits an object of `type` with the points (x + dx, y + dy) and returns its record.
uint32_t CommitShape(uint16_t type, std::initializer_list<std::pair<int, int>> points, int x, int y) {
  SetNewObjectDefaults(type);
  int i = 0;
  for (auto [dx, dy] : points) SetRecPoint(gNewObject, 0, i++, x + dx, y + dy);
  CommitNewObject(i);
  return gLastObjectOffset;
}

// `objects` groups after the start jump in rows 200 units apart, each a jump to its place and
// one area or column: a square fill (patterns in turn), a complex fill shaped as an E with a
// hole in its back, a cross-stitch fill, a stiel, a radial and a liquid fill.
void BuildFillBenchDesign(int objects) {
  ResetCoreState();
  CommitStartJump();
  int x = 0, y = 0;
  for (int k = 0; k < objects; ++k) {
    CommitShape(OBJ_JUMP, {{0, 0}, {0, 0}}, x, y);
    switch (k % 6) {
      case 0: {
        int pattern = 1 + (k / 6) % FILL_PATTERN_COUNT;  // every pattern but cross stitch in turn
        CommitShape(OBJ_FILL, {{0, 0}, {150, 0}, {150, 150}, {0, 150}, {0, 0}}, x, y);
        SetRecWord(gDesign, gLastObjectOffset, REC_PATTERN, pattern == PAT_CROSS_STITCH ? PAT_TIGHT : pattern);
        SetRecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE, (k * 17) % 180);
        break;
      }
      case 1:
        CommitShape(OBJ_COMPLEX_FILL, {{0, 0}, {150, 0}, {150, 40}, {50, 40}, {50, 60}, {150, 60}, {150, 100}, {50, 100},
                                       {50, 120}, {150, 120}, {150, 160}, {0, 160}, {0, 0}}, x, y);
        CommitShape(OBJ_HOLE, {{10, 60}, {30, 60}, {30, 100}, {10, 100}, {10, 60}}, x, y);
        break;
      case 2:
        CommitShape(OBJ_FILL, {{0, 0}, {150, 0}, {150, 100}, {0, 100}, {0, 0}}, x, y);
        SetRecWord(gDesign, gLastObjectOffset, REC_PATTERN, PAT_CROSS_STITCH);
        SetRecWord(gDesign, gLastObjectOffset, REC_DENSITY, 15);
        SetRecWord(gDesign, gLastObjectOffset, REC_FILL_ANGLE, 90);
        break;
      case 3:
        CommitShape(OBJ_STIEL, {{0, 0}, {60, 80}, {150, 40}, {150, 150}}, x, y);
        break;
      case 4:
        CommitShape(OBJ_RADIAL, {{0, 0}, {75, 150}, {150, 0}, {75, 150}, {150, 150}, {80, 150}}, x, y);
        break;
      default:
        CommitShape(OBJ_LIQUID_FILL, {{0, 0}, {0, 60}, {75, 20}, {75, 90}, {150, 0}, {150, 60}}, x, y);
        break;
    }
    x += 200;
    if (x > 20000) {
      x = 0;
      y += 200;
      if (y > 20000) y = 0;
    }
  }
  LinkConnectorEndpoints();
}

void BM_RegenerateFillDesign(benchmark::State& state) {
  BuildFillBenchDesign(static_cast<int>(state.range(0)));
  MeasureRegeneration(state);
}
// About 25,000, 100,000 and 400,000 stitches.
BENCHMARK(BM_RegenerateFillDesign)->Arg(60)->Arg(240)->Arg(950)->Unit(benchmark::kMillisecond);

}  // namespace
