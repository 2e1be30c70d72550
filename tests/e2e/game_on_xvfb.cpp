#include "game_on_xvfb.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

namespace e2e {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(100);

}  // namespace

bool RunsUntil(const std::function<bool()>& done) {
  for (auto deadline = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(PollInterval);
  }
  return false;
}

bool RunCommand(const std::string& command) { return system(command.c_str()) == 0; }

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

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "vorrel-e2e-XXXXXX").string();
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

GameProcess::GameProcess(const fs::path& executable) {
  pid_ = fork();
  if (pid_ == 0) {
    execl(executable.c_str(), "vorrel", static_cast<char*>(nullptr));
    _exit(127);
  }
}

GameProcess::~GameProcess() {
  if (pid_ <= 0 || exited_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int GameProcess::Poll() {
  int status = 0;
  if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exited_ ? exitCode_ : -1;
}

std::unique_ptr<GameOnXvfb> GameOnXvfb::Start(const std::string& settings, std::string& skipReason) {
  std::unique_ptr<GameOnXvfb> game(new GameOnXvfb);
  game->server_ = win::testing::XvfbServer::Start("1024x768x24", skipReason);
  if (!game->server_) return nullptr;
  if (win::testing::FindProgram("xdotool").empty()) {
    skipReason = "xdotool is not installed";
    return nullptr;
  }
  const fs::path& directory = game->directory_.path();
  if (directory.empty()) {
    skipReason = "no temporary directory";
    return nullptr;
  }
  // A copy, so that the settings file beside it is the test's own.
  const fs::path executable = directory / "vorrel";
  fs::copy_file(VORREL_EXECUTABLE, executable);
  fs::permissions(executable, fs::perms::owner_all);
  const fs::path helpFile = fs::path(VORREL_EXECUTABLE).parent_path() / "VORREL.HLP";
  std::error_code noHelp;
  fs::copy_file(helpFile, directory / "VORREL.HLP", noHelp);
  if (!settings.empty()) std::ofstream(directory / "VORREL.INI") << settings;
  game->process_.emplace(executable);
  if (!game->process_->Started()) {
    skipReason = "fork failed";
    return nullptr;
  }
  return game;
}

GameOnXvfb::~GameOnXvfb() { process_.reset(); }

std::string GameOnXvfb::Settings() const {
  std::ifstream file(directory_.path() / "VORREL.INI");
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

bool GameOnXvfb::ShowsUntil(const std::function<bool(const Placed&)>& check) {
  std::string error;
  return RunsUntil([&] {
    if (process_->Poll() >= 0 || !win::testing::CaptureScreen(server_->display(), shot_, error)) return false;
    return FindWindow(shot_, board_) && check(board_);
  });
}

}  // namespace e2e
