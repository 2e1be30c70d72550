#include "window_manager.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "game_on_xvfb.h"

namespace e2e {

std::unique_ptr<WindowManager> WindowManager::Start(std::string& error) {
  const std::string openbox = win::testing::FindProgram("openbox");
  if (openbox.empty()) {
    error = "openbox is not installed";
    return nullptr;
  }
  const pid_t pid = fork();
  if (pid < 0) {
    error = "fork failed";
    return nullptr;
  }
  if (pid == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(openbox.c_str(), "openbox", "--sm-disable", static_cast<char*>(nullptr));
    _exit(127);
  }
  std::unique_ptr<WindowManager> manager(new WindowManager(pid));
  // A window manager names its check window on the root once it runs; a
  // program started before that would take the X server for a bare one.
  if (!RunsUntil([] {
        return CommandOutput("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
               std::string::npos;
      })) {
    error = "openbox did not come up";
    return nullptr;
  }
  return manager;
}

WindowManager::~WindowManager() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}

}  // namespace e2e
