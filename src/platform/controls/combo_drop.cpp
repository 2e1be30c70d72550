// Dropping the list down: the popup below the field, and the nested
// message loop that runs it. The loop dispatches everything else as the
// loop outside would (painting and timers go on behind the list) but
// hands every key and mouse message to the list, so nothing the user does
// while it is open reaches another window.
#include <algorithm>
#include <array>

#include "platform/access/access_events.h"
#include "platform/controls/combo_list.h"
#include "platform/core/quit_request.h"

namespace win::controls {

namespace {

constexpr int kListBorder = 1;

// What the list is handed for each input message. Mouse messages carry
// the pointer in the list's client coordinates wherever it is, so the
// non-client kinds stand for their client ones; key releases and typed
// characters are dropped.
struct InputRoute {
  UINT message;
  UINT listMessage;  // WM_NULL: dropped
  bool atPointer;
};

constexpr std::array<InputRoute, 18> kInputRoutes{{
    {WM_MOUSEMOVE, WM_MOUSEMOVE, true},
    {WM_LBUTTONDOWN, WM_LBUTTONDOWN, true},
    {WM_LBUTTONUP, WM_LBUTTONUP, true},
    {WM_LBUTTONDBLCLK, WM_LBUTTONDOWN, true},
    {WM_RBUTTONDOWN, WM_RBUTTONDOWN, true},
    {WM_RBUTTONUP, WM_NULL, false},
    {WM_MBUTTONDOWN, WM_MBUTTONDOWN, true},
    {WM_MBUTTONUP, WM_NULL, false},
    {WM_NCMOUSEMOVE, WM_MOUSEMOVE, true},
    {WM_NCLBUTTONDOWN, WM_LBUTTONDOWN, true},
    {WM_NCLBUTTONUP, WM_LBUTTONUP, true},
    {WM_MOUSEWHEEL, WM_MOUSEWHEEL, false},
    {WM_KEYDOWN, WM_KEYDOWN, false},
    {WM_SYSKEYDOWN, WM_SYSKEYDOWN, false},
    {WM_KEYUP, WM_NULL, false},
    {WM_SYSKEYUP, WM_NULL, false},
    {WM_CHAR, WM_NULL, false},
    {WM_SYSCHAR, WM_NULL, false},
}};

// Hands an input message to the list; false for any other message.
bool RouteInput(HWND list, const MSG& msg) {
  auto route = std::find_if(kInputRoutes.begin(), kInputRoutes.end(),
                            [&](const InputRoute& r) { return r.message == msg.message; });
  if (route == kInputRoutes.end()) return false;
  if (route->listMessage == WM_NULL) return true;
  LPARAM lParam = msg.lParam;
  if (route->atPointer) {
    POINT p = msg.pt;
    ScreenToClient(list, &p);
    lParam = MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  }
  SendMessage(list, route->listMessage, msg.wParam, lParam);
  return true;
}

bool StillOpen(HWND combo, HWND list, const ListState& state) {
  return state.outcome == ListOutcome::Open && !detail::QuitRequested() && IsWindow(list) && IsWindowVisible(combo) && IsWindowEnabled(combo);
}

// Runs until the list has an outcome or can no longer be used, or the
// desktop asks the program to quit. WM_QUIT ends it and is posted again
// for the loop outside.
void RunList(HWND combo, HWND list, const ListState& state) {
  MSG msg;
  detail::NestedLoop nested;
  while (StillOpen(combo, list, state)) {
    if (!GetMessage(&msg, HWND(), 0, 0)) {
      PostQuitMessage(msg.wParam);
      return;
    }
    if (!RouteInput(list, msg)) DispatchMessage(&msg);
  }
}

}  // namespace

int ListRows(const ComboState& state) {
  int fit = (state.listRoom - 2 * kListBorder) / state.itemHeight;
  return std::clamp(fit, 1, std::max(static_cast<int>(state.items.size()), 1));
}

RECT DroppedRect(HWND combo, const ComboState& state) {
  RECT field;
  GetWindowRect(combo, &field);
  int height = ListRows(state) * state.itemHeight + 2 * kListBorder;
  int top = field.bottom;
  if (top + height > GetSystemMetrics(SM_CYSCREEN) && field.top - height >= 0) top = field.top - height;
  return RECT{field.left, top, field.right, top + height};
}

void DropDown(HWND combo, ComboState& state, bool mouseHeld) {
  if (state.list || !IsWindowVisible(combo) || !IsWindowEnabled(combo)) return;
  Notify(combo, CBN_DROPDOWN);
  if (!IsWindow(combo) || state.list) return;

  ListState start;
  start.combo = combo;
  start.owner = FindCombo(combo);
  start.rows = ListRows(state);
  start.hot = state.selection;
  // The selection at the top, as far as the items below it allow.
  start.top = std::clamp(state.selection, 0, std::max(static_cast<int>(state.items.size()) - start.rows, 0));
  start.choosing = mouseHeld;
  RECT at = DroppedRect(combo, state);
  HWND list = CreateWindow(kComboListClass, "", WS_POPUP | WS_BORDER, at.left, at.top, at.right - at.left,
                           at.bottom - at.top, combo, HMENU(), HINSTANCE(), &start);
  std::shared_ptr<ListState> running = FindList(list);
  if (!running) return;

  state.list = list;
  DrawFieldButton(combo, state);
  ShowWindow(list, SW_SHOWNA);
  UpdateWindow(list);
  SetCapture(list);
  RunList(combo, list, *running);

  if (GetCapture() == list) ReleaseCapture();
  if (IsWindow(list)) DestroyWindow(list);
  state.list = HWND();
  if (!IsWindow(combo)) return;
  access::NotifyStates(combo);
  access::NotifyFocusMoved(HWND());
  DrawFieldButton(combo, state);
  bool chosen = running->outcome == ListOutcome::Chosen && IsItem(state, running->hot);
  if (chosen && ChangeSelection(combo, state, running->hot)) Notify(combo, CBN_SELCHANGE);
  if (IsWindow(combo)) Notify(combo, CBN_CLOSEUP);
}

void CloseUp(const ComboState& state) {
  std::shared_ptr<ListState> list = FindList(state.list);
  if (!list || list->outcome != ListOutcome::Open) return;
  list->outcome = ListOutcome::Cancelled;
  // The loop may be waiting for input: a message wakes it to see.
  PostMessage(state.list, WM_NULL, 0, 0);
}

}  // namespace win::controls
