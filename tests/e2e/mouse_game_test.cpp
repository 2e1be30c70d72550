// A whole two-player game with the mouse alone: the players chosen
// through the menu and the New Players dialog, every row clicked and
// scored, the High Scores dialog at the end, and the menu's Exit.
#include <gtest/gtest.h>

#include <regex>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// The stored players play without being asked; the second has an empty
// name, so the name typed for it stands alone in its field.
constexpr const char* StoredSettings = "[Players]\nName2=\n[Options]\nOptions=2\n";

// Client points of the game's window. The Game menu opens below its
// title; its items are 18 high, its separators 8, inside a 1-pixel border;
// Exit comes after Hint and Review last game, each group with its separator.
constexpr int GameMenuX = 21;
constexpr int MenuBarY = -9;
constexpr int MenuItemX = 40;
constexpr int NewPlayersItemY = 1 + 44 + 9;
constexpr int ExitItemY = 1 + 114 + 9;
// The New Players dialog's client area begins at (15, 65); its controls
// are placed in dialog units, 4 of which make 6 pixels across, 8 make 13
// down.
constexpr int DialogX(int units) { return 15 + units * 6 / 4; }
constexpr int DialogY(int units) { return 65 + units * 13 / 8; }
constexpr int TwoPlayersX = DialogX(16 + 6), TwoPlayersY = DialogY(42 + 6);
constexpr int SecondNameX = DialogX(106 + 43), SecondNameY = DialogY(42 + 6);
constexpr int OkX = DialogX(62 + 22), OkY = DialogY(64 + 7);
// The High Scores dialog's OK button in its client area.
constexpr int HighScoresOkX = (94 + 22) * 6 / 4, HighScoresOkY = (136 + 7) * 13 / 8;

TEST(VorrelOnXvfb, TwoPlayersChosenFromTheMenuPlayAWholeGameWithTheMouse) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const auto ShowsDieMarked = [&](bool marked) {
    return game->ShowsUntil([&](const Placed& board) { return DieMarked(board, 0) == marked; });
  };
  const int rollMessageWidth = InkWidth(game->board(), MessageArea);
  const int storedNameWidth = InkWidth(game->board(), StatusName);

  ASSERT_TRUE(game->ClickAt(GameMenuX, MenuBarY));
  ASSERT_TRUE(game->ClickAt(MenuItemX, NewPlayersItemY));
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(OkX - 22, OkY) == ButtonFace; }))
      << "\"New players...\" opened no dialog";
  // The first name is chosen as the dialog opens: typing replaces it.
  ASSERT_TRUE(TypeText("Ann"));
  ASSERT_TRUE(game->ClickAt(TwoPlayersX, TwoPlayersY));
  ASSERT_TRUE(game->ClickAt(SecondNameX, SecondNameY));
  ASSERT_TRUE(TypeText("Robert Smith"));
  ASSERT_TRUE(game->ClickAt(OkX, OkY));
  ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) {
    return board.At(OkX - 22, OkY) == White && InkWidth(board, StatusName) != storedNameWidth;
  })) << "no new game for the new players";

  // The players fill the rows in order, turn about; the card and the name
  // below it change to the other player's with each turn. The last turn
  // goes on below.
  int nameWidth[2] = {InkWidth(game->board(), StatusName), 0};
  for (int turn = 0; turn < 25; ++turn) {
    const int next = 1 - turn % 2;
    ASSERT_TRUE(game->ClickOn(RowRect(ScoringRows[turn / 2])));
    ASSERT_TRUE(game->ClickOn(ActionButton));
    ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) {
      const int width = InkWidth(board, StatusName);
      return width > 0 && (nameWidth[next] ? width == nameWidth[next] : width != nameWidth[1 - next]) &&
             (turn == 0 || InkWidth(board, ScoreCell(ScoringRows[(turn - 1) / 2])) > 0);
    })) << "turn " << turn + 1 << " was not scored";
    nameWidth[next] = InkWidth(game->board(), StatusName);
  }
  // The second player's last turn: the first die rolled twice more; the
  // third roll makes Chance pending, and Score ends the game.
  for (int roll = 2; roll <= 3; ++roll) {
    ASSERT_TRUE(game->ClickOn(DieRect(0)));
    ASSERT_TRUE(ShowsDieMarked(true)) << "roll " << roll;
    ASSERT_TRUE(game->ClickOn(ActionButton));
    ASSERT_TRUE(ShowsDieMarked(false)) << "roll " << roll;
  }
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return RowInverted(board, 14); }))
      << "the third roll of the last turn left Chance empty";
  ASSERT_TRUE(game->ClickOn(ActionButton));

  // Both players entered the high-score table: its dialog opens by itself.
  const std::optional<ScreenWindow> highScores = WaitForWindow("^High Scores$");
  ASSERT_TRUE(highScores) << "the High Scores dialog did not open";
  ASSERT_TRUE(ClickScreen(highScores->left + HighScoresOkX, highScores->top + HighScoresOkY));
  ASSERT_TRUE(WaitUntilGone("^High Scores$"));
  ASSERT_NO_FATAL_FAILURE(ExpectGameOver(*game, rollMessageWidth));

  ASSERT_TRUE(game->ClickAt(GameMenuX, MenuBarY));
  ASSERT_TRUE(game->ClickAt(MenuItemX, ExitItemY));
  EXPECT_EQ(game->process().WaitForExit(), 0) << "Exit did not end the game with status 0 (-1: still running)";
  const std::string settings = game->Settings();
  EXPECT_NE(settings.find("Number=2\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Name1=Ann\n"), std::string::npos) << settings;
  EXPECT_NE(settings.find("Name2=Robert Smith\n"), std::string::npos) << settings;
  EXPECT_TRUE(std::regex_search(settings, std::regex(R"(Score1=[A-Z]+\nScore2=[A-Z]+\n)"))) << settings;
}

}  // namespace
}  // namespace e2e
