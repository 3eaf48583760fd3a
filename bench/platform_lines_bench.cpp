// Speed of lines on a 1,000 x 700 window surface: 50,000 short and 50,000 long segments per
// repaint with 1- and 2-pixel pens, the shaded-stitch manner with a pen per segment, and a
// repaint shown.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/harness.h"
#include "platform/platform.h"

namespace {

constexpr int kWidth = 1000, kHeight = 700, kSegments = 50000;

HWND ViewWindow() {
  static HWND view = nullptr;
  if (view) return view;
  StartHeadless();
  WNDCLASS wc{};
  wc.lpfnWndProc = DefWindowProc;
  wc.lpszClassName = "BenchView";
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  RegisterClass(&wc);
  view = CreateWindow("BenchView", "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, kWidth, kHeight, nullptr, nullptr,
                      GetModuleHandle(nullptr), nullptr);
  PumpUntilIdle();
  return view;
}

// Segment end points: short ones of a few pixels (stitches at 100 %), long ones across the view.
std::vector<POINT> Points(bool longSegments) {
  std::vector<POINT> p(kSegments + 1);
  unsigned seed = 12345;
  auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(range));
  };
  p[0] = POINT{500, 350};
  for (int i = 1; i <= kSegments; ++i) {
    if (longSegments) {
      p[i] = POINT{next(kWidth), next(kHeight)};
    } else {
      int x = p[i - 1].x + next(13) - 6, y = p[i - 1].y + next(13) - 6;
      p[i] = POINT{x < 0 ? 0 : x >= kWidth ? kWidth - 1 : x, y < 0 ? 0 : y >= kHeight ? kHeight - 1 : y};
    }
  }
  return p;
}

void DrawSegments(benchmark::State& state, bool longSegments, int width = 1) {
  HWND view = ViewWindow();
  std::vector<POINT> p = Points(longSegments);
  HDC hdc = GetDC(view);
  HPEN pen = CreatePen(PS_SOLID, width, RGB(200, 40, 40));
  HGDIOBJ old = SelectObject(hdc, pen);
  for (auto _ : state) {
    MoveToEx(hdc, p[0].x, p[0].y, nullptr);
    for (int i = 1; i <= kSegments; ++i) LineTo(hdc, p[i].x, p[i].y);
    benchmark::ClobberMemory();
  }
  SelectObject(hdc, old);
  DeleteObject(pen);
  ReleaseDC(view, hdc);
  state.SetItemsProcessed(state.iterations() * kSegments);
}

void BM_ShortSegmentsPerRepaint(benchmark::State& state) { DrawSegments(state, false); }
void BM_LongSegmentsPerRepaint(benchmark::State& state) { DrawSegments(state, true); }
// The same with the 2-pixel pen of the view's stitches at 100 % (round ends).
void BM_Short2PixelSegmentsPerRepaint(benchmark::State& state) { DrawSegments(state, false, 2); }
void BM_Long2PixelSegmentsPerRepaint(benchmark::State& state) { DrawSegments(state, true, 2); }

// The design view's manner: every segment drawn with a fresh pen, selected and deleted again.
void BM_ShortSegmentsWithAPenEach(benchmark::State& state) {
  HWND view = ViewWindow();
  std::vector<POINT> p = Points(false);
  HDC hdc = GetDC(view);
  const COLORREF shades[] = {RGB(120, 20, 20), RGB(200, 40, 40), RGB(250, 120, 120)};
  for (auto _ : state) {
    MoveToEx(hdc, p[0].x, p[0].y, nullptr);
    for (int i = 1; i <= kSegments; ++i) {
      HPEN pen = CreatePen(PS_SOLID, 1, shades[i % 3]);
      HGDIOBJ old = SelectObject(hdc, pen);
      LineTo(hdc, p[i].x, p[i].y);
      SelectObject(hdc, old);
      DeleteObject(pen);
    }
    benchmark::ClobberMemory();
  }
  ReleaseDC(view, hdc);
  state.SetItemsProcessed(state.iterations() * kSegments);
}

// A full repaint as the program does it: erase, 50,000 short segments, then the window shown.
void BM_RepaintShown(benchmark::State& state) {
  HWND view = ViewWindow();
  std::vector<POINT> p = Points(false);
  for (auto _ : state) {
    HDC hdc = GetDC(view);
    RECT all{0, 0, kWidth, kHeight};
    FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    MoveToEx(hdc, p[0].x, p[0].y, nullptr);
    for (int i = 1; i <= kSegments; ++i) LineTo(hdc, p[i].x, p[i].y);
    ReleaseDC(view, hdc);
    PumpUntilIdle();
  }
}

BENCHMARK(BM_ShortSegmentsPerRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongSegmentsPerRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Short2PixelSegmentsPerRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Long2PixelSegmentsPerRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShortSegmentsWithAPenEach)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RepaintShown)->Unit(benchmark::kMillisecond);

}  // namespace
