// The program's own records as a fresh process has them, for a test that
// starts the program more than once.
#pragma once

#include "engine/game_state.h"
#include "storage/settings.h"
#include "ui/commands.h"
#include "ui/focus_stops.h"
#include "ui/window_handles.h"

inline void ForgetProgram() {
  gameState = GameState{};
  settings = Settings{};
  windowHandles = WindowHandles{};
  NewHighScoreRank = 0;
  currentStop = -1;
}
