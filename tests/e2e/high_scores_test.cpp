// A one-player game played with the mouse into an empty high-score table:
// at its end the High Scores dialog opens by itself with the new entry's
// rank icon blinking, Enter closes it, and the entry stays in the settings
// file.
#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

// A point of the die's left outline in the rank icon of a High Scores row,
// in the dialog's client area: the icons stand 12 pixels in, a row every
// 20 dialog units (13 pixels per 8) from 10 units down, and the outline
// runs down column 4 of the icon.
constexpr int OutlineX = 12 + 4;
constexpr int OutlineY(int rank) { return (10 + 20 * (rank - 1)) * 13 / 8 + 16; }

TEST(VorrelOnXvfb, ANewHighScoreOpensTheTableWithItsRankIconBlinking) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const auto Click = [&](const BoardRect& r) { return game->ClickAt(r.CenterX(), r.CenterY()); };

  // Twelve turns: a row clicked, then "Score".
  for (int turn = 0; turn < 12; ++turn) {
    const int row = ScoringRows[turn];
    ASSERT_TRUE(Click(RowRect(row)));
    ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) { return RowInverted(board, row); }))
        << "row " << row << " is not pending in turn " << turn + 1;
    ASSERT_TRUE(Click(ActionButton));
    ASSERT_TRUE(game->ShowsUntil([&](const Placed& board) {
      return !RowInverted(board, row) && InkWidth(board, ScoreCell(row)) > 0;
    })) << "row " << row << " was not scored";
  }

  // The last turn: the first die rolled twice more; the third roll fills
  // the last row by itself and ends the game.
  for (int roll = 2; roll <= 3; ++roll) {
    ASSERT_TRUE(Click(DieRect(0)));
    ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return DieMarked(board, 0); })) << "roll " << roll;
    ASSERT_TRUE(Click(ActionButton));
    if (roll == 2) {
      ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return !DieMarked(board, 0); })) << "no second roll";
    }
  }

  const std::optional<ScreenWindow> dialog = WaitForWindow("^High Scores$");
  ASSERT_TRUE(dialog) << "the High Scores dialog did not open by itself";
  // Rank 1 is shown, hidden and shown again while rank 2 stays.
  int changes = 0;
  std::optional<bool> shown;
  EXPECT_TRUE(game->ScreenUntil([&](const Screenshot& screen) {
    const auto outline = [&](int rank) { return screen.at(dialog->left + OutlineX, dialog->top + OutlineY(rank)); };
    EXPECT_EQ(outline(2), Black) << "only the new entry's icon blinks";
    const bool now = outline(1) == Black;
    if (shown && *shown != now) ++changes;
    shown = now;
    return changes >= 2;
  })) << "the rank icon does not blink";

  ASSERT_TRUE(PressKeys("Return"));
  ASSERT_TRUE(WaitUntilGone("^High Scores$")) << "Enter did not close the dialog";
  const std::string settings = game->Settings();
  EXPECT_TRUE(std::regex_search(settings, std::regex(R"(\[High Scores\]\nScore1=[A-Z]+\n)"))) << settings;
}

}  // namespace
}  // namespace e2e
