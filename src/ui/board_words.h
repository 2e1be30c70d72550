// The game in words for a screen reader, read from the game as the board
// shows it: a roll's faces, whose turn it is, the totals, a game's end and
// where the game stands. Faces are always said as numbers. Windows-1252,
// as the names are.
#pragma once

#include <string>

// "Roll 2: 3, 3, 5, 6, 1"; the first roll of a two-player turn begins
// with whose turn it is, and a game's first roll with "New game".
std::string RollInWords();

// "Game over. Ann 231, Bob 198. Ann wins."
std::string GameOverInWords();

// "New high score: Ann, 231, place 2."
std::string HighScoreInWords(int player, int rank);

// The pending row and the score it would take: "Chance 18".
std::string PendingInWords();

// Whose turn, the roll, the faces with the marked ones, the pending row
// and its value, and the totals; once the game is over, its end.
std::string StandingInWords();
