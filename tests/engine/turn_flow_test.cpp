/*
 * Drives whole turns through the engine's operations and checks both the game state and the exact
 * order of outlet calls. The fixture starts a one-player game with known dice, and a click is an
 * operation followed by UpdateActionButton, so its calls end with an "Enable" after the drawing
 * scope has closed. Dice for a coming roll must be queued before the operation that rolls them.
 * Tests clear the recorded calls after their preparation so that the expected lists hold a single
 * step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/game_flow.h"
#include "engine/turn_flow.h"
#include "engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// A one-player game at roll 1 of its first turn, dice 3 3 3 5 5.
class TurnFlowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // StartGame rolls at once, so its dice have to be queued first.
    QueueStart({3, 3, 3, 5, 5});
    StartGame();
    outlets.Clear();
  }

  // Plays a click as input does: the operation, then the button's rule.
  void ClickDie(int die) {
    ToggleDie(die);
    UpdateActionButton();
  }
  void ClickRow(RowIndex row) {
    ChooseRow(row);
    UpdateActionButton();
  }

  // Reads player 0's column, the one in use in a one-player game.
  static ScoreCell Cell(RowIndex row) { return gameState.rows[row].score[0]; }
  // The last "Enable" call gives the button's state. At least one must have been recorded since
  // the last Clear, as back() needs a non-empty list.
  bool ButtonEnabled() const { return outlets.Only("Enable").back() == "Enable 1"; }
};

TEST_F(TurnFlowTest, StartGameShowsAnEmptyCardThenRollsAllDice) {
  gameState = GameState{};
  SetPlayers(2);
  // Pretends a timer is running, so that the 0 expected below proves StartGame stopped it.
  outlets.alternationTimers = 1;
  QueueStart({1, 2, 3, 4, 5});
  StartGame();

  const Calls opening(outlets.calls.begin(), outlets.calls.begin() + 9);
  EXPECT_EQ(opening, (Calls{"StopTimer", "Show", "Enable 0", "RepaintBoard", "Caption Roll", "Begin",
                            "Message Roll #1", "Enable 0", "Face 2"}));
  EXPECT_EQ(outlets.calls.back(), "End");
  EXPECT_EQ(outlets.alternationTimers, 0);
  // Two players with 13 rows each make 26 turns.
  EXPECT_EQ(gameState.turnsLeft, 26);
  EXPECT_EQ(gameState.rollCount, 1);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  // The board's paint computed player 0's totals; player 1 has no turn yet.
  EXPECT_EQ(gameState.rows[RowTotal].score[0], 0);
  EXPECT_EQ(gameState.rows[RowBonus].score[0], EmptyCell);
  EXPECT_EQ(gameState.rows[RowTotal].score[1], EmptyCell);
}

// A keep of 0 marks a die for the next roll and 1 holds it. After dice 2 and 4 are marked and 2 is
// released, die 4 alone still keeps the button enabled.
TEST_F(TurnFlowTest, MarkingDiceEnablesTheButtonOnlyWhileOneIsMarked) {
  ClickDie(2);
  EXPECT_EQ(outlets.calls, (Calls{"Begin", "InvertDie 2", "End", "Enable 1"}));
  EXPECT_EQ(gameState.dice[2].keep, 0);
  ClickDie(4);
  ClickDie(2);
  EXPECT_TRUE(ButtonEnabled());
  ClickDie(4);
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_EQ(gameState.dice[2].keep, 1);
}

// The dice were marked as 3, then 1, but are unmarked in index order. The row is inverted last,
// over its freshly drawn cell.
TEST_F(TurnFlowTest, ChoosingARowUnmarksTheDiceAndScoresTentatively) {
  ClickDie(3);
  ClickDie(1);
  outlets.Clear();
  ClickRow(RowFullHouse);

  EXPECT_EQ(outlets.calls, (Calls{"Begin", "Caption Score", "InvertDie 1", "InvertDie 3", "Cell 10", "Cell 6", "Cell 7",
                                  "Cell 13", "Cell 15", "InvertRow 10", "End", "Enable 1"}));
  EXPECT_EQ(gameState.pendingRow, RowFullHouse);
  EXPECT_EQ(Cell(RowFullHouse), 25);
  EXPECT_EQ(Cell(RowTotal), 25);
  for (const Die& die : gameState.dice) EXPECT_EQ(die.keep, 1);
}

TEST_F(TurnFlowTest, ChoosingThePendingRowAgainWithdrawsIt) {
  ClickRow(RowThrees);
  outlets.Clear();
  ClickRow(RowThrees);

  // The inversion is undone before the cell is redrawn. With no row pending and no die marked, the
  // button goes off.
  EXPECT_EQ(outlets.calls, (Calls{"Begin", "InvertRow 2", "Cell 2", "Cell 6", "Cell 7", "Cell 13", "Cell 15",
                                  "Caption Roll", "End", "Enable 0"}));
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(Cell(RowThrees), EmptyCell);
  EXPECT_EQ(Cell(RowTotal), 0);
}

TEST_F(TurnFlowTest, ChoosingAnotherRowMovesTheTentativeScore) {
  ClickRow(RowThreeOfAKind);
  outlets.Clear();
  ClickRow(RowFives);

  // The old row is withdrawn before the new one is scored, and the totals are redrawn once for
  // both. The caption is already Score, so no caption call appears.
  EXPECT_EQ(outlets.calls, (Calls{"Begin", "InvertRow 8", "Cell 8", "Cell 4", "Cell 6", "Cell 7", "Cell 13", "Cell 15",
                                  "InvertRow 4", "End", "Enable 1"}));
  EXPECT_EQ(Cell(RowThreeOfAKind), EmptyCell);
  EXPECT_EQ(Cell(RowFives), 10);
  EXPECT_EQ(Cell(RowTotal), 10);
  EXPECT_EQ(gameState.pendingRow, RowFives);
}

TEST_F(TurnFlowTest, ClickingADieWhilePendingWithdrawsTheRowAndItsExtra) {
  gameState.rows[RowVorrel].score[0] = 50;
  SetDice({4, 4, 4, 4, 4});
  ClickRow(RowFours);
  ASSERT_EQ(Cell(RowVorrel), 150);
  // One click does two things: it takes back the 20 in the fours and the extra 100, and it marks
  // die 0, which keeps the button enabled.
  ClickDie(0);

  EXPECT_EQ(Cell(RowFours), EmptyCell);
  EXPECT_EQ(Cell(RowVorrel), 50);
  EXPECT_EQ(Cell(RowTotal), 50);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(gameState.dice[0].keep, 0);
  EXPECT_EQ(outlets.Only("Caption").back(), "Caption Roll");
  EXPECT_TRUE(ButtonEnabled());
}

TEST_F(TurnFlowTest, FilledRowsAndTheThirdRollsDiceChangeNothing) {
  // The sixes score 0 with 3 3 3 5 5. That 0 fills the row, so the later click on it must have no
  // effect.
  ClickRow(RowSixes);
  QueueRoll({3, 3, 3, 5, 5});
  ScoreCommand();
  outlets.Clear();

  ClickRow(RowSixes);
  EXPECT_EQ(outlets.calls, (Calls{"Begin", "End", "Enable 0"}));
  EXPECT_EQ(Cell(RowSixes), 0);

  RollAgain({1, 0, 0, 0, 0});
  RollAgain({2, 0, 0, 0, 0});
  EXPECT_EQ(gameState.rollCount, 3);
  EXPECT_EQ(outlets.Only("Caption").back(), "Caption Score");
  outlets.Clear();
  ClickDie(0);
  // Not even a drawing scope is opened here, unlike the click on a filled row above.
  EXPECT_EQ(outlets.calls, (Calls{"Enable 0"})) << "the dice are final after the third roll";
  EXPECT_EQ(gameState.dice[0].keep, 1);
}

TEST_F(TurnFlowTest, WithdrawingAfterTheThirdRollKeepsScoreCaption) {
  RollAgain({1, 0, 0, 0, 0});
  RollAgain({1, 0, 0, 0, 0});
  ClickRow(RowOnes);
  EXPECT_EQ(Cell(RowOnes), 1);
  outlets.Clear();
  ClickRow(RowOnes);
  // No roll is left to offer, so withdrawing must not bring back the Roll caption.
  EXPECT_TRUE(outlets.Only("Caption").empty());
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_EQ(gameState.pendingRow, NoRow);
}

TEST_F(TurnFlowTest, CommittingStartsTheNextTurnWithAFullRoll) {
  ClickRow(RowFullHouse);
  outlets.Clear();
  QueueRoll({6, 6, 6, 6, 6});
  ScoreCommand();

  const Calls opening(outlets.calls.begin(), outlets.calls.begin() + 6);
  // Committing removes the row's inversion and goes straight on to the next turn's roll within the
  // same drawing scope.
  EXPECT_EQ(opening, (Calls{"Begin", "InvertRow 10", "Caption Roll", "Message Roll #1", "Enable 0", "Face 2"}));
  EXPECT_EQ(outlets.Only("Face").size(), 25u);
  EXPECT_TRUE(outlets.Only("Status").empty());
  EXPECT_TRUE(outlets.Only("Repaint").empty()) << "one player keeps the card on screen";
  EXPECT_EQ(gameState.turnsLeft, 12);
  EXPECT_EQ(gameState.rollCount, 1);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(Cell(RowFullHouse), 25);
}

}  // namespace
