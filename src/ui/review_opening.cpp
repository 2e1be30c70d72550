/*
 * Opens the review when the coach's table is at hand; otherwise reviewWaiting holds the request
 * until OpenWaitingReview runs the same path again or DropWaitingReview cancels it.
 */
#include "ui/review_opening.h"

#include "coach/game_review.h"
#include "dialogs/review_dialog.h"
#include "platform/api/win_user.h"
#include "ui/coach_keeper.h"
#include "ui/commands.h"
#include "ui/finished_games.h"

using namespace win;

namespace {

bool reviewWaiting = false;

}  // namespace

void ReviewLastGame(HWND mainWindow) {
  const PlayedGame* game = LastFinishedGame();
  if (!game) return;
  const CoachTable* table = CoachTableOrStart(mainWindow);
  if (!table) {
    reviewWaiting = true;
    SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    return;
  }
  PrepareReview(*game, ReviewGame(*table, *game));
  RunModalDialog(mainWindow, "VLREVIEW", VLREVIEWWNDPROC);
}

void OpenWaitingReview(HWND mainWindow) {
  if (!reviewWaiting) return;
  // Cleared before the retry, since ReviewLastGame sets it again when there is still no table.
  reviewWaiting = false;
  SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
  ReviewLastGame(mainWindow);
}

void DropWaitingReview() { reviewWaiting = false; }
