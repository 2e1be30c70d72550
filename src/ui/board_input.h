// What the main window does with the mouse and the keyboard on the board.
#pragma once

#include "platform/win_types.h"

// The main window's WM_LBUTTONDOWN at a point of the client area: marks a
// die or chooses a row while a game runs, then enables the action button
// when its command applies; a click while no game runs only beeps.
void ClickBoard(win::HWND mainWindow, win::POINT point);
