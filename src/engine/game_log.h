// The game in play as it is played: the turn flow notes each roll and each
// row committed here, so that a finished game can be kept and reviewed
// whoever made the moves.
#pragma once

#include "engine/played_game.h"

// Starts the log of a new game: the players and their names from `gameState`.
void LogNewGame();

// Notes the roll just made by the current player; `thrown` has bit i set for
// each die that was rolled.
void LogRoll(unsigned thrown);

// Notes the row the current player has committed.
void LogScore(RowIndex row);

// Notes the end of the game, before the last player's game is counted:
// each player's TOTAL SCORE.
void LogGameOver();

// The game logged so far; complete once LogGameOver has been called and no
// new game has started.
const PlayedGame& LoggedGame();
bool LoggedGameIsOver();
