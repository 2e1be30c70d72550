// Painting the main window: the whole board from the game's records.
#pragma once

#include "platform/api/win_types.h"

// The main window's WM_PAINT: before the first game only the background
// and the status line with the version text, afterwards the card (when
// the area to repaint meets it), the shadow, the dice in that area and the
// status line.
void PaintBoard(win::HWND mainWindow);

// The board's part of a paint on the given DC, for the area to repaint:
// card, shadow and dice, not the status line.
void DrawBoard(win::HDC dc, const win::RECT& update);

// Paints the card afresh, background erased, before returning.
void RepaintCard(win::HWND mainWindow);
