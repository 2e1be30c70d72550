/*
 * Plays whole games in a loop: the coach advises on the current position, a choice is picked at
 * the given strength and the engine carries it out until no turns are left. The totals are folded
 * into running statistics, so no list of scores is kept.
 */
#include "tools/coach_games.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "coach/advice.h"
#include "coach/choice_moves.h"
#include "coach/position.h"
#include "engine/game_flow.h"
#include "engine/game_log.h"
#include "engine/random_face.h"
#include "tools/silent_outlets.h"

GameSummary PlayCoachGames(const CoachTable& table, int games, unsigned seed, Strength strength,
                           const std::function<void(const PlayedGame&)>& played) {
  assert(games > 0);
  SilentOutlets outlets;
  SetOutlets(&outlets);
  SetRandomSource(nullptr);
  std::srand(seed);
  // A generator of its own, so that picking choices does not use up numbers from rand().
  std::mt19937 choices(seed);
  gameState = GameState{};
  gameState.numPlayers = 1;
  std::snprintf(gameState.names[0], NameSize, "Coach");

  GameSummary summary{0, 0, INT_MAX, INT_MIN};
  double squares = 0;  // Welford's running sum of squared deviations
  for (int game = 1; game <= games; ++game) {
    ResetStatistics();  // its sums would overflow over millions of games
    StartGame();
    while (gameState.turnsLeft > 0) {
      const Position position = CurrentPosition();
      MakeChoice(ChooseAtStrength(Advise(table, position), position, strength, choices));
    }
    if (played) played(LoggedGame());
    const int total = gameState.rows[RowTotal].score[0];
    // For totals 200 and 230 the mean goes from 200 to 215, `squares` grows by 30 * 15 = 450, and
    // the deviation is sqrt(450 / 1), about 21.2.
    const double step = total - summary.mean;
    summary.mean += step / game;
    squares += step * (total - summary.mean);
    summary.lowest = std::min(summary.lowest, total);
    summary.highest = std::max(summary.highest, total);
  }
  summary.deviation = games > 1 ? std::sqrt(squares / (games - 1)) : 0;
  // `outlets` is a local object, so the engine must let go of it before the return.
  SetOutlets(nullptr);
  return summary;
}
