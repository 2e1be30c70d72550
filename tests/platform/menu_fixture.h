// A shown window with a class menu of three popups, and a script of
// steps that run while the menu's loop waits for input.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/menu/menu_bar.h"
#include "platform/menu/menu_tracker.h"
#include "platform/api/win_menus.h"

namespace win::test {

inline constexpr MenuTemplateItem kTestMenuItems[] = {
    {"&Game", 0, MF_POPUP},
    {"&New game\tF2", 215},
    {"&High scores...", 209},
    {nullptr, 0, MF_SEPARATOR},
    {"&Greyed", 220, MF_GRAYED},
    {"E&xit", 203},
    {"&Options", 0, MF_POPUP},
    {"&Colors...", 202},
    {nullptr, 0, MF_SEPARATOR},
    {"&Default players", 214},
    {"&Subtotal help", 213},
    {"&Help", 0, MF_POPUP},
    {"&Contents\tF1", 204},
    {"&About...", 200},
};
inline constexpr MenuTemplate kTestMenu{kTestMenuItems};

// The popup's items, as the tests point at them.
enum GameItem { kNewGame, kHighScores, kGameSeparator, kGreyed, kExit };
enum OptionsItem { kColors, kOptionsSeparator, kDefaultPlayers, kSubtotalHelp };

class MenuTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    RegisterMenu("TESTMENU", kTestMenu);
    WNDCLASS wc;
    wc.lpfnWndProc = RecordingProc;
    wc.hbrBackground = CreateSolidBrush(kBackground);
    wc.lpszMenuName = "TestMenu";
    wc.lpszClassName = "MenuOwner";
    RegisterClass(&wc);
    main = CreateWindow("MenuOwner", "main", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 10, 20, 432, 388, HWND(),
                        HMENU(), HINSTANCE(), nullptr);
    ShowWindow(main, SW_SHOWNORMAL);
    UpdateWindow(main);
    Pump();
    mainWindow = GetBackendWindow(main);
    headless->SetIdleHandler([this] { NextStep(); });
  }

  // Each step runs when the loop next waits with nothing to do. With the
  // steps used up the test fails, and quits the loops it is in.
  void Script(std::vector<std::function<void()>> steps) { steps_.assign(steps.begin(), steps.end()); }
  void NextStep() {
    if (steps_.empty()) {
      ADD_FAILURE() << "the menu is still open after the script";
      PostQuitMessage(0);
      return;
    }
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }

  void Key(int key, const std::string& text = {}) { headless->TypeKey(mainWindow, key, text); }
  // Alt pressed and released alone.
  void Alt() { Key(VK_MENU); }
  void AltLetter(char letter) {
    headless->PressKey(mainWindow, VK_MENU);
    Key(letter);
    headless->ReleaseKey(mainWindow, VK_MENU);
  }

  // Where a title or a popup's item lies, in the content coordinates of
  // the window that shows it.
  POINT TitlePoint(int title) {
    RECT r = detail::TitleOnScreen(main, title);
    POINT content = headless->Window(mainWindow)->position;
    return POINT{(r.left + r.right) / 2 - content.x, (r.top + r.bottom) / 2 - content.y};
  }
  static POINT ItemPoint(int item, const std::vector<int>& separators = {}) {
    int y = 1;  // the border
    for (int i = 0; i < item; ++i) y += IsIn(i, separators) ? kSeparatorHeight : GetSystemMetrics(SM_CYMENU);
    return POINT{30, y + GetSystemMetrics(SM_CYMENU) / 2};
  }
  static bool IsIn(int i, const std::vector<int>& list) {
    for (int x : list) {
      if (x == i) return true;
    }
    return false;
  }
  BackendWindow PopupWindow() { return GetBackendWindow(detail::TrackedPopup()); }
  void ClickItem(int item, const std::vector<int>& separators) {
    headless->Click(PopupWindow(), ItemPoint(item, separators));
  }

  // The selected title of the bar and item of the open popup (-1: none).
  static int Selected(HMENU menu) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
      if (GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION) & MF_HILITE) return i;
    }
    return -1;
  }
  std::pair<int, int> Selection() {
    HMENU bar = GetMenu(main);
    int title = Selected(bar);
    return {title, detail::TrackedPopup() ? Selected(GetSubMenu(bar, title)) : -1};
  }

  // Records the menu's messages to the window: "INITMENUPOPUP <index>"
  // (with "+popup" when a popup window was already up), "COMMAND <id>".
  void RecordMenuMessages() {
    onMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd != main) return std::nullopt;
      if (message == WM_INITMENUPOPUP) {
        EXPECT_EQ(MenuFromWord(wParam), GetSubMenu(GetMenu(main), LOWORD(lParam)));
        events.push_back("INITMENUPOPUP " + std::to_string(LOWORD(lParam)) +
                         (detail::TrackedPopup() ? " +popup" : ""));
      }
      if (message == WM_COMMAND) {
        EXPECT_EQ(lParam, 0);
        EXPECT_FALSE(detail::TrackedPopup()) << "the command comes after the menu closed";
        events.push_back("COMMAND " + std::to_string(wParam));
      }
      if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_LBUTTONDOWN) {
        events.push_back(std::string(MessageName(message)) + " " + std::to_string(wParam));
      }
      return std::nullopt;
    };
  }

  static constexpr int kSeparatorHeight = 8;
  HWND main;
  BackendWindow mainWindow = 0;
  std::vector<std::string> events;

 private:
  std::deque<std::function<void()>> steps_;
};

}  // namespace win::test
