// Inside the layer: DefWindowProc's part in the menus. Alt pressed and
// released alone, or F10, selects the menu bar; Alt+letter opens the popup
// whose title has that mnemonic; a press on the bar opens its popup. Each
// reaches the top-level window's menu; a window without one ignores them.
#pragma once

#include "platform/api/win_user.h"

namespace win::detail {

// WM_SYSKEYDOWN: notes whether Alt or F10 is pressed alone.
void NoteMenuKeyDown(HWND hwnd, WPARAM key, LPARAM lParam);
// WM_SYSKEYUP: Alt or F10 released after being pressed alone in the same
// top-level window.
LRESULT MenuKeyUp(HWND hwnd, WPARAM key, LPARAM lParam);
// WM_SYSCHAR: Alt+letter.
LRESULT MenuCharacter(HWND hwnd, WPARAM character, LPARAM lParam);
// WM_NCLBUTTONDOWN: a press on the menu bar.
LRESULT MenuButtonDown(HWND hwnd, WPARAM area, LPARAM screenPoint);
// WM_ACTIVATE with WA_INACTIVE: the window's menu closes.
void CancelMenu(HWND hwnd);
// WM_SYSCOMMAND with SC_KEYMENU: lParam is the mnemonic, or 0 to select
// the bar.
void MenuKeyCommand(HWND hwnd, LPARAM mnemonic);

}  // namespace win::detail
