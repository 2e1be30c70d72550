// A roll of the dice with its short animation.
#pragma once

enum class DiceToRoll { All, Marked };

// Counts the roll and shows its number, then gives each rolled die five new
// faces in five passes, at least 10 ms per face change by the tick count.
// The marked form un-marks the dice it rolls. Keeps the thread busy until
// the last face stands: it neither sleeps nor dispatches messages.
void RollDice(DiceToRoll which);
