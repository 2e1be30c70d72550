/*
 * Shows a played game's decisions one turn at a time, with all state in the single `view`.
 * PrepareReview must fill it before the dialog opens, because the handlers use the game and
 * reviews unchecked. The buttons change the player or turn in `view` and then redraw the texts
 * from it.
 */
#include "dialogs/review_dialog.h"

#include <cstdio>
#include <string>

#include "coach/choice_text.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_message_table.h"
#include "platform/api/win_user.h"
#include "res/resource_ids.h"

using namespace win;

namespace {

// The dialog is modal, so one is open at a time.
struct ReviewView {
  const PlayedGame* game = nullptr;
  // Indexed by player like the game's names, so it needs an entry for each player OtherPlayer can
  // reach.
  std::vector<CardReview> reviews;
  int player = 0;
  int turn = 0;
};
ReviewView view;

std::string Points(const char* format, double points) {
  char text[32];
  std::snprintf(text, sizeof text, format, points);
  return text;
}

void SetText(HWND dialog, int id, const std::string& text) { SetDlgItemText(dialog, id, text.c_str()); }

void ShowPlayer(HWND dialog) {
  const CardReview& review = view.reviews[view.player];
  // Luck carries its sign: 0.5 reads +0.50.
  SetText(dialog, ReviewPlayerLine, view.game->names[view.player] + ": total " + std::to_string(review.total) + ", points lost " +
                                        Points("%.2f", review.lost) + ", luck " +
                                        Points("%+.2f", review.luck));
}

void ShowTurn(HWND dialog) {
  SetText(dialog, ReviewTurnLine, "Turn " + std::to_string(view.turn + 1) + " of " + std::to_string(TurnsPerPlayer));
  int row = 0;
  for (const ReviewedDecision& d : view.reviews[view.player].decisions) {
    // The decisions cover the whole card, so other turns are passed over, as are decisions beyond
    // the rows the dialog has.
    if (d.turn != view.turn || row == ReviewRows) continue;
    // The fourth cell goes by the points lost, so a different choice worth just as much also reads
    // "the same".
    const std::string cells[ReviewColumns] = {
        std::to_string(d.roll), FacesText(d.faces), ChoiceText(d.made, d.faces, d.extra),
        d.lost > 0 ? ChoiceText(d.best, d.faces, d.extra) : "the same", Points("%.2f", d.lost),
    };
    for (int c = 0; c < ReviewColumns; ++c) SetText(dialog, ReviewCellBase + ReviewColumns * row + c, cells[c]);
    ++row;
  }
  // Clears what a longer turn left behind: after three decisions, a turn with one blanks the
  // second and third rows.
  for (; row < ReviewRows; ++row) {
    for (int c = 0; c < ReviewColumns; ++c) SetText(dialog, ReviewCellBase + ReviewColumns * row + c, "");
  }
  EnableWindow(GetDlgItem(dialog, ReviewPrevious), view.turn > 0 ? TRUE : FALSE);
  EnableWindow(GetDlgItem(dialog, ReviewNext), view.turn + 1 < TurnsPerPlayer ? TRUE : FALSE);
}

// The keyboard starts on Next, the first button that does anything at
// the first turn.
BOOL OnInitDialog(HWND dialog, WPARAM, LPARAM) {
  view.player = 0;
  view.turn = 0;
  EnableWindow(GetDlgItem(dialog, ReviewOtherPlayer), view.game->players > 1 ? TRUE : FALSE);
  ShowPlayer(dialog);
  ShowTurn(dialog);
  SetFocus(GetDlgItem(dialog, ReviewNext));
  // FALSE keeps the dialog manager from moving the focus just set.
  return FALSE;
}

// A button that becomes disabled passes the keyboard on to OK.
void KeepFocusUsable(HWND dialog) {
  if (!IsWindowEnabled(GetFocus())) SetFocus(GetDlgItem(dialog, IDOK));
}

void Previous(HWND dialog) {
  if (view.turn > 0) --view.turn;
  // ShowTurn must come first: it disables the button at the first turn, and only then can
  // KeepFocusUsable see that the focus has to move.
  ShowTurn(dialog);
  KeepFocusUsable(dialog);
}

void Next(HWND dialog) {
  if (view.turn + 1 < TurnsPerPlayer) ++view.turn;
  ShowTurn(dialog);
  KeepFocusUsable(dialog);
}

void OtherPlayer(HWND dialog) {
  // Two players alternate 0, 1, 0; the turn stays, so both can be compared at the same point.
  view.player = (view.player + 1) % view.game->players;
  ShowPlayer(dialog);
  ShowTurn(dialog);
}

void Close(HWND dialog) { EndDialog(dialog, 1); }

// OK, Enter, Escape and Close all end it the same way.
constexpr HandlerEntry<DialogCommand> Commands[] = {
    {IDOK, Close},
    {IDCANCEL, Close},
    {ReviewPrevious, Previous},
    {ReviewNext, Next},
    {ReviewOtherPlayer, OtherPlayer},
};

constexpr HandlerEntry<DialogHandler> Handlers[] = {
    {WM_INITDIALOG, OnInitDialog},
};

}  // namespace

void PrepareReview(const PlayedGame& game, std::vector<CardReview> reviews) {
  // Only the game's address is kept, while the reviews are moved in and owned here.
  view = ReviewView{&game, std::move(reviews), 0, 0};
}

BOOL VLREVIEWWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleDialogMessage(Handlers, Commands, dialog, message, wParam, lParam);
}
