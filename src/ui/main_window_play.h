// What the main window does with the commands and clicks that play a game
// with the mouse: the action button, the start of a game, and clicks on the
// dice and the scoring rows.
#pragma once

#include "platform/win_types.h"

// Command identifiers of WM_COMMAND's wParam.
constexpr win::WPARAM StartGameCommand = 211;   // posted after the current command
constexpr win::WPARAM NewPlayersCommand = 212;  // lParam non-zero: the players are not asked for

// The main window's WM_COMMAND: the action button (its caption says which
// of Roll, Score and New Game it is), the start of a game and the players
// of the next game. Other commands do nothing.
void DispatchCommand(win::HWND mainWindow, win::WPARAM command, win::LPARAM lParam);

// The main window's WM_LBUTTONDOWN at a point of the client area: marks a
// die or chooses a row while a game runs, then enables the action button
// when its command applies; a click while no game runs only beeps.
void ClickBoard(win::HWND mainWindow, win::POINT point);
