// What the main window does with the mouse and the keyboard on the board.
// Each handler takes the message's wParam and lParam.
#pragma once

#include "platform/api/win_types.h"

// WM_LBUTTONDOWN at a point of the client area: marks a die or chooses a
// row while a game runs, then enables the action button when its command
// applies; a click while no game runs only beeps, one while the computer
// plays does nothing.
void ClickBoard(win::HWND mainWindow, win::POINT point);

// WM_MOUSEMOVE: the hand over a die that may still be marked, the pencil
// over a row that may be chosen or withdrawn, else the arrow.
void ShapePointer(win::HWND mainWindow, win::WPARAM wParam, win::LPARAM lParam);

// WM_KEYDOWN and WM_KEYUP: the board played from the keyboard. Every key
// press acts, auto-repeated ones too; while the computer plays, the keys
// that play the board wait and Escape, F1 and F2 still act.
void PressBoardKey(win::HWND mainWindow, win::WPARAM key, win::LPARAM lParam);
void ReleaseBoardKey(win::HWND mainWindow, win::WPARAM key, win::LPARAM lParam);

// WM_SETFOCUS and WM_KILLFOCUS. Without a mouse the pointer starts hidden,
// so it shows exactly while the board has the keys, marking the current
// stop; with a mouse it stays visible.
void ShowPointer(win::HWND mainWindow, win::WPARAM wParam, win::LPARAM lParam);
void HidePointer(win::HWND mainWindow, win::WPARAM wParam, win::LPARAM lParam);
