// The default push button: the one Enter presses. It follows the focus
// among push buttons and returns to the template's default when the focus
// leaves them.
#include "platform/dialog/dialog_manager.h"

namespace win::dialog {

void FollowFocusWithDefault(HWND dialog) {
  std::shared_ptr<DialogState> state = FindDialog(dialog);
  HWND focus = GetFocus();
  if (!state || focus == state->trackedFocus) return;
  state->trackedFocus = focus;
  HWND focused = DirectChild(dialog, focus);
  HWND chosen = IsPushButton(DialogCode(focused)) ? focused : GetDlgItem(dialog, state->defaultId);
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    LRESULT code = DialogCode(c);
    if ((code & DLGC_DEFPUSHBUTTON) && c != chosen) SendMessage(c, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    if ((code & DLGC_UNDEFPUSHBUTTON) && c == chosen) SendMessage(c, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
  }
}

void PressDialogButton(HWND dialog, int id) {
  HWND button = GetDlgItem(dialog, id);
  if (button && !IsWindowEnabled(button)) {
    MessageBeep(0);
    return;
  }
  SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(WindowWord(button), BN_CLICKED));
}

}  // namespace win::dialog
