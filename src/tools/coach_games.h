// One-player games played by the coach through the game's own engine,
// headless.
#pragma once

#include "coach/coach_table.h"

// The games' TOTAL SCOREs.
struct GameSummary {
  double mean = 0;
  double deviation = 0;  // the sample standard deviation; 0 for a single game
  int lowest = 0;
  int highest = 0;
};

// Plays the games (at least one) with the C library's generator seeded with
// `seed`, as the game draws its dice. Takes over the engine's game state,
// outlets and random source while it runs.
GameSummary PlayCoachGames(const CoachTable& table, int games, unsigned seed);
