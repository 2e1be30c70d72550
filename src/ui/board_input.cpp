#include "ui/board_input.h"

#include "engine/game_state.h"
#include "engine/outlets.h"
#include "engine/turn_flow.h"
#include "platform/api/win_user.h"
#include "ui/board_layout.h"
#include "ui/coach_moves.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

// The first die that holds the point, or -1.
int DieAt(POINT point) {
  for (int die = 0; die < DiceCount; ++die) {
    if (Contains(gameState.dice[die].rect, point)) return die;
  }
  return -1;
}

// A die, or else the first scoring row, that holds the point. The dice are
// final after the third roll, and a click on one then tests no row.
void ClickDieOrRow(POINT point) {
  if (const int die = DieAt(point); die >= 0) {
    if (gameState.rollCount < RollsPerTurn) ToggleDie(die);
    return;
  }
  for (RowIndex row : ScoringRows) {
    if (!Contains(gameState.rows[row].rect, point)) continue;
    ChooseRow(row);
    return;
  }
}

// A row the current player can still choose, or take back.
bool IsOpenRowAt(RowIndex row, POINT point) {
  return Contains(gameState.rows[row].rect, point) && (CurrentCell(row) < 0 || row == gameState.pendingRow);
}

void SetPointer(HINSTANCE instance, LPCSTR name) { SetCursor(LoadCursor(instance, name)); }

}  // namespace

void ClickBoard(HWND, POINT point) {
  if (ComputerIsPlaying()) return;
  if (gameState.turnsLeft == 0) {
    MessageBeep(0);
    return;
  }
  {
    // The operations the click calls share one DC of the window.
    DrawingScope drawing;
    ClickDieOrRow(point);
  }
  UpdateActionButton();
}

// The game's state is not looked at: after a game the hand still shows
// over the dice while fewer than three rolls were made.
void ShapePointer(HWND, WPARAM, LPARAM lParam) {
  const POINT point = MAKEPOINT(lParam);
  // Over a final die the pointer keeps whatever shape it had.
  if (DieAt(point) >= 0) {
    if (gameState.rollCount < RollsPerTurn) SetPointer(windowHandles.instance, "VLHAND");
    return;
  }
  for (RowIndex row : ScoringRows) {
    if (!IsOpenRowAt(row, point)) continue;
    SetPointer(windowHandles.instance, "VLPENCIL");
    return;
  }
  SetPointer(HINSTANCE(), IDC_ARROW);
}

void ShowPointer(HWND, WPARAM, LPARAM) { ShowCursor(TRUE); }

void HidePointer(HWND, WPARAM, LPARAM) { ShowCursor(FALSE); }
