/*
 * Brings the program up in a fixed order and runs its message loop. CreateMainWindow finds the
 * files, loads the settings, makes the drawing objects and computes the layout before the window
 * exists, because the window class and WM_CREATE use them. WinMain then sends the command that
 * sets up the players and enters the loop only if noGameYet is clear afterwards.
 */
#include "ui/start_up.h"

#include <cstdlib>

#include "engine/game_state.h"
#include "platform/api/win_user.h"
#include "res/icons.h"
#include "res/program_resources.h"
#include "storage/file_places.h"
#include "storage/settings.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"
#include "ui/finished_games.h"
#include "ui/focus_stops.h"
#include "ui/main_window.h"
#include "ui/commands.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

constexpr const char* ClassName = "Vorrel";
constexpr const char* WindowTitle = "Vorrel";
// Caption, system menu and minimize box: no sizing border, no maximize box.
constexpr DWORD MainWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

void SubclassActionButton(HINSTANCE instance) {
  const FARPROC subclass = MakeProcInstance(VLSUBCLASSPROC, instance);
  // The old procedure must be stored before the new one goes in, because VLSUBCLASSPROC forwards
  // messages to it.
  windowHandles.buttonClassProc = GetWindowLong(windowHandles.actionButton, GWL_WNDPROC);
  SetWindowLong(windowHandles.actionButton, GWL_WNDPROC, subclass);
}

// Asks for the players unless the start was not a normal one or the
// stored players are to play without asking.
LPARAM SkipFlag(int showCommand) {
  return showCommand != SW_SHOWNORMAL || (settings.options & DefaultPlayers) != 0 ? 1 : 0;
}

}  // namespace

int RegisterMainClass(HINSTANCE instance) {
  static char iconName[] = "VLICONX";
  // The remainder runs from 0 to IconCount - 1, so the digit runs from 1 to IconCount;
  // CreateMainWindow seeds the generator before it calls this.
  SetKeyDigit(iconName, 1 + std::rand() % IconCount);
  WNDCLASS windowClass;
  windowClass.style = 0;
  windowClass.lpfnWndProc = VLWNDPROC;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIcon(instance, iconName);
  windowClass.hCursor = nullptr;
  windowClass.hbrBackground = drawingSet.backgroundBrush;
  windowClass.lpszMenuName = "VLMENU";
  windowClass.lpszClassName = ClassName;
  return RegisterClass(&windowClass) != 0 ? 1 : 0;
}

HWND CreateMainWindow(HINSTANCE instance, HINSTANCE prevInstance, int showCommand) {
  // The icons and pointers the class and the board load by name.
  RegisterProgramResources();
  windowHandles.instance = instance;
  std::srand(GetTickCount() & 0xFFFF);
  LocateHelpFile(settings.helpPath);
  LocateSettingsFile(settings.settingsPath);
  LocateJournalFile(settings.journalPath, settings.settingsPath);
  ForgetFinishedGames();
  LoadSettings();
  CreateColorObjects();
  if (!prevInstance && !RegisterMainClass(instance)) {
    DestroyDrawingSet();
    return HWND();
  }
  const WindowSize size = ComputeBoardLayout();
  const HWND window = CreateWindow(ClassName, WindowTitle, MainWindowStyle, CW_USEDEFAULT, 0, size.width,
                                   size.height, HWND(), HMENU(), instance, nullptr);
  if (!window) {
    DestroyDrawingSet();
    return HWND();
  }
  // The button exists only from here on: WM_CREATE makes it while CreateWindow runs.
  SubclassActionButton(instance);

  if (showCommand == SW_SHOWMAXIMIZED) showCommand = SW_SHOWNORMAL;
  // Only a normal start sets the flag that WinMain tests after the players command; a minimized
  // start leaves it 0.
  gameState.noGameYet = showCommand == SW_SHOWNORMAL ? 1 : 0;
  ShowWindow(window, showCommand);
  UpdateWindow(window);
  if (GetSystemMetrics(SM_MOUSEPRESENT) == 0) MoveFocusTo(window, 0);
  return window;
}

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, const char*, int showCommand) {
  const HWND window = CreateMainWindow(instance, prevInstance, showCommand);
  if (!window) return 0;
  // SendMessage returns only when the command is done, so the test of noGameYet below already sees
  // its outcome.
  SendMessage(window, WM_COMMAND, NewPlayersCommand, SkipFlag(showCommand));
  if (gameState.noGameYet) {
    // The players were not confirmed: no game, no loop.
    DestroyWindow(window);
    return 0;
  }
  MSG message;
  // GetMessage returns 0 on the WM_QUIT that OnDestroy posts, and wParam then holds the exit code.
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  return message.wParam;
}
