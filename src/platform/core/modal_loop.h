// Inside the layer: the nested message loop of a modal dialog, for
// DialogBox.
#pragma once

#include "platform/api/win_user.h"

namespace win::detail {

// Looks at a message before it is dispatched; true when it was handled
// (the dialog manager's keyboard interface).
using ModalFilter = bool (*)(HWND dialog, MSG& msg);

// Runs the dialog modally: the owner is disabled (it keeps painting and
// its timers, its input is dropped), the dialog is shown, and messages are
// dispatched until EndDialog has been called and the message then being
// handled has returned, or until WM_QUIT (posted again for the loop
// outside), or until the desktop asks the program to quit (the dialog is
// sent WM_CLOSE, which acts as Cancel). Then the owner is enabled, the dialog destroyed, and the owner
// active with the focus. Returns EndDialog's result (0 without one).
int RunModalLoop(HWND dialog, HWND owner, ModalFilter filter = nullptr);

}  // namespace win::detail
