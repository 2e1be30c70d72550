// The built game on a Wayland desktop with no X server of its own: weston
// on its headless backend, which has no screen and no input seat, with and
// without Xwayland. Without Xwayland the game refuses at once with one
// line and status 1, whatever drivers the user names (SDL 2.26's own
// Wayland driver died of signal 11 here for want of a seat); with it the
// game shows its board through Xwayland and a SIGTERM ends it with 0.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <regex>
#include <string>

#include "game_on_xvfb.h"
#include "scoped_env.h"

namespace e2e {
namespace {

using win::testing::ScopedEnv;

constexpr const char* Socket = "wayland-vorrel";
// weston's log line once its Xwayland takes connections; the server itself
// starts when the first X client comes.
constexpr const char* XwaylandListening = "xserver listening on display ";
// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

std::string FileText(const fs::path& path) {
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// weston on its headless backend in a runtime directory of its own
// (mkdtemp makes it 0700, as XDG_RUNTIME_DIR must be), with Xwayland when
// asked; stopped when the object goes.
class Weston {
 public:
  // nullptr, with the reason in `error`, when it is not installed or does
  // not come up.
  static std::unique_ptr<Weston> Start(bool xwayland, std::string& error);
  ~Weston() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  Weston(const Weston&) = delete;
  Weston& operator=(const Weston&) = delete;

  const fs::path& runtimeDirectory() const { return runtime_.path(); }
  // Xwayland's display (":1"), empty without it.
  const std::string& xDisplay() const { return xDisplay_; }

 private:
  Weston() = default;
  // Whether weston has ended (it stopped at start).
  bool Ended();
  // Whether weston's log names Xwayland's display yet, which it then keeps.
  bool FoundXDisplay();

  TemporaryDirectory runtime_;
  pid_t pid_ = -1;
  std::string xDisplay_;
};

std::unique_ptr<Weston> Weston::Start(bool xwayland, std::string& error) {
  const std::string weston = win::testing::FindProgram("weston");
  if (weston.empty() || (xwayland && win::testing::FindProgram("Xwayland").empty())) {
    error = "weston or Xwayland is not installed (Debian packages weston, xwayland)";
    return nullptr;
  }
  std::unique_ptr<Weston> server(new Weston);
  const fs::path& directory = server->runtime_.path();
  if (directory.empty()) {
    error = "no temporary directory";
    return nullptr;
  }
  const std::string socket = std::string("--socket=") + Socket;
  server->pid_ = fork();
  if (server->pid_ == 0) {
    // weston logs to its standard error, a refusal to start too.
    const int log = open((directory / "weston.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    setenv("XDG_RUNTIME_DIR", directory.c_str(), 1);
    execl(weston.c_str(), "weston", "--backend=headless-backend.so", "--no-config", "--idle-time=0", socket.c_str(),
          xwayland ? "--xwayland" : static_cast<char*>(nullptr), static_cast<char*>(nullptr));
    _exit(127);
  }
  if (server->pid_ < 0) {
    error = "fork failed";
    return nullptr;
  }
  bool ended = false;
  const bool answered = RunsUntil([&] {
    ended = server->Ended();
    return ended || (fs::exists(directory / Socket) && (!xwayland || server->FoundXDisplay()));
  });
  if (!answered || ended) {
    error = std::string(ended ? "weston could not start: " : "weston did not come up: ") +
            FileText(directory / "weston.log");
    return nullptr;
  }
  return server;
}

bool Weston::Ended() {
  if (waitpid(pid_, nullptr, WNOHANG) != pid_) return false;
  pid_ = -1;
  return true;
}

bool Weston::FoundXDisplay() {
  const std::string log = FileText(runtime_.path() / "weston.log");
  const std::size_t at = log.find(XwaylandListening);
  if (at == std::string::npos) return false;
  const std::size_t start = at + std::strlen(XwaylandListening);
  const std::size_t end = log.find('\n', start);
  if (end != std::string::npos) xDisplay_ = log.substr(start, end - start);
  return !xDisplay_.empty();
}

// The game started under weston as a Wayland session sees it: its socket
// and runtime directory, Xwayland's display or none, and the user's
// SDL_VIDEODRIVER or none.
class GameUnderWeston {
 public:
  GameUnderWeston(const Weston& weston, const char* userDrivers)
      : runtime_("XDG_RUNTIME_DIR", weston.runtimeDirectory().c_str()),
        wayland_("WAYLAND_DISPLAY", Socket),
        display_("DISPLAY", weston.xDisplay().empty() ? nullptr : weston.xDisplay().c_str()),
        drivers_("SDL_VIDEODRIVER", userDrivers),
        // With no session bus libdbus would try to autolaunch one for SDL.
        bus_("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent"),
        process_(CopyOfTheGame(directory_.path(), StoredSettings), directory_.path() / "stderr.txt") {}

  GameProcess& process() { return process_; }
  std::string Errors() const { return FileText(directory_.path() / "stderr.txt"); }

 private:
  ScopedEnv runtime_, wayland_, display_, drivers_, bus_;
  TemporaryDirectory directory_;
  GameProcess process_;
};

struct DesktopCase {
  const char* name;
  bool xwayland;
  const char* userDrivers;  // SDL_VIDEODRIVER, or none
  friend std::ostream& operator<<(std::ostream& out, const DesktopCase& c) { return out << c.name; }
};

class GameOnWeston : public ::testing::TestWithParam<DesktopCase> {};

INSTANTIATE_TEST_SUITE_P(
    Desktops, GameOnWeston,
    ::testing::Values(DesktopCase{"WithoutXwayland", false, nullptr},
                      DesktopCase{"WithoutXwaylandTheUserNamesWayland", false, "wayland"},
                      DesktopCase{"WithXwayland", true, nullptr},
                      DesktopCase{"WithXwaylandTheUserNamesWaylandThenX11", true, "wayland,x11"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(GameOnWeston, PlaysThroughXwaylandElseRefusesWithOneLineAndStatus1) {
  const DesktopCase& c = GetParam();
  std::string error;
  const auto weston = Weston::Start(c.xwayland, error);
  ASSERT_TRUE(weston) << error;
  GameUnderWeston game(*weston, c.userDrivers);
  ASSERT_TRUE(game.process().Started());
  if (!c.xwayland) {
    EXPECT_EQ(game.process().WaitForExit(), 1) << "(-1: still running, 139: signal 11)";
    EXPECT_TRUE(std::regex_match(game.Errors(), std::regex("vorrel: no display: [^\n]+\n"))) << game.Errors();
    return;
  }

  const auto window = WaitForWindow("^Vorrel$");
  ASSERT_TRUE(window) << "no window on Xwayland; the game said: " << game.Errors();
  // Xwayland draws no root window, so the window is read on its own.
  Screenshot shot;
  EXPECT_TRUE(RunsUntil([&] {
    return win::testing::CaptureWindow(weston->xDisplay(), window->id, shot, error) && shot.width == ContentWidth &&
           shot.height == ContentHeight && shot.at(2, MenuBar + 2) == Green;
  })) << "no board in the window " << error;

  ASSERT_TRUE(game.process().Signal(SIGTERM));
  EXPECT_EQ(game.process().WaitForExit(), 0) << "(-1: still running)";
  EXPECT_EQ(game.Errors(), "");
}

}  // namespace
}  // namespace e2e
