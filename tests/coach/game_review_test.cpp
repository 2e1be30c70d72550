// The review of played games: the coach's own play loses nothing, a
// blunder loses what the table says it does, and the lesser strengths lose
// points without ever making a move nobody would make.
#include <gtest/gtest.h>

#include <vector>

#include "coach/game_review.h"
#include "coach/roll_scores.h"
#include "coach_fixture.h"
#include "tools/coach_games.h"

namespace {

std::vector<PlayedGame> PlayedGames(int games, unsigned seed, Strength strength) {
  std::vector<PlayedGame> played;
  PlayCoachGames(GameRulesTable(), games, seed, strength, [&](const PlayedGame& game) { played.push_back(game); });
  return played;
}

// Two of the coach's one-player games as the two cards of one game.
PlayedGame TwoPlayerGame(const PlayedGame& first, const PlayedGame& second) {
  PlayedGame game = first;
  game.players = 2;
  game.names[1] = "Second";
  game.totals[1] = second.totals[0];
  game.turns.clear();
  for (std::size_t t = 0; t < first.turns.size(); ++t) {
    game.turns.push_back(first.turns[t]);
    game.turns.push_back(second.turns[t]);
    game.turns.back().player = 1;
  }
  return game;
}

TEST(GameReviewTest, CoachsOwnGamesLoseNothing) {
  std::vector<PlayedGame> games = PlayedGames(6, 3, Strength::Perfect);
  games.push_back(TwoPlayerGame(games[0], games[1]));
  const double optimum = GameRulesTable().Remaining({0, false, 0});
  for (const PlayedGame& game : games) {
    const std::vector<CardReview> reviews = ReviewGame(GameRulesTable(), game);
    ASSERT_EQ(reviews.size(), static_cast<std::size_t>(game.players));
    for (int p = 0; p < game.players; ++p) {
      EXPECT_EQ(reviews[p].lost, 0.0);
      EXPECT_EQ(reviews[p].total, game.totals[p]);
      EXPECT_DOUBLE_EQ(reviews[p].luck, game.totals[p] - optimum);
      EXPECT_GE(reviews[p].decisions.size(), 13u);
    }
  }
}

// Five 1s on the first roll of an empty card, scored as Chance: the coach
// would score them as five of a kind. The loss is the difference of the two
// rows' points plus what each card left is worth, read from the table.
TEST(GameReviewTest, FiveOnesAsChanceLoseWhatTheTableSays) {
  PlayedGame game = PlayedGames(1, 5, Strength::Perfect).front();
  const auto chanceTurn = std::find_if(game.turns.begin(), game.turns.end(), [](const PlayedTurn& t) { return t.row == RowChance; });
  std::swap(chanceTurn->row, game.turns.front().row);
  game.turns.front().rolls = 1;
  game.turns.front().faces[0] = {0, 0, 0, 0, 0};

  const CoachTable& table = GameRulesTable();
  const RowMask fiveOfAKindFilled = 1 << FiveOfAKindRow;
  const RowMask chanceFilled = 1 << (ScoringRowCount - 1);
  const double best = 50 + table.Remaining({fiveOfAKindFilled, true, 0});
  const double made = 5 + table.Remaining({chanceFilled, false, 0});

  const ReviewedDecision first = ReviewGame(table, game).front().decisions.front();
  EXPECT_EQ(first.turn, 0);
  EXPECT_EQ(first.roll, 1);
  EXPECT_EQ(first.made.row, RowChance);
  EXPECT_EQ(first.best.row, RowVorrel);
  EXPECT_NEAR(first.lost, best - made, 1e-9);
  EXPECT_GT(first.lost, 40);
}

// Each strength loses more than the one above it, and no choice of the
// lesser ones loses more than a slip would.
TEST(GameReviewTest, StrengthsLoseInOrderAndNeverAbsurdly) {
  double lost[3] = {};
  const Strength strengths[] = {Strength::Beginner, Strength::Good, Strength::Perfect};
  for (int s = 0; s < 3; ++s) {
    for (const PlayedGame& game : PlayedGames(40, 11, strengths[s])) {
      const CardReview review = ReviewGame(GameRulesTable(), game).front();
      lost[s] += review.lost;
      for (const ReviewedDecision& d : review.decisions) EXPECT_LE(d.lost, 12.0);
    }
  }
  EXPECT_GT(lost[0], lost[1]);
  EXPECT_GT(lost[1], lost[2]);
  EXPECT_EQ(lost[2], 0.0);
}

}  // namespace
