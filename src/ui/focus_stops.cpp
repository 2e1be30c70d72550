#include "ui/focus_stops.h"

#include <cassert>

#include "platform/win_user.h"
#include "ui/board_layout.h"

using namespace win;

std::int16_t currentStop = -1;

namespace {

constexpr int ButtonStop = 5;
constexpr int PointerInset = 4;

// The stops after the button are the scoring rows in index order.
constexpr int FirstRowStop = ButtonStop + 1;

}  // namespace

const BoardRect& FocusStopRect(int stop) {
  assert(stop >= 0 && stop < FocusStopCount);
  if (stop < DiceCount) return gameState.dice[stop].rect;
  if (stop == ButtonStop) return boardLayout.buttonRect;
  return gameState.rows[ScoringRows[stop - FirstRowStop]].rect;
}

void MoveFocusTo(HWND mainWindow, int stop) {
  const BoardRect& rect = FocusStopRect(stop);
  POINT target{rect.right - PointerInset, rect.bottom - PointerInset};
  ClientToScreen(mainWindow, &target);
  SetCursorPos(target.x, target.y);
  currentStop = static_cast<std::int16_t>(stop);
}
