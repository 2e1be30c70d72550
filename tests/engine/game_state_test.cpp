/*
 * Checks what the engine's resets clear and what they leave alone, from the start-up state through
 * a new game and a new turn to the statistics. The reset tests first put other values in the
 * global state, call one operation and read the fields back, so a field it skipped would show. The
 * last test covers the range of the score sum.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/statistics.h"
#include "engine_fixture.h"

namespace {

using GameStateTest = EngineTest;

TEST_F(GameStateTest, StartUpStateIsZeroWithTheRowLabels) {
  const GameState fresh{};
  EXPECT_EQ(fresh.turnsLeft, 0);
  EXPECT_EQ(fresh.pendingRow, 0);
  EXPECT_EQ(fresh.rows[3].score[1], 0);
  EXPECT_STREQ(fresh.rows[RowSubtotal].label, "SUBTOTAL");
  EXPECT_STREQ(fresh.rows[RowVorrel].label, "Vorrel");
  EXPECT_STREQ(fresh.rows[RowTotal].label, "TOTAL SCORE");
}

TEST_F(GameStateTest, ResetGameEmptiesBothCardsAndDrawsFiveFaces) {
  for (int players : {1, 2}) {
    SetPlayers(players);
    gameState.curPlayer = 1;
    gameState.parDiff = 7;
    gameState.rows[RowTotal].score[1] = 300;
    // Modulo 6 these are 5, 0, 1, 2, 3, the faces expected of dice 0 to 4, so ResetGame draws in
    // index order, unlike a roll.
    QueueValues({5, 6, 13, 20, 27});
    ResetGame();
    EXPECT_EQ(gameState.turnsLeft, 13 * players);
    EXPECT_EQ(gameState.curPlayer, 0);
    EXPECT_EQ(gameState.parDiff, 0);
    for (const ScoreRow& row : gameState.rows) {
      EXPECT_EQ(row.score[0], EmptyCell);
      EXPECT_EQ(row.score[1], EmptyCell);
    }
    const int faces[] = {5, 0, 1, 2, 3};
    for (int i = 0; i < DiceCount; ++i) EXPECT_EQ(gameState.dice[i].face, faces[i]);
  }
}

TEST_F(GameStateTest, ResetTurnUnmarksTheDiceAndKeepsFacesAndCard) {
  SetDice({1, 2, 3, 4, 5});
  gameState.dice[2].keep = 0;
  gameState.rows[RowChance].score[0] = 15;
  gameState.rollCount = 3;
  gameState.bonusApplied = 1;
  gameState.pendingRow = RowChance;
  ResetTurn();
  for (int i = 0; i < DiceCount; ++i) {
    EXPECT_EQ(gameState.dice[i].keep, 1);
    // SetDice stored pips minus one, so die i still holds face i.
    EXPECT_EQ(gameState.dice[i].face, i);
  }
  EXPECT_EQ(gameState.rows[RowChance].score[0], 15);
  EXPECT_EQ(gameState.rollCount, 0);
  EXPECT_EQ(gameState.bonusApplied, 0);
  EXPECT_EQ(gameState.pendingRow, NoRow);
}

TEST_F(GameStateTest, ResetStatisticsKeepsThePlayers) {
  SetPlayers(2);
  gameState.noGameYet = 1;
  gameState.stats[1] = {4, 2, 900};
  ResetStatistics();
  EXPECT_EQ(gameState.stats[1].gamesPlayed, 0);
  EXPECT_EQ(gameState.stats[1].gamesWon, 0);
  EXPECT_EQ(gameState.stats[1].scoreSum, 0);
  EXPECT_EQ(gameState.noGameYet, 0);
  EXPECT_EQ(gameState.numPlayers, 2);
  EXPECT_STREQ(gameState.names[1], "Bob");
}

TEST_F(GameStateTest, ScoreSumsGrowPast16Bits) {
  // 32700 + 517 = 33217 exceeds 32767, the largest signed 16-bit value; a sum cut to 16 bits would
  // read -32319.
  gameState.stats[0] = {100, 0, 32700};
  gameState.rows[RowTotal].score[0] = 517;
  CountGame(0);
  EXPECT_EQ(gameState.stats[0].scoreSum, 33217);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 101);
}

}  // namespace
