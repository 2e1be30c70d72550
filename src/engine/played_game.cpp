/*
 * Rebuilds a score card from logged turns without touching `gameState`: start with an empty card,
 * apply ScoreTurn in playing order, then take CardTotal.
 */
#include "engine/played_game.h"

#include <algorithm>

#include "engine/scoring.h"

PlayedCard EmptyPlayedCard() {
  PlayedCard card;
  card.fill(EmptyCell);
  return card;
}

void ScoreTurn(PlayedCard& card, const PlayedTurn& turn) {
  const Faces& last = turn.faces[turn.rolls - 1];
  std::int16_t faces[DiceCount];
  std::copy(last.begin(), last.end(), faces);
  const bool fiveOfAKind = std::all_of(last.begin(), last.end(), [&](std::int16_t face) { return face == last[0]; });
  // Tested before the turn's own row is written, so a first five of a kind scored here earns no
  // extra; a cell of 0 earns none either.
  if (fiveOfAKind && card[RowVorrel] > 0) card[RowVorrel] = static_cast<ScoreCell>(card[RowVorrel] + ExtraFiveOfAKind);
  card[turn.row] = RowScore(turn.row, faces);
}

int CardTotal(const PlayedCard& card) {
  int upper = 0;
  int lower = 0;
  for (RowIndex row : ScoringRows) {
    if (card[row] <= 0) continue;
    (row <= RowSixes ? upper : lower) += card[row];
  }
  return upper + lower + (upper >= BonusThreshold ? BonusPoints : 0);
}
