// The windowing layer's own costs: a paint cycle of the main window's
// size (invalidate with erase, WM_PAINT through DefWindowProc, present)
// at display scale 1 and 2, and a posted message's trip through the loop.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/backend/headless/headless_backend.h"
#include "platform/api/layer.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"

namespace {

using namespace win;

LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The main window's outer size with caption and menu bar: client 430 x 349.
HWND StartMainWindow(int scale) {
  InitLayer(std::make_unique<HeadlessBackend>(HeadlessOptions{.displayScale = scale}));
  WNDCLASS wc;
  wc.lpfnWndProc = Proc;
  wc.hbrBackground = CreateSolidBrush(RGB(0, 128, 0));
  wc.lpszMenuName = "MENU";
  wc.lpszClassName = "Bench";
  RegisterClass(&wc);
  HWND main = CreateWindow("Bench", "bench", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, 0, 432,
                           388, HWND(), HMENU(), HINSTANCE(), nullptr);
  ShowWindow(main, SW_SHOWNORMAL);
  UpdateWindow(main);
  return main;
}

void BM_FullPaintCycle(benchmark::State& state) {
  HWND main = StartMainWindow(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    InvalidateRect(main, nullptr, TRUE);
    UpdateWindow(main);
  }
  ShutdownLayer();
}
BENCHMARK(BM_FullPaintCycle)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_PostedMessageRoundTrip(benchmark::State& state) {
  HWND main = StartMainWindow(1);
  MSG msg;
  for (auto _ : state) {
    PostMessage(main, WM_USER, 0, 0);
    PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE);
    DispatchMessage(&msg);
  }
  ShutdownLayer();
}
BENCHMARK(BM_PostedMessageRoundTrip);

}  // namespace
