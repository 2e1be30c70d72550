// One turn worked out backwards, for a block of cards that share their
// filled rows and five-of-a-kind state and have consecutive subtotals. The
// cards are the block's lanes, computed side by side so that the compiler
// turns each step into vector arithmetic.
#pragma once

#include <vector>

#include "coach/coach_table.h"
#include "coach/kept_dice.h"
#include "coach/roll_scores.h"

constexpr int LaneCount = 8;

// Two lanes in one SSE2 register. GCC's own vector type makes every step
// below a vector instruction, which its loop vectoriser did not always do.
using LanePair = double __attribute__((vector_size(2 * sizeof(double))));

struct Lanes {
  LanePair pairs[LaneCount / 2];

  double operator[](int v) const { return pairs[v / 2][v % 2]; }
  void Set(int v, double value) { pairs[v / 2][v % 2] = value; }
};

class TurnBlock {
 public:
  TurnBlock();

  // Takes the block whose first lane is `first` (its subtotal clamped to
  // the kept range; lanes past the range repeat its last subtotal) and
  // prices every (row, score) choice from the table's later cards.
  // Rows of `first.filled` must leave at least one open.
  void Start(const CoachTable& table, const CardState& first);

  // Each roll's value when it must be scored now: the best row for it.
  void ScoreRolls();
  // Each set of fewer than five kept dice is worth the mean, over the faces
  // of one more die, of the set with that die.
  void AverageKept();
  // Each set is worth the best of its subsets, so a roll is worth the best
  // choice of dice to keep with a throw still to come.
  void BestOfKept();
  // The mean over the first throw of the rolls' values.
  void Expectation(Lanes& mean) const;

  const Lanes& Kept(int set) const { return kept_[set]; }
  // The points for scoring the row with the roll, plus what the first
  // lane's card is then worth.
  double ScoreValue(int row, int roll) const;

 private:
  double Extra(int roll) const;

  const RollScores& scores_;
  std::vector<Lanes> slots_;  // per (row, score) choice: its points and the card after it
  std::vector<Lanes> kept_;   // per set of kept dice
  int open_[ScoringRowCount];
  int openCount_ = 0;
  double extra_ = 0;  // the extra for a further five of a kind, when it is earned
};
