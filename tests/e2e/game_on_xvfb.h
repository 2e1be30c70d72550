// What the end-to-end tests share: a private X server, a copy of the built
// game in a directory of its own (so the settings file beside it is the
// test's), the game's process, and the game's window found in screenshots.
// Positions are the board's at 96 dpi with a menu bar of 18.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "xvfb_server.h"
#include "xwd_reader.h"

namespace e2e {

namespace fs = std::filesystem;
using win::testing::Screenshot;

constexpr int ContentWidth = 430;
constexpr int MenuBar = 18;
constexpr int ContentHeight = MenuBar + 349;

constexpr std::uint32_t Green = 0x008000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t ButtonFace = 0xC0C0C0;

// Generous: the sanitizer build starts slowly on a busy machine. Only a
// broken program waits this long.
constexpr auto Patience = std::chrono::seconds(30);

// Polls until done() holds or the patience runs out.
bool RunsUntil(const std::function<bool()>& done);

// Runs a shell command (xdotool ...); true when it exited with 0.
bool RunCommand(const std::string& command);

// The game's window in a screenshot: its content (menu bar and client
// area) is the only thing not black on the bare X server.
struct Placed {
  const Screenshot* shot = nullptr;
  int left = 0;
  int top = 0;
  // A pixel of the client area.
  std::uint32_t At(int x, int y) const { return shot->at(left + x, top + MenuBar + y); }
};
bool FindWindow(const Screenshot& shot, Placed& placed);

class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

class GameProcess {
 public:
  explicit GameProcess(const fs::path& executable);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit status once the process has ended, -1 while it runs.
  int Poll();

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
};

// One test's game: an X server, a directory holding a copy of the game,
// its help file and the given settings file (none when empty), and the
// running game. Start() reports why it could not start (the test then
// skips when Xvfb or xdotool is missing).
class GameOnXvfb {
 public:
  // Empty when the machine cannot run it; `skipReason` says why.
  static std::unique_ptr<GameOnXvfb> Start(const std::string& settings, std::string& skipReason);
  ~GameOnXvfb();

  GameProcess& process() { return *process_; }
  const fs::path& directory() const { return directory_.path(); }
  std::string Settings() const;  // the settings file's text now
  const std::string& display() const { return server_->display(); }

  // Takes a screenshot until the game's window shows in it and check()
  // holds for it; false after the patience ran out.
  bool ShowsUntil(const std::function<bool(const Placed&)>& check);
  // The last screenshot in which the window was found.
  const Placed& board() const { return board_; }

  // Screen position of a client point of the game's window, as xdotool
  // takes it (valid after a ShowsUntil that found the window).
  int ScreenX(int clientX) const { return board_.left + clientX; }
  int ScreenY(int clientY) const { return board_.top + MenuBar + clientY; }

 private:
  GameOnXvfb() = default;

  std::unique_ptr<win::testing::XvfbServer> server_;
  TemporaryDirectory directory_;
  std::optional<GameProcess> process_;
  Screenshot shot_;
  Placed board_;
};

}  // namespace e2e
