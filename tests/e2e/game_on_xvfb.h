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
#include <vector>

#include "window_manager.h"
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

// A shell word that stands for the text as it is.
std::string Quoted(const std::string& text);

// The standard output of a shell command; empty when it could not run.
std::string CommandOutput(const std::string& command);

// Keys as xdotool names them ("Tab", "shift+Tab", "Return", "alt+F4"),
// separated by blanks, pressed one after the other.
bool PressKeys(const std::string& keys);
// Types UTF-8 text one character at a time, as a person would.
bool TypeText(const std::string& text);
// A left click at a point of the screen.
bool ClickScreen(int x, int y);

// A visible top-level window on the X server: where its content lies on
// the screen (on a bare X server there is no frame around it).
struct ScreenWindow {
  std::string id;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// The visible windows whose title matches the regular expression.
std::vector<ScreenWindow> VisibleWindows(const std::string& titlePattern);
// Waits until a window with such a title shows.
std::optional<ScreenWindow> WaitForWindow(const std::string& titlePattern);
// Waits until no window with such a title shows any more.
bool WaitUntilGone(const std::string& titlePattern);

// The pixels of a screen rectangle, row by row, to compare pictures.
std::vector<std::uint32_t> PixelsIn(const Screenshot& shot, const ScreenWindow& area);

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

// Places on the board, in client coordinates (right and bottom outside).
struct BoardRect {
  int left, top, right, bottom;
  int CenterX() const { return (left + right) / 2; }
  int CenterY() const { return (top + bottom) / 2; }
};
constexpr BoardRect DieRect(int die) { return {24 + 78 * die, 6, 96 + 78 * die, 78}; }
// Rows 0 to 7 stand in the left column, 8 to 15 in the right one.
constexpr BoardRect RowRect(int row) {
  return row < 8 ? BoardRect{30, 131 + 22 * row, 216, 153 + 22 * row}
                 : BoardRect{217, 131 + 22 * (row - 8), 403, 153 + 22 * (row - 8)};
}
// Where a row's score stands.
constexpr BoardRect ScoreCell(int row) {
  return {RowRect(row).right - 36, RowRect(row).top + 1, RowRect(row).right - 1, RowRect(row).bottom - 1};
}
constexpr BoardRect ActionButton{144, 90, 288, 126};
constexpr BoardRect MessageArea{289, 85, 407, 130};
// The status line's halves: the shown player's name, the averages.
constexpr BoardRect StatusName{2, 333, 215, 348};
constexpr BoardRect StatusAverages{215, 333, 428, 348};
// The thirteen scoring rows in the order a game here fills them.
constexpr int ScoringRows[] = {0, 1, 2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14};

// How wide the ink in an area is: from its leftmost to its rightmost
// pixel that is not `paper`; 0 when there is none. Texts are told apart
// by their widths, which a font a pixel off hardly changes.
int InkWidth(const Placed& board, const BoardRect& area, std::uint32_t paper = White);
// Shown inverted: the pending row, a marked die (white turned black just
// inside the left edge, where no text or pip lies).
inline bool RowInverted(const Placed& board, int row) {
  return board.At(RowRect(row).left + 2, RowRect(row).top + 3) == Black;
}
inline bool DieMarked(const Placed& board, int die) { return board.At(DieRect(die).left + 8, 42) == Black; }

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

// A copy of the built game and its help file in `directory`, with the given
// settings file beside it (none when empty), so that the settings file is
// the test's own: the copy's path.
fs::path CopyOfTheGame(const fs::path& directory, const std::string& settings);

class GameProcess {
 public:
  // The game's standard error goes to the file `errors`.
  GameProcess(const fs::path& executable, const fs::path& errors);
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit status once the process has ended, -1 while it runs.
  int Poll();
  // Waits for the process to end: its exit status, or -1 when it still
  // runs after the patience.
  int WaitForExit();
  // Sends a signal (SIGTERM ...) to the running process.
  bool Signal(int signal) const;
  // The processor time used so far, user and system, in clock ticks; -1
  // when it cannot be read.
  long CpuTicks() const;

 private:
  pid_t pid_ = -1;
  bool exited_ = false;
  int exitCode_ = -1;
};

// The X server bare, as most tests have it, or with a window manager.
enum class Desktop { Bare, Managed };

// One test's game: an X server, a directory holding a copy of the game,
// its help file and the given settings file (none when empty), and the
// running game. Start() reports why it could not start (the test then
// skips when Xvfb, xdotool or the window manager asked for is missing).
class GameOnXvfb {
 public:
  // Empty when the machine cannot run it; `skipReason` says why.
  static std::unique_ptr<GameOnXvfb> Start(const std::string& settings, std::string& skipReason,
                                           Desktop desktop = Desktop::Bare);
  ~GameOnXvfb();

  GameProcess& process() { return *process_; }
  const fs::path& directory() const { return directory_.path(); }
  std::string Settings() const;  // the settings file's text now
  // What the game wrote to its standard error so far; the rest of it is
  // shown when the test ends, so sanitizer reports are not lost.
  std::string Errors() const;
  const std::string& display() const { return server_->display(); }
  // Ends the X server under the running game.
  void StopServer() { server_.reset(); }

  // Takes a screenshot until the game's window shows in it and check()
  // holds for it; false after the patience ran out.
  bool ShowsUntil(const std::function<bool(const Placed&)>& check);
  // Waits until a game's board shows: the action button beside the dice.
  bool ShowsBoard() {
    return ShowsUntil([](const Placed& board) { return board.At(148, 94) == ButtonFace; });
  }
  // The last screenshot in which the window was found.
  const Placed& board() const { return board_; }

  // Screen position of a client point of the game's window, as xdotool
  // takes it (valid after a ShowsUntil that found the window).
  int ScreenX(int clientX) const { return board_.left + clientX; }
  int ScreenY(int clientY) const { return board_.top + MenuBar + clientY; }
  // A left click at a client point of the game's window (menu bar points
  // have a negative y).
  bool ClickAt(int clientX, int clientY) const { return ClickScreen(ScreenX(clientX), ScreenY(clientY)); }
  bool ClickOn(const BoardRect& r) const { return ClickAt(r.CenterX(), r.CenterY()); }

  // Takes a screenshot until check() holds for it, whatever windows show;
  // false after the patience ran out.
  bool ScreenUntil(const std::function<bool(const Screenshot&)>& check);
  const Screenshot& screen() const { return shot_; }

 private:
  // The game's window when other windows lie beside or over it, so that
  // the non-black area is not the game's alone.
  bool LocateByTitle();

  GameOnXvfb() = default;

  std::unique_ptr<win::testing::XvfbServer> server_;
  std::unique_ptr<WindowManager> windowManager_;
  TemporaryDirectory directory_;
  std::optional<GameProcess> process_;
  Screenshot shot_;
  Placed board_;
};

// The board after the last row, checked with gtest (wrap the call in
// ASSERT_NO_FATAL_FAILURE): "Game Over" in the message area, wider than the
// roll message measured at the start; the last row scored, not pending;
// the average in the status line.
void ExpectGameOver(GameOnXvfb& game, int rollMessageWidth);

}  // namespace e2e
