// What must hold of the game's record after anything a player does: every
// value in its range, each card's totals as its cells add up, and as many
// filled rows as turns played. Worked out here from the rules, not by the
// engine's own arithmetic, so a fault there shows.
#pragma once

#include <string>

#include "engine/game_state.h"

// A description of the first broken rule, or empty when all hold.
std::string GameFault(const GameState& game);
