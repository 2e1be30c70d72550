// Games: starting one, counting one on demand, and showing both players'
// cards in turn after a two-player game.
#pragma once

// Begins a new game with player 0's first roll. The action button's
// "New Game", a confirmed New Players dialog and New game (F2) lead here.
void StartGame();

// New game (F2): counts the game in progress into the statistics with the
// totals reached so far; the command layer then queues StartGame. A player
// whose game is complete was counted when it ended and is not counted again.
void RestartGame();

// One tick of the alternation timer: the other player's finished card and
// status line.
void AlternateCard();
