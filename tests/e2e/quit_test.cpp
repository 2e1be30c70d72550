// The built game asked to end by the desktop, in each state it can be in:
// a signal ends it with status 0 as cancelled, writing nothing; a lost X
// server ends it with one line and status 1; without a display it refuses
// to start.
#include <signal.h>

#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

// A menu popup or a dropped list: a window without a title that is not
// the root window.
bool ShowsUntitledPopup(GameOnXvfb&) {
  return RunsUntil([] {
    for (const ScreenWindow& w : VisibleWindows("^$")) {
      if (w.left != 0 || w.top != 0) return true;
    }
    return false;
  });
}

// A dialog over the board's left edge (New Players, Colors).
bool ShowsDialog(GameOnXvfb& game) {
  return game.ShowsUntil([](const Placed& board) { return board.At(17, 148) == White; });
}

bool ShowsBoard(GameOnXvfb&) { return true; }

struct QuitCase {
  const char* state;
  const char* keys;   // from the board to the state
  const char* typed;  // then typed there
  bool (*shows)(GameOnXvfb&);
  int signal;
  friend std::ostream& operator<<(std::ostream& out, const QuitCase& c) { return out << c.state; }
};

class QuitRequest : public ::testing::TestWithParam<QuitCase> {};

INSTANTIATE_TEST_SUITE_P(
    States, QuitRequest,
    ::testing::Values(QuitCase{"Board", "", "", ShowsBoard, SIGHUP},
                      QuitCase{"Menu", "alt+o", "", ShowsUntitledPopup, SIGINT},
                      // A name typed would be written if the dialog ended as OK.
                      QuitCase{"NewPlayers", "alt+g p", "Zed", ShowsDialog, SIGTERM},
                      // A list dropped down inside a modal dialog: two loops to end.
                      QuitCase{"ColorsWithListDropped", "alt+o c alt+Down Down", "", ShowsUntitledPopup, SIGTERM}),
    [](const auto& info) { return std::string(info.param.state); });

TEST_P(QuitRequest, EndsTheGameAsCancelledWithStatus0) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const QuitCase& c = GetParam();
  ASSERT_TRUE(!*c.keys || PressKeys(c.keys));
  ASSERT_TRUE(!*c.typed || TypeText(c.typed));
  ASSERT_TRUE(c.shows(*game)) << "the state was not reached";

  ASSERT_TRUE(game->process().Signal(c.signal));
  EXPECT_EQ(game->process().WaitForExit(), 0) << "(-1: still running)";
  EXPECT_EQ(game->Settings(), StoredSettings) << "something was written";
}

TEST(VorrelOnXvfb, ALostXServerEndsTheGameWithOneLineAndStatus1) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";

  game->StopServer();
  EXPECT_EQ(game->process().WaitForExit(), 1) << "(-1: still running)";
  EXPECT_TRUE(std::regex_match(game->Errors(), std::regex("vorrel: [^\n]+\n"))) << game->Errors();
  EXPECT_EQ(game->Settings(), StoredSettings);
}

TEST(VorrelOnXvfb, WithoutADisplayTheGameRefusesWithOneLineAndStatus1) {
  // `timeout` ends a game that runs unseen.
  const std::string output = CommandOutput(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER timeout 30 '" VORREL_EXECUTABLE
      "' 2>&1; echo \"status $?\"");
  EXPECT_TRUE(std::regex_match(output, std::regex("vorrel: no display: [^\n]+\nstatus 1\n"))) << output;
}

}  // namespace
}  // namespace e2e
