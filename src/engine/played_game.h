// A game as it was played: every roll, every throw and every row of every
// turn, so that it can be kept, read back and replayed card by card.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/game_state.h"

using Faces = std::array<std::int16_t, DiceCount>;  // 0..5 each, in die order

struct PlayedTurn {
  std::int16_t player = 0;                     // 0 or 1
  std::int16_t rolls = 1;                      // 1..3
  std::array<Faces, RollsPerTurn> faces{};     // after each roll
  std::array<std::uint8_t, RollsPerTurn - 1> thrown{};  // before roll k + 2: bit i set threw die i again
  RowIndex row = NoRow;                        // the card row scored
};

struct PlayedGame {
  std::string date;  // local time, 2026-12-18T10:15:00
  int players = 1;
  std::array<std::string, MaxPlayers> names;   // Windows-1252, as the game keeps them
  std::vector<PlayedTurn> turns;               // in the order they were played
  std::array<int, MaxPlayers> totals{};        // each player's TOTAL SCORE
};

// One player's card as scoring rows fill it: the scoring rows' cells, the
// computed rows left empty.
using PlayedCard = std::array<ScoreCell, RowCount>;
PlayedCard EmptyPlayedCard();

// Scores the turn's row with its last roll, adding the extra 100 to the
// five-of-a-kind row when the roll is a further five of a kind.
void ScoreTurn(PlayedCard& card, const PlayedTurn& turn);

// The TOTAL SCORE of the card: its rows, and the BONUS once the SUBTOTAL
// reaches the threshold.
int CardTotal(const PlayedCard& card);
