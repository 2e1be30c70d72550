// What must hold of the game's record after anything a player does: every
// value in its range, each card's totals as its cells add up, and as many
// filled rows as turns played. Worked out here from the rules, not by the
// engine's own arithmetic, so a fault there shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/game_state.h"
#include "storage/high_score_table.h"

// A description of the first broken rule, or empty when all hold.
std::string GameFault(const GameState& game);

// The stored texts of the high-score table, rank 1 first.
using StoredHighScores = std::array<std::string, HighScoreRanks>;

// A player's game has completed: a total that belongs in the table as it
// was `before` (its rank 6 held no valid entry, or one not above the
// total) must be in it `after`, under the player's name.
std::string HighScoreFault(const char* name, std::int16_t total, const StoredHighScores& before,
                           const StoredHighScores& after);
