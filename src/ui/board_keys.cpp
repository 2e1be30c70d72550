// The board played from the keyboard: Tab and the arrows move the pointer
// between the focus stops, Space clicks where it stands, the digits 1 to 5
// click a die wherever the pointer stands, Enter presses the action button,
// Escape makes the window an icon, F1, F2 and H are the menu's help
// contents, new game and hint, and S tells a screen reader where the game
// stands. Shift, Ctrl and Alt are not looked at: Shift+Tab acts as Tab.
#include <array>

#include "engine/game_state.h"
#include "platform/api/keys.h"
#include "platform/api/win_access.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_user.h"
#include "res/resource_ids.h"
#include "ui/board_access.h"
#include "ui/board_input.h"
#include "ui/board_words.h"
#include "ui/coach_moves.h"
#include "ui/commands.h"
#include "ui/focus_stops.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

void MoveFocus(HWND mainWindow, int key) {
  MoveFocusWithKey(mainWindow, key);
  NotifyStopFocus(mainWindow, currentStop);
}

// Sent, not posted: the click with all its effects, the beep of a game
// that is over included, happens inside the key's handling.
void ClickAtPointer(HWND mainWindow, int) {
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(mainWindow, &point);
  SendMessage(mainWindow, WM_LBUTTONDOWN, 0, MAKELONG(static_cast<WORD>(point.x), static_cast<WORD>(point.y)));
}

void ClickDie(HWND mainWindow, int digit) {
  const BoardRect& die = gameState.dice[digit - '1'].rect;
  ClickBoard(mainWindow, POINT{(die.left + die.right) / 2, (die.top + die.bottom) / 2});
}

// Held down, the button stays drawn pushed; its command runs on release.
void PushActionButton(HWND, int) {
  if (IsWindowEnabled(windowHandles.actionButton)) SendMessage(windowHandles.actionButton, BM_SETSTATE, 1, 0);
}

void ReleaseActionButton(HWND mainWindow, int) {
  if (!IsWindowEnabled(windowHandles.actionButton)) return;
  SendMessage(windowHandles.actionButton, BM_SETSTATE, 0, 0);
  SendMessage(mainWindow, WM_COMMAND, ActionButtonId, 0);
}

void Minimize(HWND mainWindow, int) { ShowWindow(mainWindow, SW_MINIMIZE); }

void PostHelpContents(HWND mainWindow, int) { PostMessage(mainWindow, WM_COMMAND, HelpContentsCommand, 0); }
void PostNewGame(HWND mainWindow, int) { PostMessage(mainWindow, WM_COMMAND, NewGameCommand, 0); }
void PostHint(HWND mainWindow, int) { PostMessage(mainWindow, WM_COMMAND, HintCommand, 0); }

void TellStanding(HWND mainWindow, int) { AccessAnnounce(mainWindow, StandingInWords().c_str()); }

// The keys that play the board wait while the computer has the turn; the
// others (Escape, F1, F2, S) act in every state.
enum class KeyRole { PlaysBoard, Always };

struct KeyAction {
  int key;
  void (*act)(HWND mainWindow, int key);
  KeyRole role = KeyRole::PlaysBoard;
};

constexpr int HKey = 'H';
constexpr int SKey = 'S';

constexpr std::array<KeyAction, 17> KeyDownActions{{
    {VK_TAB, MoveFocus},
    {VK_LEFT, MoveFocus},
    {VK_UP, MoveFocus},
    {VK_RIGHT, MoveFocus},
    {VK_DOWN, MoveFocus},
    {VK_RETURN, PushActionButton},
    {VK_ESCAPE, Minimize, KeyRole::Always},
    {VK_SPACE, ClickAtPointer},
    {'1', ClickDie},
    {'2', ClickDie},
    {'3', ClickDie},
    {'4', ClickDie},
    {'5', ClickDie},
    {VK_F1, PostHelpContents, KeyRole::Always},
    {VK_F2, PostNewGame, KeyRole::Always},
    {HKey, PostHint},
    {SKey, TellStanding, KeyRole::Always},
}};

constexpr std::array<KeyAction, 1> KeyUpActions{{
    {VK_RETURN, ReleaseActionButton},
}};

template <std::size_t N>
void Act(const std::array<KeyAction, N>& actions, HWND mainWindow, WPARAM key) {
  for (const KeyAction& action : actions) {
    if (action.key != static_cast<int>(key)) continue;
    if (action.role == KeyRole::PlaysBoard && ComputerIsPlaying()) continue;
    action.act(mainWindow, action.key);
  }
}

}  // namespace

void PressBoardKey(HWND mainWindow, WPARAM key, LPARAM) { Act(KeyDownActions, mainWindow, key); }

void ReleaseBoardKey(HWND mainWindow, WPARAM key, LPARAM) { Act(KeyUpActions, mainWindow, key); }
