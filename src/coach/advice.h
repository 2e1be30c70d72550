// The coach's answer for a position: every choice the player has, each with
// the card's expected final TOTAL SCORE when it is taken and every later
// choice is the best one.
#pragma once

#include <cstdint>
#include <vector>

#include "coach/coach_table.h"
#include "coach/position.h"

struct Choice {
  RowIndex row;          // the row to score now, or NoRow to roll again
  std::uint8_t reroll;   // with NoRow: bit i set rolls die i again
  double expected;
};

struct Advice {
  // Best first; rows before throws where they are worth the same. Empty
  // when there is nothing to choose: a full card, no throw yet, or faces
  // that are not dice.
  std::vector<Choice> choices;
};

Advice Advise(const CoachTable& table, const Position& position);
