/*
 * Prices one turn for eight cards at once, from the last decision back to the first throw. Start
 * values each open row and score from cards one row fuller, so the table must hold those already.
 * ScoreRolls makes them values of whole rolls; AverageKept and then BestOfKept step back one
 * throw, overwriting kept_ in place. After two such rounds Expectation averages over the first
 * throw.
 */
#include "coach/turn_block.h"

#include <algorithm>
#include <cassert>

namespace {

void Add(Lanes& into, const Lanes& other) {
  for (int i = 0; i < LaneCount / 2; ++i) into.pairs[i] += other.pairs[i];
}

void Scale(Lanes& into, double factor) {
  for (int i = 0; i < LaneCount / 2; ++i) into.pairs[i] *= factor;
}

void TakeMax(Lanes& into, const Lanes& other) {
  for (int i = 0; i < LaneCount / 2; ++i) {
    into.pairs[i] = other.pairs[i] > into.pairs[i] ? other.pairs[i] : into.pairs[i];
  }
}

}  // namespace

TurnBlock::TurnBlock() : scores_(TheRollScores()), slots_(scores_.slots.size()), kept_(KeptSetCount) {}

void TurnBlock::Start(const CoachTable& table, const CardState& first) {
  const SubtotalRange range = SubtotalsKept(first.filled);
  const int subtotal = std::clamp(first.subtotal, range.lowest, range.highest);
  int lane[LaneCount];
  for (int v = 0; v < LaneCount; ++v) lane[v] = std::min(subtotal + v, range.highest);

  openCount_ = 0;
  for (int j = 0; j < ScoringRowCount; ++j) {
    if (!(first.filled >> j & 1)) open_[openCount_++] = j;
  }
  assert(openCount_ > 0);
  const bool extraEarned = table.rules().extraFiveOfAKind && first.fiveOfAKindScored &&
                           (first.filled >> FiveOfAKindRow & 1);
  extra_ = extraEarned ? ExtraFiveOfAKind : 0;

  for (std::size_t s = 0; s < scores_.slots.size(); ++s) {
    const auto [j, points] = scores_.slots[s];
    // A filled row's slots keep what an earlier Start left in them, so ScoreRolls reads slots
    // through open_, and ScoreValue needs a row that is still open.
    if (first.filled >> j & 1) continue;
    const RowMask next = static_cast<RowMask>(first.filled | 1 << j);
    Lanes& value = slots_[s];
    if (j < UpperRowCount) {
      // The subtotal moves on; the bonus comes with the step that reaches the threshold.
      const CardValues after = table.ValuesOf(next, first.fiveOfAKindScored);
      for (int v = 0; v < LaneCount; ++v) {
        // From 4 below the threshold, 12 points add the bonus and look up the next card at the
        // threshold; a lane already there gets no second bonus.
        const int reached = std::min<int>(lane[v] + points, BonusThreshold);
        const int bonus = lane[v] < BonusThreshold && reached == BonusThreshold ? BonusPoints : 0;
        value.Set(v, points + bonus + after.At(reached));
      }
    } else {
      // A 0 in this row leaves the state false, so no extra can be earned later.
      const bool scored = j == FiveOfAKindRow ? points > 0 : first.fiveOfAKindScored;
      const CardValues after = table.ValuesOf(next, scored);
      for (int v = 0; v < LaneCount; ++v) value.Set(v, points + after.At(lane[v]));
    }
  }
}

double TurnBlock::Extra(int roll) const { return scores_.fiveOfAKind[roll] ? extra_ : 0; }

void TurnBlock::ScoreRolls() {
  for (int r = 0; r < RollCount; ++r) {
    const auto& slotOf = scores_.slotOf[r];
    Lanes best = slots_[slotOf[open_[0]]];
    for (int i = 1; i < openCount_; ++i) TakeMax(best, slots_[slotOf[open_[i]]]);
    const double extra = Extra(r);
    for (LanePair& pair : best.pairs) pair += extra;
    kept_[FirstRoll + r] = best;
  }
}

void TurnBlock::AverageKept() {
  const auto& sets = KeptSets();
  // Going down puts the larger sets' means in place before smaller sets need them. Every entry
  // below FirstRoll is recomputed, so only the rolls' values carry over from the round before.
  for (int k = FirstRoll - 1; k >= 0; --k) {
    Lanes mean = kept_[sets[k].plus[0]];
    for (int f = 1; f < FaceCount; ++f) Add(mean, kept_[sets[k].plus[f]]);
    Scale(mean, 1.0 / FaceCount);
    kept_[k] = mean;
  }
}

void TurnBlock::BestOfKept() {
  const auto& sets = KeptSets();
  for (int k = 1; k < KeptSetCount; ++k) {
    // The set itself competes, so a roll keeps its present value where no rethrow beats it.
    Lanes best = kept_[k];
    for (int i = 0; i < sets[k].fewerCount; ++i) TakeMax(best, kept_[sets[k].fewer[i]]);
    kept_[k] = best;
  }
}

void TurnBlock::Expectation(Lanes& mean) const {
  const auto& sets = KeptSets();
  mean = Lanes{};
  for (int r = 0; r < RollCount; ++r) {
    Lanes weighted = kept_[FirstRoll + r];
    Scale(weighted, sets[FirstRoll + r].probability);
    Add(mean, weighted);
  }
}

double TurnBlock::ScoreValue(int row, int roll) const {
  return slots_[scores_.slotOf[roll][row]][0] + Extra(roll);
}
