#include "ui/main_window.h"

#include "engine/game_flow.h"
#include "platform/api/win_access.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_help.h"
#include "platform/api/win_message_table.h"
#include "platform/api/win_user.h"
#include "res/resource_ids.h"
#include "ui/board_access.h"
#include "ui/board_fonts.h"
#include "ui/board_input.h"
#include "ui/board_layout.h"
#include "ui/board_outlets.h"
#include "ui/board_paint.h"
#include "ui/coach_keeper.h"
#include "ui/coach_moves.h"
#include "ui/color_scheme.h"
#include "ui/commands.h"
#include "ui/main_timers.h"
#include "ui/review_opening.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

constexpr DWORD ActionButtonStyle = WS_CHILD | WS_DISABLED | BS_DEFPUSHBUTTON;

// Created hidden and disabled: the first game shows it.
void CreateActionButton(HWND mainWindow) {
  const BoardRect& r = boardLayout.buttonRect;
  windowHandles.actionButton = CreateWindow("button", "Roll", ActionButtonStyle, r.left, r.top, r.right - r.left,
                                            r.bottom - r.top, mainWindow, HMENU(ActionButtonId),
                                            windowHandles.instance, nullptr);
  SendMessage(windowHandles.actionButton, WM_SETFONT, FontWord(HFONT(GetStockObject(SYSTEM_FONT))), 0);
}

void OnCreate(HWND hwnd, WPARAM, LPARAM) {
  CreateBoardFonts(hwnd);
  CreateActionButton(hwnd);
  InstallBoardOutlets(hwnd);
}

// The table of a worker still at work is kept for a later window.
void OnDestroy(HWND hwnd, WPARAM, LPARAM) {
  WaitForCoachWorker();
  TakeCoachTable();
  EndCoachMoves();
  DropWaitingReview();
  RemoveBoardOutlets();
  DestroyDrawingSet();
  WinHelp(hwnd, "WINHELP.HLP", HELP_QUIT, 0);
  PostQuitMessage(0);
}

void OnPaint(HWND hwnd, WPARAM, LPARAM) { PaintBoard(hwnd); }

void OnTimer(HWND hwnd, WPARAM timer, LPARAM) {
  switch (timer) {
    case AlternationTimer: AlternateCard(); break;
    case ComputerTimer: ComputerStep(hwnd); break;
    default: break;
  }
}

// The computer waits while a command runs, a dialog's included, and goes
// on afterwards only if it still has the turn: New game and New Players
// stop it.
void OnCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  KillTimer(hwnd, ComputerTimer);
  DispatchCommand(hwnd, wParam, lParam);
  if (IsWindow(hwnd)) PaceComputer(hwnd);  // Exit has destroyed the window
}

void OnInitMenuPopup(HWND hwnd, WPARAM, LPARAM) { CheckOptionItems(hwnd); }

// The computer waits while the menu is open, as under a dialog.
void OnEnterMenuLoop(HWND hwnd, WPARAM, LPARAM) { KillTimer(hwnd, ComputerTimer); }
void OnExitMenuLoop(HWND hwnd, WPARAM, LPARAM) { PaceComputer(hwnd); }

void OnCoachTableReady(HWND hwnd, WPARAM, LPARAM) {
  TakeCoachTable();
  GiveWaitingHint(hwnd);
  OpenWaitingReview(hwnd);
}

void OnLButtonDown(HWND hwnd, WPARAM, LPARAM lParam) { ClickBoard(hwnd, MAKEPOINT(lParam)); }

void OnAccessParts(HWND hwnd, WPARAM, LPARAM lParam) {
  if (AccessParts* parts = LParamTo<AccessParts>(lParam)) ListBoardParts(hwnd, *parts);
}

LRESULT OnAccessAction(HWND hwnd, WPARAM partId, LPARAM) {
  return DoBoardPartAction(hwnd, static_cast<int>(partId)) ? TRUE : FALSE;
}

// Every message handled here answers 0. WM_CLOSE is left to DefWindowProc,
// which destroys the window at once.
constexpr HandlerEntry<void (*)(HWND, WPARAM, LPARAM)> Handlers[] = {
    {WM_CREATE, OnCreate},
    {WM_DESTROY, OnDestroy},
    {WM_PAINT, OnPaint},
    {WM_TIMER, OnTimer},
    {WM_COMMAND, OnCommand},
    {WM_INITMENUPOPUP, OnInitMenuPopup},
    {WM_ENTERMENULOOP, OnEnterMenuLoop},
    {WM_EXITMENULOOP, OnExitMenuLoop},
    {CoachTableReady, OnCoachTableReady},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_MOUSEMOVE, ShapePointer},
    {WM_KEYDOWN, PressBoardKey},
    {WM_KEYUP, ReleaseBoardKey},
    {WM_SETFOCUS, ShowPointer},
    {WM_KILLFOCUS, HidePointer},
    {WM_ACCESSPARTS, OnAccessParts},
};

// The messages whose answer says whether they were done.
constexpr HandlerEntry<WindowHandler> AnsweringHandlers[] = {
    {WM_ACCESSACTION, OnAccessAction},
};

// The button handles the release first: it notifies its click on it.
LRESULT OnButtonUp(HWND button, WPARAM wParam, LPARAM lParam) {
  const LRESULT result = CallWindowProc(windowHandles.buttonClassProc, button, WM_LBUTTONUP, wParam, lParam);
  SetFocus(GetParent(button));
  return result;
}

constexpr HandlerEntry<WindowHandler> SubclassHandlers[] = {
    {WM_LBUTTONUP, OnButtonUp},
};

}  // namespace

LRESULT VLWNDPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const WindowHandler answer = FindHandler(AnsweringHandlers, message)) return answer(hwnd, wParam, lParam);
  const auto handle = FindHandler(Handlers, message);
  if (!handle) return DefWindowProc(hwnd, message, wParam, lParam);
  handle(hwnd, wParam, lParam);
  return 0;
}

LRESULT VLSUBCLASSPROC(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const WindowHandler handle = FindHandler(SubclassHandlers, message)) return handle(hwnd, wParam, lParam);
  return CallWindowProc(windowHandles.buttonClassProc, hwnd, message, wParam, lParam);
}
