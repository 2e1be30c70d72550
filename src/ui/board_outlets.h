// The engine's outlets on the screen: drawing on a DC of the main window,
// the action button, the alternation timer, and the high-score table for
// a finished player.
#pragma once

#include "platform/api/win_types.h"

// From now on every engine operation shows on this window.
void InstallBoardOutlets(win::HWND mainWindow);

// The window is going: the engine has nowhere to show anything.
void RemoveBoardOutlets();
