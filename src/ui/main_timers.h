// The main window's timers, told apart by their identifiers.
#pragma once

#include "platform/api/win_types.h"

constexpr win::UINT AlternationTimer = 2;  // the finished cards in turn
constexpr win::UINT ComputerTimer = 3;     // the computer opponent's steps
