/*
 * Replays each player's turns on a fresh card and compares every decision with the coach's
 * ranking. ReviewCard asks Advise about each roll, ChoiceMade finds the player's action in that
 * list, and the difference in expected score adds up as points lost. ScoreTurn then moves the card
 * on for the next turn.
 */
#include "coach/game_review.h"

#include <algorithm>
#include <cassert>

#include "coach/kept_dice.h"
#include "engine/scoring.h"

namespace {

Position PositionOf(const PlayedCard& card, const Faces& faces, int rollCount) {
  Position position{};
  std::copy(card.begin(), card.end(), position.card);
  std::copy(faces.begin(), faces.end(), position.faces);
  position.rollCount = rollCount;
  return position;
}

int KeptSetOfThrow(const Faces& faces, unsigned reroll) {
  std::int16_t kept[DiceCount];
  int count = 0;
  for (int i = 0; i < DiceCount; ++i) {
    if (!(reroll >> i & 1)) kept[count++] = faces[i];
  }
  return KeptSetOf(kept, count);
}

// The advice's entry for what the player did: the row scored, or the throw
// that keeps the same dice (the advice lists each set of kept dice once).
const Choice& ChoiceMade(const Advice& advice, const Faces& faces, RowIndex row, unsigned reroll) {
  // Throws are matched by the dice they keep, not by mask: with dice 5 5 1 2 3, throwing the
  // second 5 has mask 2 but is listed under mask 1.
  const auto made = std::find_if(advice.choices.begin(), advice.choices.end(), [&](const Choice& choice) {
    if (row != NoRow) return choice.row == row;
    return choice.row == NoRow && KeptSetOfThrow(faces, choice.reroll) == KeptSetOfThrow(faces, reroll);
  });
  assert(made != advice.choices.end());
  return *made;
}

CardReview ReviewCard(const CoachTable& table, const PlayedGame& game, int player) {
  CardReview review;
  PlayedCard card = EmptyPlayedCard();
  int turnOfCard = 0;
  for (const PlayedTurn& turn : game.turns) {
    if (turn.player != player) continue;
    for (int k = 0; k < turn.rolls; ++k) {
      const Faces& faces = turn.faces[k];
      // The card is still as it was before the turn, because ScoreTurn runs after all the turn's
      // rolls are valued.
      const Advice advice = Advise(table, PositionOf(card, faces, k + 1));
      const bool last = k + 1 == turn.rolls;
      // The last roll is followed by scoring a row, the earlier ones by the throw stored under the
      // same index.
      const Choice& made = ChoiceMade(advice, faces, last ? turn.row : NoRow, last ? 0 : turn.thrown[k]);
      const Choice& best = advice.choices.front();
      const bool fiveOfAKind = std::all_of(faces.begin(), faces.end(), [&](std::int16_t face) { return face == faces[0]; });
      // The row must already hold points; a zero scored there earns no extra.
      const int extra = fiveOfAKind && card[RowVorrel] > 0 ? ExtraFiveOfAKind : 0;
      // Choices are copied here, as made and best refer into an advice that ends with this pass of
      // the loop.
      review.decisions.push_back({turnOfCard, k + 1, faces, extra, made, best, best.expected - made.expected});
      review.lost += best.expected - made.expected;
    }
    ScoreTurn(card, turn);
    ++turnOfCard;
  }
  review.total = CardTotal(card);
  // With an optimum of 250, a total of 240 and 15 points lost, luck is 240 - 250 + 15 = 5.
  review.luck = review.total - table.Remaining({0, false, 0}) + review.lost;
  return review;
}

}  // namespace

std::vector<CardReview> ReviewGame(const CoachTable& table, const PlayedGame& game) {
  std::vector<CardReview> reviews;
  for (int player = 0; player < game.players; ++player) reviews.push_back(ReviewCard(table, game, player));
  return reviews;
}
