/*
 * Keeps one record of the current game, built from `gameState` as play goes on. LogNewGame empties
 * it, a turn's first LogRoll appends an entry, and later rolls and LogScore fill in that last
 * entry. LogGameOver copies the totals and sets the flag that readers check.
 */
#include "engine/game_log.h"

#include <cassert>

namespace {

struct GameLog {
  PlayedGame game;
  bool over = false;
};

GameLog& TheLog() {
  static GameLog log;
  return log;
}

}  // namespace

void LogNewGame() {
  GameLog& log = TheLog();
  log.game = PlayedGame{};
  log.over = false;
  log.game.players = gameState.numPlayers;
  for (int p = 0; p < gameState.numPlayers; ++p) log.game.names[p] = gameState.names[p];
  // Reserves 13 entries per player, so 26 for two, and a full game appends without reallocating.
  log.game.turns.reserve(static_cast<std::size_t>(TurnsPerPlayer * gameState.numPlayers));
}

void LogRoll(unsigned thrown) {
  auto& turns = TheLog().game.turns;
  const int roll = gameState.rollCount;
  assert(roll >= 1 && roll <= RollsPerTurn);
  if (roll == 1) {
    if (turns.size() >= static_cast<std::size_t>(MaxPlayers * TurnsPerPlayer)) return;
    turns.push_back(PlayedTurn{});
    turns.back().player = gameState.curPlayer;
  } else {
    // A roll the log has no turn for (a game not begun with StartGame) is
    // not one of a game that can be kept.
    if (turns.empty()) return;
    // The second roll's mask goes to index 0 and the third's to index 1; a first roll's mask is
    // not stored.
    turns.back().thrown[roll - 2] = static_cast<std::uint8_t>(thrown);
  }
  PlayedTurn& turn = turns.back();
  turn.rolls = static_cast<std::int16_t>(roll);
  for (int i = 0; i < DiceCount; ++i) turn.faces[roll - 1][i] = gameState.dice[i].face;
}

void LogScore(RowIndex row) {
  auto& turns = TheLog().game.turns;
  if (!turns.empty()) turns.back().row = row;
}

void LogGameOver() {
  GameLog& log = TheLog();
  // Copies the cells as they stand, so the totals must be recomputed before this call.
  for (int p = 0; p < log.game.players; ++p) log.game.totals[p] = gameState.rows[RowTotal].score[p];
  log.over = true;
}

const PlayedGame& LoggedGame() { return TheLog().game; }

bool LoggedGameIsOver() { return TheLog().over; }
