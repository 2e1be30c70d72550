// The built game's start: its first roll looked at through probe pixels of
// a screenshot, and Alt+F4 ending it with exit code 0.
#include <gtest/gtest.h>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

TEST(VorrelOnXvfb, FirstRollShowsTheBoardAndAltF4EndsTheGame) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;

  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const Placed& board = game->board();

  constexpr int DiceLeft[] = {24, 102, 180, 258, 336};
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

  ASSERT_TRUE(RunCommand("xdotool key alt+F4"));
  EXPECT_EQ(game->process().WaitForExit(), 0) << "Alt+F4 did not end the game with status 0 (-1: still running)";
  EXPECT_EQ(game->Settings(), StoredSettings) << "nothing is written at start or at the end";
}

}  // namespace
}  // namespace e2e
