#include "platform/menu/menu_keys.h"

#include "platform/api/keys.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_tracker.h"

namespace win::detail {

namespace {

struct MenuKey {
  int pressedAlone = 0;  // Alt or F10 while pressed with no other key since; 0 for none
};

int& KeyPressedAlone() { return RoomRecord<MenuKey>().pressedAlone; }

constexpr LPARAM kWasDown = 1 << 30;

}  // namespace

void NoteMenuKeyDown(WPARAM key, LPARAM lParam) {
  bool menuKey = key == VK_MENU || key == VK_F10;
  if (!menuKey) {
    KeyPressedAlone() = 0;
  } else if (!(lParam & kWasDown)) {
    KeyPressedAlone() = key;
  }
}

LRESULT MenuKeyUp(HWND hwnd, WPARAM key, LPARAM) {
  if (key != KeyPressedAlone() || key == 0) return 0;
  KeyPressedAlone() = 0;
  SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, 0);
  return 0;
}

LRESULT MenuCharacter(HWND hwnd, WPARAM character, LPARAM) {
  // Alt+Space would open the system menu, which the window manager owns.
  if (character > ' ') SendMessage(TopLevelOf(hwnd), WM_SYSCOMMAND, SC_KEYMENU, static_cast<LPARAM>(character));
  return 0;
}

LRESULT MenuButtonDown(HWND hwnd, WPARAM area, LPARAM screenPoint) {
  if (area == HTMENU) TrackMenuByMouse(hwnd, MAKEPOINT(screenPoint));
  return 0;
}

void MenuKeyCommand(HWND hwnd, LPARAM mnemonic) {
  KeyPressedAlone() = 0;
  TrackMenuByKey(hwnd, static_cast<char>(mnemonic & 0xFF));
}

}  // namespace win::detail
