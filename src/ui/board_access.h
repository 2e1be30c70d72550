// The board as a screen reader meets it: the parts the main window paints
// itself (the five dice, the message area, the score card as a table of
// rows by players, the status line), read from the game as the paint reads
// it, and their actions done as clicks on them. The action button is a
// control of its own, which the layer describes.
#pragma once

#include "engine/game_state.h"
#include "platform/api/win_access.h"
#include "platform/api/win_types.h"

// The parts' ids.
constexpr int DiePart(int die) { return 1 + die; }
constexpr int CardPart = 10;
constexpr int CellPart(RowIndex row, int player) { return 100 + row * 8 + player; }
// The card's first column names its rows, as it does on the screen.
constexpr int RowNamePart(RowIndex row) { return 100 + row * 8 + 7; }
constexpr int StatusLinePart = 20;
constexpr int MessageAreaPart = 21;

// WM_ACCESSPARTS. Before the first game the board shows only its status
// line, and lists only that.
void ListBoardParts(win::HWND mainWindow, win::AccessParts& parts);

// The keys moved the pointer to the focus stop: a reader hears the die,
// the current player's cell of the row, or the action button.
void NotifyStopFocus(win::HWND mainWindow, int stop);

// WM_ACCESSACTION: a click on the part, when a click there does something
// now (a die that may be marked, a row that may be chosen or withdrawn).
// False when the part has no action now.
bool DoBoardPartAction(win::HWND mainWindow, int partId);
