// How procedures dispatch: a table pairs each message a procedure handles
// (or each identifier of its WM_COMMAND) with a named handler function, and
// the procedure only looks the handler up. A window procedure passes the
// messages it has no handler for on (DefWindowProc, or the class procedure
// it subclasses); a dialog procedure returns FALSE for them.
#pragma once

#include "platform/api/win_messages.h"
#include "platform/api/win_types.h"

namespace win {

// The usual handlers: a window's message and its result, and a dialog's
// message, TRUE when handled.
using WindowHandler = LRESULT (*)(HWND, WPARAM, LPARAM);
using DialogHandler = BOOL (*)(HWND, WPARAM, LPARAM);
// A dialog's command, by the identifier of its WM_COMMAND.
using DialogCommand = void (*)(HWND dialog);

template <typename Handler>
struct HandlerEntry {
  UINT key;  // a message, or a command's identifier
  Handler handle;
};

// The handler that `table` pairs with `key`, or null.
template <typename Table>
constexpr auto FindHandler(const Table& table, UINT key) -> decltype(table[0].handle) {
  for (const auto& entry : table) {
    if (entry.key == key) return entry.handle;
  }
  return nullptr;
}

// A dialog procedure's body: WM_COMMAND runs the command of its
// identifier, any other message its handler; FALSE when there is none.
template <typename Messages, typename Commands>
BOOL HandleDialogMessage(const Messages& messages, const Commands& commands, HWND dialog, UINT message,
                         WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    const DialogCommand command = FindHandler(commands, wParam);
    if (!command) return FALSE;
    command(dialog);
    return TRUE;
  }
  const DialogHandler handle = FindHandler(messages, message);
  return handle ? handle(dialog, wParam, lParam) : FALSE;
}

}  // namespace win
