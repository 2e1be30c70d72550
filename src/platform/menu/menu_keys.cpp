#include "platform/menu/menu_keys.h"

#include "platform/api/keys.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_tracker.h"

namespace win::detail {

namespace {

// Alt or F10 while pressed with no other key since, and the top-level
// window that saw the press. A release counts only in that window: the
// window manager may close or leave the window between press and release
// (Alt+F4, Alt+Tab), and the window then active never saw Alt alone.
struct MenuKey {
  int pressedAlone = 0;  // 0 for none
  HWND pressedIn;
};

MenuKey& Pressed() { return RoomRecord<MenuKey>(); }

constexpr LPARAM kWasDown = 1 << 30;

}  // namespace

void NoteMenuKeyDown(HWND hwnd, WPARAM key, LPARAM lParam) {
  bool menuKey = key == VK_MENU || key == VK_F10;
  if (!menuKey) {
    Pressed() = {};
  } else if (!(lParam & kWasDown)) {
    Pressed() = {static_cast<int>(key), TopLevelOf(hwnd)};
  }
}

LRESULT MenuKeyUp(HWND hwnd, WPARAM key, LPARAM) {
  const MenuKey pressed = Pressed();
  if (pressed.pressedAlone == 0 || static_cast<int>(key) != pressed.pressedAlone) return 0;
  Pressed() = {};
  const HWND top = TopLevelOf(hwnd);
  if (top == pressed.pressedIn) SendMessage(top, WM_SYSCOMMAND, SC_KEYMENU, 0);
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
  Pressed() = {};
  TrackMenuByKey(hwnd, static_cast<char>(mnemonic & 0xFF));
}

}  // namespace win::detail
