// Export of a 1,000,000-entry stitch list to DST, against a plain copy of as many bytes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "design/core_state.h"
#include "design/design_globals.h"
#include "files/dst.h"
#include "files/export.h"

namespace {

// A zigzag of satin-like stitches of 13 to 119 units, a jump every 1,000 entries and a colour
// change every 100,000, so that nothing is short enough for the clean-up to change the list.
void BuildBenchStitchList() {
  gStitchList[0] = {0, 0};
  int16_t y = 0;
  for (uint32_t i = 1; i < STITCH_LIST_CAPACITY; ++i) {
    if (i % 100000 == 0) {
      gStitchList[i] = {MARK_COLOUR_CHANGE, 0};
    } else if (i % 1000 == 0) {
      gStitchList[i] = {MARK_JUMP, 0};
    } else {
      int x = (i % 2) ? 10 + static_cast<int>(i % 61) : -3 - static_cast<int>(i % 47);
      y = static_cast<int16_t>(y >= 2000 ? 0 : y + 3);
      gStitchList[i] = {static_cast<int16_t>(x), y};
    }
  }
  gStitchCount = STITCH_LIST_CAPACITY;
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

}  // namespace
