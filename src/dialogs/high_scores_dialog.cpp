#include "dialogs/high_scores_dialog.h"

#include <cassert>
#include <string>
#include <string_view>

#include "engine/game_state.h"
#include "platform/api/win_dialogs.h"
#include "storage/high_score_table.h"

using namespace win;

namespace {

// The controls of rank r are these bases plus r.
constexpr int RankIconBase = 107;
constexpr int DateBase = 115;
constexpr int NameBase = 121;
constexpr int ScoreBase = 128;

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

BOOL OnInitDialog(HWND dialog) {
  for (int rank = 1; rank <= HighScoreRanks; ++rank) ShowRank(dialog, rank);
  const bool blinks = NewHighScoreRank != 0 && GameJustCompleted();
  if (blinks) SetTimer(dialog, BlinkTimer, BlinkMs, nullptr);
  blink = Blink{blinks, blinks};
  return TRUE;
}

BOOL OnTimer(HWND dialog) {
  assert(NewHighScoreRank >= 1 && NewHighScoreRank <= HighScoreRanks);
  blink.iconShown = !blink.iconShown;
  ShowWindow(GetDlgItem(dialog, RankIconBase + NewHighScoreRank), blink.iconShown ? SW_SHOW : SW_HIDE);
  return TRUE;
}

// OK, Enter, Escape and Close all end it the same way.
BOOL OnCommand(HWND dialog, WPARAM id) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  if (blink.running) KillTimer(dialog, BlinkTimer);
  blink = Blink{};
  NewHighScoreRank = 0;
  EndDialog(dialog, 1);
  return TRUE;
}

}  // namespace

BOOL VLHISCOREWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_TIMER: return OnTimer(dialog);
    case WM_COMMAND: return OnCommand(dialog, wParam);
    default: return FALSE;
  }
}
