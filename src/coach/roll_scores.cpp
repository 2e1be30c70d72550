/*
 * Tabulates the score of every distinct roll in every scoring row, once, on first use.
 * MakeRollScores rebuilds the dice of each roll from its face counts, asks RowScore, then groups
 * equal scores of a row into shared slots.
 */
#include "coach/roll_scores.h"

#include <algorithm>
#include <cassert>

#include "engine/scoring.h"

namespace {

RollScores MakeRollScores() {
  RollScores table{};
  const auto& sets = KeptSets();
  std::array<std::array<std::int16_t, RollCount>, ScoringRowCount> score{};
  for (int r = 0; r < RollCount; ++r) {
    std::int16_t faces[DiceCount];
    int n = 0;
    for (int f = 0; f < FaceCount; ++f) {
      // Counts of two for face 3 and three for face 5 become the dice 3 3 5 5 5.
      for (int c = 0; c < sets[FirstRoll + r].counts[f]; ++c) faces[n++] = static_cast<std::int16_t>(f);
    }
    for (int j = 0; j < ScoringRowCount; ++j) score[j][r] = RowScore(ScoringRows[j], faces);
    table.fiveOfAKind[r] = score[FiveOfAKindRow][r] > 0;
  }
  for (int j = 0; j < ScoringRowCount; ++j) {
    std::vector<std::int16_t> distinct(score[j].begin(), score[j].end());
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    const auto first = table.slots.size();
    for (std::int16_t s : distinct) table.slots.push_back({static_cast<std::int8_t>(j), s});
    for (int r = 0; r < RollCount; ++r) {
      // If a row's slots start at 40 and its distinct scores are 0 and 25, a roll worth 25 gets
      // slot 41.
      const auto at = std::lower_bound(distinct.begin(), distinct.end(), score[j][r]) - distinct.begin();
      table.slotOf[r][j] = static_cast<std::uint8_t>(first + at);
    }
    table.highest[j] = distinct.back();
  }
  // Slot numbers are stored in a byte, so a 257th slot would wrap round to 0.
  assert(table.slots.size() <= 256);
  return table;
}

}  // namespace

const RollScores& TheRollScores() {
  static const RollScores table = MakeRollScores();
  return table;
}
