// The nineteen places the pointer stands on when the board is played from
// the keyboard: the five dice, the action button and the thirteen scoring
// rows, each with the stop that Tab and each arrow key lead to.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "platform/api/win_types.h"

struct FocusStop {
  // The layout's own rectangle, which is computed only at start-up.
  const BoardRect& rect;
  std::uint8_t up;
  std::uint8_t down;
  std::uint8_t left;
  std::uint8_t right;
  std::uint8_t tab;
};

constexpr int FocusStopCount = 19;

extern const FocusStop FocusStops[FocusStopCount];

// The stop last moved to; -1 until the first move, and never reset.
extern std::int16_t currentStop;

// Puts the pointer 4 pixels inside the stop's bottom-right corner and makes
// it the current stop.
void MoveFocusTo(win::HWND mainWindow, int stop);

// The first stop under the pointer, or -1.
int StopUnderPointer(win::HWND mainWindow);

// Tab or an arrow key: moves on from the stop under the pointer, or from
// the current stop when the pointer is over none. The very first move goes
// to die 0 whatever the key.
void MoveFocusWithKey(win::HWND mainWindow, int key);
