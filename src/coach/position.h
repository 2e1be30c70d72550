// A moment of a turn as the coach sees it: one player's card, the dice on
// the table and how many throws the turn has had.
#pragma once

#include <cstdint>

#include "coach/coach_table.h"
#include "engine/game_state.h"

struct Position {
  ScoreCell card[RowCount];  // the player's cells, EmptyCell where open; the computed rows are ignored
  std::int16_t faces[DiceCount];
  int rollCount;  // throws made in this turn, 1..3
};

// The current player's position in `gameState`, with a pending row's
// tentative score (and any extra 100 it added) taken back out: the row is
// still to be chosen.
Position CurrentPosition();

// What the rest of the game depends on.
CardState CardStateOf(const ScoreCell (&card)[RowCount]);

// The TOTAL SCORE the card holds now.
int PointsOnCard(const ScoreCell (&card)[RowCount]);
