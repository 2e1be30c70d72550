/*
 * Builds the shared coach table on first use and turns test cards and pips into positions.
 */
#include "coach_fixture.h"

const CoachTable& GameRulesTable() {
  static const CoachTable table = BuildCoachTable();
  return table;
}

Position MakePosition(const Card& card, const Pips& pips, int rollCount) {
  Position position{};
  for (ScoreCell& cell : position.card) cell = EmptyCell;
  for (int j = 0; j < 13; ++j) position.card[ScoringRows[j]] = static_cast<ScoreCell>(card[j]);
  // Faces count from 0: pip 6 becomes face 5.
  for (int i = 0; i < DiceCount; ++i) position.faces[i] = static_cast<std::int16_t>(pips[i] - 1);
  position.rollCount = rollCount;
  return position;
}
