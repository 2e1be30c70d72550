// The coach's answers for positions: moves whose best is plain, the last
// row scored exactly as the engine scores it, and every answer agreeing
// with the table and with the answers one throw later.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <vector>

#include "coach/advice.h"
#include "coach/kept_dice.h"
#include "coach_fixture.h"
#include "engine/scoring.h"
#include "engine/turn_flow.h"
#include "engine_fixture.h"

namespace {

// Some rows filled: the SUBTOTAL 36 is within reach of the bonus and the
// five-of-a-kind row holds points, so a further one earns the extra.
constexpr Card midGame = {3, 6, -1, 12, 15, -1, 22, -1, 25, -1, -1, 50, -1};

// A position as the tables below write it.
struct PositionCase {
  const char* what;
  Card card;
  Pips pips;
  int rollCount;
};

Advice AdviseAt(const PositionCase& at) {
  return Advise(GameRulesTable(), MakePosition(at.card, at.pips, at.rollCount));
}

struct ObviousCase {
  PositionCase at;
  RowIndex best;
};

const ObviousCase obviousCases[] = {
    {{"large straight, empty card, first throw", EmptyCard, {1, 2, 3, 4, 5}, 1}, RowLargeStraight},
    {{"large straight, second throw", midGame, {3, 2, 6, 5, 4}, 2}, RowLargeStraight},
    {{"five of a kind, empty card", EmptyCard, {6, 6, 6, 6, 6}, 1}, RowVorrel},
    {{"five ones, second throw", {3, 6, -1, 12, 15, -1, 22, -1, 25, -1, -1, -1, -1}, {1, 1, 1, 1, 1}, 2}, RowVorrel},
    {{"last empty row", {3, 6, 9, 12, 15, 18, 22, 0, 25, 30, 40, 0, -1}, {2, 2, 5, 6, 1}, 3}, RowChance},
};

TEST(AdviceTest, ObviousMovesAreTheBest) {
  for (const ObviousCase& c : obviousCases) {
    SCOPED_TRACE(c.at.what);
    const Advice advice = AdviseAt(c.at);
    ASSERT_FALSE(advice.choices.empty());
    EXPECT_EQ(advice.choices[0].row, c.best);
    if (advice.choices.size() > 1) {
      EXPECT_GT(advice.choices[0].expected, advice.choices[1].expected);
    }
  }
}

// The coach beside the engine's own state and scoring.
class CoachOnEngineTest : public EngineTest {};

struct LastRowCase {
  const char* what;
  Card card;
  Pips pips;
};

const LastRowCase lastRowCases[] = {
    {"sixes reach the bonus", {3, 6, 9, 12, 15, -1, 22, 20, 25, 30, 40, 0, 21}, {6, 6, 6, 1, 2}},
    {"sixes fall short of it", {3, 6, 9, 12, 15, -1, 22, 20, 25, 30, 40, 0, 21}, {6, 6, 5, 1, 2}},
    {"bonus already reached", {5, 10, 15, 20, 25, 30, 22, 20, 25, 30, -1, 50, 21}, {6, 6, 5, 1, 2}},
    {"a further five of a kind earns the extra", {3, 6, 9, 12, 15, 18, 22, 20, 25, 30, 40, 50, -1}, {4, 4, 4, 4, 4}},
    {"not with the five-of-a-kind row scratched", {3, 6, 9, 12, 15, 18, 22, 20, 25, 30, 40, 0, -1}, {4, 4, 4, 4, 4}},
    {"the extra and the bonus together", {3, 6, -1, 12, 15, 18, 22, 20, 25, 30, 40, 150, 21}, {3, 3, 3, 3, 3}},
    {"the five-of-a-kind row itself", {3, 6, 9, 12, 15, 18, 22, 20, 25, 30, 40, -1, 21}, {2, 2, 2, 2, 2}},
};

// The last row at the third throw: the only choice, and its expected final
// score is the TOTAL SCORE the engine writes when the row is scored.
TEST_F(CoachOnEngineTest, LastRowScoresAsTheEngineDoes) {
  for (const LastRowCase& c : lastRowCases) {
    SCOPED_TRACE(c.what);
    const Position position = MakePosition(c.card, c.pips, 3);
    const Advice advice = Advise(GameRulesTable(), position);
    ASSERT_EQ(advice.choices.size(), 1u);

    for (int row = 0; row < RowCount; ++row) gameState.rows[row].score[0] = position.card[row];
    SetDice(c.pips);
    DrawingScope scope;
    EvaluateRow(advice.choices[0].row);
    ComputeTotals();
    EXPECT_DOUBLE_EQ(advice.choices[0].expected, gameState.rows[RowTotal].score[0]);
  }
}

// The five faces of the roll with this index.
Pips PipsOfRoll(int roll) {
  const KeptSet& set = KeptSets()[FirstRoll + roll];
  Pips pips{};
  int i = 0;
  for (int f = 0; f < FaceCount; ++f) {
    for (int c = 0; c < set.counts[f]; ++c) pips[i++] = f + 1;
  }
  return pips;
}

TEST(AdviceTest, BestFirstThrowsAverageToTheTableValue) {
  for (const Card& card : {EmptyCard, midGame}) {
    double mean = 0;
    for (int roll = 0; roll < RollCount; ++roll) {
      const Advice advice = Advise(GameRulesTable(), MakePosition(card, PipsOfRoll(roll), 1));
      mean += KeptSets()[FirstRoll + roll].probability * advice.choices[0].expected;
    }
    const Position position = MakePosition(card, {1, 1, 1, 1, 1}, 1);
    EXPECT_NEAR(mean, PointsOnCard(position.card) + GameRulesTable().Remaining(CardStateOf(position.card)), 1e-9);
  }
}

// A throw's expected score is the mean, over the faces the thrown dice can
// show, of the best choice one throw later. Throws of up to two dice keep
// the number of outcomes small.
TEST(AdviceTest, ThrowsAreWorthTheMeanOfTheNextThrowsBest) {
  for (int rollCount : {1, 2}) {
    const Position position = MakePosition(midGame, {6, 2, 6, 3, 5}, rollCount);
    int checked = 0;
    for (const Choice& choice : Advise(GameRulesTable(), position).choices) {
      if (choice.row != NoRow || std::popcount(static_cast<unsigned>(choice.reroll)) > 2) continue;
      std::vector<int> thrown;
      for (int i = 0; i < DiceCount; ++i) {
        if (choice.reroll >> i & 1) thrown.push_back(i);
      }
      const int outcomes = thrown.size() == 1 ? 6 : 36;
      double mean = 0;
      for (int outcome = 0; outcome < outcomes; ++outcome) {
        Position next = position;
        next.rollCount = rollCount + 1;
        int rest = outcome;
        for (int die : thrown) {
          next.faces[die] = static_cast<std::int16_t>(rest % FaceCount);
          rest /= FaceCount;
        }
        mean += Advise(GameRulesTable(), next).choices[0].expected / outcomes;
      }
      EXPECT_NEAR(choice.expected, mean, 1e-9) << "throw " << int{choice.reroll} << " at throw " << rollCount;
      ++checked;
    }
    EXPECT_GT(checked, 5);
  }
}

TEST(AdviceTest, EachChoiceOnceBestFirst) {
  const Advice advice = Advise(GameRulesTable(), MakePosition(midGame, {6, 2, 6, 3, 5}, 1));
  // Six open rows; the dice (two sixes) keep 2*2*2*3 distinct sets, the whole roll not counted.
  ASSERT_EQ(advice.choices.size(), 6u + 23u);
  for (std::size_t i = 1; i < advice.choices.size(); ++i) {
    EXPECT_GE(advice.choices[i - 1].expected, advice.choices[i].expected);
  }
}

struct OddCase {
  PositionCase at;
  bool answered;
};

const OddCase oddCases[] = {
    {{"full card", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5}, 2}, false},
    {{"no throw yet", EmptyCard, {1, 2, 3, 4, 5}, 0}, false},
    {{"a face that is no die's", EmptyCard, {1, 2, 7, 4, 5}, 1}, false},
    {{"a subtotal no game reaches", {400, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 9999, -1}, {1, 2, 3, 4, 5}, 1}, true},
    {{"a throw count past the last", EmptyCard, {1, 2, 3, 4, 5}, 9}, true},
};

TEST(AdviceTest, OddPositionsGetSoundAnswers) {
  for (const OddCase& c : oddCases) {
    SCOPED_TRACE(c.at.what);
    const Advice advice = AdviseAt(c.at);
    EXPECT_EQ(!advice.choices.empty(), c.answered);
    for (const Choice& choice : advice.choices) EXPECT_TRUE(std::isfinite(choice.expected));
  }
}

// A pending row's tentative score, and the extra 100 it added, are not yet
// on the card as the coach sees it.
TEST_F(CoachOnEngineTest, CurrentPositionTakesThePendingRowBackOut) {
  ResetTurn();
  for (ScoreRow& row : gameState.rows) row.score[0] = EmptyCell;
  gameState.rows[RowVorrel].score[0] = 50;
  gameState.rows[RowOnes].score[0] = 4;
  gameState.rollCount = 2;
  SetDice({3, 3, 3, 3, 3});
  ChooseRow(RowThrees);
  ASSERT_EQ(gameState.rows[RowVorrel].score[0], 150);

  const Position position = CurrentPosition();
  EXPECT_EQ(position.card[RowThrees], EmptyCell);
  EXPECT_EQ(position.card[RowVorrel], 50);
  EXPECT_EQ(position.card[RowOnes], 4);
  EXPECT_EQ(position.faces[4], 2);
  EXPECT_EQ(position.rollCount, 2);
}

}  // namespace
