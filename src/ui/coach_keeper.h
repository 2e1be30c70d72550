// The coach's table, made on first need on a worker thread so that the
// window keeps answering meanwhile. The layer's queue belongs to the
// message loop's thread alone, so the worker posts nothing: the main
// window looks for the finished table on a short timer and takes it over.
#pragma once

#include "coach/coach_table.h"
#include "platform/api/win_types.h"

// The table, or null while it is being made; the first call starts the
// worker and the main window's poll timer.
const CoachTable* CoachTableOrStart(win::HWND mainWindow);

// The poll timer's tick: takes the finished table over and stops the
// timer. True when the table arrived with this tick.
bool CollectCoachTable(win::HWND mainWindow);

// The window is going: waits for a worker still at work.
void WaitForCoachWorker();
