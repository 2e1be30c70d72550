// The strip along the bottom of the main window: a name or the version
// text at its left end, the player's averages at its right end.
#pragma once

#include "platform/api/win_types.h"
#include "res/version.h"

// Redraws the status line whole on a DC of its own: the text, and the
// current player's statistics once a game of theirs has been counted.
void DrawStatusLine(win::HWND mainWindow, const char* text);

// The same on the given DC, for a client area of that rectangle and a
// menu bar of that height.
void DrawStatusLine(win::HDC dc, const win::RECT& client, int menuHeight, const char* text);

// Where the strip lies in the main window.
win::RECT StatusRect(win::HWND mainWindow);

// The current player's statistics as the right end shows them; empty
// until that player has a counted game.
void FormatStatistics(char (&text)[64]);
