/*
 * Ranks the player's options by adding the points already on the card to the expected points that
 * follow each one. Advise loads a TurnBlock from the table for this card and reads the open rows
 * from it first. If throws remain, it runs the block's averaging steps, and AddThrows then reads
 * the values of the kept dice.
 */
#include "coach/advice.h"

#include <algorithm>
#include <array>
#include <memory>

#include "coach/kept_dice.h"
#include "coach/roll_scores.h"
#include "coach/turn_block.h"

namespace {

// Every way to throw some of the dice again, once per distinct set of dice
// kept (the first mask of dice that keeps it).
void AddThrows(Advice& advice, const TurnBlock& block, const Position& position, int present) {
  std::array<bool, KeptSetCount> seen{};
  for (int reroll = 1; reroll < 1 << DiceCount; ++reroll) {
    std::int16_t kept[DiceCount];
    int keptCount = 0;
    for (int i = 0; i < DiceCount; ++i) {
      if (!(reroll >> i & 1)) kept[keptCount++] = position.faces[i];
    }
    const int set = KeptSetOf(kept, keptCount);
    // With dice 5 5 1 2 3, masks 1 and 2 both keep 1 2 3 5, so just mask 1 is listed.
    if (seen[set]) continue;
    seen[set] = true;
    advice.choices.push_back({NoRow, static_cast<std::uint8_t>(reroll), present + block.Kept(set)[0]});
  }
}

}  // namespace

Advice Advise(const CoachTable& table, const Position& position) {
  Advice advice;
  const CardState card = CardStateOf(position.card);
  const bool diceValid = std::all_of(std::begin(position.faces), std::end(position.faces),
                                     [](std::int16_t face) { return face >= 0 && face < FaceCount; });
  // This must come before KeptSetOf, which uses the faces as array indexes.
  if (card.filled == FullCard || position.rollCount < 1 || !diceValid) return advice;

  const int present = PointsOnCard(position.card);
  const int roll = KeptSetOf(position.faces, DiceCount) - FirstRoll;
  const auto block = std::make_unique<TurnBlock>();
  block->Start(table, card);
  for (int j = 0; j < ScoringRowCount; ++j) {
    if (!(card.filled >> j & 1)) advice.choices.push_back({ScoringRows[j], 0, present + block->ScoreValue(j, roll)});
  }
  if (position.rollCount < RollsPerTurn) {
    block->ScoreRolls();
    block->AverageKept();
    // After the first roll two throws are left, so the choice after the next throw is folded in by
    // another best-and-average pass.
    if (position.rollCount == 1) {
      block->BestOfKept();
      block->AverageKept();
    }
    AddThrows(advice, *block, position, present);
  }
  std::stable_sort(advice.choices.begin(), advice.choices.end(),
                   [](const Choice& a, const Choice& b) { return a.expected > b.expected; });
  return advice;
}
