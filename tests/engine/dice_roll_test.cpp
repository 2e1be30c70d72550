#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/dice_roll.h"
#include "engine_fixture.h"

namespace {

class DiceRollTest : public EngineTest {
 protected:
  // A turn in progress after `rolls` rolls, dice showing 1..5, none marked.
  void StartTurn(int rolls) {
    ResetTurn();
    gameState.rollCount = static_cast<std::int16_t>(rolls);
    SetDice({1, 2, 3, 4, 5});
  }

  void Roll(DiceToRoll which) {
    DrawingScope scope;
    RollDice(which);
  }

  std::vector<std::string> Faces() const { return outlets.Only("Face "); }
};

std::vector<std::string> Repeat(const std::vector<std::string>& pass, int times) {
  std::vector<std::string> all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), pass.begin(), pass.end());
  return all;
}

TEST_F(DiceRollTest, FirstRollChangesAllFiveDiceInFixedOrderFiveTimes) {
  StartTurn(0);
  QueueRoll({6, 5, 4, 3, 2});
  Roll(DiceToRoll::All);

  EXPECT_EQ(Faces(), Repeat({"Face 2", "Face 4", "Face 1", "Face 0", "Face 3"}, 5));
  // The roll number and the disabled button come before any die moves.
  const std::vector<std::string> opening(outlets.calls.begin(), outlets.calls.begin() + 4);
  EXPECT_EQ(opening, (std::vector<std::string>{"Begin", "Message Roll #1", "Enable 0", "Face 2"}));
  EXPECT_TRUE(outlets.Only("Caption").empty());
  for (int i = 0; i < DiceCount; ++i) EXPECT_EQ(gameState.dice[i].face, 5 - i);
  EXPECT_EQ(gameState.rollCount, 1);
}

TEST_F(DiceRollTest, MarkedDiceAloneRollAndComeOutUnmarked) {
  StartTurn(1);
  gameState.dice[3].keep = 0;
  gameState.dice[0].keep = 0;
  QueueRoll({6, 0, 0, 6, 0});
  Roll(DiceToRoll::Marked);

  std::vector<std::string> expected = {"Begin", "Message Roll #2", "Enable 0", "InvertDie 0", "InvertDie 3"};
  for (const std::string& call : Repeat({"Face 0", "Face 3"}, 5)) expected.push_back(call);
  expected.push_back("End");
  EXPECT_EQ(outlets.calls, expected);
  const int faces[] = {5, 1, 2, 5, 4};
  for (int i = 0; i < DiceCount; ++i) {
    EXPECT_EQ(gameState.dice[i].face, faces[i]) << "die " << i;
    EXPECT_EQ(gameState.dice[i].keep, 1) << "die " << i;
  }
}

TEST_F(DiceRollTest, ThirdRollSetsScoreCaptionBeforeAnyDieMoves) {
  StartTurn(2);
  gameState.dice[4].keep = 0;
  QueueRoll({0, 0, 0, 0, 1});
  Roll(DiceToRoll::Marked);

  const std::vector<std::string> opening(outlets.calls.begin(), outlets.calls.begin() + 6);
  EXPECT_EQ(opening, (std::vector<std::string>{"Begin", "Message Roll #3", "Enable 0", "Caption Score", "InvertDie 4",
                                               "Face 4"}));
}

// Each face change reads the tick count once as its start, then waits
// until the count reaches start + 10: eleven readings of a 1 ms clock.
TEST_F(DiceRollTest, EveryFaceChangeWaitsTenTicks) {
  StartTurn(0);
  QueueRoll({1, 1, 1, 1, 1});
  Roll(DiceToRoll::All);

  ASSERT_EQ(outlets.faceChangeTicks.size(), 25u);
  for (std::size_t i = 0; i < 25; ++i) EXPECT_EQ(outlets.faceChangeTicks[i], 1000u + 11 * i) << "change " << i;
  EXPECT_EQ(outlets.clock, 1000u + 11 * 25) << "the last face waits as well";
}

// Once start + 10 wraps past 0xFFFFFFFF, the first reading ends the wait, so
// the changes just before the wrap stand for a single tick.
TEST_F(DiceRollTest, WaitsEndAtOnceWhenTheirEndWrapsPastZero) {
  StartTurn(0);
  outlets.clock = 0xFFFFFFE0;
  QueueRoll({1, 1, 1, 1, 1});
  Roll(DiceToRoll::All);

  const std::vector<std::uint32_t> expected = {0xFFFFFFE0, 0xFFFFFFEB, 0xFFFFFFF6, 0xFFFFFFF8, 0xFFFFFFFA,
                                               0xFFFFFFFC, 0xFFFFFFFE, 0x00000000, 0x0000000B, 0x00000016};
  const std::vector<std::uint32_t> first(outlets.faceChangeTicks.begin(), outlets.faceChangeTicks.begin() + 10);
  EXPECT_EQ(first, expected);
}

// A coarse clock that jumps over the wrap reads below the start: that
// ends the wait too, instead of spinning for another 49 days.
TEST_F(DiceRollTest, ReadingBelowTheStartEndsTheWait) {
  StartTurn(0);
  outlets.clock = 0xFFFFFFF2;
  outlets.clockStep = 7;
  QueueRoll({1, 1, 1, 1, 1});
  Roll(DiceToRoll::All);

  // 0xFFFFFFF2 waits through 0xFFFFFFF9 and ends on the wrapped reading 0.
  const std::vector<std::uint32_t> first(outlets.faceChangeTicks.begin(), outlets.faceChangeTicks.begin() + 3);
  EXPECT_EQ(first, (std::vector<std::uint32_t>{0xFFFFFFF2, 7, 28}));
}

}  // namespace
