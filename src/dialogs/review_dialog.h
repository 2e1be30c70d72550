// The review of the last game: for each player, turn by turn, the dice of
// each decision, what was played, what the coach would have played, and
// the points lost; above them the player's total, points lost and luck.
#pragma once

#include <vector>

#include "coach/game_review.h"
#include "engine/played_game.h"
#include "platform/api/win_types.h"

// What the next review dialog shows; the game must outlive the dialog.
void PrepareReview(const PlayedGame& game, std::vector<CardReview> reviews);

win::BOOL VLREVIEWWNDPROC(win::HWND dialog, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
