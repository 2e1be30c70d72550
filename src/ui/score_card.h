// The current player's score card: frame, grid, labels and score cells,
// the pending row's inverted look, and the card's drop shadow.
#pragma once

#include "engine/game_state.h"
#include "platform/api/win_types.h"

// The whole card: frame, message area, row frame, grid (not on a small
// screen), the current player's totals recomputed, every label and cell,
// and the pending row inverted.
void DrawCard(win::HDC dc);

// Shows the row's cell of the current player, blank when empty; for
// SUBTOTAL also the difference from par beside it while subtotal help is on.
void DrawScoreCell(win::HDC dc, RowIndex row);

// Inverts the row's label, score and the line between them, leaving the
// card's frame and the grid lines around it alone: twice restores it.
void InvertRow(win::HDC dc, RowIndex row);

// A black shadow 10 pixels wide below and right of the card, whatever
// the colours.
void DrawCardShadow(win::HDC dc);
