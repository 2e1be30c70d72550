// Presenting through the SDL2 backend, and the backend's start-up against a
// bare SDL2 program. Needs an X display; build in Release and run:
//   xvfb-run -a build/bench/present_bench
// The start-up cases run platform_demo from the same build tree as
// separate processes: time from spawn to the first frame on screen, and
// the process's peak resident memory as the demo reports it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/backend/sdl2/sdl2_backend.h"

extern char** environ;

namespace {

constexpr int kWidth = 430;  // the main window's content
constexpr int kHeight = 367;

std::unique_ptr<win::Sdl2Backend> OpenOrSkip(benchmark::State& state, int scale) {
  std::string error;
  auto backend = win::Sdl2Backend::Open(&error, scale);
  if (!backend) state.SkipWithError(("needs an X display (xvfb-run -a): " + error).c_str());
  return backend;
}

void Present(benchmark::State& state, const win::RECT& rect) {
  const int scale = static_cast<int>(state.range(0));
  auto backend = OpenOrSkip(state, scale);
  if (!backend) return;
  win::BackendWindowDesc desc;
  desc.width = kWidth;
  desc.height = kHeight;
  const win::BackendWindow window = backend->CreateWindow(desc);
  backend->ShowWindow(window, win::BackendShow::Normal);
  win::Surface surface(kWidth, kHeight, scale, 0x008000);
  for (auto _ : state) {
    surface.pixels[0] ^= 0xFFFFFF;  // a changed frame each time
    backend->Present(window, surface, rect);
  }
  win::BackendEvent e;
  while (backend->WaitEvent(e, 0)) {
  }
  const auto area = static_cast<std::int64_t>(rect.right - rect.left) * (rect.bottom - rect.top) * scale * scale;
  state.SetItemsProcessed(state.iterations() * area);  // device pixels
}

void BM_PresentWholeWindow(benchmark::State& state) { Present(state, {0, 0, kWidth, kHeight}); }
BENCHMARK(BM_PresentWholeWindow)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One die's face change.
void BM_PresentDie(benchmark::State& state) { Present(state, {20, 40, 60, 80}); }
BENCHMARK(BM_PresentDie)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

std::filesystem::path DemoPath() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "src/platform/backend/sdl2/demo/platform_demo";
}

// Runs the demo once; false when it could not run or show its frame.
// `cpuMs` is the demo's whole run, exit included.
bool TimeFirstFrame(const char* mode, double& seconds, double& cpuMs, long& peakKb) {
  const std::string demo = DemoPath().string();
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  char* argv[] = {const_cast<char*>(demo.c_str()), const_cast<char*>(mode), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, demo.c_str(), &actions, nullptr, argv, environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  char newline = 0;
  const bool shown = spawned && read(out[0], &newline, 1) == 1;
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Then the demo's "VmHWM: <n> kB" as it exits.
  std::string rest;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) rest.append(buffer, static_cast<std::size_t>(n));
  close(out[0]);
  rusage usage{};
  if (spawned) wait4(pid, nullptr, 0, &usage);
  const auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + t.tv_usec / 1e3; };
  cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  const std::size_t field = rest.find("VmHWM:");
  peakKb = field == std::string::npos ? 0 : std::strtol(rest.c_str() + field + 6, nullptr, 10);
  return shown;
}

void StartUp(benchmark::State& state, const char* mode) {
  if (!std::filesystem::exists(DemoPath())) {
    state.SkipWithError("platform_demo is not built beside this benchmark");
    return;
  }
  long peakKb = 0;
  double fastest = 1e9;
  double cpuMs = 0;
  for (auto _ : state) {
    double seconds = 0;
    double runCpuMs = 0;
    if (!TimeFirstFrame(mode, seconds, runCpuMs, peakKb)) {
      state.SkipWithError("platform_demo showed no frame (no X display? run under xvfb-run -a)");
      return;
    }
    state.SetIterationTime(seconds);
    fastest = std::min(fastest, seconds);
    cpuMs += runCpuMs;
  }
  // The fastest run is the one least disturbed by other work on the machine.
  state.counters["fastest_ms"] = fastest * 1000.0;
  state.counters["cpu_ms"] = cpuMs / static_cast<double>(state.iterations());
  state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}

void BM_StartUpBareSdl2(benchmark::State& state) { StartUp(state, "--bare"); }
BENCHMARK(BM_StartUpBareSdl2)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_StartUpBackend(benchmark::State& state) { StartUp(state, "--first-frame"); }
BENCHMARK(BM_StartUpBackend)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
