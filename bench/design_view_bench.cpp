// Speed of the design view in the real program, headless with a 1008 x 642 client area: the
// full repaint of 15 layers of initials at the alphabet's minimum letter size and at 2-inch
// letters (100 % zoom), a panel change (a spin click until the program is idle) on the
// 15-layer design, and the shaded drawing of 400,000 stitches at 50 %; the 2-inch repaint also
// in its parts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "design/core_state.h"
#include "design/object_list.h"
#include "design/regenerate.h"
#include "design/design_globals.h"
#include "platform/harness.h"
#include "platform/platform.h"
#include "platform/sys.h"
#include "shell/design_view.h"
#include "shell/panel.h"
#include "shell/shell_globals.h"
#include "shell/startup.h"
#include "lettering/lettering_globals.h"

namespace {

void Pump() { PumpUntilIdle(100000, gMainWindow); }

void Click(HWND control) {
  InjectClickCentre(control);
  Pump();
}

void Type(HWND field, const char* text) {
  Click(field);
  SendMessage(field, EM_SETSEL, 0, -1);
  InjectText(text);
  Pump();
  InjectKey(VK_TAB);
  Pump();
}

// The program started once on a fresh home folder with the lace library in place.
void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  StartHeadless();
  std::string home = std::filesystem::temp_directory_path() / ("qv-bench-" + std::to_string(getpid()));
  std::filesystem::path product = std::filesystem::path(home) / "Documents" / "Quorvane";
  std::filesystem::create_directories(product);
  setenv("HOME", home.c_str(), 1);
  SetProgramFolderOverride(nullptr);
  std::filesystem::copy_file(GetProgramFolder() + "/LaceObjects.ldf", product / "LaceObjects.ldf",
                             std::filesystem::copy_options::overwrite_existing);
  SetWorkAreaForClient(1008, 642);
  if (!StartProgram(GetModuleHandle(nullptr), SW_SHOWNORMAL)) std::abort();
  Pump();
}

// Initials "ABC" in each of the 15 layers, at `letterSize` inches (empty: the alphabet's
// minimum, the size the program starts with).
void BuildFifteenLayers(const char* letterSize) {
  StartOnce();
  static std::string built = "none";
  static int minimum = gLetterSize;
  if (built == letterSize) return;
  built = letterSize;
  char size[16];
  std::snprintf(size, sizeof size, "%.2f", minimum / 100.0);
  for (int layer = 15; layer >= 1; --layer) {
    Click(gLayerTabs[layer]);
    Type(gLetter1Edit, "A");
    Type(gLetter2Edit, "B");
    Type(gLetter3Edit, "C");
    Type(gLetterSizeEdit, letterSize[0] != '\0' ? letterSize : size);
  }
}

uint32_t TotalStitches() {
  uint32_t total = 0;
  for (int layer = 1; layer <= 15; ++layer) total += gLayerStitchCounts[layer];
  return total;
}

void Repaint(benchmark::State& state, const char* letterSize) {
  BuildFifteenLayers(letterSize);
  for (auto _ : state) {
    gPaintState = 0;
    InvalidateRect(gMainWindow, nullptr, TRUE);
    Pump();
  }
  state.counters["stitches"] = TotalStitches();
  state.counters["zoom %"] = 400.0 / gView.zoomDivisor;
}

void BM_RepaintFifteenLayersAtMinimumSize(benchmark::State& state) { Repaint(state, ""); }
void BM_RepaintFifteenLayersAtTwoInches(benchmark::State& state) { Repaint(state, "2.00"); }
// About as many stitches (47k) as 2-inch letters had with the earlier alphabets.
void BM_RepaintFifteenLayersAt1_25Inches(benchmark::State& state) { Repaint(state, "1.25"); }

// A click on the boldness spin buttons (up, then down) until the program is idle: the layout
// of the current layer and the repaint of all 15.
void BM_PanelChangeOnFifteenLayers(benchmark::State& state) {
  BuildFifteenLayers("");
  int k = 0;
  for (auto _ : state) Click(gControls[CTL_VALUE_SPIN_FIRST + 4 + (k++ % 2)]);
  state.counters["stitches"] = TotalStitches();
}

// The 50 % path: a 400,000-stitch satin zigzag drawn shaded at divisor 8 on the view.
void BM_ShadedDrawingOf400kStitchesAtHalfSize(benchmark::State& state) {
  BuildFifteenLayers("");
  constexpr uint32_t kCount = 400000;
  gStitchList[0] = {2000, 1200};
  for (uint32_t i = 1; i < kCount; ++i) {
    int row = static_cast<int>(i / 400), column = static_cast<int>(i % 400);
    int x = 1400 + column * 4 + ((i % 2) ? 0 : 2), y = 600 + (row % 250) * 6 + ((i % 2) ? 0 : 40);
    gStitchList[i] = (i % 20000 == 0) ? StitchPoint{MARK_COLOUR_CHANGE, 0} : StitchPoint{static_cast<int16_t>(x), static_cast<int16_t>(y)};
  }
  gStitchCount = gRecordCount = kCount;
  int16_t divisor = gView.zoomDivisor;
  gView.zoomDivisor = 8;
  HDC hdc = GetDC(gMainWindow);
  for (auto _ : state) {
    DrawStitchesShaded(hdc, gCurrentLayer, 0);
    gStitchCount = gRecordCount = kCount;
  }
  ReleaseDC(gMainWindow, hdc);
  gView.zoomDivisor = divisor;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCount);
  gPaintState = 0;
  InvalidateRect(gMainWindow, nullptr, TRUE);
  Pump();
}

// The parts of that repaint: regenerating the 15 layers, drawing them shaded, and the window
// system's painting of the whole window with every control over it (as after an expose).
void BM_RegenerateFifteenLayersAtTwoInches(benchmark::State& state) {
  BuildFifteenLayers("2.00");
  for (auto _ : state) {
    for (int layer = 1; layer <= 15; ++layer) {
      SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
      RegenerateStitchList();
    }
    SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);
  }
}

void BM_DrawFifteenLayersAtTwoInches(benchmark::State& state) {
  BuildFifteenLayers("2.00");
  HDC hdc = GetDC(gMainWindow);
  for (auto _ : state) {
    state.PauseTiming();
    int c = 0;
    for (int layer = 1; layer <= 15; ++layer) {
      SetCurrentDesign(gLayerBuffers[layer - 1], DESIGN_BUFFER_SIZE);
      RegenerateStitchList();
      state.ResumeTiming();
      c = DrawStitchesShaded(hdc, layer, c);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  ReleaseDC(gMainWindow, hdc);
  SetCurrentDesign(gLayerBuffers[gCurrentLayer - 1], DESIGN_BUFFER_SIZE);
}

void BM_WindowSystemPaintOfWholeWindow(benchmark::State& state) {
  BuildFifteenLayers("2.00");
  HDC hdc = GetDC(gMainWindow);
  RECT all;
  GetClientRect(gMainWindow, &all);
  int k = 0;
  for (auto _ : state) {  // every pixel changes, so the window and every control over it repaint
    FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(k++ % 2 ? WHITE_BRUSH : LTGRAY_BRUSH)));
    Pump();
  }
  ReleaseDC(gMainWindow, hdc);
}

BENCHMARK(BM_RegenerateFifteenLayersAtTwoInches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawFifteenLayersAtTwoInches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowSystemPaintOfWholeWindow)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RepaintFifteenLayersAtMinimumSize)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintFifteenLayersAtTwoInches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintFifteenLayersAt1_25Inches)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PanelChangeOnFifteenLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedDrawingOf400kStitchesAtHalfSize)->Unit(benchmark::kMillisecond);

}  // namespace
