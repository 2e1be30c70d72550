// Opens a window of the main window's content size through the SDL2
// backend and shows a test pattern until it is closed or Escape is pressed.
//
//   platform_demo                  the window, for a look or a screenshot
//   platform_demo --first-frame    exits once the first frame is shown,
//                                  writing a newline to stdout at that moment
//                                  and the peak memory (VmHWM) as it exits
//   platform_demo --bare           the same with plain SDL2 and no backend,
//                                  always exiting at its first frame
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "bare_window.h"
#include "test_pattern.h"
#include "platform/backend/sdl2/sdl2_backend.h"
#include "platform/api/keys.h"

namespace {

constexpr int kWidth = 430;
constexpr int kHeight = 367;

void SignalFirstFrame() {
  const char newline = '\n';
  if (write(STDOUT_FILENO, &newline, 1) != 1) std::perror("platform_demo");
}

// The process's own peak resident memory: a parent's wait4 would report
// the larger of it and the parent's, which the child shared until exec.
void ReportPeakMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) std::printf("%s\n", line.c_str());
  }
}

bool Ends(const win::BackendEvent& e) {
  return e.type == win::BackendEventType::Close || e.type == win::BackendEventType::Quit ||
         (e.type == win::BackendEventType::KeyDown && e.key == win::VK_ESCAPE);
}

int RunBackendWindow(bool firstFrameOnly) {
  std::string error;
  auto backend = win::Sdl2Backend::Open(&error);
  if (!backend) {
    std::fprintf(stderr, "platform_demo: %s\n", error.c_str());
    return 1;
  }
  win::BackendWindowDesc desc;
  desc.width = kWidth;
  desc.height = kHeight;
  desc.title = "Platform demo";
  const win::BackendWindow window = backend->CreateWindow(desc);
  const win::Surface picture = win::PaintTestPattern(kWidth, kHeight, backend->DisplayScale());
  const win::RECT all{0, 0, kWidth, kHeight};
  backend->ShowWindow(window, win::BackendShow::Normal);
  backend->Present(window, picture, all);
  if (firstFrameOnly) {
    SignalFirstFrame();
    ReportPeakMemory();
    return 0;
  }
  win::BackendEvent e;
  while (backend->WaitEvent(e, UINT32_MAX) && !Ends(e)) {
    if (e.type == win::BackendEventType::Exposed) backend->Present(window, picture, all);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto given = [&](const char* option) {
    for (int i = 1; i < argc; ++i) {
      if (std::strcmp(argv[i], option) == 0) return true;
    }
    return false;
  };
  if (given("--bare")) {
    const int status = win::RunBareWindow(kWidth, kHeight, SignalFirstFrame);
    ReportPeakMemory();
    return status;
  }
  return RunBackendWindow(given("--first-frame"));
}
