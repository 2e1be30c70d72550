#include "ui/main_window_play.h"

#include <array>

#include "engine/game_flow.h"
#include "engine/game_state.h"
#include "engine/turn_flow.h"
#include "platform/win_user.h"
#include "ui/board_layout.h"
#include "ui/main_window.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

// The caption's first letter says what the button does.
void ActionCommand(HWND mainWindow, LPARAM) {
  SetFocus(mainWindow);
  UpdateWindow(mainWindow);
  char caption[10];
  GetWindowText(windowHandles.actionButton, caption, sizeof caption);
  switch (caption[0]) {
    case 'R': RollCommand(); break;
    case 'S': ScoreCommand(); break;
    case 'N': PostMessage(mainWindow, WM_COMMAND, StartGameCommand, 0); break;
    default: break;
  }
}

void StartGameNow(HWND, LPARAM) { StartGame(); }

// There is no dialog to ask for the players in: the stored players, as the
// settings file gave them, play the next game from fresh statistics.
void NewPlayersCommandWithoutDialog(HWND, LPARAM) {
  ResetStatistics();
  StartGame();
}

struct CommandHandler {
  WPARAM command;
  void (*handle)(HWND, LPARAM);
};

constexpr std::array<CommandHandler, 3> Commands{{
    {ActionButtonId, ActionCommand},
    {StartGameCommand, StartGameNow},
    {NewPlayersCommand, NewPlayersCommandWithoutDialog},
}};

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

void DispatchCommand(HWND mainWindow, WPARAM command, LPARAM lParam) {
  for (const CommandHandler& handler : Commands) {
    if (handler.command == command) handler.handle(mainWindow, lParam);
  }
}

void ClickBoard(HWND, POINT point) {
  if (gameState.turnsLeft == 0) {
    MessageBeep(0);
    return;
  }
  ClickDieOrRow(point);
  UpdateActionButton();
}
