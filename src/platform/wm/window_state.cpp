// A window's text, enabled state, style and procedure.
#include "platform/access/access_events.h"
#include "platform/core/layer_state.h"

namespace win {

// Text goes through messages, so the window procedure decides what a window's text is, while style
// and procedure are read and swapped directly in the record. EnableWindow changes the style bit,
// clears focus and capture from a disabled subtree, and then sends WM_ENABLE.
BOOL SetWindowText(HWND hwnd, LPCSTR text) {
  if (!detail::WindowRecord(hwnd, "SetWindowText")) return FALSE;
  LParamPointer param(text ? text : "");
  return SendMessage(hwnd, WM_SETTEXT, 0, param.lParam()) != 0;
}

int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount) {
  if (!detail::WindowRecord(hwnd, "GetWindowText") || !buffer || maxCount <= 0) return 0;
  LParamPointer param(buffer);
  // A larger count is cut: 70000 becomes 65535.
  WPARAM room = static_cast<WPARAM>(std::min(maxCount, 0xFFFF));
  return SendMessage(hwnd, WM_GETTEXT, room, param.lParam());
}

int GetWindowTextLength(HWND hwnd) {
  if (!detail::WindowRecord(hwnd, "GetWindowTextLength")) return 0;
  return SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0);
}

BOOL EnableWindow(HWND hwnd, BOOL enable) {
  detail::Window* w = detail::WindowRecord(hwnd, "EnableWindow");
  if (!w) return FALSE;
  BOOL wasDisabled = !w->enabledFlag();
  // Enabling an enabled window returns FALSE and sends nothing.
  if (static_cast<bool>(enable) == !wasDisabled) return wasDisabled;
  detail::LayerState& layer = detail::Layer();
  if (enable) {
    w->style &= ~WS_DISABLED;
  } else {
    // Set before the focus moves, so handlers that run then already see the window disabled.
    w->style |= WS_DISABLED;
    if (detail::IsSelfOrDescendant(hwnd, layer.focus)) SetFocus(HWND());
    if (detail::IsSelfOrDescendant(hwnd, layer.capture)) ReleaseCapture();
  }
  SendMessage(hwnd, WM_ENABLE, enable ? 1 : 0, 0);
  // The WM_ENABLE handler may have destroyed the window.
  if (IsWindow(hwnd)) access::NotifyStates(hwnd);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "IsWindowEnabled");
  // Looks at this window alone: a child of a disabled parent can still count as enabled.
  return w && w->enabledFlag();
}

BOOL IsWindowVisible(HWND hwnd) { return detail::IsShowing(hwnd); }

LONG GetWindowLong(HWND hwnd, int index) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetWindowLong");
  if (!w || index != GWL_STYLE) return 0;
  return static_cast<LONG>(w->style);
}

LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  detail::Window* w = detail::WindowRecord(hwnd, "SetWindowLong");
  if (!w || index != GWL_STYLE) return 0;
  // Only the stored bits change; no message, repaint or new frame follows.
  return static_cast<LONG>(std::exchange(w->style, static_cast<DWORD>(value)));
}

WNDPROC GetWindowLong(HWND hwnd, WindowProcIndex) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetWindowLong");
  return w ? w->proc : nullptr;
}

WNDPROC SetWindowLong(HWND hwnd, WindowProcIndex, WNDPROC proc) {
  detail::Window* w = detail::WindowRecord(hwnd, "SetWindowLong");
  if (!w || !proc) return nullptr;
  // The old procedure is returned so that a replacement can pass messages on to it through
  // CallWindowProc.
  return std::exchange(w->proc, proc);
}

LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

}  // namespace win
