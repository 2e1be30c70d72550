/*
 * Checks row scoring, the extra for a further five of a kind and the card's totals by writing
 * straight into gameState and reading back its cells. Tables hold the dice or a partly filled card
 * with the expected results, and a test walks its table, emptying the card before each evaluation.
 * Since no engine operation surrounds these calls, the fixture keeps a drawing scope open for the
 * length of a test. The recorded outlet calls then show which cells were redrawn and in what
 * order.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "engine/scoring.h"
#include "engine_fixture.h"

namespace {

// The operations here run inside the drawing scope of the engine operation
// that calls them.
class ScoringTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scope needs the base fixture to be set up first. Clearing the calls afterwards lets a
    // test compare the whole list with just the cells it expects.
    scope_.emplace();
    outlets.Clear();
  }
  // The optional ends the scope here, before the base fixture is torn down; a plain member would
  // last until the fixture's destructor.
  void TearDown() override {
    scope_.reset();
    EngineTest::TearDown();
  }

 private:
  std::optional<DrawingScope> scope_;
};

using RowScores = std::array<int, 13>;

// Empties both players' cells. EmptyCell differs from 0, which is a filled row that scored
// nothing.
void ClearCard() {
  for (ScoreRow& row : gameState.rows) row.score[0] = row.score[1] = EmptyCell;
}

struct DiceCase {
  Pips dice;
  RowScores scores;  // 1s 2s 3s 4s 5s 6s | 3K 4K FH SS LS V Ch
};

// For 3 3 3 5 5 the threes give 9, the fives 10, three of a kind the sum 19 and the full house 25.
// Five equal dice also count as a full house, and a small straight may hold a pair, as in 1 2 3 4
// 4.
const DiceCase diceCases[] = {
    {{3, 3, 3, 5, 5}, {0, 0, 9, 0, 10, 0, 19, 0, 25, 0, 0, 0, 19}},
    {{5, 1, 5, 1, 5}, {2, 0, 0, 0, 15, 0, 17, 0, 25, 0, 0, 0, 17}},
    {{2, 2, 2, 2, 2}, {0, 10, 0, 0, 0, 0, 10, 10, 25, 0, 0, 50, 10}},
    {{6, 6, 6, 6, 1}, {1, 0, 0, 0, 0, 24, 25, 25, 0, 0, 0, 0, 25}},
    {{4, 2, 4, 4, 4}, {0, 2, 0, 16, 0, 0, 18, 18, 0, 0, 0, 0, 18}},
    {{1, 1, 1, 2, 2}, {3, 4, 0, 0, 0, 0, 7, 0, 25, 0, 0, 0, 7}},
    {{5, 2, 5, 2, 5}, {0, 4, 0, 0, 15, 0, 19, 0, 25, 0, 0, 0, 19}},
    {{1, 1, 2, 2, 3}, {2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9}},
    {{1, 2, 3, 4, 6}, {1, 2, 3, 4, 0, 6, 0, 0, 0, 30, 0, 0, 16}},
    {{1, 3, 4, 5, 6}, {1, 0, 3, 4, 5, 6, 0, 0, 0, 30, 0, 0, 19}},
    {{1, 2, 3, 4, 4}, {1, 2, 3, 8, 0, 0, 0, 0, 0, 30, 0, 0, 14}},
    {{1, 1, 2, 3, 4}, {2, 2, 3, 4, 0, 0, 0, 0, 0, 30, 0, 0, 11}},
    {{6, 3, 4, 5, 6}, {0, 0, 3, 4, 5, 12, 0, 0, 0, 30, 0, 0, 24}},
    {{1, 2, 3, 5, 6}, {1, 2, 3, 0, 5, 6, 0, 0, 0, 0, 0, 0, 17}},
    {{1, 2, 4, 5, 6}, {1, 2, 0, 4, 5, 6, 0, 0, 0, 0, 0, 0, 18}},
    {{2, 3, 4, 5, 6}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
    {{4, 6, 2, 5, 3}, {0, 2, 3, 4, 5, 6, 0, 0, 0, 30, 40, 0, 20}},
    {{5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 0, 0, 0, 0, 30, 40, 0, 15}},
};

TEST_F(ScoringTest, EveryRowScoresTheDiceOnTheTable) {
  for (const DiceCase& c : diceCases) {
    SetDice(c.dice);
    for (int i = 0; i < 13; ++i) {
      // Without this, the 50 left in the Vorrel row by 2 2 2 2 2 would make the Chance row after
      // it earn the extra, and bonusApplied would no longer be 0.
      ClearCard();
      EvaluateRow(ScoringRows[i]);
      EXPECT_EQ(gameState.rows[ScoringRows[i]].score[0], c.scores[i])
          << "row " << gameState.rows[ScoringRows[i]].label << ", dice " << c.dice[0] << c.dice[1] << c.dice[2]
          << c.dice[3] << c.dice[4];
      EXPECT_EQ(gameState.bonusApplied, 0);
    }
  }
}

TEST_F(ScoringTest, EvaluateRowWritesOnlyTheCurrentPlayersCellAndRedrawsIt) {
  gameState.curPlayer = 1;
  ClearCard();
  SetDice({3, 3, 3, 5, 5});
  EvaluateRow(RowFullHouse);
  EXPECT_EQ(gameState.rows[RowFullHouse].score[1], 25);
  EXPECT_EQ(gameState.rows[RowFullHouse].score[0], EmptyCell);
  EXPECT_EQ(outlets.calls, std::vector<std::string>{"Cell 10"});
}

struct ExtraCase {
  ScoreCell vorrelBefore;
  Pips dice;
  RowIndex row;
  ScoreCell rowScore;
  ScoreCell vorrelAfter;
  int bonusApplied;
};

// The extra needs five equal dice and a Vorrel cell that already holds 50 or more; 0 or an empty
// cell earns none. It does not depend on the chosen row's own score: 2 2 2 2 2 in the large
// straight scores 0, yet Vorrel goes from 50 to 150.
const ExtraCase extraCases[] = {
    {50, {4, 4, 4, 4, 4}, RowFours, 20, 150, 1},
    {0, {6, 6, 6, 6, 6}, RowChance, 30, 0, 0},
    {EmptyCell, {6, 6, 6, 6, 6}, RowSixes, 30, EmptyCell, 0},
    {150, {3, 3, 3, 3, 3}, RowFullHouse, 25, 250, 1},
    {50, {2, 2, 2, 2, 2}, RowLargeStraight, 0, 150, 1},
    {50, {1, 1, 1, 1, 2}, RowOnes, 4, 50, 0},
};

TEST_F(ScoringTest, FurtherFiveOfAKindAddsOneHundredAndWithdrawingTakesItBack) {
  for (const ExtraCase& c : extraCases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << ", Vorrel before " << c.vorrelBefore);
    ClearCard();
    gameState.rows[RowVorrel].score[0] = c.vorrelBefore;
    SetDice(c.dice);
    // WithdrawPending takes its row from here, so it must be set before the withdrawal below.
    gameState.pendingRow = c.row;
    EvaluateRow(c.row);
    EXPECT_EQ(gameState.rows[c.row].score[0], c.rowScore);
    EXPECT_EQ(gameState.rows[RowVorrel].score[0], c.vorrelAfter);
    EXPECT_EQ(gameState.bonusApplied, c.bonusApplied);

    outlets.Clear();
    WithdrawPending();
    EXPECT_EQ(gameState.rows[c.row].score[0], EmptyCell);
    EXPECT_EQ(gameState.rows[RowVorrel].score[0], c.vorrelBefore);
    EXPECT_EQ(gameState.bonusApplied, 0);
    // The withdrawal empties the cell but leaves pendingRow as it was; resetting it is left to the
    // caller.
    EXPECT_EQ(gameState.pendingRow, c.row);
    // The inversion covers the cell, so the cell comes after it.
    const std::string row = std::to_string(c.row);
    EXPECT_EQ(outlets.calls, (std::vector<std::string>{"InvertRow " + row, "Cell " + row}));
  }
}

struct TotalsCase {
  std::array<ScoreCell, 6> upper;  // -1: empty
  std::array<ScoreCell, 7> lower;
  ScoreCell subtotal;
  ScoreCell bonus;
  ScoreCell total;
  int parDiff;
};

constexpr std::array<ScoreCell, 7> noLower = {-1, -1, -1, -1, -1, -1, -1};

// The bonus is 35 from 63 points on, even with rows still open (16 + 25 + 24 = 65). Below that it
// stays empty until all six upper rows are filled, then becomes 0. parDiff sums score minus three
// times the face over the filled upper rows: 2 and 4 in the first two give -1 and -2, so -3.
const TotalsCase totalsCases[] = {
    {{-1, -1, -1, -1, -1, -1}, noLower, 0, -1, 0, 0},
    {{3, 6, 9, 12, 15, 18}, noLower, 63, 35, 98, 0},
    {{3, 6, 9, 12, 15, 18}, {10, 0, 25, -1, 40, 150, -1}, 63, 35, 323, 0},
    {{2, 4, 9, 12, 15, 18}, noLower, 60, 0, 60, -3},
    {{-1, -1, -1, 16, 25, 24}, noLower, 65, 35, 100, 20},
    {{0, -1, -1, -1, -1, -1}, noLower, 0, -1, 0, -3},
    {{-1, -1, -1, -1, -1, -1}, {0, -1, 25, 0, -1, 0, 30}, 0, -1, 55, 0},
    {{5, 10, 15, 20, 25, 30}, {30, 30, 25, 30, 40, 250, 30}, 105, 35, 575, 42},
};

TEST_F(ScoringTest, TotalsCountFilledRowsWithBonusAtSixtyThree) {
  for (const TotalsCase& c : totalsCases) {
    SCOPED_TRACE(testing::Message() << "subtotal " << c.subtotal << ", total " << c.total);
    ClearCard();
    gameState.curPlayer = 1;
    for (int i = 0; i < 6; ++i) gameState.rows[i].score[1] = c.upper[i];
    for (int i = 0; i < 7; ++i) gameState.rows[RowThreeOfAKind + i].score[1] = c.lower[i];
    outlets.Clear();
    UpdateTotals();
    EXPECT_EQ(gameState.rows[RowSubtotal].score[1], c.subtotal);
    EXPECT_EQ(gameState.rows[RowBonus].score[1], c.bonus);
    EXPECT_EQ(gameState.rows[RowTotal].score[1], c.total);
    EXPECT_EQ(gameState.parDiff, c.parDiff);
    EXPECT_EQ(gameState.rows[RowTotal].score[0], EmptyCell) << "the other player's card is left alone";
    // Row 13 is the Vorrel row (RowThreeOfAKind, 8, plus 5), whose cell can carry the extra.
    EXPECT_EQ(outlets.calls, (std::vector<std::string>{"Cell 6", "Cell 7", "Cell 13", "Cell 15"}));
  }
}

// Computes the same totals without the redraws that UpdateTotals makes.
TEST_F(ScoringTest, ComputeTotalsDrawsNothing) {
  ClearCard();
  gameState.rows[RowSixes].score[0] = 18;
  ComputeTotals();
  EXPECT_EQ(gameState.rows[RowTotal].score[0], 18);
  EXPECT_TRUE(outlets.calls.empty());
}

}  // namespace
