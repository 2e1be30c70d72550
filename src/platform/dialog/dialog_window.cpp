// The dialog window class: its procedure hands each message to the
// program's dialog procedure first and does the default handling of what
// that procedure leaves (returns FALSE for).
#include <cstdint>
#include <unordered_map>

#include "platform/api/win_message_table.h"
#include "platform/core/layer_state.h"
#include "platform/dialog/dialog_manager.h"
#include "platform/wm/window.h"

namespace win::dialog {

namespace {

constexpr const char* kClassName = "dialog";

struct DialogStates {
  std::unordered_map<std::uint32_t, std::shared_ptr<DialogState>> byWindow;
};

std::unordered_map<std::uint32_t, std::shared_ptr<DialogState>>& States() {
  return detail::RoomRecord<DialogStates>().byWindow;
}

// WM_CREATE carries the state DialogBox made for the window.
std::shared_ptr<DialogState> Adopt(HWND dialog, LPARAM lParam) {
  const CREATESTRUCT* create = LParamTo<const CREATESTRUCT>(lParam);
  if (!create || !create->lpCreateParams) return nullptr;
  auto* state = static_cast<std::shared_ptr<DialogState>*>(create->lpCreateParams);
  return States()[dialog.value] = *state;
}

bool IsLiveChild(HWND dialog, HWND control) { return control && IsChild(dialog, control); }

// Escape, the window manager's close and Alt+F4 all ask for Cancel.
LRESULT Close(HWND dialog, DialogState&, WPARAM, LPARAM) {
  PressDialogButton(dialog, IDCANCEL);
  return 0;
}

// The control with the focus is kept while another window is active and
// gets it back on return.
LRESULT Activate(HWND dialog, DialogState& state, WPARAM wParam, LPARAM) {
  HWND focus = GetFocus();
  if (wParam == WA_INACTIVE) {
    if (IsLiveChild(dialog, focus)) state.savedFocus = focus;
  } else if (!IsLiveChild(dialog, focus) && IsLiveChild(dialog, state.savedFocus)) {
    SetFocus(state.savedFocus);
  }
  return 0;
}

// The dialog itself takes no keys: the focus goes on to a control.
LRESULT TakeFocus(HWND dialog, DialogState& state, WPARAM, LPARAM) {
  HWND control = IsLiveChild(dialog, state.savedFocus) ? state.savedFocus : GetNextDlgTabItem(dialog, HWND(), FALSE);
  if (control) SetDialogFocus(control);
  return 0;
}

constexpr HandlerEntry<LRESULT (*)(HWND, DialogState&, WPARAM, LPARAM)> kDefaults[] = {
    {WM_CLOSE, Close},
    {WM_ACTIVATE, Activate},
    {WM_SETFOCUS, TakeFocus},
};

LRESULT DialogWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here, the state outlives a dialog procedure that destroys the
  // dialog while it handles a message.
  std::shared_ptr<DialogState> state = message == WM_CREATE ? Adopt(dialog, lParam) : FindDialog(dialog);
  if (!state) return DefWindowProc(dialog, message, wParam, lParam);
  if (message == WM_DESTROY) States().erase(dialog.value);
  if (BOOL handled = state->proc ? state->proc(dialog, message, wParam, lParam) : FALSE) return handled;
  if (const auto handle = FindHandler(kDefaults, message)) return handle(dialog, *state, wParam, lParam);
  return DefWindowProc(dialog, message, wParam, lParam);
}

}  // namespace

DialogState::~DialogState() {
  if (font) DeleteObject(font);
}

const char* DialogClassName() {
  if (!detail::FindClass(kClassName)) {
    WNDCLASS wc;
    wc.lpfnWndProc = DialogWindowProc;
    wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
    wc.hbrBackground = HBRUSH(static_cast<std::uint32_t>(COLOR_WINDOW + 1));
    wc.lpszClassName = kClassName;
    RegisterClass(&wc);
  }
  return kClassName;
}

std::shared_ptr<DialogState> FindDialog(HWND dialog) {
  auto it = States().find(dialog.value);
  return it == States().end() ? nullptr : it->second;
}

}  // namespace win::dialog
