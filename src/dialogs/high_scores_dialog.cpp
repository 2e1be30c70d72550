#include "dialogs/high_scores_dialog.h"

#include <cassert>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_message_table.h"
#include "res/resource_ids.h"
#include "storage/high_score_table.h"

using namespace win;

namespace {

constexpr UINT BlinkTimer = 1;
constexpr UINT BlinkMs = 500;

// The dialog is modal, so one is open at a time.
struct Blink {
  bool running = false;
  bool iconShown = false;
};
Blink blink;

void SetItemText(HWND dialog, int id, std::string_view text) {
  SetWindowText(GetDlgItem(dialog, id), std::string(text).c_str());
}

// A missing or damaged entry leaves its row's texts empty.
void ShowRank(HWND dialog, int rank) {
  const HighScoreRecord record = ReadHighScore(rank);
  if (record.Empty()) return;
  SetItemText(dialog, NameBase + rank, RecordName(record));
  SetItemText(dialog, ScoreBase + rank, RecordScore(record));
  SetItemText(dialog, DateBase + rank, RecordDate(record));
}

// The turn flow has just counted a finished card: the game is over, or
// player 0 of two has filled the last row.
bool GameJustCompleted() {
  return gameState.turnsLeft == 0 || (gameState.numPlayers == 2 && gameState.turnsLeft == 1);
}

BOOL OnInitDialog(HWND dialog, WPARAM, LPARAM) {
  for (int rank = 1; rank <= HighScoreRanks; ++rank) ShowRank(dialog, rank);
  const bool blinks = NewHighScoreRank != 0 && GameJustCompleted();
  if (blinks) SetTimer(dialog, BlinkTimer, BlinkMs, nullptr);
  blink = Blink{blinks, blinks};
  return TRUE;
}

BOOL OnTimer(HWND dialog, WPARAM, LPARAM) {
  assert(NewHighScoreRank >= 1 && NewHighScoreRank <= HighScoreRanks);
  blink.iconShown = !blink.iconShown;
  ShowWindow(GetDlgItem(dialog, RankIconBase + NewHighScoreRank), blink.iconShown ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void Close(HWND dialog) {
  if (blink.running) KillTimer(dialog, BlinkTimer);
  blink = Blink{};
  NewHighScoreRank = 0;
  EndDialog(dialog, 1);
}

// OK, Enter, Escape and Close all end it the same way.
constexpr HandlerEntry<DialogCommand> Commands[] = {
    {IDOK, Close},
    {IDCANCEL, Close},
};

constexpr HandlerEntry<DialogHandler> Handlers[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_TIMER, OnTimer},
};

}  // namespace

BOOL VLHISCOREWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleDialogMessage(Handlers, Commands, dialog, message, wParam, lParam);
}
