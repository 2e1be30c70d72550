// vorrel-coach review: the games of a record valued by the coach, as text.
#pragma once

#include <cstdio>
#include <vector>

#include "coach/coach_table.h"
#include "engine/played_game.h"

// For each game, a line for each decision that lost points and, for each
// player, a line with the total, the luck and the points lost; false when
// the output could not be written.
bool PrintReview(const CoachTable& table, const std::vector<PlayedGame>& games, std::FILE* out);
