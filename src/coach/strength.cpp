#include "coach/strength.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/scoring.h"

namespace {

struct Habits {
  Strength strength;
  const char* word;
  // Points of expected score that make a choice e times less likely than the best.
  double temperature;
  // A choice that loses more than this is never taken: nobody who knows the
  // rules scores 0 with a good row open, or breaks up a made straight.
  double tolerance;
};

constexpr Habits habits[] = {
    {Strength::Beginner, "beginner", 2.4, 12.0},
    {Strength::Good, "good", 1.0, 6.0},
    {Strength::Perfect, "perfect", 0.0, 0.0},
};

const Habits& HabitsOf(Strength strength) {
  const Habits* found = std::find_if(std::begin(habits), std::end(habits), [&](const Habits& h) { return h.strength == strength; });
  assert(found != std::end(habits));
  return *found;
}

// A row that would get nothing, not even the extra for a further five of a kind.
bool ScoresNothing(const Choice& choice, const Position& position) {
  if (choice.row == NoRow) return false;
  const bool fiveOfAKind = std::all_of(std::begin(position.faces), std::end(position.faces),
                                       [&](std::int16_t face) { return face == position.faces[0]; });
  return RowScore(choice.row, position.faces) == 0 && !(fiveOfAKind && position.card[RowVorrel] > 0);
}

}  // namespace

const char* StrengthWord(Strength strength) { return HabitsOf(strength).word; }

std::optional<Strength> StrengthNamed(std::string_view word) {
  const auto sameWord = [&](const Habits& h) {
    return std::string_view(h.word).size() == word.size() &&
           std::equal(word.begin(), word.end(), h.word, [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
  };
  const Habits* found = std::find_if(std::begin(habits), std::end(habits), sameWord);
  if (found == std::end(habits)) return std::nullopt;
  return found->strength;
}

const Choice& ChooseAtStrength(const Advice& advice, const Position& position, Strength strength, std::mt19937& random) {
  assert(!advice.choices.empty());
  const Habits& h = HabitsOf(strength);
  const double best = advice.choices.front().expected;
  if (h.temperature <= 0) return advice.choices.front();
  // The choices come best first, so those within the tolerance lead. A row
  // is given up for nothing only where that is the best there is.
  const bool nothingIsBest = ScoresNothing(advice.choices.front(), position);
  std::vector<double> weights;
  for (const Choice& choice : advice.choices) {
    if (best - choice.expected > h.tolerance) break;
    const bool sensible = nothingIsBest || !ScoresNothing(choice, position);
    weights.push_back(sensible ? std::exp((choice.expected - best) / h.temperature) : 0.0);
  }
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  return advice.choices[pick(random)];
}
