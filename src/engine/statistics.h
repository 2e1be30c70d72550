// Counting games into the players' statistics.
#pragma once

// True when the player has filled the whole card in the game in progress
// (and it was counted then): with one player when no turn is left; with
// two, player 0 once only player 1's last turn is left.
bool PlayerGameIsComplete(int player);

// Counts one game for the player: a game played, and the player's TOTAL
// SCORE added to the sum unless that cell is still empty.
void CountGame(int player);
