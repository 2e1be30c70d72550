#include "ui/commands.h"

#include <iterator>

#include "dialogs/about_box.h"
#include "dialogs/colors_dialog.h"
#include "dialogs/high_scores_dialog.h"
#include "dialogs/new_players_dialog.h"
#include "engine/game_flow.h"
#include "engine/game_state.h"
#include "engine/turn_flow.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_help.h"
#include "platform/api/win_menus.h"
#include "platform/api/win_message_table.h"
#include "platform/api/win_user.h"
#include "storage/high_score_table.h"
#include "storage/settings.h"
#include "ui/coach_moves.h"
#include "ui/finished_games.h"
#include "ui/review_opening.h"
#include "ui/score_card.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

// The caption's first letter says what the button does. While the
// computer plays, the button is its own.
void ActionCommand(HWND mainWindow, LPARAM) {
  SetFocus(mainWindow);
  if (ComputerIsPlaying()) return;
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

// The dialogs that do their own work: their results are not looked at.
void ShowAbout(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLABOUT", VLABOUTWNDPROC); }
void ShowColors(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLCOLOR", VLCOLORWNDPROC); }
void ShowHighScores(HWND mainWindow, LPARAM) { RunModalDialog(mainWindow, "VLHISCORE", VLHISCOREWNDPROC); }

// No question and nothing saved: the settings were stored as they changed.
void Exit(HWND mainWindow, LPARAM) { SendMessage(mainWindow, WM_CLOSE, 0, 0); }

void HelpContents(HWND mainWindow, LPARAM) { WinHelp(mainWindow, settings.helpPath, HELP_CONTENTS, 0); }

// The viewer knows its own help: no file is named.
void HelpOnHelp(HWND mainWindow, LPARAM) { WinHelp(mainWindow, nullptr, HELP_HELPONHELP, 0); }

// An empty text opens the search with no keyword chosen.
void HelpSearch(HWND mainWindow, LPARAM) {
  const LParamPointer emptyText("");
  WinHelp(mainWindow, settings.helpPath, HELP_PARTIALKEY, static_cast<DWORD>(emptyText.lParam()));
}

// Only an entry placed in the game that ends next opens the High Scores
// dialog by itself, not one left from a game abandoned with F2.
void BeginGame() {
  NewHighScoreRank = 0;
  StartGame();
}

void StartGameNow(HWND, LPARAM) { BeginGame(); }

// Only a confirmed dialog goes on; one that could not be made counts as
// Cancel. With the skip flag the stored players play without being asked.
void NewPlayers(HWND mainWindow, LPARAM skipDialog) {
  if (skipDialog == 0) {
    const std::int16_t result = RunModalDialog(mainWindow, "VLWHO", VLWHOWNDPROC);
    if (result == 0 || result == DialogNotMade) return;
  }
  ResetStatistics();
  BeginGame();
}

// Only SUBTOTAL shows the option: the difference from par beside it.
void ToggleSubtotalHelp(HWND mainWindow, LPARAM) {
  const HDC dc = GetDC(mainWindow);
  settings.options ^= SubtotalHelp;
  DrawScoreCell(dc, RowSubtotal);
  ReleaseDC(mainWindow, dc);
  SaveOptions();
}

// Takes effect at the next start; nothing shows it now.
void ToggleDefaultPlayers(HWND, LPARAM) {
  settings.options ^= DefaultPlayers;
  SaveOptions();
}

void HintNow(HWND mainWindow, LPARAM) { Hint(mainWindow); }

void ReviewNow(HWND mainWindow, LPARAM) { ReviewLastGame(mainWindow); }

// Takes effect at once, also in the turn under way; with one player it
// changes nothing.
void ToggleComputerPlayer(HWND, LPARAM) {
  settings.options ^= ComputerPlaysSecond;
  SaveOptions();
}

// Takes effect at the computer's next choice.
template <Strength strength>
void SetComputerStrength(HWND, LPARAM) {
  settings.computerStrength = strength;
  SaveStrength();
}

// The menu's strength items, in the order of Strength.
constexpr int StrengthItems[] = {BeginnerCommand, GoodCommand, PerfectCommand};

// The new game starts once this command has returned.
void NewGame(HWND mainWindow, LPARAM) {
  RestartGame();
  PostMessage(mainWindow, WM_COMMAND, StartGameCommand, 0);
}

// 207, 208 and 210 have no command.
constexpr HandlerEntry<void (*)(HWND, LPARAM)> Commands[] = {
    {AboutCommand, ShowAbout},
    {ActionButtonId, ActionCommand},
    {ColorsCommand, ShowColors},
    {ExitCommand, Exit},
    {HelpContentsCommand, HelpContents},
    {HelpOnHelpCommand, HelpOnHelp},
    {HelpSearchCommand, HelpSearch},
    {HighScoresCommand, ShowHighScores},
    {StartGameCommand, StartGameNow},
    {NewPlayersCommand, NewPlayers},
    {SubtotalHelpCommand, ToggleSubtotalHelp},
    {DefaultPlayersCommand, ToggleDefaultPlayers},
    {NewGameCommand, NewGame},
    {HintCommand, HintNow},
    {ReviewCommand, ReviewNow},
    {ComputerPlayerCommand, ToggleComputerPlayer},
    {BeginnerCommand, SetComputerStrength<Strength::Beginner>},
    {GoodCommand, SetComputerStrength<Strength::Good>},
    {PerfectCommand, SetComputerStrength<Strength::Perfect>},
};

UINT CheckFor(std::uint16_t option) { return (settings.options & option) != 0 ? MF_CHECKED : MF_UNCHECKED; }

}  // namespace

void DispatchCommand(HWND mainWindow, WPARAM command, LPARAM lParam) {
  if (const auto handle = FindHandler(Commands, command)) handle(mainWindow, lParam);
}

std::int16_t RunModalDialog(HWND owner, const char* templateName, DLGPROC procedure) {
  const DLGPROC instance = MakeProcInstance(procedure, windowHandles.instance);
  const int result = DialogBox(windowHandles.instance, templateName, owner, instance);
  FreeProcInstance(instance);
  return static_cast<std::int16_t>(result);
}

void CheckOptionItems(HWND mainWindow) {
  const HMENU menu = GetMenu(mainWindow);
  CheckMenuItem(menu, DefaultPlayersCommand, MF_BYCOMMAND | CheckFor(DefaultPlayers));
  CheckMenuItem(menu, SubtotalHelpCommand, MF_BYCOMMAND | CheckFor(SubtotalHelp));
  CheckMenuItem(menu, ComputerPlayerCommand, MF_BYCOMMAND | CheckFor(ComputerPlaysSecond));
  EnableMenuItem(menu, ReviewCommand, MF_BYCOMMAND | (LastFinishedGame() ? MF_ENABLED : MF_GRAYED));
  const int strength = static_cast<int>(settings.computerStrength);
  for (int s = 0; s < static_cast<int>(std::size(StrengthItems)); ++s) {
    CheckMenuItem(menu, StrengthItems[s], MF_BYCOMMAND | (s == strength ? MF_CHECKED : MF_UNCHECKED));
  }
}
