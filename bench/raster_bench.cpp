// The raster primitives on a surface the size of the main window's client
// area (430 x 367), at display scale 1 and 2 (the benchmark's argument).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/raster/raster.h"

namespace {

using namespace win;
using namespace win::raster;

constexpr RECT kWhole{0, 0, 430, 367};
constexpr RECT kDie{24, 6, 96, 78};
constexpr RECT kPip{55, 37, 65, 47};
constexpr RECT kLargeEllipse{10, 10, 410, 350};
const Pen kPen{false, 1, 0x000000};
const Brush kBrush{false, 0xFF0000};

// Draws again and again on one surface; counts the device pixels of `area`.
template <typename Draw>
void Run(benchmark::State& state, const RECT& area, Draw draw) {
  const int scale = static_cast<int>(state.range(0));
  Surface s(kWhole.right, kWhole.bottom, scale, 0xFFFFFF);
  const std::vector<RECT> clip{kWhole};
  for (auto _ : state) {
    draw(s, clip);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * (area.right - area.left) * (area.bottom - area.top) *
                          scale * scale);
}

void BM_FillRectWhole(benchmark::State& state) {
  Run(state, kWhole, [](Surface& s, Clip clip) { FillRect(s, clip, kWhole, 0x808080); });
}

void BM_InvertRectDie(benchmark::State& state) {
  Run(state, kDie, [](Surface& s, Clip clip) { InvertRect(s, clip, kDie); });
}

void BM_InvertRectWhole(benchmark::State& state) {
  Run(state, kWhole, [](Surface& s, Clip clip) { InvertRect(s, clip, kWhole); });
}

void BM_EllipsePip(benchmark::State& state) {
  Run(state, kPip, [](Surface& s, Clip clip) { Ellipse(s, clip, kPip, kPen, kBrush, Rop::CopyPen); });
}

void BM_EllipseLarge(benchmark::State& state) {
  Run(state, kLargeEllipse, [](Surface& s, Clip clip) {
    Ellipse(s, clip, kLargeEllipse, kPen, kBrush, Rop::CopyPen);
  });
}

// The die's rounded body, inverted as when a die is marked.
void BM_RoundRectDieInverted(benchmark::State& state) {
  Run(state, kDie,
      [](Surface& s, Clip clip) { RoundRect(s, clip, kDie, 18, 18, kPen, kBrush, Rop::Not); });
}

BENCHMARK(BM_FillRectWhole)->Arg(1)->Arg(2);
BENCHMARK(BM_InvertRectDie)->Arg(1)->Arg(2);
BENCHMARK(BM_InvertRectWhole)->Arg(1)->Arg(2);
BENCHMARK(BM_EllipsePip)->Arg(1)->Arg(2);
BENCHMARK(BM_EllipseLarge)->Arg(1)->Arg(2);
BENCHMARK(BM_RoundRectDieInverted)->Arg(1)->Arg(2);

}  // namespace
