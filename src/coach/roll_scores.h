// What each scoring row is worth for each distinct roll, taken from the
// engine's RowScore so that the rules live in one place.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "coach/kept_dice.h"
#include "engine/game_state.h"

// Scoring rows are numbered 0..12 here, in the order of ScoringRows.
constexpr int ScoringRowCount = 13;
constexpr int UpperRowCount = 6;  // the first six add to the SUBTOTAL
constexpr int FiveOfAKindRow = 11;
static_assert(ScoringRows[FiveOfAKindRow] == RowVorrel && ScoringRows[UpperRowCount - 1] == RowSixes);

struct RollScores {
  // A row's successors are worked out once per distinct score the row can
  // take; a slot is one such (row, score) pair.
  struct Slot {
    std::int8_t row;
    std::int16_t score;
  };
  std::vector<Slot> slots;                                           // grouped by row
  std::array<std::array<std::uint8_t, ScoringRowCount>, RollCount> slotOf;  // roll, row -> slot
  std::array<bool, RollCount> fiveOfAKind;      // the roll earns the extra once that row holds points
  std::array<std::int16_t, ScoringRowCount> highest;  // the most the row can score
};

const RollScores& TheRollScores();
