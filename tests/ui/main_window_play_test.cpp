// Games played on the headless backend: a turn of marking, rolling,
// choosing and scoring with the mouse; whole games to their high score and
// the two players' alternating cards; a game from the keyboard; repaints that leave the board and the
// action button as they were.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "dialog_probe.h"
#include "engine/game_state.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_user.h"
#include "storage/high_score_table.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

class PlayTest : public MainWindowTest {
 protected:
  // The program's start as the entry point makes it, with the stored
  // players and no dialog.
  void StartGameWith(const std::string& storedSettings) {
    WriteSettings(storedSettings);
    StartLayer();
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }

  void ClickDie(int die) { ClickIn(window, gameState.dice[die].rect); }
  void ClickRow(RowIndex row) { ClickIn(window, gameState.rows[row].rect); }
  void ClickButton() { ClickIn(window, boardLayout.buttonRect); }

  // A pixel of the die, or of the row's label, that no drawing covers.
  COLORREF DieBackground(int die) const {
    const BoardRect& r = gameState.dice[die].rect;
    return ClientPixel(window, r.left + 8, (r.top + r.bottom) / 2);
  }
  COLORREF RowBackground(RowIndex row) const {
    const BoardRect& r = gameState.rows[row].rect;
    return ClientPixel(window, r.left + 2, r.bottom - 2);
  }

  void ScoreFirstEmptyRow() {
    const RowIndex* row = std::find_if(std::begin(ScoringRows), std::end(ScoringRows),
                                       [](RowIndex r) { return CurrentCell(r) == EmptyCell; });
    ASSERT_NE(row, std::end(ScoringRows));
    ClickRow(*row);
    ASSERT_EQ(Caption(), "Score");
    ClickButton();
  }

  Surface Presented() const { return headless->Window(Shown(window))->presented; }

  HWND window;
};

TEST_F(PlayTest, ATurnPlayedWithTheMouse) {
  StartGameWith("");
  ASSERT_EQ(gameState.rollCount, 1);

  ClickDie(0);
  ClickDie(2);
  EXPECT_EQ(gameState.dice[0].keep, 0);
  EXPECT_EQ(gameState.dice[2].keep, 0);
  EXPECT_EQ(DieBackground(0), Black) << "a marked die is shown inverted";
  EXPECT_EQ(DieBackground(1), White);
  EXPECT_TRUE(IsWindowEnabled(windowHandles.actionButton));

  const std::int16_t kept = gameState.dice[1].face;
  ClickButton();
  EXPECT_EQ(gameState.rollCount, 2);
  EXPECT_EQ(gameState.dice[1].face, kept) << "only the marked dice roll";
  EXPECT_EQ(gameState.dice[0].keep, 1);
  EXPECT_EQ(DieBackground(0), White);
  EXPECT_FALSE(IsWindowEnabled(windowHandles.actionButton));
  EXPECT_EQ(GetFocus(), window) << "the button gives the keys back to the board";

  ClickRow(RowChance);
  int sum = 0;
  for (const Die& die : gameState.dice) sum += die.face + 1;
  EXPECT_EQ(gameState.pendingRow, RowChance);
  EXPECT_EQ(CurrentCell(RowChance), sum);
  EXPECT_EQ(RowBackground(RowChance), Black) << "the pending row is shown inverted";
  EXPECT_EQ(Caption(), "Score");
  EXPECT_TRUE(IsWindowEnabled(windowHandles.actionButton));

  ClickButton();
  EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer - 1);
  EXPECT_EQ(gameState.rollCount, 1) << "the next turn opens with its roll";
  EXPECT_EQ(gameState.rows[RowChance].score[0], sum);
  EXPECT_EQ(RowBackground(RowChance), White);
  EXPECT_EQ(Caption(), "Roll");
  EXPECT_FALSE(IsWindowEnabled(windowHandles.actionButton));
}

TEST_F(PlayTest, EachFaceChangeOfARollReachesTheScreen) {
  StartGameWith("");
  ClickDie(0);
  ClickDie(3);
  const std::size_t presentsBefore = headless->Window(Shown(window))->presentCount;
  ClickButton();
  const std::vector<RECT> presents = headless->PresentsSince(Shown(window), presentsBefore);
  constexpr int rolling[] = {0, 3};
  const auto touchesRollingDie = [&](const RECT& present) {
    return std::any_of(std::begin(rolling), std::end(rolling), [&](int die) {
      const BoardRect& r = gameState.dice[die].rect;
      const POINT topLeft = ToContent(window, {r.left, r.top});
      const POINT bottomRight = ToContent(window, {r.right, r.bottom});
      const RECT dieRect{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
      RECT common;
      return IntersectRect(&common, &dieRect, &present) != FALSE;
    });
  };
  const auto diePresents = std::count_if(presents.begin(), presents.end(), touchesRollingDie);
  EXPECT_EQ(diePresents, 10) << "five passes over two dice";
}

// The button's subclass hands the focus back after any press, also one
// released beside the button, which is no click.
TEST_F(PlayTest, APressOnTheButtonLeavesTheKeysWithTheBoard) {
  StartGameWith("");
  ClickDie(0);
  const BoardRect& b = boardLayout.buttonRect;
  headless->PressMouse(Shown(window), ToContent(window, {b.left + 5, b.top + 5}));
  Pump();
  EXPECT_EQ(GetFocus(), windowHandles.actionButton);
  headless->MoveMouse(Shown(window), ToContent(window, {b.left + 5, b.bottom + 20}));
  headless->ReleaseMouse(Shown(window), ToContent(window, {b.left + 5, b.bottom + 20}));
  Pump();
  EXPECT_EQ(gameState.rollCount, 1) << "no click";
  EXPECT_EQ(GetFocus(), window);
}

TEST_F(PlayTest, ClicksOnNothingLeaveTheTurnAsItIs) {
  StartGameWith("");
  ClickRow(RowSubtotal);
  ClickAt(window, {2, 2});
  ClickRow(RowTotal);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_FALSE(IsWindowEnabled(windowHandles.actionButton));
  EXPECT_EQ(headless->Beeps(), 0);
}

// The finished game offers its total to the high-score table, the button
// then starts the next game, and two players' cards take turns on screen.
TEST_F(PlayTest, WholeGames) {
  for (int players : {1, 2}) {
    SCOPED_TRACE(testing::Message() << players << " player(s)");
    std::remove(SettingsFile().c_str());
    gameState = GameState{};
    settings = Settings{};
    NewHighScoreRank = 0;
    StartGameWith("[Players]\nNumber=" + std::to_string(players) + "\nName1=Ann\nName2=Bob\n");
    // The High Scores dialog opens by itself at the end; the rank it shows
    // is noted and Enter closes it.
    std::int16_t shownRank = 0;
    const DialogProbe closer([&](int) {
      if (GetActiveWindow() == window) return;
      shownRank = NewHighScoreRank;
      headless->TypeKey(GetBackendWindow(GetActiveWindow()), VK_RETURN);
    });
    for (int turn = 0; turn < players * TurnsPerPlayer; ++turn) ScoreFirstEmptyRow();

    EXPECT_EQ(gameState.turnsLeft, 0);
    EXPECT_EQ(Caption(), "New Game");
    EXPECT_TRUE(IsWindowEnabled(windowHandles.actionButton));
    ClickDie(0);
    EXPECT_EQ(headless->Beeps(), 1) << "the board takes no clicks after the game";

    // Each player's total entered the empty table; the later one blinks.
    EXPECT_FALSE(ReadHighScore(players).Empty());
    const ScoreCell* totals = gameState.rows[RowTotal].score;
    EXPECT_EQ(shownRank, players == 2 && totals[1] < totals[0] ? 2 : 1);

    if (players == 2) {
      const std::int16_t shown = gameState.curPlayer;
      headless->Advance(4000);
      Pump();
      EXPECT_EQ(gameState.curPlayer, 1 - shown) << "the other player's card";
      headless->Advance(4000);
      Pump();
      EXPECT_EQ(gameState.curPlayer, shown);
    }

    ClickButton();
    Pump();
    EXPECT_EQ(gameState.turnsLeft, players * TurnsPerPlayer) << "a new game";
    EXPECT_EQ(gameState.rollCount, 1);
    EXPECT_EQ(gameState.stats[0].gamesPlayed, 1);
    ShutdownLayer();
  }
}

// Without a mouse, from the keyboard alone: the pointer starts in die 0
// and marks the stop the keys moved to. Each turn goes to its row through
// the card's columns, chooses it with Space and scores it with Enter.
TEST_F(PlayTest, AGamePlayedFromTheKeyboard) {
  WriteSettings("[Players]\nNumber=1\n");
  StartLayer(HeadlessOptions{.mousePresent = false});
  window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
  ASSERT_TRUE(window);
  SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
  Pump();
  const auto press = [&](int key) {
    headless->TypeKey(Shown(window), key);
    Pump();
  };
  const DialogProbe closer([&](int) {
    if (GetActiveWindow() != window) headless->TypeKey(GetBackendWindow(GetActiveWindow()), VK_RETURN);
  });

  ASSERT_EQ(currentStop, 0);
  press(VK_SPACE);
  press(VK_RETURN);
  EXPECT_EQ(gameState.rollCount, 2) << "die 0 marked and rolled again";
  for (int turn = 0; turn < TurnsPerPlayer; ++turn) {
    SCOPED_TRACE(turn);
    press(VK_TAB);  // die 0 to Ones
    const int column = turn < 6 ? 0 : 1;
    if (column == 1) press(VK_RIGHT);
    for (int down = 0; down < turn - 6 * column; ++down) press(VK_DOWN);
    press(VK_SPACE);
    EXPECT_EQ(gameState.pendingRow, ScoringRows[turn]);
    press(VK_RETURN);
    EXPECT_GE(gameState.rows[ScoringRows[turn]].score[0], 0);
    if (turn < TurnsPerPlayer - 1) press(VK_TAB);  // the row back to die 0
  }
  EXPECT_EQ(gameState.turnsLeft, 0);
  EXPECT_EQ(Caption(), "New Game");
  EXPECT_NE(headless->Cursor(), nullptr) << "the pointer shows while the board has the keys";

  press(VK_TAB);
  press(VK_SPACE);
  EXPECT_EQ(headless->Beeps(), 1) << "the board takes no keys after the game";
  EXPECT_EQ(gameState.dice[0].keep, 1);
  press(VK_RETURN);
  EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer) << "a new game";
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 1);
}

// Everything invalidated paints back exactly, the pending row's and a
// marked die's inversions included, and the action button stays above the
// card.
TEST_F(PlayTest, RepaintsRestoreTheBoard) {
  StartGameWith("");
  const RECT card = ToRect(boardLayout.cardRect);
  const RECT button = ToRect(boardLayout.buttonRect);
  const RECT belowButton{button.left, button.bottom - 4, button.right, card.bottom};
  const std::function<void()> moves[] = {[&] { ClickRow(RowFours); }, [&] { ClickDie(1); }};
  for (const auto& move : moves) {
    move();
    const Surface before = Presented();
    for (const RECT* covered : {static_cast<const RECT*>(nullptr), &card, &button, &belowButton}) {
      InvalidateRect(window, covered, TRUE);
      UpdateWindow(window);
      GdiFlush();
      EXPECT_TRUE(Presented().pixels == before.pixels);
      EXPECT_EQ(ClientPixel(window, button.left + 4, button.top + 4), ButtonFace);
    }
  }
}

}  // namespace
}  // namespace main_window_test
