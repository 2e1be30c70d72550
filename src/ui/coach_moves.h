// The coach's move made with the game's own means: Hint for a person, and
// the computer opponent's steps for player 2.
#pragma once

#include "platform/api/win_types.h"

// A turn is open: a game runs and its turn has had its first roll.
bool TurnIsOpen();

// With two players and the option on, player 2 is the computer; its game
// is not offered to the high-score table.
bool ComputerPlays(int player);

// The computer has the turn: the board takes no clicks or keys.
bool ComputerIsPlaying();

// Hint: marks exactly the dice the coach would roll again, or makes its
// best row the pending row. Nothing while no turn is open or the computer
// plays; while the table is being made, the wait cursor shows and the hint
// follows once it arrives.
void Hint(win::HWND mainWindow);

// The coach's table is ready: a hint that waited for it is given.
void GiveWaitingHint(win::HWND mainWindow);

// The window is going: a hint that waits goes with it, and the computer's
// draws start afresh in the next window, as in a fresh process.
void EndCoachMoves();

// Runs the computer's timer exactly while the computer has the turn.
void PaceComputer(win::HWND mainWindow);

// The computer's timer: one step of its turn (its marks, a roll, its row,
// or the score), then the pace for what follows.
void ComputerStep(win::HWND mainWindow);
