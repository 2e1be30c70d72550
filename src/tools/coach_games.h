// One-player games played by the coach through the game's own engine,
// headless.
#pragma once

#include <functional>

#include "coach/coach_table.h"
#include "coach/strength.h"
#include "engine/played_game.h"

// The games' TOTAL SCOREs.
struct GameSummary {
  double mean = 0;
  double deviation = 0;  // the sample standard deviation; 0 for a single game
  int lowest = 0;
  int highest = 0;
};

// Plays the games (at least one) with the C library's generator seeded with
// `seed`, as the game draws its dice, each choice made at the strength
// (whose own draws are seeded with `seed` too); `played` gets each game as
// it ends. Takes over the engine's game state, outlets and random source
// while it runs.
GameSummary PlayCoachGames(const CoachTable& table, int games, unsigned seed, Strength strength = Strength::Perfect,
                           const std::function<void(const PlayedGame&)>& played = {});
