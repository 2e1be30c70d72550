// A window manager (openbox) on the test's X server, for the tests that
// must hold on a desktop too: it frames the windows and moves the focus as
// desktops do. Stopped when the object goes.
#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

namespace e2e {

class WindowManager {
 public:
  // Starts it on DISPLAY and waits until it manages the screen; nullptr,
  // with the reason in `error`, when it is not installed or does not come up.
  static std::unique_ptr<WindowManager> Start(std::string& error);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  explicit WindowManager(pid_t pid) : pid_(pid) {}

  pid_t pid_;
};

}  // namespace e2e
