#include "ui/commands.h"

#include <array>

#include "engine/game_flow.h"
#include "engine/game_state.h"
#include "dialogs/about_box.h"
#include "dialogs/colors_dialog.h"
#include "dialogs/high_scores_dialog.h"
#include "engine/turn_flow.h"
#include "platform/win_dialogs.h"
#include "platform/win_user.h"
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

// The dialogs that do their own work: their results are not looked at.
void AboutCommand(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLABOUT", VLABOUTWNDPROC); }
void ColorsCommand(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLCOLOR", VLCOLORWNDPROC); }
void HighScoresCommand(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLHISCORE", VLHISCOREWNDPROC); }

struct CommandHandler {
  WPARAM command;
  void (*handle)(HWND, LPARAM);
};

constexpr std::array<CommandHandler, 6> Commands{{
    {200, AboutCommand},
    {ActionButtonId, ActionCommand},
    {202, ColorsCommand},
    {209, HighScoresCommand},
    {StartGameCommand, StartGameNow},
    {NewPlayersCommand, NewPlayersCommandWithoutDialog},
}};

}  // namespace

void DispatchCommand(HWND mainWindow, WPARAM command, LPARAM lParam) {
  for (const CommandHandler& handler : Commands) {
    if (handler.command == command) handler.handle(mainWindow, lParam);
  }
}

std::int16_t RunModalDialog(HWND owner, const char* templateName, DLGPROC procedure) {
  const DLGPROC instance = MakeProcInstance(procedure, windowHandles.instance);
  const int result = DialogBox(windowHandles.instance, templateName, owner, instance);
  FreeProcInstance(instance);
  return static_cast<std::int16_t>(result);
}
