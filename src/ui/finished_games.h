// The games finished since start-up: the last one is kept for the review,
// and each is appended to the journal. A game the journal could not take
// stays in memory and goes in with the next one that is written; the
// first failure is reported, the later ones are not.
#pragma once

#include "engine/played_game.h"

// The game the engine has just logged to its end.
void KeepFinishedGame();

// The last finished game, or null before the first one.
const PlayedGame* LastFinishedGame();

// As at a fresh start: no game finished, nothing waiting for the journal.
void ForgetFinishedGames();
