// Export of a 1,000,000-entry stitch list to DST against a plain copy of as many bytes; DST
// against JEF per record on a 400,000-entry list; PES by the number of colours.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "files/dst.h"
#include "files/export.h"

namespace {

// A zigzag of satin-like stitches of 13 to 119 units, a jump every 1,000 entries and a colour
// change every `colourEvery`, so that nothing is short enough for the clean-up to change the list.
void BuildBenchStitchList(uint32_t count = STITCH_LIST_CAPACITY, uint32_t colourEvery = 100000) {
  gStitchList[0] = {0, 0};
  int16_t y = 0;
  for (uint32_t i = 1; i < count; ++i) {
    if (i % colourEvery == 0) {
      gStitchList[i] = {MARK_COLOUR_CHANGE, 0};
    } else if (i % 1000 == 0) {
      gStitchList[i] = {MARK_JUMP, 0};
    } else {
      int x = (i % 2) ? 10 + static_cast<int>(i % 61) : -3 - static_cast<int>(i % 47);
      y = static_cast<int16_t>(y >= 2000 ? 0 : y + 3);
      gStitchList[i] = {static_cast<int16_t>(x), y};
    }
  }
  gStitchCount = count;
}

uint32_t DstFileLength() { return DST_HEADER_BYTES + DST_RECORD_BYTES * gRecordCount; }

void BM_ExportDst(benchmark::State& state) {
  ResetCoreState();
  BuildBenchStitchList();
  gOutputFormat = FMT_DST;
  gFreeOffset = 0;
  uint64_t bytes = 0;
  for (auto _ : state) {
    if (ExportStitchFile() != EXPORT_DONE) state.SkipWithError("export stopped");
    bytes += DstFileLength();
    benchmark::DoNotOptimize(gStitchFileBuffer[DST_HEADER_BYTES]);
  }
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
  state.counters["records"] = static_cast<double>(gRecordCount);
  FreeCoreBlocks();
}
BENCHMARK(BM_ExportDst)->Unit(benchmark::kMillisecond);

// As many bytes as the DST file of the benchmark above, copied with memcpy.
void BM_PlainCopyOfDstLength(benchmark::State& state) {
  ResetCoreState();
  BuildBenchStitchList();
  gOutputFormat = FMT_DST;
  ExportStitchFile();
  uint32_t length = DstFileLength();
  std::vector<uint8_t> source(gStitchFileBuffer, gStitchFileBuffer + length);
  for (auto _ : state) {
    std::memcpy(gStitchFileBuffer, source.data(), length);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * length);
  FreeCoreBlocks();
}
BENCHMARK(BM_PlainCopyOfDstLength)->Unit(benchmark::kMillisecond);

// One export of `format` per iteration; items are the list's entries, so that the time per
// item compares the formats record for record.
void ExportPerEntry(benchmark::State& state, int format, uint32_t count, uint32_t colourEvery) {
  ResetCoreState();
  BuildBenchStitchList(count, colourEvery);
  gOutputFormat = format;
  gFreeOffset = 0;
  for (auto _ : state) {
    if (ExportStitchFile() != EXPORT_DONE) state.SkipWithError("export stopped");
    benchmark::DoNotOptimize(gStitchFileBuffer[100]);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * count);
  state.counters["ns per entry"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  FreeCoreBlocks();
}

constexpr uint32_t kPerRecordEntries = 400000;
void BM_ExportDstPerRecord(benchmark::State& state) { ExportPerEntry(state, FMT_DST, kPerRecordEntries, 100000); }
void BM_ExportJefPerRecord(benchmark::State& state) { ExportPerEntry(state, FMT_JEF, kPerRecordEntries, 100000); }
BENCHMARK(BM_ExportDstPerRecord)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJefPerRecord)->Unit(benchmark::kMillisecond);

// PES of the same list with 1 to 32 colours: the time should not grow with the colours.
void BM_ExportPesByColours(benchmark::State& state) {
  uint32_t colours = static_cast<uint32_t>(state.range(0));
  ExportPerEntry(state, FMT_PES, kPerRecordEntries, kPerRecordEntries / colours + 1);
  state.counters["colours"] = colours;
}
BENCHMARK(BM_ExportPesByColours)->Arg(1)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace
