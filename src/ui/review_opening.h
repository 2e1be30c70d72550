// Review last game: the review dialog on the last game finished since
// start-up, valued by the coach.
#pragma once

#include "platform/api/win_types.h"

// Opens the dialog; nothing before a game has finished. While the coach's
// table is being made, the wait cursor shows and the dialog follows once it
// arrives.
void ReviewLastGame(win::HWND mainWindow);

// The coach's table is ready: a review that waited for it opens.
void OpenWaitingReview(win::HWND mainWindow);

// The window is going: a review that waits goes with it.
void DropWaitingReview();
