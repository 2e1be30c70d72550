#include "tools/coach_games.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "coach/advice.h"
#include "coach/choice_moves.h"
#include "coach/position.h"
#include "engine/game_flow.h"
#include "engine/random_face.h"
#include "tools/silent_outlets.h"

GameSummary PlayCoachGames(const CoachTable& table, int games, unsigned seed) {
  assert(games > 0);
  SilentOutlets outlets;
  SetOutlets(&outlets);
  SetRandomSource(nullptr);
  std::srand(seed);
  gameState = GameState{};
  gameState.numPlayers = 1;

  GameSummary summary{0, 0, INT_MAX, INT_MIN};
  double squares = 0;  // Welford's running sum of squared deviations
  for (int game = 1; game <= games; ++game) {
    ResetStatistics();  // its sums would overflow over millions of games
    StartGame();
    while (gameState.turnsLeft > 0) MakeChoice(Advise(table, CurrentPosition()).choices.front());
    const int total = gameState.rows[RowTotal].score[0];
    const double step = total - summary.mean;
    summary.mean += step / game;
    squares += step * (total - summary.mean);
    summary.lowest = std::min(summary.lowest, total);
    summary.highest = std::max(summary.highest, total);
  }
  summary.deviation = games > 1 ? std::sqrt(squares / (games - 1)) : 0;
  SetOutlets(nullptr);
  return summary;
}
