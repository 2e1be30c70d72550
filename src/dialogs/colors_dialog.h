// The Colors dialog: one owner-drawn list of the sixteen palette colours for each of the five colour roles.
#pragma once

#include "platform/win_types.h"

win::BOOL VLCOLORWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
