/*
 * Drives a real copy of the game on a private X server and reads the results back from
 * screenshots, window titles and files. Start() builds a test's surroundings in order: server,
 * optional window manager, temporary directory, then the forked game. Input goes out through
 * xdotool shell commands, while the waiting functions poll through RunsUntil() until a condition
 * holds or the patience runs out. The polls share one screenshot, shot_, and board_ refers into
 * it, so each new capture changes what board() reads.
 */
#include "game_on_xvfb.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <thread>

namespace e2e {

namespace {

constexpr auto PollInterval = std::chrono::milliseconds(100);

// Beside the game, where no settings file is looked for.
constexpr const char* ErrorsFile = "stderr.txt";

std::string FileText(const fs::path& path) {
  // A file that cannot be opened reads as an empty string. The parentheses around the first
  // iterator keep the line from being parsed as a function declaration.
  std::ifstream file(path);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

}  // namespace

bool RunsUntil(const std::function<bool()>& done) {
  // The clock is looked at only between calls, so a slow done() can overrun the deadline, and
  // done() is not asked again after the last sleep.
  for (auto deadline = std::chrono::steady_clock::now() + Patience; std::chrono::steady_clock::now() < deadline;) {
    if (done()) return true;
    std::this_thread::sleep_for(PollInterval);
  }
  return false;
}

bool RunCommand(const std::string& command) { return system(command.c_str()) == 0; }

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot stand inside single quotes, so each one closes the quoting, adds an
  // escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

namespace {

// One value of `xdotool getwindowgeometry --shell`'s output.
int ShellValue(const std::string& output, const std::string& name) {
  const std::size_t at = output.find(name + "=");
  // A name that is not in the output gives 0, so a window that vanished between the search and the
  // geometry query is listed with zero sizes.
  return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + name.size() + 1);
}

}  // namespace

std::string CommandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[256];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// The delay lets each key reach the game as its own press and release.
bool PressKeys(const std::string& keys) { return RunCommand("xdotool key --delay 40 " + keys); }

// The -- ends xdotool's options, so a text that begins with a dash is typed and not read as an
// option.
bool TypeText(const std::string& text) { return RunCommand("xdotool type --delay 40 -- " + Quoted(text)); }

bool ClickScreen(int x, int y) {
  return RunCommand("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1");
}

std::vector<ScreenWindow> VisibleWindows(const std::string& titlePattern) {
  std::vector<ScreenWindow> windows;
  std::istringstream ids(CommandOutput("xdotool search --onlyvisible --name " + Quoted(titlePattern) + " 2>/dev/null"));
  for (std::string id; ids >> id;) {
    const std::string geometry = CommandOutput("xdotool getwindowgeometry --shell " + id + " 2>/dev/null");
    windows.push_back(ScreenWindow{id, ShellValue(geometry, "X"), ShellValue(geometry, "Y"),
                                   ShellValue(geometry, "WIDTH"), ShellValue(geometry, "HEIGHT")});
  }
  return windows;
}

std::optional<ScreenWindow> WaitForWindow(const std::string& titlePattern) {
  std::optional<ScreenWindow> found;
  RunsUntil([&] {
    const std::vector<ScreenWindow> windows = VisibleWindows(titlePattern);
    if (!windows.empty()) found = windows.front();
    return found.has_value();
  });
  return found;
}

bool WaitUntilGone(const std::string& titlePattern) {
  return RunsUntil([&] { return VisibleWindows(titlePattern).empty(); });
}

std::vector<std::uint32_t> PixelsIn(const Screenshot& shot, const ScreenWindow& area) {
  std::vector<std::uint32_t> pixels;
  // The area is clipped to the screenshot, so a window partly off the screen yields fewer than
  // width times height pixels.
  for (int y = std::max(0, area.top); y < std::min(shot.height, area.top + area.height); ++y) {
    for (int x = std::max(0, area.left); x < std::min(shot.width, area.left + area.width); ++x) {
      pixels.push_back(shot.at(x, y));
    }
  }
  return pixels;
}

bool FindWindow(const Screenshot& shot, Placed& placed) {
  // The bounds start inside out and shrink onto the pixels that are not black. On an all-black
  // screen right - left stays negative, so the size test fails. A second window beside the game
  // widens the box and fails it too, which leaves the search to LocateByTitle().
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
  // Only a pointer to the screenshot is kept, so the screenshot must outlive `placed`. On failure
  // `placed` keeps its former value.
  placed = Placed{&shot, left, top};
  return true;
}

int InkWidth(const Placed& board, const BoardRect& area, std::uint32_t paper) {
  // The right bound is exclusive: ink from column 300 to column 349 gives 350 - 300 = 50. Without
  // ink the difference is negative and is raised to 0 at the end.
  int left = area.right, right = area.left;
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (board.At(x, y) == paper) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
    }
  }
  return std::max(0, right - left);
}

fs::path CopyOfTheGame(const fs::path& directory, const std::string& settings) {
  const fs::path executable = directory / "vorrel";
  fs::copy_file(VORREL_EXECUTABLE, executable);
  fs::permissions(executable, fs::perms::owner_all);
  const fs::path helpFile = fs::path(VORREL_EXECUTABLE).parent_path() / "VORREL.HLP";
  std::error_code noHelp;
  // The error code overload does not throw on a file system error, so a build without the help
  // file still gives a game that starts.
  fs::copy_file(helpFile, directory / "VORREL.HLP", noHelp);
  if (!settings.empty()) std::ofstream(directory / "VORREL.INI") << settings;
  return executable;
}

TemporaryDirectory::TemporaryDirectory() {
  std::string pattern = (fs::temp_directory_path() / "vorrel-e2e-XXXXXX").string();
  // mkdtemp() fills in the X's in place. When it fails, path_ stays empty, which Start() reports
  // and the destructor takes as nothing to remove.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
  std::error_code ignored;
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

GameProcess::GameProcess(const fs::path& executable, const fs::path& errors) {
  pid_ = fork();
  if (pid_ == 0) {
    const int errorFile = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errorFile >= 0) dup2(errorFile, STDERR_FILENO);
    execl(executable.c_str(), "vorrel", static_cast<char*>(nullptr));
    // Reached only when execl() fails. _exit() skips the exit handlers and the stdio buffers
    // inherited from the test process, which would otherwise run and be flushed twice.
    _exit(127);
  }
}

GameProcess::~GameProcess() {
  // After a failed fork pid_ is -1, and kill() with -1 would signal every process it may. A reaped
  // process is skipped because its number may belong to another one by now.
  if (pid_ <= 0 || exited_) return;
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int GameProcess::Poll() {
  int status = 0;
  // waitpid() can reap a child only once, so the result is stored and later calls answer from it.
  // Death by a signal is reported as a shell does: SIGTERM, 15, gives 143.
  if (!exited_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exited_ = true;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return exited_ ? exitCode_ : -1;
}

bool GameProcess::Signal(int signal) const { return pid_ > 0 && !exited_ && kill(pid_, signal) == 0; }

long GameProcess::CpuTicks() const {
  std::ifstream stat("/proc/" + std::to_string(pid_) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the name, which may hold blanks, in its parentheses:
  // state is the 3rd field, utime and stime the 14th and 15th.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) return -1;
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string skipped;
  // Skips fields 3 to 13, eleven in all, so that the next two reads are utime and stime.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long user = -1, system = -1;
  fields >> user >> system;
  return user < 0 || system < 0 ? -1 : user + system;
}

int GameProcess::WaitForExit() {
  RunsUntil([this] { return Poll() >= 0; });
  return Poll();
}

std::unique_ptr<GameOnXvfb> GameOnXvfb::Start(const std::string& settings, std::string& skipReason,
                                              Desktop desktop) {
  // The constructor is private, out of reach of std::make_unique. On an early return the pointer
  // takes down whatever was already started.
  std::unique_ptr<GameOnXvfb> game(new GameOnXvfb);
  game->server_ = win::testing::XvfbServer::Start("1024x768x24", skipReason);
  if (!game->server_) return nullptr;
  if (desktop == Desktop::Managed) {
    game->windowManager_ = WindowManager::Start(skipReason);
    if (!game->windowManager_) return nullptr;
  }
  if (win::testing::FindProgram("xdotool").empty()) {
    skipReason = "xdotool is not installed";
    return nullptr;
  }
  const fs::path& directory = game->directory_.path();
  if (directory.empty()) {
    skipReason = "no temporary directory";
    return nullptr;
  }
  game->process_.emplace(CopyOfTheGame(directory, settings), directory / ErrorsFile);
  if (!game->process_->Started()) {
    skipReason = "fork failed";
    return nullptr;
  }
  return game;
}

GameOnXvfb::~GameOnXvfb() {
  // The game is killed and reaped first, so its error file is complete when read. The directory
  // still exists here, as members are destroyed after this body.
  process_.reset();
  std::cerr << Errors();
}

std::string GameOnXvfb::Settings() const { return FileText(directory_.path() / "VORREL.INI"); }

std::string GameOnXvfb::Errors() const { return FileText(directory_.path() / ErrorsFile); }

bool GameOnXvfb::ShowsUntil(const std::function<bool(const Placed&)>& check) {
  std::string error;
  return RunsUntil([&] {
    // Once the game has ended no screenshot counts any more, but the polling still goes on until
    // the patience runs out.
    if (process_->Poll() >= 0 || !win::testing::CaptureScreen(server_->display(), shot_, error)) return false;
    return (FindWindow(shot_, board_) || LocateByTitle()) && check(board_);
  });
}

bool GameOnXvfb::ScreenUntil(const std::function<bool(const Screenshot&)>& check) {
  std::string error;
  // Neither looks at the process nor moves board_. As board_ points to shot_, it reads the new
  // picture at the old position afterwards.
  return RunsUntil([&] { return win::testing::CaptureScreen(server_->display(), shot_, error) && check(shot_); });
}

bool GameOnXvfb::LocateByTitle() {
  for (const ScreenWindow& w : VisibleWindows("^Vorrel$")) {
    // The title alone is not enough: a window counts only at the game's exact content size.
    if (w.width != ContentWidth || w.height != ContentHeight) continue;
    board_ = Placed{&shot_, w.left, w.top};
    return true;
  }
  return false;
}

void ExpectGameOver(GameOnXvfb& game, int rollMessageWidth) {
  ASSERT_TRUE(game.ShowsUntil([&](const Placed& board) {
    // The margin of 10 pixels keeps the roll message itself from passing: measured at 60, the text
    // must be wider than 70.
    return InkWidth(board, MessageArea) > rollMessageWidth + 10;
  })) << "no \"Game Over\"";
  EXPECT_FALSE(RowInverted(game.board(), 14)) << "the last row is scored, not pending";
  EXPECT_GT(InkWidth(game.board(), ScoreCell(14)), 0) << "the last row's score";
  EXPECT_GT(InkWidth(game.board(), StatusAverages), 0) << "games won and the average score";
}

}  // namespace e2e
