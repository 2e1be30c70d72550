// The font engine: drawing a player's name on a board-sized surface with
// the system font and the dialog font at both display scales, and opening
// the first fonts in a fresh process (fontconfig and FreeType set up cold).
//   build/bench/text_bench
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include "platform/text/font_engine.h"

namespace {

using namespace win;
using namespace win::text;
using Clock = std::chrono::steady_clock;

// Set once this process has opened a font; a cold measurement needs a
// parent that never did, so that each forked child starts cold.
bool fontsOpened = false;

constexpr const char* kName = "Bj\xF6rn W\xE4hringer-Lund";  // 20 characters

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// What the program does first: the system font (its DC default), then the
// card's bold font, then a first text on screen.
struct ColdTimes {
  double systemFont = 0;
  double systemFontCpu = 0;
  double nextFont = 0;
  double firstDraw = 0;
};

ColdTimes MeasureColdStart() {
  ColdTimes times;
  Clock::time_point start = Clock::now();
  const double cpuStart = CpuSeconds();
  std::shared_ptr<Font> system = SystemFont();
  times.systemFont = SecondsSince(start);
  times.systemFontCpu = CpuSeconds() - cpuStart;
  start = Clock::now();
  std::shared_ptr<Font> card = OpenFont({.face = "Helv", .height = 16, .weight = 700});
  times.nextFont = SecondsSince(start);
  Surface surface(430, 367);
  const RECT all{0, 0, 430, 367};
  start = Clock::now();
  DrawString(surface, {&all, 1}, *system, 10, 340, kName, 0);
  times.firstDraw = SecondsSince(start);
  return times;
}

void BM_ColdOpenFont(benchmark::State& state) {
  if (fontsOpened) {
    state.SkipWithError("needs a process that has opened no font: run it first or alone");
    return;
  }
  ColdTimes total;
  for (auto _ : state) {
    int channel[2];
    if (pipe(channel) != 0) {
      state.SkipWithError("pipe");
      return;
    }
    const pid_t child = fork();
    if (child == 0) {
      const ColdTimes times = MeasureColdStart();
      const bool written = write(channel[1], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
      _exit(written ? 0 : 1);
    }
    close(channel[1]);
    ColdTimes times;
    const bool received = read(channel[0], &times, sizeof times) == static_cast<ssize_t>(sizeof times);
    close(channel[0]);
    waitpid(child, nullptr, 0);
    if (!received) {
      state.SkipWithError("the child measured nothing");
      return;
    }
    state.SetIterationTime(times.systemFont);
    total.systemFontCpu += times.systemFontCpu;
    total.nextFont += times.nextFont;
    total.firstDraw += times.firstDraw;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_us"] = total.systemFontCpu / n * 1e6;
  state.counters["next_font_us"] = total.nextFont / n * 1e6;
  state.counters["first_draw_us"] = total.firstDraw / n * 1e6;
}
BENCHMARK(BM_ColdOpenFont)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

std::shared_ptr<Font> BenchFont(int which) {
  fontsOpened = true;
  return which == 0 ? SystemFont() : OpenFont({.face = "Helv", .height = -11});  // 8 points
}

// Arguments: font (0 system, 1 dialog), display scale.
void BM_DrawName(benchmark::State& state) {
  const std::shared_ptr<Font> font = BenchFont(static_cast<int>(state.range(0)));
  Surface surface(430, 367, static_cast<int>(state.range(1)), 0xFFFFFF);
  const RECT all{0, 0, 430, 367};
  for (auto _ : state) {
    DrawString(surface, {&all, 1}, *font, 10, 340, kName, 0);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
}
BENCHMARK(BM_DrawName)->ArgNames({"font", "scale"})->ArgsProduct({{0, 1}, {1, 2}});

void BM_MeasureName(benchmark::State& state) {
  const std::shared_ptr<Font> font = BenchFont(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(MeasureString(*font, kName));
}
BENCHMARK(BM_MeasureName)->ArgNames({"font"})->Arg(0)->Arg(1);

// A help file's line of 300,000 letters with no space: one string far wider
// than the surface, of which only the first 60 or so letters show.
void BM_DrawHugeLine(benchmark::State& state) {
  const std::shared_ptr<Font> font = BenchFont(0);
  Surface surface(430, 367, static_cast<int>(state.range(0)), 0xFFFFFF);
  const RECT all{0, 0, 430, 367};
  const std::string line(300000, 'w');
  for (auto _ : state) {
    DrawString(surface, {&all, 1}, *font, 10, 40, line, 0);
    benchmark::DoNotOptimize(surface.pixels.data());
  }
}
BENCHMARK(BM_DrawHugeLine)->ArgNames({"scale"})->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
