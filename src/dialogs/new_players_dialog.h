// The New Players dialog: one or two players and their names. Ends with 1
// after OK, which stores the choice in the game and the settings file, and
// with 0 after Cancel, which changes nothing.
#pragma once

#include "platform/api/win_types.h"

win::BOOL VLWHOWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
