// The table is filled from the full card backwards: a card's value needs
// only cards with one row more, so all cards with the same number of filled
// rows are shared out among the threads at once.
#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <vector>

#include "coach/coach_table.h"
#include "coach/turn_block.h"

CoachTable BuildCoachTable(CoachRules rules, int threads) {
  if (threads <= 0) threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  CoachTable table(rules);

  // Every card with these rows filled, a block of subtotals at a time.
  auto fillCards = [&table](TurnBlock& block, RowMask filled) {
    const SubtotalRange range = SubtotalsKept(filled);
    const bool fiveOfAKindFilled = filled >> FiveOfAKindRow & 1;
    for (int scored = 0; scored <= (fiveOfAKindFilled ? 1 : 0); ++scored) {
      const std::size_t at = table.Index(filled, scored == 1);
      for (int first = range.lowest; first <= range.highest; first += LaneCount) {
        block.Start(table, {filled, scored == 1, first});
        block.ScoreRolls();
        block.AverageKept();
        block.BestOfKept();
        block.AverageKept();
        block.BestOfKept();
        Lanes values;
        block.Expectation(values);
        const int lanes = std::min(LaneCount, range.highest - first + 1);
        for (int v = 0; v < lanes; ++v) table.values_[at + static_cast<std::size_t>(first - range.lowest + v)] = values[v];
      }
    }
  };

  std::vector<RowMask> level;
  for (int filledRows = ScoringRowCount - 1; filledRows >= 0; --filledRows) {
    level.clear();
    for (int filled = 0; filled < FullCard; ++filled) {
      if (std::popcount(static_cast<unsigned>(filled)) == filledRows) level.push_back(static_cast<RowMask>(filled));
    }
    std::atomic<std::size_t> next{0};
    auto work = [&] {
      TurnBlock block;
      for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < level.size();) fillCards(block, level[i]);
    };
    std::vector<std::jthread> helpers;  // joined when the level is done
    for (int t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  return table;
}
