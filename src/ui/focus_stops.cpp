#include "ui/focus_stops.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "platform/api/keys.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "ui/board_layout.h"

using namespace win;

// The dice lie left to right, Up and Right going right and wrapping. The
// card's two columns cycle with Up and Down and pair up with Left and Right
// at the same height; Chance has no partner. Tab leaves the dice and the
// button for Ones, and the rows for die 0. The button is never reached from
// another stop: only the pointer puts the keys there.
const FocusStop FocusStops[FocusStopCount] = {
    {gameState.dice[0].rect, 1, 4, 4, 1, 6},
    {gameState.dice[1].rect, 2, 0, 0, 2, 6},
    {gameState.dice[2].rect, 3, 1, 1, 3, 6},
    {gameState.dice[3].rect, 4, 2, 2, 4, 6},
    {gameState.dice[4].rect, 0, 3, 3, 0, 6},
    {boardLayout.buttonRect, 5, 5, 5, 5, 6},
    {gameState.rows[RowOnes].rect, 11, 7, 12, 12, 0},
    {gameState.rows[RowTwos].rect, 6, 8, 13, 13, 0},
    {gameState.rows[RowThrees].rect, 7, 9, 14, 14, 0},
    {gameState.rows[RowFours].rect, 8, 10, 15, 15, 0},
    {gameState.rows[RowFives].rect, 9, 11, 16, 16, 0},
    {gameState.rows[RowSixes].rect, 10, 6, 17, 17, 0},
    {gameState.rows[RowThreeOfAKind].rect, 18, 13, 6, 6, 0},
    {gameState.rows[RowFourOfAKind].rect, 12, 14, 7, 7, 0},
    {gameState.rows[RowFullHouse].rect, 13, 15, 8, 8, 0},
    {gameState.rows[RowSmallStraight].rect, 14, 16, 9, 9, 0},
    {gameState.rows[RowLargeStraight].rect, 15, 17, 10, 10, 0},
    {gameState.rows[RowVorrel].rect, 16, 18, 11, 11, 0},
    {gameState.rows[RowChance].rect, 17, 12, 18, 18, 0},
};

std::int16_t currentStop = -1;

namespace {

constexpr int PointerInset = 4;

struct KeyLink {
  int key;
  std::uint8_t FocusStop::*next;
};

constexpr std::array<KeyLink, 5> KeyLinks{{
    {VK_UP, &FocusStop::up},
    {VK_DOWN, &FocusStop::down},
    {VK_LEFT, &FocusStop::left},
    {VK_RIGHT, &FocusStop::right},
    {VK_TAB, &FocusStop::tab},
}};

// The pointer in the window's logical coordinates, where the stops lie.
POINT PointerOnBoard(HWND mainWindow) {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(mainWindow, &point);
  const HDC dc = GetDC(mainWindow);
  DPtoLP(dc, &point, 1);
  ReleaseDC(mainWindow, dc);
  return point;
}

}  // namespace

int StopUnderPointer(HWND mainWindow) {
  const POINT point = PointerOnBoard(mainWindow);
  for (int stop = 0; stop < FocusStopCount; ++stop) {
    if (Contains(FocusStops[stop].rect, point)) return stop;
  }
  return -1;
}

void MoveFocusTo(HWND mainWindow, int stop) {
  assert(stop >= 0 && stop < FocusStopCount);
  const BoardRect& rect = FocusStops[stop].rect;
  POINT target{rect.right - PointerInset, rect.bottom - PointerInset};
  ClientToScreen(mainWindow, &target);
  SetCursorPos(target.x, target.y);
  currentStop = static_cast<std::int16_t>(stop);
}

void MoveFocusWithKey(HWND mainWindow, int key) {
  const auto link = std::find_if(KeyLinks.begin(), KeyLinks.end(), [key](const KeyLink& l) { return l.key == key; });
  assert(link != KeyLinks.end() && "only Tab and the arrows move the focus");
  const int under = StopUnderPointer(mainWindow);
  const int origin = under >= 0 ? under : currentStop;
  MoveFocusTo(mainWindow, origin < 0 ? 0 : FocusStops[origin].*link->next);
}
