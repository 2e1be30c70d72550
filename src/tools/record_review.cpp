/*
 * Prints the review of recorded games as text. Each game is reviewed as a whole, then every
 * player's card gets a line per decision that lost points and a closing line with its sums.
 */
#include "tools/record_review.h"

#include <string>

#include "coach/choice_text.h"
#include "coach/game_review.h"
#include "platform/api/code_page.h"

namespace {

// Losses below this are the rounding of equal choices, not a lesser play.
constexpr double Negligible = 0.005;

void PrintCard(const CardReview& review, const std::string& who, std::FILE* out) {
  for (const ReviewedDecision& d : review.decisions) {
    // A skipped loss still counts in the card's `lost`. From 0.005 up, a loss prints as at least
    // 0.01 or so.
    if (d.lost < Negligible) continue;
    std::fprintf(out, "%s, turn %d, roll %d (%s): %s, best %s: lost %.2f\n", who.c_str(), d.turn + 1, d.roll,
                 FacesText(d.faces).c_str(), ChoiceText(d.made, d.faces, d.extra).c_str(),
                 ChoiceText(d.best, d.faces, d.extra).c_str(), d.lost);
  }
  std::fprintf(out, "%s: total %d, luck %+.2f, points lost to the best play: %.2f\n", who.c_str(), review.total,
               review.luck, review.lost);
}

}  // namespace

bool PrintReview(const CoachTable& table, const std::vector<PlayedGame>& games, std::FILE* out) {
  for (std::size_t g = 0; g < games.size(); ++g) {
    const PlayedGame& game = games[g];
    const std::vector<CardReview> reviews = ReviewGame(table, game);
    for (int p = 0; p < game.players; ++p) {
      const std::string who = "game " + std::to_string(g + 1) + " (" + game.date + "), player " + std::to_string(p + 1) +
                              " (" + win::ToUtf8(game.names[p]) + ")";
      PrintCard(reviews[p], who, out);
    }
  }
  // Flushing brings out a failure of text still in the buffer; ferror remembers one from an
  // earlier write.
  return std::fflush(out) == 0 && !std::ferror(out);
}
