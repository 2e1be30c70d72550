// The game's arithmetic on the current player's card: what a row is worth
// for the dice on the table, the extra 100 for a further five of a kind,
// and the computed rows SUBTOTAL, BONUS and TOTAL SCORE.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

constexpr ScoreCell BonusThreshold = 63;
constexpr ScoreCell BonusPoints = 35;
constexpr ScoreCell ExtraFiveOfAKind = 100;

// What the scoring row is worth for these faces (0..5 each), without the
// extra for a further five of a kind.
ScoreCell RowScore(RowIndex row, const std::int16_t (&faces)[DiceCount]);

// Writes the current dice's score into the current player's empty cell of
// the scoring row, adds the extra 100 to the five-of-a-kind row when it is
// earned (setting `bonusApplied`), and redraws the row's cell. The caller
// follows with UpdateTotals.
void EvaluateRow(RowIndex row);

// Recomputes the current player's SUBTOTAL, BONUS, TOTAL SCORE and
// `parDiff` without drawing; the board's paint uses this.
void ComputeTotals();

// ComputeTotals, then redraws the cells of SUBTOTAL, BONUS, the
// five-of-a-kind row and TOTAL SCORE.
void UpdateTotals();

// Empties the pending row's cell and takes back an extra 100 its evaluation
// added; the row loses its inverted look. Leaves `pendingRow` and the
// totals to the caller.
void WithdrawPending();
