#include "dialogs/new_players_dialog.h"

#include <cstdint>

#include "engine/game_state.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_message_table.h"
#include "res/resource_ids.h"
#include "storage/settings.h"

using namespace win;

namespace {

constexpr WPARAM NameLimit = NameSize - 1;

// The number of players the radio buttons show, from opening to OK.
std::int16_t workingChoice;

// With one player the second name is neither shown nor editable; with two
// it starts from the stored name, whatever was typed before.
void ShowSecondName(HWND dialog) {
  const BOOL two = workingChoice == 2 ? TRUE : FALSE;
  SetDlgItemText(dialog, SecondNameField, two ? gameState.names[1] : "");
  EnableWindow(GetDlgItem(dialog, SecondNameLabel), two);
  EnableWindow(GetDlgItem(dialog, SecondNameField), two);
}

BOOL OnInitDialog(HWND dialog, WPARAM, LPARAM) {
  workingChoice = gameState.numPlayers == 1 ? 1 : 2;
  CheckDlgButton(dialog, workingChoice == 1 ? OnePlayerButton : TwoPlayersButton, static_cast<UINT>(BST_CHECKED));
  SetDlgItemText(dialog, FirstNameField, gameState.names[0]);
  ShowSecondName(dialog);
  SendDlgItemMessage(dialog, FirstNameField, EM_LIMITTEXT, NameLimit, 0);
  SendDlgItemMessage(dialog, SecondNameField, EM_LIMITTEXT, NameLimit, 0);
  SetFocus(GetDlgItem(dialog, FirstNameField));
  SendDlgItemMessage(dialog, FirstNameField, EM_SETSEL, 0, MAKELONG(0, 32767));
  // FALSE: the focus is placed already.
  return FALSE;
}

void ChooseOne(HWND dialog) {
  workingChoice = 1;
  ShowSecondName(dialog);
}

void ChooseTwo(HWND dialog) {
  workingChoice = 2;
  ShowSecondName(dialog);
}

// With one player the second name stays as it was, and is stored again.
void Confirm(HWND dialog) {
  gameState.numPlayers = workingChoice;
  GetDlgItemText(dialog, FirstNameField, gameState.names[0], NameSize);
  if (workingChoice == 2) GetDlgItemText(dialog, SecondNameField, gameState.names[1], NameSize);
  SavePlayers();
  EndDialog(dialog, 1);
}

void Cancel(HWND dialog) { EndDialog(dialog, 0); }

// The notification code is not looked at.
constexpr HandlerEntry<DialogCommand> Commands[] = {
    {OnePlayerButton, ChooseOne},
    {TwoPlayersButton, ChooseTwo},
    {IDOK, Confirm},
    {IDCANCEL, Cancel},
};

constexpr HandlerEntry<DialogHandler> Handlers[] = {
    {WM_INITDIALOG, OnInitDialog},
};

}  // namespace

BOOL VLWHOWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleDialogMessage(Handlers, Commands, dialog, message, wParam, lParam);
}
