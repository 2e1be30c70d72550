// The coach on the running program: Hint marks the dice to roll again and
// then makes the best row pending; the computer plays player 2 on its
// timer to the game's end while the person's clicks and keys do nothing,
// and New game stops it. Each test waits, in real time, for the worker
// that makes the table.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <thread>
#include <vector>

#include "board_play_fixture.h"
#include "coach/advice.h"
#include "coach/position.h"
#include "dialog_probe.h"
#include "platform/api/keys.h"
#include "platform/menu/menu_tracker.h"
#include "script_steps.h"
#include "ui/coach_keeper.h"
#include "ui/coach_moves.h"

using namespace win;

namespace main_window_test {
namespace {

class CoachMovesTest : public BoardPlayTest {
 protected:
  // Steps the virtual clock by `ms` at a time, giving the worker real time
  // as well, until `done`; fails after a minute of real time.
  void RunUntil(const std::function<bool()>& done, std::uint32_t ms) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!done()) {
      ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the coach never moved";
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      headless->Advance(ms);
      Pump();
    }
  }

  Choice Best() const {
    const CoachTable* table = CoachTableOrStart(window);
    EXPECT_TRUE(table);
    return table ? Advise(*table, CurrentPosition()).choices.front() : Choice{};
  }

  static int Marks() {
    int marks = 0;
    for (int die = 0; die < DiceCount; ++die) marks |= (gameState.dice[die].keep == 0) << die;
    return marks;
  }

  static void SetFaces(std::initializer_list<std::int16_t> faces) {
    int die = 0;
    for (std::int16_t face : faces) gameState.dice[die++].face = face;
  }

  void ClickIn(const BoardRect& r) { MainWindowTest::ClickIn(window, r); }

  // What a move could change: the dice, the turn and both cards.
  static std::vector<int> Snapshot() {
    std::vector<int> values{gameState.pendingRow, gameState.rollCount, gameState.turnsLeft, gameState.curPlayer};
    for (const Die& die : gameState.dice) values.insert(values.end(), {die.face, die.keep});
    for (const ScoreRow& row : gameState.rows) values.insert(values.end(), {row.score[0], row.score[1]});
    return values;
  }
};

TEST_F(CoachMovesTest, HintMarksTheDiceThenMakesTheBestRowPending) {
  Start();
  // A straight's start: the coach throws the odd die again.
  SetFaces({0, 1, 2, 3, 0});
  Press('H');
  RunUntil([] { return Marks() != 0; }, 50);
  const Choice throwAgain = Best();
  ASSERT_EQ(throwAgain.row, NoRow);
  EXPECT_EQ(Marks(), throwAgain.reroll) << "exactly the dice the coach would throw";
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(Caption(), "Roll");
  EXPECT_TRUE(IsWindowEnabled(windowHandles.actionButton));

  // Five of a kind: the marks go, the row becomes pending, and a second
  // hint keeps it pending.
  SetFaces({5, 5, 5, 5, 5});
  for (int hint = 0; hint < 2; ++hint) {
    Press('H');
    EXPECT_EQ(gameState.pendingRow, RowVorrel);
    EXPECT_EQ(Marks(), 0);
    EXPECT_EQ(Caption(), "Score");
  }

  // After the third roll only a row can be chosen.
  ClickIn(gameState.dice[0].rect);
  Press(VK_RETURN);
  ClickIn(gameState.dice[0].rect);
  Press(VK_RETURN);
  ASSERT_EQ(gameState.rollCount, RollsPerTurn);
  Press('H');
  EXPECT_EQ(gameState.pendingRow, Best().row);
  EXPECT_NE(gameState.pendingRow, NoRow);

  // No turn open: nothing changes.
  gameState.turnsLeft = 0;
  const std::vector<int> before = Snapshot();
  Press('H');
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(CoachMovesTest, TheComputerPlaysPlayerTwoToTheEnd) {
  window = StartProgram("[Players]\nNumber=2\nName1=Ann\nName2=Bot\n[Options]\nOptions=4\n");
  ASSERT_TRUE(window);
  // Closes the High Scores dialog at the end; the virtual clock runs long
  // while the computer plays, hence the many looks allowed.
  const DialogProbe closer(
      [&](int) {
        if (GetActiveWindow() != window) headless->TypeKey(GetBackendWindow(GetActiveWindow()), VK_RETURN);
      },
      100000);
  for (int turn = 0; turn < TurnsPerPlayer; ++turn) {
    SCOPED_TRACE(testing::Message() << "turn " << turn);
    const RowIndex* row = std::find_if(std::begin(ScoringRows), std::end(ScoringRows),
                                       [](RowIndex r) { return CurrentCell(r) == EmptyCell; });
    ASSERT_NE(row, std::end(ScoringRows));
    ClickIn(gameState.rows[*row].rect);
    Press(VK_RETURN);
    ASSERT_EQ(gameState.curPlayer, 1);

    // The person's clicks, keys and the button do nothing in its turn.
    const std::vector<int> before = Snapshot();
    ClickIn(gameState.dice[0].rect);
    ClickIn(gameState.rows[RowChance].rect);
    ClickIn(boardLayout.buttonRect);
    Press(VK_SPACE);
    Press('H');
    EXPECT_EQ(Snapshot(), before);

    RunUntil([] { return gameState.curPlayer == 0 || gameState.turnsLeft == 0; }, 600);
  }
  EXPECT_EQ(gameState.turnsLeft, 0);
  for (RowIndex row : ScoringRows) EXPECT_NE(gameState.rows[row].score[1], EmptyCell);
  EXPECT_EQ(gameState.stats[1].gamesPlayed, 1) << "its game counts";
  EXPECT_EQ(RecordName(ReadHighScore(1)).substr(0, 3), "Ann");
  EXPECT_TRUE(ReadHighScore(2).Empty()) << "its total is not offered to the table";
}

TEST_F(CoachMovesTest, NewGameStopsTheComputer) {
  window = StartProgram("[Players]\nNumber=2\n[Options]\nOptions=4\n");
  ASSERT_TRUE(window);
  ClickIn(gameState.rows[RowChance].rect);
  Press(VK_RETURN);
  RunUntil([] { return gameState.pendingRow != NoRow || Marks() != 0; }, 600);
  Press(VK_F2);
  ASSERT_EQ(gameState.curPlayer, 0);
  ASSERT_EQ(gameState.rollCount, 1);
  const std::vector<int> before = Snapshot();
  headless->Advance(6000);
  Pump();
  EXPECT_EQ(Snapshot(), before) << "no step in the person's turn";
}

// The computer's turn with its table made: player 1 scored a row.
class ComputerTurnTest : public CoachMovesTest {
 protected:
  void StartComputersTurn() {
    window = StartProgram("[Players]\nNumber=2\n[Options]\nOptions=4\n");
    ASSERT_TRUE(window);
    RunUntil([this] { return CoachTableOrStart(window) != nullptr; }, 50);
    ClickIn(gameState.rows[RowChance].rect);
    Press(VK_RETURN);
    ASSERT_TRUE(ComputerIsPlaying());
  }
};

// Only the keys that play the board wait for the computer: Escape still
// makes the window an icon, and the menu still opens by its keys.
TEST_F(ComputerTurnTest, EscapeAndTheMenuKeysWorkInItsTurn) {
  StartComputersTurn();
  Press(VK_ESCAPE);
  EXPECT_EQ(headless->Window(Shown(window))->show, BackendShow::Minimized);

  ShowWindow(window, SW_SHOWNORMAL);
  Pump();
  bool popupOpened = false;
  const DialogProbe steps = ScriptSteps({[&] {
    popupOpened = IsWindowVisible(detail::TrackedPopup());
    TypeKey(*headless, VK_ESCAPE);
    TypeKey(*headless, VK_ESCAPE);
  }});
  headless->PressKey(Shown(window), VK_MENU);
  Press('G');
  headless->ReleaseKey(Shown(window), VK_MENU);
  Pump();
  EXPECT_TRUE(popupOpened) << "Alt+G opened the Game menu";
}

// A menu opened in its turn holds the computer, as a dialog does; it goes
// on once the menu has closed.
TEST_F(ComputerTurnTest, ItWaitsWhileAMenuIsOpen) {
  StartComputersTurn();
  std::vector<int> opened, closing;
  std::vector<std::function<void()>> looks(12, [] {});
  looks.front() = [&] { opened = Snapshot(); };
  looks.back() = [&] {
    closing = Snapshot();
    TypeKey(*headless, VK_ESCAPE);
  };
  const DialogProbe steps = ScriptSteps(looks);
  Press(VK_F10);
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(closing, opened) << "no step in 5.5 s with the menu open";
  RunUntil([&] { return Snapshot() != opened; }, 600);
}

}  // namespace
}  // namespace main_window_test
