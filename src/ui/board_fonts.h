// The two fonts of the card and the system font's metrics that place the
// status line's texts, made while the main window is created.
#pragma once

#include "platform/api/win_types.h"

// Fills `statusCharWidth` and `statusLineHeight` of the layout and the
// drawing set's `bigFont` and `smallFont`, measuring on a DC of the window.
void CreateBoardFonts(win::HWND mainWindow);

// The same on a DC that still has its default font, the system font.
void CreateBoardFonts(win::HDC dc);
