/*
 * Turns the live game or a plain array of cells into what the coach works with. CurrentPosition
 * takes a snapshot of the game, while CardStateOf and PointsOnCard split a card into the state
 * that decides future points and the points already held.
 */
#include "coach/position.h"

#include <algorithm>
#include <iterator>

#include "coach/roll_scores.h"
#include "engine/played_game.h"
#include "engine/scoring.h"

Position CurrentPosition() {
  Position position{};
  for (int row = 0; row < RowCount; ++row) position.card[row] = CurrentCell(static_cast<RowIndex>(row));
  if (gameState.pendingRow != NoRow) {
    position.card[gameState.pendingRow] = EmptyCell;
    if (gameState.bonusApplied == 1) position.card[RowVorrel] = static_cast<ScoreCell>(position.card[RowVorrel] - ExtraFiveOfAKind);
  }
  for (int i = 0; i < DiceCount; ++i) position.faces[i] = gameState.dice[i].face;
  position.rollCount = gameState.rollCount;
  return position;
}

CardState CardStateOf(const ScoreCell (&card)[RowCount]) {
  // A five-of-a-kind row filled with zero counts as filled but not as scored.
  CardState state{0, card[RowVorrel] > 0, 0};
  for (int j = 0; j < ScoringRowCount; ++j) {
    const ScoreCell cell = card[ScoringRows[j]];
    if (cell < 0) continue;
    state.filled = static_cast<RowMask>(state.filled | 1 << j);
    // The sum is left uncapped here; CardValues::At clamps it on lookup.
    if (j < UpperRowCount) state.subtotal += cell;
  }
  return state;
}

int PointsOnCard(const ScoreCell (&card)[RowCount]) {
  PlayedCard played;
  std::copy(std::begin(card), std::end(card), played.begin());
  return CardTotal(played);
}
