// The About box: the program's name and version beside a die whose face changes once a second.
#pragma once

#include "platform/api/win_types.h"

win::BOOL VLABOUTWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
