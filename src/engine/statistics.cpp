#include "engine/statistics.h"

#include <cassert>

#include "engine/game_state.h"

bool PlayerGameIsComplete(int player) {
  assert(player >= 0 && player < gameState.numPlayers);
  // Player 0 plays first, so player 0's last row comes one turn earlier.
  return gameState.turnsLeft <= gameState.numPlayers - 1 - player;
}

void CountGame(int player) {
  PlayerStats& stats = gameState.stats[player];
  ++stats.gamesPlayed;
  const ScoreCell total = gameState.rows[RowTotal].score[player];
  if (total >= 0) stats.scoreSum += total;
}
