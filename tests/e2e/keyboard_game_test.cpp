// A whole one-player game from the keyboard alone, from a first start
// without a settings file to the next game, and what it leaves in the
// settings file.
#include <gtest/gtest.h>

#include <regex>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// Typed as keysyms; the layer hands them to the dialog as Windows-1252
// letters, and the settings file keeps them as UTF-8.
constexpr const char* AccentedName = "Zoë Müller";

// The keys from one row to the next in the order the game fills them:
// down a column, and from Sixes over the first die to Ones and across to
// Three of a kind.
const char* KeysToNextRow(int row) { return row == 8 ? "Tab Tab Right" : "Down"; }

TEST(VorrelOnXvfb, OnePlayerGameFromTheKeyboard) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start("", skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  // The mouse lies in the screen's corner, off the board: the first Tab
  // goes to the first die.
  ASSERT_TRUE(RunCommand("xdotool mousemove 0 0"));

  // Without settings the New Players dialog asks, the first name chosen
  // and the focus in its field.
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(25, 75) == White; }))
      << "no New Players dialog";
  ASSERT_TRUE(TypeText(AccentedName));
  // Back to the players' group, "1" chosen, and OK.
  ASSERT_TRUE(PressKeys("shift+Tab space Return"));
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(26, 312) == White; })) << "no game began";
  const int rollMessageWidth = InkWidth(game->board(), MessageArea);
  EXPECT_GT(rollMessageWidth, 0) << "the roll message";
  EXPECT_EQ(InkWidth(game->board(), StatusAverages), 0)
      << "no average before a game is complete";

  // Twelve turns: Space chooses the row under the pointer, Enter scores it.
  std::string toRow = "Tab Tab";
  for (int turn = 0; turn < 12; ++turn) {
    const int row = ScoringRows[turn];
    ASSERT_TRUE(PressKeys(toRow + " space"));
    ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) { return RowInverted(board, row); }))
        << "row " << row << " is not pending in turn " << turn + 1;
    ASSERT_TRUE(PressKeys("Return"));
    ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) {
      return !RowInverted(board, row) && InkWidth(board, ScoreCell(row)) > 0;
    })) << "row " << row << " was not scored";
    toRow = KeysToNextRow(ScoringRows[turn + 1]);
  }

  // The last turn: the first die marked and rolled twice; the third roll
  // fills Chance by itself and ends the game.
  for (int roll = 2; roll <= 3; ++roll) {
    ASSERT_TRUE(PressKeys(roll == 2 ? "Tab space" : "space"));
    ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return DieMarked(board, 0); })) << "roll " << roll;
    ASSERT_TRUE(PressKeys("Return"));
    if (roll == 2) {
      ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return !DieMarked(board, 0); })) << "no second roll";
    }
  }

  // A new high score: its dialog opens by itself; Enter closes it.
  ASSERT_TRUE(WaitForWindow("^High Scores$")) << "the High Scores dialog did not open";
  ASSERT_TRUE(PressKeys("Return"));
  ASSERT_TRUE(WaitUntilGone("^High Scores$"));
  ASSERT_NO_FATAL_FAILURE(ExpectGameOver(*game, rollMessageWidth));

  // F2 starts the next game: an empty card and the roll message again.
  ASSERT_TRUE(PressKeys("F2"));
  ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) {
    return InkWidth(board, ScoreCell(0)) == 0 && InkWidth(board, MessageArea) <= rollMessageWidth + 2;
  })) << "no new game";

  ASSERT_TRUE(PressKeys("alt+F4"));
  EXPECT_EQ(game->process().WaitForExit(), 0) << "Alt+F4 did not end the game with status 0 (-1: still running)";
  const std::string settings = game->Settings();
  EXPECT_NE(settings.find("Number=1\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find(std::string("Name1=") + AccentedName + "\n"), std::string::npos) << settings;
  EXPECT_TRUE(std::regex_search(settings, std::regex(R"(\[High Scores\]\nScore1=[A-Z]+\n)"))) << settings;
}

}  // namespace
}  // namespace e2e
