// The table of optimal play: for every card between turns, the expected
// points still to come when every later choice is the best one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/scoring.h"

// Bit j set: scoring row j (in the order of ScoringRows) is filled.
using RowMask = std::uint16_t;
constexpr RowMask FullCard = (1 << 13) - 1;

// Subtotals from the threshold up all earn the same bonus.
constexpr int SubtotalCount = BonusThreshold + 1;

struct CoachRules {
  bool extraFiveOfAKind = true;  // off only to compare with the game without the extra 100
};

// What the rest of a game depends on, of a card between turns.
struct CardState {
  RowMask filled;
  bool fiveOfAKindScored;  // the five-of-a-kind row holds points, so a further one earns the extra
  int subtotal;            // the SUBTOTAL; any value from the threshold up counts as the threshold
};

// The subtotals the table tells apart for cards with these rows filled. Below
// `lowest` the bonus is out of reach, so every such subtotal is worth the
// same; above `highest` no card can be.
struct SubtotalRange {
  int lowest;
  int highest;
};
SubtotalRange SubtotalsKept(RowMask filled);

// The table's values for one set of filled rows and five-of-a-kind state,
// by subtotal.
class CardValues {
 public:
  CardValues(const double* values, SubtotalRange range) : values_(values), range_(range) {}
  double At(int subtotal) const { return values_[std::clamp(subtotal, range_.lowest, range_.highest) - range_.lowest]; }

 private:
  const double* values_;
  SubtotalRange range_;
};

class CoachTable {
 public:
  // Expected points still to come from the start of a turn on this card.
  double Remaining(const CardState& card) const { return ValuesOf(card.filled, card.fiveOfAKindScored).At(card.subtotal); }
  CardValues ValuesOf(RowMask filled, bool fiveOfAKindScored) const;
  const CoachRules& rules() const { return rules_; }
  std::size_t Bytes() const { return values_.size() * sizeof(double); }

 private:
  friend CoachTable BuildCoachTable(CoachRules rules, int threads);
  explicit CoachTable(CoachRules rules);
  std::size_t Index(RowMask filled, bool fiveOfAKindScored) const;

  CoachRules rules_;
  std::vector<double> values_;
};

// Works out the whole table, last turn first, on `threads` threads (0: one
// per core). Touches no global state, so a worker thread may run it while
// the game goes on.
CoachTable BuildCoachTable(CoachRules rules = {}, int threads = 0);
