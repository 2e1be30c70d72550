// A turn: marking dice, choosing the pending row, rolling again, committing.
// Input calls ToggleDie and ChooseRow for clicks on the board while a game
// runs, and UpdateActionButton after every such click; the action button
// calls RollCommand ("Roll") or ScoreCommand ("Score").
#pragma once

#include "engine/game_state.h"

// Marks or un-marks die 0..4 for the next roll, withdrawing a pending row
// first. After the third roll the dice are final and nothing happens.
void ToggleDie(int die);

// Makes the empty scoring row the pending row with the dice's score, moves
// the pending mark there from another row, or withdraws it when the row is
// the pending one. A filled row changes nothing.
void ChooseRow(RowIndex row);

// Whether a die is marked to be rolled again.
bool AnyDieMarked();

// Enables the action button exactly when a die is marked or a row is pending.
void UpdateActionButton();

// Rolls the marked dice. The third roll of a player's final turn takes the
// last empty row by itself, and ends a one-player game.
void RollCommand();

// Commits the pending row and passes the turn, or ends the game.
void ScoreCommand();
