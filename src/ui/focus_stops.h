// The nineteen places the pointer stands on when the board is played from
// the keyboard: the five dice, the action button and the thirteen scoring
// rows.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "platform/win_types.h"

constexpr int FocusStopCount = 19;

// The stop last moved to; -1 until the first move.
extern std::int16_t currentStop;

// The rectangle of stop 0..18 on the board.
const BoardRect& FocusStopRect(int stop);

// Puts the pointer 4 pixels inside the stop's bottom-right corner and makes
// it the current stop.
void MoveFocusTo(win::HWND mainWindow, int stop);
