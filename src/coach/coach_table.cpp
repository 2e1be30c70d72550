/*
 * Lays out the coach's values in one flat array. TheLayout works out once, from the highest row
 * scores, which subtotals each set of filled rows needs and where its run of values begins. The
 * constructor sizes the array from the last offset, and ValuesOf hands out a view that points into
 * it, so the view must not outlive the table.
 */
#include "coach/coach_table.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "coach/roll_scores.h"

namespace {

constexpr int UpperMasks = 1 << UpperRowCount;

struct Layout {
  std::array<SubtotalRange, UpperMasks> ranges;
  std::array<std::uint32_t, FullCard + 2> offsets;  // where each set of filled rows begins
};

Layout MakeLayout() {
  const RollScores& scores = TheRollScores();
  Layout layout{};
  for (int upper = 0; upper < UpperMasks; ++upper) {
    int reached = 0;
    int toCome = 0;
    for (int j = 0; j < UpperRowCount; ++j) ((upper >> j & 1) ? reached : toCome) += scores.highest[j];
    // A subtotal of BonusThreshold - 1 - toCome ends one point short even if every open upper row
    // scores its most, so it stands for all lower ones too.
    layout.ranges[upper] = {std::max(0, BonusThreshold - 1 - toCome), std::min<int>(BonusThreshold, reached)};
  }
  for (int filled = 0; filled <= FullCard; ++filled) {
    const SubtotalRange range = layout.ranges[filled % UpperMasks];
    const int variants = (filled >> FiveOfAKindRow & 1) ? 2 : 1;
    // Offsets are a running sum from zero; a range of 10..30 takes 21 values, or 42 once the
    // five-of-a-kind row is filled. The extra last entry is the table's size.
    layout.offsets[filled + 1] = layout.offsets[filled] + variants * (range.highest - range.lowest + 1);
  }
  return layout;
}

const Layout& TheLayout() {
  static const Layout layout = MakeLayout();
  return layout;
}

}  // namespace

SubtotalRange SubtotalsKept(RowMask filled) { return TheLayout().ranges[filled % UpperMasks]; }

CoachTable::CoachTable(CoachRules rules) : rules_(rules), values_(TheLayout().offsets.back(), 0.0) {}

// Where the values of the cards with these rows filled begin; with the
// five-of-a-kind row filled, the cards whose row holds points come second.
std::size_t CoachTable::Index(RowMask filled, bool fiveOfAKindScored) const {
  assert(filled <= FullCard);
  const Layout& layout = TheLayout();
  const SubtotalRange range = layout.ranges[filled % UpperMasks];
  // The flag counts only when the row is filled, since otherwise there is no second half to point
  // at.
  const bool secondHalf = fiveOfAKindScored && (filled >> FiveOfAKindRow & 1);
  return layout.offsets[filled] + (secondHalf ? range.highest - range.lowest + 1 : 0);
}

CardValues CoachTable::ValuesOf(RowMask filled, bool fiveOfAKindScored) const {
  return CardValues(values_.data() + Index(filled, fiveOfAKindScored), SubtotalsKept(filled));
}
