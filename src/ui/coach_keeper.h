// The coach's table, made on first need on a worker thread so that the
// window keeps answering meanwhile. The worker touches no window and no
// game state: it hands the finished table over and posts the main window
// CoachTableReady.
#pragma once

#include "coach/coach_table.h"
#include "platform/api/win_user.h"

// Posted to the main window once the table can be had.
constexpr win::UINT CoachTableReady = win::WM_USER + 1;

// The table, or null while it is being made; the first call starts the
// worker, which posts CoachTableReady to `mainWindow` when done.
const CoachTable* CoachTableOrStart(win::HWND mainWindow);

// The window is going: waits for a worker still at work.
void WaitForCoachWorker();
