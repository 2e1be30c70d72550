/*
 * Owns the single game record and resets it by scope: game, turn or statistics. ResetGame leaves
 * `rollCount`, `bonusApplied` and `pendingRow` alone, so a new game needs ResetTurn too.
 */
#include "engine/game_state.h"

#include <cassert>

#include "engine/random_face.h"

GameState gameState;

void ResetGame() {
  assert(gameState.numPlayers == 1 || gameState.numPlayers == 2);
  for (Die& die : gameState.dice) die.face = RandomFace();
  for (ScoreRow& row : gameState.rows) {
    for (ScoreCell& cell : row.score) cell = EmptyCell;
  }
  // Counts down over both players together: 26 for two, 13 for one.
  gameState.turnsLeft = static_cast<std::int16_t>(TurnsPerPlayer * gameState.numPlayers);
  gameState.curPlayer = 0;
  gameState.parDiff = 0;
}

void ResetTurn() {
  for (Die& die : gameState.dice) die.keep = 1;
  gameState.rollCount = 0;
  gameState.bonusApplied = 0;
  gameState.pendingRow = NoRow;
}

void ResetStatistics() {
  for (PlayerStats& stats : gameState.stats) stats = PlayerStats{};
  gameState.noGameYet = 0;
}
