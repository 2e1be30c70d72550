#include "ui/board_input.h"

#include "engine/game_state.h"
#include "engine/turn_flow.h"
#include "platform/win_user.h"
#include "ui/board_layout.h"

using namespace win;

namespace {

bool Contains(const BoardRect& r, POINT point) {
  const RECT rect = ToRect(r);
  return PtInRect(&rect, point) != FALSE;
}

// The first die, then the first scoring row, that holds the point.
void ClickDieOrRow(POINT point) {
  for (int die = 0; die < DiceCount; ++die) {
    if (!Contains(gameState.dice[die].rect, point)) continue;
    if (gameState.rollCount < RollsPerTurn) ToggleDie(die);
    return;
  }
  for (RowIndex row : ScoringRows) {
    if (!Contains(gameState.rows[row].rect, point)) continue;
    ChooseRow(row);
    return;
  }
}

}  // namespace

void ClickBoard(HWND, POINT point) {
  if (gameState.turnsLeft == 0) {
    MessageBeep(0);
    return;
  }
  ClickDieOrRow(point);
  UpdateActionButton();
}
