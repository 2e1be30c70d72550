/*
 * Builds the table of kept-dice sets once and links each set to those one die larger or smaller.
 * MakeKeptSets first lists all the sets, then fills in links and probabilities. KeptSetOf follows
 * the links to turn faces into a set number, whatever order the dice are in.
 */
#include "coach/kept_dice.h"

#include <cassert>

namespace {

std::array<KeptSet, KeptSetCount> MakeKeptSets() {
  std::array<KeptSet, KeptSetCount> sets{};
  int n = 0;
  // Counts of each face, enumerated size by size.
  for (int size = 0; size <= DiceCount; ++size) {
    std::array<std::int8_t, FaceCount> c{};
    for (c[0] = 0; c[0] <= size; ++c[0])
      for (c[1] = 0; c[0] + c[1] <= size; ++c[1])
        for (c[2] = 0; c[0] + c[1] + c[2] <= size; ++c[2])
          for (c[3] = 0; c[0] + c[1] + c[2] + c[3] <= size; ++c[3])
            for (c[4] = 0; c[0] + c[1] + c[2] + c[3] + c[4] <= size; ++c[4]) {
              // The sixth face takes whatever is left, so each combination of counts appears
              // exactly once.
              c[5] = static_cast<std::int8_t>(size - c[0] - c[1] - c[2] - c[3] - c[4]);
              sets[n].counts = c;
              sets[n].size = static_cast<std::int8_t>(size);
              ++n;
            }
  }
  assert(n == KeptSetCount);

  // Searches the finished list, which is why linking needs a second pass: a larger set comes later
  // than the set that links to it.
  auto find = [&](const std::array<std::int8_t, FaceCount>& counts) {
    for (int k = 0; k < KeptSetCount; ++k) {
      if (sets[k].counts == counts) return static_cast<std::int16_t>(k);
    }
    return std::int16_t{-1};
  };
  constexpr double factorial[] = {1, 1, 2, 6, 24, 120};
  for (KeptSet& set : sets) {
    // Counts the orders in which the dice can show these faces: for 5 5 6 that is 3! / (2! * 1!) =
    // 3, out of 216 outcomes.
    double ways = factorial[set.size];
    double outcomes = 1;
    for (int f = 0; f < FaceCount; ++f) {
      ways /= factorial[set.counts[f]];
      std::array<std::int8_t, FaceCount> other = set.counts;
      ++other[f];
      set.plus[f] = set.size < DiceCount ? find(other) : std::int16_t{-1};
      other[f] = static_cast<std::int8_t>(set.counts[f] - 1);
      if (set.counts[f] > 0) set.fewer[set.fewerCount++] = find(other);
    }
    for (int d = 0; d < set.size; ++d) outcomes *= FaceCount;
    set.probability = ways / outcomes;
  }
  return sets;
}

}  // namespace

const std::array<KeptSet, KeptSetCount>& KeptSets() {
  static const std::array<KeptSet, KeptSetCount> sets = MakeKeptSets();
  return sets;
}

int KeptSetOf(const std::int16_t* faces, int count) {
  const auto& sets = KeptSets();
  // Set 0 is the empty one, so no dice gives 0. More than DiceCount faces would step onto the -1
  // link and index out of the table.
  int k = 0;
  for (int i = 0; i < count; ++i) {
    assert(faces[i] >= 0 && faces[i] < FaceCount);
    k = sets[k].plus[faces[i]];
  }
  return k;
}
