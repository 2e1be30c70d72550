// The built game on a private X server: a copy of the executable beside a
// settings file that skips the players' dialog, its first roll looked at
// through probe pixels of a screenshot, and Alt+F4 ending it with exit
// code 0. Positions are the board's at 96 dpi with a menu bar of 18.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

#include "xvfb_server.h"
#include "xwd_reader.h"

namespace {

namespace fs = std::filesystem;
using win::testing::Screenshot;

constexpr int ContentWidth = 430;
constexpr int MenuBar = 18;
constexpr int ContentHeight = MenuBar + 349;

constexpr std::uint32_t Green = 0x008000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t ButtonFace = 0xC0C0C0;

// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

// Generous: the sanitizer build starts slowly on a busy machine. Only a
// broken program waits this long.
constexpr auto Patience = std::chrono::seconds(30);
constexpr auto PollInterval = std::chrono::milliseconds(100);

// The game's window on the screen: its content (menu bar and client
// area) is the only thing not black on the bare X server.
struct Placed {
  const Screenshot* shot = nullptr;
  int left = 0;
  int top = 0;
  // A pixel of the client area.
  std::uint32_t At(int x, int y) const { return shot->at(left + x, top + MenuBar + y); }
};

bool FindWindow(const Screenshot& shot, Placed& placed) {
  int left = shot.width, top = shot.height, right = 0, bottom = 0;
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      if (shot.at(x, y) == Black) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = std::max(bottom, y + 1);
    }
  }
  if (right - left != ContentWidth || bottom - top != ContentHeight) return false;
  placed = Placed{&shot, left, top};
  return true;
}

bool RunsUntil(const std::function<bool()>& done) {
  for (auto deadline = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(PollInterval);
  }
  return false;
}

class GameProcess {
 public:
  explicit GameProcess(const fs::path& executable) {
    pid_ = fork();
    if (pid_ == 0) {
      execl(executable.c_str(), "vorrel", static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~GameProcess() {
    if (pid_ <= 0 || exited_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit status once the process has ended, -1 while it runs.
  int Poll() {
    int status = 0;
    if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
      exited_ = true;
      exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return exited_ ? exitCode_ : -1;
  }

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
};

class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string pattern = (fs::temp_directory_path() / "vorrel-e2e-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

TEST(VorrelOnXvfb, FirstRollShowsTheBoardAndAltF4EndsTheGame) {
  std::string error;
  const auto server = win::testing::XvfbServer::Start("1024x768x24", error);
  if (!server) GTEST_SKIP() << error;
  if (win::testing::FindProgram("xdotool").empty()) GTEST_SKIP() << "xdotool is not installed";

  // A copy, so that the settings file beside it is the test's own.
  const TemporaryDirectory directory;
  ASSERT_FALSE(directory.path().empty());
  const fs::path game = directory.path() / "vorrel";
  fs::copy_file(VORREL_EXECUTABLE, game);
  fs::permissions(game, fs::perms::owner_all);
  std::ofstream(directory.path() / "VORREL.INI") << StoredSettings;

  GameProcess process(game);
  ASSERT_TRUE(process.Started());

  // The board is up once the action button shows beside the five dice.
  constexpr int DiceLeft[] = {24, 102, 180, 258, 336};
  Screenshot shot;
  Placed board;
  const bool shown = RunsUntil([&] {
    if (process.Poll() >= 0 || !win::testing::CaptureScreen(server->display(), shot, error)) return false;
    return FindWindow(shot, board) && board.At(148, 94) == ButtonFace;
  });
  ASSERT_TRUE(shown) << "no board on the screen; " << error;

  EXPECT_EQ(board.At(2, 2), Green) << "the background";
  for (int left : DiceLeft) EXPECT_EQ(board.At(left + 8, 42), White) << "the die at " << left;
  EXPECT_EQ(board.At(26, 312), White) << "the card";
  EXPECT_EQ(board.At(216, 140), Black) << "the line between the card's columns";
  EXPECT_EQ(board.At(179, 140), Black) << "the line before the left column's scores";
  EXPECT_EQ(board.At(100, 153), Black) << "the line below Ones";
  EXPECT_EQ(board.At(413, 99), Black) << "the shadow right of the card";
  EXPECT_EQ(board.At(39, 319), Black) << "the shadow below the card";
  EXPECT_EQ(board.At(413, 89), Green) << "the shadow starts 10 pixels down";
  EXPECT_EQ(board.At(200, 330), Black) << "the status line's top edge";
  EXPECT_EQ(board.At(400, 340), White) << "the status line";

  ASSERT_EQ(system("xdotool key alt+F4"), 0);
  int exitCode = -1;
  EXPECT_TRUE(RunsUntil([&] { return (exitCode = process.Poll()) >= 0; })) << "Alt+F4 did not end the game";
  EXPECT_EQ(exitCode, 0);
  std::ifstream settings(directory.path() / "VORREL.INI");
  const std::string kept((std::istreambuf_iterator<char>(settings)), std::istreambuf_iterator<char>());
  EXPECT_EQ(kept, StoredSettings) << "nothing is written at start or at the end";
}

}  // namespace
