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

// Takes over the table of a worker that has finished: at CoachTableReady,
// or once the window is going. The loop's thread sees the table only from
// here, never at whatever moment the worker happens to finish, so the
// post's arrival alone decides when the coach can move.
void TakeCoachTable();

// A worker has started and its table is not taken over yet.
bool CoachTableBeingMade();

// Waits for a worker still at work, which has posted CoachTableReady by
// then.
void WaitForCoachWorker();

// No table and no worker, as in a fresh process (for tests that start the
// program more than once and must replay it exactly).
void ForgetCoachTable();
