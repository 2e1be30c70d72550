// The Colors dialog "VLCOLOR": one owner-drawn list of the sixteen palette
// colours for each of the five colour roles. OK takes the lists' choices
// into the roles, makes the board's colour objects anew, repaints the main
// window (the dialog's owner) and stores the roles; Cancel changes nothing.
#pragma once

#include "platform/api/win_types.h"

win::BOOL VLCOLORWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
