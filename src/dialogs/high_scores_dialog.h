// The High Scores dialog: the six entries of the table with their rank icons; the newest entry's icon blinks.
#pragma once

#include "platform/api/win_types.h"

win::BOOL VLHISCOREWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
